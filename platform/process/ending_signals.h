#pragma once
// How the program ends when it is told to by SIGTERM, SIGINT, SIGHUP or
// SIGQUIT, in whatever state it is, start-up included: the command on the
// console is hung up the way closing the window hangs it up, so that an
// editor saves its work, the terminal the program was started from gets
// its settings back, and the program dies by that signal, as a shell
// expects of it.
#include <signal.h>
#include <sys/types.h>
#include <termios.h>

namespace platform::process {

// Installs the handlers, once; a signal the program was started with
// ignored (as nohup does) stays ignored. Backends call it before they open
// anything that may block.
void end_on_signals();

// Hangs up a command's terminal: SIGHUP to the process group that `leader`
// leads (and SIGCONT, as a stopped process takes its SIGHUP only once it
// runs), a grace of at most a second for the terminal (its master side
// `master`) to have no user left, then SIGKILL
// for whatever is left in the group. The leader stays unreaped. Only
// async-signal-safe calls: the handlers use it as well.
void hang_up_group(pid_t leader, int master);

// The command an ending hangs up. One at a time: forgetting a leader that
// is not the one watched changes nothing.
void watch_command(pid_t leader, int master);
void forget_command(pid_t leader);

// A last step of every ending, just before the program dies by its signal;
// only async-signal-safe calls. One at a time.
void on_ending(void (*last_step)());

// Standard input's terminal settings, for an ending to put back while the
// program has them changed.
void restore_on_end(const termios& settings);
void forget_terminal_settings();

// Holds the ending signals off for its lifetime, so that starting a
// command and watching it, or reaping it and forgetting it, is one step.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t previous_;
};

}  // namespace platform::process
