#pragma once
// The keys that work the window itself and never reach the program.
#include <SDL.h>

#include <optional>

namespace platform::window {

enum class WindowKey {
    kToggleFullScreen,  // Alt+Enter
    kSaveScreen,        // Ctrl+F5
    kRecord,            // Ctrl+Shift+F5: starts or stops a recording
    kSlower,            // Ctrl+F11
    kFaster,            // Ctrl+F12
};

std::optional<WindowKey> window_key(const SDL_Keysym& key);

}  // namespace platform::window
