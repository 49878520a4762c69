#pragma once
// The console services that keep working on the graphics screen: keys,
// the text cursor, formatted text and typed lines.
#include <cstddef>
#include <ctime>
#include <filesystem>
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

// A file read byte by byte. `name` is as it was typed, in code page 437,
// and opened under its UTF-8 name, the file system's, in `folder` when one
// is given and the name is relative.
// The file is opened without blocking, so a FIFO with no writer reads as
// empty instead of hanging the program.
class InputFile {
public:
    explicit InputFile(const std::string& name, const std::filesystem::path& folder = {});
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // The next byte, 0 to 255, or -1 when the data ends or cannot be read.
    int next_byte();
    // 0, or the errno of the failed open or read.
    int error() const { return error_; }

private:
    bool refill();

    int fd_ = -1;
    int error_ = 0;
    unsigned char buffer_[4096];
    size_t pos_ = 0, end_ = 0;
};

// The program's part of the title of the window or the page, in UTF-8:
// the pace and passing notes follow it.
void set_title_part(const std::string& part);

// The program's command line, which main() hands over before anything
// else: the backend answers what it knows (--help, --version, the script
// of mervo-scripted) and may end the program there and then.
void take_command_line(int argc, char** argv);

// The folder that holds the program's executable; empty when it cannot be
// told.
std::filesystem::path program_folder();
// The data that comes with the display itself, such as the page's sample
// patterns; empty when there is none.
std::filesystem::path bundled_data();

// The calendar clock, in seconds.
std::time_t calendar_time();

namespace dos {
// Runs `command` through the shell in text mode, on the console that
// restorecrtmode() put up, and returns its status (-1 when the shell cannot
// be started). Not the C library's system().
int system(const char* command);
}  // namespace dos
