// F)ile given things that are no pattern file, or worse: special files,
// huge and binary files, names that cannot be opened. Each must load what
// it holds or say why it cannot, never block and never write to the file,
// and the program must go on to the passes prompt.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "harness/screen_reader.h"
#include "harness/screen_view.h"
#include "source/patterns/pattern_reader.h"
#include "tests/hostile/open_watch.h"
#include "harness/session.h"

namespace {

const std::string kToMenu = "x";  // past the title panel

// A folder of the test's own for the files it makes, removed afterwards.
class HostileFile : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("mervo-hostile-" + std::to_string(getpid()) + "-" + test->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path path(const std::string& name) const { return folder_ / name; }

    std::string write(const std::string& name, const std::string& content) const {
        std::ofstream(path(name), std::ios::binary) << content;
        return path(name).string();
    }

    std::filesystem::path folder_;
};

// Loads `name` through F)ile and runs no passes, so the screen shows the
// grid as loaded (when anything in it lives).
Session load_through_file_command(const std::string& name) {
    return run_session(kToMenu + "F" + name + "{Enter}{shot prompt}0{Enter}{shot after}");
}

// The cells the loader sets from `bytes`, as far as the screen shows them:
// the check here is on opening and reading the file, not on the format.
CellList cells_loaded_from(const std::string& bytes) {
    Grid grid{};
    size_t next = 0;
    load_pattern([&] { return next < bytes.size() ? static_cast<unsigned char>(bytes[next++]) : kEndOfData; }, grid);
    CellList cells;
    for (int r = 0; r < kGridSize; ++r)
        for (int c = 0; c <= 90; ++c)
            if (grid[r][c] == 1) cells.emplace_back(r, c);
    return cells;
}

std::string random_bytes(size_t count, unsigned seed) {
    std::mt19937 engine(seed);
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(engine() & 0xFF);
    return bytes;
}

TEST_F(HostileFile, SpecialAndBinaryFilesLoadWhatTheyHoldWithoutBlockingOrBeingWritten) {
    // With NULs in between, each NUL just using up a position, as the line
    // end does that starts row 1.
    const std::string with_nuls("\0" "1\0" "12\n\0\0" "11", 10);
    // A seed whose bytes, Ctrl-Z and all, set cells inside the border, so
    // that the run draws them.
    const std::string noise = random_bytes(20000, 11);
    const CellList noise_cells = cells_loaded_from(noise);
    ASSERT_TRUE(std::any_of(noise_cells.begin(), noise_cells.end(),
                            [](auto cell) { return cell.first >= 1 && cell.second >= 1; }));

    struct Case {
        const char* name;
        std::function<std::string()> make;  // makes the file, gives the name to type
        CellList shown;
    };
    const Case cases[] = {
        {"a FIFO with no writer",
         [&] {
             EXPECT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
             return path("fifo").string();
         },
         {}},
        // Endless, and its bytes set nothing. How far endless input is read
        // is counted below, on a FIFO.
        {"/dev/zero", [] { return std::string("/dev/zero"); }, {}},
        {"a 1 GiB sparse file",
         [&] {
             const std::string name = write("sparse", "");
             EXPECT_EQ(truncate(name.c_str(), off_t{1} << 30), 0);
             return name;
         },
         {}},
        {"NUL bytes among the cells", [&] { return write("nuls", with_nuls); }, {{0, 1}, {0, 3}, {1, 3}, {1, 4}}},
        {"random bytes", [&] { return write("noise", noise); }, noise_cells},
    };
    for (const Case& c : cases) {
        const std::string typed = c.make();
        OpenWatch watch(folder_);

        const Session s = load_through_file_command(typed);
        EXPECT_EQ(s.status, kScriptUsedUp) << c.name;
        // The passes prompt came at once: no message waited for a key.
        EXPECT_TRUE(shows_passes_prompt(s.shot("prompt"))) << c.name;
        EXPECT_EQ(live_cells(s.shot("after")), c.shown) << c.name;
        // Opened once, for reading only: seen for the files of the test's folder.
        const std::filesystem::path file(typed);
        if (file.parent_path() != folder_) continue;
        const OpenWatch::Opens opens = watch.opens_of(file.filename());
        EXPECT_EQ(opens.read_only, 1) << c.name;
        EXPECT_EQ(opens.for_writing, 0) << c.name;
        EXPECT_EQ(opens.writes, 0) << c.name;
    }
}

TEST_F(HostileFile, EndlessInputIsReadOnlyAsFarAsTheGridNeeds) {
    // A FIFO holding far more ones than 100 rows of 78 take.
    ASSERT_EQ(mkfifo(path("ones").c_str(), 0600), 0);
    const int fifo = open(path("ones").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(fifo, 0);
    const std::string ones(fcntl(fifo, F_GETPIPE_SZ), '1');
    const ssize_t written = ::write(fifo, ones.data(), ones.size());
    ASSERT_GT(written, 4 * 7800);

    const Session s = load_through_file_command(path("ones").string());
    int left = 0;
    ioctl(fifo, FIONREAD, &left);
    close(fifo);

    EXPECT_EQ(s.status, kScriptUsedUp);
    CellList all;
    for (int r = 0; r < 100; ++r)
        for (int c = 0; c < 78; ++c) all.emplace_back(r, c);
    EXPECT_EQ(live_cells(s.shot("after")), all);
    // It took the 7,800 bytes it needed and read ahead a little at most,
    // leaving the rest of the stream alone.
    const ssize_t taken = written - left;
    EXPECT_GE(taken, 7800);
    EXPECT_LE(taken, 2 * 7800);
}

TEST_F(HostileFile, NamesThatCannotBeOpenedSayWhyThenThePassesPromptFollows) {
    struct Case {
        const char* typed;
        std::string shown;
    };
    const Case cases[] = {
        {".", "Cannot read \".\": Is a directory - press a key"},
        {"no/such/file", "Cannot read \"no/such/file\": No such file or directory - press a key"},
        // The session's script is a file, so nothing lies beneath it.
        {"keys.script/x", "Cannot read \"keys.script/x\": Not a directory - press a key"},
        // The name is text to show, never a format.
        {"%s%n%x", "Cannot read \"%s%n%x\": No such file or directory - press a key"},
    };
    for (const Case& c : cases) {
        const Session s = run_session(kToMenu + "F" + c.typed + "{Enter}{shot why}x{shot passes}5{Enter}{shot after}");
        EXPECT_EQ(s.status, kScriptUsedUp) << c.typed;
        EXPECT_EQ(message_text(s.shot("why")), c.shown) << c.typed;
        EXPECT_TRUE(shows_passes_prompt(s.shot("passes"))) << c.typed;
        EXPECT_TRUE(live_cells(s.shot("after")).empty()) << c.typed;
    }
}

TEST_F(HostileFile, ALongTypedNameWrapsItsEchoAndIsShortenedInTheMessage) {
    std::string name;
    for (int i = 0; i < 300; ++i) name += static_cast<char>('a' + i % 26);
    const Session s = run_session(kToMenu + "F" + name + "{shot typed}{Enter}{shot why}x5{Enter}");
    EXPECT_EQ(s.status, kScriptUsedUp);

    // The echo starts at column 35 of row 4 and goes on at the start of row 5.
    const auto typed = s.shot("typed");
    EXPECT_EQ(console_text(typed, 4, 35, 80), name.substr(0, 46));
    EXPECT_EQ(console_text(typed, 5, 1, 80), name.substr(46, 80));

    // The message keeps within the box: the head of the name, then "...".
    // The whole name was tried: one of 300 characters is too long to open.
    const std::string shown = message_text(s.shot("why"));
    const std::string head = "Cannot read \"", tail = "...\": File name too long - press a key";
    ASSERT_GT(shown.size(), head.size() + tail.size()) << shown;
    EXPECT_EQ(shown.substr(0, head.size()), head);
    EXPECT_EQ(shown.substr(shown.size() - tail.size()), tail);
    const std::string kept = shown.substr(head.size(), shown.size() - head.size() - tail.size());
    EXPECT_EQ(kept, name.substr(0, kept.size()));
}

}  // namespace
