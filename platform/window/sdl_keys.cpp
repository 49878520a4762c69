/*
 * Translates an SDL key event into the KeyPress that the shared key rules take. press_of looks the
 * keycode up in a fixed table through key_of, then adds the letter, if there is one, and the
 * modifier states. It keeps nothing between calls, so a press is judged from its own event alone.
 */
#include "platform/window/sdl_keys.h"

namespace platform::window {
namespace {

struct KeyName {
    SDL_Keycode sdl;
    Key key;
};

// Keypad keys have entries of their own whatever Num Lock says; press_of passes its state on
// separately.
constexpr KeyName kKeys[] = {
    {SDLK_RETURN, Key::kEnter},     {SDLK_KP_ENTER, Key::kKeypadEnter}, {SDLK_BACKSPACE, Key::kBackspace},
    {SDLK_TAB, Key::kTab},          {SDLK_ESCAPE, Key::kEscape},        {SDLK_F1, Key::kF1},
    {SDLK_F2, Key::kF2},            {SDLK_F3, Key::kF3},                {SDLK_F4, Key::kF4},
    {SDLK_F5, Key::kF5},            {SDLK_F6, Key::kF6},                {SDLK_F7, Key::kF7},
    {SDLK_F8, Key::kF8},            {SDLK_F9, Key::kF9},                {SDLK_F10, Key::kF10},
    {SDLK_F11, Key::kF11},          {SDLK_F12, Key::kF12},              {SDLK_HOME, Key::kHome},
    {SDLK_UP, Key::kUp},            {SDLK_PAGEUP, Key::kPageUp},        {SDLK_LEFT, Key::kLeft},
    {SDLK_RIGHT, Key::kRight},      {SDLK_END, Key::kEnd},              {SDLK_DOWN, Key::kDown},
    {SDLK_PAGEDOWN, Key::kPageDown}, {SDLK_INSERT, Key::kInsert},       {SDLK_DELETE, Key::kDelete},
    {SDLK_KP_0, Key::kKeypad0},     {SDLK_KP_1, Key::kKeypad1},         {SDLK_KP_2, Key::kKeypad2},
    {SDLK_KP_3, Key::kKeypad3},     {SDLK_KP_4, Key::kKeypad4},         {SDLK_KP_5, Key::kKeypad5},
    {SDLK_KP_6, Key::kKeypad6},     {SDLK_KP_7, Key::kKeypad7},         {SDLK_KP_8, Key::kKeypad8},
    {SDLK_KP_9, Key::kKeypad9},     {SDLK_KP_PERIOD, Key::kKeypadPeriod},
};

Key key_of(SDL_Keycode sdl) {
    for (const KeyName& name : kKeys)
        if (name.sdl == sdl) return name.key;
    return Key::kOther;
}

}  // namespace

KeyPress SdlKeys::press_of(const SDL_Keysym& key) {
    KeyPress press;
    press.key = key_of(key.sym);
    // SDL's letter keycodes are the lower-case ASCII codes, so Shift+A also gives 'a', with key
    // left at kOther.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) press.letter = static_cast<char>(key.sym);
    // The CTRL, ALT and SHIFT masks cover the left and the right key, so either one counts.
    press.ctrl = key.mod & KMOD_CTRL;
    press.alt = key.mod & KMOD_ALT;
    press.shift = key.mod & KMOD_SHIFT;
    press.altgr = key.mod & KMOD_MODE;  // AltGr on X11
    press.num_lock = key.mod & KMOD_NUM;
    return press;
}

}  // namespace platform::window
