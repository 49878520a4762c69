#pragma once
// A key as a script writes it, so that the parser reads it back as the
// same key: "a", "é", "{Enter}", "{F1}", "{Ctrl+C}", "{Alt+X}", "{{".
#include <string>

#include "platform/key_script/script.h"

namespace platform::key_script {

// Empty for a key without a byte of its own that no name in braces gives.
std::string notation_of(const Key& key);

}  // namespace platform::key_script
