#pragma once
// A line as the l command shows it: control characters and bytes past
// ASCII as escapes, '\' and '$' escaped, the end marked with '$', and rows
// broken with '\' so that none reaches past `width` columns. The first row
// starts at `column` (after a line number and its tab).
#include <string>

namespace line_editor {

std::string listed(const std::string& text, int width, int column);

}  // namespace line_editor
