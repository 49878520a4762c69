#include "platform/keys/window_keys.h"

namespace platform {
namespace {

// Each window key with the one set of modifiers it takes; Shift is looked
// at only where it is asked for. The first binding that fits is the key.
struct Binding {
    Key key;
    bool ctrl, alt;
    WindowKey work;
    bool shift = false;
};

constexpr Binding kBindings[] = {
    {Key::kEnter, false, true, WindowKey::kToggleFullScreen},
    {Key::kKeypadEnter, false, true, WindowKey::kToggleFullScreen},
    {Key::kF5, true, false, WindowKey::kRecord, true},
    {Key::kF5, true, false, WindowKey::kSaveScreen},
    {Key::kF11, true, false, WindowKey::kSlower},
    {Key::kF12, true, false, WindowKey::kFaster},
};

}  // namespace

std::optional<WindowKey> window_key(const KeyPress& press) {
    for (const Binding& binding : kBindings)
        if (press.key == binding.key && press.ctrl == binding.ctrl && press.alt == binding.alt &&
            (press.shift || !binding.shift))
            return binding.work;
    return std::nullopt;
}

}  // namespace platform
