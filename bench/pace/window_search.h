#pragma once
// Finding a program's window among the mapped top-level windows of an X
// server that runs no window manager, so nothing is reparented.
#include <X11/Xlib.h>

#include <optional>
#include <string_view>

// The first mapped child of the root window whose WM_NAME starts with
// `title_prefix`.
std::optional<Window> top_level_window_titled(Display* display, std::string_view title_prefix);
