/*
 * Works a program's window from outside, as a user would: it runs xdotool and ImageMagick's import
 * on the test's X server, and speaks Xlib itself only to close the window. Everything starts at
 * find(), which polls until a visible window with the right title turns up and keeps its id; the
 * other methods put that id into their command lines. What the commands print comes back as text,
 * which the two helpers below turn into numbers and pixels.
 */
#include "tests/window/test_window.h"

#include <X11/Xlib.h>

#include <sstream>
#include <thread>

namespace {

// xdotool waits for a window's focus; it must never hold a test up for ever.
constexpr const char* kTimeLimit = "timeout 20 ";

// Picks one value out of lines such as WIDTH=640. The name must start the line and be followed by
// '=', so a longer name does not match. A value that is missing, as when the command failed, gives
// -1.
int shell_value(const std::string& shell_lines, const std::string& name) {
    std::istringstream in(shell_lines);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(name + "=", 0) == 0) return std::stoi(line.substr(name.size() + 1));
    return -1;
}

// A binary PPM (P6) with 255 as its largest value, as ImageMagick writes it.
RgbImage read_ppm(const std::string& ppm) {
    std::istringstream in(ppm);
    std::string magic;
    int width = 0, height = 0, largest = 0;
    in >> magic >> width >> height >> largest;
    // Takes exactly the one whitespace character that ends the header. Skipping whitespace in
    // general would also swallow first pixels whose bytes happen to look like it.
    in.get();
    RgbImage image;
    if (magic != "P6" || largest != 255 || width <= 0 || height <= 0) return image;
    const size_t count = static_cast<size_t>(width) * height;
    const size_t start = static_cast<size_t>(in.tellg());
    // After the header "P6\n640 480\n255\n" start is 15, and three bytes for each pixel must
    // follow. Sizes are set only once that holds, so a picture that cannot be read comes back as a
    // default RgbImage.
    if (ppm.size() < start + 3 * count) return image;
    image.width = width;
    image.height = height;
    image.pixels.resize(count);
    const auto* rgb = reinterpret_cast<const unsigned char*>(ppm.data() + start);
    // Packs each pixel as 0xRRGGBB: the bytes 18, 52, 86 become 0x123456.
    for (size_t i = 0; i < count; ++i)
        image.pixels[i] = uint32_t{rgb[3 * i]} << 16 | uint32_t{rgb[3 * i + 1]} << 8 | rgb[3 * i + 2];
    return image;
}

}  // namespace

std::optional<TestWindow> TestWindow::find(const XvfbServer& server, std::chrono::milliseconds patience) {
    // The search comes before the look at the clock, so even a patience of zero gets one try.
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
    // Takes off only the line end that xdotool prints, so a title that ends in spaces keeps them.
    if (!name.empty() && name.back() == '\n') name.pop_back();
    return name;
}

// Eight bits a channel make 255 the largest value, the only one that read_ppm() accepts.
RgbImage TestWindow::screenshot() const { return read_ppm(server_->run("import -window " + id_ + " -depth 8 ppm:-")); }

// The keys go into the command unquoted, so a list separated by spaces becomes that many presses.
// Focus comes first, as xdotool then sends the keys to whichever window has it.
void TestWindow::press(const std::string& keys) const {
    server_->run(kTimeLimit + std::string("xdotool windowfocus --sync ") + id_ + " key --delay 30 " + keys);
}

void TestWindow::type(const std::string& text) const {
    std::string quoted = "'";
    // Within single quotes the shell treats nothing as special but the quote itself, which has to
    // close the string, stand escaped and open it again: it's becomes 'it'\''s'.
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    server_->run(kTimeLimit + std::string("xdotool windowfocus --sync ") + id_ + " type --delay 30 " + quoted + "'");
}

// Sends the message that a window manager sends when the user closes a window, so the program gets
// to end in its own way instead of losing its window or its connection.
void TestWindow::close() const {
    Display* display = XOpenDisplay(server_->display().c_str());
    if (!display) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(id_);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With no event mask the X server hands the event to the client that created the window.
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // Closing also sends what Xlib still holds in its buffer, so the event leaves without a flush
    // of its own.
    XCloseDisplay(display);
}
