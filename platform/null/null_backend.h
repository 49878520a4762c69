#pragma once
// The backend with no display that tests and benchmarks link: no pace, and
// keys that the caller feeds in advance. Asking for a key when none is left throws, so a
// test that waits for input it was not given fails instead of hanging.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/pictures/png.h"

namespace platform::null {

struct OutOfKeys : std::runtime_error {
    OutOfKeys() : std::runtime_error("the program asked for a key that the test did not give") {}
};

// Queues each byte as one key; "\r" is Enter.
void feed(const std::string& keys);
// Queues an extended key: 0, then the scan code.
void feed_extended(unsigned char scan_code);
// Drops keys not yet taken, and the keys already in the platform's queue.
void reset();
// The screen as it stood when the program last waited for a key.
const platform::IndexedPicture& screen_at_last_wait();
// What the program waited for at each wait since reset().
const std::vector<platform::KeyWait>& waits();
// The commands that text mode was asked to run.
const std::vector<std::string>& commands_run();
// What each command run from now on returns as its status (0 after reset()).
void set_command_status(int status);
// From now on each settle() hands `seen` what was drawn since the last,
// then gives `credit`; reset() goes back to a credit that never runs out.
void pace_with(int64_t credit, std::function<void(int64_t drawn)> seen);

}  // namespace platform::null
