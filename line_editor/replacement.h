#pragma once
// The replacement of an s command: its text, '&' for what matched and
// '\1' … '\9' for what its subexpressions matched.
#include <regex.h>

#include <string>
#include <string_view>
#include <vector>

namespace line_editor {

class Replacement {
public:
    // From the replacement as written, without its delimiters: '\' makes
    // the character after it plain (an escaped line end splits the line).
    explicit Replacement(std::string_view written = {});

    // What replaces the match `groups` describes in `line`. '\N' past the
    // pattern's `subexpressions` stands for the digit N itself.
    std::string for_match(const std::string& line, const std::vector<regmatch_t>& groups,
                          size_t subexpressions) const;

private:
    struct Piece {
        std::string text;
        char group = 0;  // '&', '1' … '9'; 0 for plain text
    };
    std::vector<Piece> pieces_;
};

}  // namespace line_editor
