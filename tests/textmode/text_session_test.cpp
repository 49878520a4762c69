// Real commands on the text console: what they print, what comes back
// from them, what typed keys reach them as, and that none outlives its end.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/keys/scan_codes.h"
#include "platform/textmode/pty_child.h"
#include "platform/textmode/text_session.h"
#include "tests/textmode/session_driving.h"

namespace {

using platform::textmode::PtyChild;
using platform::textmode::TextSession;

// The terminal's default output processing turns the command's newline into CR LF; that is why the
// cursor ends at column 0 and not under the end of "hi".
TEST(TextSession, ShowsWhatTheCommandPrintsAndPutsTheCursorAfterIt) {
    TextSession session;
    ASSERT_TRUE(session.start("printf 'hi\\n'"));
    EXPECT_EQ(run_to_end(session), 0);
    EXPECT_EQ(session.terminal().row_text(0), "hi");
    EXPECT_EQ(session.terminal().row_text(1), "");
    EXPECT_EQ(session.terminal().cursor().row, 1);
    EXPECT_EQ(session.terminal().cursor().col, 0);
}

TEST(TextSession, KeepsWhatEarlierCommandsLeftOnTheConsole) {
    TextSession session;
    ASSERT_TRUE(session.start("echo one"));
    ASSERT_EQ(run_to_end(session), 0);
    ASSERT_TRUE(session.start("echo two"));
    ASSERT_EQ(run_to_end(session), 0);
    EXPECT_EQ(session.terminal().row_text(0), "one");
    EXPECT_EQ(session.terminal().row_text(1), "two");
}

struct Ending {
    const char* command;
    int status;
    const char* shown;  // text the console must show afterwards
};

class EndsWith : public ::testing::TestWithParam<Ending> {};

TEST_P(EndsWith, StatusAndConsole) {
    TextSession session;
    ASSERT_TRUE(session.start(GetParam().command));
    EXPECT_EQ(run_to_end(session), GetParam().status);
    EXPECT_NE(all_rows(session.terminal()).find(GetParam().shown), std::string::npos) << all_rows(session.terminal());
}

// A shell that a signal ended gives 128 plus the signal's number, so TERM, 15, comes back as 143
// and KILL, 9, as 137. 127 is the shell's own exit status for a command it cannot find.
INSTANTIATE_TEST_SUITE_P(TextSession, EndsWith,
                         ::testing::Values(Ending{"exit 0", 0, ""}, Ending{"echo bye; exit 42", 42, "bye"},
                                           Ending{"kill -TERM $$", 128 + SIGTERM, ""},
                                           Ending{"kill -KILL $$", 128 + SIGKILL, ""},
                                           Ending{"no-such-command-here", 127, "no-such-command-here: not found"}));

// start itself must tell that the program could not be executed; returning true and ending with a
// status later would look like a shell that ran.
TEST(PtyChild, ReportsAProgramThatCannotBeExecuted) {
    PtyChild child;
    EXPECT_FALSE(child.start({"/no/such/shell", "-c", "true"}, "xterm-256color", 25, 80));
    EXPECT_FALSE(child.running());
    EXPECT_EQ(child.master(), -1);
}

TEST(TextSession, GivesTheCommandATerminalOfTheConsolesSizeAndType) {
    TextSession session;
    // The brackets stay empty only if neither LINES nor COLUMNS is set; inherited values could
    // contradict the size that the terminal itself reports.
    ASSERT_TRUE(session.start("stty size; echo \"$TERM\"; echo \"[$LINES$COLUMNS]\""));
    ASSERT_EQ(run_to_end(session), 0);
    EXPECT_EQ(session.terminal().row_text(0), "25 80");
    EXPECT_EQ(session.terminal().row_text(1), "xterm-256color");
    EXPECT_EQ(session.terminal().row_text(2), "[]");
}

// Each key as DOS gives it, and the bytes an xterm sends for it.
struct KeyCase {
    const char* name;
    uint8_t code, scan;
    const char* bytes;  // as od -An -tx1 prints them
};

class TypedKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TypedKey, ReachesTheCommandAsXtermSendsIt) {
    const KeyCase& key = GetParam();
    // Each byte takes two digits, with one space between bytes: "1b 5b 41" is 8 characters, and (8
    // + 1) / 3 is 3 bytes.
    const size_t count = (std::string(key.bytes).size() + 1) / 3;
    TextSession session;
    // Raw mode keeps the terminal from turning Enter into a newline or Ctrl-C into a signal, and
    // -echo keeps the key itself off the console. "ready" is printed after stty, so waiting for it
    // ensures the mode is set before the key is sent. Raw mode also ends output processing, hence
    // the explicit CR.
    const std::string command =
        "stty raw -echo; printf 'ready\\r\\n'; head -c " + std::to_string(count) + " | od -An -tx1";
    ASSERT_TRUE(session.start(command.c_str()));
    ASSERT_TRUE(run_until_shown(session, "ready"));
    session.send_key(key.code, key.scan);
    ASSERT_EQ(run_to_end(session), 0);
    EXPECT_EQ(session.terminal().row_text(1), std::string(" ") + key.bytes);
}

namespace scan = platform::scan;
// Extended keys have code 0 and are told apart by their scan code. 0x82 is é in code page 437 and
// goes out as UTF-8, c3 a9; Alt puts an Esc, 1b, before the letter.
INSTANTIATE_TEST_SUITE_P(
    TextSession, TypedKey,
    ::testing::Values(KeyCase{"Enter", 13, 0, "0d"}, KeyCase{"Backspace", 8, 0, "7f"}, KeyCase{"Tab", 9, 0, "09"},
                      KeyCase{"Esc", 27, 0, "1b"}, KeyCase{"CtrlC", 3, 0, "03"}, KeyCase{"CtrlJ", 10, 0, "0a"},
                      KeyCase{"Letter", 'q', 0, "71"}, KeyCase{"CodePageE9", 0x82, 0, "c3 a9"},
                      KeyCase{"Up", 0, scan::kUp, "1b 5b 41"}, KeyCase{"Left", 0, scan::kLeft, "1b 5b 44"},
                      KeyCase{"Home", 0, scan::kHome, "1b 5b 48"}, KeyCase{"End", 0, scan::kEnd, "1b 5b 46"},
                      KeyCase{"PgDn", 0, scan::kPageDown, "1b 5b 36 7e"},
                      KeyCase{"Ins", 0, scan::kInsert, "1b 5b 32 7e"}, KeyCase{"Del", 0, scan::kDelete, "1b 5b 33 7e"},
                      KeyCase{"F1", 0, scan::function_key(1), "1b 4f 50"},
                      KeyCase{"F5", 0, scan::function_key(5), "1b 5b 31 35 7e"},
                      KeyCase{"F12", 0, scan::function_key(12), "1b 5b 32 34 7e"},
                      KeyCase{"AltX", 0, scan::letter('x'), "1b 78"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextSession, AnswersTheCommandsCursorPositionQuery) {
    TextSession session;
    // Three letters leave the cursor at row 1, column 4, counted from one, so the answer is ESC [
    // 1 ; 4 R, the six bytes that head waits for.
    ASSERT_TRUE(session.start("stty raw -echo; printf 'abc\\033[6n'; head -c 6 | od -An -c"));
    ASSERT_EQ(run_to_end(session), 0);
    EXPECT_NE(all_rows(session.terminal()).find("033   [   1   ;   4   R"), std::string::npos)
        << all_rows(session.terminal());
}

// A raw-mode command that sends 50,000 cursor position queries before it
// reads any answer, then reads until the answers stop for 2 s. Without a
// limit, all 300,000 bytes of answers wait for it; with one, what it gets
// is whole answers, no more than the limit and what the terminal holds.
TEST(TextSession, DropsAnswersPastALimitWhenTheCommandDoesNotReadThem) {
    const auto replies = std::filesystem::temp_directory_path() / ("mervo-replies-" + std::to_string(getpid()));
    TextSession session;
    // tr removes the newlines, so the queries do not move the cursor and the answers are all
    // alike. With min 0 and time 20, a read that gets nothing for 2 s returns zero bytes, which
    // cat takes as the end of its input.
    ASSERT_TRUE(session.start(("stty raw -echo; yes \"$(printf '\\033[6n')\" | head -n 50000 | tr -d '\\n'; "
                               "stty min 0 time 20; cat > '" + replies.string() + "'")
                                  .c_str()));
    ASSERT_EQ(run_to_end(session), 0);

    std::ifstream in(replies, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    std::filesystem::remove(replies);
    const std::string& got = read.str();
    const std::string answer = "\033[1;1R";
    const size_t answers = got.size() / answer.size();
    EXPECT_GT(answers, 0u);
    EXPECT_LT(got.size(), 64u * 1024);
    std::string whole;
    // The division rounds down, so a cut-off answer shows as a mismatch: 13 bytes give 2 answers,
    // 12 bytes, which differ from what was read.
    for (size_t i = 0; i < answers; ++i) whole += answer;
    EXPECT_TRUE(got == whole) << "not whole answers: " << got.size() << " bytes, ending in "
                              << testing::PrintToString(got.substr(got.size() - std::min<size_t>(got.size(), 12)));
}

TEST(TextSession, CountsOnlyWholeLinesNotYetReadAsPendingInput) {
    TextSession session;
    // sleep does not read its input, so typed characters stay in the terminal; in its default line
    // mode they become readable only after Enter.
    ASSERT_TRUE(session.start("printf 'ready\\n'; exec sleep 100"));
    ASSERT_TRUE(run_until_shown(session, "ready"));
    session.send_key('z');
    ASSERT_TRUE(run_until_shown(session, "z"));  // the terminal has taken it in and echoed it
    EXPECT_FALSE(session.input_pending());
    session.send_key(13);
    EXPECT_TRUE(run_until(session, [&] { return session.input_pending(); }));
}

TEST(TextSession, HasNoPendingInputOnceTheCommandReadTheLine) {
    TextSession session;
    ASSERT_TRUE(session.start("read line; echo \"[$line]\"; exec sleep 100"));
    session.send_key('a');
    session.send_key(13);
    // The typed a may be echoed too, but the brackets come from the shell's echo, which runs after
    // read has taken the line.
    ASSERT_TRUE(run_until_shown(session, "[a]"));
    EXPECT_FALSE(session.input_pending());
}

// Whether `pid` still runs; a zombie that is waiting for its parent to
// collect it does not.
bool alive(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pid_field, name, state;
    // The fields are the pid, the name in parentheses and the state. Once the process is gone the
    // file cannot be opened, so the reads fail and the result is false. Splitting at blanks relies
    // on a name without spaces, such as (sleep).
    return stat >> pid_field >> name >> state && state != "Z";
}

bool gone_soon(int pid) {
    // Up to 200 waits of 10 ms, about 2 s, since a killed process may take a moment to disappear.
    for (int tries = 0; tries < 200 && alive(pid); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !alive(pid);
}

// Reads "PIDS a b" off the console, as the commands below print it.
std::vector<int> printed_pids(const TextSession& session) {
    std::vector<int> pids;
    const std::string text = all_rows(session.terminal());
    const size_t at = text.find("PIDS ");
    if (at == std::string::npos) return pids;
    std::istringstream in(text.substr(at + 5));
    for (int pid; in >> pid;) pids.push_back(pid);
    return pids;
}

struct Stubborn {
    const char* name;
    const char* command;  // prints PIDS with the shell's and a background child's
    int hung_up_status;   // what the shell's end tells
};
// Children inherit an ignored signal, so in the second case neither the shell nor sleep dies of
// the hang-up and it takes SIGKILL: 137 instead of 129. wait keeps the shell alive until then.
const Stubborn kStubborn[] = {
    {"Sleeping", "sleep 100000 & echo PIDS $$ $!; wait", 128 + SIGHUP},
    {"IgnoringHangUp", "trap '' HUP; sleep 100000 & echo PIDS $$ $!; wait", 128 + SIGKILL},
};

class LeavesNothing : public ::testing::TestWithParam<Stubborn> {};

TEST_P(LeavesNothing, WhenHungUp) {
    TextSession session;
    ASSERT_TRUE(session.start(GetParam().command));
    ASSERT_TRUE(run_until(session, [&] { return printed_pids(session).size() == 2; }));
    session.hang_up();
    int status = -1;
    // Asked once, without run_until: hang_up must have collected the shell's status before it
    // returns.
    EXPECT_TRUE(session.finished(status));
    EXPECT_EQ(status, GetParam().hung_up_status);
    for (int pid : printed_pids(session)) EXPECT_TRUE(gone_soon(pid)) << pid;
}

TEST_P(LeavesNothing, WhenDestroyed) {
    std::vector<int> pids;
    {
        TextSession session;
        ASSERT_TRUE(session.start(GetParam().command));
        ASSERT_TRUE(run_until(session, [&] { return printed_pids(session).size() == 2; }));
        // Copied out before the scope closes, since the console they are read from goes with the
        // session.
        pids = printed_pids(session);
    }
    for (int pid : pids) EXPECT_TRUE(gone_soon(pid)) << pid;
}

INSTANTIATE_TEST_SUITE_P(TextSession, LeavesNothing, ::testing::ValuesIn(kStubborn),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextSession, EndsWhatTheCommandLeftRunningWhenItEnds) {
    TextSession session;
    // The shell exits at once, but sleep still holds the terminal open and ignores the hang-up, so
    // the end has to be noticed from the shell's exit and not from the output closing.
    ASSERT_TRUE(session.start("trap '' HUP; sleep 100000 & echo PIDS $!"));
    ASSERT_EQ(run_to_end(session), 0);
    const std::vector<int> pids = printed_pids(session);
    ASSERT_EQ(pids.size(), 1u);
    EXPECT_TRUE(gone_soon(pids[0]));
}

}  // namespace
