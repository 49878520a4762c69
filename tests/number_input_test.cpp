// The number input: bases by prefix, 16-bit wrap-around, what it leaves for
// the next read, and how a failed read ends.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "source/number_input.h"

namespace {

// Typed lines handed out in turn; running out is a test failure, never a hang.
class TypedLines {
public:
    explicit TypedLines(std::deque<TypedLine> lines) : lines_(std::move(lines)) {}
    TypedLine next() {
        ++asked_;
        if (lines_.empty()) throw std::runtime_error("the number input waited for a line the test did not type");
        TypedLine line = lines_.front();
        lines_.pop_front();
        return line;
    }
    int asked() const { return asked_; }

private:
    std::deque<TypedLine> lines_;
    int asked_ = 0;
};

TypedLine typed(const std::string& text) { return {text + "\n", false}; }

struct ReadCase {
    const char* line;
    bool stored;
    int16_t value;  // the target afterwards; it starts at 99
    const char* left;
};

class OneRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(OneRead, StoresTheValueAndLeavesTheRest) {
    const ReadCase& c = GetParam();
    TypedLines lines({typed(c.line)});
    NumberInput input([&] { return lines.next(); });
    int16_t target = 99;
    EXPECT_EQ(input.read(target), c.stored);
    EXPECT_EQ(target, c.value);
    EXPECT_EQ(input.unread(), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OneRead,
    ::testing::Values(ReadCase{"42", true, 42, "\n"}, ReadCase{"-5", true, -5, "\n"}, ReadCase{"+7", true, 7, "\n"},
                      ReadCase{"  \t 13", true, 13, "\n"}, ReadCase{"010", true, 8, "\n"},
                      ReadCase{"0x10", true, 16, "\n"}, ReadCase{"0X1f", true, 31, "\n"},
                      ReadCase{"0", true, 0, "\n"}, ReadCase{"-0", true, 0, "\n"}, ReadCase{"09", true, 0, "9\n"},
                      ReadCase{"08", true, 0, "8\n"}, ReadCase{"0778", true, 63, "8\n"},
                      ReadCase{"12 34", true, 12, " 34\n"}, ReadCase{"7abc", true, 7, "abc\n"},
                      ReadCase{"70000", true, 4464, "\n"}, ReadCase{"40000", true, -25536, "\n"},
                      ReadCase{"65537", true, 1, "\n"}, ReadCase{"-32768", true, -32768, "\n"},
                      ReadCase{"4294967297", true, 1, "\n"}, ReadCase{"-0x8001", true, 32767, "\n"},
                      // Failures leave the target and drop the rest of the line.
                      ReadCase{"abc", false, 99, ""}, ReadCase{"- 5", false, 99, ""}, ReadCase{"+", false, 99, ""},
                      ReadCase{"0xg", false, 99, ""}, ReadCase{"0x", false, 99, ""}, ReadCase{"--1", false, 99, ""}));

TEST(NumberInput, EmptyAndBlankLinesKeepItWaiting) {
    TypedLines lines({typed(""), typed("   "), typed("\t"), typed("21")});
    NumberInput input([&] { return lines.next(); });
    int16_t target = 0;
    EXPECT_TRUE(input.read(target));
    EXPECT_EQ(target, 21);
    EXPECT_EQ(lines.asked(), 4);
}

TEST(NumberInput, WhatIsLeftAnswersTheNextReadWithoutWaiting) {
    TypedLines lines({typed("12 34 09")});
    NumberInput input([&] { return lines.next(); });
    int16_t a = 0, b = 0, c = 0, d = 5;
    input.read(a);
    input.read(b);
    input.read(c);
    input.read(d);
    EXPECT_EQ(lines.asked(), 1);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 34);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(d, 9);
}

TEST(NumberInput, AFailedReadDropsItsLineAndTheNextReadWaitsForANewOne) {
    TypedLines lines({typed("5 abc 6"), typed("8")});
    NumberInput input([&] { return lines.next(); });
    int16_t first = 0, second = 1, third = 2;
    EXPECT_TRUE(input.read(first));
    EXPECT_FALSE(input.read(second));
    EXPECT_TRUE(input.read(third));
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 8);  // not the 6 that followed abc
    EXPECT_EQ(lines.asked(), 2);
}

TEST(NumberInput, CtrlZEndsTheInputOfItsLineOnly) {
    TypedLines lines({{"", true}, {"12", true}, typed("3")});
    NumberInput input([&] { return lines.next(); });
    int16_t target = 7;
    EXPECT_FALSE(input.read(target));  // ^Z alone: end of input
    EXPECT_EQ(target, 7);
    EXPECT_TRUE(input.read(target));  // 12^Z: the 12 counts
    EXPECT_EQ(target, 12);
    EXPECT_FALSE(input.read(target));  // then the end of that line's input
    EXPECT_EQ(target, 12);
    EXPECT_TRUE(input.read(target));  // and the next line is read afresh
    EXPECT_EQ(target, 3);
}

}  // namespace
