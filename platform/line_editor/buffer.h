#pragma once
// The editor's buffer: its lines, the current line, whether it changed
// since it was last written whole, and the one step undo can take back.
// Every line has an identity of its own, which marks and the global
// commands hold on to: a line that is changed gets a new one.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::line_editor {

class Buffer {
public:
    // The most text it holds, line ends counted: enough for any pattern,
    // and little enough that commands that double it again and again are
    // refused before they take all the memory there is.
    static constexpr size_t kCapacity = size_t{4} << 20;

    int last() const { return static_cast<int>(state_.lines.size()); }
    int current() const { return state_.current; }
    void set_current(int line) { state_.current = line; }
    bool modified() const { return state_.modified; }
    void set_modified(bool modified) { state_.modified = modified; }

    // Lines count from 1.
    const std::string& text(int line) const { return state_.lines[line - 1].text; }
    unsigned long identity(int line) const { return state_.lines[line - 1].identity; }
    // Where the line with this identity is now, if it is still there: looked
    // for from line `hint` on, then from the top, so that a line near the
    // hint is found at once.
    std::optional<int> line_of(unsigned long identity, int hint = 1) const;

    // Whether `more` bytes of text (line ends counted) fit in.
    bool has_room_for(size_t more) const { return more <= kCapacity - state_.bytes; }
    static size_t size_of(const std::vector<std::string>& texts);

    // Puts `texts` after line `after` (0: at the top); the current line
    // becomes the last of them. They must have room.
    void insert(int after, const std::vector<std::string>& texts);
    // Takes out lines first … last and returns their texts. The current
    // line becomes the one after them, or the one before them when they
    // were the last.
    std::vector<std::string> remove(int first, int last);
    // Puts `texts` (at least one) in place of `line`, as taking the line out
    // and inserting them would, without moving the lines after it for each
    // one; returns the line's old text. They must have room.
    std::string replace(int line, const std::vector<std::string>& texts);
    // Moves lines first … last to just after line `after` (outside them),
    // keeping their identities: marks go with them. The current line becomes
    // the last of them.
    void move(int first, int last, int after);
    // Replaces everything, as a freshly read file does: the undo step is gone.
    void reset(const std::vector<std::string>& texts);
    // What it holds now is as a file freshly read: unmodified, with nothing
    // to undo.
    void forget_changes();

    // Whether the last line is written without a line end, as it came from
    // a binary file. The mark stays with that line, undo or not: once
    // another line is last, or the line is changed, the buffer ends with a
    // line end again. Setting it for no line gives it back its line end.
    bool last_line_unterminated() const;
    void set_last_line_unterminated(bool unterminated);
    // Whether a file holding a NUL byte was read into it since it was last
    // emptied by reset().
    bool binary() const { return binary_; }
    void set_binary() { binary_ = true; }

    // A command that may change the buffer starts: undo can then take back
    // this command only, from the state it starts in.
    void start_change();
    // Takes back the last change and restores the current line from before
    // it; a second undo takes back the first. False when there is nothing
    // to take back.
    bool undo();
    // The command that started the change is refused: the buffer goes back
    // to where it started, and undo to what it took back before.
    void refuse_change();

    bool set_mark(char letter, int line);
    std::optional<int> marked(char letter) const;

private:
    struct Line {
        std::string text;
        unsigned long identity;
    };
    struct State {
        std::vector<Line> lines;
        int current = 0;
        bool modified = false;
        size_t bytes = 0;  // the text of its lines, each with a line end
    };

    // Called before anything changes: the state from before the command is
    // what undo brings back.
    void changing();

    State state_;
    std::optional<State> before_command_;
    std::optional<State> undo_;
    // What undo took back before the command that is changing the buffer.
    std::optional<State> undo_before_command_;
    bool binary_ = false;
    unsigned long unterminated_ = 0;  // the identity of the line without a line end
    std::map<char, unsigned long> marks_;
    unsigned long next_identity_ = 1;
};

}  // namespace platform::line_editor
