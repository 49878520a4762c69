#pragma once
// What the line editor talks to: the keyboard's typed input and the text it
// answers with, and the place its files go. The editor itself knows nothing
// of the console or the file system, so it runs the same natively and in
// the page.
#include <optional>
#include <string>
#include <string_view>

namespace line_editor {

// One read from the keyboard, as a terminal in canonical mode hands it
// over: a line with its '\n', or what was typed before the end-of-input
// key in mid-line (no '\n'); the end-of-input key at a line's start; or the
// interrupt key, which throws away what was typed.
struct TypedInput {
    enum class Kind { kText, kEndOfInput, kInterrupt };
    Kind kind = Kind::kText;
    std::string text;
};

class EditorTerminal {
public:
    virtual ~EditorTerminal() = default;
    virtual TypedInput read() = 0;
    // The editor's answers: printed lines, byte counts, "?" and help texts.
    virtual void write_output(std::string_view text) = 0;
    // Why a file could not be read or written, as "NAME: reason\n".
    virtual void write_diagnostic(std::string_view text) = 0;
};

// A file's contents, or why it could not be had ("No such file or
// directory").
struct FileContents {
    std::optional<std::string> contents;
    std::string failure;
};

class FileStore {
public:
    virtual ~FileStore() = default;
    virtual FileContents read(const std::string& name) = 0;
    // Replaces the file `name` with `contents`, or adds them at its end.
    // Returns nothing on success, or the reason it failed.
    virtual std::optional<std::string> write(const std::string& name, std::string_view contents,
                                             bool append) = 0;
};

}  // namespace line_editor
