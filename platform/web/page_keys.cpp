#include "platform/web/page_keys.h"

#include "platform/text/utf8.h"

namespace platform::web {
namespace {

struct KeyName {
    std::string_view name;
    Key key;
};

// With Num Lock off the browser already names the keypad's keys by what
// they do ("Home"), so the keypad needs no names of its own.
constexpr KeyName kKeys[] = {
    {"Enter", Key::kEnter},     {"Backspace", Key::kBackspace}, {"Tab", Key::kTab},
    {"Escape", Key::kEscape},   {"F1", Key::kF1},               {"F2", Key::kF2},
    {"F3", Key::kF3},           {"F4", Key::kF4},               {"F5", Key::kF5},
    {"F6", Key::kF6},           {"F7", Key::kF7},               {"F8", Key::kF8},
    {"F9", Key::kF9},           {"F10", Key::kF10},             {"F11", Key::kF11},
    {"F12", Key::kF12},         {"Home", Key::kHome},           {"ArrowUp", Key::kUp},
    {"PageUp", Key::kPageUp},   {"ArrowLeft", Key::kLeft},      {"ArrowRight", Key::kRight},
    {"End", Key::kEnd},         {"ArrowDown", Key::kDown},      {"PageDown", Key::kPageDown},
    {"Insert", Key::kInsert},   {"Delete", Key::kDelete},
};

Key key_of(std::string_view name) {
    for (const KeyName& entry : kKeys)
        if (entry.name == name) return entry.key;
    return Key::kOther;
}

// The letter that the key is on the layout, in lower case, Shift or Caps
// Lock aside.
char letter_of(std::string_view name) {
    if (name.size() != 1) return 0;
    const char c = name[0];
    if (c >= 'a' && c <= 'z') return c;
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return 0;
}

// A key's name is the text it types when it is one character; the other
// names ("Shift", "Dead", "Unidentified") type nothing.
bool types_text(std::string_view name) { return decode_utf8(name).size() == 1; }

}  // namespace

KeyPress PageKeys::press_of(const PageKey& key) {
    return {.key = key_of(key.key), .letter = letter_of(key.key), .ctrl = key.ctrl, .alt = key.alt,
            .shift = key.shift, .altgr = key.altgraph, .num_lock = true};
}

std::vector<DosKey> PageKeys::key_down(const PageKey& key) {
    if (const auto dos_key = keys_.key_down(press_of(key))) return {*dos_key};
    if (!types_text(key.key)) return {};
    return keys_.text_input(key.key);
}

}  // namespace platform::web
