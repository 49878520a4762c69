/*
 * Starts the program on a test's own X server and checks its window against reference pictures or
 * against the text read from its message box. The picture checks go through expect_shown, the
 * others through expect_screen, which turns a screenshot into palette indices first. The steps
 * that type keys wait for the screen that must come before them, so start_mervo has to succeed
 * first.
 */
#include "tests/window/mervo_window.h"

#include <fstream>

#include "harness/screen_view.h"

namespace {

// The panels lie over the intro animation, whose colours come from the
// seed: only their boxes are the same every time.
constexpr Area kTitlePanelBox{50, 190, 589, 250};
constexpr Area kCreditsPanelBox{50, 190, 589, 270};

}  // namespace

// A failed read is recorded but does not stop the caller, which still gets a picture.
platform::IndexedPicture reference_picture(const std::string& name) {
    platform::IndexedPicture picture;
    EXPECT_TRUE(platform::read_png(MERVO_REFERENCE_DIR "/" + name + ".png", picture)) << "no reference " << name;
    return picture;
}

// The server comes first because the manager and the window need it, and the files are written
// before launch so that the program finds them. A failed ASSERT only returns from here, so callers
// wrap the call in ASSERT_NO_FATAL_FAILURE.
void MervoWindow::start_mervo(const std::vector<std::pair<std::string, std::string>>& files, bool with_window_manager) {
    ASSERT_NO_FATAL_FAILURE(start_server("1024x768"));
    if (with_window_manager) {
        manager_ = std::make_unique<WindowManager>(*server_);
        ASSERT_TRUE(manager_->running()) << "the window manager did not start";
    }
    for (const auto& [name, content] : files) std::ofstream(folder_ / name, std::ios::binary) << content;
    // Taken before the launch, so that the second of the program's seed cannot be earlier.
    started_ = std::time(nullptr);
    launch({MERVO_BINARY});
    ASSERT_NO_FATAL_FAILURE(find_window());
}

void MervoWindow::expect_screen(const std::function<std::string(const platform::IndexedPicture&)>& why_not) const {
    // Read once and kept for later calls.
    static const auto palette = reference_picture("main-screen").palette;
    expect_seen([&](const RgbImage& shot) { return why_not(picture_in(shot, {}, palette)); });
}

void MervoWindow::expect_title_panel() const { expect_shown(reference_picture("title-panel"), {}, kTitlePanelBox); }

void MervoWindow::expect_credits_panel() const {
    expect_shown(reference_picture("credits-panel"), {}, kCreditsPanelBox);
}

void MervoWindow::expect_main_screen() const { expect_shown(reference_picture("main-screen")); }

void MervoWindow::expect_passes_prompt() const {
    expect_screen([](const platform::IndexedPicture& screen) {
        return shows_passes_prompt(screen) ? "" : "no passes prompt; the message box says \"" + message_text(screen) + "\"";
    });
}

void MervoWindow::expect_message(const std::string& start) const {
    expect_screen([&](const platform::IndexedPicture& screen) {
        const std::string text = message_text(screen);
        // Only the start must match, so " Generation #" holds for any number after it.
        return text.rfind(start, 0) == 0 ? "" : "the message box says \"" + text + "\"";
    });
}

void MervoWindow::to_menu() const {
    expect_title_panel();
    window_->press("x");
    expect_main_screen();
}

// Returns once the passes are entered, without waiting for the run, so the caller waits for the
// screen it expects.
void MervoWindow::load_file(const std::string& name, const std::string& passes) const {
    window_->type("F" + name);
    window_->press("Return");
    expect_passes_prompt();
    window_->type(passes);
    window_->press("Return");
}
