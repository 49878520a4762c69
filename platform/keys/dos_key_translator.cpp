/*
 * Turns each press into DOS codes in two stages that share one flag. key_down() looks the key up
 * in the tables or works out the code of a function key, Ctrl+letter or Alt+letter, and notes
 * whether it gave one. text_input(), called after it for the same press, drops the text if so and
 * otherwise converts it to code page 437.
 */
#include "platform/keys/dos_key_translator.h"

#include "platform/keys/scan_codes.h"
#include "platform/text/cp437.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

struct KeyCode {
    Key key;
    uint8_t code;
};

constexpr KeyCode kByteKeys[] = {
    {Key::kEnter, 13}, {Key::kKeypadEnter, 13}, {Key::kBackspace, 8}, {Key::kTab, 9}, {Key::kEscape, 27},
};

constexpr KeyCode kScanKeys[] = {
    {Key::kHome, scan::kHome},           {Key::kUp, scan::kUp},
    {Key::kPageUp, scan::kPageUp},       {Key::kLeft, scan::kLeft},
    {Key::kRight, scan::kRight},         {Key::kEnd, scan::kEnd},
    {Key::kDown, scan::kDown},           {Key::kPageDown, scan::kPageDown},
    {Key::kInsert, scan::kInsert},       {Key::kDelete, scan::kDelete},
};

// The keypad with Num Lock off, where its keys give no digits.
constexpr KeyCode kKeypadScanKeys[] = {
    {Key::kKeypad7, scan::kHome},        {Key::kKeypad8, scan::kUp},       {Key::kKeypad9, scan::kPageUp},
    {Key::kKeypad4, scan::kLeft},        {Key::kKeypad6, scan::kRight},    {Key::kKeypad1, scan::kEnd},
    {Key::kKeypad2, scan::kDown},        {Key::kKeypad3, scan::kPageDown}, {Key::kKeypad0, scan::kInsert},
    {Key::kKeypadPeriod, scan::kDelete},
};

template <size_t N>
std::optional<uint8_t> look_up(const KeyCode (&table)[N], Key key) {
    for (const KeyCode& entry : table)
        if (entry.key == key) return entry.code;
    return std::nullopt;
}

// The modifier that picks a function key's code: Alt before Ctrl, and Ctrl
// before Shift, as the PC's BIOS looks at them.
scan::Held held_of(const KeyPress& press) {
    if (press.alt) return scan::Held::kAlt;
    if (press.ctrl) return scan::Held::kCtrl;
    return press.shift ? scan::Held::kShift : scan::Held::kNone;
}

std::optional<DosKey> key_without_text(const KeyPress& press) {
    if (press.key >= Key::kF1 && press.key <= Key::kF12) {
        // Counts on kF1 to kF12 standing in order in Key: kF5 gives n = 5, and with Ctrl held the
        // code is 94 + 5 - 1 = 98.
        const int n = static_cast<int>(press.key) - static_cast<int>(Key::kF1) + 1;
        return DosKey{true, scan::function_key(n, held_of(press))};
    }
    if (const auto code = look_up(kByteKeys, press.key)) return DosKey{false, *code};
    if (const auto scan = look_up(kScanKeys, press.key)) return DosKey{true, *scan};
    // With Num Lock on, these keys are left to the text they type; keypad 5 is not in the table
    // and gives no code here either way.
    if (!press.num_lock)
        if (const auto scan = look_up(kKeypadScanKeys, press.key)) return DosKey{true, *scan};
    const bool letter = press.letter >= 'a' && press.letter <= 'z';
    // Windows reports AltGr as Ctrl with Alt: either way the key types a
    // character rather than a Ctrl or Alt combination.
    const bool third_level = press.altgr || (press.ctrl && press.alt);
    if (!letter || third_level) return std::nullopt;
    // Ctrl+A to Ctrl+Z are 1 to 26, so 'c' gives 3.
    if (press.ctrl) return DosKey{false, static_cast<uint8_t>(press.letter - 'a' + 1)};
    if (press.alt) return DosKey{true, scan::letter(press.letter)};
    return std::nullopt;
}

}  // namespace

std::optional<DosKey> DosKeyTranslator::key_down(const KeyPress& press) {
    const std::optional<DosKey> dos_key = key_without_text(press);
    // Set anew at each press, so that a delivered key which brings no text does not swallow the
    // next press's characters.
    press_delivered_ = dos_key.has_value();
    return dos_key;
}

std::vector<DosKey> DosKeyTranslator::text_input(std::string_view utf8) {
    std::vector<DosKey> keys;
    // One skip uses the flag up; text that comes later without a key down is delivered.
    if (press_delivered_) {
        press_delivered_ = false;
        return keys;
    }
    for (const char32_t c : decode_utf8(utf8))
        if (const auto byte = platform::cp437_of(c)) keys.push_back(DosKey{false, *byte});
    return keys;
}

}  // namespace platform
