// The text console on arbitrary output of a command, in pieces, with keys
// typed in between, and the picture it leaves: nothing crashes or hangs, the
// cursor and the colours stay on the screen and its palette, and the guard
// in front of the emulator passes on the same output however the pieces
// fall, output it would pass on unchanged.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/textmode/output_guard.h"
#include "platform/textmode/terminal_emulator.h"
#include "platform/textmode/terminal_picture.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using platform::IndexedPicture;
using platform::textmode::OutputGuard;
using platform::textmode::TerminalEmulator;

void check_cursor(const TerminalEmulator& terminal) {
    const auto cursor = terminal.cursor();
    fuzz_check(cursor.row >= 0 && cursor.row < platform::kTextModeRows, "the cursor is on one of the 25 rows");
    fuzz_check(cursor.col >= 0 && cursor.col < platform::kTextColumns, "the cursor is in one of the 80 columns");
}

void check_cells(const TerminalEmulator& terminal) {
    for (int row = 0; row < platform::kTextModeRows; ++row)
        for (int col = 0; col < platform::kTextColumns; ++col) {
            const auto cell = terminal.cell(row, col);
            fuzz_check(cell.fg < 16 && cell.bg < 16, "a cell's colours are palette entries");
        }
}

void check_picture(const IndexedPicture& picture) {
    fuzz_check(picture.width == platform::kScreenWidth && picture.height == platform::kScreenHeight,
               "the console is drawn on the whole screen");
    fuzz_check(picture.pixels.size() == static_cast<size_t>(picture.width) * picture.height, "one pixel per point");
    // The bits of every pixel together, eight at a time: one check, not
    // one per pixel, keeps the fuzzer fast.
    uint64_t bits = 0;
    for (size_t i = 0; i + 8 <= picture.pixels.size(); i += 8) {
        uint64_t eight;
        std::memcpy(&eight, &picture.pixels[i], 8);
        bits |= eight;
    }
    fuzz_check((bits & 0xF0F0F0F0F0F0F0F0) == 0, "every pixel is a palette entry");
}

std::string guarded(std::string_view output) {
    OutputGuard guard;
    std::string safe;
    guard.filter(output, safe);
    return safe;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    TerminalEmulator terminal;
    OutputGuard guard;
    std::string output, safe;
    bool cursor_on = true;
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0:
        case 1: {  // more output, most often
            const std::string piece = input.ConsumeRandomLengthString(4096);
            terminal.feed(piece);
            guard.filter(piece, safe);
            output += piece;
            break;
        }
        case 2: {
            const auto code = input.ConsumeIntegral<uint8_t>();
            terminal.press(code, input.ConsumeIntegral<uint8_t>());
            terminal.take_replies();
            break;
        }
        default:
            cursor_on = !cursor_on;  // the blink
        }
        check_cursor(terminal);
    }
    check_cells(terminal);
    // Drawing is the slow step: once, of the state the output left.
    IndexedPicture picture;
    render_console(terminal, cursor_on, picture);
    check_picture(picture);
    fuzz_check(guarded(output) == safe, "the guard passes on the same, whole or in pieces");
    fuzz_check(guarded(safe) == safe, "what the guard passes on, it passes on unchanged");
    return 0;
}
