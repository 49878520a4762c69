#include "platform/script/out_dir.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/script/command_line.h"
#include "platform/text/cp437.h"
#include "platform/text/utf8.h"

namespace platform::script {
namespace {

// The reason errno gives, when it gives one.
std::string reason() { return errno ? std::string(": ") + std::strerror(errno) : std::string(); }

// Line ends are what they do on the console; every other byte is what the
// console shows for it.
std::string utf8_of_console_text(std::string_view text) {
    std::string utf8;
    for (const char c : text) {
        if (c == '\n' || c == '\r')
            utf8 += c;
        else
            utf8::append(utf8, unicode_from_cp437(static_cast<unsigned char>(c)));
    }
    return utf8;
}

}  // namespace

OutDir::OutDir(std::string path) : path_(std::move(path)) {
    std::error_code error;
    if (!std::filesystem::is_directory(path_, error) && !std::filesystem::create_directories(path_, error))
        fail("cannot make the folder " + path_ + ": " + (error ? error.message() : "it is not a folder"));
    if (access(path_.c_str(), W_OK | X_OK) != 0) fail("cannot write into the folder " + path_ + reason());
}

void OutDir::write_shot(const std::string& name, const IndexedPicture& picture) {
    const std::string path = path_ + "/" + name + ".png";
    errno = 0;
    if (!write_png(path, picture)) cannot_write(path);
}

void OutDir::write_title(std::string_view title) {
    const std::string path = path_ + "/title.txt";
    errno = 0;
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "w"));
    const std::string line = std::string(title) + "\n";
    const bool written = file && std::fwrite(line.data(), 1, line.size(), file.get()) == line.size();
    if (!written || std::fclose(file.release()) != 0) cannot_write(path);
}

void OutDir::write_transcript_line(std::string_view text) {
    const std::string path = path_ + "/transcript.txt";
    errno = 0;
    if (!transcript_) transcript_.reset(std::fopen(path.c_str(), "w"));
    if (!transcript_) cannot_write(path);
    const std::string line = utf8_of_console_text(text) + "\n";
    if (std::fwrite(line.data(), 1, line.size(), transcript_.get()) != line.size() ||
        std::fflush(transcript_.get()) != 0)
        cannot_write(path);
}

void OutDir::cannot_write(const std::string& path) { fail("cannot write " + path + reason()); }

}  // namespace platform::script
