#pragma once
// The console services that keep working on the graphics screen: keys,
// the text cursor, formatted text and typed lines.
#include <ctime>
#include <string>

enum { _NOCURSOR = 0, _NORMALCURSOR = 2 };

// Waits for one key and returns its code, 0 to 255, without echo. A key
// without a byte of its own gives 0 and then its scan code.
int getch();
void gotoxy(int col, int row);
void _setcursortype(int type);
// printf-style text at the text cursor, shown at once.
int cprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// One line typed at the text cursor with echo and editing, handed over when
// Enter is pressed. `text` holds what was typed followed by "\n"; a line in
// which Ctrl+Z was typed holds only what came before it, with no line end,
// and sets `end_of_input`.
struct TypedLine {
    std::string text;
    bool end_of_input = false;
};
TypedLine read_line();

// Shows the rule in force, in B/S notation, in the title of the window or
// the page, after the program's name.
void set_title_rule(const std::string& rule);

// The calendar clock, in seconds.
std::time_t calendar_time();

namespace dos {
// Runs `command` through the shell in text mode, on the console that
// restorecrtmode() put up, and returns its status (-1 when the shell cannot
// be started). Not the C library's system().
int system(const char* command);
}  // namespace dos
