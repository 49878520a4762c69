#pragma once
// A line as the l command shows it: control characters and bytes past
// ASCII as escapes, '\' and '$' escaped, the end marked with '$', and rows
// broken with '\' so that none holds more than `width` characters.
#include <string>

namespace platform::line_editor {

std::string listed(const std::string& text, int width);

}  // namespace platform::line_editor
