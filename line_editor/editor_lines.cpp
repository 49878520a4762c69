// The commands that add, take out, move and copy lines: a, i, c, d, j, m,
// t and x.
#include "line_editor/editor.h"

#include <algorithm>

namespace line_editor {

// a, i and c: the text lines after the command, up to a line holding only
// "." (or the end of input), go after the line, before it, or in place of
// the lines. The current line is the last one added; with none added, the
// line addressed (after c: where the lines were).
Error Editor::add_text(char letter, const Addresses& given, std::string_view rest) {
    int first = 0, second = 0, flags = 0;
    const Error address_error = letter == 'c'
                                    ? range(given, buffer_.current(), buffer_.current(), false, first, second)
                                    : one_line(given, buffer_.current(), true, second);
    if (failed(address_error)) return address_error;
    if (const Error error = read_suffix(rest, flags); failed(error)) return error;
    start_change();
    int after = letter == 'a' ? second : std::max(second - 1, 0);
    if (letter == 'c') {
        cut_ = buffer_.remove(first, second);
        after = first - 1;
    } else {
        buffer_.set_current(second);
    }
    std::vector<std::string> texts;
    Error text_error = read_text(texts);
    if (!buffer_.has_room_for(Buffer::size_of(texts))) {
        texts.clear();
        text_error = Error::kBufferFull;
    }
    buffer_.insert(after, texts);
    if (failed(text_error)) return text_error;
    return print_current(flags);
}

Error Editor::read_text(std::vector<std::string>& texts) {
    for (;;) {
        NextLine line = next_line(true);
        if (line.kind == NextLine::Kind::kInterrupt) return Error::kInterrupt;
        if (line.kind == NextLine::Kind::kEnd || line.text == ".") return Error::kNone;
        texts.push_back(std::move(line.text));
    }
}

Error Editor::remove(const Addresses& given, std::string_view rest) {
    int first = 0, second = 0, flags = 0;
    if (const Error error = range(given, buffer_.current(), buffer_.current(), false, first, second); failed(error))
        return error;
    if (const Error error = read_suffix(rest, flags); failed(error)) return error;
    start_change();
    cut_ = buffer_.remove(first, second);
    return print_current(flags);
}

Error Editor::join(const Addresses& given, std::string_view rest) {
    int first = 0, second = 0, flags = 0;
    const int current = buffer_.current();
    if (const Error error = range(given, current, current + 1, false, first, second); failed(error)) return error;
    if (const Error error = read_suffix(rest, flags); failed(error)) return error;
    start_change();
    if (first < second) {
        cut_ = buffer_.remove(first, second);
        std::string joined;
        for (const std::string& text : cut_) joined += text;
        buffer_.insert(first - 1, {joined});
    }
    return print_current(flags);
}

// m and t: the lines go, or their copies go, after the destination. Moved
// lines keep their marks.
Error Editor::move_or_copy(char letter, const Addresses& given, std::string_view rest) {
    int first = 0, second = 0, flags = 0, destination = buffer_.current();
    if (const Error error = range(given, buffer_.current(), buffer_.current(), false, first, second); failed(error))
        return error;
    bool destination_given = false;
    if (const Error error = read_address(rest, *this, destination, destination_given); failed(error)) return error;
    if (letter == 'm' && destination >= first && destination < second) return Error::kInvalidDestination;
    if (const Error error = read_suffix(rest, flags); failed(error)) return error;
    start_change();
    if (letter == 'm') {
        if (destination == first - 1 || destination == second) {
            buffer_.set_modified(true);
            buffer_.set_current(second);
        } else {
            buffer_.move(first, second, destination);
        }
        return print_current(flags);
    }
    std::vector<std::string> texts;
    for (int line = first; line <= second; ++line) texts.push_back(buffer_.text(line));
    if (!buffer_.has_room_for(Buffer::size_of(texts))) return Error::kBufferFull;
    buffer_.insert(destination, texts);
    return print_current(flags);
}

Error Editor::put(const Addresses& given, std::string_view rest) {
    int line = 0, flags = 0;
    if (const Error error = one_line(given, buffer_.current(), true, line); failed(error)) return error;
    if (const Error error = read_suffix(rest, flags); failed(error)) return error;
    start_change();
    if (cut_.empty()) return Error::kNothingToPut;
    if (!buffer_.has_room_for(Buffer::size_of(cut_))) return Error::kBufferFull;
    buffer_.insert(line, cut_);
    return print_current(flags);
}

}  // namespace line_editor
