// mervo-line-editor: the editor over a pipe in the current folder, held
// against GNU ed on a pseudo-terminal typed the same bytes.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/line_editor/scratch_directory.h"
#include "tests/line_editor/session_outcome.h"
#include "harness/named_cases.h"

namespace line_editor_test {
namespace {

using test_cases::PrintTo;

struct ProgramSession {
    const char* name;
    std::string input;
};

// In the second row the literal is split after \x04 because c and d are hexadecimal digits:
// written in one piece, \x04cd would be read as a single escape.
const ProgramSession kSessions[] = {
    {"WritesItsFilesHere", "e seed\n,s/o/0/g\nw out\nr out\n,n\nf\nwq\n"},
    {"EndOfInputKeyInMidLineAndAtItsStart", "a\nab\x04" "cd\n\x04,n\n1p\x04\x04Q\n"},
    {"EditingAndInterruptKeys", "a\nxy\x7fz\nno\x15yes\none two\x17three\n\x03,l\nabc\x03h\nQ\n"},
    {"RefusalsAndDiagnostics", "e nowhere\nw sub/f\nH\np\nq\nq\n"},
    {"EndOfStandardInputQuits", "e seed\n2d\n"},
};

const Files kSeed{{"seed", "one\ntwo\nfoo\n"}};

// The program on `input` through a pipe, in a folder holding the seed.
SessionOutcome run_program(const std::string& input) {
    // Two directories, so that the captured output and diagnostics do not turn up among the files
    // that work.files() reports.
    ScratchDirectory session;
    ScratchDirectory work(kSeed);
    const std::filesystem::path output = session.path() / "output", diagnostics = session.path() / "diagnostics";
    int typed[2];
    if (pipe(typed) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(diagnostics.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || chdir(work.path().c_str()) != 0) _exit(126);
        dup2(typed[0], 0);
        dup2(out, 1);
        dup2(err, 2);
        // While the child held a copy of the writing end, its own input would never come to an
        // end.
        close(typed[1]);
        setenv("LC_ALL", "C", 1);
        execl(MERVO_LINE_EDITOR, "mervo-line-editor", static_cast<char*>(nullptr));
        _exit(127);
    }
    // With no reader left in this process, a write after the program has quit fails instead of
    // filling the pipe.
    close(typed[0]);
    signal(SIGPIPE, SIG_IGN);  // it may quit before reading all of it
    // A pipe may take just part of the input at a time, so the loop goes on from what was written.
    for (size_t written = 0; written < input.size();) {
        const ssize_t n = write(typed[1], input.data() + written, input.size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    // Closing comes before waiting: the program may quit only at the end of its input, and waiting
    // first would then block for good.
    close(typed[1]);
    int status = 0;
    waitpid(child, &status, 0);
    // 126 and 127 are the child's own exits for a failed setup or exec, so they are not taken for
    // the editor's status.
    if (!WIFEXITED(status) || WEXITSTATUS(status) >= 126) throw std::runtime_error("could not run mervo-line-editor");
    return {contents_of(output), contents_of(diagnostics), WEXITSTATUS(status), work.files()};
}

class LineEditorProgram : public ::testing::TestWithParam<ProgramSession> {};

TEST_P(LineEditorProgram, SameAsGnuEd) {
    EXPECT_EQ(run_program(GetParam().input), run_gnu_ed(GetParam().input, kSeed));
}

INSTANTIATE_TEST_SUITE_P(Sessions, LineEditorProgram, ::testing::ValuesIn(kSessions), test_cases::CaseName());

}  // namespace
}  // namespace line_editor_test
