#pragma once
// Key presses as the DOS key codes that getch() hands over, by the same
// rules for the window and the page. Typed characters come from the text
// that the press types, so keyboard layouts and AltGr work; keys without
// text, Ctrl+letter and Alt+letter come from the key going down, and the
// text that may follow for the same press is skipped, so that each press
// is delivered once.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// One key as getch() hands it over: a byte, or 0 and then a scan code.
struct DosKey {
    bool extended;
    uint8_t code;
};

// The keys that the rules tell apart, whatever a backend calls them.
enum class Key {
    kOther,  // a letter (see KeyPress::letter) or a key that types text
    kEnter, kKeypadEnter, kBackspace, kTab, kEscape,
    kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
    kHome, kUp, kPageUp, kLeft, kRight, kEnd, kDown, kPageDown, kInsert, kDelete,
    // The keypad's digit keys and its point, which give no digits when Num
    // Lock is off.
    kKeypad0, kKeypad1, kKeypad2, kKeypad3, kKeypad4, kKeypad5, kKeypad6, kKeypad7, kKeypad8, kKeypad9,
    kKeypadPeriod,
};

struct KeyPress {
    Key key = Key::kOther;
    char letter = 0;  // 'a' to 'z' when the key is that letter on the layout
    bool ctrl = false, alt = false, shift = false;
    bool altgr = false;  // AltGr is down: the press types a character of the layout's third level
    bool num_lock = false;
};

class DosKeyTranslator {
public:
    // The key that a key going down stands for, when it has no text.
    std::optional<DosKey> key_down(const KeyPress& press);
    // The characters of typed text that code page 437 has.
    std::vector<DosKey> text_input(std::string_view utf8);

private:
    bool press_delivered_ = false;  // the last key down gave a key already
};

}  // namespace platform
