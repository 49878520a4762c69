#pragma once
// The message box's one line of text.
#include <string>
#include <string_view>

// head, middle and tail on the box's line, the middle (a name, a rule)
// shortened with "..." when the whole would not fit.
std::string fitted_message(std::string_view head, std::string_view middle, std::string_view tail);
