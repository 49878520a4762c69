// Addresses are read as ed reads them: one address is a base (a number, '.'
// or '$', '.' when left out) followed by offsets; a ',' pairs the address
// before it with the one after it, either of which may be left out.
#include "platform/line_editor/addresses.h"

#include <climits>

namespace platform::line_editor {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Nothing when the number is past int's range.
std::optional<long long> read_number(std::string_view& line) {
    long long value = 0;
    while (!line.empty() && is_digit(line.front())) {
        value = value * 10 + (line.front() - '0');
        if (value > INT_MAX) return std::nullopt;
        line.remove_prefix(1);
    }
    return value;
}

// One address, if there is one here, into `address`. '+N' and '-N' move by
// N, a lone '+' or '-' by one, and a number after anything else adds
// itself ('.2' is '.+2', '2 3' is 5). A '.' or '$' anywhere but first is
// refused. Returns false when the address is refused.
bool read_address(std::string_view& line, int current, int last, std::optional<int>& address) {
    while (!line.empty() && is_blank(line.front())) line.remove_prefix(1);
    const size_t length_before = line.size();
    long long value = current;
    bool base_allowed = true;
    while (!line.empty()) {
        const char c = line.front();
        if (is_digit(c)) {
            const std::optional<long long> number = read_number(line);
            if (!number) return false;
            value = base_allowed ? *number : value + *number;
        } else if (c == '.' || c == '$') {
            if (!base_allowed) return false;
            value = c == '.' ? current : last;
            line.remove_prefix(1);
        } else if (c == '+' || c == '-' || is_blank(c)) {
            line.remove_prefix(1);
            const int sign = c == '-' ? -1 : 1;
            if (!line.empty() && is_digit(line.front())) {
                const std::optional<long long> number = read_number(line);
                if (!number) return false;
                value += sign * *number;
            } else if (!is_blank(c)) {
                value += sign;
            }
        } else {
            break;
        }
        base_allowed = false;
    }
    address.reset();
    if (line.size() == length_before) return true;
    if (value < 0 || value > last) return false;
    address = static_cast<int>(value);
    return true;
}

}  // namespace

std::optional<Addresses> read_addresses(std::string_view& line, int current, int last) {
    Addresses result;
    std::optional<int> before, after;
    if (!read_address(line, current, last, before)) return std::nullopt;
    if (before) result = {1, *before, *before};
    while (!line.empty() && line.front() == ',') {
        line.remove_prefix(1);
        if (!read_address(line, current, last, after)) return std::nullopt;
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
