// How many random sessions our editor and GNU ed agree on, byte for byte:
// mervo-ed-survey [SESSIONS [SEED]] prints the figure and the first few
// sessions that differ. Too slow for every test run; run it by hand.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>

#include "tests/line_editor/session_maker.h"
#include "tests/line_editor/session_outcome.h"

int main(int argc, char** argv) {
    using namespace line_editor_test;
    const int sessions = argc > 1 ? std::atoi(argv[1]) : 10000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1;
    SessionMaker maker(seed);
    int agreed = 0, shown = 0;
    for (int i = 0; i < sessions; ++i) {
        const std::string input = maker.session();
        const SessionOutcome ours = run_line_editor(input, SessionMaker::starting_files());
        SessionOutcome theirs;
        try {
            theirs = run_gnu_ed(input, SessionMaker::starting_files());
        } catch (const std::exception& failure) {
            std::printf("session %d: GNU ed: %s\n", i, failure.what());
            continue;
        }
        if (ours == theirs) {
            ++agreed;
        } else if (shown++ < 5) {
            std::ostringstream report;
            report << "=== session " << i << ":\n" << input << "--- ours:\n";
            PrintTo(ours, &report);
            report << "--- GNU ed:\n";
            PrintTo(theirs, &report);
            std::printf("%s\n", report.str().c_str());
        }
    }
    std::printf("%d of %d sessions agree (%.2f %%)\n", agreed, sessions, 100.0 * agreed / sessions);
    return 0;
}
