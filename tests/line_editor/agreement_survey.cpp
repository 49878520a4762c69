// How many random sessions our editor and GNU ed agree on, byte for byte:
// mervo-ed-survey [SESSIONS [SEED [FOLDER]]] prints the figure and the first few
// sessions that differ (with a folder after them, writes every differing
// session there). Too slow for every test run; run it by hand.
// mervo-ed-survey --session FILE shows how both come out of one session.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "tests/line_editor/session_maker.h"
#include "tests/line_editor/session_outcome.h"

namespace {

using namespace line_editor_test;

void show_both(const std::string& input) {
    std::cout << "--- ours:\n";
    PrintTo(run_line_editor(input, SessionMaker::starting_files()), &std::cout);
    std::cout << "--- GNU ed:\n";
    PrintTo(run_gnu_ed(input, SessionMaker::starting_files()), &std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::string_view(argv[1]) == "--session") {
        std::ostringstream input;
        input << std::ifstream(argv[2], std::ios::binary).rdbuf();
        show_both(input.str());
        return 0;
    }
    const int sessions = argc > 1 ? std::atoi(argv[1]) : 10000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1;
    const char* folder = argc > 3 ? argv[3] : nullptr;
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
            continue;
        }
        if (folder) std::ofstream(std::string(folder) + "/session-" + std::to_string(i), std::ios::binary) << input;
        if (shown++ < 5) {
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
