/*
 * Reads signed numbers from typed lines, in decimal, octal or hexadecimal by their prefix. What
 * follows a number stays in the buffer for the next read, and a new line is fetched only once
 * nothing but white space is left. A failed read empties the buffer and leaves the target
 * unchanged.
 */
#include "source/number_input.h"

#include "platform/text/line_input.h"

namespace {

bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The value of c as a digit of base, or -1.
int digit_value(int c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v < base ? v : -1;
}

}  // namespace

bool NumberInput::skip_white_space() {
    for (;;) {
        while (is_blank(peek())) ++pos_;
        if (pos_ < buffer_.size()) return true;
        // Checked only after the buffer is used up, so a last line that came with the end of input
        // is still read.
        if (end_of_input_) return false;
        TypedLine line = next_line_();
        buffer_ = std::move(line.text);
        pos_ = 0;
        end_of_input_ = line.end_of_input;
    }
}

bool NumberInput::fail() {
    buffer_.clear();
    pos_ = 0;
    end_of_input_ = false;
    return false;
}

bool NumberInput::read(int16_t& target) {
    if (!skip_white_space()) return fail();
    const int sign = peek();
    const bool negative = sign == '-';
    if (sign == '-' || sign == '+') ++pos_;

    int base = 10;
    if (peek() == '0') {
        const int after = peek_next();
        if (after == 'x' || after == 'X') {
            base = 16;
            pos_ += 2;
        } else if (digit_value(after, 8) >= 0) {
            // The 0 stays as the first digit: "017" gives 15.
            base = 8;
        } else {
            // "08" gives 0 and leaves the 8 for the next read.
            ++pos_;  // a lone 0; what follows it stays unread
            target = 0;
            return true;
        }
    }
    if (digit_value(peek(), base) < 0) return fail();

    uint32_t value = 0;  // wraps around, as a 32-bit accumulator does
    for (int d; (d = digit_value(peek(), base)) >= 0; ++pos_) value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(d);
    if (negative) value = 0u - value;
    // Keeps the low 16 bits: 70000 becomes 4464.
    target = static_cast<int16_t>(static_cast<uint16_t>(value));
    return true;
}

void read_number(int16_t& target) {
    static NumberInput keyboard(read_line);
    keyboard.read(target);
}
