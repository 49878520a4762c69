#pragma once
// A small line editor that answers the ed commands a pattern file needs,
// with ed's own output: a, i, c, d, p, n, w, wq, q and Q, after addresses
// made of numbers, '.', '$', '+', '-' and ','. Anything else is answered
// with "?", as ed answers every error. The buffer starts empty.
#include <string>
#include <string_view>
#include <vector>

#include "platform/line_editor/command.h"
#include "platform/line_editor/editor_io.h"

namespace platform::line_editor {

class Editor {
public:
    Editor(Terminal& terminal, FileStore& files);

    // Reads and carries out command lines until q or Q, or the end of input
    // (which stands for q). Returns 0, or 1 when any command was refused.
    int run();

private:
    enum class Outcome { done, refused, quit };

    Outcome carry_out(std::string_view line);
    Outcome execute(const Command& command);
    Outcome quit(bool unconditionally);
    Outcome write(const Command& command);
    int add_text_after(int line);
    void remove_lines(int first, int last);
    void show(int line, bool numbered);

    Terminal& terminal_;
    FileStore& files_;
    std::vector<std::string> lines_;
    int current_ = 0;  // the current line; 0 before the first
    bool modified_ = false;
    // A q refused for unsaved changes; the next command, if it is q, quits.
    bool warned_ = false;
    std::string file_name_;
    bool any_refused_ = false;
};

}  // namespace platform::line_editor
