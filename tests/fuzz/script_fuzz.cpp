// The key script parser on arbitrary text, read whole and read in pieces
// of the size the first byte gives: both readings agree, step for step or
// on the error, and what they read is sound.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/key_script/script.h"
#include "tests/fuzz/fuzz_check.h"

using namespace platform::key_script;

namespace {

// The kinds are compared first because std::get throws when the variant holds another alternative;
// past that line, b can be read as whatever a holds.
bool same_step(const Step& a, const Step& b) {
    if (a.index() != b.index()) return false;
    if (const auto* key = std::get_if<Key>(&a))
        return key->code == std::get<Key>(b).code && key->scan_code == std::get<Key>(b).scan_code;
    if (const auto* shot = std::get_if<Shot>(&a)) return shot->name == std::get<Shot>(b).name;
    if (const auto* record = std::get_if<Record>(&a)) return record->name == std::get<Record>(b).name;
    if (const auto* clock = std::get_if<Clock>(&a)) return clock->seconds == std::get<Clock>(b).seconds;
    // Kinds not listed above are equal by kind alone.
    return true;
}

void check_sound(const Step& step) {
    if (const auto* key = std::get_if<Key>(&step)) {
        // Code 0 marks a key told apart only by its scan code, so both being 0 would name no key.
        fuzz_check(key->code != 0 || key->scan_code != 0, "a key without a byte of its own has a scan code");
    } else if (const auto* shot = std::get_if<Shot>(&step)) {
        const std::string& name = shot->name;
        fuzz_check(!name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos,
                   "a shot's name is a plain file name");
    } else if (const auto* record = std::get_if<Record>(&step)) {
        const std::string& name = record->name;
        // Unlike a shot's, this name may be empty, which ends a recording; "last" is refused as
        // well.
        fuzz_check(name != "." && name != ".." && name != "last" && name.find('/') == std::string::npos,
                   "a recording's name is a plain file name, or none to end it");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // Sizes run from 1 to 256; a piece of 0 would leave the loop below standing still.
    const size_t piece = data[0] + size_t{1};
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    Parsed whole = parse(text);
    Parser parser;
    // A false from feed() ends the feeding early. substr() shortens the last piece: 10 characters
    // in pieces of 4 go in as 4, 4 and 2.
    for (size_t at = 0; at < text.size() && parser.feed(text.substr(at, piece)); at += piece) {
    }
    // Called however the loop ended, and before error() is read, so that both readings are judged
    // as complete texts.
    parser.finish();
    fuzz_check(parser.error() == whole.error, "pieces give the error the whole text gives");
    if (!whole.error.empty()) return 0;

    Script in_pieces = parser.take_script();
    size_t steps = 0;
    while (!whole.script.at_end()) {
        fuzz_check(!in_pieces.at_end(), "pieces give as many steps as the whole text");
        // next() moves its script on, so each turn takes exactly one step from either side to keep
        // the two aligned.
        const Step step = whole.script.next();
        check_sound(step);
        fuzz_check(same_step(step, in_pieces.next()), "pieces give the steps the whole text gives");
        // Also bounds the loop: a script that never came to its end would fail here instead of
        // hanging.
        fuzz_check(++steps <= text.size(), "no more steps than bytes");
    }
    // The loop stops with the whole text's script, so surplus steps from the pieces show only
    // here.
    fuzz_check(in_pieces.at_end(), "pieces give no more steps than the whole text");
    return 0;
}
