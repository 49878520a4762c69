/*
 * Builds a random editing session as one string of typed bytes. A session opens by loading a file
 * or adding text, then gains 3 to 14 command lines, each put together from addresses, patterns,
 * replacements and words drawn from the tables below. Nothing checks that the pieces fit, so
 * malformed commands arise beside good ones. All draws advance the one generator the maker holds,
 * so an added draw or a changed table gives different sessions for the same seed.
 */
#include "tests/line_editor/session_maker.h"

namespace line_editor_test {
namespace {

constexpr const char* kBases[] = {"0", "1", "2", "3", "5", "12", ".", "$", "'a", "'b", "'q"};
constexpr const char* kOffsets[] = {"+", "-", "^", "+1", "-2", "+3", " 1", " +1", "--", ""};
// An entry listed twice is drawn twice as often, here and in the tables below: the comma comes up
// half the time.
constexpr const char* kSeparators[] = {",", ";", ",", "%"};
// Pieces of basic regular expressions.
constexpr const char* kPatternPieces[] = {
    "a",       "b",     "o",      "x",       ".",          "*",       "^a",     "e$",   "[ab]",  "[^a-c]",
    "[[:digit:]]", "[[:alpha:]]*", "[[:space:]]", "\\(a\\)\\1", "\\(o\\)*", "x\\{1,2\\}", "o\\{2\\}", "\\.", "[]x]",
    "\\(b\\)\\(.\\)", ".*", "l\\{1,\\}", "\\(", "\\{1", "[a", "\\/", "n", "\\<", "\\>", "b*", "^", "[^a]",
};
constexpr const char* kReplacements[] = {"X", "&&", "\\1", "<\\2>", "", "%", "a\\&b", "\\\\", "new\\\nline", "-"};
constexpr const char* kSubstituteFlags[] = {"", "", "g", "p", "gp", "2", "n", "l", "3g", "0", "gg", "I", "x", "2p", "gn", "3", "gl"};
constexpr const char* kFileNames[] = {"f1", "f2", "seed.txt", "sub/f", "no such", "open.txt", "nul.bin", "cut.bin"};
constexpr const char* kWords[] = {"alpha", "beta", "a.b", "xx", "oooo", "banana", "  lead", "tail  ", "a$b",
                                  "\\back", "tab\tbed", "12 34", "*", ".", "..", "", "bob bab", "ëé"};
// The empty entries leave a line with just its address, or a wholly empty line.
constexpr const char* kSimpleCommands[] = {
    "",   "",   "p", "n",  "l",  "pn", "d",   "dp", "j",  "jp", "=",  "z",   "z2",  "z5n", "y",  "x",
    "u",  "up", "h", "H",  "P",  "f",  "#c",  "q",  "Q",  "qp", "kz", "ka",  "kb",  "k",   "kA", "b",
    "pp", "ll", "s", "sg", "sp", "s2", "sr",  "w",  "W",  "wq", "e",  "E",   "r",   "ap", "dnp",
    "wQ", "s3", "sgp", "spp", "s0", "s2g", "sgr", "'ap", "'bn", "'a,'bn", "kb", "ka",
};
constexpr const char* kFirstCommands[] = {"e seed.txt\n", "e seed.txt\n", "e open.txt\n", "e nul.bin\n", "e cut.bin\n"};

}  // namespace

// Built on the first call and shared from then on, so callers may keep the reference.
const Files& SessionMaker::starting_files() {
    // Text, text without a final line end, and binary files (a NUL byte
    // in them), one of them without a final line end.
    static const Files kFiles{{"seed.txt", "alpha\nbeta\n\ngamma a.b\n"},
                              {"open.txt", "one\nTwo thrEE"},
                              {"nul.bin", std::string("a\0c\nzz\n", 6)},
                              {"cut.bin", std::string("x\0y\nBob\n\0ab", 12)}};
    return kFiles;
}

std::string SessionMaker::session() {
    std::string input = chance(50) ? any_of(kFirstCommands) : "a\n" + text_lines();
    for (int lines = pick(3, 14); lines > 0; --lines) input += command_line();
    // Now and then the input ends in the middle of a command: a line
    // handed over without its end, then the end-of-input key.
    if (chance(10)) {
        std::string cut = command_line();
        // A command line holds at least its newline, so the range is valid, and at least the last
        // byte goes: "2p\n" is cut to "", "2" or "2p".
        cut.resize(static_cast<size_t>(pick(0, static_cast<int>(cut.size()) - 1)));
        input += cut + "\x04";
    }
    return input;
}

std::string SessionMaker::address() {
    if (chance(20)) {
        const char delimiter = chance(50) ? '/' : '?';
        std::string search(1, delimiter);
        search += pattern();
        // Otherwise the search is left open, and whatever is appended next becomes part of its
        // pattern.
        if (chance(85)) search += delimiter;
        return search;
    }
    // With no base and no offsets the address is empty, so a pair may lack either side.
    std::string text = chance(80) ? any_of(kBases) : "";
    for (int offsets = pick(0, 2); offsets > 0; --offsets) text += any_of(kOffsets);
    return text;
}

std::string SessionMaker::addresses() {
    // Of six equal draws two give no address, two give one, one gives a pair and one a bare
    // separator.
    switch (pick(0, 5)) {
    case 0:
    case 1: return "";
    case 2:
    case 3: return address();
    case 4: return address() + any_of(kSeparators) + address();
    default: return any_of(kSeparators);
    }
}

std::string SessionMaker::pattern() {
    std::string text;
    for (int pieces = pick(0, 3); pieces > 0; --pieces) text += any_of(kPatternPieces);
    return text;
}

std::string SessionMaker::text_lines() {
    std::string text;
    // A word may itself be ".", which ends the text early: after "alpha\n.\nbeta\n.\n" the editor
    // reads beta as a command. Without the closing "." the commands that follow are taken as text.
    for (int lines = pick(0, 4); lines > 0; --lines) {
        std::string line = any_of(kWords);
        if (chance(30)) line += std::string(" ") + any_of(kWords);
        text += typed(line) + "\n";
    }
    return text + (chance(95) ? ".\n" : "");
}

// Now and then the line is typed with a slip that the terminal's editing
// keys take back, or handed over in two pieces by the end-of-input key.
std::string SessionMaker::typed(std::string line) {
    // Five of the 31 values change the line, about one in six.
    switch (pick(0, 30)) {
    case 0: return "oops\x15" + line;
    case 1: return line + "z\x7f";
    case 2: return line + " wrong\x17";
    // "banana" becomes "b\x04anana". An empty line is left alone, since the key at the start of a
    // line means the end of input.
    case 3: return line.empty() ? line : line.substr(0, 1) + "\x04" + line.substr(1);
    case 4: return line + "\x1b";
    default: return line;
    }
}

std::string SessionMaker::command_line() {
    const std::string where = addresses();
    // Text gets two of the 15 values, moving and copying two, substitution, globals, files and the
    // interrupt key one each, and the simple commands the remaining seven.
    switch (pick(0, 14)) {
    case 0:
    case 1: {
        const char* letters[] = {"a", "i", "c", "a", "0a", "ap", "cn"};
        // Pieces are joined without a blank, so "2,3" before "0a" reads as "2,30a".
        return where + any_of(letters) + "\n" + text_lines();
    }
    case 2: {
        const char delimiter = chance(85) ? '/' : '|';
        std::string line = where + "s" + delimiter + pattern() + delimiter + any_of(kReplacements);
        if (chance(85)) line += std::string(1, delimiter) + any_of(kSubstituteFlags);
        return typed(line) + "\n";
    }
    case 3: {
        const char* globals[] = {"g", "v", "g", "G", "V"};
        const std::string letter = any_of(globals);
        const char* lists[] = {"p", "n", "d", "s/a/A/", "s//&&/g", "m0", "t$", "j", "", "l", "a\\\nadded", "-",
                               "s/./X/\\\np", "g/x/p", "u", "k c", ".="};
        std::string line = where + letter + "/" + pattern() + "/";
        if (letter == "g" || letter == "v") return line + any_of(lists) + "\n";
        line += "\n";
        // G and V read a command for each matching line; lines left over when the matches run out
        // are read as ordinary commands.
        for (int n = pick(0, 3); n > 0; --n) line += std::string(chance(30) ? "&" : any_of(lists)) + "\n";
        return line;
    }
    case 4:
    case 5: {
        const char* letters[] = {"m", "t", "m", "t"};
        return where + any_of(letters) + address() + (chance(20) ? "p" : "") + "\n";
    }
    case 6: {
        const char* letters[] = {"w ", "W ", "e ", "E ", "r ", "f ", "wq ", "w", "r  "};
        return where + any_of(letters) + any_of(kFileNames) + "\n";
    }
    case 7:
        return "\x03" + where + "p\n";
    default: {
        // The test looks at the whole line, so the address 'q with an empty command counts as
        // quitting too and may become 'qx.
        std::string line = where + any_of(kSimpleCommands);
        // Quitting ends a session; let most of them run longer.
        if ((line.ends_with("q") || line.ends_with("Q") || line.ends_with("qp")) && chance(75)) line += "x";
        return typed(line) + "\n";
    }
    }
}

}  // namespace line_editor_test
