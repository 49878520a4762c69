// One address is a base (a number, '.', '$', a pattern or a mark; '.' when
// left out) followed by offsets; ',' or ';' pairs the address before it
// with the one after it, either of which may be left out.
#include "line_editor/addresses.h"

#include <climits>

#include "line_editor/characters.h"

namespace line_editor {
namespace {

// The limit is tested after each digit, so `value` is at most INT_MAX before the next one and a
// long run of digits cannot overflow the long long. On failure `line` stays at the digit that went
// too far.
Error read_number(std::string_view& line, long long& value) {
    value = 0;
    while (!line.empty() && is_digit(line.front())) {
        value = value * 10 + (line.front() - '0');
        if (value > INT_MAX) return Error::kNumberOutOfRange;
        line.remove_prefix(1);
    }
    return Error::kNone;
}

// The base of an address; `line` starts with one.
Error read_base(std::string_view& line, AddressContext& context, long long& value) {
    const char c = line.front();
    if (is_digit(c)) return read_number(line, value);
    line.remove_prefix(1);
    if (c == '.') {
        value = context.current_line();
    } else if (c == '$') {
        value = context.last_line();
    } else if (c == '/' || c == '?') {
        int matched = 0;
        // `line` is past the delimiter by now; the context reads the pattern from it and moves it
        // on.
        const Error error = context.find(line, c, matched);
        value = matched;
        return error;
    } else {  // a mark
        if (line.empty()) return Error::kInvalidMarkCharacter;
        const char letter = line.front();
        line.remove_prefix(1);
        int marked = 0;
        const Error error = context.marked(letter, marked);
        value = marked;
        return error;
    }
    return Error::kNone;
}

// Guards read_base(), whose last branch takes whatever is left for a mark: a character added here
// needs a branch there.
bool starts_base(char c) { return is_digit(c) || c == '.' || c == '$' || c == '/' || c == '?' || c == '\''; }

}  // namespace

// The sum is kept in a long long and tested only once complete, so it may leave the buffer on the
// way: in ten lines, "1-3+5" passes -2 and gives 3. `address` is left alone when none is given or
// on an error.
Error read_address(std::string_view& line, AddressContext& context, int& address, bool& given) {
    skip_blanks(line);
    given = false;
    long long value = context.current_line();
    bool base_allowed = true;
    while (!line.empty()) {
        const char c = line.front();
        if (starts_base(c)) {
            if (!base_allowed && !is_digit(c)) return Error::kInvalidAddress;
            long long base = 0;
            if (const Error error = read_base(line, context, base); error != Error::kNone) return error;
            value = base_allowed ? base : value + base;
        } else if (c == '+' || c == '-') {
            line.remove_prefix(1);
            const int sign = c == '+' ? 1 : -1;
            if (!line.empty() && is_digit(line.front())) {
                long long number = 0;
                if (const Error error = read_number(line, number); error != Error::kNone) return error;
                value += sign * number;
            } else {
                value += sign;
            }
        } else if (is_blank(c)) {
            skip_blanks(line);
            // Blanks may stand between parts: a sign goes round the loop again, a number is added
            // here, so "5 3" is 8.
            if (!line.empty() && (line.front() == '+' || line.front() == '-')) continue;
            if (line.empty() || !is_digit(line.front())) break;
            long long number = 0;
            if (const Error error = read_number(line, number); error != Error::kNone) return error;
            value += number;
        } else {
            break;
        }
        given = true;
        base_allowed = false;
    }
    skip_blanks(line);
    if (!given) return Error::kNone;
    if (value < 0 || value > context.last_line()) return Error::kInvalidAddress;
    address = static_cast<int>(value);
    return Error::kNone;
}

// Each further separator makes the last address the first of a new pair, so only the last two
// count: "1,3,5" gives 3 and 5.
Error read_addresses(std::string_view& line, AddressContext& context, Addresses& addresses) {
    addresses = {};
    int before = 0;
    bool before_given = false;
    if (const Error error = read_address(line, context, before, before_given); error != Error::kNone) return error;
    if (before_given) addresses = {1, before, before};
    while (!line.empty() && (line.front() == ',' || line.front() == ';' || line.front() == '%')) {
        const char separator = line.front();
        line.remove_prefix(1);
        if (!before_given) {
            // A separator with nothing before it: ',' and '%' start at the
            // first line, ';' at the current one.
            before = separator == ';' ? context.current_line() : 1;
        }
        // Done before the next address is read, so that offsets in it count from here: "3;+1" is 3
        // and 4.
        if (separator == ';') context.move_to(before);
        int after = 0;
        bool after_given = false;
        if (const Error error = read_address(line, context, after, after_given); error != Error::kNone) return error;
        if (!after_given) {
            // "5," is 5 and 5, but "," alone runs from 1 to the last line.
            after = before_given ? before : context.last_line();
        }
        addresses = {2, before, after};
        before = after;
        before_given = true;
    }
    return Error::kNone;
}

}  // namespace line_editor
