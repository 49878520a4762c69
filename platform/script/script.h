#pragma once
// The key script of mervo-scripted: each character is one key, braces name
// the others ({Enter}, {F1}, {Ctrl+C} …) and give commands ({shot NAME},
// {clock N}, {close}). Line ends are not keys.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::script {

struct Key {
    std::vector<uint8_t> codes;  // one byte, or 0 and a scan code
};
struct Shot {
    std::string name;
};
struct Clock {
    long long seconds;
};
struct Close {};

using Step = std::variant<Key, Shot, Clock, Close>;

struct Parsed {
    std::vector<Step> steps;
    std::string error;  // empty when the whole script was understood
};

Parsed parse(std::string_view text);

}  // namespace platform::script
