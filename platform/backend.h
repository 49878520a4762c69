#pragma once
// What a backend does for the platform core: show the screen, deliver keys,
// pace drawing, and stand in for text mode. Exactly one backend is linked
// into each program; it defines backend().
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// What the program waits for while it takes a key: any key, or the next key
// of a line being typed, a number (read_line) or text such as a file name
// or an editor's line. A backend may show it: the page offers the keys that
// fit.
enum class KeyWait { kAnyKey, kNumberLine, kTextLine };

class Backend {
public:
    virtual ~Backend() = default;

    // initgraph(): opens the display, or finds it open. Returns 0, or a
    // graphics error code when there is no display to open.
    virtual int open() = 0;
    // closegraph(): the display goes; drawing goes on unseen and unpaced,
    // and keys still come where the backend has any. A later open() opens
    // the display again, as at the start.
    virtual void close() = 0;

    // Called whenever the pace credit runs out, with what was drawn since
    // the last call (in the units of platform::charge). Returns the next
    // credit. May pause, show the screen and take in events, and may end
    // the process there and then, without returning, when the window is
    // closed.
    virtual int64_t settle(int64_t drawn) = 0;

    // Shows the screen, then blocks until the key queue holds a key, the
    // program waiting for the kind of key `wait` says. May end the process
    // as settle() may, or at a script's {close}; the script backend ends it
    // with status 3 when its script has no key left.
    virtual void wait_for_key(KeyWait wait) = 0;

    // Text mode: the display becomes an 80 × 25 console, a command runs on
    // it, and graphics comes back. run_command() returns the command's exit
    // status as a shell gives it: 0 to 255, 126 when the command cannot be
    // run, 127 when there is none of that name, -1 when there is no shell
    // to start.
    virtual void enter_text_mode() = 0;
    virtual int run_command(const char* command) = 0;
    virtual void leave_text_mode() = 0;

    virtual std::time_t calendar_time() = 0;

    // A folder of data that comes with the backend itself rather than with
    // an installation (the page's samples, in its own file system); empty
    // when there is none.
    virtual std::filesystem::path bundled_data() { return {}; }

    // The program's part of the title (set_title_part()); may come before
    // open(), so that the title is whole from the start.
    virtual void set_title_part(const std::string& part) = 0;

    // Every piece of console text that cprintf writes, as it is written.
    // The script backend keeps a transcript of it for tests to read.
    virtual void text_written(std::string_view) {}
};

Backend& backend();

// The key queue that getch() reads. Backends push into it.
void push_key(uint8_t code);
// A key without a byte of its own: 0, then its scan code.
void push_extended_key(uint8_t scan_code);
bool key_waiting();
void clear_keys();

}  // namespace platform
