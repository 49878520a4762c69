// The keys that work the window, and near misses that belong to the program.
#include "platform/keys/window_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/window/sdl_keys.h"
#include "harness/named_cases.h"

namespace {

using test_cases::PrintTo;

using platform::WindowKey;

// Checks which key presses are taken as window commands and which are left over, giving nullopt.
// Each case becomes an SDL keysym, which SdlKeys::press_of() turns into the press that
// window_key() judges. No translator object is needed, so cases share no state.
struct Case {
    const char* name;
    SDL_Keycode key;
    uint16_t mod;
    std::optional<WindowKey> expected;
};

class WindowKeys : public testing::TestWithParam<Case> {};

TEST_P(WindowKeys, AreTold) {
    // Only the key and the modifiers are set; the rest stays zero.
    SDL_Keysym keysym{};
    keysym.sym = GetParam().key;
    keysym.mod = GetParam().mod;
    EXPECT_EQ(platform::window_key(platform::window::SdlKeys::press_of(keysym)), GetParam().expected);
}

// Left and right modifiers count alike, but an extra one matters: Shift turns Ctrl+F5 from saving
// into recording, while adding Alt to either makes it no window key at all.
const Case kCases[] = {
    {"alt_enter", SDLK_RETURN, KMOD_LALT, WindowKey::kToggleFullScreen},
    {"alt_keypad_enter", SDLK_KP_ENTER, KMOD_RALT, WindowKey::kToggleFullScreen},
    {"ctrl_f5", SDLK_F5, KMOD_LCTRL, WindowKey::kSaveScreen},
    {"ctrl_shift_f5", SDLK_F5, KMOD_LCTRL | KMOD_LSHIFT, WindowKey::kRecord},
    {"ctrl_right_shift_f5", SDLK_F5, KMOD_RCTRL | KMOD_RSHIFT, WindowKey::kRecord},
    {"ctrl_f11", SDLK_F11, KMOD_RCTRL, WindowKey::kSlower},
    {"ctrl_f12", SDLK_F12, KMOD_LCTRL, WindowKey::kFaster},
    {"enter", SDLK_RETURN, KMOD_NONE, std::nullopt},
    {"ctrl_enter", SDLK_RETURN, KMOD_LCTRL, std::nullopt},
    {"f5", SDLK_F5, KMOD_NONE, std::nullopt},
    {"alt_f12", SDLK_F12, KMOD_LALT, std::nullopt},
    {"ctrl_alt_f5", SDLK_F5, KMOD_LCTRL | KMOD_LALT, std::nullopt},
    {"ctrl_alt_shift_f5", SDLK_F5, KMOD_LCTRL | KMOD_LALT | KMOD_LSHIFT, std::nullopt},
    {"shift_f5", SDLK_F5, KMOD_LSHIFT, std::nullopt},
    {"ctrl_letter", SDLK_c, KMOD_LCTRL, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Keys, WindowKeys, testing::ValuesIn(kCases), test_cases::CaseName());

}  // namespace
