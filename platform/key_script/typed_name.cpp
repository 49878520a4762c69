/*
 * Scans the key bytes once, left to right: blanks, the word, then the rest of the line.
 */
#include "platform/key_script/typed_name.h"

namespace platform::key_script {
namespace {

constexpr uint8_t kEnter = 13;

bool is_plain(uint8_t code) { return code >= 0x20 && code != 0x7F; }

}  // namespace

std::optional<TypedName> typed_name(const std::vector<uint8_t>& codes, size_t from) {
    size_t at = from;
    while (at < codes.size() && codes[at] == ' ') ++at;
    TypedName typed{"", at, at};
    while (at < codes.size() && is_plain(codes[at]) && codes[at] != ' ') typed.name += static_cast<char>(codes[at++]);
    typed.end = at;
    while (at < codes.size() && is_plain(codes[at])) ++at;
    // A key without a byte is 0 here, which is not plain, so an arrow stops the scan short of
    // Enter.
    if (typed.name.empty() || at == codes.size() || codes[at] != kEnter) return std::nullopt;
    return typed;
}

}  // namespace platform::key_script
