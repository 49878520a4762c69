#pragma once
// One command line of the editor, read and checked against the buffer's
// size before anything is changed.
#include <optional>
#include <string>
#include <string_view>

#include "platform/line_editor/addresses.h"

namespace platform::line_editor {

enum class Verb {
    show_line,  // an address alone, or an empty line: the next line
    append,
    insert,
    change,
    remove,
    print,
    print_numbered,
    write,
    quit,
    quit_unconditionally,
};

struct Command {
    Verb verb = Verb::show_line;
    // The lines it works on, defaults filled in. Commands that take one
    // line use `second`.
    int first = 0;
    int second = 0;
    // A 'p' or 'n' after the command: show the current line when it is
    // done; 'n' with its number.
    bool show_current = false;
    bool numbered = false;
    // w: the name after it (empty for the remembered one), and wq.
    std::string file_name;
    bool quit_after_write = false;
};

// Returns nothing for a command the editor does not know, an address the
// command cannot take, or anything left over after it.
std::optional<Command> read_command(std::string_view line, int current, int last);

}  // namespace platform::line_editor
