#pragma once
// One editing session, typed as at a terminal: what came out of it, its
// status, and the files it left in its directory. The same session runs
// through GNU ed on a pseudo-terminal and through our line editor, and the
// two outcomes must be the same.
#include <ostream>
#include <string>

#include "tests/line_editor/scratch_directory.h"

namespace line_editor_test {

struct SessionOutcome {
    std::string output;
    std::string diagnostics;
    int status = 0;
    Files files;

    bool operator==(const SessionOutcome&) const = default;
};

void PrintTo(const SessionOutcome& outcome, std::ostream* out);

// Runs /usr/bin/ed on an 80 × 25 pseudo-terminal without echo, in a fresh
// directory holding `files`, typing `input` a line at a time as ed waits
// for it; past its end, the end-of-input key until ed has quit.
SessionOutcome run_gnu_ed(const std::string& input, const Files& files = {});

// Runs our editor on the same typing, with a fresh directory for its files.
SessionOutcome run_line_editor(const std::string& input, const Files& files = {});

}  // namespace line_editor_test
