/*
 * Answers the backend's calls from values set in advance and records what the program asked for.
 * The free functions and NullBackend share their state through the variables of the unnamed
 * namespace. These outlive a single test, so reset() has to run between tests that must not see
 * each other's keys, commands or waits.
 */
#include "platform/null/null_backend.h"

#include <deque>
#include <utility>

#include "platform/backend.h"

namespace platform::null {
namespace {

// One entry per key press, so that an extended key's 0 and scan code reach the key queue within
// the same wait.
std::deque<std::vector<uint8_t>> pending;
std::vector<std::string> commands;
std::vector<platform::KeyWait> waits_seen;
int command_status = 0;
constexpr int64_t kEndlessCredit = int64_t{1} << 60;
int64_t credit_each_settle = kEndlessCredit;
std::function<void(int64_t)> settle_seen;
platform::IndexedPicture last_wait;

class NullBackend final : public platform::Backend {
public:
    int open() override { return 0; }
    void close() override {}
    int64_t settle(int64_t drawn) override {
        if (settle_seen) settle_seen(drawn);
        return credit_each_settle;
    }
    void wait_for_key(platform::KeyWait wait) override {
        // The screen and the wait are recorded before the throw, so both can still be read after
        // OutOfKeys.
        last_wait = platform::picture_of(platform::screen);
        waits_seen.push_back(wait);
        if (pending.empty()) throw OutOfKeys();
        for (uint8_t code : pending.front()) platform::push_key(code);
        pending.pop_front();
    }
    void enter_text_mode() override {}
    int run_command(const char* command) override {
        commands.emplace_back(command);
        return command_status;
    }
    void leave_text_mode() override {}
    std::time_t calendar_time() override { return 0; }
    void set_title_part(const std::string&) override {}
};

}  // namespace

void feed(const std::string& keys) {
    for (unsigned char c : keys) pending.push_back({c == '\r' ? uint8_t{13} : c});
}

void feed_extended(unsigned char scan_code) { pending.push_back({0, scan_code}); }

// last_wait is kept: screen_at_last_wait() goes on returning the picture from before the reset
// until the next wait.
void reset() {
    pending.clear();
    commands.clear();
    waits_seen.clear();
    command_status = 0;
    credit_each_settle = kEndlessCredit;
    settle_seen = nullptr;
    platform::clear_keys();
}

const platform::IndexedPicture& screen_at_last_wait() { return last_wait; }

const std::vector<platform::KeyWait>& waits() { return waits_seen; }

const std::vector<std::string>& commands_run() { return commands; }

void set_command_status(int status) { command_status = status; }

void pace_with(int64_t credit, std::function<void(int64_t)> seen) {
    credit_each_settle = credit;
    settle_seen = std::move(seen);
}

}  // namespace platform::null

platform::Backend& platform::backend() {
    static platform::null::NullBackend instance;
    return instance;
}
