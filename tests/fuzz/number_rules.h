#pragma once
// The number input's rules stated a second time, independently, for the
// fuzz target to hold the real one against. A read skips white space
// across lines, takes an optional sign, then "0x" and hexadecimal digits,
// or a 0 and octal digits, or a lone 0, or decimal digits, and keeps the
// value modulo 65,536. Whatever follows stays for the next read. A read
// that finds no number, or reaches the end of a line ended by Ctrl-Z, drops
// the rest of its line and stores nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/line_input.h"

class NumberRules {
public:
    explicit NumberRules(std::vector<TypedLine> lines) : lines_(std::move(lines)) {}

    std::optional<int16_t> read() {
        if (!reach_non_blank()) return give_up();
        std::string_view rest = rest_;
        const bool negative = !rest.empty() && rest[0] == '-';
        if (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) rest.remove_prefix(1);

        unsigned base = 10;
        if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
            base = 16;
            rest.remove_prefix(2);
        } else if (!rest.empty() && rest[0] == '0' && !(rest.size() >= 2 && rest[1] >= '0' && rest[1] <= '7')) {
            rest_ = std::string(rest.substr(1));
            return 0;
        } else if (!rest.empty() && rest[0] == '0') {
            base = 8;
        }

        size_t digits = 0;
        uint16_t magnitude = 0;
        for (int d; digits < rest.size() && (d = digit(rest[digits], base)) >= 0; ++digits)
            magnitude = static_cast<uint16_t>(magnitude * base + static_cast<unsigned>(d));
        if (digits == 0) return give_up();
        rest_ = std::string(rest.substr(digits));
        return static_cast<int16_t>(negative ? static_cast<uint16_t>(0x10000u - magnitude) : magnitude);
    }

    const std::string& unread() const { return rest_; }
    size_t lines_taken() const { return next_line_; }

private:
    static bool blank(char c) { return std::string_view(" \t\n\v\f\r").find(c) != std::string_view::npos; }

    static int digit(char c, unsigned base) {
        const std::string_view digits = "0123456789abcdef";
        const char lower = (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
        const size_t at = digits.find(lower);
        return at != std::string_view::npos && at < base ? static_cast<int>(at) : -1;
    }

    // Drops white space, taking new lines while the current one is used up
    // and did not end the input. False at the end of input.
    bool reach_non_blank() {
        for (;;) {
            size_t blanks = 0;
            while (blanks < rest_.size() && blank(rest_[blanks])) ++blanks;
            rest_.erase(0, blanks);
            if (!rest_.empty()) return true;
            if (at_end_ || next_line_ == lines_.size()) return false;
            rest_ = lines_[next_line_].text;
            at_end_ = lines_[next_line_].end_of_input;
            ++next_line_;
        }
    }

    std::optional<int16_t> give_up() {
        rest_.clear();
        at_end_ = false;
        return std::nullopt;
    }

    std::vector<TypedLine> lines_;
    size_t next_line_ = 0;
    std::string rest_;
    bool at_end_ = false;
};
