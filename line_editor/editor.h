#pragma once
// A line editor that answers GNU ed's commands, shell commands aside, with
// ed's own output, as ed answers a user at an 80 × 25 terminal: every
// refusal is a "?", and h says why. The buffer starts empty.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "line_editor/addresses.h"
#include "line_editor/buffer.h"
#include "line_editor/editor_io.h"
#include "line_editor/errors.h"
#include "line_editor/regex.h"
#include "line_editor/replacement.h"

namespace line_editor {

class Editor final : private AddressContext {
public:
    Editor(EditorTerminal& terminal, FileStore& files);

    // Reads and carries out command lines until q or Q, or the end of input
    // (which stands for q). Returns ed's status: 0, or 1 after any refusal
    // but an interrupt (2 after a refusal to quit at the end of input).
    int run();

private:
    // One line read for a command or as text: from the terminal, or from
    // the command list of a global command.
    struct NextLine {
        enum class Kind { kLine, kEnd, kInterrupt };
        Kind kind = Kind::kLine;
        std::string text;
    };
    // The print suffixes 'p', 'l' and 'n' after a command.
    enum PrintFlag { kPrint = 1, kList = 2, kNumber = 4 };

    NextLine next_line(bool for_text);
    NextLine typed_line(bool for_text);
    void report(Error error);
    // What h says about the last error.
    std::string last_help() const;

    Error execute(std::string_view line);
    Error execute_command(char letter, const Addresses& given, std::string_view rest);
    Error add_text(char letter, const Addresses& given, std::string_view rest);
    Error read_text(std::vector<std::string>& texts);
    Error remove(const Addresses& given, std::string_view rest);
    Error join(const Addresses& given, std::string_view rest);
    Error move_or_copy(char letter, const Addresses& given, std::string_view rest);
    Error put(const Addresses& given, std::string_view rest);
    Error scroll(const Addresses& given, std::string_view rest);
    Error null_command(const Addresses& given);
    Error quit(bool unconditionally);

    // Files: editor_files.cpp.
    Error edit(const Addresses& given, std::string_view rest, bool unconditionally);
    Error read_file(const Addresses& given, std::string_view rest);
    Error write_file(const Addresses& given, std::string_view rest, bool append);
    Error file_name_command(const Addresses& given, std::string_view rest);
    Error name_for(std::string_view rest, std::string& name, Error if_shell);
    // A file read in: its lines, its size, and how it ends.
    struct FileText {
        std::vector<std::string> lines;
        size_t bytes = 0;
        bool unterminated = false;  // its last line has no line end
        bool binary = false;        // it holds a NUL byte
    };
    Error contents_of(const std::string& name, FileText& text);
    void insert_file(int after, const FileText& text);

    // Global commands: editor_global.cpp.
    Error global(const Addresses& given, std::string_view rest, bool matching, bool interactive);
    Error command_list(std::string_view first_line, std::vector<std::string>& list);
    Error run_list(const std::vector<std::string>& list);
    std::string next_list_line();

    // Substitution: editor_substitute.cpp.
    Error substitute(const Addresses& given, std::string_view rest);
    Error repeat_substitution(int first, int second, std::string_view rest);
    Error read_replacement(std::string& rest, char delimiter, std::string& written, bool& closed);
    Error substitute_lines(int first, int last, const Regex& regex, int print_flags);

    // The print suffixes after a command, each at most once.
    static Error read_suffix(std::string_view rest, int& flags);
    Error read_pattern(std::string_view& rest, char delimiter, std::shared_ptr<const Regex>& regex);
    Error pattern(const std::string& text, bool ignore_case, std::shared_ptr<const Regex>& regex);
    Error range(const Addresses& given, int first, int second, bool zero_allowed, int& from, int& to) const;
    Error one_line(const Addresses& given, int line, bool zero_allowed, int& to) const;
    // A global command's list is being run.
    bool in_global() const { return list_ != nullptr; }
    void start_change();
    void print_lines(int first, int last, int flags);
    Error print_current(int flags);

    // What addresses refer to.
    int current_line() const override { return buffer_.current(); }
    int last_line() const override { return buffer_.last(); }
    void move_to(int line) override { buffer_.set_current(line); }
    Error find(std::string_view& rest, char delimiter, int& line) override;
    Error marked(char letter, int& line) const override;

    EditorTerminal& terminal_;
    FileStore& files_;
    Buffer buffer_;
    std::vector<std::string> cut_;
    std::string file_name_;

    std::shared_ptr<const Regex> last_regex_;
    std::string regex_error_;
    // The last substitution, for s without a pattern, and '%'.
    std::shared_ptr<const Regex> substitution_regex_;
    std::optional<Replacement> last_replacement_;
    bool substitute_all_ = false;
    int substitute_count_ = 1;
    int substitute_print_ = 0;
    bool substitute_printing_ = false;

    // The command list being run by a global command, and its next line.
    const std::vector<std::string>* list_ = nullptr;
    size_t list_next_ = 0;
    // The list's line taken last went on on the next.
    bool list_line_continues_ = false;
    bool undone_in_global_ = false;
    // What '&' repeats in G and V: the last list typed in the same command.
    std::vector<std::string> last_interactive_list_;

    int window_lines_;
    bool prompt_on_ = false;
    bool help_on_ = false;
    Error last_error_ = Error::kNone;
    // A q or e refused for unsaved changes; the next command, if it is one
    // of them, goes ahead.
    bool warned_ = false;
    bool warned_before_ = false;
    bool quitting_ = false;
    bool at_end_of_input_ = false;
    int status_ = 0;
};

}  // namespace line_editor
