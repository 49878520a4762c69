/*
 * Turns a DOS key into libvterm keyboard calls; libvterm encodes it for the terminal's current
 * modes and hands the bytes to its output callback, from which TerminalEmulator collects them as
 * replies.
 */
#include "platform/textmode/xterm_key_bytes.h"

#include "platform/keys/scan_codes.h"
#include "platform/text/cp437.h"

namespace platform::textmode {
namespace {

struct KeyOf {
    uint8_t dos;
    VTermKey key;
};

constexpr KeyOf kKeysWithBytes[] = {
    {13, VTERM_KEY_ENTER}, {8, VTERM_KEY_BACKSPACE}, {9, VTERM_KEY_TAB}, {27, VTERM_KEY_ESCAPE}};

constexpr KeyOf kKeysWithScanCodes[] = {
    {scan::kHome, VTERM_KEY_HOME},    {scan::kUp, VTERM_KEY_UP},
    {scan::kPageUp, VTERM_KEY_PAGEUP}, {scan::kLeft, VTERM_KEY_LEFT},
    {scan::kRight, VTERM_KEY_RIGHT},   {scan::kEnd, VTERM_KEY_END},
    {scan::kDown, VTERM_KEY_DOWN},     {scan::kPageDown, VTERM_KEY_PAGEDOWN},
    {scan::kInsert, VTERM_KEY_INS},    {scan::kDelete, VTERM_KEY_DEL},
};

// Tries the named keys, then F1 to F12, then Alt+letter; a scan code that matches none types
// nothing.
void type_extended_key(VTerm* terminal, uint8_t scan) {
    for (const KeyOf& k : kKeysWithScanCodes)
        if (k.dos == scan) return vterm_keyboard_key(terminal, k.key, VTERM_MOD_NONE);
    for (int n = 1; n <= 12; ++n)
        if (scan::function_key(n) == scan)
            return vterm_keyboard_key(terminal, static_cast<VTermKey>(VTERM_KEY_FUNCTION(n)), VTERM_MOD_NONE);
    // Goes out as ESC and the lower-case letter: Alt+X sends ESC x.
    for (char c = 'a'; c <= 'z'; ++c)
        if (scan::letter(c) == scan) return vterm_keyboard_unichar(terminal, static_cast<uint32_t>(c), VTERM_MOD_ALT);
}

}  // namespace

void type_dos_key(VTerm* terminal, uint8_t code, uint8_t scan) {
    if (code == 0) return type_extended_key(terminal, scan);
    for (const KeyOf& k : kKeysWithBytes)
        if (k.dos == code) return vterm_keyboard_key(terminal, k.key, VTERM_MOD_NONE);
    // Ctrl+letters and the other control codes already are the bytes an
    // xterm sends, and pass through unmodified; asking for Ctrl+J instead
    // would give the "CSI 106;5u" form that line-oriented programs ignore.
    const uint32_t character = code < 0x80 ? code : unicode_from_cp437(code);
    // Code 130, é in code page 437, becomes U+00E9 and leaves as the UTF-8 bytes C3 A9.
    vterm_keyboard_unichar(terminal, character, VTERM_MOD_NONE);
}

}  // namespace platform::textmode
