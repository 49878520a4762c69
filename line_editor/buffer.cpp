/*
 * Keeps the text in a tree of lines and notes each edit as steps that can be replayed backwards.
 * start_change() sets aside an empty change, the first edit makes it the undo step through
 * changing(), and later edits of the same command add to it. A line is owned either by the tree or
 * by the step that took it out, so every edit must hand it to one of them or free it. Marks point
 * at lines, and free_lines() clears those that would dangle.
 */
#include "line_editor/buffer.h"

#include <utility>

namespace line_editor {

// Freeing a change reaches into `marks_`, which is declared after the changes and so destroyed
// before them; they have to go here, while it still exists.
Buffer::~Buffer() {
    undo_.reset();
    before_command_.reset();
    undo_before_command_.reset();
    free_lines(root_);
}

// Frees the lines the steps still own. Replaying a step sets its `taken` to null, so lines back in
// the tree are not freed here.
void Buffer::ChangeDeleter::operator()(Change* change) const {
    for (const Step& step : change->steps) buffer->free_lines(step.taken);
    delete change;
}

Buffer::ChangePtr Buffer::new_change() {
    return ChangePtr(new Change{{}, current_, modified_}, ChangeDeleter{this});
}

// Lines freed for good take their marks with them.
void Buffer::free_lines(LineNode* lines) {
    line_tree::free_all(lines, [this](const LineNode* node) {
        // The count on the line spares a search through the marks for each unmarked line.
        if (node->marks > 0) std::erase_if(marks_, [node](const auto& mark) { return mark.second == node; });
        if (node == unterminated_) unterminated_ = nullptr;
    });
}

std::vector<Buffer::LineId> Buffer::lines(int first, int last) const {
    std::vector<LineId> lines;
    if (first > last) return lines;
    lines.reserve(static_cast<size_t>(last - first + 1));
    for (LineId line = line_tree::at(root_, first); lines.size() < lines.capacity(); line = line_tree::next(line)) {
        lines.push_back(line);
    }
    return lines;
}

// A line that was taken out hangs under another root, which is how it is told from one in the
// buffer.
std::optional<int> Buffer::line_of(LineId line) const {
    if (!line) return std::nullopt;
    const LineNode* root = nullptr;
    const int number = line_tree::number_of(line, root);
    if (root != root_) return std::nullopt;
    return number;
}

size_t Buffer::size_of(const std::vector<std::string>& texts) {
    size_t bytes = 0;
    for (const std::string& text : texts) bytes += text.size() + 1;
    return bytes;
}

LineNode* Buffer::take_out(int first, int last, Change* into) {
    LineNode* taken = nullptr;
    if (first == last) {
        taken = line_tree::at(root_, first);
        line_tree::take_out_one(root_, taken);
    } else {
        LineNode *before = nullptr, *rest = nullptr, *after = nullptr;
        line_tree::split(root_, first - 1, before, rest);
        line_tree::split(rest, last - first + 1, taken, after);
        root_ = line_tree::join(before, after);
    }
    if (into) into->steps.push_back({Step::Kind::kTakenOut, first - 1, last - first + 1, 0, taken});
    return taken;
}

void Buffer::put_in(int after, LineNode* lines, Change* into) {
    // Noted first, while `lines` is still a tree of its own that can be counted.
    if (into) into->steps.push_back({Step::Kind::kPutIn, after, line_tree::count(lines)});
    if (line_tree::count(lines) == 1) {
        line_tree::put_in_one(root_, after, lines);
        return;
    }
    LineNode *before = nullptr, *rest = nullptr;
    line_tree::split(root_, after, before, rest);
    root_ = line_tree::join(line_tree::join(before, lines), rest);
}

// `after` counts the lines without the ones moved.
void Buffer::move_lines(int first, int lines, int after, Change* into) {
    // Neither half is noted, as the move is one step of its own: noted apart, the lines would seem
    // owned by a step while in the tree.
    put_in(after, take_out(first, first + lines - 1, nullptr), nullptr);
    if (into) into->steps.push_back({Step::Kind::kMoved, first - 1, lines, after});
}

LineNode* Buffer::swap_line(int line, LineNode* fresh, Change* into) {
    LineNode* old = line_tree::at(root_, line);
    root_ = line_tree::swap_in(root_, old, fresh);
    if (into) into->steps.push_back({Step::Kind::kSwapped, line - 1, 1, 0, old});
    return old;
}

void Buffer::replay_backwards(Change& change, Change* into) {
    for (auto step = change.steps.rbegin(); step != change.steps.rend(); ++step) {
        switch (step->kind) {
        case Step::Kind::kPutIn: {
            LineNode* taken = take_out(step->after + 1, step->after + step->lines, into);
            // With no change to keep them, the lines would have no owner.
            if (!into) free_lines(taken);
            break;
        }
        case Step::Kind::kTakenOut:
            put_in(step->after, std::exchange(step->taken, nullptr), into);
            break;
        case Step::Kind::kMoved:
            move_lines(step->to + 1, step->lines, step->after, into);
            break;
        case Step::Kind::kSwapped: {
            LineNode* swapped = swap_line(step->after + 1, std::exchange(step->taken, nullptr), into);
            if (!into) free_lines(swapped);
            break;
        }
        }
    }
}

// Only a command's first edit finds `before_command_` set; the later ones leave `undo_` alone, so
// their steps gather in the same change.
void Buffer::changing() {
    if (before_command_) undo_ = std::move(before_command_);
    modified_ = true;
}

void Buffer::insert(int after, const std::vector<std::string>& texts) {
    if (texts.empty()) return;
    changing();
    put_in(after, line_tree::build(texts), undo_.get());
    current_ = after + static_cast<int>(texts.size());
}

std::vector<std::string> Buffer::remove(int first, int last) {
    changing();
    LineNode* taken = take_out(first, last, undo_.get());
    std::vector<std::string> texts;
    line_tree::texts_of(taken, texts);
    if (!undo_) free_lines(taken);
    // last() is already the shorter count: of 5 lines, removing 2 and 3 leaves 2 current, removing
    // 4 and 5 leaves 3.
    current_ = first <= this->last() ? first : first - 1;
    return texts;
}

std::string Buffer::replace(int line, const std::vector<std::string>& texts) {
    changing();
    // One line for one, the most common, without cutting the tree.
    if (texts.size() == 1) {
        LineNode* old = swap_line(line, line_tree::build(texts), undo_.get());
        // Copied before the line may be freed.
        std::string text = old->text;
        if (!undo_) free_lines(old);
        current_ = line;
        return text;
    }
    LineNode* taken = take_out(line, line, undo_.get());
    std::string old = taken->text;
    if (!undo_) free_lines(taken);
    put_in(line - 1, line_tree::build(texts), undo_.get());
    current_ = line + static_cast<int>(texts.size()) - 1;
    return old;
}

void Buffer::move(int first, int last, int after) {
    changing();
    const int lines = last - first + 1;
    // move_lines() counts without the moved lines: 2 and 3 moved after 6 go after 4, and the
    // current line becomes 6.
    const int destination = after < first ? after : after - lines;
    move_lines(first, lines, destination, undo_.get());
    current_ = destination + lines;
}

void Buffer::reset(const std::vector<std::string>& texts) {
    forget_changes();
    free_lines(root_);
    root_ = line_tree::build(texts);
    current_ = last();
    binary_ = false;
    unterminated_ = nullptr;
    // Tells holders of a LineId that it may now point at freed lines.
    ++resets_;
}

void Buffer::forget_changes() {
    modified_ = false;
    before_command_.reset();
    undo_.reset();
    undo_before_command_.reset();
}

bool Buffer::last_line_unterminated() const {
    return last() > 0 && unterminated_ == line_tree::at(root_, last());
}

void Buffer::set_last_line_unterminated(bool unterminated) {
    unterminated_ = unterminated && last() > 0 ? line_tree::at(root_, last()) : nullptr;
}

void Buffer::start_change() {
    before_command_ = new_change();
    // Set aside and not freed, as refuse_change() may need it again.
    undo_before_command_ = std::move(undo_);
}

bool Buffer::undo() {
    if (!undo_) return false;
    ChangePtr redo = new_change();
    replay_backwards(*undo_, redo.get());
    current_ = undo_->current;
    modified_ = undo_->modified;
    // Only now may the old change go: its lines are back in the tree, and `redo` holds those it
    // took out.
    undo_ = std::move(redo);
    return true;
}

void Buffer::refuse_change() {
    // Still set means the command has edited nothing, so there are no steps to replay.
    if (before_command_) {
        current_ = before_command_->current;
        modified_ = before_command_->modified;
    } else if (undo_) {
        replay_backwards(*undo_, nullptr);
        current_ = undo_->current;
        modified_ = undo_->modified;
    }
    before_command_.reset();
    undo_ = std::move(undo_before_command_);
}

bool Buffer::set_mark(char letter, int line) {
    if (letter < 'a' || letter > 'z') return false;
    LineNode*& mark = marks_[letter];
    // The count moves with the mark; free_lines() relies on it to find the marks to clear. A line
    // kept only for undo is still alive here.
    if (mark) --mark->marks;
    mark = line_tree::at(root_, line);
    ++mark->marks;
    return true;
}

std::optional<int> Buffer::marked(char letter) const {
    const auto mark = marks_.find(letter);
    if (mark == marks_.end()) return std::nullopt;
    return line_of(mark->second);
}

}  // namespace line_editor
