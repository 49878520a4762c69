/*
 * Keeps the lines of an edited text with one level of undo. start_change() sets a copy of the
 * state aside before a command; the first edit after it passes that copy on to undo, and
 * refuse_change() puts it back. Lines are numbered from 1, and each has an identity that stays
 * with it when it moves, which is what marks and the unterminated flag hold.
 */
#include "platform/line_editor/buffer.h"

#include <algorithm>
#include <utility>

namespace platform::line_editor {

std::optional<int> Buffer::line_of(unsigned long identity, int hint) const {
    const size_t size = state_.lines.size();
    // Starts at the hint and wraps around: with 5 lines and hint 4 the order is 4, 5, 1, 2, 3.
    const size_t start = hint >= 1 && hint <= last() ? static_cast<size_t>(hint) - 1 : 0;
    for (size_t tried = 0; tried < size; ++tried) {
        const size_t i = (start + tried) % size;
        if (state_.lines[i].identity == identity) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

void Buffer::changing() {
    // Only a command's first edit finds the copy, so undo steps back over the whole command. The
    // reset is needed because a moved-from optional still holds a value.
    if (before_command_) {
        undo_ = std::move(before_command_);
        before_command_.reset();
    }
    state_.modified = true;
}

size_t Buffer::size_of(const std::vector<std::string>& texts) {
    size_t bytes = 0;
    for (const std::string& text : texts) bytes += text.size() + 1;
    return bytes;
}

void Buffer::insert(int after, const std::vector<std::string>& texts) {
    if (texts.empty()) return;
    changing();
    state_.bytes += size_of(texts);
    std::vector<Line> lines;
    for (const std::string& text : texts) lines.push_back({text, next_identity_++});
    state_.lines.insert(state_.lines.begin() + after, lines.begin(), lines.end());
    state_.current = after + static_cast<int>(texts.size());
}

std::vector<std::string> Buffer::remove(int first, int last) {
    changing();
    std::vector<std::string> texts;
    for (int line = first; line <= last; ++line) texts.push_back(text(line));
    state_.bytes -= size_of(texts);
    state_.lines.erase(state_.lines.begin() + (first - 1), state_.lines.begin() + last);
    // The line after the removed ones, or else the new last line: removing 4 to 5 of 5 gives 3,
    // and removing all gives 0.
    state_.current = first <= this->last() ? first : first - 1;
    return texts;
}

std::string Buffer::replace(int line, const std::vector<std::string>& texts) {
    changing();
    Line& replaced = state_.lines[line - 1];
    std::string old = std::move(replaced.text);
    state_.bytes = state_.bytes - (old.size() + 1) + size_of(texts);
    // Must come before the insert below, which may reallocate the lines and leave `replaced`
    // dangling. `texts` must not be empty.
    replaced = {texts.front(), next_identity_++};
    std::vector<Line> more;
    for (auto text = texts.begin() + 1; text != texts.end(); ++text) more.push_back({*text, next_identity_++});
    state_.lines.insert(state_.lines.begin() + line, more.begin(), more.end());
    state_.current = line + static_cast<int>(more.size());
    return old;
}

void Buffer::move(int first, int last, int after) {
    changing();
    const auto begin = state_.lines.begin();
    // Of 5 lines, moving 4 to 5 after 1 gives 1, 4, 5, 2, 3 and current 3. `after` must not lie
    // from first to last - 1.
    if (after < first) {
        std::rotate(begin + after, begin + (first - 1), begin + last);
        state_.current = after + (last - first + 1);
    } else {
        std::rotate(begin + (first - 1), begin + last, begin + after);
        state_.current = after;
    }
}

void Buffer::reset(const std::vector<std::string>& texts) {
    state_ = State{};
    for (const std::string& text : texts) state_.lines.push_back({text, next_identity_++});
    state_.bytes = size_of(texts);
    state_.current = last();
    forget_changes();
    binary_ = false;
    unterminated_ = 0;
}

void Buffer::forget_changes() {
    state_.modified = false;
    before_command_.reset();
    undo_.reset();
    undo_before_command_.reset();
}

bool Buffer::last_line_unterminated() const {
    return last() > 0 && unterminated_ == identity(last());
}

void Buffer::set_last_line_unterminated(bool unterminated) {
    unterminated_ = unterminated && last() > 0 ? identity(last()) : 0;
}

void Buffer::start_change() {
    before_command_ = state_;
    undo_before_command_ = std::move(undo_);
    undo_.reset();
}

void Buffer::refuse_change() {
    // The copy is still here when the command made no edit; otherwise changing() has moved it to
    // undo_.
    if (before_command_) {
        state_ = std::move(*before_command_);
    } else if (undo_) {
        state_ = std::move(*undo_);
    }
    before_command_.reset();
    undo_ = std::move(undo_before_command_);
    undo_before_command_.reset();
}

bool Buffer::undo() {
    if (!undo_) return false;
    // Swapping keeps the undone state, so a second undo brings it back.
    std::swap(state_, *undo_);
    return true;
}

bool Buffer::set_mark(char letter, int line) {
    if (letter < 'a' || letter > 'z') return false;
    marks_[letter] = identity(line);
    return true;
}

std::optional<int> Buffer::marked(char letter) const {
    const auto mark = marks_.find(letter);
    if (mark == marks_.end()) return std::nullopt;
    return line_of(mark->second);
}

}  // namespace platform::line_editor
