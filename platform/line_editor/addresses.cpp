// Addresses are read as ed reads them: one address is a base (a number, '.'
// or '$', '.' when left out) followed by offsets; a ',' pairs the address
// before it with the one after it, either of which may be left out.
#include "platform/line_editor/addresses.h"

#include <climits>
#include <optional>

namespace platform::line_editor {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

long long read_number(std::string_view& line) {
    long long value = 0;
    while (!line.empty() && is_digit(line.front())) {
        value = value * 10 + (line.front() - '0');
        if (value > INT_MAX) throw CommandError{};
        line.remove_prefix(1);
    }
    return value;
}

// '+N' and '-N' move by N, a lone '+' or '-' by one, and a number after
// anything else adds itself ('.2' is '.+2', '2 3' is 5). A '.' or '$'
// anywhere but first is refused.
// Returns nothing when there is no address here.
std::optional<int> read_address(std::string_view& line, int current, int last) {
    while (!line.empty() && is_blank(line.front())) line.remove_prefix(1);
    const size_t length_before = line.size();
    long long address = current;
    bool base_allowed = true;
    while (!line.empty()) {
        const char c = line.front();
        if (is_digit(c)) {
            const long long number = read_number(line);
            address = base_allowed ? number : address + number;
        } else if (c == '.' || c == '$') {
            if (!base_allowed) throw CommandError{};
            address = c == '.' ? current : last;
            line.remove_prefix(1);
        } else if (c == '+' || c == '-' || is_blank(c)) {
            line.remove_prefix(1);
            const int sign = c == '-' ? -1 : 1;
            if (!line.empty() && is_digit(line.front())) {
                address += sign * read_number(line);
            } else if (!is_blank(c)) {
                address += sign;
            }
        } else {
            break;
        }
        base_allowed = false;
    }
    if (line.size() == length_before) return std::nullopt;
    if (address < 0 || address > last) throw CommandError{};
    return static_cast<int>(address);
}

}  // namespace

Addresses read_addresses(std::string_view& line, int current, int last) {
    Addresses result;
    std::optional<int> before = read_address(line, current, last);
    if (before) result = {1, *before, *before};
    while (!line.empty() && line.front() == ',') {
        line.remove_prefix(1);
        const std::optional<int> after = read_address(line, current, last);
        if (before) {
            result = {2, *before, after.value_or(*before)};
        } else if (after) {
            result = {2, 1, *after};
        } else {
            result = {2, 1, last};  // a ',' alone: the whole buffer
        }
        before = result.second;
    }
    return result;
}

}  // namespace platform::line_editor
