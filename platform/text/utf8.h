#pragma once
// UTF-8, one character at a time: for text the window's input delivers,
// key scripts, and text written out for terminals.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::utf8 {

// The length of the sequence that `lead` starts: 1 to 4, or 0 when no
// sequence starts with it.
int sequence_length(unsigned char lead);

struct Decoded {
    bool valid;
    char32_t code_point;  // when valid
    size_t length;        // bytes taken: the sequence, or those to skip past a malformed one
};

// The character at the head of `text`, which is not empty. A sequence that
// is malformed, overlong, a surrogate or cut short by the end of `text` is
// not valid.
Decoded decode(std::string_view text);

void append(std::string& out, char32_t code_point);

}  // namespace platform::utf8

namespace platform {

// The code points of `utf8`, as the window and the page deliver typed
// text; malformed bytes are left out.
std::vector<char32_t> decode_utf8(std::string_view utf8);

}  // namespace platform
