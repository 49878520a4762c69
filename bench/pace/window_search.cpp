/*
 * Searches the root window's direct children, bottom of the stacking order first, and stops at the
 * first viewable one whose name starts with the prefix.
 */
#include "bench/pace/window_search.h"

namespace {

bool is_titled(Display* display, Window window, std::string_view title_prefix) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name) return false;
    // Compared before XFree, as the view points into the memory Xlib handed out.
    const bool titled = std::string_view(name).starts_with(title_prefix);
    XFree(name);
    return titled;
}

}  // namespace

std::optional<Window> top_level_window_titled(Display* display, std::string_view title_prefix) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return std::nullopt;
    std::optional<Window> found;
    for (unsigned i = 0; i < count && !found; ++i)
        if (is_titled(display, children[i], title_prefix)) found = children[i];
    // The list is Xlib's to free, and stays null when the root has no children.
    if (children) XFree(children);
    return found;
}
