#pragma once
// What the program asks of the machine it runs on, through the backend:
// the calendar clock and a command run in text mode.
#include <ctime>

// The calendar clock, in seconds.
std::time_t calendar_time();

namespace dos {
// Runs `command` through the shell in text mode, on the console that
// restorecrtmode() put up, and returns its status (-1 when the shell cannot
// be started). Not the C library's system().
int system(const char* command);
}  // namespace dos
