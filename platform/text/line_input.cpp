// Typed lines: keys echoed at the text cursor until Enter, with Backspace,
// Esc and Ctrl+Z, as the console's line input has always worked.
#include <vector>

#include "platform/keys/key_queue.h"
#include "platform/text/graphics_text.h"
#include "platform/text/line_input.h"

namespace platform {
namespace {

constexpr size_t kNumberLineLength = 127;
constexpr uint8_t kEnter = 13, kBackspace = 8, kTab = 9, kEscape = 27, kCtrlZ = 26;

// Where each echoed character was drawn, so that it can be erased again
// even after the echo wrapped onto the next row.
struct Echo {
    TextCursor at;
    long scroll;  // the surface's scroll_count() when it was drawn
};

class LineReader {
public:
    LineReader(EchoSurface& surface, size_t max_length, KeyWait kind)
        : surface_(surface), max_length_(max_length), kind_(kind) {}

    TypedLine read() {
        for (;;) {
            const uint8_t key = pop_key(kind_);
            if (key == 0) {
                pop_key(kind_);  // an extended key has no place in a line
            } else if (key == kEnter) {
                surface_.put('\n');
                if (!line_.end_of_input) line_.text.push_back('\n');
                return line_;
            } else if (line_.end_of_input) {
                // Keys after Ctrl+Z are ignored until Enter.
            } else if (key == kBackspace) {
                erase_last();
            } else if (key == kEscape) {
                while (!line_.text.empty()) erase_last();
            } else if (key == kCtrlZ) {
                surface_.put('^');
                surface_.put('Z');
                line_.end_of_input = true;
            } else if ((key >= 32 || key == kTab) && key != 127) {
                type(key);
            }
        }
    }

private:
    void type(uint8_t key) {
        if (line_.text.size() >= max_length_) return;
        echoes_.push_back({surface_.cursor(), surface_.scroll_count()});
        surface_.put(key == kTab ? ' ' : key);
        line_.text.push_back(static_cast<char>(key));
    }

    void erase_last() {
        if (line_.text.empty()) return;
        Echo echo = echoes_.back();
        echoes_.pop_back();
        line_.text.pop_back();
        echo.at.row -= static_cast<int>(surface_.scroll_count() - echo.scroll);
        if (echo.at.row < 1) return;  // scrolled off the top: nothing left to erase
        surface_.set_cursor(echo.at);
        surface_.put(' ');
        surface_.set_cursor(echo.at);
    }

    EchoSurface& surface_;
    const size_t max_length_;
    const KeyWait kind_;
    TypedLine line_;
    std::vector<Echo> echoes_;
};

// The console text on the graphics screen.
class GraphicsConsole final : public EchoSurface {
public:
    TextCursor cursor() const override { return text_cursor(); }
    void set_cursor(TextCursor at) override { set_text_cursor(at); }
    void put(unsigned char c) override { put_text_char(c); }
    long scroll_count() const override { return text_scroll_count(); }
};

}  // namespace

TypedLine read_line_on(EchoSurface& surface) {
    return LineReader(surface, kNumberLineLength, KeyWait::kTextLine).read();
}

}  // namespace platform

TypedLine read_line() {
    platform::GraphicsConsole console;
    return platform::LineReader(console, platform::kNumberLineLength, platform::KeyWait::kNumberLine).read();
}

TypedLine read_line_of_any_length() {
    platform::GraphicsConsole console;
    return platform::LineReader(console, std::string::npos, platform::KeyWait::kTextLine).read();
}
