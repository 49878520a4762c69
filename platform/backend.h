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

class Backend {
public:
    virtual ~Backend() = default;

    // Opens the display. Returns 0, or a graphics error code.
    virtual int open() = 0;
    // Closes the display for good.
    virtual void close() = 0;

    // Called whenever the pace credit runs out, with what was drawn since
    // the last call (in the units of platform::charge). Returns the next
    // credit. May pause, show the screen and take in events.
    virtual int64_t settle(int64_t drawn) = 0;

    // Shows the screen, then blocks until the key queue holds a key.
    virtual void wait_for_key() = 0;

    // Text mode: the display becomes an 80 × 25 console, a command runs on
    // it, and graphics comes back.
    virtual void enter_text_mode() = 0;
    virtual int run_command(const char* command) = 0;
    virtual void leave_text_mode() = 0;

    virtual std::time_t calendar_time() = 0;

    // The folder of the installed sample patterns, in which F)ile looks up
    // a relative name that does not exist (NAME, then patterns/NAME); empty
    // when there is none. By default share/mervo beside the program's bin.
    virtual std::filesystem::path installed_data();

    // The rule that the title names, from the program; may come before
    // open(), so that the title is whole from the start.
    virtual void set_title_rule(const std::string& rule) = 0;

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
