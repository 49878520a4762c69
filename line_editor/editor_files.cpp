// The commands that read and write files: e, E, f, r, w, W and wq.
#include "line_editor/editor.h"

#include "line_editor/characters.h"

namespace line_editor {
// The name after the command: blanks, then the rest of the line; empty when
// there is none. A name starting with '!' would be a shell command, and is
// refused with `if_shell`.
Error Editor::name_for(std::string_view rest, std::string& name, Error if_shell) {
    name.clear();
    if (rest.empty()) return Error::kNone;
    if (!is_blank(rest.front())) return Error::kUnexpectedCommandSuffix;
    skip_blanks(rest);
    name = rest;
    return name.starts_with('!') ? if_shell : Error::kNone;
}

// A file's lines, each ended by a line end; a last line without one gets
// it, as ed adds it.
Error Editor::contents_of(const std::string& name, std::vector<std::string>& lines, size_t& bytes) {
    const FileContents file = files_.read(name);
    if (!file.contents) {
        terminal_.write_diagnostic(name + ": " + file.failure + "\n");
        return Error::kCannotOpenInput;
    }
    const std::string& contents = *file.contents;
    if (!buffer_.has_room_for(contents.size() + 1)) return Error::kBufferFull;
    bytes = contents.size();
    lines.clear();
    if (!contents.empty()) {
        std::string_view text = contents;
        if (text.ends_with('\n')) text.remove_suffix(1);
        lines = split_lines(text);
    }
    return Error::kNone;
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
    buffer_.reset({});
    cut_.clear();
    std::vector<std::string> lines;
    size_t bytes = 0;
    if (const Error error = contents_of(file_name_, lines, bytes); failed(error)) return error;
    buffer_.reset(lines);
    terminal_.write_output(std::to_string(bytes) + "\n");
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
    std::vector<std::string> lines;
    size_t bytes = 0;
    if (const Error error = contents_of(name, lines, bytes); failed(error)) return error;
    buffer_.set_current(line);
    buffer_.insert(line, lines);
    terminal_.write_output(std::to_string(bytes) + "\n");
    return Error::kNone;
}

// w and W (which adds to the file): the whole buffer unless lines are
// given; the name given becomes the remembered one if there was none, once
// the lines are found good, even when the file cannot be written. Writing the whole buffer leaves it
// unmodified.
Error Editor::write_file(const Addresses& given, std::string_view rest, bool append) {
    const bool then_quit = !append && !rest.empty() && rest.front() == 'q';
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
    for (int line = first; line <= second; ++line) contents += buffer_.text(line) + "\n";
    if (const std::optional<std::string> failure = files_.write(name, contents, append)) {
        terminal_.write_diagnostic(name + ": " + *failure + "\n");
        return Error::kCannotOpenOutput;
    }
    terminal_.write_output(std::to_string(contents.size()) + "\n");
    if (first == 1 && second == buffer_.last()) buffer_.set_modified(false);
    return then_quit ? quit(false) : Error::kNone;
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
