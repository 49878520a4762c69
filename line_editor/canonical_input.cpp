/*
 * Gathers bytes in `line_` and hands the line over, leaving it empty, when a line end or the
 * end-of-input key completes it; other bytes return nothing.
 */
#include "line_editor/canonical_input.h"

#include <utility>

#include "line_editor/characters.h"

namespace line_editor {
std::optional<TypedInput> CanonicalInput::type(unsigned char byte) {
    using Kind = TypedInput::Kind;
    switch (byte) {
    case kInterrupt:
        line_.clear();
        return TypedInput{Kind::kInterrupt, ""};
    case kEndOfInput:
        // Only an empty line ends the input; otherwise the text goes out without a line end, so
        // the reader can tell it is partial.
        if (line_.empty()) return TypedInput{Kind::kEndOfInput, ""};
        return TypedInput{Kind::kText, std::exchange(line_, {})};
    case kErase:
        if (!line_.empty()) line_.pop_back();
        return std::nullopt;
    case kKillLine:
        line_.clear();
        return std::nullopt;
    // Blanks at the end go first, then the word: "ab cd " becomes "ab ".
    case kEraseWord:
        while (!line_.empty() && is_blank(line_.back())) line_.pop_back();
        while (!line_.empty() && !is_blank(line_.back())) line_.pop_back();
        return std::nullopt;
    case '\r':
    case '\n':
        line_ += '\n';
        return TypedInput{Kind::kText, std::exchange(line_, {})};
    default:
        // A full line takes nothing more but its end.
        if (line_.size() < kLineLimit) line_ += static_cast<char>(byte);
        return std::nullopt;
    }
}

}  // namespace line_editor
