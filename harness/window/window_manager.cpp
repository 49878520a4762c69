#include "harness/window/window_manager.h"

#include <thread>

WindowManager::WindowManager(const XvfbServer& server)
    : manager_({.argv = {"openbox", "--sm-disable"}, .environment = {{"DISPLAY", server.display()}}}) {
    // An EWMH manager names itself on the root window once it is ready.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    do {
        if (server.run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos) {
            running_ = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
}
