#pragma once
// The page's key events, as the browser names them (KeyboardEvent.key),
// handed to the key rules that the window and the page share.
#include <string_view>
#include <vector>

#include "platform/keys/dos_key_translator.h"

namespace platform::web {

// One keydown event of the page.
struct PageKey {
    std::string_view key;  // KeyboardEvent.key: "a", "é", "Enter", "ArrowUp", "Dead" …
    bool ctrl = false, alt = false;
    bool altgraph = false;  // getModifierState("AltGraph")
    bool shift = false;
};

class PageKeys {
public:
    // The DOS keys of one key going down: the key itself when it has no
    // text, else the character it types, when code page 437 has it.
    std::vector<DosKey> key_down(const PageKey& key);

    static KeyPress press_of(const PageKey& key);

private:
    DosKeyTranslator keys_;
};

}  // namespace platform::web
