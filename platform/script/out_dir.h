#pragma once
// OUTDIR of mervo-scripted: made when it is missing, and the shots, the
// title and the transcript written into it. Each file is written whole or
// not at all: into a temporary file beside it, renamed once complete. A
// file that cannot be written ends the program with a message naming it
// and the reason, and kStatusError.
#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/pictures/png.h"

namespace platform::script {

class OutDir {
public:
    // Makes the folder, with its parents, unless it exists.
    explicit OutDir(std::string path);
    // Puts the transcript in place.
    ~OutDir();
    OutDir(const OutDir&) = delete;
    OutDir& operator=(const OutDir&) = delete;

    // OUTDIR/NAME.png.
    void write_shot(const std::string& name, const IndexedPicture& picture);
    // OUTDIR/NAME.gif, for a recording to write.
    std::string recording_path(const std::string& name) const { return path_ + "/" + name + ".gif"; }
    // OUTDIR/title.txt: the window's title, UTF-8, as it last changed.
    void write_title(std::string_view title);
    // A line of OUTDIR/transcript.txt, from code page 437 text, in UTF-8.
    // The lines gather in a temporary file that becomes transcript.txt when
    // the program ends, by a signal too.
    void write_transcript_line(std::string_view text);

    // Ends the program: `path` could not be written, for the reason errno
    // gives, when it gives one.
    [[noreturn]] static void cannot_write(const std::string& path);

private:
    struct FileCloser {
        void operator()(FILE* f) const { std::fclose(f); }
    };
    // The name of a new empty file in OUTDIR, for what becomes OUTDIR/NAME.
    std::string temporary_for(const std::string& name);
    // OUTDIR/NAME from what `write` puts into the temporary file it is
    // given; false from `write` is a failed write.
    void write_whole(const std::string& name, const std::function<bool(const std::string&)>& write);
    // Ends the program: OUTDIR/NAME cannot be written. The temporary file
    // goes.
    [[noreturn]] void fail_to_write(const std::string& name, const std::string& temporary);

    std::string path_;
    mode_t file_mode_;
    std::string transcript_temporary_;
    std::string transcript_name_;
    std::unique_ptr<FILE, FileCloser> transcript_;
};

}  // namespace platform::script
