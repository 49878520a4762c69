/*
 * Feeds a session's terminal output into its emulator until a condition, checked between reads,
 * holds or 20 seconds pass. The waits for an end and for a text are the same loop with other
 * conditions.
 */
#include "tests/textmode/session_driving.h"

#include <poll.h>

#include <chrono>

using platform::textmode::TextSession;

bool run_until(TextSession& session, const std::function<bool()>& done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        pollfd output = {session.fd(), POLLIN, 0};
        // The 10 ms limit lets done be asked again even when no output comes, as when a command
        // ends silently.
        poll(&output, 1, 10);
        session.read_output();
    }
    return true;
}

int run_to_end(TextSession& session) {
    int status = -1000;
    run_until(session, [&] { return session.finished(status); });
    return status;
}

bool run_until_shown(TextSession& session, const std::string& text) {
    return run_until(session, [&] { return all_rows(session.terminal()).find(text) != std::string::npos; });
}

std::string all_rows(const platform::textmode::TerminalEmulator& terminal) {
    std::string text;
    for (int row = 0; row < platform::kTextModeRows; ++row) text += terminal.row_text(row) + "\n";
    return text;
}
