// The guard in front of libvterm: what passes, what is clamped and what is
// dropped of a command's output, whole and split into pieces.
#include <gtest/gtest.h>
#include <vterm.h>

#include <cstdio>
#include <string>

#include "platform/textmode/output_guard.h"
#include "harness/named_cases.h"

namespace {

using platform::textmode::OutputGuard;
using test_cases::PrintTo;

// Passes terminal output through OutputGuard and compares what comes out. The table's cases run
// twice, whole and byte by byte, with the same result expected, so the guard has to remember an
// unfinished sequence or character between calls to filter(), which adds to the string it is
// given. Sequences made by tput must pass unchanged. Output of real commands may change in its
// bytes, but must leave libvterm with the same screen as the raw output does.
struct GuardCase {
    const char* name;
    std::string output;  // what the command writes
    std::string safe;    // what libvterm gets of it
};

// With times 1 this just puts part in front of last, so nested calls build a sequence: one
// "\033[1", then fifteen ";1", then "m" make sixteen parameters.
std::string repeated(const std::string& part, int times, const std::string& last) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text + last;
}

// U+FFFD in UTF-8. It has to be defined above kCases, whose strings are built from it in order of
// definition when the program starts.
const std::string kReplacement = "\xEF\xBF\xBD";

// A sequence over a limit is dropped whole: 16 parameters pass, 17 do not. A number that is too
// large is cut to 65535 instead. A repeat passes after a plain character or its combining mark,
// but not at the start, after a wide character or after a replaced byte. Of the marks on e eight
// pass, and the count runs on through the colour change until x starts it afresh. A control inside
// a sequence goes out ahead of it. A title ended by a bell comes out ended by ESC and a backslash.
const GuardCase kCases[] = {
    {"TextAndLineEnds", "hello\r\n\tx\b", "hello\r\n\tx\b"},
    {"Colours", "\033[1;31mX\033[0m", "\033[1;31mX\033[0m"},
    {"PrivateMode", "\033[?1049h\033[?25l", "\033[?1049h\033[?25l"},
    {"MissingParametersStayMissing", "\033[;5H\033[m", "\033[;5H\033[m"},
    {"ColonSubParameters", "\033[38:2::1:2:3m", "\033[38:2::1:2:3m"},
    {"IntermediateByte", "\033[2 q\033[!p", "\033[2 q\033[!p"},
    {"SixteenParameters", repeated("\033[1", 1, repeated(";1", 15, "m")), repeated("\033[1", 1, repeated(";1", 15, "m"))},
    {"SeventeenParameters", repeated("A\033[1", 1, repeated(";1", 16, "mB")), "AB"},
    {"SixteenColons", repeated("\033[1", 1, repeated(":1", 16, "mB")), "B"},
    {"HugeParameter", "\033[99999999999999999999999C", "\033[65535C"},
    {"LeadingZeros", "\033[0001;031m", "\033[1;31m"},
    {"RepeatBeforeAnyCharacter", "\033[b\033[5bA", "A"},
    {"RepeatAfterACharacter", "A\033[3b", "A\033[3b"},
    {"RepeatAfterACombiningMark", "A\xCC\x81\033[3b", "A\xCC\x81\033[3b"},
    {"RepeatOfAWideCharacter", "A\xE5\x85\xBE\033[3b", "A\xE5\x85\xBE"},
    {"RepeatOfLatin1", "\xC3\xA9\033[3b", "\xC3\xA9\033[3b"},
    {"RepeatOfAReplacedByte", "A\xFF\033[3b", "A" + kReplacement},
    {"HugeRepeat", "A\033[4294967296b", "A\033[65535b"},
    {"C1CharactersInUtf8", "a\xC2\x85\xC2\x9B" "1;1m\xC2\x80z", "a1;1mz"},
    {"WellFormedUtf8", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xC2\xA0", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xC2\xA0"},
    {"CombiningMarks", "e\xCC\x81\xCC\xA7" "a\xCC\x80", "e\xCC\x81\xCC\xA7" "a\xCC\x80"},
    {"TooManyCombiningMarks", repeated("e", 1, repeated("\xCC\x81", 9, "\033[1m\xCC\x81x\xCC\x81")),
     repeated("e", 1, repeated("\xCC\x81", 8, "\033[1mx\xCC\x81"))},
    {"StrayBytes", "\xFF\x80" "a", kReplacement + kReplacement + "a"},
    {"OverlongNul", "\xC0\x80", kReplacement + kReplacement},
    {"Surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
    {"PastUnicode", "\xF4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement},
    {"CharacterCutByText", "\xE4\xB8" "A", kReplacement + "A"},
    {"CharacterCutByEscape", "\xE4\033[m", kReplacement + "\033[m"},
    {"TitleEndedByBell", "\033]0;title\007", "\033]0;title\033\\"},
    {"StatusRequest", "\033P$qm\033\\\033P$q q\033\\", "\033P$qm\033\\\033P$q q\033\\"},
    {"UnknownStatusRequest", "\033P$qx\033\\\033P$qmm\007", ""},
    {"OtherDeviceControl", "\033P1;2|ab\007", "\033P1;2|ab\033\\"},
    {"OverlongTitle", "\033]0;" + std::string(2000, 'x') + "\007Z", "Z"},
    {"ApplicationProgramCommand", "\033_hidden\033\\shown", "shown"},
    {"PrivacyMessage", "\033^hidden\007shown", "shown"},
    {"StringAbandonedForAnEscape", "\033]0;t\033[1m", "\033[1m"},
    {"ControlInsideASequenceComesFirst", "\033[1\n2m", "\n\033[12m"},
    {"ControlInsideATitleComesFirst", "\033]0;a\nb\007\033_c\nd\007", "\n\033]0;ab\033\\"},
    {"CancelledSequence", "\033[1\030m", "m"},
    {"EscapeRestartsASequence", "\033[1\033[2m", "\033[2m"},
    {"LeaderAfterParameters", "\033[1?m", "m"},
    {"DigitAfterIntermediate", "\033[1 2q", "q"},
    {"SixteenIntermediates", "\033[" + std::string(16, ' ') + "qX", "X"},
    {"EscapeSequences", "\033(0q\033(B\0337\0338\033c", "\033(0q\033(B\0337\0338\033c"},
    {"IntermediatesBeforeCsi", "\033![1mX\033 (]0;t\007", "\033[1mX\033]0;t\033\\"},
    {"IntermediateBeforeApplicationProgramCommand", "\033!_X", "\033!_X"},
    {"EscapeBeforeUtf8", "\033\xC3\xA9", "\xC3\xA9"},
};

class Guarded : public ::testing::TestWithParam<GuardCase> {};

TEST_P(Guarded, AllAtOnce) {
    OutputGuard guard;
    std::string safe;
    guard.filter(GetParam().output, safe);
    EXPECT_EQ(safe, GetParam().safe);
}

// Output arrives in pieces wherever the command's writes and the reads
// happen to cut it; a byte at a time is the hardest of them.
TEST_P(Guarded, AByteAtATime) {
    // One guard serves the whole output; a new one for each byte would forget the sequence already
    // begun.
    OutputGuard guard;
    std::string safe;
    for (const char byte : GetParam().output) guard.filter({&byte, 1}, safe);
    EXPECT_EQ(safe, GetParam().safe);
}

INSTANTIATE_TEST_SUITE_P(OutputGuard, Guarded, ::testing::ValuesIn(kCases), test_cases::CaseName());

// Gives what the command writes to its standard output, or an empty string when the pipe cannot be
// opened. The exit status is not looked at, so callers check that something came.
std::string command_output(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    pclose(pipe);
    return output;
}

// What programs write, as the terminfo entry that the console announces
// spells it: every one passes unchanged.
const char* const kTerminfoCapabilities[] = {
    "clear",  "cup 5 10", "setaf 1", "setab 4",  "setaf 200", "bold",     "smso",  "rmso",  "sgr0",
    "smcup",  "rmcup",    "el",      "ed",       "ich 3",     "dch 2",    "il 2",  "dl 1",  "rep 65 5",
    "civis",  "cnorm",    "csr 2 10", "smkx",    "rmkx",      "u7",       "hpa 5", "vpa 3", "ri",
    "hts",    "tbc",      "sc",      "rc",       "ech 4",     "smul",     "rmul",  "dim",   "sitm",
    "indn 3", "rin 2",    "flash",   "smacs",    "rmacs",     "initc 1 500 0 0",
};

class TerminfoSequence : public ::testing::TestWithParam<const char*> {};

TEST_P(TerminfoSequence, PassesUnchanged) {
    // -T names the terminal, so the result does not hang on the TERM of whoever runs the tests.
    // The shell splits "cup 5 10" into the capability and its arguments.
    const std::string sequence = command_output(std::string("tput -T xterm-256color ") + GetParam());
    // Without tput or its entry there would be nothing to compare, and the test would pass for no
    // reason.
    ASSERT_FALSE(sequence.empty());
    OutputGuard guard;
    std::string safe;
    guard.filter("A" + sequence, safe);  // a character first, for the repeat
    EXPECT_EQ(safe, "A" + sequence);
}

INSTANTIATE_TEST_SUITE_P(OutputGuard, TerminfoSequence, ::testing::ValuesIn(kTerminfoCapabilities),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ: "cup 5 10" becomes cup_5_10.
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// libvterm's own screen: every cell's characters, attributes and colours,
// and the cursor, as text to compare.
std::string screen_after(std::string_view output) {
    VTerm* vt = vterm_new(25, 80);
    // UTF-8 is switched on and the screen reset before any output is written, so that both runs
    // start from the same state.
    vterm_set_utf8(vt, 1);
    VTermScreen* screen = vterm_obtain_screen(vt);
    vterm_screen_enable_altscreen(screen, 1);
    vterm_screen_reset(screen, 1);
    vterm_input_write(vt, output.data(), output.size());
    VTermState* state = vterm_obtain_state(vt);
    std::string text;
    for (int row = 0; row < 25; ++row)
        for (int col = 0; col < 80; ++col) {
            VTermScreenCell cell;
            vterm_screen_get_cell(screen, VTermPos{row, col}, &cell);
            // The list ends at a zero, but a full cell has none, so the size bounds the loop too.
            for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i)
                text += std::to_string(cell.chars[i]) + ",";
            // A cell's colour may be an index or a default; its rgb fields can be read only after
            // this conversion.
            vterm_state_convert_color_to_rgb(state, &cell.fg);
            vterm_state_convert_color_to_rgb(state, &cell.bg);
            text += std::to_string(cell.width) + (cell.attrs.bold ? "b" : "") + (cell.attrs.reverse ? "r" : "") +
                    (cell.attrs.underline ? "u" : "") + (cell.attrs.italic ? "i" : "") + " " +
                    std::to_string(cell.fg.rgb.red) + "." + std::to_string(cell.fg.rgb.green) + "." +
                    std::to_string(cell.fg.rgb.blue) + "/" + std::to_string(cell.bg.rgb.red) + "." +
                    std::to_string(cell.bg.rgb.green) + "." + std::to_string(cell.bg.rgb.blue) + ";";
        }
    VTermPos cursor;
    vterm_state_get_cursorpos(state, &cursor);
    // The screen and state belong to vt, so the cells and the cursor are read before it is freed.
    vterm_free(vt);
    return text + "cursor " + std::to_string(cursor.row) + "," + std::to_string(cursor.col);
}

struct ScreenCase {
    const char* name;
    const char* command;  // its output, with line ends as a terminal makes them
};

class SameScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(SameScreen, WithTheGuardAsWithout) {
    // A pipe has no terminal to turn line ends into "\r\n", so sed adds the carriage return. The
    // command runs once and both screens use that output, since a second run could print something
    // else.
    const std::string output = command_output(std::string(GetParam().command) + " | sed 's/$/\\r/'");
    ASSERT_FALSE(output.empty());
    OutputGuard guard;
    std::string safe;
    guard.filter(output, safe);
    EXPECT_EQ(screen_after(safe), screen_after(output));
}

INSTANTIATE_TEST_SUITE_P(
    OutputGuard, SameScreen,
    ::testing::Values(ScreenCase{"LsColor", "ls --color=always -la /etc /dev /usr/bin | tail -n 40"},
                      ScreenCase{"Ed", "printf 'a\\nglider\\n00102\\n.\\n,n\\nw /dev/null\\nh\\nq\\n' | ed -p '*'"}),
    test_cases::CaseName());

}  // namespace
