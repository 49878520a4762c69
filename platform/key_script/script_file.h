#pragma once
// A key script read from its file, in pieces, so that a long one is never
// held as text.
#include <cstddef>
#include <string>

#include "platform/key_script/script.h"

namespace platform::key_script {

constexpr size_t kLargestScript = size_t{256} << 20;

// Reads the script file at `path`: a message naming it and the reason in
// `error` when it cannot be read, is larger than kLargestScript, or has an
// error.
Parsed read_file(const std::string& path);

}  // namespace platform::key_script
