/*
 * Spells out a line byte by byte as printable ASCII and folds it into rows, counting the columns
 * used so far to know where to break.
 */
#include "line_editor/listing.h"

#include <cstdio>

namespace line_editor {
namespace {

std::string escaped(unsigned char c) {
    switch (c) {
    case '\a': return "\\a";
    case '\b': return "\\b";
    case '\f': return "\\f";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    case '\v': return "\\v";
    case '\\': return "\\\\";
    case '$': return "\\$";
    default: break;
    }
    if (c >= 32 && c < 127) return std::string(1, static_cast<char>(c));
    // Room for the backslash, three digits and the closing NUL: byte 1 becomes \001.
    char octal[5];
    std::snprintf(octal, sizeof octal, "\\%03o", c);
    return octal;
}

}  // namespace

std::string listed(const std::string& text, int width, int column) {
    std::string out;
    for (const char c : text) {
        const std::string piece = escaped(static_cast<unsigned char>(c));
        // An escape moves to the next row whole, never split.
        if (column + static_cast<int>(piece.size()) > width) {
            out += "\\\n";
            column = 0;
        }
        out += piece;
        column += static_cast<int>(piece.size());
    }
    return out + "$\n";
}

}  // namespace line_editor
