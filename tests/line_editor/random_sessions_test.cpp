// Many sessions made of random command lines, well-formed or not, from the
// editor's own vocabulary: every one must come out of our editor exactly
// as it comes out of GNU ed. The seed is fixed, so a failure repeats.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/line_editor/session_outcome.h"

namespace line_editor_test {
namespace {

constexpr const char* kAddressPieces[] = {
    "0", "1", "2", "3", "5", "12", ".", "$", "+", "-", "+1", "-2", " 1", " ", ",", ",", "\t",
};
constexpr const char* kCommands[] = {
    "",     "",     "a",      "i",      "c",     "d",        "p",   "n",  "ap", "dp",
    "dn",   "pn",   "np",     "pp",     "nn",    "ppp",      "p ",  "d p", "b", "w f1",
    "w f2", "w",    "w  f 3", "w sub/f", "wq f4", "wfoo",    "wp",  "w ", "q",  "qq",
    "Q",    "qp",
};
// Text that, read as a command line, is one no editor knows.
constexpr const char* kTextLines[] = {"*", " * ", "***", "..", ".*", ""};

class SessionMaker {
public:
    explicit SessionMaker(unsigned seed) : random_(seed) {}

    std::string session() {
        std::string input;
        const int lines = pick(4, 16);
        for (int i = 0; i < lines; ++i) input += command_line();
        return input;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    template <class T, size_t N>
    const T& any_of(const T (&choices)[N]) {
        return choices[pick(0, static_cast<int>(N) - 1)];
    }

    std::string command_line() {
        std::string line;
        for (int pieces = pick(0, 3); pieces > 0; --pieces) line += any_of(kAddressPieces);
        const std::string command = any_of(kCommands);
        // Quitting ends a session; let most of them run longer.
        if ((command.starts_with("q") || command.starts_with("Q")) && pick(0, 3) != 0) {
            return line + "p\n";
        }
        line += command + "\n";
        if (!command.empty() && (command[0] == 'a' || command[0] == 'i' || command[0] == 'c')) {
            for (int n = pick(0, 3); n > 0; --n) line += std::string(any_of(kTextLines)) + "\n";
            line += ".\n";
        }
        return line;
    }

    std::mt19937 random_;
};

TEST(RandomSessions, SameOutputAndFilesAsGnuEd) {
    SessionMaker maker(20261224);
    for (int i = 0; i < 400; ++i) {
        const std::string input = maker.session();
        ASSERT_EQ(run_line_editor(input), run_gnu_ed(input)) << "session:\n" << input;
    }
}

}  // namespace
}  // namespace line_editor_test
