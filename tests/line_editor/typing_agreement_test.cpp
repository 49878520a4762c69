// Keys typed at the page's C)reate must give the screen and the files that
// the same keys give in the window's C)reate, where they go through its
// terminal emulator to GNU ed on a pseudo-terminal. The page's Ctrl+Z is
// the terminal's Ctrl+D there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_console/console_terminal.h"
#include "line_editor/directory_file_store.h"
#include "line_editor/editor.h"
#include "platform/null/null_backend.h"
#include "platform/textmode/terminal_emulator.h"
#include "tests/line_editor/ed_on_terminal.h"
#include "tests/line_editor/scratch_directory.h"
#include "harness/named_cases.h"

namespace line_editor_test {
namespace {

using test_cases::PrintTo;

constexpr char kCtrlD = 4, kCtrlZ = 26;

struct TypingCase {
    const char* name;
    std::string keys;  // DOS key codes: "\r" Enter, "\b" Backspace, "\x1b" Esc
};

// Both sides start from this one file of 11 bytes (3 + 4 + 4), the count ed gives on opening it.
const Files kStartingFiles{{"glider.txt", ".*\n..*\n***\n"}};

// A hex escape takes in every hex digit after it, so some strings are split: "\x15" "0" is Ctrl+U
// and then 0, where "\x150" would be one escape.
const TypingCase kCases[] = {
    {"LongLinesWrapAndAreKeptWhole", "a\r" + std::string(140, 'O') + "\r.\rw long.txt\r,l\rQ\r"},
    {"BackspaceTakesBackACharacter", "a\rxy\bz\r\t*\b\b+\r.\r,n\rQ\r"},
    {"CtrlUTakesBackTheLine", "a\r1111\x15" "0\r.\r,p\rwq kill.txt\r"},
    {"CtrlWTakesBackAWord", "a\rone two \x17three\r.\r,p\rQ\r"},
    {"EscIsTypedIntoTheText", "a\rjunk\x1bkept\r.\r,l\rw esc.txt\rb\x1b\b\bQ\r"},
    {"CtrlCInterruptsTextAndCommand", "a\rx\ry\x03,p\rabc\x03.=\rh\rQ\r"},
    {"CtrlZHandsOverThePartialLine", "a\rab\x1a" "cd\r\x1a,n\r1p\x1a\x1aq\rQ\r"},
    {"CtrlZEndsTextThenWarnsThenQuits", "a\r*\x1a\r\x1a\r\x1a\x1a"},
    {"TypingGoesOnAfterCtrlZ", "a\rx\r.\r\x1aw f\r\x1a"},
    {"SubstituteAndUndo", "e glider.txt\r,s/\\*/O/g\r,p\ru\r,p\rs/\\(.\\)\\*/\\1#/p\rw\rq\r"},
    {"EditAnotherFile", "a\rnew\r.\re glider.txt\re glider.txt\rP\r,n\r$a\r**\r.\rw\rq\r"},
};

struct Outcome {
    std::vector<std::string> rows;
    Files files;
    bool operator==(const Outcome&) const = default;
};

// Googletest calls this when a comparison fails; the bar makes a row's leading blanks visible.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    for (const std::string& row : outcome.rows) *out << "\n|" << row;
    for (const auto& [name, contents] : outcome.files) *out << "\nfile " << name << ":\n" << contents;
}

// Each key goes into the emulator, the bytes it makes of the key go to ed, and what ed writes goes
// back to the emulator, whose rows are the screen at the end.
Outcome in_the_window(const std::string& keys) {
    ScratchDirectory work(kStartingFiles);
    platform::textmode::TerminalEmulator terminal;
    Outcome outcome;
    {
        // The scope ends ed before its files are read, while the emulator lives on with the
        // screen.
        EdOnTerminal ed(work.path(), EdOnTerminal::Echo::kOn);
        // How much of ed's output has been fed already. The output grows over the session, so only
        // its tail is new: with 10 of 14 bytes shown, the last 4.
        size_t shown = 0;
        for (const char key : keys) {
            terminal.press(static_cast<uint8_t>(key == kCtrlZ ? kCtrlD : key));
            const std::string bytes = terminal.take_replies();
            const bool running = bytes.empty() || ed.type(bytes);
            terminal.feed(std::string_view(ed.output()).substr(shown));
            shown = ed.output().size();
            // Checked after the feed, so that what ed wrote while quitting still reaches the
            // screen.
            if (!running) break;
        }
    }
    for (int row = 0; row < platform::kTextModeRows; ++row) outcome.rows.push_back(terminal.row_text(row));
    outcome.files = work.files();
    return outcome;
}

Outcome in_the_page(const std::string& keys) {
    ScratchDirectory work(kStartingFiles);
    // The null backend is reached through free functions and its state outlasts a case, so it is
    // reset before this case's keys are queued. They are all queued before the editor starts, not
    // one by one as in the window.
    platform::null::reset();
    platform::null::feed(keys);
    platform::text_console::TextConsole console;
    platform::text_console::ConsoleTerminal terminal(console);
    line_editor::DirectoryFileStore files(work.path());
    line_editor::Editor(terminal, files).run();
    Outcome outcome;
    for (int row = 0; row < platform::kTextModeRows; ++row) outcome.rows.push_back(console.row_text(row));
    outcome.files = work.files();
    return outcome;
}

class TypingAgreement : public ::testing::TestWithParam<TypingCase> {};

// In a failure the first value is the page's, the second what GNU ed gave.
TEST_P(TypingAgreement, SameScreenAndFilesAsTheWindow) {
    EXPECT_EQ(in_the_page(GetParam().keys), in_the_window(GetParam().keys));
}

INSTANTIATE_TEST_SUITE_P(Keys, TypingAgreement, ::testing::ValuesIn(kCases), test_cases::CaseName());

}  // namespace
}  // namespace line_editor_test
