#pragma once
// An X server of a test's own (Xvfb), on a display number that was free,
// stopped again when the test is over.
#include <string>
#include <string_view>

#include "harness/window/child_process.h"

class XvfbServer {
public:
    // `screen_size` as Xvfb takes it, e.g. "1024x768"; 24-bit colour.
    explicit XvfbServer(std::string_view screen_size);

    // ":N", or empty when the server did not start.
    const std::string& display() const { return display_; }

    // Runs a shell command with DISPLAY set to this server and gives what
    // it wrote to its standard output.
    std::string run(const std::string& command) const;

private:
    ChildProcess server_;
    std::string display_;
};
