// Keydown events as the browser gives them to the page, and the DOS codes
// that getch() must hand over for them: each press once, by the window's
// rules.
#include "platform/web/page_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/named_cases.h"

namespace {

using test_cases::PrintTo;

using platform::web::PageKey;
using platform::web::PageKeys;

// Each case lists key presses and the bytes that a program reading them through getch() should
// see. codes_of turns the presses into page keys, passes them in order to one PageKeys and
// flattens the DOS keys that come back into a list, which the test compares as a whole, so a
// missing, doubled or misplaced code fails. The modifiers are single bits, so that a press can
// combine them with |.
enum Modifiers { kNone = 0, kCtrl = 1, kAlt = 2, kAltGraph = 4, kShift = 8 };

struct Press {
    const char* key;  // KeyboardEvent.key
    // An int and not the enum, because kCtrl | kAlt is an int, which would not convert back by
    // itself.
    int modifiers = kNone;
};

struct Case {
    const char* name;
    std::vector<Press> presses;
    std::vector<uint8_t> codes;  // as getch() returns them, 0 before a scan code
};

std::vector<uint8_t> codes_of(const std::vector<Press>& presses) {
    // One translator for the whole list, so that anything a press leaves behind, such as a held
    // Ctrl, would show in the codes of the next.
    PageKeys keys;
    std::vector<uint8_t> codes;
    for (const Press& press : presses) {
        const PageKey key{press.key, (press.modifiers & kCtrl) != 0, (press.modifiers & kAlt) != 0,
                          (press.modifiers & kAltGraph) != 0, (press.modifiers & kShift) != 0};
        // A press may give no keys at all, and then adds nothing to the list. Alt+x gives an
        // extended key with code 45, which becomes 0, 45.
        for (const platform::DosKey dos_key : keys.key_down(key)) {
            if (dos_key.extended) codes.push_back(0);
            codes.push_back(dos_key.code);
        }
    }
    return codes;
}

class PageKeyTranslation : public testing::TestWithParam<Case> {};

TEST_P(PageKeyTranslation, GivesTheDosCodes) { EXPECT_EQ(codes_of(GetParam().presses), GetParam().codes); }

// A Ctrl letter gives its place in the alphabet, capital or not: c is 3, z is 26. F1 to F10 run in
// tens from 59 plain, then 84 with Shift, 94 with Ctrl and 104 with Alt, so Ctrl+Alt+F4, counted
// as Alt, is 104 + 3 = 107. F11 and F12 lie apart, in pairs from 133. Ctrl and Alt together on a
// character key mean AltGr, so the character itself is typed and not a control or scan code.
const Case kCases[] = {
    {"letters_and_shifted_letters", {{"a"}, {"A"}, {"z"}}, {'a', 'A', 'z'}},
    {"digits_and_punctuation", {{"1"}, {"!"}, {" "}, {"~"}}, {'1', '!', ' ', '~'}},
    {"enter_backspace_tab_escape", {{"Enter"}, {"Backspace"}, {"Tab"}, {"Escape"}}, {13, 8, 9, 27}},
    {"enter_then_typing", {{"Enter"}, {"b"}}, {13, 'b'}},
    {"ctrl_letters", {{"a", kCtrl}, {"c", kCtrl}, {"z", kCtrl}}, {1, 3, 26}},
    {"ctrl_letter_with_caps_lock", {{"C", kCtrl}}, {3}},
    {"typing_after_a_ctrl_letter", {{"c", kCtrl}, {"a"}}, {3, 'a'}},
    {"alt_letters", {{"x", kAlt}, {"a", kAlt}, {"Q", kAlt}}, {0, 45, 0, 30, 0, 16}},
    {"arrows", {{"ArrowUp"}, {"ArrowDown"}, {"ArrowLeft"}, {"ArrowRight"}}, {0, 72, 0, 80, 0, 75, 0, 77}},
    {"navigation",
     {{"Home"}, {"End"}, {"PageUp"}, {"PageDown"}, {"Insert"}, {"Delete"}},
     {0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83}},
    {"function_keys",
     {{"F1"}, {"F2"}, {"F3"}, {"F4"}, {"F5"}, {"F6"}, {"F7"}, {"F8"}, {"F9"}, {"F10"}, {"F11"}, {"F12"}},
     {0, 59, 0, 60, 0, 61, 0, 62, 0, 63, 0, 64, 0, 65, 0, 66, 0, 67, 0, 68, 0, 133, 0, 134}},
    // DOS's own second codes for a function key held with a modifier, Alt
    // counting before Ctrl and Ctrl before Shift.
    {"shift_function_keys",
     {{"F1", kShift}, {"F5", kShift}, {"F10", kShift}, {"F11", kShift}, {"F12", kShift}},
     {0, 84, 0, 88, 0, 93, 0, 135, 0, 136}},
    {"ctrl_function_keys", {{"F1", kCtrl}, {"F10", kCtrl}, {"F11", kCtrl}, {"F12", kCtrl}}, {0, 94, 0, 103, 0, 137, 0, 138}},
    {"alt_function_keys", {{"F1", kAlt}, {"F10", kAlt}, {"F11", kAlt}, {"F12", kAlt}}, {0, 104, 0, 113, 0, 139, 0, 140}},
    {"function_keys_with_two_modifiers",
     {{"F2", kCtrl | kShift}, {"F3", kAlt | kShift}, {"F4", kCtrl | kAlt}},
     {0, 95, 0, 106, 0, 107}},
    {"accented_letter_of_a_layout", {{"é"}, {"ß"}}, {0x82, 0xE1}},
    {"character_that_code_page_437_lacks", {{"€", kAltGraph}}, {}},
    {"altgr_letter_as_alt_graph", {{"@", kAltGraph}, {"q", kAltGraph}}, {'@', 'q'}},
    {"altgr_as_ctrl_and_alt", {{"@", kCtrl | kAlt}, {"e", kCtrl | kAlt}}, {'@', 'e'}},
    {"keys_that_type_nothing", {{"Dead"}, {"Unidentified"}, {"Clear"}, {"ContextMenu"}}, {}},
};

INSTANTIATE_TEST_SUITE_P(Keys, PageKeyTranslation, testing::ValuesIn(kCases), test_cases::CaseName());

}  // namespace
