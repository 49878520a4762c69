#include "platform/line_editor/command.h"

namespace platform::line_editor {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

struct VerbLetter {
    char letter;
    Verb verb;
};
constexpr VerbLetter kVerbs[] = {
    {'a', Verb::append}, {'i', Verb::insert}, {'c', Verb::change},
    {'d', Verb::remove}, {'p', Verb::print}, {'n', Verb::print_numbered},
    {'w', Verb::write},  {'q', Verb::quit},  {'Q', Verb::quit_unconditionally},
};

std::optional<Verb> verb_of(char letter) {
    for (const VerbLetter& v : kVerbs) {
        if (v.letter == letter) return v.verb;
    }
    return std::nullopt;
}

// Fills in the lines the command works on, and refuses those it cannot
// take: line 0 is only a place to add text at, and a range must not run
// backwards. A command of one line takes the second address.
bool place(Command& command, const Addresses& given, int current, int last) {
    switch (command.verb) {
    case Verb::show_line:
        command.second = given.count == 0 ? current + 1 : given.second;
        return command.second >= 1 && command.second <= last;
    case Verb::append:
    case Verb::insert:
        command.second = given.count == 0 ? current : given.second;
        return true;
    case Verb::change:
    case Verb::remove:
    case Verb::print:
    case Verb::print_numbered:
        command.first = given.count == 0 ? current : given.first;
        command.second = given.count == 0 ? current : given.second;
        return command.first >= 1 && command.first <= command.second;
    case Verb::write:
        command.first = given.count == 0 ? 1 : given.first;
        command.second = given.count == 0 ? last : given.second;
        return given.count == 0 || (command.first >= 1 && command.first <= command.second);
    case Verb::quit:
    case Verb::quit_unconditionally:
        return given.count == 0;
    }
    return false;
}

// The letters 'p', 'n' and 'l' may follow a command, each once; this
// editor has no 'l' (the escaped listing).
bool read_suffix(Command& command, std::string_view rest) {
    bool seen_p = false;
    for (const char c : rest) {
        if (c != 'p' && c != 'n') return false;
        bool& seen = c == 'p' ? seen_p : command.numbered;
        if (seen) return false;
        seen = true;
        command.show_current = true;
    }
    return true;
}

// "w", "w NAME", "wq", "wq NAME": a name follows after blanks, and runs to
// the end of the line.
bool read_file_name(Command& command, std::string_view rest) {
    if (!rest.empty() && rest.front() == 'q') {
        command.quit_after_write = true;
        rest.remove_prefix(1);
    }
    if (rest.empty()) return true;
    if (!is_blank(rest.front())) return false;
    while (!rest.empty() && is_blank(rest.front())) rest.remove_prefix(1);
    // A name starting with '!' would be a shell command, which the editor
    // cannot run.
    if (!rest.empty() && rest.front() == '!') return false;
    command.file_name = rest;
    return true;
}

}  // namespace

std::optional<Command> read_command(std::string_view line, int current, int last) {
    const std::optional<Addresses> given = read_addresses(line, current, last);
    if (!given) return std::nullopt;
    Command command;
    if (!line.empty()) {
        const std::optional<Verb> verb = verb_of(line.front());
        if (!verb) return std::nullopt;
        command.verb = *verb;
        line.remove_prefix(1);
    }
    if (!place(command, *given, current, last)) return std::nullopt;
    if (command.verb == Verb::show_line) return command;
    const bool rest_read = command.verb == Verb::write ? read_file_name(command, line) : read_suffix(command, line);
    if (!rest_read) return std::nullopt;
    if (command.verb == Verb::print || command.verb == Verb::print_numbered) {
        command.numbered = command.numbered || command.verb == Verb::print_numbered;
        command.show_current = false;
    }
    return command;
}

}  // namespace platform::line_editor
