#pragma once
// Random editing sessions over ed's whole command set, shell aside: command
// lines well-formed or not, with addresses of every form, patterns using
// the features of basic regular expressions, text lines, files, and the
// terminal's editing keys. A seed gives the same sessions again.
#include <random>
#include <string>

#include "tests/line_editor/session_outcome.h"

namespace line_editor_test {

class SessionMaker {
public:
    explicit SessionMaker(unsigned seed) : random_(seed) {}

    std::string session();
    // The files every session starts with.
    static const Files& starting_files();

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(int percent) { return pick(1, 100) <= percent; }
    template <class T, size_t N>
    const T& any_of(const T (&choices)[N]) {
        return choices[pick(0, static_cast<int>(N) - 1)];
    }

    std::string address();
    std::string addresses();
    std::string pattern();
    std::string command_line();
    std::string text_lines();
    std::string typed(std::string line);

    std::mt19937 random_;
};

}  // namespace line_editor_test
