#pragma once
// A program's window watched frame by frame: the X DAMAGE extension tells
// each time the window is drawn to, which for an SDL window is once per
// frame it presents, and its pixels are read at once.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "harness/window/window_pixels.h"

class WindowFrames {
public:
    using Clock = std::chrono::steady_clock;

    // Connects to the X server `display_name` and watches for windows
    // being mapped there; open it before the program starts.
    explicit WindowFrames(const std::string& display_name);
    ~WindowFrames();
    WindowFrames(const WindowFrames&) = delete;
    WindowFrames& operator=(const WindowFrames&) = delete;

    // Empty when frames can be watched; else why not.
    std::string trouble() const;

    // Waits for a top-level window titled `title_prefix`… and watches it
    // from then on; false when none is mapped by `deadline`.
    bool find_window(std::string_view title_prefix, Clock::time_point deadline);

    // Frames presented since the last look, at least one, and when they
    // were seen; nothing when none comes by `deadline`.
    struct Frames {
        int count;
        Clock::time_point seen_at;
    };
    std::optional<Frames> next_frames(Clock::time_point deadline);

    // When the window first showed what `shows` looks for in `area`: now,
    // when it shows it already, or the frame that brought it; nothing
    // when no frame brings it by `deadline`.
    std::optional<Clock::time_point> first_frame_showing(WindowRect area,
                                                         const std::function<bool(const RgbImage&)>& shows,
                                                         Clock::time_point deadline);

    RgbImage read(WindowRect area) const { return read_window_pixels(display_, window_, area); }
    // Whether anything of a frame came from the server while the window
    // was last read: then the read may show that frame, and the one before
    // it went by unread.
    bool frame_came_while_reading() const { return XEventsQueued(display_, QueuedAlready) > 0; }

private:
    void watch_titled_window();
    // Takes every event already queued; the frames among them.
    int take_events();
    // False when nothing comes from the server by `deadline`.
    bool wait_for_events(Clock::time_point deadline);

    Display* display_ = nullptr;
    bool has_damage_ = false;
    int damage_event_base_ = 0;
    std::string title_prefix_;
    Window window_ = 0;  // none until it is mapped
    Damage damage_ = 0;
};
