// The key queue between the backend, which fills it whenever it takes in
// events, and getch(), which empties it.
#include "platform/keys/key_queue.h"

#include <deque>

#include "platform/backend.h"

namespace platform {
namespace {
std::deque<uint8_t> queue;
}

void push_key(uint8_t code) { queue.push_back(code); }

void push_extended_key(uint8_t scan_code) {
    queue.push_back(0);
    queue.push_back(scan_code);
}

bool key_waiting() { return !queue.empty(); }
void clear_keys() { queue.clear(); }

uint8_t pop_key(KeyWait wait) {
    while (queue.empty()) backend().wait_for_key(wait);
    const uint8_t code = queue.front();
    queue.pop_front();
    return code;
}

}  // namespace platform
