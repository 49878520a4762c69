#pragma once
// The console's terminal emulator, xterm-like (libvterm), of 80 × 25 cells.
// What the child writes goes in; the cells it shows, and the bytes it sends
// back to the child (typed keys, answers to queries), come out.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text/text_grid.h"

namespace platform::textmode {

// One cell as the console shows it.
struct Cell {
    unsigned char ch;  // code page 437
    uint8_t fg, bg;    // palette indices, reverse video applied
};

struct Cursor {
    int row, col;  // from 0
    bool visible;
};

class TerminalEmulator {
public:
    TerminalEmulator();
    ~TerminalEmulator();
    TerminalEmulator(const TerminalEmulator&) = delete;
    TerminalEmulator& operator=(const TerminalEmulator&) = delete;

    // Takes in output of the child: text and control sequences, in UTF-8.
    // What the emulator cannot take safely is dropped on the way in.
    void feed(std::string_view bytes);
    // Types one key given as DOS codes: its byte, or 0 and its scan code.
    void press(uint8_t code, uint8_t scan = 0);
    // Hands over, and forgets, the bytes for the child that feed() and
    // press() have produced.
    std::string take_replies();

    Cell cell(int row, int col) const;
    Cursor cursor() const;
    // The characters of one row, without its trailing blanks.
    std::string row_text(int row) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform::textmode
