// mervo's command line, answered before any window opens: help, version and
// usage errors, each on its stream and with its exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Answer {
    // Lies outside the exit statuses 0 to 255, so it cannot pass for one when the shell did not
    // exit normally.
    int status = -1;
    std::string out, err;
};

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs mervo with `arguments` (shell words) and no display: were the
// arguments ignored, it would end with the graphics error's status 1.
Answer run_mervo(const std::string& arguments) {
    // The process id keeps test processes that run at the same time apart. Within one process the
    // name is the same for every run.
    const fs::path folder = fs::temp_directory_path() / ("mervo-command-line-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // The arguments stand unquoted so that the shell splits them: "--help --version" arrives as
    // two words. The cd comes first because out and err are relative names, and /dev/null as input
    // keeps a read from waiting for a terminal.
    const std::string command = "cd '" + folder.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" MERVO_BINARY "' " +
                                arguments + " </dev/null >out 2>err";
    // system() returns a wait status, not the exit status, so it has to be unpacked: WEXITSTATUS
    // gives the 2 of a usage error.
    const int raw = std::system(command.c_str());
    // Both files have to be read before the folder is removed.
    Answer answer{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, contents(folder / "out"), contents(folder / "err")};
    fs::remove_all(folder);
    return answer;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(CommandLine, HelpTellsTheUsageTheKeysAndTheStatusesAndEndsWithZero) {
    const Answer a = run_mervo("--help");
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.err, "");
    // Searching backwards from position 0 can match only at the very start, so 0 means that the
    // text begins with the usage line.
    EXPECT_EQ(a.out.rfind("Usage: mervo [--help | --version]\n", 0), 0u) << a.out;
    for (const char* part : {"--version", "  R  a random soup", "  F  a pattern file", "  C  write a pattern file",
                             "  S  set the rule", "  E  exit", "Alt+Enter", "Ctrl+F5", "Ctrl+Shift+F5",
                             "Ctrl+F11 / Ctrl+F12",
                             "  0  the program ended", "  1  there is no display", "  2  a usage error", "  128+N  ended by signal N"})
        EXPECT_TRUE(has(a.out, part)) << part << " is missing from:\n" << a.out;
}

TEST(CommandLine, VersionIsOneLineAndEndsWithZero) {
    const Answer a = run_mervo("--version");
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.out, "mervo " MERVO_VERSION "\n");
    EXPECT_EQ(a.err, "");
}

TEST(CommandLine, AnythingElseIsAUsageErrorWithStatusTwo) {
    struct Case {
        const char* arguments;
        const char* first_line;
    };
    // An option counts only when it is alone: of "--help --version" the first word is reported as
    // unrecognized. Words without a dash get the other message.
    const Case cases[] = {
        {"--hlep", "mervo: unrecognized option '--hlep'"},
        {"-h", "mervo: unrecognized option '-h'"},
        {"patterns/glider.txt", "mervo: unexpected argument 'patterns/glider.txt'"},
        {"--help --version", "mervo: unrecognized option '--help'"},
    };
    for (const Case& c : cases) {
        const Answer a = run_mervo(c.arguments);
        EXPECT_EQ(a.status, 2) << c.arguments;
        EXPECT_EQ(a.out, "") << c.arguments;
        // The whole text is compared, so one more line on the error stream would fail too.
        EXPECT_EQ(a.err, std::string(c.first_line) +
                             "\nUsage: mervo [--help | --version]\nTry 'mervo --help' for more information.\n")
            << c.arguments;
    }
}

TEST(CommandLine, NoArgumentsStartTheProgram) {
    // With no display, starting means the graphics error.
    const Answer a = run_mervo("");
    EXPECT_EQ(a.status, 1);
    // Only the beginning is held to the text, since the program goes on to print a prompt after
    // it.
    EXPECT_EQ(a.out.rfind("Graphics error: Graphics hardware not detected\n", 0), 0u) << a.out;
}

}  // namespace
