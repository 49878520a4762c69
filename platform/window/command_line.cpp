// mervo's command line: --help and --version answer and end the program
// before anything is shown; any other argument is a usage error. With no
// arguments the program starts as always.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/process/command_line.h"

namespace {

// Must stay equal to the usage-error status listed in kHelp, where 1 already means that no display
// could be opened.
constexpr int kUsageError = 2;

// Adjacent literals join into one string. It carries its own last newline, since fputs adds none.
constexpr char kHelp[] =
    "Usage: mervo [--help | --version]\n"
    "The Life Simulation Program: a Life-family cellular automaton on a\n"
    "100 x 100 grid, with a rule of your own, in a window.\n"
    "\n"
    "      --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Commands at the menu, one key each:\n"
    "  R  a random soup, then the number of generations to run\n"
    "  F  a pattern file (relative names are also looked up among the\n"
    "     installed samples, e.g. patterns/glider.txt), then the generations\n"
    "  C  write a pattern file with the text editor ed\n"
    "  S  set the rule: nine live-cell, then nine dead-cell conditions\n"
    "  E  exit\n"
    "\n"
    "Keys of the window:\n"
    "  Alt+Enter              full screen and back\n"
    "  Ctrl+F5                save the screen as a PNG in the current folder\n"
    "  Ctrl+Shift+F5          start / stop recording the window as an animated\n"
    "                         GIF in the current folder\n"
    "  Ctrl+F11 / Ctrl+F12    halve / double the pace of drawing\n"
    "\n"
    "Exit status:\n"
    "  0  the program ended by E)xit or by closing its window\n"
    "  1  there is no display to open\n"
    "  2  a usage error\n"
    "  128+N  ended by signal N (TERM, INT, HUP or QUIT), after the editor\n"
    "         was told to save its text\n";

}  // namespace

// Returns only when there are no arguments; every other path ends in std::exit, which also flushes
// stdout.
void take_command_line(int argc, char** argv) {
    if (argc < 2) return;
    // The count must match too: "mervo --help extra" has argc 3, skips both answers and ends as a
    // usage error.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kHelp, stdout);
        std::exit(0);
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        // MERVO_VERSION has to be a string literal macro, because it is joined to the text at
        // compile time; puts adds the newline.
        std::puts("mervo " MERVO_VERSION);
        std::exit(0);
    }
    // Only the first argument is named. An empty one has '\0' here, so it is reported as an
    // unexpected argument, while a lone "-" counts as an option.
    if (argv[1][0] == '-')
        std::fprintf(stderr, "mervo: unrecognized option '%s'\n", argv[1]);
    else
        std::fprintf(stderr, "mervo: unexpected argument '%s'\n", argv[1]);
    std::fputs("Usage: mervo [--help | --version]\nTry 'mervo --help' for more information.\n", stderr);
    std::exit(kUsageError);
}
