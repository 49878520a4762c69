#pragma once
// Messages in the message box that wait for a key.
#include <string>

// Waits for one key, both codes of a key without a byte of its own, so
// none is left over for the next prompt.
void wait_for_whole_key();

// The message in the box, then a whole key.
void tell_and_wait(const std::string& message);
