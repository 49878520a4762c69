// The drawing primitives, pixel by pixel, on the indexed screen.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <utility>

#include "harness/graphics_mode.h"
#include "platform/graphics.h"

namespace {

// Each test enters graphics mode afresh, then draws on the one shared screen and judges the result
// by reading pixels back. A test that draws several figures in one colour clears the screen
// between them, or its counts would add up.
class Graphics : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the framework skip the test body, so nothing draws without a
        // graphics mode.
        ASSERT_TRUE(enter_graphics());
    }

    // The pixels of colour `color` on the whole screen.
    static std::set<std::pair<int, int>> pixels_of(int color) {
        std::set<std::pair<int, int>> found;
        // Both limits are the last valid coordinate, not the size, hence `<=`.
        for (int y = 0; y <= getmaxy(); ++y)
            for (int x = 0; x <= getmaxx(); ++x)
                if (getpixel(x, y) == color) found.insert({x, y});
        return found;
    }
    static int count_of(int color) { return static_cast<int>(pixels_of(color).size()); }
};

TEST_F(Graphics, StartsWithTheDefaults) {
    EXPECT_EQ(getmaxx(), 639);
    EXPECT_EQ(getmaxy(), 479);
    EXPECT_EQ(getcolor(), 15);
    EXPECT_EQ(getx(), 0);
    EXPECT_EQ(gety(), 0);
    EXPECT_EQ(count_of(0), 640 * 480);
    EXPECT_EQ(platform::screen.palette[0], 0xFF000000u);
    // A bar of one pixel makes the current fill colour readable through getpixel.
    bar(10, 10, 10, 10);
    EXPECT_EQ(getpixel(10, 10), 15);  // solid fill in white
    EXPECT_EQ(std::string(grapherrormsg(grNotDetected)), "Graphics hardware not detected");
}

TEST_F(Graphics, LinesDrawBothEndPointsAndTheRightNumberOfPixels) {
    struct Case {
        int x1, y1, x2, y2, pixels;
    };
    // The expected count is the longer of the two distances plus one, since both ends are drawn:
    // from 200,300 to 50,250 that is 150 + 1 = 151.
    const Case cases[] = {
        {10, 20, 110, 20, 101},   // flat
        {300, 5, 300, 405, 401},  // steep, vertical
        {0, 0, 99, 99, 100},      // diagonal
        {200, 300, 50, 250, 151}, // reversed, shallow
        {60, 400, 70, 100, 301},  // reversed, steep
        {5, 5, 5, 5, 1},          // a point
    };
    for (const Case& c : cases) {
        cleardevice();
        setcolor(3);
        line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(count_of(3), c.pixels) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
        EXPECT_EQ(getpixel(c.x1, c.y1), 3);
        EXPECT_EQ(getpixel(c.x2, c.y2), 3);
    }
}

TEST_F(Graphics, LineIsConnectedWithOnePixelPerMajorStep) {
    setcolor(9);
    line(20, 30, 420, 170);
    const auto pixels = pixels_of(9);
    std::set<int> columns;
    for (auto [x, y] : pixels) {
        columns.insert(x);
        // Each pixel lies within half a pixel of the true line.
        const double ideal = 30 + (x - 20) * 140.0 / 400.0;
        // Halfway cases may round either way: at x = 30 the ideal is 33.5, so 33 and 34 both pass.
        // The 1e-9 absorbs floating-point error.
        EXPECT_LE(std::abs(y - ideal), 0.5 + 1e-9) << x;
    }
    // Equal sizes mean that no column holds two pixels, as x is the major axis here.
    EXPECT_EQ(columns.size(), pixels.size());
}

TEST_F(Graphics, RectangleAndBar) {
    setcolor(4);
    rectangle(10, 20, 30, 25);
    // The outline is 21 wide and 6 high; the sides add only the 4 rows between the corners, which
    // makes 50 pixels.
    EXPECT_EQ(count_of(4), 2 * 21 + 2 * 4);
    for (auto [x, y] : {std::pair{10, 20}, {30, 20}, {10, 25}, {30, 25}}) EXPECT_EQ(getpixel(x, y), 4);
    EXPECT_EQ(getpixel(20, 22), 0);

    setfillstyle(SOLID_FILL, 2);
    bar(100, 200, 109, 204);
    EXPECT_EQ(count_of(2), 10 * 5);  // both corners included, no outline
    EXPECT_EQ(getpixel(100, 200), 2);
    EXPECT_EQ(getpixel(109, 204), 2);
    EXPECT_EQ(getpixel(110, 204), 0);
    EXPECT_EQ(count_of(4), 2 * 21 + 2 * 4);  // bar draws no outline in the drawing colour
}

TEST_F(Graphics, CircleIsSymmetricWithTheRightExtent) {
    setcolor(5);
    circle(320, 240, 50);
    const auto pixels = pixels_of(5);
    for (auto [x, y] : pixels) {
        const int dx = x - 320, dy = y - 240;
        // Two flips and two diagonal swaps, checked for every pixel, together imply all eight
        // mirror images.
        for (auto [mx, my] : {std::pair{-dx, dy}, {dx, -dy}, {dy, dx}, {-dy, -dx}})
            ASSERT_TRUE(pixels.count({320 + mx, 240 + my})) << "mirror of " << dx << "," << dy;
        const double r = std::sqrt(dx * dx + dy * dy);
        EXPECT_NEAR(r, 50, 0.75);
    }
    for (auto [x, y] : {std::pair{370, 240}, {270, 240}, {320, 190}, {320, 290}}) EXPECT_EQ(getpixel(x, y), 5);
    EXPECT_EQ(getpixel(371, 240), 0);
    EXPECT_EQ(getpixel(320, 240), 0);
}

TEST_F(Graphics, EverythingIsClippedAtEveryEdgeAndFarOutside) {
    // Line and fill share colour 6, so one count serves both kinds of drawing.
    setcolor(6);
    setfillstyle(SOLID_FILL, 6);
    line(-100, 10, 700, 10);
    EXPECT_EQ(count_of(6), 640);
    cleardevice();
    // The span of 65535 in each direction does not fit in 16 bits. On the screen x equals y, so
    // the height limits the line to 480 pixels.
    line(SHRT_MIN, SHRT_MIN, SHRT_MAX, SHRT_MAX);
    EXPECT_EQ(count_of(6), 480);  // only the part on the screen, nothing wrapped
    cleardevice();
    bar(-50, -50, 5, 2);
    // Columns 0 to 5 and rows 0 to 2 remain.
    EXPECT_EQ(count_of(6), 6 * 3);
    cleardevice();
    bar(SHRT_MIN, 470, SHRT_MAX, SHRT_MAX);
    EXPECT_EQ(count_of(6), 640 * 10);
    cleardevice();
    // A circle at the corner shows exactly its quarter on the screen.
    circle(0, 0, 10);
    const auto corner = pixels_of(6);
    cleardevice();
    // The same circle drawn wholly on the screen supplies the expected quarter, shifted back by
    // 100 to compare.
    circle(100, 100, 10);
    std::set<std::pair<int, int>> quarter;
    for (auto [x, y] : pixels_of(6))
        if (x >= 100 && y >= 100) quarter.insert({x - 100, y - 100});
    EXPECT_EQ(corner, quarter);
    cleardevice();
    // From here on only the text may leave pixels: "A" shows at most its top left 4 by 4, and "B"
    // starts at x = 644, past the edge.
    circle(SHRT_MAX, SHRT_MAX, 100);
    rectangle(700, 500, 800, 600);
    putpixel(640, 0, 6);
    putpixel(-1, 0, 6);
    putpixel(0, 480, 6);
    moveto(636, 476);
    outtext("AB");
    for (auto [x, y] : pixels_of(6)) EXPECT_TRUE(x >= 636 && y >= 476) << x << "," << y;
    EXPECT_EQ(getpixel(-5, -5), 0);
}

TEST_F(Graphics, BackgroundColourRecoloursWhatIsDrawnInColourZero) {
    setcolor(1);
    line(0, 0, 10, 0);
    setbkcolor(1);
    EXPECT_EQ(platform::screen.palette[0], platform::kStandardPalette[1]);
    EXPECT_EQ(platform::screen.palette[1], platform::kStandardPalette[1]);  // colour 1 stays blue
    EXPECT_EQ(getpixel(100, 100), 0);  // indices are untouched; the palette shows them blue
    setbkcolor(4);
    EXPECT_EQ(platform::screen.palette[0], 0xFFAA0000u);
}

TEST_F(Graphics, ClearDeviceBlanksTheScreenAndHomesThePosition) {
    setfillstyle(SOLID_FILL, 7);
    bar(0, 0, 639, 479);
    // Moved away from the origin first, so that the zeros below can only come from clearing.
    moveto(300, 200);
    cleardevice();
    EXPECT_EQ(count_of(0), 640 * 480);
    EXPECT_EQ(getx(), 0);
    EXPECT_EQ(gety(), 0);
}

TEST_F(Graphics, OuttextSetsOnlyGlyphPixelsAndAdvancesEightPerCharacter) {
    setfillstyle(SOLID_FILL, 1);
    bar(0, 0, 100, 20);
    setcolor(14);
    moveto(10, 5);
    outtext("H");
    EXPECT_EQ(getx(), 18);
    EXPECT_EQ(gety(), 5);
    // The glyph's cell lies wholly inside the band, so each pixel it sets takes exactly one from
    // the band's 101 * 21.
    const int set = count_of(14);
    EXPECT_GT(set, 8);
    EXPECT_EQ(count_of(1), 101 * 21 - set);  // the rest of the cell keeps the band
    for (auto [x, y] : pixels_of(14)) EXPECT_TRUE(x >= 10 && x < 18 && y >= 5 && y < 13);
    outtext("ello");
    // Four more characters: 18 + 4 * 8 = 50.
    EXPECT_EQ(getx(), 50);
    outtext("");
    EXPECT_EQ(getx(), 50);
}

TEST_F(Graphics, SetGraphModeComesBackClearedWithTheDefaults) {
    // Every setting is moved off its default first, so that a value surviving the mode change
    // would show.
    setcolor(3);
    setbkcolor(1);
    setfillstyle(SOLID_FILL, 5);
    bar(0, 0, 10, 10);
    moveto(9, 9);
    restorecrtmode();
    setgraphmode(getgraphmode());
    EXPECT_EQ(getcolor(), 15);
    EXPECT_EQ(platform::screen.palette[0], 0xFF000000u);
    EXPECT_EQ(count_of(0), 640 * 480);
    EXPECT_EQ(getx(), 0);
    bar(0, 0, 0, 0);
    EXPECT_EQ(getpixel(0, 0), 15);
}

}  // namespace
