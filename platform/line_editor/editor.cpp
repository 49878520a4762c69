#include "platform/line_editor/editor.h"

#include <algorithm>
#include <optional>

namespace platform::line_editor {

Editor::Editor(Terminal& terminal, FileStore& files) : terminal_(terminal), files_(files) {}

int Editor::run() {
    for (;;) {
        const std::optional<std::string> line = terminal_.read_line();
        const Outcome outcome = carry_out(line ? *line : "q");
        if (outcome == Outcome::refused) {
            any_refused_ = true;
            terminal_.write_output("?\n");
        }
        if (outcome == Outcome::quit) return any_refused_ ? 1 : 0;
    }
}

Editor::Outcome Editor::carry_out(std::string_view line) {
    const bool warned_before = warned_;
    warned_ = false;
    const std::optional<Command> command = read_command(line, current_, static_cast<int>(lines_.size()));
    if (!command) return Outcome::refused;
    const Outcome outcome = execute(*command);
    if (outcome != Outcome::quit) return outcome;
    return quit(command->verb == Verb::quit_unconditionally || warned_before);
}

// q (and wq) with unsaved changes is refused once; Q and a second q quit
// anyway.
Editor::Outcome Editor::quit(bool unconditionally) {
    if (modified_ && !unconditionally) {
        warned_ = true;
        return Outcome::refused;
    }
    return Outcome::quit;
}

Editor::Outcome Editor::execute(const Command& command) {
    switch (command.verb) {
    case Verb::show_line:
        current_ = command.second;
        show(current_, false);
        return Outcome::done;
    case Verb::append:
        add_text_after(command.second);
        break;
    case Verb::insert:
        if (add_text_after(std::max(command.second - 1, 0)) == 0) current_ = command.second;
        break;
    case Verb::change: {
        remove_lines(command.first, command.second);
        const int after_removal = current_;
        if (add_text_after(command.first - 1) == 0) current_ = after_removal;
        break;
    }
    case Verb::remove:
        remove_lines(command.first, command.second);
        break;
    case Verb::print:
    case Verb::print_numbered:
        for (int line = command.first; line <= command.second; ++line) show(line, command.numbered);
        current_ = command.second;
        break;
    case Verb::write:
        return write(command);
    case Verb::quit:
    case Verb::quit_unconditionally:
        return Outcome::quit;
    }
    if (command.show_current) {
        if (current_ == 0) return Outcome::refused;
        show(current_, command.numbered);
    }
    return Outcome::done;
}

// Text lines up to a line holding only "." (or the end of input) go in
// after `line`; the current line is the last one added, or `line`.
// Returns how many were added.
int Editor::add_text_after(int line) {
    current_ = line;
    for (;;) {
        std::optional<std::string> text = terminal_.read_line();
        if (!text || *text == ".") return current_ - line;
        lines_.insert(lines_.begin() + current_, std::move(*text));
        ++current_;
        modified_ = true;
    }
}

// The current line becomes the one after those removed, or the one
// before them when they were the last.
void Editor::remove_lines(int first, int last) {
    lines_.erase(lines_.begin() + (first - 1), lines_.begin() + last);
    current_ = first <= static_cast<int>(lines_.size()) ? first : first - 1;
    modified_ = true;
}

// The name given becomes the remembered one if there was none, even when
// the file cannot be written.
Editor::Outcome Editor::write(const Command& command) {
    if (file_name_.empty()) file_name_ = command.file_name;
    const std::string& name = command.file_name.empty() ? file_name_ : command.file_name;
    if (name.empty()) return Outcome::refused;
    std::string contents;
    for (int line = command.first; line <= command.second; ++line) {
        contents += lines_[line - 1];
        contents += '\n';
    }
    if (const std::optional<std::string> failure = files_.write(name, contents)) {
        terminal_.write_diagnostic(name + ": " + *failure + "\n");
        return Outcome::refused;
    }
    terminal_.write_output(std::to_string(contents.size()) + "\n");
    if (command.first == 1 && command.second == static_cast<int>(lines_.size())) modified_ = false;
    return command.quit_after_write ? Outcome::quit : Outcome::done;
}

void Editor::show(int line, bool numbered) {
    std::string text = numbered ? std::to_string(line) + "\t" : std::string();
    text += lines_[line - 1];
    text += '\n';
    terminal_.write_output(text);
}

}  // namespace platform::line_editor
