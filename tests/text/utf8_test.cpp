// UTF-8 one character at a time, both ways.
#include <gtest/gtest.h>

#include "platform/text/utf8.h"

namespace {

using namespace platform;

// Checks that append() and decode() undo each other, and how far decode() steps when the bytes are
// wrong. It reports a length either way, so a reader can go on from there, and valid tells the two
// apart. The code points include the edges where the length changes, such as 0x7FF in two bytes
// and 0x800 in three.
TEST(Utf8, CharactersOfEveryLengthGoBothWays) {
    struct Case {
        char32_t code_point;
        std::string bytes;
    };
    const Case cases[] = {
        {U'A', "A"},
        {0x7F, "\x7F"},
        {0xE9, "\xC3\xA9"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x25A0, "\xE2\x96\xA0"},
        {0xFFFD, "\xEF\xBF\xBD"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        std::string written;
        utf8::append(written, c.code_point);
        EXPECT_EQ(written, c.bytes) << std::hex << static_cast<uint32_t>(c.code_point);
        // The z after the character shows that decode() takes the character's own bytes and no
        // more.
        const utf8::Decoded read = utf8::decode(c.bytes + "z");
        EXPECT_TRUE(read.valid) << std::hex << static_cast<uint32_t>(c.code_point);
        EXPECT_EQ(static_cast<uint32_t>(read.code_point), static_cast<uint32_t>(c.code_point));
        EXPECT_EQ(read.length, c.bytes.size()) << std::hex << static_cast<uint32_t>(c.code_point);
    }
}

// A malformed sequence is skipped up to the byte that breaks it, so the
// next character is read again from there.
TEST(Utf8, MalformedSequencesSkipToWhereTheyBreak) {
    struct Case {
        const char* name;
        std::string bytes;
        size_t skipped;
    };
    // The skip depends on where the sequence fails: E2 96 before z gives 2, while C0, which can
    // start no valid character, gives 1 and leaves AF to be read next.
    const Case cases[] = {
        {"a lone continuation", "\x80z", 1},
        {"no lead byte", "\xFFz", 1},
        {"cut short by a letter", "\xE2\x96z", 2},
        {"cut short by the end", "\xE2\x96", 2},
        {"overlong", "\xC0\xAFz", 1},
        {"overlong in three", "\xE0\x80\xAFz", 3},
        {"a surrogate", "\xED\xA0\x80z", 3},
        {"past U+10FFFF", "\xF4\x90\x80\x80z", 4},
    };
    for (const Case& c : cases) {
        const utf8::Decoded read = utf8::decode(c.bytes);
        EXPECT_FALSE(read.valid) << c.name;
        EXPECT_EQ(read.length, c.skipped) << c.name;
    }
}

}  // namespace
