#pragma once
// The program's window on a test's X server, worked as a person would:
// found by its title, looked at, typed into and closed.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "harness/window/xvfb_server.h"

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB, row after row
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

class TestWindow {
public:
    // The shown window whose title starts with "Life Simulation Program",
    // once it is there; nothing when it does not come within `patience`.
    static std::optional<TestWindow> find(const XvfbServer& server, std::chrono::milliseconds patience);

    WindowSize size() const;
    void resize(WindowSize size) const;
    std::string title() const;
    RgbImage screenshot() const;
    // Focuses the window and presses `keys`, xdotool key names apart by
    // spaces, e.g. "q ctrl+c Return".
    void press(const std::string& keys) const;
    // Focuses the window and types `text` as a person would, key by key.
    void type(const std::string& text) const;
    // What a window manager's close button does: WM_DELETE_WINDOW.
    void close() const;
    // What another client's kill does: the window destroyed under the
    // program (xdotool windowclose).
    void destroy() const;

    const std::string& id() const { return id_; }

private:
    TestWindow(const XvfbServer& server, std::string id) : server_(&server), id_(std::move(id)) {}

    const XvfbServer* server_;
    std::string id_;
};
