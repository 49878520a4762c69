#pragma once
// A window manager (openbox) on a test's X server, for what only a window
// manager does: full screen, above all.
#include "harness/window/child_process.h"
#include "harness/window/xvfb_server.h"

class WindowManager {
public:
    // Returns once the manager has taken the screen, or has failed to.
    explicit WindowManager(const XvfbServer& server);

    bool running() const { return running_; }

private:
    ChildProcess manager_;
    bool running_ = false;
};
