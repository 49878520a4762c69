/*
 * Splits a replacement text once into pieces, each a literal character (group -1) or a group
 * number, and joins them anew for each match.
 */
#include "platform/line_editor/replacement.h"

namespace platform::line_editor {

// For [&]\1 the pieces are '[', group 0, ']' and group 1; a backslash at the very end stands for
// itself.
Replacement::Replacement(std::string_view written) {
    for (size_t i = 0; i < written.size(); ++i) {
        const char c = written[i];
        if (c == '&') {
            pieces_.push_back({"", 0});
        } else if (c == '\\' && i + 1 < written.size()) {
            const char next = written[++i];
            if (next >= '1' && next <= '9') {
                pieces_.push_back({"", next - '0'});
            } else {
                pieces_.push_back({std::string(1, next), -1});
            }
        } else {
            pieces_.push_back({std::string(1, c), -1});
        }
    }
}

std::string Replacement::for_match(const std::string& line, const std::vector<regmatch_t>& groups) const {
    std::string out;
    for (const Piece& piece : pieces_) {
        if (piece.group < 0) {
            out += piece.text;
            continue;
        }
        const regmatch_t& group = groups[static_cast<size_t>(piece.group)];
        // A group that took no part in the match has rm_so -1 and adds nothing.
        if (group.rm_so >= 0) out.append(line, static_cast<size_t>(group.rm_so), static_cast<size_t>(group.rm_eo - group.rm_so));
    }
    return out;
}

}  // namespace platform::line_editor
