/*
 * Splits a replacement into single-character pieces once, in the constructor, so that for_match()
 * can build the text for each match by walking the pieces.
 */
#include "line_editor/replacement.h"

namespace line_editor {

Replacement::Replacement(std::string_view written) {
    for (size_t i = 0; i < written.size(); ++i) {
        const char c = written[i];
        if (c == '&') {
            pieces_.push_back({"", '&'});
        } else if (c == '\\' && i + 1 < written.size()) {
            // Skips the escaped character too. A backslash that ends the text has nothing to
            // escape and stays a plain backslash.
            const char next = written[++i];
            if (next >= '1' && next <= '9') {
                pieces_.push_back({"", next});
            } else {
                pieces_.push_back({std::string(1, next), 0});
            }
        } else {
            pieces_.push_back({std::string(1, c), 0});
        }
    }
}

std::string Replacement::for_match(const std::string& line, const std::vector<regmatch_t>& groups,
                                   size_t subexpressions) const {
    std::string out;
    for (const Piece& piece : pieces_) {
        // For plain text this value is meaningless, so group 0 is tested first below.
        const size_t group = piece.group == '&' ? 0 : static_cast<size_t>(piece.group - '0');
        if (piece.group == 0) {
            out += piece.text;
        } else if (group > subexpressions) {
            out += piece.group;
        } else if (groups[group].rm_so >= 0) {
            const regmatch_t& match = groups[group];
            out.append(line, static_cast<size_t>(match.rm_so), static_cast<size_t>(match.rm_eo - match.rm_so));
        }
    }
    return out;
}

}  // namespace line_editor
