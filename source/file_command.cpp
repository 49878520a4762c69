// F)ile: asks for a pattern file's name and loads the file into critters.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/files/data_folders.h"
#include "platform/files/input_file.h"
#include "platform/graphics.h"
#include "source/mervo.h"
#include "source/message_box.h"
#include "source/message_line.h"
#include "source/patterns/pattern_reader.h"
#include "source/screen_text.h"
#include "source/word_input.h"

namespace {

// Where the sample patterns may lie: those that come with the display (the
// page's), and those installed beside the program: for a program in
// PREFIX/bin, PREFIX/share/mervo; for one in /usr/games, where Debian puts
// games, /usr/share/games/mervo.
std::vector<std::filesystem::path> sample_folders() {
    std::vector<std::filesystem::path> folders;
    if (const std::filesystem::path bundled = bundled_data(); !bundled.empty()) folders.push_back(bundled);
    if (const std::filesystem::path program = program_folder(); !program.empty()) {
        const std::filesystem::path share = program.parent_path() / "share";
        folders.push_back(share / "mervo");
        folders.push_back(share / "games" / "mervo");
    }
    return folders;
}

// The file of that name, or, when a relative name is not there, the one
// among the sample patterns: NAME, then patterns/NAME, in each of their
// folders.
void open_pattern_file(std::optional<InputFile>& file, const std::string& name) {
    file.emplace(name);
    if (file->error() != ENOENT || std::filesystem::path(name).is_absolute()) return;
    for (const auto& folder : sample_folders()) {
        for (const auto& samples : {folder, folder / "patterns"}) {
            file.emplace(name, samples);
            if (file->error() != ENOENT) return;
        }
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
