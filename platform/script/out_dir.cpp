/*
 * Puts output into files in one folder, each first filled under a temporary name there and then
 * renamed, so no half-written shot or title appears under its final name. temporary_for() makes
 * the file, write_whole() has the function it is given fill it, and a failed write ends in fail(),
 * which does not return. The transcript instead stays open from its first line on; the destructor
 * renames it, or the function registered with on_ending(), which finds both names through
 * transcript_from and transcript_to.
 */
#include "platform/script/out_dir.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/script/command_line.h"
#include "platform/process/ending_signals.h"
#include "platform/text/cp437.h"
#include "platform/text/utf8.h"

namespace platform::script {
namespace {

// The reason errno gives, when it gives one.
std::string reason() { return errno ? std::string(": ") + std::strerror(errno) : std::string(); }

// Line ends are what they do on the console; every other byte is what the
// console shows for it.
std::string utf8_of_console_text(std::string_view text) {
    // Byte 0x82, for example, is é in code page 437 and becomes the two bytes C3 A9.
    std::string utf8;
    for (const char c : text) {
        if (c == '\n' || c == '\r')
            utf8 += c;
        else
            utf8::append(utf8, unicode_from_cp437(static_cast<unsigned char>(c)));
    }
    return utf8;
}

// The transcript's temporary file and its name, for a signal's ending to
// rename: plain pointers, set before the ending may read them.
const char* transcript_from = nullptr;
const char* transcript_to = nullptr;

// Does nothing while transcript_from is null: before the first line, after a failed write and once
// the destructor has begun.
void put_transcript_in_place() {
    if (transcript_from) rename(transcript_from, transcript_to);
}

// The mode a file made with fopen would have.
mode_t new_file_mode() {
    // The mask can only be read by setting it, so the old one goes straight back. A mask of 022
    // gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

OutDir::OutDir(std::string path) : path_(std::move(path)), file_mode_(new_file_mode()) {
    std::error_code error;
    if (!std::filesystem::is_directory(path_, error) && !std::filesystem::create_directories(path_, error))
        fail("cannot make the folder " + path_ + ": " + (error ? error.message() : "it is not a folder"));
    // Making and renaming files takes both write and search permission on the folder.
    if (access(path_.c_str(), W_OK | X_OK) != 0) fail("cannot write into the folder " + path_ + reason());
}

OutDir::~OutDir() {
    if (!transcript_) return;
    // Cleared first, so that a signal's ending no longer reads strings that are about to go.
    // Closing then writes out what is buffered before the rename.
    transcript_from = nullptr;
    transcript_.reset();
    std::rename(transcript_temporary_.c_str(), transcript_name_.c_str());
}

std::string OutDir::temporary_for(const std::string& name) {
    std::string temporary = path_ + "/." + name + ".XXXXXX";
    errno = 0;
    const int fd = mkstemp(temporary.data());
    if (fd < 0) fail("cannot write " + path_ + "/" + name + reason());
    fchmod(fd, file_mode_);  // mkstemp's files are the owner's alone
    ::close(fd);
    return temporary;
}

void OutDir::write_whole(const std::string& name, const std::function<bool(const std::string&)>& write) {
    const std::string temporary = temporary_for(name);
    // A `write` that fails without setting errno then gives a message without a stale reason.
    errno = 0;
    if (!write(temporary) || std::rename(temporary.c_str(), (path_ + "/" + name).c_str()) != 0)
        fail_to_write(name, temporary);
}

void OutDir::fail_to_write(const std::string& name, const std::string& temporary) {
    // remove() may change errno, which the message still needs.
    const int error = errno;
    std::remove(temporary.c_str());
    errno = error;
    cannot_write(path_ + "/" + name);
}

void OutDir::cannot_write(const std::string& path) { fail("cannot write " + path + reason()); }

void OutDir::write_shot(const std::string& name, const IndexedPicture& picture) {
    write_whole(name + ".png", [&](const std::string& temporary) { return write_png(temporary, picture); });
}

void OutDir::write_title(std::string_view title) {
    const std::string line = std::string(title) + "\n";
    write_whole("title.txt", [&](const std::string& temporary) {
        std::unique_ptr<FILE, FileCloser> file(std::fopen(temporary.c_str(), "w"));
        // A failed write may show only in fclose(), when the buffer goes out. release() keeps the
        // file from being closed twice.
        return file && std::fwrite(line.data(), 1, line.size(), file.get()) == line.size() &&
               std::fclose(file.release()) == 0;
    });
}

void OutDir::write_transcript_line(std::string_view text) {
    if (!transcript_) {
        transcript_temporary_ = temporary_for("transcript.txt");
        transcript_.reset(std::fopen(transcript_temporary_.c_str(), "w"));
        if (!transcript_) fail_to_write("transcript.txt", transcript_temporary_);
        transcript_name_ = path_ + "/transcript.txt";
        // transcript_from comes last because put_transcript_in_place() tests it. Neither string
        // may change from here on, as the pointers lead into them.
        transcript_to = transcript_name_.c_str();
        transcript_from = transcript_temporary_.c_str();
        process::on_ending(put_transcript_in_place);
    }
    const std::string line = utf8_of_console_text(text) + "\n";
    errno = 0;
    // Flushed line by line, so that a file renamed by a signal's ending holds the lines so far.
    if (std::fwrite(line.data(), 1, line.size(), transcript_.get()) != line.size() ||
        std::fflush(transcript_.get()) != 0) {
        const int error = errno;
        // Keeps the ending from renaming a broken transcript; the empty transcript_ does the same
        // for the destructor.
        transcript_from = nullptr;
        transcript_.reset();
        errno = error;
        fail_to_write("transcript.txt", transcript_temporary_);
    }
}

}  // namespace platform::script
