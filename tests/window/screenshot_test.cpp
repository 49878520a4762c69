// Ctrl+F5's file: named after the time, never over another file, and the
// screen exactly, through its palette.
#include "platform/window/screenshot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/pictures/png.h"

namespace {

namespace fs = std::filesystem;

// 2024-03-05 06:07:08 UTC.
constexpr std::time_t kWhen = 1709618828;

// Runs each test in a folder of its own, on UTC, with a screen whose every
// pixel and palette entry differs from its neighbours'.
class Screenshot : public testing::Test {
protected:
    // tzset() reads TZ, so the variable is set first. Without it the hour in the expected names
    // would depend on the machine's time zone.
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        // The process id keeps test processes that run side by side apart. What an earlier process
        // of the same id may have left is removed before the folder is made.
        folder_ = fs::temp_directory_path() / ("mervo-screenshot-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // save_screenshot() is given no folder, and the tests name their files relative to the
        // current directory.
        fs::current_path(folder_);
        for (int y = 0; y < platform::kScreenHeight; ++y)
            for (int x = 0; x < platform::kScreenWidth; ++x)
                screen_.pixel[y][x] = static_cast<uint8_t>((x + 3 * y) % 16);
        // Entry 1 is 0x0F0F0F ^ 0x123456 = 0x1D3B59. The product stays below 0x100 in each byte,
        // so nothing carries over, and red, green and blue differ in each entry: swapped channels
        // would show.
        for (int i = 0; i < 16; ++i)
            screen_.palette[i] = 0xFF000000u | ((0x0F0F0Fu * static_cast<uint32_t>(i)) ^ 0x123456u);
    }
    // Leaves the folder before removing it. A folder that a test has already removed is no error
    // for remove_all().
    void TearDown() override {
        fs::current_path(home_);
        fs::remove_all(folder_);
    }

    // Reads the file back from disk and compares pixels and palette apart. The ASSERT leaves only
    // this helper, not the test that called it.
    void expect_screen_in(const std::string& name) const {
        platform::IndexedPicture picture;
        ASSERT_TRUE(platform::read_png(name, picture)) << name;
        const platform::IndexedPicture expected = platform::picture_of(screen_);
        EXPECT_EQ(picture.pixels, expected.pixels);
        EXPECT_EQ(picture.palette, expected.palette);
    }

    // Initialised when the fixture is constructed, before SetUp() changes the directory, so it
    // holds the place to return to.
    fs::path home_ = fs::current_path(), folder_;
    platform::Screen screen_{};
};

std::string content_of(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(Screenshot, IsNamedAfterTheTime) {
    EXPECT_EQ(platform::window::save_screenshot(screen_, kWhen), "mervo-20240305-060708.png");
    expect_screen_in("mervo-20240305-060708.png");
}

TEST_F(Screenshot, NeverOverwritesAFile) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // first save.
    std::ofstream("mervo-20240305-060708.png") << "someone's";
    EXPECT_EQ(platform::window::save_screenshot(screen_, kWhen), "mervo-20240305-060708-2.png");
    // The same second again: the plain name and -2 are both taken by now, so the number goes on to
    // 3.
    EXPECT_EQ(platform::window::save_screenshot(screen_, kWhen), "mervo-20240305-060708-3.png");
    EXPECT_EQ(content_of("mervo-20240305-060708.png"), "someone's");
    expect_screen_in("mervo-20240305-060708-3.png");
}

TEST_F(Screenshot, TellsWhenItCannotBeWritten) {
    fs::remove_all(folder_);  // the current directory is gone
    EXPECT_EQ(platform::window::save_screenshot(screen_, kWhen), std::nullopt);
}

}  // namespace
