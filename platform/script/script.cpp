/*
 * Turns script text into a list of steps in one pass. parse() makes a key of each plain byte and
 * leaves what stands between braces to named_step(). The first group it does not know ends the
 * pass; the steps before it stay in the result, so a caller has to look at the error first.
 */
#include "platform/script/script.h"

#include <charconv>

#include "platform/scan_codes.h"

namespace platform::script {
namespace {

constexpr uint8_t kEnter = 13, kEscape = 27, kTab = 9, kBackspace = 8;

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The whole of `s` must be the number: "12x", "+5" and a value too large for long long all fail,
// while "-5" passes.
bool to_number(std::string_view s, long long& value) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

Key extended(uint8_t scan_code) { return Key{{0, scan_code}}; }

// What one {…} names; false when nothing does.
bool named_step(std::string_view name, Step& step) {
    if (name == "Enter") return step = Key{{kEnter}}, true;
    if (name == "Esc") return step = Key{{kEscape}}, true;
    if (name == "Tab") return step = Key{{kTab}}, true;
    if (name == "BS") return step = Key{{kBackspace}}, true;
    if (name == "close") return step = Close{}, true;
    for (const auto& key : scan::kNavigation)
        if (name == key.name) return step = extended(key.code), true;
    long long n = 0;
    if (name.size() >= 2 && name[0] == 'F' && to_number(name.substr(1), n) && n >= 1 && n <= 12)
        return step = extended(scan::function_key(static_cast<int>(n))), true;
    const bool ctrl = starts_with(name, "Ctrl+"), alt = starts_with(name, "Alt+");
    // One letter after the prefix makes 6 characters for "Ctrl+" and 5 for "Alt+".
    if ((ctrl || alt) && name.size() == (ctrl ? 6 : 5)) {
        const char c = name.back();
        const bool is_letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!is_letter) return false;
        if (alt) return step = extended(scan::letter(c)), true;
        // The low five bits drop the case: 'C' (0x43) and 'c' (0x63) both give 3.
        return step = Key{{static_cast<uint8_t>((c & 0x1F))}}, true;
    }
    if (starts_with(name, "shot ") && name.size() > 5) return step = Shot{std::string(name.substr(5))}, true;
    if (starts_with(name, "clock ") && to_number(name.substr(6), n)) return step = Clock{n}, true;
    return false;
}

}  // namespace

Parsed parse(std::string_view text) {
    Parsed parsed;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') continue;
        if (c != '{') {
            parsed.steps.push_back(Key{{static_cast<uint8_t>(c)}});
            continue;
        }
        // Tested before the search for '}', which would otherwise take "{{" for the start of a
        // name.
        if (i + 1 < text.size() && text[i + 1] == '{') {
            parsed.steps.push_back(Key{{'{'}});
            ++i;
            continue;
        }
        const size_t close = text.find('}', i);
        Step step;
        if (close == std::string_view::npos || !named_step(text.substr(i + 1, close - i - 1), step)) {
            // The offset counts bytes from 0; a group that is never closed is quoted up to 20
            // bytes.
            parsed.error = "unknown key or command at offset " + std::to_string(i) + ": " +
                           std::string(text.substr(i, close == std::string_view::npos ? 20 : close - i + 1));
            return parsed;
        }
        parsed.steps.push_back(std::move(step));
        i = close;
    }
    return parsed;
}

}  // namespace platform::script
