#include "source/patterns/rule_notation.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kMostNeighbours = 8;
constexpr int16_t kNoBlockSum = -1;

// Why a rule is refused, as a Life player would name what it is.
constexpr char kNotBs[] = "a rule not in B/S notation";
constexpr char kMoreStates[] = "a rule with more than two states";

// The letters that follow a count in isotropic non-totalistic rules (and
// their hexagonal kind), which tell neighbours apart by where they are.
constexpr std::string_view kArrangementLetters = "-cekainyqjrtwzomp";

// Rules known by name that have more states than live and dead.
constexpr std::string_view kManyStateNames[] = {"lifehistory", "lifesuper"};

std::string lowered(std::string_view text) {
    std::string low;
    for (unsigned char c : text) low += static_cast<char>(std::tolower(c));
    return low;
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

// The neighbour counts of a birth or survival list.
struct Counts {
    uint16_t set = 0;
    bool by_arrangement = false;  // letters after a count narrow it down
};

// Reads the counts written as the digits 0 … 8, each maybe followed by
// arrangement letters; false at anything else.
bool read_counts(std::string_view text, Counts& counts) {
    for (char c : text) {
        if (c >= '0' && c <= '0' + kMostNeighbours) {
            counts.set = static_cast<uint16_t>(counts.set | 1u << (c - '0'));
        } else if (counts.set != 0 && kArrangementLetters.find(c) != std::string_view::npos) {
            counts.by_arrangement = true;
        } else {
            return false;
        }
    }
    return true;
}

struct Notation {
    Counts birth, survival;
};

// "b3/s23", "s23/b3", also without the slash; a part left out has no
// counts ("b234" is B234/S).
std::optional<Notation> read_lettered(std::string_view rule) {
    Notation notation;
    bool seen_birth = false, seen_survival = false;
    size_t i = 0;
    while (i < rule.size()) {
        const char letter = rule[i++];
        bool& seen = letter == 'b' ? seen_birth : seen_survival;
        if ((letter != 'b' && letter != 's') || seen) return std::nullopt;
        seen = true;
        const size_t end = std::min(rule.find_first_of("bs/", i), rule.size());
        if (!read_counts(rule.substr(i, end - i), letter == 'b' ? notation.birth : notation.survival))
            return std::nullopt;
        i = end;
        if (i < rule.size() && rule[i] == '/' && i + 1 < rule.size()) ++i;
    }
    return notation;
}

// The lettered form, or the older one: survival counts, a slash, birth counts.
std::optional<Notation> read_notation(std::string_view rule) {
    if (!rule.empty() && (rule[0] == 'b' || rule[0] == 's')) return read_lettered(rule);
    const std::vector<std::string_view> parts = split(rule, '/');
    Notation notation;
    if (parts.size() != 2 || !read_counts(parts[0], notation.survival) || !read_counts(parts[1], notation.birth))
        return std::nullopt;
    return notation;
}

// The number of states of Generations notation's third part ("c3", "3").
std::optional<int> read_states(std::string_view part) {
    if (!part.empty() && part[0] == 'c') part.remove_prefix(1);
    if (part.empty() || part.size() > 3) return std::nullopt;
    int states = 0;
    for (char c : part) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        states = states * 10 + (c - '0');
    }
    return states;
}

// The rule before any colon, as it is written.
std::variant<BirthSurvival, RuleRefused> rule_of_text(std::string_view rule) {
    if (rule.starts_with("map")) return RuleRefused{"a MAP rule (non-isotropic)"};
    if (rule.size() > 1 && rule[0] == 'r' && std::isdigit(static_cast<unsigned char>(rule[1])))
        return RuleRefused{"a Larger than Life rule"};
    for (std::string_view name : kManyStateNames)
        if (rule == name) return RuleRefused{kMoreStates};

    // Hexagonal and von Neumann rules end their B/S notation with H or V.
    char shape = 0;
    if (!rule.empty() && (rule.back() == 'h' || rule.back() == 'v')) {
        shape = rule.back();
        rule.remove_suffix(1);
    }
    int states = 2;
    const size_t last_slash = rule.rfind('/');
    if (std::count(rule.begin(), rule.end(), '/') == 2) {
        const auto generations = read_states(rule.substr(last_slash + 1));
        if (!generations || *generations < 2) return RuleRefused{kNotBs};
        states = *generations;
        rule = rule.substr(0, last_slash);
    }
    const auto notation = read_notation(rule);
    if (!notation) return RuleRefused{kNotBs};
    if (shape == 'h') return RuleRefused{"a rule for a hexagonal grid"};
    if (shape == 'v') return RuleRefused{"a rule for four neighbours (von Neumann)"};
    if (notation->birth.by_arrangement || notation->survival.by_arrangement)
        return RuleRefused{"an isotropic non-totalistic rule"};
    if (states > 2) return RuleRefused{kMoreStates};
    return BirthSurvival{notation->birth.set, notation->survival.set};
}

// A bounded grid after the colon: only a plane (P, with or without its
// size) matches the field, which has edges and does not wrap; a torus,
// Klein bottle, cross-surface or sphere (T, K, C, S) wraps.
std::optional<RuleRefused> refusal_of_grid(std::string_view grid) {
    static constexpr std::pair<char, const char*> kWrapping[] = {
        {'t', "a rule for a wrapping grid (torus)"},
        {'k', "a rule for a wrapping grid (Klein bottle)"},
        {'c', "a rule for a wrapping grid (cross-surface)"},
        {'s', "a rule for a wrapping grid (sphere)"},
    };
    for (const auto& [letter, reason] : kWrapping)
        if (!grid.empty() && grid[0] == letter) return RuleRefused{reason};
    if (grid.empty() || grid[0] != 'p' || grid.find_first_not_of("0123456789,", 1) != std::string_view::npos)
        return RuleRefused{"a rule for an unknown kind of grid"};
    return std::nullopt;
}

}  // namespace

std::variant<BirthSurvival, RuleRefused> parse_rule(std::string_view text) {
    const std::string rule = lowered(text);
    const size_t colon = rule.find(':');
    auto parsed = rule_of_text(std::string_view(rule).substr(0, colon));
    if (std::holds_alternative<RuleRefused>(parsed) || colon == std::string::npos) return parsed;
    if (auto refused = refusal_of_grid(std::string_view(rule).substr(colon + 1))) return *refused;
    return parsed;
}

namespace {

std::array<int16_t, 9> conditions_for(uint16_t counts, int block_sum_of_none) {
    std::array<int16_t, 9> conditions;
    conditions.fill(kNoBlockSum);
    size_t filled = 0;
    for (int n = 0; n <= kMostNeighbours; ++n)
        if (counts & 1u << n) conditions[filled++] = static_cast<int16_t>(n + block_sum_of_none);
    for (size_t i = filled; filled > 0 && i < conditions.size(); ++i) conditions[i] = conditions[0];
    return conditions;
}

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
