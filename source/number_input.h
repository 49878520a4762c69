#pragma once
// The one way the program reads an integer from the keyboard: white space
// skipped across lines, an optional sign, the base chosen by prefix (0x
// hexadecimal, a leading 0 octal), the value taken modulo 65,536. What a
// read leaves of a typed line answers the next read.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/text/line_input.h"

class NumberInput {
public:
    using LineSource = std::function<TypedLine()>;

    explicit NumberInput(LineSource next_line) : next_line_(std::move(next_line)) {}

    // Stores the number read into target. A read that finds no number (text
    // that is not one, or the end of input) leaves target as it was and
    // drops the rest of that typed line, so the next read waits for a new
    // one. Returns whether a number was stored.
    bool read(int16_t& target);

    // What is left of the current line, for the next read.
    std::string unread() const { return buffer_.substr(pos_); }

private:
    bool skip_white_space();
    int peek() const { return pos_ < buffer_.size() ? static_cast<unsigned char>(buffer_[pos_]) : -1; }
    int peek_next() const { return pos_ + 1 < buffer_.size() ? static_cast<unsigned char>(buffer_[pos_ + 1]) : -1; }
    bool fail();

    LineSource next_line_;
    std::string buffer_;
    size_t pos_ = 0;
    bool end_of_input_ = false;  // the buffered line ended in Ctrl+Z
};

// Reads into target from the keyboard, with the program's one number input.
void read_number(int16_t& target);
