#pragma once
// What every test of a program in a window starts from: a folder and an X
// server of the test's own, the program started there, its window found,
// and all of it gone when the test is over.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harness/window/child_process.h"
#include "harness/window/picture_difference.h"
#include "harness/window/test_window.h"
#include "harness/window/xvfb_server.h"
#include "platform/pictures/png.h"

class WindowFixture : public testing::Test {
public:
    // How long anything a test waits for may take: what takes a second on
    // an idle machine can take many on a busy one.
    static constexpr std::chrono::seconds kPatience{60};

protected:
    void TearDown() override;

    // The folder, emptied, and the server on a screen of `screen_size`.
    void start_server(const std::string& screen_size);
    // Starts `argv` in the folder with DISPLAY set to the server, and
    // `environment` besides.
    void launch(const std::vector<std::string>& argv, const ChildEnvironment& environment = {});
    // Finds the program's window; the test fails when it does not come.
    void find_window();

    // Takes screenshots until `why_not` finds nothing wrong with one
    // (returns empty) or kPatience is over; then the last reason fails the
    // test.
    void expect_seen(const std::function<std::string(const RgbImage&)>& why_not) const;
    // The window shows `picture` at `where` (with `only`: that area of
    // it), within kPatience.
    void expect_shown(const platform::IndexedPicture& picture, Placement where = {},
                      std::optional<Area> only = std::nullopt) const;
    // The screenshots that Ctrl+F5 saved in the folder (or the recordings
    // that Ctrl+Shift+F5 did, by their extension), once there is one
    // (empty when none comes within kPatience).
    std::vector<std::filesystem::path> saved_screenshots(const std::string& extension = ".png") const;
    // The program ends within kPatience, with exit status `status`.
    void expect_exit(int status);

    std::filesystem::path folder_;
    std::unique_ptr<XvfbServer> server_;
    std::unique_ptr<ChildProcess> program_;
    std::optional<TestWindow> window_;
};
