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
    long scroll;  // text_scroll_count() when it was drawn
};

class LineReader {
public:
    LineReader(size_t max_length, KeyWait kind) : max_length_(max_length), kind_(kind) {}

    TypedLine read() {
        for (;;) {
            const uint8_t key = pop_key(kind_);
            if (key == 0) {
                pop_key(kind_);  // an extended key has no place in a line
            } else if (key == kEnter) {
                put_text_char('\n');
                if (!line_.end_of_input) line_.text.push_back('\n');
                return line_;
            } else if (line_.end_of_input) {
                // Keys after Ctrl+Z are ignored until Enter.
            } else if (key == kBackspace) {
                erase_last();
            } else if (key == kEscape) {
                while (!line_.text.empty()) erase_last();
            } else if (key == kCtrlZ) {
                put_text_char('^');
                put_text_char('Z');
                line_.end_of_input = true;
            } else if ((key >= 32 || key == kTab) && key != 127) {
                type(key);
            }
        }
    }

private:
    void type(uint8_t key) {
        if (line_.text.size() >= max_length_) return;
        echoes_.push_back({text_cursor(), text_scroll_count()});
        put_text_char(key == kTab ? ' ' : key);
        line_.text.push_back(static_cast<char>(key));
    }

    void erase_last() {
        if (line_.text.empty()) return;
        Echo echo = echoes_.back();
        echoes_.pop_back();
        line_.text.pop_back();
        echo.at.row -= static_cast<int>(text_scroll_count() - echo.scroll);
        if (echo.at.row < 1) return;  // scrolled off the top: nothing left to erase
        set_text_cursor(echo.at);
        put_text_char(' ');
        set_text_cursor(echo.at);
    }

    const size_t max_length_;
    const KeyWait kind_;
    TypedLine line_;
    std::vector<Echo> echoes_;
};

}  // namespace
}  // namespace platform

TypedLine read_line() {
    return platform::LineReader(platform::kNumberLineLength, platform::KeyWait::kNumberLine).read();
}

TypedLine read_line_of_any_length() {
    return platform::LineReader(std::string::npos, platform::KeyWait::kTextLine).read();
}
