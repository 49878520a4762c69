#pragma once
// The line addresses in front of an editor command, read the way ed reads
// them: numbers, '.', '$', '/re/', '?re?', marks, '+' and '-' offsets,
// and ',', ';' and '%' between them.
#include <string_view>

#include "line_editor/errors.h"

namespace line_editor {

struct Addresses {
    int count = 0;  // how many were given: 0, 1 or 2
    int first = 0;
    int second = 0;
};

// What addresses refer to.
class AddressContext {
public:
    virtual ~AddressContext() = default;
    virtual int current_line() const = 0;
    virtual int last_line() const = 0;
    // ';' makes the address before it the current line.
    virtual void move_to(int line) = 0;
    // Reads a pattern that follows `delimiter` in `rest` and finds the next
    // line it matches ('/': forwards, '?': backwards, around the buffer's
    // ends).
    virtual Error find(std::string_view& rest, char delimiter, int& line) = 0;
    virtual Error marked(char letter, int& line) const = 0;
};

// Reads the addresses at the start of `line` and moves `line` past them and
// the blanks after them.
Error read_addresses(std::string_view& line, AddressContext& context, Addresses& addresses);

// One address, as m and t take their destination: `given` says whether
// there was one.
Error read_address(std::string_view& line, AddressContext& context, int& address, bool& given);

}  // namespace line_editor
