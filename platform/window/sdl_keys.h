#pragma once
// The window's key events, as SDL names them, handed to the key rules that
// the window and the page share.
#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/keys/dos_key_translator.h"

namespace platform::window {

using platform::DosKey;

class SdlKeys {
public:
    // The key that a key going down stands for, when it has no text.
    std::optional<DosKey> key_down(const SDL_Keysym& key) { return keys_.key_down(press_of(key)); }
    // The characters of typed text (SDL_TEXTINPUT) that code page 437 has.
    std::vector<DosKey> text_input(std::string_view utf8) { return keys_.text_input(utf8); }

    static KeyPress press_of(const SDL_Keysym& key);

private:
    platform::DosKeyTranslator keys_;
};

}  // namespace platform::window
