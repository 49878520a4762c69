#pragma once
// ed as C)reate runs it, with text in its buffer that it never wrote, and
// a command of its own still running on the terminal: what a signal that
// ends the program must hang up so that ed saves the text into ed.hup and
// nothing is left running.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace unsaved_edit {

// The text that ed.hup must hold.
inline constexpr char kText[] = "first\nsecond\n";

// The file to write into the folder first: a shell script that starts a
// command in the background, which tells the test its process id in a
// file, then writes to the terminal without pause (ignoring SIGHUP, when
// asked to). ed, meanwhile, reads its next command from the terminal.
struct File {
    std::string name, content;
};
File command_file(bool command_ignores_hang_up);

// The lines to type into ed, each ended by Enter: the text appended, then
// the script, read by the shell that ed's `!` starts.
std::vector<std::string> lines();

struct Processes {
    pid_t ed;
    pid_t command;
};

// The id of ed among the descendants of `program`, once it is there.
std::optional<pid_t> wait_for_ed(pid_t program, std::chrono::milliseconds patience);

// Once the command runs in `folder`, ed (a descendant of `program`) has
// read the text: their ids.
std::optional<Processes> wait_until_typed(pid_t program, const std::filesystem::path& folder,
                                          std::chrono::milliseconds patience);

// ed.hup in `folder` holds kText and neither process still runs.
void expect_saved_and_ended(const std::filesystem::path& folder, const Processes& processes);

}  // namespace unsaved_edit
