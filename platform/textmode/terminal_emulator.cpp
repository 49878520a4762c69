#include "platform/textmode/terminal_emulator.h"

#include <vterm.h>

#include <utility>

#include "platform/text/cp437.h"
#include "platform/textmode/cell_colours.h"
#include "platform/textmode/xterm_key_bytes.h"
#include "platform/textmode/output_guard.h"

namespace platform::textmode {

struct TerminalEmulator::State {
    VTerm* vt = nullptr;
    VTermScreen* screen = nullptr;
    OutputGuard guard;
    std::string replies;
    bool cursor_visible = true;
};

namespace {

// Output goes through the guard in pieces of at most this, so that what
// reaches libvterm at once stays a few KiB: it decodes a run of text into
// variable-length arrays on the stack. The guard may make a piece longer
// (three bytes for a malformed one, a whole string at its end), never by
// more than three times and a string.
constexpr size_t kLongestPiece = 1024;

void collect_reply(const char* bytes, size_t length, void* user) {
    static_cast<std::string*>(user)->append(bytes, length);
}

int note_property(VTermProp property, VTermValue* value, void* user) {
    if (property == VTERM_PROP_CURSORVISIBLE) *static_cast<bool*>(user) = value->boolean != 0;
    return 1;
}

// libvterm keeps a pointer to these; only the cursor's visibility matters,
// as the cells are read whenever the console is drawn.
const VTermScreenCallbacks kScreenCallbacks = [] {
    VTermScreenCallbacks callbacks{};
    callbacks.settermprop = note_property;
    return callbacks;
}();

// A cell holds 0 when nothing was written there, and the second half of
// a double-width character holds (uint32_t)-1; both show blank.
unsigned char shown_character(uint32_t code_point) {
    if (code_point == 0 || code_point == static_cast<uint32_t>(-1)) return ' ';
    return cp437_shown_for(code_point);
}

}  // namespace

TerminalEmulator::TerminalEmulator() : state_(std::make_unique<State>()) {
    state_->vt = vterm_new(kTextModeRows, kTextColumns);
    vterm_set_utf8(state_->vt, 1);
    vterm_output_set_callback(state_->vt, collect_reply, &state_->replies);
    state_->screen = vterm_obtain_screen(state_->vt);
    vterm_screen_set_callbacks(state_->screen, &kScreenCallbacks, &state_->cursor_visible);
    vterm_screen_enable_altscreen(state_->screen, 1);
    vterm_screen_reset(state_->screen, 1);
}

TerminalEmulator::~TerminalEmulator() { vterm_free(state_->vt); }

void TerminalEmulator::feed(std::string_view bytes) {
    std::string safe;
    while (!bytes.empty()) {
        const std::string_view piece = bytes.substr(0, kLongestPiece);
        bytes.remove_prefix(piece.size());
        safe.clear();
        state_->guard.filter(piece, safe);
        vterm_input_write(state_->vt, safe.data(), safe.size());
    }
}

void TerminalEmulator::press(uint8_t code, uint8_t scan) { type_dos_key(state_->vt, code, scan); }

std::string TerminalEmulator::take_replies() { return std::exchange(state_->replies, {}); }

Cell TerminalEmulator::cell(int row, int col) const {
    VTermScreenCell cell;
    vterm_screen_get_cell(state_->screen, VTermPos{row, col}, &cell);
    const CellColours colours = cell_colours(state_->screen, cell);
    return Cell{shown_character(cell.chars[0]), colours.fg, colours.bg};
}

Cursor TerminalEmulator::cursor() const {
    VTermPos at;
    vterm_state_get_cursorpos(vterm_obtain_state(state_->vt), &at);
    return Cursor{at.row, at.col, state_->cursor_visible};
}

std::string TerminalEmulator::row_text(int row) const {
    std::string text;
    for (int col = 0; col < kTextColumns; ++col) text += static_cast<char>(cell(row, col).ch);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace platform::textmode
