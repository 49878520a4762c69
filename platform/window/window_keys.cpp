/*
 * Picks out the key chords meant for the window; nothing means the press is not one of them.
 */
#include "platform/window/window_keys.h"

namespace platform::window {

std::optional<WindowKey> window_key(const SDL_Keysym& key) {
    const bool alt = key.mod & KMOD_ALT, ctrl = key.mod & KMOD_CTRL;
    // Tested first because the next line turns away everything with Alt held.
    if (alt && !ctrl && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)) return WindowKey::kToggleFullScreen;
    if (!ctrl || alt) return std::nullopt;
    switch (key.sym) {
        case SDLK_F5: return key.mod & KMOD_SHIFT ? WindowKey::kRecord : WindowKey::kSaveScreen;
        case SDLK_F11: return WindowKey::kSlower;
        case SDLK_F12: return WindowKey::kFaster;
        default: return std::nullopt;
    }
}

}  // namespace platform::window
