#pragma once
// The key wait of a program that has no window, after its graphics error:
// one key from the terminal it was started from.
#include <cstdint>

namespace platform::window {

// Reads one byte from standard input with the terminal raw (no line
// buffering, no echo), and puts the terminal back as it was, also when
// SIGINT, SIGTERM, SIGQUIT or SIGHUP ends the program meanwhile. When
// standard input is no terminal, or gives nothing, returns Enter at once.
uint8_t read_terminal_key();

}  // namespace platform::window
