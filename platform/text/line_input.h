#pragma once
// Lines typed at the text cursor, as the program reads numbers and names.
#include <string>

// One line typed at the text cursor with echo and editing, handed over when
// Enter is pressed; it takes at most 127 characters, further ones are
// ignored. `text` holds what was typed followed by "\n"; a line in
// which Ctrl+Z was typed holds only what came before it, with no line end,
// and sets `end_of_input`.
struct TypedLine {
    std::string text;
    bool end_of_input = false;
};
TypedLine read_line();
// The same with no limit to the line's length, for names.
TypedLine read_line_of_any_length();
