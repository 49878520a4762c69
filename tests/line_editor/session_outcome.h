#pragma once
// One editing session, typed through a pipe: what came out of it, and the
// files it left in its directory. The same session runs through GNU ed and
// through our line editor, and the two outcomes must be the same.
#include <map>
#include <ostream>
#include <string>

namespace line_editor_test {

struct SessionOutcome {
    std::string output;
    std::string diagnostics;
    std::map<std::string, std::string> files;  // name → contents

    bool operator==(const SessionOutcome&) const = default;
};

void PrintTo(const SessionOutcome& outcome, std::ostream* out);

// Runs /usr/bin/ed in a fresh directory with `input` on its standard input.
SessionOutcome run_gnu_ed(const std::string& input);

// Runs our editor on `input`, split into lines, with a fresh directory for
// its files.
SessionOutcome run_line_editor(const std::string& input);

}  // namespace line_editor_test
