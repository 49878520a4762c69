// C)reate: the editor on the text console, and the main screen after it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "harness/screen_reader.h"
#include "harness/named_cases.h"
#include "harness/reference.h"
#include "harness/session.h"

namespace {

using test_cases::PrintTo;

// The console's text row `row` (from 1) of a shot: 80 × 25 cells of 8 × 16
// pixels, centred on the 480 lines of the screen.
std::string console_row(const platform::IndexedPicture& shot, int row) {
    std::string text;
    for (int col = 0; col < 80; ++col) {
        // Light grey text on black: read the cell as white on black.
        platform::IndexedPicture cell;
        cell.width = 8;
        cell.height = 16;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x)
                cell.pixels.push_back(shot.at(col * 8 + x, 40 + (row - 1) * 16 + y) == 7 ? 15 : 0);
        text += console_text(cell, 1, 1, 1);
    }
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

const std::string kGliderLines[] = {"2", "00102", "00012", "01112"};

std::string typed_glider() {
    std::string keys;
    for (const std::string& line : kGliderLines) keys += line + "{Enter}";
    return keys;
}

TEST(Create, EdWritesAPatternThatTheNextRunLoads) {
    const std::string classic = "S3 4 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3{Enter}";
    const Session s = run_session("xCa{Enter}" + typed_glider() + ".{Enter}w glider.txt{Enter}{shot ed}q{Enter}" +
                                  "{shot back}" + classic + "Fglider.txt{Enter}4{Enter}{shot glider}");
    EXPECT_EQ(s.status, kScriptUsedUp);
    EXPECT_EQ(s.file("glider.txt"), "2\n00102\n00012\n01112\n");

    const auto ed = s.shot("ed");
    EXPECT_TRUE(matches_reference(ed, "ed-console"));
    EXPECT_EQ(console_row(ed, 1), "a");
    EXPECT_EQ(console_row(ed, 7), "w glider.txt");
    EXPECT_EQ(console_row(ed, 8), "20");  // ed's count of the bytes written

    // Back on the main screen: frame, title bar and menu bar, and the
    // message box band without its outline.
    const auto back = s.shot("back");
    EXPECT_EQ(back.at(0, 300), 15);
    EXPECT_EQ(back.at(620, 10), 2);
    EXPECT_EQ(back.at(620, 30), 5);
    for (int y = 41; y <= 71; ++y) ASSERT_EQ(back.at(300, y), 0) << y;
    EXPECT_EQ(back.palette[0], platform::kStandardPalette[1]);

    EXPECT_TRUE(matches_reference(s.shot("glider"), "glider-after-four"));
}

TEST(Create, WithNoEditorTheMessageBoxSaysSoUntilAKeyThenTheMenuComesBack) {
    // F1 gives two codes; the second must not be taken for a command.
    const Session s = run_session("xC{shot message}{F1}{shot menu}", {}, "/nonexistent");
    EXPECT_EQ(s.status, kScriptUsedUp);
    // The transcript holds the console's rows as the command left them.
    EXPECT_NE(s.file("transcript.txt").find("ed: not found"), std::string::npos) << s.file("transcript.txt");
    const std::string message = "Cannot run ed: not found - press a key";
    const auto shown = s.shot("message");
    EXPECT_EQ(console_text(shown, 4, 2, 1 + static_cast<int>(message.size())), message);
    EXPECT_EQ(shown.at(620, 10), 2);  // on the main screen

    const auto menu = s.shot("menu");
    EXPECT_EQ(menu.at(620, 10), 2);  // the main screen is back
    EXPECT_EQ(console_text(menu, 4, 2, 79), std::string(78, ' '));  // with its message box empty
    for (int y = 72; y <= 468; ++y)
        for (int x = 2; x < 638; ++x) ASSERT_EQ(menu.at(x, y), 0) << x << "," << y;  // the world is empty
}

// Output that crashed the terminal's emulator, and with it the program and
// ed's unsaved buffer: printed by a command that ed runs, or by ed itself
// from a file it edits. ed and the program go on.
struct HostileEdOutput {
    const char* name;
    std::string keys;  // typed to ed before it quits
    std::vector<std::pair<std::string, std::string>> files;
};

std::string control_sequence(char separator) {
    std::string sequence = "\\033[1";
    for (int i = 0; i < 16; ++i) sequence += std::string(1, separator) + "1";
    return sequence + "m";
}

const HostileEdOutput kHostileEdOutput[] = {
    {"SeventeenParameters", "!printf '" + control_sequence(';') + "shown\\n'{Enter}", {}},
    {"SixteenColons", "!printf '" + control_sequence(':') + "shown\\n'{Enter}", {}},
    {"FileWithSeventeenParameters", "e hostile.txt{Enter},p{Enter}",
     {{"hostile.txt", "\033[1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1mshown\n"}}},
};

class CreateWithHostileOutput : public ::testing::TestWithParam<HostileEdOutput> {};

TEST_P(CreateWithHostileOutput, GoesOn) {
    const Session s = run_session("xc" + GetParam().keys + "q{Enter}", GetParam().files);
    EXPECT_EQ(s.status, kScriptUsedUp);
    // The line the output showed, apart from the typed line that echoes it.
    EXPECT_NE(s.file("transcript.txt").find("\nshown\n"), std::string::npos) << s.file("transcript.txt");
}

INSTANTIATE_TEST_SUITE_P(Create, CreateWithHostileOutput, ::testing::ValuesIn(kHostileEdOutput),
                         test_cases::CaseName());

}  // namespace
