#pragma once
// A command running through the shell on the text console: the terminal
// that shows it and the child process behind it, driven by whichever event
// loop the backend has. Nothing here blocks except hang_up().
#include <cstdint>
#include <optional>
#include <string>

#include "platform/pictures/png.h"
#include "platform/textmode/pty_child.h"
#include "platform/textmode/terminal_emulator.h"

namespace platform::textmode {

class TextSession {
public:
    // Runs `/bin/sh -c command` on the console, which keeps what earlier
    // commands left on it. A command still running is hung up first.
    // False when the shell cannot be started.
    bool start(const char* command);

    // The terminal to poll for the command's output; -1 when there is none
    // to wait for (no command, or every writer has closed it). The command
    // may still be running then: finished() tells.
    int fd() const;
    // Takes in the output that is there, up to 128 KiB, without waiting, and
    // answers the child's terminal queries. True when any came.
    bool read_output();
    // Types one key, as DOS codes: its byte, or 0 and its scan code.
    void send_key(uint8_t code, uint8_t scan = 0);
    // Whether the command has yet to read part of what was typed; while the
    // terminal collects a line for it, only whole lines count.
    bool input_pending() const;
    // True once the command has ended, with `status` its exit status (128
    // plus the signal that ended it). Takes in its last output first, and
    // kills whatever it left running in its process group.
    bool finished(int& status);
    // Ends the command: SIGHUP to its process group, SIGKILL for whatever
    // remains after a moment. The destructor does the same.
    void hang_up();

    const TerminalEmulator& terminal() const { return terminal_; }
    void render(IndexedPicture& picture, bool cursor_on) const;

private:
    void send_replies();

    TerminalEmulator terminal_;
    PtyChild child_;
    std::string unsent_;  // replies and keys the terminal did not take yet, up to 32 KiB
    bool closed_ = false;  // the terminal's other side has no writer left
    std::optional<int> status_;
};

}  // namespace platform::textmode
