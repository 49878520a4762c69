#pragma once
// PC scan codes of the keys that have no byte of their own; getch() gives
// 0 and then one of these.
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::scan {

constexpr uint8_t kF1 = 59;  // F1 to F10 are 59 to 68
constexpr uint8_t kF11 = 133;
constexpr uint8_t kF12 = 134;
constexpr uint8_t kHome = 71, kUp = 72, kPageUp = 73, kLeft = 75, kRight = 77;
constexpr uint8_t kEnd = 79, kDown = 80, kPageDown = 81, kInsert = 82, kDelete = 83;

// A function key's codes with Shift, Ctrl or Alt held, DOS's own: Shift+F1
// to Shift+F10 are 84 to 93, and Shift+F11 and Shift+F12 135 and 136.
enum class Held { kNone, kShift, kCtrl, kAlt };
constexpr uint8_t kHeldF1[] = {kF1, 84, 94, 104};
constexpr uint8_t kHeldF11[] = {kF11, 135, 137, 139};

constexpr uint8_t function_key(int n, Held held = Held::kNone) {  // n from 1 to 12
    const auto h = static_cast<int>(held);
    return n <= 10 ? static_cast<uint8_t>(kHeldF1[h] + n - 1) : static_cast<uint8_t>(kHeldF11[h] + n - 11);
}

// The scan code of a letter key, for Alt+letter.
constexpr uint8_t letter(char c) {
    constexpr uint8_t codes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                   49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return codes[lower - 'a'];
}

// The navigation keys by name, as scripts and key tables write them.
struct NamedKey {
    std::string_view name;
    uint8_t code;
};
constexpr NamedKey kNavigation[] = {
    {"Home", kHome}, {"Up", kUp},     {"PgUp", kPageUp}, {"Left", kLeft},  {"Right", kRight},
    {"End", kEnd},   {"Down", kDown}, {"PgDn", kPageDown}, {"Ins", kInsert}, {"Del", kDelete},
};

}  // namespace platform::scan
