#pragma once
// The kinds of character that command lines are read by.
namespace platform::line_editor {

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace platform::line_editor
