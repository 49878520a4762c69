#pragma once
// The name F)ile reads, as a script's keys type it after an F: the first
// word of the line, up to Enter. A line edited with keys other than plain
// characters (Backspace, an arrow) gives none: the name it ends with is not
// the one written.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::key_script {

struct TypedName {
    std::string name;   // code page 437, as typed
    size_t begin, end;  // where it lies in the keys
};

// The name typed by `codes` (keys' bytes, 0 for a key without one) from
// `from` on, the keys that follow an F.
std::optional<TypedName> typed_name(const std::vector<uint8_t>& codes, size_t from);

}  // namespace platform::key_script
