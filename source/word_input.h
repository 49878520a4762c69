#pragma once
// Reads one word from the keyboard: white space, empty lines included, is
// skipped, the word ends at the next white space, and the rest of its line
// is dropped. The line takes a word of any length. Empty when the input ends (Ctrl+Z) before any word.
#include <string>

std::string read_word();
