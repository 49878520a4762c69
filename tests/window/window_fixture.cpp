/*
 * Sets up and takes down what a test of a windowed program needs, and polls for what the test
 * expects to see. The order of calls is fixed: start_server() makes the folder and the X server,
 * launch() uses both, and find_window() looks for the window of the program launched. The checks
 * then go through the members these steps filled and do not test whether they are there. Waits are
 * bounded by kPatience, since the program and the X server run at their own pace.
 */
#include "tests/window/window_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// SDL's D-Bus connection and the GL driver that SDL loads keep memory until
// the process ends, and the driver's code is unloaded by then: a leak check
// could not tell theirs from the program's. Sanitizer builds run programs
// in a window without one.
std::string without_leak_checks() {
    const char* options = std::getenv("ASAN_OPTIONS");
    // Options are separated by colons and a later one wins, so this goes last: abort_on_error=1
    // becomes abort_on_error=1:detect_leaks=0.
    return (options ? std::string(options) + ":" : std::string()) + "detect_leaks=0";
}

}  // namespace

// The program goes before the server it draws on, and the folder last, as it is the program's
// working directory. A test that never called start_server() has no folder to remove.
void WindowFixture::TearDown() {
    program_.reset();
    server_.reset();
    if (!folder_.empty()) fs::remove_all(folder_);
}

void WindowFixture::start_server(const std::string& screen_size) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Names of parameterised tests contain slashes, which would otherwise make nested folders.
    for (char& c : name)
        if (c == '/') c = '_';
    folder_ = fs::temp_directory_path() / "mervo-window-tests" / (name + "-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    server_ = std::make_unique<XvfbServer>(screen_size);
    // This ends only start_server(). A test that must not go on without a server has to check for
    // the failure itself.
    ASSERT_FALSE(server_->display().empty()) << "Xvfb did not start";
}

void WindowFixture::launch(const std::vector<std::string>& argv, const ChildEnvironment& environment) {
    ChildEnvironment whole = {{"DISPLAY", server_->display()}, {"ASAN_OPTIONS", without_leak_checks()}};
    whole.insert(whole.end(), environment.begin(), environment.end());
    program_ = std::make_unique<ChildProcess>(ChildOptions{.argv = argv, .environment = whole, .directory = folder_});
}

void WindowFixture::find_window() {
    window_ = TestWindow::find(*server_, kPatience);
    if (window_) return;
    // Whatever the program said may tell why, such as its graphics error.
    std::string printed;
    while (const auto line = program_->read_line(100ms)) printed += *line + "\n";
    printed += program_->unread_output();
    // A wait of 0 ms only asks whether the program has ended; it does not hold up the report.
    FAIL() << "no window; the program " << (program_->wait(0ms) ? "has ended" : "still runs") << " and printed \""
           << printed << "\"";
}

// Drawing takes time, so a wrong picture counts only if it is still wrong when the time is over.
// At least one screenshot is taken, and only the last reason is reported. The failure is not
// fatal: the test goes on.
void WindowFixture::expect_seen(const std::function<std::string(const RgbImage&)>& why_not) const {
    std::string why;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    do {
        why = why_not(window_->screenshot());
        if (why.empty()) return;
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    ADD_FAILURE() << why;
}

void WindowFixture::expect_shown(const platform::IndexedPicture& picture, Placement where,
                                 std::optional<Area> only) const {
    expect_seen([&](const RgbImage& shot) { return picture_difference(shot, picture, where, only); });
}

std::vector<fs::path> WindowFixture::saved_screenshots(const std::string& extension) const {
    std::vector<fs::path> saved;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Stops at the first look that finds anything and returns all that match then, in no
    // particular order. A test that expects a further file later has to ask again.
    while (saved.empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(50ms);
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("mervo-") && name.ends_with(extension)) saved.push_back(entry.path());
        }
    }
    return saved;
}

void WindowFixture::expect_exit(int status) {
    const auto ended = program_->wait(kPatience);
    ASSERT_TRUE(ended) << "the program did not end";
    // A program ended by a signal fails here whatever `status` is, since it has no exit status to
    // compare.
    EXPECT_TRUE(WIFEXITED(*ended) && WEXITSTATUS(*ended) == status) << "wait status " << *ended;
}
