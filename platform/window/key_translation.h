#pragma once
// The window's key events as the DOS key codes that getch() hands over.
// Typed characters come from text input, so keyboard layouts and AltGr
// work; keys without text, Ctrl+letter and Alt+letter come from the key
// going down, and the text that SDL may send for the same press is
// skipped, so that each press is delivered once.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::window {

// One key as getch() hands it over: a byte, or 0 and then a scan code.
struct DosKey {
    bool extended;
    uint8_t code;
};

class KeyTranslator {
public:
    // The key that a key going down stands for, when it has no text.
    std::optional<DosKey> key_down(const SDL_Keysym& key);
    // The characters of typed text that code page 437 has.
    std::vector<DosKey> text_input(std::string_view utf8);

private:
    bool press_delivered_ = false;  // the last key down gave a key already
};

}  // namespace platform::window
