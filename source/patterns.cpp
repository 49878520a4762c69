// F)ile: asks for a pattern file's name and loads the file into critters.
#include <cstring>
#include <string>

#include "platform/console.h"
#include "platform/graphics.h"
#include "source/mervo.h"
#include "source/pattern_loader.h"
#include "source/screen_text.h"
#include "source/word_input.h"

namespace {

// The name as it fits into the message box beside the reason.
std::string shortened(const std::string& name, size_t room) {
    if (name.size() <= room) return name;
    return name.substr(0, room - 3) + "...";
}

// A message in the box, and a key taken whole: both codes of an extended
// key, so none is left to be typed into the next prompt.
void tell_and_wait(const std::string& message) {
    changebox();
    gotoxy(2, 4);
    cprintf("%s", message.c_str());
    if (getch() == 0) getch();
}

void report_unreadable(const std::string& name, int error) {
    constexpr size_t kBoxColumns = 78;
    const std::string reason = std::strerror(error);
    const std::string tail = "\": " + reason + " - press a key";
    const std::string head = "Cannot read \"";
    const size_t room = kBoxColumns > head.size() + tail.size() + 4 ? kBoxColumns - head.size() - tail.size() : 4;
    tell_and_wait(head + shortened(name, room) + tail);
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
    InputFile file(name);
    const PatternRead read = read_pattern([&file] { return file.next_byte(); }, loaded);
    if (file.error()) return report_unreadable(name, file.error());
    if (!read.problem.empty()) return tell_and_wait(read.problem);
    if (read.rule) set_rule(*read.rule);
    std::memcpy(critters, loaded, sizeof loaded);
    if (read.cut) tell_and_wait(text::kPatternCut);
}
