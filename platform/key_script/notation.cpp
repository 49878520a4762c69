/*
 * Turns a key back into script text: keys with a zero code are looked up by scan code, the others
 * are named or written as their character.
 */
#include "platform/key_script/notation.h"

#include "platform/keys/scan_codes.h"
#include "platform/text/cp437.h"

namespace platform::key_script {
namespace {

std::string braced(std::string_view name) {
    std::string text(1, '{');
    text.append(name).push_back('}');
    return text;
}

std::string extended_notation(uint8_t scan_code) {
    // The names come from the same scan-code tables that the parser uses, which keeps both
    // directions in step.
    for (int n = 1; n <= 12; ++n)
        if (scan_code == scan::function_key(n)) return braced(std::string(1, 'F').append(std::to_string(n)));
    for (const auto& key : scan::kNavigation)
        if (scan_code == key.code) return braced(key.name);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (scan_code == scan::letter(letter)) return braced(std::string("Alt+") + letter);
    // The caller sees an unnamed key as empty text.
    return "";
}

}  // namespace

std::string notation_of(const Key& key) {
    switch (key.code) {
        case 0: return extended_notation(key.scan_code);
        case 8: return "{BS}";
        case 9: return "{Tab}";
        case 13: return "{Enter}";
        case 27: return "{Esc}";
        // A single brace would open a name, so it is doubled.
        case '{': return "{{";
        default: break;
    }
    // Ctrl+letter, the line ends among them: a script's own line ends type
    // nothing.
    if (key.code <= 26) return braced(std::string("Ctrl+") + static_cast<char>('A' + key.code - 1));
    // Control codes up to 26 have been named by now. Code 3 became {Ctrl+C}, and 10 became
    // {Ctrl+J} because a bare line end would be lost.
    return utf8_from_cp437(std::string(1, static_cast<char>(key.code)));
}

}  // namespace platform::key_script
