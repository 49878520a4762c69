#pragma once
// The title that the window or the page shows.
#include <string>

// The program's part of the title of the window or the page, in UTF-8:
// the pace and passing notes follow it.
void set_title_part(const std::string& part);
