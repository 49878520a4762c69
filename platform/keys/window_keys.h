#pragma once
// The keys that work the window or the page itself and never reach the
// program, the same in both.
#include <optional>

#include "platform/keys/dos_key_translator.h"

namespace platform {

enum class WindowKey {
    kToggleFullScreen,  // Alt+Enter
    kSaveScreen,        // Ctrl+F5
    kRecord,            // Ctrl+Shift+F5: starts or stops a recording
    kSlower,            // Ctrl+F11
    kFaster,            // Ctrl+F12
};

std::optional<WindowKey> window_key(const KeyPress& press);

}  // namespace platform
