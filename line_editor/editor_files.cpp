// The commands that read and write files: e, E, f, r, w, W and wq.
#include "line_editor/editor.h"

#include "line_editor/characters.h"

namespace line_editor {
// The name after the command: blanks, then the rest of the line; empty when
// there is none. A name starting with '!' would be a shell command, and is
// refused with `if_shell`; one as long as a path may be, or longer, is
// refused too.
Error Editor::name_for(std::string_view rest, std::string& name, Error if_shell) {
    constexpr size_t kLongestName = 4095;
    name.clear();
    if (rest.empty()) return Error::kNone;
    if (!is_blank(rest.front())) return Error::kUnexpectedCommandSuffix;
    skip_blanks(rest);
    if (rest.size() > kLongestName) return Error::kFilenameTooLong;
    name = rest;
    return name.starts_with('!') ? if_shell : Error::kNone;
}

// A file's lines, split at its line ends, and how it ends.
Error Editor::contents_of(const std::string& name, FileText& text) {
    const FileContents file = files_.read(name);
    if (!file.contents) {
        terminal_.write_diagnostic(name + ": " + file.failure + "\n");
        return Error::kCannotOpenInput;
    }
    const std::string& contents = *file.contents;
    if (!buffer_.has_room_for(contents.size() + 1)) return Error::kBufferFull;
    text = {};
    text.bytes = contents.size();
    text.binary = contents.find('\0') != std::string::npos;
    if (!contents.empty()) {
        std::string_view rest = contents;
        text.unterminated = !rest.ends_with('\n');
        if (!text.unterminated) rest.remove_suffix(1);
        text.lines = split_lines(rest);
    }
    return Error::kNone;
}

// A file's lines go after line `after`, and its size is shown. A last line
// without a line end gets one, and ed says so, unless the buffer is binary
// and the line becomes its last: then it is written back as it came (and
// the line that was last before gets its line end for good, said as well).
void Editor::insert_file(int after, const FileText& text) {
    const bool at_end = after == buffer_.last();
    const bool was_binary = buffer_.binary();
    if (text.binary) buffer_.set_binary();
    if (at_end && !text.lines.empty() && buffer_.last_line_unterminated()) {
        terminal_.write_output("Newline inserted\n");
        buffer_.set_last_line_unterminated(false);
    }
    buffer_.set_current(after);
    buffer_.insert(after, text.lines);
    size_t bytes = text.bytes;
    // An empty file read at the end of a binary buffer leaves its last line
    // without a line end too.
    if (buffer_.binary() && at_end && (text.unterminated || text.lines.empty())) {
        buffer_.set_last_line_unterminated(true);
    } else if (text.unterminated) {
        terminal_.write_output("Newline appended\n");
        if (!was_binary) ++bytes;
    }
    terminal_.write_output(std::to_string(bytes) + "\n");
}

// e and E: the buffer is emptied before the file is read, so that a file
// that cannot be read leaves it empty. e refuses once to drop unsaved
// changes, before it looks at anything else.
Error Editor::edit(const Addresses& given, std::string_view rest, bool unconditionally) {
    if (buffer_.modified() && !unconditionally) {
        warned_ = true;
        return Error::kBufferModified;
    }
    if (given.count > 0) return Error::kUnexpectedAddress;
    std::string name;
    if (const Error error = name_for(rest, name, Error::kNoShell); failed(error)) return error;
    if (!name.empty()) file_name_ = name;
    if (file_name_.empty()) return Error::kNoCurrentFilename;
    // A file too big for the buffer is refused with the buffer kept, as
    // any refused change is.
    start_change();
    FileText text;
    const Error error = contents_of(file_name_, text);
    if (error == Error::kBufferFull) return error;
    buffer_.reset({});
    cut_.clear();
    if (failed(error)) return error;
    insert_file(0, text);
    buffer_.forget_changes();
    return Error::kNone;
}

// r: the file's lines go after the line addressed (the last, unless
// given); its name becomes the remembered one if there was none.
Error Editor::read_file(const Addresses& given, std::string_view rest) {
    int line = 0;
    if (const Error error = one_line(given, buffer_.last(), true, line); failed(error)) return error;
    std::string name;
    if (const Error error = name_for(rest, name, Error::kNoShell); failed(error)) return error;
    if (name.empty()) name = file_name_;
    if (name.empty()) return Error::kNoCurrentFilename;
    if (file_name_.empty()) file_name_ = name;
    start_change();
    FileText text;
    if (const Error error = contents_of(name, text); failed(error)) return error;
    insert_file(line, text);
    return Error::kNone;
}

// w and W (which adds to the file): the whole buffer unless lines are
// given; the name given becomes the remembered one if there was none, once
// the lines are found good, even when the file cannot be written. Writing the whole buffer leaves it
// unmodified.
Error Editor::write_file(const Addresses& given, std::string_view rest, bool append) {
    // wq (and Wq) quits as q does; wQ whatever the buffer's state, as Q does.
    const bool then_quit = !rest.empty() && (rest.front() == 'q' || rest.front() == 'Q');
    const bool quit_unconditionally = then_quit && rest.front() == 'Q';
    if (then_quit) rest.remove_prefix(1);
    std::string name;
    if (const Error error = name_for(rest, name, Error::kNoShell); failed(error)) return error;
    if (name.empty() && file_name_.empty()) return Error::kNoCurrentFilename;
    int first = 1, second = buffer_.last();
    if (given.count > 0) {
        if (const Error error = range(given, 1, buffer_.last(), false, first, second); failed(error)) return error;
    }
    if (file_name_.empty()) file_name_ = name;
    if (name.empty()) name = file_name_;
    std::string contents;
    for (const Buffer::LineId line : buffer_.lines(first, second)) contents += Buffer::text_of(line) + '\n';
    if (second == buffer_.last() && buffer_.last_line_unterminated()) contents.pop_back();
    if (const std::optional<std::string> failure = files_.write(name, contents, append)) {
        terminal_.write_diagnostic(name + ": " + *failure + "\n");
        return Error::kCannotOpenOutput;
    }
    terminal_.write_output(std::to_string(contents.size()) + "\n");
    if (first == 1 && second == buffer_.last()) buffer_.set_modified(false);
    return then_quit ? quit(quit_unconditionally) : Error::kNone;
}

Error Editor::file_name_command(const Addresses& given, std::string_view rest) {
    if (given.count > 0) return Error::kUnexpectedAddress;
    std::string name;
    if (const Error error = name_for(rest, name, Error::kInvalidRedirection); failed(error)) return error;
    if (!name.empty()) file_name_ = name;
    if (file_name_.empty()) return Error::kNoCurrentFilename;
    terminal_.write_output(file_name_ + "\n");
    return Error::kNone;
}

}  // namespace line_editor
