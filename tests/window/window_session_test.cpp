// The window as a person sees and works it: window_probe on an X server of
// the test's own, looked at through screenshots and typed into with xdotool.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "harness/window/process_info.h"
#include "platform/pictures/png.h"
#include "harness/named_cases.h"
#include "tests/window/window_fixture.h"

namespace {

using test_cases::PrintTo;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each test: window_probe on an X server of its own.
class WindowSession : public WindowFixture {
protected:
    // Waits for the probe's first line before looking for the window. The ASSERT_NO_FATAL_FAILURE
    // wrappers are needed because a failed ASSERT in a helper returns only from that helper;
    // without them the test would go on with no server or window.
    void start(const std::string& screen_size, std::vector<std::string> args, const std::string& first_words,
               const ChildEnvironment& environment = {}) {
        ASSERT_NO_FATAL_FAILURE(start_without_looking(screen_size, std::move(args), first_words, environment));
        ASSERT_NO_FATAL_FAILURE(find_window());
    }

    // For a probe that may be gone before its window could be found.
    void start_without_looking(const std::string& screen_size, std::vector<std::string> args,
                               const std::string& first_words, const ChildEnvironment& environment = {}) {
        // The server has to be up before the probe is launched, since the probe opens its window
        // there.
        ASSERT_NO_FATAL_FAILURE(start_server(screen_size));
        // The program's path goes in front, so callers pass only the mode and its arguments. The
        // vector is taken by value, which leaves the caller's own list unchanged.
        args.insert(args.begin(), WINDOW_PROBE);
        launch(args, environment);
        EXPECT_EQ(program_->read_line(kPatience), first_words);
    }

    // `mode`: window_probe's picture or reopened.
    void start_picture(const std::string& screen_size = "1024x768", const ChildEnvironment& environment = {},
                       const std::string& mode = "picture") {
        ASSERT_NO_FATAL_FAILURE(start(screen_size, {mode, framebuffer_file()}, "ready", environment));
        // Read only after "ready", when the probe has written the file. It becomes the reference
        // that screenshots are compared with.
        ASSERT_TRUE(platform::read_png(framebuffer_file(), framebuffer_));
    }

    std::string framebuffer_file() const { return (folder_ / "framebuffer.png").string(); }

    // Collects lines up to and including the first one equal to `last`. If no line comes, it
    // returns what it has, so the caller's comparison fails and shows the lines that did arrive.
    std::vector<std::string> lines_until(const std::string& last) {
        std::vector<std::string> lines;
        while (lines.empty() || lines.back() != last) {
            const auto line = program_->read_line(kPatience);
            if (!line) break;
            lines.push_back(*line);
        }
        return lines;
    }

    // Filled by start_picture alone; tests that begin with start or start_without_looking leave it
    // empty.
    platform::IndexedPicture framebuffer_;
};

struct DesktopCase {
    const char* name;
    const char* screen_size;
    int scale;
    // SDL's renderer as the user chose it; none: the one the window picks.
    std::optional<std::string> render_driver;
};

class WindowOnDesktop : public WindowSession, public testing::WithParamInterface<DesktopCase> {};

TEST_P(WindowOnDesktop, ShowsTheScreenAtItsScale) {
    ASSERT_NO_FATAL_FAILURE(start_picture(GetParam().screen_size, {{"SDL_RENDER_DRIVER", GetParam().render_driver}}));
    const int scale = GetParam().scale;
    // The scale is the largest whole one that fits: on 1600x1200, twice gives 1280x960, while
    // three times would need 1920 across. On 1024x768 even 1280 is too wide, so it stays at 1.
    EXPECT_EQ(window_->size(), (WindowSize{640 * scale, 480 * scale}));
    expect_shown(framebuffer_, {0, 0, scale});
    window_->press("Escape");
    // Comparing the whole list also proves that no other key line came before Escape's 27.
    EXPECT_EQ(lines_until("27"), std::vector<std::string>{"27"});
    expect_exit(0);
}

// On Xvfb the window picks SDL's software renderer; users with a graphics
// driver get OpenGL, which must show the same.
const DesktopCase kDesktops[] = {
    {"xga", "1024x768", 1, std::nullopt},
    {"uxga", "1600x1200", 2, std::nullopt},
    {"xga_through_opengl", "1024x768", 1, "opengl"},
    {"uxga_through_opengl", "1600x1200", 2, "opengl"},
};

INSTANTIATE_TEST_SUITE_P(Window, WindowOnDesktop, testing::ValuesIn(kDesktops), test_cases::CaseName());

TEST_F(WindowSession, ComesBackWhenGraphicsIsOpenedAgainAfterClosing) {
    ASSERT_NO_FATAL_FAILURE(start_picture("1024x768", {}, "reopened"));
    expect_shown(framebuffer_, {0, 0, 1});
    window_->press("Escape");
    EXPECT_EQ(lines_until("27"), std::vector<std::string>{"27"});
    expect_exit(0);
}

TEST_F(WindowSession, KeepsThePictureCentredWhenResized) {
    ASSERT_NO_FATAL_FAILURE(start_picture());
    window_->resize({1000, 1000});
    // Twice the width, 1280, does not fit in 1000, so the scale stays 1 and the borders are (1000
    // - 640) / 2 = 180 and (1000 - 480) / 2 = 260.
    expect_shown(framebuffer_, {180, 260, 1});
    window_->resize({1300, 1000});
    // Now 1280x960 fits, leaving (1300 - 1280) / 2 = 10 at the left and (1000 - 960) / 2 = 20 at
    // the top.
    expect_shown(framebuffer_, {10, 20, 2});
}

TEST_F(WindowSession, DeliversEachKeyOnceAndKeepsItsOwn) {
    ASSERT_NO_FATAL_FAILURE(start_picture());
    window_->press("q shift+q Return BackSpace Tab ctrl+c alt+x F1 Up ctrl+F12 eacute");
    // Keys without a character arrive as a 0 and then a second code: alt+x is 0, 45. ctrl+F12 must
    // add no line, as the window keeps it and changes the title instead. eacute comes last so that
    // 130 marks the end and anything ctrl+F12 let through would show before it.
    EXPECT_EQ(lines_until("130"),
              (std::vector<std::string>{"113", "81", "13", "8", "9", "3", "0", "45", "0", "59", "0", "72", "130"}));
    EXPECT_EQ(window_->title(), "Life Simulation Program — pace ×2");
    window_->press("Escape");
    EXPECT_EQ(lines_until("27"), std::vector<std::string>{"27"});
    expect_exit(0);
}

TEST_F(WindowSession, CtrlF5SavesTheScreenAsAPicture) {
    ASSERT_NO_FATAL_FAILURE(start_picture());
    window_->press("ctrl+F5");
    const std::vector<fs::path> saved = saved_screenshots();
    // An ASSERT, because saved[0] is read below.
    ASSERT_EQ(saved.size(), 1u);
    platform::IndexedPicture picture;
    ASSERT_TRUE(platform::read_png(saved[0].string(), picture));
    // Compares palette indexes, then the palette itself, so the saved file must hold the unscaled
    // screen and not merely look alike.
    EXPECT_EQ(picture.pixels, framebuffer_.pixels);
    EXPECT_EQ(picture.palette, framebuffer_.palette);
    EXPECT_EQ(window_->title(), "Life Simulation Program — saved " + saved[0].filename().string());
    window_->press("Escape");
    // A lone 27 shows that ctrl+F5 was not passed on to the program as a key.
    EXPECT_EQ(lines_until("27"), std::vector<std::string>{"27"});
}

TEST_F(WindowSession, SleepsWhileWaitingForAKey) {
    ASSERT_NO_FATAL_FAILURE(start_picture());
    // Waits for the picture to be up, so that the work of starting and drawing is not counted
    // below.
    expect_shown(framebuffer_, {0, 0, 1});
    const long before = cpu_ticks(program_->pid());
    std::this_thread::sleep_for(3s);
    // At 100 ticks a second the allowance is 3 ticks, where a loop polling without rest would use
    // about 300.
    const long used = cpu_ticks(program_->pid()) - before;
    // 1 % of a core over the three seconds.
    EXPECT_LE(used, 3 * sysconf(_SC_CLK_TCK) / 100) << used << " clock ticks";
}

TEST_F(WindowSession, RunsACommandAndGivesItsStatus) {
    // The command ends at once, and the probe with it.
    ASSERT_NO_FATAL_FAILURE(start_without_looking("1024x768", {"command", "exit 7"}, "running"));
    // The command's status arrives as text; the probe's own exit status remains 0.
    EXPECT_EQ(program_->read_line(kPatience), "status 7");
    expect_exit(0);
}

struct StateCase {
    const char* name;
    std::vector<std::string> args;
    const char* first_words;
};

class ClosingTheWindow : public WindowSession, public testing::WithParamInterface<StateCase> {};

TEST_P(ClosingTheWindow, EndsTheProgram) {
    ASSERT_NO_FATAL_FAILURE(start("1024x768", GetParam().args, GetParam().first_words));
    window_->close();
    // Holds in each state, so closing must also end the probe while its command would still sleep
    // for ten minutes.
    expect_exit(0);
}

// The picture goes to /dev/null because this test never reads it back, which is also why it uses
// start and not start_picture.
const StateCase kStates[] = {
    {"while_waiting_for_a_key", {"picture", "/dev/null"}, "ready"},
    {"while_drawing", {"draw"}, "drawing"},
    {"while_running_a_command", {"command", "sleep 600"}, "running"},
};

INSTANTIATE_TEST_SUITE_P(Window, ClosingTheWindow, testing::ValuesIn(kStates), test_cases::CaseName());

}  // namespace
