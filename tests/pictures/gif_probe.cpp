// Records the frames it is given into a GIF, for the tests that read the
// GIF back with a real decoder.
//
//   mervo_gif_probe OUT.gif < FRAMES
//
// FRAMES is a line "start MICROSECONDS", then lines "frame MICROSECONDS",
// each of these followed by a screen: 16 palette entries of 3 bytes (red,
// green, blue), then 640 × 480 colour indices, row after row; and last a
// line "stop MICROSECONDS". Exits with 0 once the GIF is written whole,
// else with 1 and the reason.
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "platform/pictures/gif_recorder.h"

namespace {

using platform::GifRecorder;

[[noreturn]] void fail(const std::string& why) {
    std::cerr << "mervo_gif_probe: " << why << "\n";
    std::exit(1);
}

void read_screen(platform::Screen& screen) {
    uint8_t rgb[16][3];
    if (!std::cin.read(reinterpret_cast<char*>(rgb), sizeof rgb) ||
        !std::cin.read(reinterpret_cast<char*>(&screen.pixel[0][0]), sizeof screen.pixel))
        fail("a screen ends early");
    for (int i = 0; i < 16; ++i)
        screen.palette[i] = 0xFF000000u | uint32_t{rgb[i][0]} << 16 | uint32_t{rgb[i][1]} << 8 | rgb[i][2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) fail("usage: mervo_gif_probe OUT.gif < FRAMES");
    const auto screen = std::make_unique<platform::Screen>();
    GifRecorder recorder;
    std::string what;
    long long microseconds;
    while (std::cin >> what >> microseconds) {
        std::cin.ignore(1);  // the line's end
        const GifRecorder::Time at{std::chrono::microseconds(microseconds)};
        if (what == "stop") {
            if (!recorder.stop(at)) fail(argv[1] + std::string(": ") + std::strerror(errno));
            return 0;
        }
        if (what != "start" && what != "frame") fail("no such line: " + what);
        if (what == "frame" && !recorder.recording()) fail("a frame before the start");
        read_screen(*screen);
        if (what == "start" && !recorder.start(argv[1], *screen, at))
            fail(argv[1] + std::string(": ") + std::strerror(errno));
        if (what == "frame") recorder.take(*screen, at);
    }
    fail("no stop line");
}
