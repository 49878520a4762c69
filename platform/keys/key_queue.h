#pragma once
// The key queue's other end, for the platform's own readers of keys
// (getch(), line input); backends fill it through backend.h.
#include <cstdint>

#include "platform/backend.h"

namespace platform {

// Takes the next key from the queue, waiting for one when it is empty;
// `wait` says what for.
uint8_t pop_key(KeyWait wait = KeyWait::kAnyKey);

}  // namespace platform
