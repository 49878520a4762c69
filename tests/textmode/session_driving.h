#pragma once
// Drives a text session the way an event loop does: waits on its terminal,
// takes in its output, and stops at a condition or after a generous limit.
#include <functional>
#include <string>

#include "platform/textmode/text_session.h"

// Runs the session until `done` holds; false if it never did.
bool run_until(platform::textmode::TextSession& session, const std::function<bool()>& done);

// Runs the session until its command ends; its status, or -1000 if it
// never ended.
int run_to_end(platform::textmode::TextSession& session);

// Runs the session until the console shows `text` somewhere.
bool run_until_shown(platform::textmode::TextSession& session, const std::string& text);

// All rows of the console, each ended by '\n'.
std::string all_rows(const platform::textmode::TerminalEmulator& terminal);
