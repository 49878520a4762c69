// The text the graphics screen shows, as the page's screen readers get it:
// outtext and console text by rows of console cells, less what bars cover.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/graphics_mode.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/null/null_backend.h"
#include "platform/text/shown_text.h"

namespace {

using Rows = std::vector<std::string>;

class ShownText : public ::testing::Test {
protected:
    void SetUp() override {
        enter_graphics();
        platform::null::reset();
        platform::take_shown_text();
    }
};

TEST_F(ShownText, OuttextAndConsoleTextLandInTheCellsUnderThem) {
    moveto(230, 5);
    outtext("TITLE");
    moveto(2, 50);  // 8 × 8 letters, off the cells' grid
    outtext("Enter >");
    gotoxy(35, 4);
    cprintf("12");
    EXPECT_EQ(platform::take_shown_text(), (Rows{std::string(29, ' ') + "TITLE", "Enter >" + std::string(27, ' ') + "12"}));
    // Written over, a cell holds the later character.
    gotoxy(36, 4);
    cprintf("5");
    EXPECT_EQ(platform::take_shown_text().back(), "Enter >" + std::string(27, ' ') + "15");
}

TEST_F(ShownText, ABarEmptiesItsCellsAndTheNextLookStillGivesWhatTheyHeldLast) {
    gotoxy(1, 1);
    cprintf("heading");
    for (const char* status : {"Generation 1", "Generation 2"}) {
        setfillstyle(SOLID_FILL, 1);
        bar(2, 43, 637, 66);
        gotoxy(2, 4);
        cprintf("%s", status);
    }
    bar(2, 43, 637, 66);  // the run is over: the box emptied
    EXPECT_EQ(platform::take_shown_text(), (Rows{"heading", " Generation 2"}));
    EXPECT_EQ(platform::take_shown_text(), (Rows{"heading"}));
    // A bar over part of a row leaves the rest; one that covers no text
    // keeps nothing.
    gotoxy(1, 10);
    cprintf("left right");
    bar(0, 144, 40, 159);
    bar(0, 300, 639, 400);
    EXPECT_EQ(platform::take_shown_text(), (Rows{"heading", "     right"}));
}

TEST_F(ShownText, ScrollsWithConsoleTextAndGoesWithAClearedScreen) {
    gotoxy(1, 1);
    cprintf("first");
    gotoxy(1, 30);
    cprintf("last\n");
    EXPECT_EQ(platform::take_shown_text(), (Rows{"last"}));
    cprintf("more");
    EXPECT_EQ(platform::take_shown_text(), (Rows{"last", "more"}));
    cleardevice();
    EXPECT_EQ(platform::take_shown_text(), Rows{});
}

}  // namespace
