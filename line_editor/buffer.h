#pragma once
// The editor's buffer: its lines, the current line, whether it changed
// since it was last written whole, and the one step undo can take back.
// Every line has an identity of its own, which marks and the global
// commands hold on to: a line that is changed gets a new one, a line that
// is moved keeps its own. Each change costs the lines it touches and the
// logarithm of the buffer's length, however long the buffer is; undo
// replays the change backwards at the same cost.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "line_editor/line_tree.h"

namespace line_editor {

class Buffer {
public:
    // The most text it holds, line ends counted: enough for any pattern,
    // and little enough that commands that double it again and again are
    // refused before they take all the memory there is.
    static constexpr size_t kCapacity = size_t{4} << 20;
    // A line's identity: good until the line has been out of the buffer
    // and a later command has started a change, or until reset().
    using LineId = const LineNode*;

    Buffer() = default;
    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    int last() const { return line_tree::count(root_); }
    int current() const { return current_; }
    void set_current(int line) { current_ = line; }
    bool modified() const { return modified_; }
    void set_modified(bool modified) { modified_ = modified; }

    // Lines count from 1.
    const std::string& text(int line) const { return line_tree::at(root_, line)->text; }
    LineId identity(int line) const { return line_tree::at(root_, line); }
    // Lines first … last, in order, walked at a cost of one each.
    std::vector<LineId> lines(int first, int last) const;
    static const std::string& text_of(LineId line) { return line->text; }
    // Where the line is now, if it is still in the buffer.
    std::optional<int> line_of(LineId line) const;
    // How many times reset() has emptied it: identities from before are gone.
    unsigned long resets() const { return resets_; }

    // Whether `more` bytes of text (line ends counted) fit in.
    bool has_room_for(size_t more) const { return more <= kCapacity - line_tree::bytes(root_); }
    static size_t size_of(const std::vector<std::string>& texts);

    // Puts `texts` after line `after` (0: at the top); the current line
    // becomes the last of them. They must have room.
    void insert(int after, const std::vector<std::string>& texts);
    // Takes out lines first … last and returns their texts. The current
    // line becomes the one after them, or the one before them when they
    // were the last.
    std::vector<std::string> remove(int first, int last);
    // Puts `texts` (at least one) in place of `line`; returns the line's
    // old text. They must have room.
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
    // One step of a change, as it can be replayed backwards: lines put in
    // after line `after`, lines taken out from after it (and kept, so that
    // they come back as they were), lines moved from after `after` to
    // after `to`, or the line after `after` swapped for the one kept.
    struct Step {
        enum class Kind { kPutIn, kTakenOut, kMoved, kSwapped } kind;
        int after;
        int lines;
        int to = 0;
        LineNode* taken = nullptr;  // kTakenOut, kSwapped: the lines, owned here
    };
    // The steps of one command, and the current line and modified state
    // from before it.
    struct Change {
        std::vector<Step> steps;
        int current = 0;
        bool modified = false;
    };
    struct ChangeDeleter {
        Buffer* buffer;
        void operator()(Change* change) const;
    };
    using ChangePtr = std::unique_ptr<Change, ChangeDeleter>;

    // Called before anything changes: the state from before the command is
    // what undo brings back.
    void changing();
    ChangePtr new_change();
    // The two changes everything is made of; each is noted in `into`, if
    // given, as undo needs it.
    LineNode* take_out(int first, int last, Change* into);
    void put_in(int after, LineNode* lines, Change* into);
    void move_lines(int first, int lines, int after, Change* into);
    // Puts `fresh` in place of line `line`, which it returns (taken out and
    // noted in `into`, if given).
    LineNode* swap_line(int line, LineNode* fresh, Change* into);
    // Replays `change` backwards, noting in `into` how to replay that.
    void replay_backwards(Change& change, Change* into);
    void free_lines(LineNode* lines);

    LineNode* root_ = nullptr;
    int current_ = 0;
    bool modified_ = false;
    // The change undo takes back; the state before the command under way,
    // until it changes something; and the undo step from before that
    // command, which a refusal brings back.
    ChangePtr undo_{nullptr, ChangeDeleter{this}};
    ChangePtr before_command_{nullptr, ChangeDeleter{this}};
    ChangePtr undo_before_command_{nullptr, ChangeDeleter{this}};
    std::map<char, LineNode*> marks_;
    bool binary_ = false;
    const LineNode* unterminated_ = nullptr;  // the line without a line end
    unsigned long resets_ = 0;
};

}  // namespace line_editor
