#pragma once
// What the line editor talks to: the lines typed at it and the text it
// answers with, and the place its files go. The editor itself knows nothing
// of the console or the file system, so it runs the same natively and in
// the page.
#include <optional>
#include <string>
#include <string_view>

namespace platform::line_editor {

class Terminal {
public:
    virtual ~Terminal() = default;
    // The next typed line, without its line end; nothing at the end of input.
    virtual std::optional<std::string> read_line() = 0;
    // The editor's answers: printed lines, byte counts and "?".
    virtual void write_output(std::string_view text) = 0;
    // Why a file could not be written, as "NAME: reason\n".
    virtual void write_diagnostic(std::string_view text) = 0;
};

class FileStore {
public:
    virtual ~FileStore() = default;
    // Replaces the file `name` with `contents`. Returns nothing on success,
    // or the reason it failed ("No such file or directory").
    virtual std::optional<std::string> write(const std::string& name,
                                             std::string_view contents) = 0;
};

}  // namespace platform::line_editor
