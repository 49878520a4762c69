// F)ile: asks for a pattern file's name and loads the file into critters.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/graphics.h"
#include "source/mervo.h"
#include "source/message_box.h"
#include "source/message_line.h"
#include "source/pattern_loader.h"
#include "source/screen_text.h"
#include "source/word_input.h"

namespace {

// The file of that name, or, when a relative name is not there, the one
// among the installed sample patterns: for a program in PREFIX/bin, in
// PREFIX/share/mervo and then in PREFIX/share/mervo/patterns; for one in
// /usr/games, where Debian puts games, in /usr/share/games/mervo and its
// patterns.
void open_pattern_file(std::optional<InputFile>& file, const std::string& name) {
    file.emplace(name);
    if (file->error() != ENOENT || std::filesystem::path(name).is_absolute()) return;
    const std::filesystem::path folder = program_folder();
    if (folder.empty()) return;
    const std::filesystem::path share = folder.parent_path() / "share";
    const std::filesystem::path installed = share / "mervo", games = share / "games" / "mervo";
    for (const auto& samples : {installed, installed / "patterns", games, games / "patterns"}) {
        file.emplace(name, samples);
        if (file->error() != ENOENT) return;
    }
}

void report_unreadable(const std::string& name, int error) {
    tell_and_wait(fitted_message("Cannot read \"", name, std::string("\": ") + std::strerror(error) + " - press a key"));
}

}  // namespace

void LiFe::get_file() {
    changebox();
    moveto(2, 50);
    outtext(text::kFilePrompt);
    gotoxy(35, 4);
    const std::string name = read_word();

    // Loaded into a grid of its own first, so that a file that fails half
    // way leaves critters as it was.
    Grid loaded{};
    std::memcpy(loaded, critters, sizeof loaded);
    std::optional<InputFile> file;
    open_pattern_file(file, name);
    const PatternRead read = read_pattern([&file] { return file->next_byte(); }, loaded);
    if (file->error()) return report_unreadable(name, file->error());
    if (!read.problem.empty()) return tell_and_wait(read.problem);
    if (read.rule) set_rule(*read.rule);
    std::memcpy(critters, loaded, sizeof loaded);
    if (read.cut) tell_and_wait(text::kPatternCut);
}
