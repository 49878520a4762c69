/*
 * Reads lines until one holds a word and returns that word, testing for the end of input only
 * afterwards, so a last line still counts.
 */
#include "source/word_input.h"

#include "platform/text/line_input.h"

std::string read_word() {
    for (;;) {
        const TypedLine line = read_line_of_any_length();
        const size_t start = line.text.find_first_not_of(" \t\n\r\v\f");
        if (start != std::string::npos) {
            const size_t end = line.text.find_first_of(" \t\n\r\v\f", start);
            return line.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        }
        if (line.end_of_input) return {};
    }
}
