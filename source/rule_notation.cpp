/*
 * Turns rule texts into sets of neighbour counts, and those sets into the eighteen condition
 * values and back. parse_rule() lowers the text, cuts off a grid after a colon and then picks the
 * lettered or the older form. rule_of() undoes conditions_of() for counts 0 to 8, and bs_name()
 * spells a rule out in one fixed form.
 */
#include "source/rule_notation.h"

#include <cctype>
#include <optional>
#include <vector>

namespace {

constexpr int kMostNeighbours = 8;
// Below every block sum, which runs from 0 to 9; counts_for() gets -2 or -1 from it and skips it.
constexpr int16_t kNoBlockSum = -1;

RuleRefused not_bs() { return {"it is not a B/S rule"}; }

std::string lowered(std::string_view text) {
    std::string low;
    for (unsigned char c : text) low += static_cast<char>(std::tolower(c));
    return low;
}

// Adds the counts written as the digits 0 … 8; false at anything else.
bool add_counts(std::string_view digits, uint16_t& set) {
    // A repeated digit sets the same bit again, and an empty string adds nothing and succeeds, so
    // "b3/s" means no survival.
    for (char c : digits) {
        if (c < '0' || c > '0' + kMostNeighbours) return false;
        set = static_cast<uint16_t>(set | 1u << (c - '0'));
    }
    return true;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// A bounded grid after the colon: only a plane (P, with or without its
// size) matches the field, which has edges and does not wrap; a torus,
// Klein bottle, cross-surface or sphere (T, K, C, S) wraps.
std::optional<RuleRefused> refusal_of_grid(std::string_view grid) {
    if (grid.empty()) return not_bs();
    if (std::string_view("tkcs").find(grid[0]) != std::string_view::npos) return RuleRefused{"the field does not wrap"};
    if (grid[0] != 'p') return not_bs();
    // The size is not compared with the field's; "p" and "p30,20" both pass.
    for (char c : grid.substr(1))
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != ',') return not_bs();
    return std::nullopt;
}

// "b3/s23", "s23/b3", also without the slash.
std::variant<BirthSurvival, RuleRefused> parse_lettered(std::string_view rule) {
    BirthSurvival parsed;
    bool seen_birth = false, seen_survival = false;
    size_t i = 0;
    while (i < rule.size()) {
        const char letter = rule[i++];
        bool& seen = letter == 'b' ? seen_birth : seen_survival;
        if ((letter != 'b' && letter != 's') || seen) return not_bs();
        seen = true;
        const size_t end = rule.find_first_not_of("0123456789", i);
        const std::string_view digits = rule.substr(i, end - i);
        if (!add_counts(digits, letter == 'b' ? parsed.birth : parsed.survival)) return not_bs();
        i = end == std::string_view::npos ? rule.size() : end;
        // A last slash is not skipped, so "b3s23/" comes round again with / as its letter and is
        // refused.
        if (i < rule.size() && rule[i] == '/' && i + 1 < rule.size()) ++i;
    }
    if (!seen_birth || !seen_survival) return not_bs();
    return parsed;
}

}  // namespace

std::variant<BirthSurvival, RuleRefused> parse_rule(std::string_view text) {
    std::string rule = lowered(text);
    const size_t colon = rule.find(':');
    if (colon != std::string::npos) {
        // The grid goes first, so that the tests of the last letter and the split see the rule
        // alone.
        if (auto refused = refusal_of_grid(std::string_view(rule).substr(colon + 1))) return *refused;
        rule.resize(colon);
    }
    // Must come before back() and rule[0], which need a character.
    if (rule.empty()) return not_bs();
    if (rule.back() == 'h') return RuleRefused{"it is for a hexagonal grid"};
    if (rule.back() == 'v') return RuleRefused{"it counts only four neighbours"};
    const std::vector<std::string_view> parts = split(rule, '/');
    if (parts.size() > 2) return RuleRefused{"it has more than two states"};
    if (rule[0] == 'b' || rule[0] == 's') return parse_lettered(rule);
    // The older form: survival counts, a slash, birth counts.
    BirthSurvival parsed;
    // For "23/3" survival becomes 0b1100 and birth 0b1000. Either side may be empty, as in "/2".
    if (parts.size() != 2 || !add_counts(parts[0], parsed.survival) || !add_counts(parts[1], parsed.birth))
        return not_bs();
    return parsed;
}

namespace {

// For survival counts 2 and 3 with block_sum_of_none 1 the values are 3 4 3 3 3 3 3 3 3. The nine
// possible counts fit the nine places exactly.
std::array<int16_t, 9> conditions_for(uint16_t counts, int block_sum_of_none) {
    std::array<int16_t, 9> conditions;
    conditions.fill(kNoBlockSum);
    size_t filled = 0;
    for (int n = 0; n <= kMostNeighbours; ++n)
        if (counts & 1u << n) conditions[filled++] = static_cast<int16_t>(n + block_sum_of_none);
    for (size_t i = filled; filled > 0 && i < conditions.size(); ++i) conditions[i] = conditions[0];
    return conditions;
}

// Repeats set the same bit, and a value outside the range is skipped: with block_sum_of_none 1, 3
// gives count 2 and 0 gives -1.
uint16_t counts_for(const std::array<int16_t, 9>& conditions, int block_sum_of_none) {
    uint16_t counts = 0;
    for (int16_t value : conditions) {
        const int n = value - block_sum_of_none;
        if (n >= 0 && n <= kMostNeighbours) counts = static_cast<uint16_t>(counts | 1u << n);
    }
    return counts;
}

std::string digits_of(uint16_t counts) {
    std::string digits;
    for (int n = 0; n <= kMostNeighbours; ++n)
        if (counts & 1u << n) digits += static_cast<char>('0' + n);
    return digits;
}

// A live cell counts in its own block sum.
constexpr int kLiveBlockSumOfNone = 1, kDeadBlockSumOfNone = 0;

}  // namespace

// Survival goes with live and birth with dead. Both members have one type, so a swap would still
// compile.
Conditions conditions_of(const BirthSurvival& rule) {
    return {conditions_for(rule.survival, kLiveBlockSumOfNone), conditions_for(rule.birth, kDeadBlockSumOfNone)};
}

BirthSurvival rule_of(const Conditions& conditions) {
    return {counts_for(conditions.dead, kDeadBlockSumOfNone), counts_for(conditions.live, kLiveBlockSumOfNone)};
}

std::string bs_name(const BirthSurvival& rule) {
    std::string name = "B";
    name += digits_of(rule.birth);
    name += "/S";
    name += digits_of(rule.survival);
    return name;
}
