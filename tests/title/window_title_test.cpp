// The window's title as the program's part and the pace change and notes come and go.
#include "platform/title/window_title.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using platform::WindowTitle;

// The tests set the parts of a title and read the joined text at times they pass in, counted from
// this one, so none waits on a real clock. The parts keep one order whatever order they were set
// in: program part, pace, recording, note. A dash stands only between parts that are present.
const WindowTitle::Time t0 = WindowTitle::Time() + 100s;

// A title whose program part is the program's name alone.
WindowTitle named() {
    WindowTitle title;
    title.set_program_part("Life Simulation Program");
    return title;
}

TEST(WindowTitle, NamesThePaceWhenItIsNotTheDefault) {
    WindowTitle title = named();
    EXPECT_EQ(title.text(t0), "Life Simulation Program");
    title.set_pace("×2");
    EXPECT_EQ(title.text(t0), "Life Simulation Program — pace ×2");
    // An empty pace takes its dash away with it.
    title.set_pace("");
    EXPECT_EQ(title.text(t0), "Life Simulation Program");
}

TEST(WindowTitle, WithoutAProgramPartStartsWithWhatFollows) {
    WindowTitle title;
    EXPECT_EQ(title.text(t0), "");
    title.set_pace("×2");
    title.add_note("saved a.png", t0);
    EXPECT_EQ(title.text(t0), "pace ×2 — saved a.png");
}

TEST(WindowTitle, NamesTheRuleBeforeThePaceAndTheNote) {
    WindowTitle title;
    title.set_program_part("Life Simulation Program — B34/S23");
    EXPECT_EQ(title.text(t0), "Life Simulation Program — B34/S23");
    title.set_pace("×1/2");
    title.add_note("saved a.png", t0);
    EXPECT_EQ(title.text(t0), "Life Simulation Program — B34/S23 — pace ×1/2 — saved a.png");
    // Only the note depends on time: at t0 + 3s it is gone, while the pace outlives the change of
    // program part.
    title.set_program_part("Life Simulation Program — B3/S23");
    EXPECT_EQ(title.text(t0 + 3s), "Life Simulation Program — B3/S23 — pace ×1/2");
}

TEST(WindowTitle, SaysSoWhileRecording) {
    WindowTitle title;
    title.set_program_part("Life Simulation Program — B3/S23");
    title.set_recording(true);
    EXPECT_EQ(title.text(t0), "Life Simulation Program — B3/S23 — recording");
    title.set_pace("×2");
    title.add_note("saved a.png", t0);
    EXPECT_EQ(title.text(t0), "Life Simulation Program — B3/S23 — pace ×2 — recording — saved a.png");
    title.set_recording(false);
    // Replaces the earlier note, though that one's three seconds have not passed; notes do not
    // queue.
    title.add_note("saved mervo-20240101-120000.gif", t0);
    EXPECT_EQ(title.text(t0), "Life Simulation Program — B3/S23 — pace ×2 — saved mervo-20240101-120000.gif");
}

TEST(WindowTitle, ShowsANoteForThreeSeconds) {
    WindowTitle title = named();
    title.set_pace("unlimited");
    title.add_note("saved mervo-20240101-120000.png", t0);
    EXPECT_EQ(title.text(t0 + 2999ms), "Life Simulation Program — pace unlimited — saved mervo-20240101-120000.png");
    // The moment the note ends, which tells a caller when to read the text again. Once nothing is
    // left to expire there is no such moment.
    EXPECT_EQ(title.next_change(t0 + 1s), t0 + 3s);
    EXPECT_EQ(title.text(t0 + 3s), "Life Simulation Program — pace unlimited");
    EXPECT_EQ(title.next_change(t0 + 3s), std::nullopt);
}

TEST(WindowTitle, ANewNoteShowsForThreeSecondsOfItsOwn) {
    WindowTitle title = named();
    title.add_note("first", t0);
    // "first" would have ended at t0 + 3s. "second" counts from its own start, so it still shows
    // at t0 + 4s and ends at t0 + 5s.
    title.add_note("second", t0 + 2s);
    EXPECT_EQ(title.text(t0 + 4s), "Life Simulation Program — second");
    EXPECT_EQ(title.next_change(t0 + 4s), t0 + 5s);
}

}  // namespace
