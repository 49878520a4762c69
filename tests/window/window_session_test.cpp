// The window as a person sees and works it: window_probe on an X server of
// the test's own, looked at through screenshots and typed into with xdotool.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "platform/png.h"
#include "tests/window/child_process.h"
#include "tests/window/named_cases.h"
#include "tests/window/test_window.h"
#include "tests/window/xvfb_server.h"

namespace {

using window_test::PrintTo;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kPatience = 15s;

// Where the picture should be in a screenshot of the window.
struct Placement {
    int left, top, scale;
};

// Empty when `shot` shows `picture` through its palette at `where`, on
// black all around; else how they differ.
std::string difference(const RgbImage& shot, const platform::IndexedPicture& picture, Placement where) {
    if (shot.width == 0) return "no screenshot";
    long differing = 0;
    std::string first;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const int px = (x - where.left) / where.scale, py = (y - where.top) / where.scale;
            const bool inside = x >= where.left && y >= where.top && px < picture.width && py < picture.height;
            const uint32_t expected = inside ? picture.palette[picture.at(px, py)] & 0xFFFFFF : 0;
            if (shot.at(x, y) == expected) continue;
            if (differing++ == 0) {
                char where_and_what[96];
                std::snprintf(where_and_what, sizeof where_and_what, "first at (%d, %d): %06X, not %06X", x, y,
                              shot.at(x, y), expected);
                first = where_and_what;
            }
        }
    }
    return differing == 0 ? "" : std::to_string(differing) + " pixels differ, " + first;
}

// SDL's D-Bus connection and the GL driver that SDL loads keep memory until
// the process ends, and the driver's code is unloaded by then: a leak check
// could not tell theirs from the program's. Sanitizer builds run the probe
// on a display without one.
std::string without_leak_checks() {
    const char* options = std::getenv("ASAN_OPTIONS");
    return (options ? std::string(options) + ":" : std::string()) + "detect_leaks=0";
}

// Each test: a folder, an X server and window_probe on it, all gone after.
class WindowSession : public testing::Test {
protected:
    void TearDown() override {
        probe_.reset();
        server_.reset();
        fs::remove_all(folder_);
    }

    void start(const std::string& screen_size, std::vector<std::string> args, const std::string& first_words) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        for (char& c : name)
            if (c == '/') c = '_';
        folder_ = fs::temp_directory_path() / "mervo-window-tests" / (name + "-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        server_ = std::make_unique<XvfbServer>(screen_size);
        ASSERT_FALSE(server_->display().empty()) << "Xvfb did not start";
        args.insert(args.begin(), WINDOW_PROBE);
        probe_ = std::make_unique<ChildProcess>(
            ChildOptions{.argv = args,
                         .environment = {{"DISPLAY", server_->display()}, {"ASAN_OPTIONS", without_leak_checks()}},
                         .directory = folder_});
        EXPECT_EQ(probe_->read_line(kPatience), first_words);
        window_ = TestWindow::find(*server_, kPatience);
        ASSERT_TRUE(window_) << "no window";
    }

    void start_picture(const std::string& screen_size = "1024x768") {
        ASSERT_NO_FATAL_FAILURE(start(screen_size, {"picture", framebuffer_file()}, "ready"));
        ASSERT_TRUE(platform::read_png(framebuffer_file(), framebuffer_));
    }

    std::string framebuffer_file() const { return (folder_ / "framebuffer.png").string(); }

    // The window shows the framebuffer at `where` within kPatience.
    void expect_shown(Placement where) const {
        std::string why;
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        do {
            why = difference(window_->screenshot(), framebuffer_, where);
            if (why.empty()) return;
            std::this_thread::sleep_for(100ms);
        } while (std::chrono::steady_clock::now() < deadline);
        ADD_FAILURE() << why;
    }

    std::vector<std::string> lines_until(const std::string& last) {
        std::vector<std::string> lines;
        while (lines.empty() || lines.back() != last) {
            const auto line = probe_->read_line(kPatience);
            if (!line) break;
            lines.push_back(*line);
        }
        return lines;
    }

    void expect_exit(int status) {
        const auto ended = probe_->wait(kPatience);
        ASSERT_TRUE(ended) << "the program did not end";
        EXPECT_TRUE(WIFEXITED(*ended) && WEXITSTATUS(*ended) == status) << "wait status " << *ended;
    }

    fs::path folder_;
    std::unique_ptr<XvfbServer> server_;
    std::unique_ptr<ChildProcess> probe_;
    std::optional<TestWindow> window_;
    platform::IndexedPicture framebuffer_;
};

struct DesktopCase {
    const char* name;
    const char* screen_size;
    int scale;
};

class WindowOnDesktop : public WindowSession, public testing::WithParamInterface<DesktopCase> {};

TEST_P(WindowOnDesktop, ShowsTheScreenAtItsScale) {
    ASSERT_NO_FATAL_FAILURE(start_picture(GetParam().screen_size));
    const int scale = GetParam().scale;
    EXPECT_EQ(window_->size(), (WindowSize{640 * scale, 480 * scale}));
    expect_shown({0, 0, scale});
    window_->press("Escape");
    EXPECT_EQ(lines_until("27"), std::vector<std::string>{"27"});
    expect_exit(0);
}

const DesktopCase kDesktops[] = {
    {"xga", "1024x768", 1},
    {"uxga", "1600x1200", 2},
};

INSTANTIATE_TEST_SUITE_P(Window, WindowOnDesktop, testing::ValuesIn(kDesktops), window_test::CaseName());

TEST_F(WindowSession, KeepsThePictureCentredWhenResized) {
    ASSERT_NO_FATAL_FAILURE(start_picture());
    window_->resize({1000, 1000});
    expect_shown({180, 260, 1});
    window_->resize({1300, 1000});
    expect_shown({10, 20, 2});
}

TEST_F(WindowSession, DeliversEachKeyOnceAndKeepsItsOwn) {
    ASSERT_NO_FATAL_FAILURE(start_picture());
    window_->press("q shift+q Return BackSpace Tab ctrl+c alt+x F1 Up ctrl+F12 eacute");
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
    std::vector<fs::path> saved;
    for (const auto deadline = std::chrono::steady_clock::now() + kPatience;
         saved.empty() && std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(50ms))
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path().filename().string().rfind("mervo-", 0) == 0) saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);
    platform::IndexedPicture picture;
    ASSERT_TRUE(platform::read_png(saved[0].string(), picture));
    EXPECT_EQ(picture.pixels, framebuffer_.pixels);
    EXPECT_EQ(picture.palette, framebuffer_.palette);
    EXPECT_EQ(window_->title(), "Life Simulation Program — saved " + saved[0].filename().string());
    window_->press("Escape");
    EXPECT_EQ(lines_until("27"), std::vector<std::string>{"27"});
}

TEST_F(WindowSession, SleepsWhileWaitingForAKey) {
    ASSERT_NO_FATAL_FAILURE(start_picture());
    expect_shown({0, 0, 1});
    auto cpu_ticks = [pid = probe_->pid()] {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        long user = 0, system = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14) user = std::stol(field);
            if (i == 15) system = std::stol(field);
        }
        return user + system;
    };
    const long before = cpu_ticks();
    std::this_thread::sleep_for(3s);
    const long used = cpu_ticks() - before;
    // 1 % of a core over the three seconds.
    EXPECT_LE(used, 3 * sysconf(_SC_CLK_TCK) / 100) << used << " clock ticks";
}

TEST_F(WindowSession, RunsACommandAndGivesItsStatus) {
    ASSERT_NO_FATAL_FAILURE(start("1024x768", {"command", "exit 7"}, "running"));
    EXPECT_EQ(probe_->read_line(kPatience), "status 7");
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
    expect_exit(0);
}

const StateCase kStates[] = {
    {"while_waiting_for_a_key", {"picture", "/dev/null"}, "ready"},
    {"while_drawing", {"draw"}, "drawing"},
    {"while_running_a_command", {"command", "sleep 600"}, "running"},
};

INSTANTIATE_TEST_SUITE_P(Window, ClosingTheWindow, testing::ValuesIn(kStates), window_test::CaseName());

}  // namespace
