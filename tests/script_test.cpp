// The key script of mervo-scripted.
#include <gtest/gtest.h>

#include "platform/script/script.h"

namespace {

using namespace platform::script;

// A key with code 0 becomes two bytes, that 0 and then its scan code, so {Up} gives {0, 72}; other
// keys give one. A step that is no Key gives an empty list, which matches none of the expected
// ones, so the comparison fails instead of throwing.
std::vector<uint8_t> key_codes(const Step& step) {
    const Key* key = std::get_if<Key>(&step);
    if (!key) return {};
    if (key->code == 0) return {0, key->scan_code};
    return {key->code};
}

// Works on its own copy, because next() moves the script on and the callers hold theirs const.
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
    // Ctrl gives a letter's place in the alphabet whatever its case: a is 1, C is 3. F11 is listed
    // beside F10 because the scan codes jump there, from 68 to 133.
    const Case cases[] = {
        {"r", {'r'}},          {"{Enter}", {13}},    {"{Esc}", {27}},      {"{Tab}", {9}},
        {"{BS}", {8}},         {"{{", {'{'}},        {"}", {'}'}},         {"{Ctrl+C}", {3}},
        {"{Ctrl+Z}", {26}},    {"{Ctrl+a}", {1}},    {"{Up}", {0, 72}},    {"{Down}", {0, 80}},
        {"{Left}", {0, 75}},   {"{Right}", {0, 77}}, {"{Home}", {0, 71}},  {"{End}", {0, 79}},
        {"{PgUp}", {0, 73}},   {"{PgDn}", {0, 81}},  {"{Ins}", {0, 82}},   {"{Del}", {0, 83}},
        {"{F1}", {0, 59}},     {"{F10}", {0, 68}},   {"{F11}", {0, 133}},  {"{F12}", {0, 134}},
        {"{Alt+X}", {0, 45}},  {"{Alt+q}", {0, 16}}, {" ", {' '}},
    };
    for (const Case& c : cases) {
        const Parsed parsed = parse(c.text);
        ASSERT_TRUE(parsed.error.empty()) << c.text << ": " << parsed.error;
        const std::vector<Step> steps = steps_of(parsed.script);
        ASSERT_EQ(steps.size(), 1u) << c.text;
        EXPECT_EQ(key_codes(steps[0]), c.codes) << c.text;
    }
}

TEST(Script, CommandsAndLineEnds) {
    // Line ends add no step, so six remain: clock, R, 5, Enter, shot, close.
    const Parsed parsed = parse("{clock 1234}R\n5{Enter}\r\n{shot after run}{close}");
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    const std::vector<Step> steps = steps_of(parsed.script);
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(std::get<Clock>(steps[0]).seconds, 1234);
    EXPECT_EQ(key_codes(steps[1]), std::vector<uint8_t>{'R'});
    EXPECT_EQ(key_codes(steps[3]), std::vector<uint8_t>{13});
    EXPECT_EQ(std::get<Shot>(steps[4]).name, "after run");
    EXPECT_TRUE(std::holds_alternative<Close>(steps[5]));
}

TEST(Script, UnknownNamesAreErrors) {
    // The last text starts with good keys, yet its unclosed brace must still fail the whole parse.
    for (const char* text : {"{Nope}", "{F13}", "{F0}", "{Ctrl+1}", "{clock x}", "{shot }", "abc{Enter"})
        EXPECT_FALSE(parse(text).error.empty()) << text;
}

}  // namespace
