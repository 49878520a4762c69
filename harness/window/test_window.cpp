#include "harness/window/test_window.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <sstream>
#include <thread>

#include "harness/window/window_pixels.h"

namespace {

// xdotool waits for a window's focus; it must never hold a test up for ever.
constexpr const char* kTimeLimit = "timeout 20 ";

int shell_value(const std::string& shell_lines, const std::string& name) {
    std::istringstream in(shell_lines);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(name + "=", 0) == 0) return std::stoi(line.substr(name.size() + 1));
    return -1;
}

// A connection of the test's own to the server, closed when done with.
// Xlib's default error handler ends the process; a window that is gone or
// not shown must only make this one request fail.
class XConnection {
public:
    explicit XConnection(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~XConnection() {
        if (display_) XCloseDisplay(display_);
    }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    Display* get() const { return display_; }

private:
    Display* display_;
};

}  // namespace

std::optional<TestWindow> TestWindow::find(const XvfbServer& server, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    do {
        std::istringstream ids(server.run("xdotool search --onlyvisible --name '^Life Simulation Program' 2>/dev/null"));
        if (std::string id; ids >> id) return TestWindow(server, id);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

WindowSize TestWindow::size() const {
    const std::string lines = server_->run("xdotool getwindowgeometry --shell " + id_);
    return {shell_value(lines, "WIDTH"), shell_value(lines, "HEIGHT")};
}

void TestWindow::resize(WindowSize size) const {
    server_->run(kTimeLimit + std::string("xdotool windowsize --sync ") + id_ + " " + std::to_string(size.width) + " " +
                 std::to_string(size.height));
}

std::string TestWindow::title() const {
    std::string name = server_->run("xdotool getwindowname " + id_);
    if (!name.empty() && name.back() == '\n') name.pop_back();
    return name;
}

// Read straight from the server rather than through a screenshot program:
// tests take many, and a program started for each would starve the one
// under test on a busy machine.
RgbImage TestWindow::screenshot() const {
    const XConnection connection(server_->display());
    if (!connection.get()) return {};
    const Window window = std::stoul(id_);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(connection.get(), window, &attributes)) return {};
    // Only the part on the screen can be read, from the window's corner on.
    int left = 0, top = 0;
    Window child;
    if (!XTranslateCoordinates(connection.get(), window, attributes.root, 0, 0, &left, &top, &child) || left < 0 ||
        top < 0)
        return {};
    const int width = std::min(attributes.width, WidthOfScreen(attributes.screen) - left);
    const int height = std::min(attributes.height, HeightOfScreen(attributes.screen) - top);
    if (width <= 0 || height <= 0) return {};
    return read_window_pixels(connection.get(), window, {0, 0, width, height});
}

void TestWindow::press(const std::string& keys) const {
    server_->run(kTimeLimit + std::string("xdotool windowfocus --sync ") + id_ + " key --delay 30 " + keys);
}

void TestWindow::type(const std::string& text) const {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    server_->run(kTimeLimit + std::string("xdotool windowfocus --sync ") + id_ + " type --delay 30 " + quoted + "'");
}

void TestWindow::close() const {
    const XConnection connection(server_->display());
    Display* display = connection.get();
    if (!display) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(id_);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
}

void TestWindow::destroy() const { server_->run(kTimeLimit + std::string("xdotool windowclose ") + id_); }
