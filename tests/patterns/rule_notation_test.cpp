// B/S rule texts, and the eighteen conditions that stand for a rule.
#include "source/patterns/rule_notation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the steps a rule goes through: text to a set of births and a set of survivals, those to
// nine conditions for live cells and nine for dead ones, and from conditions back to the sets and
// a name. A set is a bit mask in which bit n stands for n live neighbours, built here from digits
// so that the tables stay readable. Parsing gives either such a pair or a refusal with its reason,
// and the tests ask which one they got before they look inside.
uint16_t counts(const std::string& digits) {
    uint16_t set = 0;
    // Digit d sets bit d: "23" gives 4 | 8 = 12, and "32" gives the same. An empty string gives 0,
    // the set with no counts. Only digits may be passed, since the distance from '0' is the shift.
    for (char c : digits) set = static_cast<uint16_t>(set | 1u << (c - '0'));
    return set;
}

TEST(RuleNotation, ReadsTheFormsOfBS) {
    struct Case {
        const char* text;
        const char* birth;
        const char* survival;
    };
    // Without letters the survival digits come first, so 23/3 is B3/S23 and 12345/ has no births.
    // With letters either part may come first, and the order of the digits does not matter.
    const Case cases[] = {
        {"B3/S23", "3", "23"},
        {"b3/s23", "3", "23"},
        {"B3S23", "3", "23"},
        {"S23/B3", "3", "23"},
        {"23/3", "3", "23"},
        {"B36/S23", "36", "23"},
        {"B2/S", "2", ""},
        // Either part may be left out, as Life 1.05 files have it.
        {"B234", "234", ""},
        {"s23", "", "23"},
        {"B", "", ""},
        {"B/S012345678", "", "012345678"},
        {"/3", "3", ""},
        {"12345/", "", "12345"},
        {"B0123/S8", "0123", "8"},
        {"B63/S32", "36", "23"},
        {"B3/S23:P50,40", "3", "23"},
        {"B3/S23:p", "3", "23"},
        // Generations notation with two states is the plain rule.
        {"23/3/2", "3", "23"},
        {"B36/S23/C2", "36", "23"},
    };
    for (const Case& c : cases) {
        const auto parsed = parse_rule(c.text);
        // std::get throws on the wrong alternative, so the test has to stop here if the text was
        // refused.
        ASSERT_TRUE(std::holds_alternative<BirthSurvival>(parsed)) << c.text;
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(std::get<BirthSurvival>(parsed), (BirthSurvival{counts(c.birth), counts(c.survival)})) << c.text;
    }
}

TEST(RuleNotation, RefusesWhatIsNotATwoStateRuleOnAPlane) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Where two reasons fit, the table fixes which one wins: B2o/S2m34H has letters after its
    // digits like B2ce3/S12, but is refused for its final H. Two states make a plain rule, more
    // are refused as such, and C1 counts as no B/S notation at all.
    const Case cases[] = {
        {"B2/S/C3", "a rule with more than two states"},
        {"23/3/4", "a rule with more than two states"},
        {"LifeHistory", "a rule with more than two states"},
        {"B2/S34H", "a rule for a hexagonal grid"},
        {"B2o/S2m34H", "a rule for a hexagonal grid"},
        {"B2/S013V", "a rule for four neighbours (von Neumann)"},
        {"B2-a/S12", "an isotropic non-totalistic rule"},
        {"B3/S23-q", "an isotropic non-totalistic rule"},
        {"B2ce3/S12", "an isotropic non-totalistic rule"},
        {"R2,C0,M1,S2..3,B3..3,NM", "a Larger than Life rule"},
        {"MAPARYXfhZofugWaH7oaIDogBZofuhogOiAaIDogIAAgAAWaH7oaIDogGiA6ICAAIAAAAAAAAAA", "a MAP rule (non-isotropic)"},
        {"B3/S23:T100,100", "a rule for a wrapping grid (torus)"},
        {"B3/S23:K20,20", "a rule for a wrapping grid (Klein bottle)"},
        {"B3/S23:C30,30", "a rule for a wrapping grid (cross-surface)"},
        {"B3/S23:S10", "a rule for a wrapping grid (sphere)"},
        {"B3/S23:", "a rule for an unknown kind of grid"},
        {"B3/S23:xyz", "a rule for an unknown kind of grid"},
        {"B3/S23:P20,x", "a rule for an unknown kind of grid"},
        // What the rule itself is comes before the grid it is for, so that
        // taking away the grid does not meet another refusal.
        {"R2,C0,M1,S2..3,B3..3,NM:T500,500", "a Larger than Life rule"},
        {"LifeHistory:T100,100", "a rule with more than two states"},
        {"B2/S/C3:T20,20", "a rule with more than two states"},
        {"B2/S34H:T20,20", "a rule for a hexagonal grid"},
        {"Life:T20,20", "a rule not in B/S notation"},
        // A name's last letter says nothing of the neighbourhood.
        {"Moth", "a rule not in B/S notation"},
        {"Seeds-v", "a rule not in B/S notation"},
        {"B3/S239", "a rule not in B/S notation"},
        {"B3/S23/C1", "a rule not in B/S notation"},
        {"B3/S23/B3/S23", "a rule not in B/S notation"},
        {"B3/B3", "a rule not in B/S notation"},
        {"23", "a rule not in B/S notation"},
        {"Life", "a rule not in B/S notation"},
        {"", "a rule not in B/S notation"},
    };
    for (const Case& c : cases) {
        const auto parsed = parse_rule(c.text);
        ASSERT_TRUE(std::holds_alternative<RuleRefused>(parsed)) << c.text;
        EXPECT_EQ(std::get<RuleRefused>(parsed).reason, c.reason) << c.text;
    }
}

using Nine = std::array<int16_t, 9>;

TEST(RuleNotation, ConditionsAsSetupWouldSetThem) {
    struct Case {
        BirthSurvival rule;
        Nine live, dead;
    };
    // A live cell's block sum includes the cell itself, so survival on n becomes the condition n +
    // 1: S23 gives 3 and 4. Birth on n stays n. The values stand in rising order, and the lowest
    // fills the slots left over, as in 3, 6, 3, 3 for B36. An empty set fills all nine with -1,
    // which no sum reaches.
    const Case cases[] = {
        // The program's start-up rule, B34/S23, is exactly its default conditions.
        {{counts("34"), counts("23")}, {3, 4, 3, 3, 3, 3, 3, 3, 3}, {3, 4, 3, 3, 3, 3, 3, 3, 3}},
        {{counts("3"), counts("23")}, {3, 4, 3, 3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {{counts("36"), counts("8")}, {9, 9, 9, 9, 9, 9, 9, 9, 9}, {3, 6, 3, 3, 3, 3, 3, 3, 3}},
        {{counts("2"), 0}, {-1, -1, -1, -1, -1, -1, -1, -1, -1}, {2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {{counts("012345678"), counts("012345678")}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        const Conditions conditions = conditions_of(c.rule);
        EXPECT_EQ(conditions.live, c.live) << bs_name(c.rule);
        EXPECT_EQ(conditions.dead, c.dead) << bs_name(c.rule);
    }
}

TEST(RuleNotation, EveryRuleComesBackFromItsConditions) {
    // 512 by 512 covers every pair of sets of the counts 0 to 8, which is 262,144 rules. ASSERT
    // stops at the first that differs, where EXPECT could report thousands.
    for (unsigned birth = 0; birth < 512; ++birth)
        for (unsigned survival = 0; survival < 512; ++survival) {
            // Braces allow no narrowing from unsigned to uint16_t, hence the casts.
            const BirthSurvival rule{static_cast<uint16_t>(birth), static_cast<uint16_t>(survival)};
            ASSERT_EQ(rule_of(conditions_of(rule)), rule) << bs_name(rule);
        }
}

TEST(RuleNotation, NamesConditionsOfAnyValues) {
    struct Case {
        Nine live, dead;
        const char* name;
    };
    // Order and repeats do not matter: the live conditions 9, 1, 5, 1, 9, 2 less the cell itself
    // are 8, 0, 4, 0, 8, 1, which gives S0148.
    const Case cases[] = {
        {{3, 4, 3, 3, 3, 3, 3, 3, 3}, {3, 4, 3, 3, 3, 3, 3, 3, 3}, "B34/S23"},
        // A live cell's block sum is 1 to 9, a dead one's 0 to 8: other values
        // never match, and leave no trace in the name.
        {{0, 10, -1, 9, 9, 9, 9, 9, 9}, {9, -5, 100, 0, 0, 0, 0, 0, 0}, "B0/S8"},
        {{-1, -1, -1, -1, -1, -1, -1, -1, -1}, {9, 9, 9, 9, 9, 9, 9, 9, 9}, "B/S"},
        {{9, 1, 5, 1, 9, 2, 2, 2, 2}, {8, 0, 4, 4, 4, 4, 4, 4, 4}, "B048/S0148"},
    };
    for (const Case& c : cases) EXPECT_EQ(bs_name(rule_of({c.live, c.dead})), c.name);
}

}  // namespace
