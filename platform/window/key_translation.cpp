/*
 * Decides, for each key going down, whether the press itself gives a DOS key or its text will.
 * key_down looks the key up in the tables, then tries Ctrl and Alt with a letter, and notes in
 * press_delivered_ whether that gave a key. text_input reads that note, so key_down must see a
 * press before its text arrives.
 */
#include "platform/window/key_translation.h"

#include "platform/cp437.h"
#include "platform/scan_codes.h"
#include "platform/window/utf8.h"

namespace platform::window {
namespace {

// The code is a byte in kByteKeys and a scan code in the other tables; the caller of look_up sets
// DosKey's extended flag to match.
struct KeyCode {
    SDL_Keycode key;
    uint8_t code;
};

constexpr KeyCode kByteKeys[] = {
    {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9}, {SDLK_ESCAPE, 27},
};

constexpr KeyCode kScanKeys[] = {
    {SDLK_F1, scan::function_key(1)},   {SDLK_F2, scan::function_key(2)},
    {SDLK_F3, scan::function_key(3)},   {SDLK_F4, scan::function_key(4)},
    {SDLK_F5, scan::function_key(5)},   {SDLK_F6, scan::function_key(6)},
    {SDLK_F7, scan::function_key(7)},   {SDLK_F8, scan::function_key(8)},
    {SDLK_F9, scan::function_key(9)},   {SDLK_F10, scan::function_key(10)},
    {SDLK_F11, scan::function_key(11)}, {SDLK_F12, scan::function_key(12)},
    {SDLK_HOME, scan::kHome},           {SDLK_UP, scan::kUp},
    {SDLK_PAGEUP, scan::kPageUp},       {SDLK_LEFT, scan::kLeft},
    {SDLK_RIGHT, scan::kRight},         {SDLK_END, scan::kEnd},
    {SDLK_DOWN, scan::kDown},           {SDLK_PAGEDOWN, scan::kPageDown},
    {SDLK_INSERT, scan::kInsert},       {SDLK_DELETE, scan::kDelete},
};

// The keypad with Num Lock off, where its keys give no digits.
constexpr KeyCode kKeypadScanKeys[] = {
    {SDLK_KP_7, scan::kHome},        {SDLK_KP_8, scan::kUp},       {SDLK_KP_9, scan::kPageUp},
    {SDLK_KP_4, scan::kLeft},        {SDLK_KP_6, scan::kRight},    {SDLK_KP_1, scan::kEnd},
    {SDLK_KP_2, scan::kDown},        {SDLK_KP_3, scan::kPageDown}, {SDLK_KP_0, scan::kInsert},
    {SDLK_KP_PERIOD, scan::kDelete},
};

template <size_t N>
std::optional<uint8_t> look_up(const KeyCode (&table)[N], SDL_Keycode key) {
    for (const KeyCode& entry : table)
        if (entry.key == key) return entry.code;
    return std::nullopt;
}

// AltGr shows as Mode on X11 and as Ctrl with Alt on Windows; either way
// the key types a character rather than a Ctrl or Alt combination.
bool is_altgr(uint16_t mod) { return (mod & KMOD_MODE) || ((mod & KMOD_CTRL) && (mod & KMOD_ALT)); }

std::optional<DosKey> key_without_text(const SDL_Keysym& key) {
    if (const auto code = look_up(kByteKeys, key.sym)) return DosKey{false, *code};
    if (const auto scan = look_up(kScanKeys, key.sym)) return DosKey{true, *scan};
    // With Num Lock on, the keypad's digits find no entry and are left to text input.
    if (!(key.mod & KMOD_NUM))
        if (const auto scan = look_up(kKeypadScanKeys, key.sym)) return DosKey{true, *scan};
    const bool letter = key.sym >= SDLK_a && key.sym <= SDLK_z;
    // An AltGr letter must give nothing here, or the character it types would be skipped as
    // already delivered.
    if (!letter || is_altgr(key.mod)) return std::nullopt;
    const char c = static_cast<char>(key.sym);
    // Ctrl with a letter gives its place in the alphabet: Ctrl+C is 'c' - 'a' + 1 = 3.
    if (key.mod & KMOD_CTRL) return DosKey{false, static_cast<uint8_t>(c - 'a' + 1)};
    if (key.mod & KMOD_ALT) return DosKey{true, scan::letter(c)};
    return std::nullopt;
}

}  // namespace

std::optional<DosKey> KeyTranslator::key_down(const SDL_Keysym& key) {
    const std::optional<DosKey> dos_key = key_without_text(key);
    // Set anew at each press, so that a key that sends no text, such as F1, does not swallow the
    // text of the next one.
    press_delivered_ = dos_key.has_value();
    return dos_key;
}

std::vector<DosKey> KeyTranslator::text_input(std::string_view utf8) {
    std::vector<DosKey> keys;
    if (press_delivered_) {
        // One delivered press skips one text event only.
        press_delivered_ = false;
        return keys;
    }
    // One event may hold several characters; those outside code page 437 are dropped.
    for (const char32_t c : decode_utf8(utf8))
        if (const auto byte = platform::cp437_of(c)) keys.push_back(DosKey{false, *byte});
    return keys;
}

}  // namespace platform::window
