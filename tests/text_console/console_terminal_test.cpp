// The line editor on its text console: typed keys become its lines, with
// the console's line editing, and its answers land on the console.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text_console/console_terminal.h"
#include "line_editor/directory_file_store.h"
#include "line_editor/editor.h"
#include "platform/null/null_backend.h"
#include "harness/named_cases.h"

namespace {

namespace fs = std::filesystem;
using namespace line_editor;
using platform::text_console::ConsoleTerminal;
using platform::text_console::TextConsole;
using test_cases::PrintTo;

// Runs the line editor from queued keys to files on disk. ConsoleTerminal stands between the
// Editor and a TextConsole, with the keys coming from the null backend, while DirectoryFileStore
// works in a temporary folder made for the test. Each session quits by its own q or Q, and only
// then are the console's rows, the folder and the exit status compared.
struct ConsoleSession {
    const char* name;
    std::string keys;  // "\r" is Enter
    std::vector<std::string> rows;
    std::map<std::string, std::string> files;
    int status;
};

// The 11 is the size of the written file, 3 + 4 + 4 bytes with line ends. A session with a refused
// command ends with status 1, even though Q then quits. The empty last row is the one under the
// quit command.
const ConsoleSession kSessions[] = {
    {"TypedSessionWritesItsFile",
     "a\r.*\r..*\r***\r.\rw glider2.txt\r,n\rq\r",
     {"a", ".*", "..*", "***", ".", "w glider2.txt", "11", ",n", "1       .*", "2       ..*",
      "3       ***", "q", ""},
     {{"glider2.txt", ".*\n..*\n***\n"}},
     0},
    {"RefusalsAreAnsweredWithAQuestionMark", "p\rw\rQ\r", {"p", "?", "w", "?", "Q", ""}, {}, 1},
    {"AFileThatCannotBeWrittenIsNamed",
     "a\rx\r.\rw no/such\rQ\r",
     {"a", "x", ".", "w no/such", "no/such: No such file or directory", "?", "Q", ""},
     {},
     1},
};

// An empty folder gives an empty map, which is what the sessions without files expect.
std::map<std::string, std::string> files_in(const fs::path& directory) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        std::ostringstream contents;
        contents << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files[entry.path().filename().string()] = contents.str();
    }
    return files;
}

class EditorOnTheConsole : public ::testing::TestWithParam<ConsoleSession> {
protected:
    void SetUp() override {
        platform::null::reset();
        std::string pattern = (fs::temp_directory_path() / "mervo-console-XXXXXX").string();
        // mkdtemp() writes the folder's real name over the X's in place, so pattern is copied to
        // directory_ only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
    }
    void TearDown() override { fs::remove_all(directory_); }

    fs::path directory_;
};

TEST_P(EditorOnTheConsole, ShowsTheSessionAndKeepsTheFiles) {
    const ConsoleSession& session = GetParam();
    platform::null::feed(session.keys);
    TextConsole console;
    ConsoleTerminal terminal(console);
    DirectoryFileStore files(directory_);
    EXPECT_EQ(Editor(terminal, files).run(), session.status);
    for (size_t row = 0; row < session.rows.size(); ++row) {
        EXPECT_EQ(console.row_text(static_cast<int>(row)), session.rows[row]) << "row " << row;
    }
    // Whole maps are compared, so a stray file fails the test too.
    EXPECT_EQ(files_in(directory_), session.files);
}

INSTANTIATE_TEST_SUITE_P(Sessions, EditorOnTheConsole, ::testing::ValuesIn(kSessions),
                         test_cases::CaseName());

}  // namespace
