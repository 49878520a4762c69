// The key script of mervo-scripted.
#include <gtest/gtest.h>

#include "platform/key_script/script.h"

namespace {

using namespace platform::key_script;

// Flattens a step for comparison: a character key gives its code, a key without one gives 0 and
// its scan code, so {Up} is {0, 72}. Every command gives an empty list, so callers must tell
// commands apart by other means.
std::vector<uint8_t> key_codes(const Step& step) {
    const Key* key = std::get_if<Key>(&step);
    if (!key) return {};
    if (key->code == 0) return {0, key->scan_code};
    return {key->code};
}

// Takes the script by value because next() uses it up, while the callers hold theirs as const.
std::vector<Step> steps_of(Script script) {
    std::vector<Step> steps;
    while (!script.at_end()) steps.push_back(script.next());
    return steps;
}

TEST(Script, KeysByNameAndByCharacter) {
    struct Case {
        const char* text;
        std::vector<uint8_t> codes;
    };
    // Ctrl with a letter gives the letter's place in the alphabet, 3 for C and 26 for Z, whichever
    // case it is written in. The opening brace is doubled to type itself; a closing one outside a
    // name stands for itself.
    const Case cases[] = {
        {"r", {'r'}},          {"{Enter}", {13}},    {"{Esc}", {27}},      {"{Tab}", {9}},
        {"{BS}", {8}},         {"{{", {'{'}},        {"}", {'}'}},         {"{Ctrl+C}", {3}},
        {"{Ctrl+Z}", {26}},    {"{Ctrl+a}", {1}},    {"{Up}", {0, 72}},    {"{Down}", {0, 80}},
        {"{Left}", {0, 75}},   {"{Right}", {0, 77}}, {"{Home}", {0, 71}},  {"{End}", {0, 79}},
        {"{PgUp}", {0, 73}},   {"{PgDn}", {0, 81}},  {"{Ins}", {0, 82}},   {"{Del}", {0, 83}},
        {"{F1}", {0, 59}},     {"{F10}", {0, 68}},   {"{F11}", {0, 133}},  {"{F12}", {0, 134}},
        {"{Alt+X}", {0, 45}},  {"{Alt+q}", {0, 16}}, {" ", {' '}},
        // Names in any case.
        {"{enter}", {13}},     {"{ESC}", {27}},      {"{tAb}", {9}},       {"{bs}", {8}},
        {"{pgdn}", {0, 81}},   {"{UP}", {0, 72}},    {"{f1}", {0, 59}},    {"{f12}", {0, 134}},
        {"{ctrl+c}", {3}},     {"{CTRL+z}", {26}},   {"{alt+x}", {0, 45}}, {"{ALT+Q}", {0, 16}},
        // UTF-8 characters: one key each, the code page 437 code.
        {"\u00e9", {0x82}},    {"\u00c9", {0x90}},   {"\u00fc", {0x81}},   {"\u00a3", {0x9C}},
        {"\u00bd", {0xAB}},    {"\u00a0", {0xFF}},   {"\u25a0", {0xFE}},   {"\u2591", {0xB0}},
        {"\u03b1", {0xE0}},    {"\t", {9}},          {"~", {'~'}},
    };
    for (const Case& c : cases) {
        const Parsed parsed = parse(c.text);
        ASSERT_TRUE(parsed.error.empty()) << c.text << ": " << parsed.error;
        const std::vector<Step> steps = steps_of(parsed.script);
        // Exactly one step is required, so a name read as several separate characters fails here,
        // before steps[0] is looked at.
        ASSERT_EQ(steps.size(), 1u) << c.text;
        EXPECT_EQ(key_codes(steps[0]), c.codes) << c.text;
    }
}

TEST(Script, CommandsAndLineEnds) {
    const Parsed parsed = parse("{clock 1234}R\n5{Enter}\r\n{shot after run}{Record Glider Run}x{RECORD}{close}");
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    const std::vector<Step> steps = steps_of(parsed.script);
    // The newline after R and the \r\n after {Enter} add no steps: clock, R, 5, Enter, shot,
    // record, x, record and close make nine.
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(std::get<Clock>(steps[0]).seconds, 1234);
    EXPECT_EQ(key_codes(steps[1]), std::vector<uint8_t>{'R'});
    EXPECT_EQ(key_codes(steps[3]), std::vector<uint8_t>{13});
    EXPECT_EQ(std::get<Shot>(steps[4]).name, "after run");
    // The command's name may be in any case, but the case and the inner space of its argument are
    // kept.
    EXPECT_EQ(std::get<Record>(steps[5]).name, "Glider Run");
    EXPECT_EQ(key_codes(steps[6]), std::vector<uint8_t>{'x'});
    // A recording may go without a name, which comes back as an empty string; a shot may not.
    EXPECT_EQ(std::get<Record>(steps[7]).name, "");
    EXPECT_TRUE(std::holds_alternative<Close>(steps[8]));
}

TEST(Script, UnknownNamesAreErrors) {
    // Function keys run from F1 to F12, Ctrl takes a letter, the clock takes a number and a shot
    // needs a name after the space. The last text ends inside a brace, which only shows once the
    // input is over.
    for (const char* text : {"{Nope}", "{F13}", "{F0}", "{Ctrl+1}", "{clock x}", "{shot }", "abc{Enter"})
        EXPECT_FALSE(parse(text).error.empty()) << text;
}

TEST(Script, ErrorsSayWhatAndOnWhichLine) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Long enough to pass every limit on what may stand between braces. After "{shot " it is
    // reported as a name that is too long, even with no closing brace; without a command it counts
    // as an unclosed brace, even though a '}' does follow.
    const std::string unclosed(400, 'a');
    const std::string too_long = "a shot's name is longer than 251 bytes";
    const Case cases[] = {
        {"x\n{shot last}", "line 2: {shot last}: last.png is the screen when the script runs out"},
        {"{shot " + std::string(252, 'a') + "}", "line 1: " + too_long},
        {"{Shot " + std::string(300, 'a') + "}", "line 1: " + too_long},
        {"\n{shot " + unclosed, "line 2: " + too_long},
        {"ab\n{Enter}\r\n{Nope}x", "line 3: unknown key or command {Nope}"},
        {"{shot ../x}", "line 1: {shot ../x}: a shot's name is a file name"},
        {"{shot a/b}", "line 1: {shot a/b}: a shot's name is a file name"},
        {"{shot /tmp/x}", "line 1: {shot /tmp/x}: a shot's name is a file name"},
        {"{shot .}", "line 1: {shot .}: a shot's name is a file name"},
        {"{shot ..}", "line 1: {shot ..}: a shot's name is a file name"},
        {"{record a/b}", "line 1: {record a/b}: a recording's name is a file name"},
        {"{record ..}", "line 1: {record ..}: a recording's name is a file name"},
        {"\n{record last}", "line 2: {record last}: a recording's name is a file name"},
        {"{record " + std::string(247, 'r') + "}", "line 1: a recording's name is longer than 246 bytes"},
        {"{recording}", "line 1: unknown key or command {recording}"},
        {"\n{" + unclosed + "}", "line 2: a '{' without its '}': {aaaa"},
        {"x{shot a", "line 1: a '{' without its '}': {shot a"},
        {"x{", "line 1: a '{' without its '}'"},
        {std::string("a\0b", 3), "line 1: a NUL byte, which no key types"},
        {"\xff", "line 1: a byte that is not UTF-8"},
        {"\xe9t\xe9", "line 1: a byte that is not UTF-8"},      // Latin-1, not UTF-8
        {"\xc3", "line 1: a byte that is not UTF-8"},          // cut short by the end
        {"\xc3(", "line 1: a byte that is not UTF-8"},         // cut short by another character
        {"\xc0\xaf", "line 1: a byte that is not UTF-8"},      // overlong '/'
        {"\xed\xa0\x80", "line 1: a byte that is not UTF-8"},  // a surrogate
        {"\u20ac", "line 1: U+20AC, a character that no key types"},
        {"\n\n\U0001F600", "line 3: U+1F600, a character that no key types"},
    };
    for (const Case& c : cases) {
        const std::string error = parse(c.text).error;
        // Compares only as much of the message as the case spells out, so a case may stop early,
        // as the one with "{aaaa" does. A message shorter than expected still fails.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.text;
    }
}

TEST(Script, ShotNamesAreKeptAsWritten) {
    // 251 bytes: the longest name that leaves room for ".png".
    for (const std::string& name : std::initializer_list<std::string>{
             "After Run", "\u00e9t\u00e9", ".hidden", "a..b", "...", "Last", "last.png", std::string(251, 'n')}) {
        // Only the exact name "last" is taken: "Last" and "last.png" pass, as do names with dots
        // that are not just "." or "..". The upper-case SHOT must not change the case of the name.
        const Parsed parsed = parse("{SHOT " + name + "}");
        ASSERT_TRUE(parsed.error.empty()) << name << ": " << parsed.error;
        const std::vector<Step> steps = steps_of(parsed.script);
        ASSERT_EQ(steps.size(), 1u) << name;
        EXPECT_EQ(std::get<Shot>(steps[0]).name, name);
    }
}

// A file comes in pieces that may cut a brace name or a character
// anywhere: every cut gives the same steps, or the same error, as the
// whole text.
TEST(Script, PiecesOfAnySizeReadAsTheWhole) {
    // One script without errors that mixes keys, commands and multi-byte characters, then four
    // that fail in different ways: an unknown name after good input, a character cut off by the
    // end, a brace left open, and a name past its limit.
    const std::string scripts[] = {
        "{clock 7}x\u00e9\u25a0{Enter}\r\n{{}{F12}{shot \u00e9t\u00e9}ab{record r\u00e9}{Alt+Q}{record}{close}\n",
        "ok\n\u00e9{Nope}",
        "ab\u00e9\xc3",
        "x{shot a",
        "{shot " + std::string(400, 'a') + "}",
    };
    for (const std::string& text : scripts) {
        const Parsed whole = parse(text);
        const std::vector<Step> expected = steps_of(whole.script);
        // Size 1 cuts between every two bytes, also inside é and \r\n; the largest size leaves
        // just the last byte for a second piece.
        for (size_t size = 1; size < text.size(); ++size) {
            Parser parser;
            // Feeding stops at the first piece the parser turns down; substr shortens the last
            // piece to what is left.
            for (size_t at = 0; at < text.size() && parser.feed(std::string_view(text).substr(at, size));) at += size;
            // Called even after a refused piece, and must then leave the first error standing. For
            // "x{shot a" and the cut-off character, the end of the input is what makes them
            // errors.
            parser.finish();
            EXPECT_EQ(parser.error(), whole.error) << text << " in pieces of " << size;
            // After an error only the message is compared, not the steps read before it.
            if (!whole.error.empty()) continue;
            const std::vector<Step> steps = steps_of(parser.take_script());
            // Must stop the test on a mismatch, since the loop below indexes both lists with the
            // same i.
            ASSERT_EQ(steps.size(), expected.size()) << text << " in pieces of " << size;
            for (size_t i = 0; i < steps.size(); ++i) {
                // The variant's index compares the kind of step. It is needed beside key_codes,
                // which gives the same empty list for a shot and a clock; their names and seconds
                // are compared below.
                EXPECT_EQ(steps[i].index(), expected[i].index()) << text << " step " << i;
                EXPECT_EQ(key_codes(steps[i]), key_codes(expected[i])) << text << " step " << i;
                if (const auto* shot = std::get_if<Shot>(&steps[i])) {
                    EXPECT_EQ(shot->name, std::get<Shot>(expected[i]).name);
                }
                if (const auto* record = std::get_if<Record>(&steps[i])) {
                    EXPECT_EQ(record->name, std::get<Record>(expected[i]).name);
                }
                if (const auto* clock = std::get_if<Clock>(&steps[i])) {
                    EXPECT_EQ(clock->seconds, std::get<Clock>(expected[i]).seconds);
                }
            }
        }
    }
}

// Keys and commands come back in the order written, with keys of two codes
// kept whole, however commands and keys fall.
TEST(Script, StepsComeBackInOrder) {
    // Covers a command before the first key, two commands in a row on both sides of a key,
    // one-code and two-code keys side by side, and a command after the last key.
    const Parsed parsed = parse("{clock 5}{shot a}{Up}b{clock 6}{clock 7}{F1}{shot c}{close}");
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    // A copy that can change, as next() moves the script on and `parsed` is const.
    Script script = parsed.script;
    // peek() must not use the step up: the next() that follows still gives the same clock, with 5
    // seconds.
    EXPECT_TRUE(std::holds_alternative<Clock>(script.peek()));
    EXPECT_EQ(std::get<Clock>(script.next()).seconds, 5);
    EXPECT_EQ(std::get<Shot>(script.next()).name, "a");
    // The 0 and the 72 come back as one step; if they were split, the 72 would be taken for the
    // character 'H' and 'b' would come a step late.
    EXPECT_EQ(key_codes(script.next()), (std::vector<uint8_t>{0, 72}));
    EXPECT_EQ(key_codes(script.next()), std::vector<uint8_t>{'b'});
    EXPECT_EQ(std::get<Clock>(script.next()).seconds, 6);
    EXPECT_EQ(std::get<Clock>(script.next()).seconds, 7);
    EXPECT_EQ(key_codes(script.next()), (std::vector<uint8_t>{0, 59}));
    EXPECT_EQ(std::get<Shot>(script.next()).name, "c");
    // All keys are used up by now, but the script is not at its end while a command is still to
    // come.
    EXPECT_FALSE(script.at_end());
    EXPECT_TRUE(std::holds_alternative<Close>(script.next()));
    EXPECT_TRUE(script.at_end());
}

}  // namespace
