#pragma once
// The shipped program, mervo, in a window on an X server of the test's
// own, looked at as the user sees it: at scale 1, read back into the
// program's colours.
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "harness/window/window_manager.h"
#include "platform/pictures/png.h"
#include "tests/window/window_fixture.h"

class MervoWindow : public WindowFixture {
public:
    // Writes `files` (name, content) into the folder, starts mervo there
    // and finds its window; with a window manager when full screen is
    // wanted.
    void start_mervo(const std::vector<std::pair<std::string, std::string>>& files = {},
                     bool with_window_manager = false);

    // Waits until what the window shows, read back into the program's
    // palette indices, passes `why_not` (which returns empty).
    void expect_screen(const std::function<std::string(const platform::IndexedPicture&)>& why_not) const;
    void expect_title_panel() const;
    void expect_credits_panel() const;
    void expect_main_screen() const;
    void expect_passes_prompt() const;
    // The message box's text starts with `start`.
    void expect_message(const std::string& start) const;
    // Past the title panel to the waiting menu.
    void to_menu() const;
    // At the menu: F)ile `name`, then `passes` at the passes prompt.
    void load_file(const std::string& name, const std::string& passes) const;

protected:
    // The calendar second before the program started; the seed of its
    // random soups comes from a second after it.
    std::time_t started_ = 0;
    std::unique_ptr<WindowManager> manager_;
};

// A picture of the reference set, by name.
platform::IndexedPicture reference_picture(const std::string& name);
