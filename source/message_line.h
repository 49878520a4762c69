#pragma once
// The message box's one line of text.
#include <string>
#include <string_view>

// head, middle and tail on the box's line, the middle (a name, a rule)
// shortened with "..." when the whole would not fit.
std::string fitted_message(std::string_view head, std::string_view middle, std::string_view tail);

// A byte's two hexadecimal digits, "0A".
std::string hex_digits(unsigned char byte);

// Bytes from a file as the line shows them whole: printable ASCII as it
// is, every other byte as \xNN, so that none ends the line early or moves
// its cursor.
std::string shown_bytes(std::string_view bytes);
