#pragma once
// Where the program finds the files that come with it, such as the sample
// patterns.
#include <filesystem>

// The folder that holds the program's executable; empty when it cannot be
// told.
std::filesystem::path program_folder();
// The data that comes with the display itself, such as the page's sample
// patterns; empty when there is none.
std::filesystem::path bundled_data();
