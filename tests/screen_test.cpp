// The main screen, the generation display, and the intro and closing
// screens, as the user sees them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "harness/graphics_mode.h"
#include "harness/graphics_mode.h"
#include "harness/screen_reader.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/null/null_backend.h"
#include "source/mervo.h"
#include "source/random_source.h"
#include "harness/reference.h"

namespace {

// A picture owns its pixels, so one taken before further drawing still holds the earlier state and
// can be compared with a later call.
platform::IndexedPicture current_screen() { return platform::picture_of(platform::screen); }

// The screen as start-up leaves it, before the first command.
void draw_main_screen(LiFe& world) {
    enter_graphics();
    // Background colour 1 does not show up as index 1 in the pixels: as in BGI, it changes what
    // index 0 looks like. That is why the tests expect 0 wherever nothing is drawn.
    setbkcolor(1);
    fullrec();
    changebox();
    world.HEADING();
}

// The screen is global to the process while each test gets a fixture of its own, so SetUp resets
// the platform before it draws. The world is built with the fixture and is therefore there when
// SetUp draws with it.
class Screen : public ::testing::Test {
protected:
    void SetUp() override {
        platform::null::reset();
        draw_main_screen(*world);
    }
    std::unique_ptr<LiFe> world = std::make_unique<LiFe>();
};

TEST_F(Screen, VerticalMapOfTheMainScreen) {
    struct Band {
        int top, bottom, color;  // at x = 636, right of every text
    };
    // Both ends of a band count, and the bands follow each other without a gap from 0 to 479, so
    // every row at x = 636 is checked.
    const Band bands[] = {
        {0, 0, 15},  {1, 18, 2},   {19, 19, 15}, {20, 20, 0},   {21, 21, 15}, {22, 39, 5},    {40, 40, 15},
        {41, 41, 0}, {42, 42, 15}, {43, 66, 1},  {67, 67, 15}, {68, 478, 0}, {479, 479, 15},
    };
    for (const Band& b : bands)
        for (int y = b.top; y <= b.bottom; ++y) ASSERT_EQ(getpixel(636, y), b.color) << "y " << y;
    for (int y = 0; y <= 479; ++y) {
        ASSERT_EQ(getpixel(0, y), 15) << "frame, y " << y;
        ASSERT_EQ(getpixel(639, y), 15) << "right edges, y " << y;
        // One pixel in from the frame, the three bars (0 to 19, 21 to 40, 42 to 67) show white
        // left edges, as does the bottom line. The gaps at 20 and 41 and the field from 68 to 478
        // show background there.
        const bool outline_row = y <= 19 || (y >= 21 && y <= 40) || (y >= 42 && y <= 67) || y == 479;
        ASSERT_EQ(getpixel(1, y), outline_row ? 15 : 0) << "left edges, y " << y;
    }
    EXPECT_TRUE(matches_reference(current_screen(), "main-screen"));
}

TEST_F(Screen, TitleAndMenuTextsStandInsideTheirBars) {
    const auto screen = current_screen();
    EXPECT_EQ(graphics_text(screen, 230, 5, 24), " LIFE SIMULATION PROGRAM");
    EXPECT_EQ(graphics_text(screen, 3, 26, 76),
              "  R)andom            F)ile          C)reate           S)etup           E)xit");
    // The rightmost white pixel inside each bar's fill.
    auto rightmost_white = [&](int top, int bottom) {
        // Starting from 0 makes a bar without any white fail the lower bounds below. The scan
        // leaves out x = 0, 1 and 639, which are white edges and not text.
        int right = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = 2; x <= 638; ++x)
                if (screen.at(x, y) == 15) right = std::max(right, x);
        return right;
    };
    const int title_right = rightmost_white(1, 18), menu_right = rightmost_white(22, 39);
    // A character is 8 pixels wide: 24 of them from x = 230 end at 230 + 192 - 1 = 421, and 76
    // from x = 3 end at 610. The lower bounds show that the text really reaches its last
    // characters.
    EXPECT_LE(title_right, 421);
    EXPECT_GT(title_right, 400);
    EXPECT_LE(menu_right, 610);
    EXPECT_GT(menu_right, 590);
}

TEST_F(Screen, ChangeboxErasesEveryTraceAndTwiceIsOnce) {
    const auto empty = current_screen();
    // One text goes in through the console calls, placed by column and row, and one through the
    // graphics calls, placed by pixel; changebox has to remove both.
    gotoxy(2, 4);
    cprintf("%s", "a printed line that must go");
    moveto(2, 50);
    outtext("and a drawn one");
    changebox();
    EXPECT_EQ(current_screen().pixels, empty.pixels);
    changebox();
    EXPECT_EQ(current_screen().pixels, empty.pixels);
}

TEST_F(Screen, StatusLine) {
    struct Case {
        int16_t gen, passes;
        std::string line;
    };
    const std::string gap(39, ' ');
    // Passes left is PASSES less gen, so 10 passes at generation 7 leave 3. The number is set in
    // five places, which -10000 overruns, making its line one character longer than the others.
    const Case cases[] = {
        {0, 10, " Generation #     0" + gap + "Passes left     10  "},
        {0, -5, " Generation #     0" + gap + "Passes left     -5  "},
        {7, 10, " Generation #     7" + gap + "Passes left      3  "},
        {0, -10000, " Generation #     0" + gap + "Passes left  -10000  "},
    };
    for (const Case& c : cases) {
        // DISPLAY leaves gen one higher, so both values are set anew for each case. The screen is
        // not cleared in between: each line must also cover what the last one left.
        world->gen = c.gen;
        world->PASSES = c.passes;
        world->DISPLAY();
        EXPECT_EQ(world->gen, c.gen + 1);
        // The last column counts too: a line of n characters starting in column 2 ends in column 1
        // + n.
        EXPECT_EQ(console_text(current_screen(), 4, 2, 1 + static_cast<int>(c.line.size())), c.line);
    }
}

TEST_F(Screen, DisplayDrawsEveryCellAndReplacesThePreviousGeneration) {
    // Live cells in the border ring (row 0, row 99, column 0) and in the
    // columns beyond the right edge of the screen.
    for (auto [r, c] : {std::pair{0, 0}, {0, 50}, {99, 3}, {99, 90}, {40, 0}, {41, 1}, {42, 91}, {43, 98}, {50, 50}})
        world->critters[r][c] = 1;
    world->PASSES = 10;
    world->DISPLAY();
    // Cell (r, c) is looked for at x = 4 + 7c, y = 72 + 4r, so (99, 3) is at (25, 468). Column 91
    // would come to x = 641, past the last pixel at 639.
    const auto first = current_screen();
    EXPECT_EQ(first.at(4, 72), 14);     // (0, 0)
    EXPECT_EQ(first.at(354, 72), 14);   // (0, 50)
    EXPECT_EQ(first.at(25, 468), 14);   // (99, 3)
    EXPECT_EQ(first.at(634, 468), 14);  // (99, 90), the last visible column
    EXPECT_EQ(first.at(11, 72), 4);     // (0, 1) is dead
    EXPECT_EQ(first.at(5, 72), 0);      // between cells: background
    EXPECT_TRUE(matches_reference(first, "generation-display"));

    // A different generation, then the first again: nothing of the other
    // is left behind, and the picture is the same as before.
    auto other = std::make_unique<LiFe>();
    // The checkerboard changes cells both ways: (0, 0) is live in the first picture and dead here,
    // while (0, 1) is dead there and live here.
    for (int r = 0; r < kGridSize; ++r)
        for (int c = 0; c < kGridSize; ++c) other->critters[r][c] = (r + c) % 2;
    other->PASSES = 10;
    other->DISPLAY();
    // The first DISPLAY moved gen on to 1; without this the status line would differ and so would
    // the pixels.
    world->gen = 0;
    world->DISPLAY();
    EXPECT_EQ(current_screen().pixels, first.pixels);
}

// Counts the draws of the generator behind random().
class CountingSource final : public RandomSource {
public:
    // The wrapped source is only referred to, not owned, and has to outlive this one.
    explicit CountingSource(RandomSource& inner) : inner_(inner) {}
    // The count goes up first, then the inner source's number is passed on unchanged, so counting
    // does not alter what random() yields.
    int draw() override { return ++draws, inner_.draw(); }
    void seed(uint16_t s) override { inner_.seed(s); }
    int draws = 0;

private:
    RandomSource& inner_;
};

class Intro : public ::testing::Test {
protected:
    void SetUp() override {
        platform::null::reset();
        enter_graphics();
        setbkcolor(1);
    }
    // A test's CountingSource is a local that is gone once the test body ends, so the pointer to
    // it must be replaced before anything draws again.
    void TearDown() override { use_random_source(nullptr); }
};

TEST_F(Intro, AnimationMakesItsDrawsAndLeavesWhiteWithTheKeyText) {
    // The current source is fetched before the counting one takes its place; the other way round
    // it could end up wrapping itself.
    CountingSource counting(random_source());
    use_random_source(&counting);
    // A colour other than white, so that the 15 expected below must have been set by DOODLE.
    setcolor(3);
    DOODLE();
    // That is 2475 draws. The exact number matters because a draw more or less would shift every
    // random number that comes after the intro.
    EXPECT_EQ(counting.draws, 2 * (639 + 479) + 239);
    EXPECT_EQ(getcolor(), 15);
    const auto screen = current_screen();
    EXPECT_EQ(graphics_text(screen, 225, 225, 24), "P R E S S  A N Y  K E Y ");
    // The key text is 24 characters of 8 by 8 pixels, hence x 225 to 416 and y 225 to 232. White
    // anywhere else would be a remnant of the animation.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (screen.at(x, y) == 15) {
                ASSERT_TRUE(x >= 225 && x <= 416 && y >= 225 && y <= 232) << x << "," << y;
            }
}

TEST_F(Intro, PanelsCoverTheKeyTextAndClearTheScreenAfterAKey) {
    struct Case {
        const char* name;
        void (*panel)();
        int bottom;
        std::vector<std::pair<int, const char*>> lines;  // x and text, from y = 195 in steps of 15
    };
    const Case cases[] = {
        {"title-panel", OpenMessage, 250,
         {{125, "    L I F E  S I M U L A T I O N  P R O G R A M "},
          {125, "    Written and kept up by the Mervo contributors"},
          {125, "    Free software: copy it and share it with anyone"},
          {125, "       Press any OLD key to Start Program"}}},
        {"credits-panel", Credits, 270,
         {{125, "          C R E D I T S : the Mervo contributors"},
          {110, "  Ideas, patterns and fixes are welcome from everyone"},
          {100, "    If you enjoyed it, pass it on to a friend, and share"},
          {125, "  the finest pattern you found with the contributors."},
          {125, "       Press any OLD key to Exit Program"}}},
    };
    for (const Case& c : cases) {
        // Every panel starts from a fresh graphics screen, not from the one its predecessor
        // cleared.
        SetUp();
        DOODLE();
        // The key is queued beforehand because the panel waits for one before it returns. By then
        // it has cleared the screen, so its look is taken from the screen kept at that wait.
        platform::null::feed("x");
        c.panel();
        const auto& shown = platform::null::screen_at_last_wait();
        EXPECT_TRUE(matches_reference(shown, c.name));
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const auto [x, line] = c.lines[i];
            const int length = static_cast<int>(std::strlen(line));
            EXPECT_EQ(graphics_text(shown, x, 195 + 15 * static_cast<int>(i), length), line) << c.name;
            // The band's right edge is at x = 589, so 588 is the last pixel free for text. From x
            // = 125 that allows 58 characters: 125 + 8 * 58 - 1 = 588.
            EXPECT_LE(x + 8 * length - 1, 588) << c.name << " line " << i << " runs past the band";
        }
        for (int x = 50; x <= 589; ++x) {
            ASSERT_EQ(shown.at(x, 190), 15) << c.name;
            ASSERT_EQ(shown.at(x, c.bottom), 15) << c.name;
        }
        // The band hides the animation's key text: only blue and the
        // panel's own white text remain there.
        for (int y = 225; y <= 232; ++y)
            for (int x = 225; x <= 416; ++x) ASSERT_TRUE(shown.at(x, y) == 1 || shown.at(x, y) == 15) << c.name;
        for (int y = 191; y < c.bottom; ++y)
            for (int x = 51; x <= 588; ++x) ASSERT_TRUE(shown.at(x, y) == 1 || shown.at(x, y) == 15) << c.name;
        // After the key the screen is blank, and white is still the colour.
        for (uint8_t p : current_screen().pixels) ASSERT_EQ(p, 0) << c.name;
        EXPECT_EQ(getcolor(), 15);
    }
}

}  // namespace
