// The script backend's text mode: the script's keys typed into ed on the
// console, its shots of the console, and how the run ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/pictures/png.h"
#include "platform/textmode/terminal_picture.h"
#include "harness/session.h"
#include "tests/textmode/console_reading.h"

namespace {

class ScriptedEd : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() / "mervo-textmode" /
               (std::string(test->name()) + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        if (!HasFailure()) std::filesystem::remove_all(dir_);
    }

    // Runs the driver on `script` in the test's folder; its exit status.
    int run(const std::string& script) {
        std::ofstream(dir_ / "keys.script") << script;
        const std::string command = "cd '" + dir_.string() + "' && '" MERVO_TEXTMODE_SCRIPT_DRIVER
                                    "' keys.script . > printed.txt 2>&1 < /dev/null";
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    std::string file(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    platform::IndexedPicture shot(const std::string& name) const {
        platform::IndexedPicture picture;
        EXPECT_TRUE(platform::read_png((dir_ / (name + ".png")).string(), picture)) << "no shot " << name;
        return picture;
    }

    std::filesystem::path dir_;
};

TEST_F(ScriptedEd, WritesExactlyTheTypedLines) {
    const int status = run(
        "a{Enter}first line{Enter}second line{Enter}.{Enter}"
        "{clock 77}w f.txt{Enter}{shot written}q{Enter}{shot graphics}{close}");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(file("f.txt"), "first line\nsecond line\n");
    EXPECT_EQ(file("printed.txt"), "status 0 clock 77\n");

    const platform::IndexedPicture written = shot("written");
    const char* rows[] = {"a", "first line", "second line", ".", "w f.txt", "23"};
    for (int row = 0; row < 6; ++row) EXPECT_EQ(console_row(written, row), rows[row]) << row;
    // The cursor waits under ed's output for the next command.
    const int cursor_top = platform::kTextModeTop + 6 * platform::kCellHeight;
    for (int y = cursor_top + 13; y < cursor_top + 15; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(written.at(x, y), 7) << x << "," << y;

    const platform::IndexedPicture graphics = shot("graphics");
    ASSERT_EQ(graphics.pixels.size(), 640u * 480u);
    for (uint8_t pixel : graphics.pixels) ASSERT_EQ(pixel, 0);  // setgraphmode() cleared the screen
}

TEST_F(ScriptedEd, EndsTheRunWhenTheScriptRunsOutWhileEdRuns) {
    EXPECT_EQ(run("a{Enter}left open{Enter}"), kScriptUsedUp);
    EXPECT_EQ(file("printed.txt"), "");
    const platform::IndexedPicture last = shot("last");
    EXPECT_EQ(console_row(last, 0), "a");
    EXPECT_EQ(console_row(last, 1), "left open");
}

TEST_F(ScriptedEd, HangsUpEdOnClose) {
    EXPECT_EQ(run("a{Enter}unsaved{Enter}{close}"), 0);
    EXPECT_EQ(file("printed.txt"), "");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "f.txt"));
    // ed saves its modified buffer there when it is hung up, so SIGHUP,
    // not SIGKILL, is what ended it.
    EXPECT_EQ(file("ed.hup"), "unsaved\n");
}

}  // namespace
