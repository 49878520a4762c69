#pragma once
// Life-family rules in B/S notation ("B3/S23", "b3/s23", "B234" with no
// survival, the older "23/3")
// and the eighteen conditions of S)etup that stand for them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// Bit n of `birth` (or `survival`) is set when a dead cell with n live
// neighbours comes alive (or a live one with n stays alive), n = 0 to 8.
struct BirthSurvival {
    uint16_t birth = 0;
    uint16_t survival = 0;
    bool operator==(const BirthSurvival&) const = default;
};

// Why a rule text names no rule the program can run.
struct RuleRefused {
    std::string reason;
};

std::variant<BirthSurvival, RuleRefused> parse_rule(std::string_view text);

// The live conditions l1 … l9 and the dead conditions d1 … d9: the block
// sums (the cell itself and its eight neighbours) at which a live cell stays
// alive or a dead one comes alive.
struct Conditions {
    std::array<int16_t, 9> live{};
    std::array<int16_t, 9> dead{};
};

// As S)etup would set them: a live cell's block sum is its neighbours plus
// one, a dead cell's its neighbours; the values after the last repeat the
// first. An empty set is nine values that no block sum takes.
Conditions conditions_of(const BirthSurvival& rule);

// The rule that the conditions make, whatever values they hold: values no
// block sum can take leave no trace.
BirthSurvival rule_of(const Conditions& conditions);

// "B34/S23": the birth counts, then the survival counts, each ascending.
std::string bs_name(const BirthSurvival& rule);
