// The number input on arbitrary typed lines, read after read, held against
// an independent statement of its rules until a read fails with every line
// handed over.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/text/line_input.h"
#include "source/number_input.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/number_rules.h"
#include "tests/fuzz/typed_lines.h"

// read_number(), in the file under test, reads the keyboard through this;
// the fuzz target gives NumberInput lines of its own and never calls it.
TypedLine read_line() { std::abort(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<TypedLine> lines = typed_lines(data, size);
    size_t handed = 0;
    NumberInput input([&]() -> TypedLine {
        fuzz_check(handed < lines.size(), "no line is asked for past the last, which ends the input");
        return lines[handed++];
    });
    NumberRules rules(lines);

    constexpr int16_t kSentinel = 0x2BAD;
    for (;;) {
        int16_t target = kSentinel;
        const bool stored = input.read(target);
        const std::optional<int16_t> expected = rules.read();
        fuzz_check(stored == expected.has_value(), "a number is stored exactly when the rules find one");
        fuzz_check(stored ? target == *expected : target == kSentinel,
                   "the value stored is the rules' value; a failed read leaves the target as it was");
        fuzz_check(input.unread() == rules.unread(), "what is left of the line is what the rules leave");
        fuzz_check(handed == rules.lines_taken(), "lines are taken as the rules take them");
        if (!stored && handed == lines.size()) return 0;
    }
}
