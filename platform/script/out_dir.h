#pragma once
// OUTDIR of mervo-scripted: made when it is missing, and the shots and the
// transcript written into it. A file that cannot be written ends the
// program with a message naming it and the reason, and kStatusError.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/pictures/png.h"

namespace platform::script {

class OutDir {
public:
    // Makes the folder, with its parents, unless it exists.
    explicit OutDir(std::string path);

    // OUTDIR/NAME.png.
    void write_shot(const std::string& name, const IndexedPicture& picture);
    // OUTDIR/NAME.gif, for a recording to write.
    std::string recording_path(const std::string& name) const { return path_ + "/" + name + ".gif"; }
    // OUTDIR/title.txt: the window's title, UTF-8, as it last changed.
    void write_title(std::string_view title);
    // A line of OUTDIR/transcript.txt, from code page 437 text, in UTF-8;
    // on disk once this returns.
    void write_transcript_line(std::string_view text);

    // Ends the program: `path` could not be written, for the reason errno
    // gives, when it gives one.
    [[noreturn]] static void cannot_write(const std::string& path);

private:
    struct FileCloser {
        void operator()(FILE* f) const { std::fclose(f); }
    };
    std::string path_;
    std::unique_ptr<FILE, FileCloser> transcript_;
};

}  // namespace platform::script
