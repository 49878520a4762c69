/*
 * Parses a key script, whole or in pieces, into a compact Script and plays it back step by step.
 * The Parser appends key bytes to one list and commands to another, where each command records how
 * many key bytes precede it; the Script merges the two by that count. File names lie in a shared
 * buffer and are referred to by offset. Pieces go through feed() in order, then finish() settles
 * what was left incomplete. The first error stops the parsing and is kept with its line number.
 */
#include "platform/key_script/script.h"

#include <charconv>
#include <cstdio>

#include "platform/keys/scan_codes.h"
#include "platform/text/cp437.h"
#include "platform/text/utf8.h"

namespace platform::key_script {
namespace {

constexpr uint8_t kEnter = 13, kEscape = 27, kTab = 9, kBackspace = 8;

// The longest shot name: with ".png", the longest file name there is. The
// longest text between braces has room for it.
constexpr size_t kLongestShotName = 255 - 4;
// A recording is written as NAME.gif.part first.
constexpr size_t kLongestRecordingName = 255 - 9;
constexpr size_t kLongestName = 300;

// The space belongs to the prefix, which makes it the five bytes that the code below skips or
// compares.
constexpr char kShot[] = "shot ";
// The picture of the screen when the script runs out.
constexpr char kReservedShot[] = "last";

// Changes ASCII letters only, byte for byte, so an offset found in the lowered copy also fits the
// original text.
std::string lower_case(std::string_view s) {
    std::string lower(s);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool to_number(std::string_view s, long long& value) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be a number: "12x", an empty text and a value too large for long long
    // fail, while "-5" passes.
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

Key extended(uint8_t scan_code) { return Key{0, scan_code}; }

bool is_plain_file_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string braced(std::string_view text) {
    std::string s(1, '{');
    s.append(text).push_back('}');
    return s;
}

std::string too_long_shot_name() {
    return "a shot's name is longer than " + std::to_string(kLongestShotName) +
           " bytes, which with .png is the longest file name";
}

// What the text between one pair of braces names; false with the reason
// in `why` when nothing does.
bool named_step(std::string_view text, Step& step, std::string& why) {
    // Names are matched without regard to case. The returns below use the comma operator: they
    // store the step, then return true.
    const std::string name = lower_case(text);
    if (name == "enter") return step = Key{kEnter, 0}, true;
    if (name == "esc") return step = Key{kEscape, 0}, true;
    if (name == "tab") return step = Key{kTab, 0}, true;
    if (name == "bs") return step = Key{kBackspace, 0}, true;
    if (name == "close") return step = Close{}, true;
    for (const auto& key : scan::kNavigation)
        if (name == lower_case(key.name)) return step = extended(key.code), true;
    long long n = 0;
    // The number is checked for range before it is narrowed to int: "f12" passes, while "f0" and
    // "f13" fall through to the unknown-key message.
    if (name.size() >= 2 && name[0] == 'f' && to_number(std::string_view(name).substr(1), n) && n >= 1 && n <= 12)
        return step = extended(scan::function_key(static_cast<int>(n))), true;
    const bool ctrl = starts_with(name, "ctrl+"), alt = starts_with(name, "alt+");
    // The exact length admits a single letter after the prefix, as in "ctrl+c" with 6 characters
    // or "alt+x" with 5.
    if ((ctrl || alt) && name.size() == (ctrl ? 6u : 5u) && name.back() >= 'a' && name.back() <= 'z') {
        const char letter = name.back();
        if (alt) return step = extended(scan::letter(letter)), true;
        // The low five bits of a letter are its control code: 'c' is 0x63 and gives 3.
        return step = Key{static_cast<uint8_t>(letter & 0x1F), 0}, true;
    }
    // Without a name after the space the text falls through to the unknown-command message.
    if (starts_with(name, kShot) && text.size() > 5) {
        const std::string_view file = text.substr(5);  // as written: names keep their case
        if (file == kReservedShot)
            why = braced(text) + ": last.png is the screen when the script runs out; give the shot another name";
        else if (file.size() > kLongestShotName)
            why = too_long_shot_name();
        else if (is_plain_file_name(file))
            return step = Shot{std::string(file)}, true;
        else
            why = braced(text) + ": a shot's name is a file name, without '/', and not '.' or '..'";
        // The name was recognised as a shot, so its own reason stands and is not replaced by the
        // general one at the end.
        return false;
    }
    if (name == "record") return step = Record{}, true;
    if (starts_with(name, "record ") && text.size() > 7) {
        const std::string_view file = text.substr(7);
        if (file.size() > kLongestRecordingName)
            why = "a recording's name is longer than " + std::to_string(kLongestRecordingName) +
                  " bytes, which with .gif.part is the longest file name";
        else if (is_plain_file_name(file) && file != kReservedShot)
            return step = Record{std::string(file)}, true;
        else
            why = braced(text) + ": a recording's name is a file name, without '/', and not '.', '..' or 'last'";
        return false;
    }
    if (starts_with(name, "clock ") && to_number(std::string_view(name).substr(6), n)) return step = Clock{n}, true;
    why = "unknown key or command " + braced(text);
    return false;
}

// How many bytes at the head of `text` are each a key of their own.
size_t plain_run(std::string_view text) {
    size_t n = 0;
    while (n < text.size()) {
        // Stops at whatever take() must treat specially: braces, line ends, NUL and bytes of a
        // UTF-8 sequence. A tab character is part of the run and types key 9.
        const auto c = static_cast<unsigned char>(text[n]);
        if (c == 0 || c >= 0x80 || c == '{' || c == '\n' || c == '\r') break;
        ++n;
    }
    return n;
}

std::string code_point_name(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

}  // namespace

// Keys alone do not decide this: a command written after the last key still has to run.
bool Script::at_end() const { return next_key_ == keys_.size() && next_command_ == commands_.size(); }

Step Script::peek() const {
    // A command comes before the key at its position, and commands that share a position come in
    // the order written. In "a{shot x}b" the shot has before_key 1, so the steps are a, the shot,
    // b. The position counts bytes, and an extended key takes two.
    if (next_command_ < commands_.size() && commands_[next_command_].before_key == next_key_) {
        const Command& command = commands_[next_command_];
        switch (command.kind) {
            case Kind::kShot:
                // The offset points at a name that ends with NUL, so c_str() plus the offset reads
                // that name alone.
                return Shot{std::string(names_.c_str() + command.value)};
            case Kind::kRecord:
                return Record{command.value < 0 ? std::string() : std::string(names_.c_str() + command.value)};
            case Kind::kClock:
                return Clock{command.value};
            case Kind::kClose:
                break;
        }
        return Close{};
    }
    // Requires that at_end() is false; with no step left this would read past the keys.
    const uint8_t code = keys_[next_key_];
    // Code 0 announces a scan code in the next byte, which Parser::add() stores along with it.
    return Key{code, code == 0 ? keys_[next_key_ + 1] : uint8_t{0}};
}

Step Script::next() {
    Step step = peek();
    if (const auto* key = std::get_if<Key>(&step))
        next_key_ += key->code == 0 ? 2 : 1;
    else
        ++next_command_;
    return step;
}

bool Parser::feed(std::string_view piece) {
    if (!error_.empty()) return false;
    // With nothing left over, the piece is parsed where it lies and only its unfinished tail is
    // copied. Otherwise the piece joins the tail first: "{Ent" waits until "er}" completes it.
    if (pending_.empty()) {
        pending_ = piece.substr(take(piece, false));
    } else {
        pending_ += piece;
        pending_.erase(0, take(pending_, false));
    }
    return error_.empty();
}

bool Parser::finish() {
    // With at_end set, an opening brace that was waiting for more text becomes an error.
    if (error_.empty()) take(pending_, true);
    pending_.clear();
    return error_.empty();
}

// Returns how many bytes were used up. The rest is an unfinished brace or character, or follows an
// error.
size_t Parser::take(std::string_view text, bool at_end) {
    size_t at = 0;
    while (at < text.size() && error_.empty()) {
        // Plain characters, the bulk of a long script, go in as a run.
        const size_t plain = plain_run(text.substr(at));
        if (plain > 0) {
            script_.keys_.insert(script_.keys_.end(), text.begin() + at, text.begin() + at + plain);
            at += plain;
            continue;
        }
        const char c = text[at];
        size_t used = 1;
        // Line ends type no key, but '\n' counts lines for the error messages; '\r' is dropped.
        if (c == '\n')
            ++line_;
        else if (c == '{')
            used = take_braces(text, at, at_end);
        else if (c != '\r')
            used = take_character(text, at, at_end);
        if (used == 0) break;  // the rest comes with the next piece
        at += used;
    }
    return at;
}

size_t Parser::take_braces(std::string_view text, size_t at, bool at_end) {
    const std::string_view rest = text.substr(at);
    if (rest.size() >= 2 && rest[1] == '{') {
        add(Key{'{', 0});
        return 2;
    }
    // The window holds the opening brace, 300 bytes of name and the closing brace.
    const size_t close = rest.substr(0, kLongestName + 2).find('}');
    if (close == std::string_view::npos) {
        // At 302 bytes with no '}' in the window, no later piece could help, so this fails at
        // once. That also keeps the text waiting in pending_ short. A long shot name gets the
        // message that fits it.
        if (rest.size() > kLongestName + 1 && starts_with(lower_case(rest.substr(1, 5)), kShot))
            fail(too_long_shot_name());
        else if (at_end || rest.size() > kLongestName + 1)
            fail("a '{' without its '}': " + std::string(rest.substr(0, 20)));
        // Zero makes take() stop, whether an error was set or more text is awaited.
        return 0;
    }
    Step step;
    std::string why;
    if (!named_step(rest.substr(1, close - 1), step, why)) {
        fail(why);
        return 0;
    }
    add(step);
    // Counts both braces: for "{Esc}" close is 4 and 5 bytes are used.
    return close + 1;
}

size_t Parser::take_character(std::string_view text, size_t at, bool at_end) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // In the key list a 0 byte means that a scan code follows, so a NUL from the text must not get
    // in as a key.
    if (lead == 0) {
        fail("a NUL byte, which no key types");
        return 0;
    }
    if (lead < 0x80) {
        add(Key{lead, 0});
        return 1;
    }
    const std::string_view rest = text.substr(at);
    // A character may be split between two pieces. A piece that ends after the first byte of "é"
    // waits here for the second.
    if (!at_end && rest.size() < static_cast<size_t>(utf8::sequence_length(lead))) return 0;
    const utf8::Decoded c = utf8::decode(rest);
    if (!c.valid) {
        fail("a byte that is not UTF-8");
        return 0;
    }
    const auto code = cp437_of(c.code_point);
    if (!code) {
        fail(code_point_name(c.code_point) + ", a character that no key types");
        return 0;
    }
    add(Key{*code, 0});
    return c.length;
}

void Parser::add(const Step& step) {
    std::vector<uint8_t>& keys = script_.keys_;
    if (const auto* key = std::get_if<Key>(&step)) {
        keys.push_back(key->code);
        // Both bytes go in together; peek() and next() rely on the pair.
        if (key->code == 0) keys.push_back(key->scan_code);
    } else if (const auto* shot = std::get_if<Shot>(&step)) {
        // The current size is the position of the next key to be added, so the command runs just
        // before that key, or at the end when none follows.
        script_.commands_.push_back({keys.size(), add_name(shot->name), Script::Kind::kShot});
    } else if (const auto* record = std::get_if<Record>(&step)) {
        // Offsets start at 0, which leaves -1 free to mark a recording without a name.
        const long long name = record->name.empty() ? -1 : add_name(record->name);
        script_.commands_.push_back({keys.size(), name, Script::Kind::kRecord});
    } else if (const auto* clock = std::get_if<Clock>(&step)) {
        script_.commands_.push_back({keys.size(), clock->seconds, Script::Kind::kClock});
    } else {
        script_.commands_.push_back({keys.size(), 0, Script::Kind::kClose});
    }
}

long long Parser::add_name(const std::string& name) {
    // An offset stays valid when the buffer grows and moves, as a pointer would not. Names holding
    // a NUL were refused by is_plain_file_name(), so the terminator is unambiguous.
    const auto start = static_cast<long long>(script_.names_.size());
    script_.names_.append(name).push_back('\0');
    return start;
}

// A non-empty error_ is also the signal that stops take() and makes later feed() calls return
// false.
void Parser::fail(const std::string& why) { error_ = "line " + std::to_string(line_) + ": " + why; }

Parsed parse(std::string_view text) {
    Parser parser;
    // Both calls report through the parser's error, so their results are not passed on. After a
    // failure the script comes back with the error beside it, and the error must be looked at
    // first.
    if (parser.feed(text)) parser.finish();
    return {parser.take_script(), parser.error()};
}

}  // namespace platform::key_script
