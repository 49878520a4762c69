#include "bench/pace/window_frames.h"

#include <poll.h>

#include "bench/pace/window_search.h"

namespace {

// Reading a window that is not mapped yet, or has just gone, is an X error;
// Xlib's default handler would end the benchmark for it. Such a read
// comes back empty instead.
int ignore_error(Display*, XErrorEvent*) { return 0; }

}  // namespace

WindowFrames::WindowFrames(const std::string& display_name) : display_(XOpenDisplay(display_name.c_str())) {
    if (!display_) return;
    XSetErrorHandler(ignore_error);
    int error_base = 0;
    has_damage_ = XDamageQueryExtension(display_, &damage_event_base_, &error_base);
    // Each window mapped on the screen wakes find_window().
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XFlush(display_);
}

WindowFrames::~WindowFrames() {
    if (!display_) return;
    if (damage_) XDamageDestroy(display_, damage_);
    XCloseDisplay(display_);
}

std::string WindowFrames::trouble() const {
    if (!display_) return "cannot connect to the X server";
    if (!has_damage_) return "the X server has no DAMAGE extension";
    return "";
}

bool WindowFrames::find_window(std::string_view title_prefix, Clock::time_point deadline) {
    if (!trouble().empty()) return false;
    title_prefix_ = title_prefix;
    watch_titled_window();
    while (!window_) {
        if (!wait_for_events(deadline)) return false;
        take_events();
    }
    return true;
}

void WindowFrames::watch_titled_window() {
    const auto found = top_level_window_titled(display_, title_prefix_);
    if (!found) return;
    window_ = *found;
    // Raw rectangles: one event per drawing request, never merged, so
    // that no frame goes uncounted however late it is taken.
    damage_ = XDamageCreate(display_, window_, XDamageReportRawRectangles);
    XSync(display_, False);
}

std::optional<WindowFrames::Frames> WindowFrames::next_frames(Clock::time_point deadline) {
    int count = 0;
    while (count == 0) {
        if (!wait_for_events(deadline)) return std::nullopt;
        count = take_events();
    }
    return Frames{count, Clock::now()};
}

std::optional<WindowFrames::Clock::time_point> WindowFrames::first_frame_showing(
    WindowRect area, const std::function<bool(const RgbImage&)>& shows, Clock::time_point deadline) {
    take_events();
    if (shows(read(area))) return Clock::now();
    while (const auto frames = next_frames(deadline))
        if (shows(read(area))) return frames->seen_at;
    return std::nullopt;
}

int WindowFrames::take_events() {
    int frames = 0;
    while (XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == damage_event_base_ + XDamageNotify) {
            // One request may damage several rectangles; the last one ends it.
            if (!reinterpret_cast<const XDamageNotifyEvent&>(event).more) ++frames;
        } else if (event.type == MapNotify && !window_ && !title_prefix_.empty()) {
            watch_titled_window();
        }
    }
    return frames;
}

bool WindowFrames::wait_for_events(Clock::time_point deadline) {
    while (!XPending(display_)) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd from_server{ConnectionNumber(display_), POLLIN, 0};
        poll(&from_server, 1, static_cast<int>(left.count()));
    }
    return true;
}
