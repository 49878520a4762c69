// Indexed PNG files: what cannot be written whole is reported, with
// nothing of libpng's left behind, and what no PNG can hold is refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/pictures/png.h"
#include "harness/named_cases.h"

namespace {

using test_cases::PrintTo;

platform::IndexedPicture screen_sized(const std::function<uint8_t(int x, int y)>& pixel) {
    platform::IndexedPicture picture;
    picture.width = 640;
    picture.height = 480;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(pixel(x, y));
    for (uint32_t i = 0; i < 16; ++i) picture.palette.push_back(0xFF000000u | i * 0x111111u);
    return picture;
}

struct FullDiskCase {
    const char* name;
    std::function<uint8_t(int x, int y)> pixel;
};

class FullDisk : public testing::TestWithParam<FullDiskCase> {};

// A plain picture compresses into less than the C library's buffer, so
// only the last flush meets the full disk; noise fills the buffer many
// times over, and libpng's own write meets it and jumps out.
TEST_P(FullDisk, WritingReportsFailure) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    EXPECT_FALSE(platform::write_png("/dev/full", screen_sized(GetParam().pixel)));
}

const FullDiskCase kFullDiskCases[] = {
    {"plain", [](int, int) { return uint8_t{1}; }},
    {"noise", [](int x, int y) { return static_cast<uint8_t>((x * 7919u + y * 104729u) * 2654435761u >> 28); }},
};

INSTANTIATE_TEST_SUITE_P(Png, FullDisk, testing::ValuesIn(kFullDiskCases), test_cases::CaseName());

struct UnwritableCase {
    const char* name;
    std::function<void(platform::IndexedPicture&)> spoil;
};

class Unwritable : public testing::TestWithParam<UnwritableCase> {};

TEST_P(Unwritable, IsRefusedAndNoFileIsMade) {
    platform::IndexedPicture picture = screen_sized([](int, int) { return uint8_t{0}; });
    GetParam().spoil(picture);
    const auto path = std::filesystem::temp_directory_path() / ("mervo-png-" + std::to_string(getpid()) + ".png");
    EXPECT_FALSE(platform::write_png(path.string(), picture));
    EXPECT_FALSE(std::filesystem::exists(path));
    std::filesystem::remove(path);
}

const UnwritableCase kUnwritableCases[] = {
    {"no_palette", [](platform::IndexedPicture& p) { p.palette.clear(); }},
    {"palette_of_257", [](platform::IndexedPicture& p) { p.palette.resize(257); }},
    {"pixels_missing", [](platform::IndexedPicture& p) { p.pixels.pop_back(); }},
};

INSTANTIATE_TEST_SUITE_P(Png, Unwritable, testing::ValuesIn(kUnwritableCases), test_cases::CaseName());

}  // namespace
