// The shipped program in its window, worked as a user works it: keys typed
// into the window, screenshots held against the framebuffer's reference
// pictures and against what the program is known to draw, exit statuses.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness/random_run.h"
#include "harness/screen_view.h"
#include "harness/session.h"
#include "tests/window/mervo_window.h"

namespace {

namespace fs = std::filesystem;

std::string sample_pattern(const std::string& name) {
    std::ifstream in(fs::path(MERVO_PATTERN_DIR) / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What patterns/glider.txt sets.
const CellList kSampleGliderCells = {{5, 6}, {6, 7}, {7, 5}, {7, 6}, {7, 7}};

std::string sample_glider_shown(const platform::IndexedPicture& screen) {
    return live_cells(screen) == kSampleGliderCells ? "" : "the glider is not shown";
}

// Painted empty, as a run leaves it when it is over.
std::string message_box_not_empty(const platform::IndexedPicture& screen) {
    return message_text(screen).empty() && !shows_passes_prompt(screen)
               ? ""
               : "the message box says \"" + message_text(screen) + "\"";
}

TEST_F(MervoWindow, StartsThroughTheTitlePanelToTheMenu) {
    ASSERT_NO_FATAL_FAILURE(start_mervo());
    expect_title_panel();
    window_->press("x");
    expect_main_screen();
}

TEST_F(MervoWindow, TitleNamesTheRuleInForce) {
    ASSERT_NO_FATAL_FAILURE(start_mervo({{"glider.rle", sample_pattern("glider.rle")}}));
    expect_title_panel();
    EXPECT_EQ(window_->title(), "Life Simulation Program — B34/S23");
    to_menu();
    window_->type("Fglider.rle");
    window_->press("Return");
    expect_passes_prompt();
    EXPECT_EQ(window_->title(), "Life Simulation Program — B3/S23");
}

TEST_F(MervoWindow, RandomRunEndsOnItsLastGeneration) {
    ASSERT_NO_FATAL_FAILURE(start_mervo());
    to_menu();
    // The intro took the seed as it began: at the latest, now.
    const std::time_t intro_over = std::time(nullptr);
    window_->press("r");
    expect_passes_prompt();
    window_->type("10");
    window_->press("Return");
    expect_screen([&](const platform::IndexedPicture& screen) {
        if (const std::string why = message_box_not_empty(screen); !why.empty()) return why;
        std::string why;
        for (std::time_t second = started_; second <= intro_over; ++second) {
            why = cells_difference(screen, *random_run(static_cast<uint16_t>(second & 0xFFFF), 10));
            if (why.empty()) return why;
        }
        return "no seed of the start-up seconds gives the screen: " + why;
    });
}

TEST_F(MervoWindow, SetupOnOneLineLetsAGliderFromAFileTravel) {
    const std::string glider = sample_pattern("glider.txt");
    const std::string classic_rule = "3 4 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3";
    ASSERT_NO_FATAL_FAILURE(start_mervo({{"glider.txt", glider}}));
    to_menu();
    window_->type("S" + classic_rule);
    window_->press("Return");
    load_file("glider.txt", "4");

    // The same keys, headless: the screen that the run ends on.
    const Session headless = run_session("xS" + classic_rule + "{Enter}Fglider.txt{Enter}4{Enter}", {{"glider.txt", glider}});
    const platform::IndexedPicture ended = headless.shot("last");
    // The glider moved one cell down and one right in its four generations.
    ASSERT_EQ(live_cells(ended), (CellList{{6, 7}, {7, 8}, {8, 6}, {8, 7}, {8, 8}}));
    expect_shown(ended);
}

TEST_F(MervoWindow, ExitShowsTheCreditsAndEndsWithStatusZero) {
    ASSERT_NO_FATAL_FAILURE(start_mervo());
    to_menu();
    window_->press("e");
    expect_credits_panel();
    window_->press("x");
    expect_exit(0);
}

TEST_F(MervoWindow, AKeyPressedDuringARunIsTheNextCommand) {
    ASSERT_NO_FATAL_FAILURE(start_mervo());
    to_menu();
    window_->press("r");
    expect_passes_prompt();
    window_->type("300");
    window_->press("Return");
    window_->press("e");
    // A status line after the key: the run still went on when it came.
    expect_message(" Generation #");
    expect_credits_panel();
    window_->press("x");
    expect_exit(0);
}

TEST_F(MervoWindow, CtrlF5SavesTheFramebufferAsAPicture) {
    ASSERT_NO_FATAL_FAILURE(start_mervo());
    to_menu();
    window_->press("ctrl+F5");
    const std::vector<fs::path> saved = saved_screenshots();
    ASSERT_EQ(saved.size(), 1u);
    platform::IndexedPicture picture;
    ASSERT_TRUE(platform::read_png(saved[0].string(), picture));
    const auto menu = reference_picture("main-screen");
    EXPECT_EQ(picture.pixels, menu.pixels);
    EXPECT_EQ(picture.palette, menu.palette);
    // The key is the window's: the menu still waits for a command.
    expect_main_screen();
}

// Empty when Pillow, a decoder not ours, reads the GIF whole and its last
// frame shows what the PNG shows; else what it found.
std::string last_frame_difference(const fs::path& gif, const fs::path& png) {
    const std::string command =
        "/usr/bin/python3 '" MERVO_GIF_LAST_FRAME "' '" + gif.string() + "' '" + png.string() + "' 2>&1";
    std::string said;
    if (FILE* out = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, out)) said += buffer;
        if (pclose(out) == 0) return "";
    }
    return said.empty() ? "Pillow could not be asked" : said;
}

class Recording : public MervoWindow {
protected:
    void expect_title(const std::string& part) const {
        expect_seen([&](const RgbImage&) {
            const std::string title = window_->title();
            return title.find(part) != std::string::npos ? "" : "the title is \"" + title + "\"";
        });
    }
    // The one recording saved in the folder.
    fs::path recorded() const {
        const std::vector<fs::path> saved = saved_screenshots(".gif");
        EXPECT_EQ(saved.size(), 1u);
        return saved.empty() ? fs::path() : saved[0];
    }
};

TEST_F(Recording, CtrlShiftF5StartsAndStopsItAndTheTitleNamesTheFile) {
    ASSERT_NO_FATAL_FAILURE(start_mervo({{"glider.txt", sample_pattern("glider.txt")}}));
    to_menu();
    window_->press("ctrl+shift+F5");
    expect_title(" — recording");
    load_file("glider.txt", "4");
    expect_screen(message_box_not_empty);
    window_->press("ctrl+shift+F5");
    const fs::path gif = recorded();
    expect_title(" — saved " + gif.filename().string());
    EXPECT_EQ(window_->title().find("recording"), std::string::npos);
    window_->press("ctrl+F5");
    const std::vector<fs::path> shots = saved_screenshots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(last_frame_difference(gif, shots[0]), "");
}

TEST_F(Recording, ExitEndsItWithTheFileWhole) {
    ASSERT_NO_FATAL_FAILURE(start_mervo());
    to_menu();
    window_->press("ctrl+shift+F5");
    expect_title(" — recording");
    window_->press("e");
    expect_credits_panel();
    window_->press("ctrl+F5");
    const std::vector<fs::path> shots = saved_screenshots();
    ASSERT_EQ(shots.size(), 1u);
    window_->press("x");
    expect_exit(0);
    EXPECT_EQ(last_frame_difference(recorded(), shots[0]), "");
}

TEST_F(MervoWindow, AltEnterTogglesFullScreenAndBack) {
    ASSERT_NO_FATAL_FAILURE(start_mervo({}, true));
    to_menu();
    window_->press("alt+Return");
    expect_seen([&](const RgbImage&) {
        return window_->size() == WindowSize{1024, 768} ? "" : "the window is not full screen";
    });
    // Centred on black; the Enter is the window's, not a R)andom command.
    expect_shown(reference_picture("main-screen"), {192, 144, 1});
    window_->press("alt+Return");
    expect_seen([&](const RgbImage&) {
        return window_->size() == WindowSize{640, 480} ? "" : "the window is still full screen";
    });
    expect_main_screen();
}

TEST_F(MervoWindow, StaysAtLeast640By480UnderAWindowManager) {
    ASSERT_NO_FATAL_FAILURE(start_mervo({}, true));
    to_menu();
    window_->resize({800, 600});
    ASSERT_EQ(window_->size(), (WindowSize{800, 600}));
    // The manager holds the window at its least size, and the whole screen,
    // menu and message box too, is seen in it.
    window_->resize({300, 200});
    EXPECT_EQ(window_->size(), (WindowSize{640, 480}));
    expect_main_screen();
}

TEST_F(MervoWindow, StaysFindableByItsNameWhateverTheTitleSays) {
    ASSERT_NO_FATAL_FAILURE(start_mervo());
    to_menu();
    struct Change {
        const char* keys;
        const char* shown;  // what the title then shows
    };
    const Change changes[] = {
        {"ctrl+F5", " — saved mervo-"},
        {"ctrl+F12", " — pace ×2"},
    };
    for (const Change& change : changes) {
        window_->press(change.keys);
        expect_seen([&](const RgbImage&) {
            const std::string title = window_->title();
            return title.find(change.shown) != std::string::npos ? "" : "the title is \"" + title + "\"";
        });
        const auto found = TestWindow::find(*server_, kPatience);
        ASSERT_TRUE(found) << "no window named Life Simulation Program after " << change.keys;
        EXPECT_EQ(found->id(), window_->id()) << change.keys;
    }
}

TEST_F(MervoWindow, AnAccentedNameTypedOpensTheFileItNames) {
    const std::string glider = sample_pattern("glider.txt");
    ASSERT_NO_FATAL_FAILURE(start_mervo({{"été.txt", glider}}));
    to_menu();
    load_file("été.txt", "0");
    expect_screen(sample_glider_shown);
}

// A prefix that `make install` installs into, gone after the test.
struct InstalledPrefix {
    InstalledPrefix() : path(fs::temp_directory_path() / ("mervo-installed-" + std::to_string(getpid()))) {
        fs::remove_all(path);
        const std::string command =
            "'" CMAKE_COMMAND "' --install '" MERVO_BUILD_DIR "' --prefix '" + path.string() + "' >/dev/null";
        installed = std::system(command.c_str()) == 0;
    }
    ~InstalledPrefix() { fs::remove_all(path); }
    fs::path path;
    bool installed = false;
};

TEST_F(MervoWindow, InstalledAndStartedInAnEmptyFolderItLoadsTheSamples) {
    const InstalledPrefix prefix;
    ASSERT_TRUE(prefix.installed);
    ASSERT_NO_FATAL_FAILURE(start_server("1024x768"));
    launch({(prefix.path / "bin" / "mervo").string()});
    ASSERT_NO_FATAL_FAILURE(find_window());
    to_menu();
    load_file("patterns/glider.txt", "0");
    expect_screen(sample_glider_shown);
}

TEST(MervoWithoutADisplay, TellsTheGraphicsErrorAndEndsWithStatusOne) {
    ChildProcess mervo({.argv = {MERVO_BINARY}, .environment = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}}});
    EXPECT_EQ(mervo.read_line(WindowFixture::kPatience), "Graphics error: Graphics hardware not detected");
    // The prompt stays on its line, and with no terminal to read a key
    // from, the program halts at once.
    EXPECT_EQ(mervo.read_line(WindowFixture::kPatience), std::nullopt);
    EXPECT_EQ(mervo.unread_output(), "Press any key to halt:");
    const auto status = mervo.wait(WindowFixture::kPatience);
    ASSERT_TRUE(status) << "the program did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << "wait status " << *status;
}

}  // namespace
