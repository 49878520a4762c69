// F)ile's names as a user types them: long paths, the key after a file that
// cannot be read, and the sample patterns of an installed program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "harness/screen_reader.h"
#include "harness/screen_view.h"
#include "harness/session.h"

namespace {

namespace fs = std::filesystem;

// A glider, each line ended by 2, and the cells it sets.
const std::string kGlider = "2\n00102\n00012\n01112\n";
const CellList kGliderCells = {{1, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}};

TEST(FileName, AThreeHundredCharacterNameLoads) {
    // Five folders of 58 characters, each with its slash, and a file name
    // of 5: 300 in all.
    std::string name;
    for (char c = 'a'; c < 'f'; ++c) name += std::string(58, c) + "/";
    name += "p.txt";
    ASSERT_EQ(name.size(), 300u);
    const Session s = run_session("xF" + name + "{Enter}0{Enter}{shot after}", {{name, kGlider}});
    EXPECT_EQ(s.status, kScriptUsedUp);
    EXPECT_EQ(live_cells(s.shot("after")), kGliderCells);
}

TEST(FileName, TheKeyThatEndsTheCannotReadMessageReachesNoPrompt) {
    for (const std::string key : {"x", "{Enter}", "{Up}", "{F1}", "{Alt+X}"}) {
        const Session s = run_session("xFnope.txt{Enter}" + key + "{shot passes}5{Enter}{shot typed}");
        EXPECT_EQ(s.status, kScriptUsedUp) << key;
        EXPECT_TRUE(shows_passes_prompt(s.shot("passes"))) << key;
        EXPECT_EQ(console_text(s.shot("passes"), 4, 35, 37), "   ") << key;
        EXPECT_EQ(console_text(s.shot("typed"), 4, 35, 37), "5  ") << key;
    }
}

// mervo-scripted laid out as `make install` lays out mervo under a prefix,
// with the sample patterns; started in an empty folder of its own.
class InstalledProgram : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / "mervo-sessions" / ("installed-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "bin");
        fs::create_directories(root_ / "share" / "mervo");
        fs::create_directories(root_ / "work");
        fs::copy_file(MERVO_SCRIPTED, root_ / "bin" / "mervo-scripted");
        fs::copy(MERVO_PATTERN_DIR, root_ / "share" / "mervo" / "patterns");
    }
    void TearDown() override { fs::remove_all(root_); }

    void write(const fs::path& name, const std::string& content) const {
        fs::create_directories((root_ / "work" / name).parent_path());
        std::ofstream(root_ / "work" / name, std::ios::binary) << content;
    }

    Session run(const std::string& script) const {
        return run_session(script, {}, "", {root_ / "bin" / "mervo-scripted", root_ / "work"});
    }

    fs::path root_;
};

TEST_F(InstalledProgram, FindsTheSamplesWhenTheNameIsNotInTheCurrentFolder) {
    struct Case {
        const char* typed;
        CellList live;
    };
    const CellList glider = {{5, 6}, {6, 7}, {7, 5}, {7, 6}, {7, 7}};
    const Case cases[] = {
        {"patterns/glider.txt", glider},
        {"glider.txt", glider},
        {"patterns/toad.txt", {{48, 45}, {48, 46}, {48, 47}, {49, 44}, {49, 45}, {49, 46}}},
    };
    for (const Case& c : cases) {
        const Session s = run(std::string("xF") + c.typed + "{Enter}0{Enter}{shot after}");
        EXPECT_EQ(s.status, kScriptUsedUp) << c.typed;
        EXPECT_EQ(message_text(s.shot("after")), "") << c.typed;
        EXPECT_EQ(live_cells(s.shot("after")), c.live) << c.typed;
    }
}

TEST_F(InstalledProgram, NamesOfTheCurrentFolderComeFirstAndTheirErrorsStand) {
    write("patterns/glider.txt", "2\n0112\n");
    fs::create_directories(root_ / "work" / "toad.txt");
    struct Case {
        const char* typed;
        const char* message;  // in the box after the name; empty when it loaded
        CellList live;
    };
    const Case cases[] = {
        {"patterns/glider.txt", "", {{1, 2}, {1, 3}}},
        {"toad.txt", "Cannot read \"toad.txt\": Is a directory - press a key", {}},
        {"patterns/none.txt", "Cannot read \"patterns/none.txt\": No such file or directory - press a key", {}},
        {"/patterns/glider.txt", "Cannot read \"/patterns/glider.txt\": No such file or directory - press a key", {}},
    };
    for (const Case& c : cases) {
        const bool loads = *c.message == '\0';
        const Session s = run(std::string("xF") + c.typed + "{Enter}{shot why}" + (loads ? "" : "x") + "0{Enter}{shot after}");
        EXPECT_EQ(s.status, kScriptUsedUp) << c.typed;
        if (loads) EXPECT_TRUE(shows_passes_prompt(s.shot("why"))) << c.typed;
        else EXPECT_EQ(message_text(s.shot("why")), c.message) << c.typed;
        EXPECT_EQ(live_cells(s.shot("after")), c.live) << c.typed;
    }
}

}  // namespace
