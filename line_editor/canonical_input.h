#pragma once
// Typed bytes turned into what a terminal in canonical mode hands a
// program, as the window's pseudo-terminal does: lines up to 4,095 bytes
// ('\r' ends one as '\n' does), Backspace (DEL) taking back a character,
// Ctrl+U the line, Ctrl+W a word, Ctrl+C the interrupt, and Ctrl+D the end
// of input (in mid-line: the line so far handed over). Other bytes, Esc
// among them, are typed into the line.
#include <optional>
#include <string>

#include "line_editor/editor_io.h"

namespace line_editor {

class CanonicalInput {
public:
    static constexpr unsigned char kInterrupt = 0x03, kEndOfInput = 0x04, kErase = 0x7f, kKillLine = 0x15,
                                   kEraseWord = 0x17;
    static constexpr size_t kLineLimit = 4095;

    // Takes one typed byte; returns what a read hands over once the byte
    // completes it.
    std::optional<TypedInput> type(unsigned char byte);
    // The line typed so far.
    const std::string& line() const { return line_; }

private:
    std::string line_;
};

}  // namespace line_editor
