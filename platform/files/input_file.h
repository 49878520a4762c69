#pragma once
// The files the program reads: pattern files, opened by the name typed.
#include <cstddef>
#include <filesystem>
#include <string>

// A file read byte by byte. `name` is as it was typed, in code page 437,
// and opened under its UTF-8 name, the file system's, in `folder` when one
// is given and the name is relative.
// The file is opened without blocking, so a FIFO with no writer reads as
// empty instead of hanging the program.
class InputFile {
public:
    explicit InputFile(const std::string& name, const std::filesystem::path& folder = {});
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // The next byte, 0 to 255, or -1 when the data ends or cannot be read.
    int next_byte();
    // 0, or the errno of the failed open or read.
    int error() const { return error_; }

private:
    bool refill();

    int fd_ = -1;
    int error_ = 0;
    unsigned char buffer_[4096];
    size_t pos_ = 0, end_ = 0;
};
