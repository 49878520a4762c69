// mervo-scripted as a command: its arguments, the files it reads and
// writes, what it says when one of them cannot be used, and its statuses.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "harness/screen_view.h"
#include "harness/named_cases.h"
#include "harness/session.h"

// POSIX leaves it to the program to declare this; the memory test hands it to posix_spawn so that
// the child gets the same environment.
extern char** environ;

namespace {

using test_cases::PrintTo;
namespace fs = std::filesystem;

// The status expected both for wrong usage and for files that cannot be read or written.
constexpr int kError = 2;

// A file that cannot be opened reads as empty text, so a missing file shows up as a failed
// comparison and not as an error of its own.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The process id keeps test programs running side by side out of each other's folders, and
// whatever an earlier process with the same id left is removed first. The caller deletes the
// folder; a test that stops at an ASSERT leaves it in place.
fs::path new_folder(const std::string& name) {
    const auto dir = fs::temp_directory_path() / "mervo-scripted-tool" / (name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// An empty `said` matches any output, and an empty `made` or `absent` skips that check. Paths are
// relative to the case's working folder, where the program is run.
struct Case {
    const char* name;
    std::string setup;      // shell commands run first in the working folder
    std::string script;     // the content of `keys` there
    std::string arguments;  // as the shell takes them
    int status;
    std::string said;    // on standard error, or output for a status of 0
    std::string made;    // a file there afterwards
    std::string absent;  // a file not there afterwards
    std::string input = "";  // a shell pipeline into the program
    bool limits_memory = false;  // setup limits the memory there is, which AddressSanitizer cannot run in
};

class ScriptedTool : public testing::TestWithParam<Case> {};

// A case becomes one shell command, whose status, output and files are then compared with what the
// case expects. Both output streams go to files in the working folder, so they can be read after
// the command has ended.
TEST_P(ScriptedTool, EndsWithItsStatusAndSaysWhy) {
    const Case& c = GetParam();
#ifdef __SANITIZE_ADDRESS__
    if (c.limits_memory) GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#endif
    const fs::path dir = new_folder(c.name);
    std::ofstream(dir / "keys", std::ios::binary) << c.script;
    // The setup stands in braces and not in parentheses, so a trap or ulimit in it holds for this
    // shell and passes on to the program. An empty setup becomes `:`, because empty braces are a
    // syntax error. With an input pipeline the status is still the program's, as the last in the
    // pipe; without one, /dev/null keeps it from waiting on a terminal.
    const std::string command = "cd '" + dir.string() + "' && { " + (c.setup.empty() ? ":" : c.setup) + "; } && " +
                                (c.input.empty() ? "" : c.input + " | ") + "'" MERVO_SCRIPTED "' " + c.arguments +
                                " > said.out 2> said.err" + (c.input.empty() ? " < /dev/null" : "");
    // The result is a wait status, not an exit code, so it has to be taken apart before it can be
    // compared.
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << command;
    EXPECT_EQ(WEXITSTATUS(raw), c.status) << command;
    const std::string said = read_file(dir / (c.status == 0 ? "said.out" : "said.err"));
    EXPECT_NE(said.find(c.said), std::string::npos) << "it said: " << said;
    if (!c.made.empty()) {
        EXPECT_TRUE(fs::exists(dir / c.made)) << c.made;
    }
    if (!c.absent.empty()) {
        EXPECT_FALSE(fs::exists(dir / c.absent)) << c.absent;
    }
    // A file is written whole or not at all, and no temporary file stays.
    // (What stands in the way of one may be a folder of the user's.)
    const size_t cannot_write = said.find("cannot write ");
    if (cannot_write != std::string::npos) {
        // Skips the 13 characters of "cannot write " and reads up to the colon: "cannot write
        // out/last.png: File too large" gives out/last.png.
        const size_t start = cannot_write + 13;
        const std::string named = said.substr(start, said.find(':', start) - start);
        EXPECT_FALSE(fs::is_regular_file(dir / named)) << named << " was left behind";
    }
    // A name that begins with a dot is taken for a temporary file, in whatever subfolder it lies.
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path() << " was left behind";
    fs::remove_all(dir);
}

const std::string kUsage = "Usage: mervo-scripted SCRIPT OUTDIR";
// A disk that takes files up to 512 bytes: a write past that fails.
const std::string kFilesOver512Bytes = "trap '' XFSZ; ulimit -f 1";
// 600 bytes of console text: ten missing files' messages.
std::string ten_missing_files() {
    // The first x gets past the title panel, and the x after each {Enter} is the key the message
    // waits for. A message with its line end is 60 characters, so ten make 600 and pass the
    // 512-byte limit, which a shorter transcript would not reach.
    std::string keys = "x";
    for (int i = 0; i < 10; ++i) keys += "Fnope{Enter}x0{Enter}";
    return keys;
}

// Where a case names out as its absent file, the arguments must be turned down before any folder
// is made. The unknown option is named ahead of the usage text.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ScriptedTool,
    testing::Values(Case{"no_arguments", "", "x", "", kError, kUsage, "", ""},
                    Case{"three_arguments", "", "x", "keys out more", kError, kUsage, "", "out"},
                    Case{"an_empty_OUTDIR", "", "x", "keys ''", kError, kUsage, "", "last.png"},
                    Case{"an_empty_SCRIPT", "", "x", "'' out", kError, kUsage, "", "out"},
                    Case{"help", "", "", "--help", 0, "Exit status:", "", ""},
                    Case{"help_short", "", "", "-h", 0, "Exit status:", "", ""},
                    Case{"help_and_more", "", "", "--help keys", kError, kUsage, "", ""},
                    Case{"version", "", "", "--version", 0, "mervo-scripted " MERVO_VERSION "\n", "", ""},
                    Case{"version_and_more", "", "", "keys --version", kError, kUsage, "", ""},
                    Case{"an_unknown_option", "", "x", "-x out", kError, "unknown option -x\n" + kUsage, "", "out"}),
    test_cases::CaseName());

// The sizes lie just past the limits: 257 MiB for a limit of 256, once as a file and once through
// a pipe, whose size cannot be asked beforehand. The pipes carry the letter a because a NUL byte
// is an error of its own. For the memory case 250 MiB stays below the size limit but cannot fit in
// an address space of 200000 KiB, about 195 MiB.
INSTANTIATE_TEST_SUITE_P(
    Script, ScriptedTool,
    testing::Values(Case{"a_folder", "mkdir d", "", "d out", kError, "the script d cannot be read: Is a directory", "",
                         "out/last.png"},
                    Case{"missing", "", "", "nope out", kError,
                         "the script nope cannot be read: No such file or directory", "", "out/last.png"},
                    Case{"an_error", "", "x\n{Nope}", "keys out", kError,
                         "the script keys has an error at line 2: unknown key or command {Nope}", "", "out/last.png"},
                    Case{"a_shot_outside_OUTDIR", "", "{shot ../escaped}x", "keys out", kError,
                         "{shot ../escaped}: a shot's name is a file name", "", "escaped.png"},
                    Case{"NUL_bytes_without_end", "", "", "/dev/zero out", kError,
                         "the script /dev/zero has an error at line 1: a NUL byte", "", "out/last.png"},
                    Case{"a_file_over_256_MiB", "truncate -s 257M big", "", "big out", kError,
                         "the script big is larger than 256 MiB", "", "out/last.png"},
                    Case{"a_pipe_over_256_MiB", "", "", "/dev/stdin out", kError,
                         "the script /dev/stdin is larger than 256 MiB", "", "out/last.png",
                         "head -c 257M /dev/zero | tr '\\0' a"},
                    Case{"larger_than_memory_allows", "ulimit -v 200000", "", "/dev/stdin out", kError,
                         "the script /dev/stdin does not fit in memory", "", "out/last.png",
                         "head -c 250M /dev/zero | tr '\\0' a", true}),
    test_cases::CaseName());

// A good run here ends with kScriptUsedUp, since the lone x does not leave the program. The
// failures also fix an order: trouble with the transcript or the title leaves no last.png, while
// trouble with last.png finds title.txt already there. Under the limit the ignored signal is
// inherited by the program, so its write fails with "File too large" and does not kill it. Writing
// through the link to /dev/full would fail, so the last case passes only if the link is not
// followed.
INSTANTIATE_TEST_SUITE_P(
    OutDir, ScriptedTool,
    testing::Values(Case{"made_with_its_parents", "", "x", "keys a/b/c", kScriptUsedUp, "", "a/b/c/last.png", ""},
                    Case{"a_file", "touch f", "x", "keys f", kError, "cannot make the folder f: Not a directory", "",
                         ""},
                    Case{"beneath_a_file", "touch f", "x", "keys f/out", kError, "cannot make the folder f/out", "", ""},
                    Case{"the_transcript_on_a_full_disk", kFilesOver512Bytes, ten_missing_files(), "keys out", kError,
                         "cannot write out/transcript.txt: File too large", "", "out/last.png"},
                    Case{"the_last_shot_on_a_full_disk", kFilesOver512Bytes, "x", "keys out", kError,
                         "cannot write out/last.png: File too large", "out/title.txt", ""},
                    Case{"the_title_where_a_folder_is", "mkdir -p out/title.txt/in", "x", "keys out", kError,
                         "cannot write out/title.txt: Is a directory", "out/title.txt/in", "out/last.png"},
                    Case{"a_shot_on_a_full_disk", kFilesOver512Bytes, "{shot s}x", "keys out", kError,
                         "cannot write out/s.png: File too large", "", "out/last.png"},
                    Case{"a_shot_over_a_link_to_a_full_disk", "mkdir out && ln -s /dev/full out/s.png", "{shot s}x",
                         "keys out", kScriptUsedUp, "", "out/s.png", ""}),
    test_cases::CaseName());

const std::string kLinkUsage = "Usage: mervo-scripted --link SCRIPT [--site URL]";
// Loads own.txt, so its content belongs in the link. The size cases below rely on that: 40000
// random bytes cannot be packed into 32768 characters, and 5 MiB is over the 4 MiB a file may
// have.
const std::string kLoadsOwn = "xFown.txt{Enter}0{Enter}";
// The doubled backslashes leave \n for the shell's printf to turn into line ends.
const std::string kWriteOwn = "printf '2\\n0111\\n' > own.txt";

// The links' contents are read back in link_test.cpp and in the page.
INSTANTIATE_TEST_SUITE_P(
    Link, ScriptedTool,
    testing::Values(Case{"alone", "", "x", "--link", kError, kLinkUsage, "", ""},
                    Case{"with_more", "", "x", "--link keys out", kError, kLinkUsage, "", "out"},
                    Case{"a_site_missing", "", "x", "--link keys --site", kError, kLinkUsage, "", ""},
                    Case{"a_site_with_a_fragment", "", "x", "--link keys --site 'http://h/#a'", kError,
                         "the site's address http://h/#a holds a '#'\n" + kLinkUsage, "", ""},
                    Case{"a_missing_script", "", "", "--link nope", kError,
                         "the script nope cannot be read: No such file or directory", "", ""},
                    Case{"a_folder_for_a_script", "mkdir d", "", "--link d", kError,
                         "the script d cannot be read: Is a directory", "", ""},
                    Case{"a_script_that_never_ends", "", "", "--link /dev/zero", kError,
                         "the script /dev/zero is larger than a link may hold (4 MiB)", "", ""},
                    Case{"a_script_with_an_error", "", "x{Nope}", "--link keys", kError,
                         "the script keys has an error at line 1: unknown key or command {Nope}", "", ""},
                    Case{"printed", kWriteOwn, kLoadsOwn, "--link keys", 0, "http://127.0.0.1:8000/#v1.", "", ""},
                    Case{"for_a_site", kWriteOwn, kLoadsOwn, "--link keys --site https://example.org/mervo/", 0,
                         "https://example.org/mervo/#v1.", "", ""},
                    Case{"longer_than_32_KB", "head -c 40000 /dev/urandom > own.txt", kLoadsOwn, "--link keys",
                         kError, "characters long; a link may be 32768 at the most", "", ""},
                    Case{"a_file_over_4_MiB", "truncate -s 5M own.txt", kLoadsOwn, "--link keys", kError,
                         "the file own.txt is larger than a link may hold (4 MiB)", "", ""}),
    test_cases::CaseName());

TEST(ScriptedToolLink, CarriesTheFilesBesideTheScript) {
    const fs::path dir = new_folder("link-files");
    fs::create_directories(dir / "run");
    // Three loads of different kinds: a file of the user's beside the script, a sample, and a name
    // that does not exist.
    std::ofstream(dir / "run" / "keys") << "xFown.txt{Enter}0{Enter}Fpatterns/glider.txt{Enter}0{Enter}Fnope{Enter}";
    std::ofstream(dir / "run" / "own.txt") << "2\n0111\n";
    // Runs in the parent of the script's folder, so own.txt is found only if it is looked for
    // beside the script and not in the current folder. A failure is an EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    const auto link_of = [&](const std::string& keys_path) {
        const std::string command = "cd '" + dir.string() + "' && '" MERVO_SCRIPTED "' --link " + keys_path + " > said";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return read_file(dir / "said");
    };
    // own.txt is beside the script wherever it is run from; the sample and
    // the missing file are not carried.
    const std::string link = link_of("run/keys");
    EXPECT_EQ(link_of((dir / "run" / "keys").string()), link);
    fs::remove(dir / "run" / "own.txt");
    // With own.txt gone the same script must give a shorter link, which shows that the first one
    // carried the file's content.
    EXPECT_GT(link.size(), link_of("run/keys").size());
    fs::remove_all(dir);
}

TEST(ScriptedToolHelp, NamesTheStatusesAndTheFiles) {
    const fs::path dir = new_folder("help");
    const std::string command = "'" MERVO_SCRIPTED "' --help > '" + (dir / "help").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string help = read_file(dir / "help");
    // The leading line breaks tie an entry to the start of its line, so a mention in running text
    // does not count. The one inside "shell\ncommands" fixes where the help wraps.
    for (const char* line : {"\n  0  the program ended", "\n  2  a usage error", "\n  3  the script ran out", "\n  128+N  ended by signal N",
                             "\n  last.png ", "\n  transcript.txt ", "\n  title.txt ", "{shot NAME}", "{clock N}", "{close}",
                             "ed's ! runs shell\ncommands", "its w writes any file",
                             "mervo-scripted --link SCRIPT [--site URL]", "--link prints the link"})
        EXPECT_NE(help.find(line), std::string::npos) << line << " in\n" << help;
    // Help, or the version, that cannot be written is an error too.
    for (const std::string answer : {"help", "version"}) {
        // Opening /dev/full succeeds and writing to it fails. Text this short may stay in a buffer
        // until the final flush, so the program has to check that flush before it settles on its
        // status.
        const std::string to_full_disk =
            "'" MERVO_SCRIPTED "' --" + answer + " > /dev/full 2> '" + (dir / "said").string() + "'";
        const int raw = std::system(to_full_disk.c_str());
        // A program ended by a signal counts as -1, which can never equal the expected status.
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, kError) << answer;
        EXPECT_EQ(read_file(dir / "said"),
                  "mervo-scripted: cannot write the " + answer + ": No space left on device\n");
    }
    fs::remove_all(dir);
}

// Console text reaches the transcript in UTF-8, whether the program wrote
// it (the S)etup prompts' ■) or it was typed (é, one key, echoed as one
// character).
TEST(ScriptedToolTranscript, IsUtf8) {
    struct Script {
        const char* name;
        std::string keys;
        std::string line;
    };
    // The first script stops at a prompt and the second at a message, so both run out of keys
    // while the program waits, and the status is kScriptUsedUp.
    const Script scripts[] = {
        {"a prompt", "xS", "Enter for live cell condition #1 \u25a0\u25a0\u25a0>"},
        {"a typed name", "xF\u00e9t\u00e9.txt{Enter}",
         "Cannot read \"\u00e9t\u00e9.txt\": No such file or directory - press a key\n"},
    };
    for (const Script& script : scripts) {
        const Session s = run_session(script.keys);
        EXPECT_EQ(s.status, kScriptUsedUp) << script.name;
        const std::string transcript = s.file("transcript.txt");
        EXPECT_NE(transcript.find(script.line), std::string::npos) << script.name << ":\n" << transcript;
    }
}

TEST(ScriptedToolKeys, AUtf8CharacterIsOneKey) {
    const Session s = run_session("xF\u00e9t\u00e9.txt{Enter}{shot why}");
    // The screen holds code page 437, where é is the single byte 0x82, while the script has it as
    // two bytes of UTF-8. Taken as two keys, it would show as two characters in the name.
    EXPECT_EQ(message_text(s.shot("why")), "Cannot read \"\x82t\x82.txt\": No such file or directory - press a key");
}

// The script is kept in about a byte a key: ten million keys, all read
// before the program starts, fit in 64 MB with the whole program.
TEST(ScriptedToolMemory, TenMegabytesOfScriptFitIn64Megabytes) {
    const fs::path dir = new_folder("memory");
    {
        // The block closes the file, and so flushes it, before the program is started on it.
        std::ofstream script(dir / "keys", std::ios::binary);
        script << "xE";  // past the title panel, then E)xit
        // The line mixes plain keys, a character of two bytes and commands of several bytes, so
        // more than one kind of key has to be stored compactly.
        const std::string keys = "r{Enter}5{Enter}\u00e9 {F1}{shot x}\n";
        // Counting starts at 2 for the "xE" already written; the file ends up at 10 MiB or less
        // than one line over.
        for (size_t written = 2; written < (size_t{10} << 20); written += keys.size()) script << keys;
    }
    const std::string script = (dir / "keys").string(), out = (dir / "out").string();
    // The array only points into script and out, so both must live until the spawn. The casts are
    // there for the parameter's type; posix_spawn does not change the strings.
    char* const argv[] = {const_cast<char*>(MERVO_SCRIPTED), const_cast<char*>(script.c_str()),
                          const_cast<char*>(out.c_str()), nullptr};
    pid_t child;
    // Started directly and not through a shell, so that the memory measured below is the program's
    // own.
    ASSERT_EQ(posix_spawn(&child, MERVO_SCRIPTED, nullptr, nullptr, argv, environ), 0);
    int status;
    rusage usage;
    // wait4 reports the usage of this one child; getrusage for children would give the largest of
    // all that this process has waited for.
    ASSERT_EQ(wait4(child, &status, 0, &usage), child);
    // Status 0 means that the program left by E)xit, with the remaining keys read but never used.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Linux gives ru_maxrss in kilobytes, so the limit of 64 * 1024 is 64 MiB.
    EXPECT_LT(usage.ru_maxrss, 64 * 1024) << "kB at most";
    fs::remove_all(dir);
}

}  // namespace
