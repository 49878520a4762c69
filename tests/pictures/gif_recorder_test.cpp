// A recording is under its name only once it is whole: while it goes on,
// and when it cannot be written, nothing is there under that name, and
// nothing of it is left beside it.
#include "platform/pictures/gif_recorder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "harness/named_cases.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::GifRecorder;
using test_cases::PrintTo;

const GifRecorder::Time t0 = GifRecorder::Time() + 1s;

class GifFolder : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("mervo-gif-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (int y = 0; y < platform::kScreenHeight; ++y)
            for (int x = 0; x < platform::kScreenWidth; ++x)
                screen_->pixel[y][x] = static_cast<uint8_t>((x * 7919u + y * 104729u) * 2654435761u >> 28);
        std::copy(platform::kStandardPalette, platform::kStandardPalette + 16, screen_->palette);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename().string());
        return names;
    }

    fs::path folder_;
    std::unique_ptr<platform::Screen> screen_ = std::make_unique<platform::Screen>();
};

TEST_F(GifFolder, TheRecordingIsUnderItsNameOnlyOnceStopped) {
    const fs::path path = folder_ / "run.gif";
    GifRecorder recorder;
    ASSERT_TRUE(recorder.start(path, *screen_, t0));
    EXPECT_TRUE(recorder.recording());
    screen_->pixel[10][10] ^= 1;
    recorder.take(*screen_, t0 + 100ms);
    EXPECT_FALSE(fs::exists(path));
    ASSERT_TRUE(recorder.stop(t0 + 200ms));
    EXPECT_FALSE(recorder.recording());
    EXPECT_EQ(files(), std::set<std::string>{"run.gif"});
    EXPECT_GT(fs::file_size(path), 0u);
}

// What keeps the file from being written, set up in the folder and undone
// after; the errno that the recorder reports.
struct UnwritableCase {
    const char* name;
    const char* path;  // in the folder
    std::function<void(const fs::path& gif)> spoil;
    std::function<void()> undo;
    bool starts;
    int error;
};

class Unwritable : public GifFolder, public testing::WithParamInterface<UnwritableCase> {};

TEST_P(Unwritable, IsReportedAndLeavesNothingBehind) {
    const UnwritableCase& c = GetParam();
    const fs::path path = folder_ / c.path;
    c.spoil(path);
    const std::set<std::string> before = files();
    GifRecorder recorder;
    errno = 0;
    const bool started = recorder.start(path, *screen_, t0);
    int error = errno;
    EXPECT_EQ(started, c.starts);
    if (started) {
        screen_->pixel[0][0] ^= 1;
        recorder.take(*screen_, t0 + 20ms);
        EXPECT_FALSE(recorder.stop(t0 + 40ms));
        error = errno;
    }
    c.undo();
    EXPECT_EQ(error, c.error) << std::strerror(error);
    EXPECT_EQ(files(), before);
}

// Files no larger than this, and writing past it an error rather than a
// signal: the first frame of noise is far larger.
constexpr rlim_t kFileSizeLimit = 4096;
rlimit saved_limit;

void limit_file_size() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_limit);
    rlimit limit = saved_limit;
    limit.rlim_cur = kFileSizeLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
}

void unlimit_file_size() {
    setrlimit(RLIMIT_FSIZE, &saved_limit);
    std::signal(SIGXFSZ, SIG_DFL);
}

const UnwritableCase kUnwritableCases[] = {
    {"folder_missing", "missing/run.gif", [](const fs::path&) {}, [] {}, false, ENOENT},
    {"name_taken_by_a_folder", "run.gif", [](const fs::path& gif) { fs::create_directory(gif); }, [] {}, true, EISDIR},
    {"file_too_large", "run.gif", [](const fs::path&) { limit_file_size(); }, unlimit_file_size, true, EFBIG},
};

INSTANTIATE_TEST_SUITE_P(GifRecorder, Unwritable, testing::ValuesIn(kUnwritableCases), test_cases::CaseName());

}  // namespace
