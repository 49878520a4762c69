// Key events as SDL sends them for one or more presses, and the DOS codes
// that getch() must hand over for them: each press once.
#include "platform/window/sdl_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/named_cases.h"

namespace {

using test_cases::PrintTo;

using platform::window::DosKey;
using platform::window::SdlKeys;

// Feeds sequences of key and text events to SdlKeys and compares the bytes that come out with
// those expected. Each Case lists its events in order; codes_of() plays them into one translator
// and flattens the resulting keys into a byte list. SDL reports a typed character twice, as a key
// press and as text, so many cases send both and expect a single code.
struct Input {
    SDL_Keycode key;
    uint16_t mod;
    std::string text;  // a text input event when not empty
};

Input down(SDL_Keycode key, uint16_t mod = KMOD_NONE) { return {key, mod, ""}; }
// The key is a filler: codes_of() looks at the text first and never reads the key of such an
// input.
Input text(std::string utf8) { return {SDLK_UNKNOWN, KMOD_NONE, std::move(utf8)}; }

struct Case {
    const char* name;
    std::vector<Input> inputs;
    std::vector<uint8_t> codes;  // as getch() returns them, 0 before a scan code
};

std::vector<uint8_t> codes_of(const std::vector<Input>& inputs) {
    // One translator serves the whole sequence, because what a text event yields can depend on the
    // key press before it: "c" after Ctrl+C must add nothing to the 3.
    SdlKeys translator;
    std::vector<uint8_t> codes;
    auto add = [&codes](DosKey key) {
        // An extended key takes two bytes, so Up becomes 0, 72. Without the 0 it would read as the
        // letter H.
        if (key.extended) codes.push_back(0);
        codes.push_back(key.code);
    };
    for (const Input& input : inputs) {
        if (!input.text.empty()) {
            // One text event may give several keys or none: "aé€b" gives three, as the euro sign
            // has no code.
            for (const DosKey key : translator.text_input(input.text)) add(key);
            continue;
        }
        // Zeroed first, so that the fields a case does not set, such as the scancode, hold no
        // leftover values.
        SDL_Keysym keysym{};
        keysym.sym = input.key;
        keysym.mod = input.mod;
        // An empty result is normal here, not a failure: E with the mode modifier followed by "€"
        // must give no code at all.
        if (const auto key = translator.key_down(keysym)) add(*key);
    }
    return codes;
}

class KeyTranslation : public testing::TestWithParam<Case> {};

TEST_P(KeyTranslation, GivesTheDosCodes) { EXPECT_EQ(codes_of(GetParam().inputs), GetParam().codes); }

// Ctrl with a letter gives its place in the alphabet, so Z gives 26. Ctrl and Alt held together,
// as some layouts report AltGr, must still let the text through: "²" gives 0xFD. In the malformed
// input, broken UTF-8 bytes vanish while the letters around them survive, and the overlong pair C0
// AF must not turn into a slash. Those literals are split because a hex escape would otherwise
// swallow the letter after it.
const Case kCases[] = {
    {"letter", {down(SDLK_a), text("a")}, {'a'}},
    {"shifted_letter", {down(SDLK_a, KMOD_LSHIFT), text("A")}, {'A'}},
    {"shifted_digit", {down(SDLK_1, KMOD_RSHIFT), text("!")}, {'!'}},
    {"space_and_tilde", {down(SDLK_SPACE), text(" "), down(SDLK_BACKQUOTE, KMOD_LSHIFT), text("~")}, {' ', '~'}},
    {"enter", {down(SDLK_RETURN)}, {13}},
    {"keypad_enter", {down(SDLK_KP_ENTER)}, {13}},
    {"backspace_tab_escape", {down(SDLK_BACKSPACE), down(SDLK_TAB), down(SDLK_ESCAPE)}, {8, 9, 27}},
    {"ctrl_letters", {down(SDLK_a, KMOD_LCTRL), down(SDLK_c, KMOD_RCTRL), down(SDLK_z, KMOD_LCTRL)}, {1, 3, 26}},
    {"ctrl_c_then_its_text", {down(SDLK_c, KMOD_LCTRL), text("c")}, {3}},
    {"alt_x_then_its_text", {down(SDLK_x, KMOD_LALT), text("x")}, {0, 45}},
    {"alt_letters", {down(SDLK_a, KMOD_RALT), down(SDLK_q, KMOD_LALT)}, {0, 30, 0, 16}},
    {"typing_after_a_key_without_text", {down(SDLK_c, KMOD_LCTRL), down(SDLK_a), text("a")}, {3, 'a'}},
    {"enter_then_typing", {down(SDLK_RETURN), down(SDLK_b), text("b")}, {13, 'b'}},
    {"arrows", {down(SDLK_UP), down(SDLK_DOWN), down(SDLK_LEFT), down(SDLK_RIGHT)}, {0, 72, 0, 80, 0, 75, 0, 77}},
    {"navigation",
     {down(SDLK_HOME), down(SDLK_END), down(SDLK_PAGEUP), down(SDLK_PAGEDOWN), down(SDLK_INSERT), down(SDLK_DELETE)},
     {0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83}},
    {"function_keys",
     {down(SDLK_F1), down(SDLK_F2), down(SDLK_F3), down(SDLK_F4), down(SDLK_F5), down(SDLK_F6), down(SDLK_F7),
      down(SDLK_F8), down(SDLK_F9), down(SDLK_F10), down(SDLK_F11), down(SDLK_F12)},
     {0, 59, 0, 60, 0, 61, 0, 62, 0, 63, 0, 64, 0, 65, 0, 66, 0, 67, 0, 68, 0, 133, 0, 134}},
    {"function_keys_with_shift_ctrl_alt",
     {down(SDLK_F5, KMOD_LSHIFT), down(SDLK_F1, KMOD_RCTRL), down(SDLK_F10, KMOD_LALT), down(SDLK_F11, KMOD_RSHIFT),
      down(SDLK_F12, KMOD_LALT)},
     {0, 88, 0, 94, 0, 113, 0, 135, 0, 140}},
    {"keypad_without_num_lock", {down(SDLK_KP_7), down(SDLK_KP_2), down(SDLK_KP_PERIOD)}, {0, 71, 0, 80, 0, 83}},
    {"keypad_with_num_lock", {down(SDLK_KP_7, KMOD_NUM), text("7")}, {'7'}},
    {"accented_letter_of_a_layout", {down(0xE9), text("é")}, {0x82}},
    {"sharp_s", {down(0xDF), text("ß")}, {0xE1}},
    {"character_that_code_page_437_lacks", {down(SDLK_e, KMOD_MODE), text("€")}, {}},
    {"altgr_as_mode", {down(SDLK_q, KMOD_MODE), text("@")}, {'@'}},
    {"altgr_as_ctrl_and_alt", {down(SDLK_2, KMOD_LCTRL | KMOD_RALT), text("²")}, {0xFD}},
    {"across_code_page_437", {text("Ç░─█α■\u00A0")}, {0x80, 0xB0, 0xC4, 0xDB, 0xE0, 0xFE, 0xFF}},
    {"several_characters_at_once", {text("aé€b")}, {'a', 0x82, 'b'}},
    {"malformed_text",
     {text("a\xFF"
           "b\xC3"),
      text("\xE2\x82"
           "c"),
      text("\xC0\xAF")},
     {'a', 'b', 'c'}},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyTranslation, testing::ValuesIn(kCases), test_cases::CaseName());

}  // namespace
