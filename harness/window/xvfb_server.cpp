#include "harness/window/xvfb_server.h"

#include <cstdio>
#include <memory>

namespace {

ChildOptions xvfb_options(std::string_view screen_size) {
    // -displayfd picks a free display number and writes it on standard
    // output once the server takes connections. An X server resets when
    // its last client leaves, and drops whoever connects meanwhile: with
    // tests' tools coming and going, the program under test could find no
    // display. -noreset keeps it up.
    return {.argv = {"Xvfb", "-displayfd", "1", "-screen", "0", std::string(screen_size) + "x24", "-nolisten", "tcp",
                     "-noreset"}};
}

}  // namespace

XvfbServer::XvfbServer(std::string_view screen_size) : server_(xvfb_options(screen_size)) {
    if (const auto number = server_.read_line(std::chrono::seconds(20)); number && !number->empty())
        display_ = ":" + *number;
}

std::string XvfbServer::run(const std::string& command) const {
    const std::string line = "DISPLAY=" + display_ + " " + command;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(line.c_str(), "r"), pclose);
    std::string output;
    if (!pipe) return output;
    char chunk[65536];
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe.get())) > 0;) output.append(chunk, got);
    return output;
}
