// Where the picture goes: the window's scale on a desktop, and the picture
// integer-scaled and centred in whatever the window draws on.
#include "platform/window/picture_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "harness/named_cases.h"

namespace {

using test_cases::PrintTo;

// Holds two layout calculations against tables of sizes: the scale chosen for a desktop, and the
// rectangle that the 640 by 480 picture takes in a drawable area. Each table row becomes one test.
// No window is opened, since both functions take plain numbers.
struct DesktopCase {
    const char* name;
    int width, height;
    int scale;
};

class WindowScale : public testing::TestWithParam<DesktopCase> {};

TEST_P(WindowScale, FitsNinetyPercentOfTheDesktop) {
    EXPECT_EQ(platform::window::window_scale(GetParam().width, GetParam().height), GetParam().scale);
}

const DesktopCase kDesktops[] = {
    {"vga_sized", 640, 480, 1},
    {"smaller_than_the_picture", 320, 200, 1},
    {"xga", 1024, 768, 1},
    {"just_too_small_for_two", 1421, 1066, 1},
    {"just_big_enough_for_two", 1423, 1067, 2},
    {"full_hd", 1920, 1080, 2},
    {"wide_4k", 3840, 2160, 4},
    {"tall_portrait", 1080, 1920, 1},
};

INSTANTIATE_TEST_SUITE_P(Layout, WindowScale, testing::ValuesIn(kDesktops), test_cases::CaseName());

struct DrawableCase {
    const char* name;
    int width, height;
    SDL_Rect picture;
};

class PictureRect : public testing::TestWithParam<DrawableCase> {};

TEST_P(PictureRect, IsScaledAndCentred) {
    const SDL_Rect got = platform::window::picture_rect(GetParam().width, GetParam().height);
    const SDL_Rect& want = GetParam().picture;
    // SDL_Rect has no == of its own, so the fields are compared as arrays.
    EXPECT_EQ((std::array{got.x, got.y, got.w, got.h}), (std::array{want.x, want.y, want.w, want.h}));
}

// Each margin is half of what is left: 1300 by 1000 leaves 20 and 40, so the picture starts at 10,
// 20. At 600 by 400 the scale stays 1 and the margins turn negative.
const DrawableCase kDrawables[] = {
    {"exact", 640, 480, {0, 0, 640, 480}},
    {"wider", 1000, 480, {180, 0, 640, 480}},
    {"taller", 640, 1000, {0, 260, 640, 480}},
    {"doubled", 1280, 960, {0, 0, 1280, 960}},
    {"doubled_with_room", 1300, 1000, {10, 20, 1280, 960}},
    {"hidpi_4k", 3840, 2160, {640, 120, 2560, 1920}},
    {"odd_margin", 641, 481, {0, 0, 640, 480}},
    {"smaller_than_the_picture", 600, 400, {-20, -40, 640, 480}},
};

INSTANTIATE_TEST_SUITE_P(Layout, PictureRect, testing::ValuesIn(kDrawables), test_cases::CaseName());

}  // namespace
