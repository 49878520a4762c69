// The line editor on any typing, command lines and text alike, with the
// terminal's editing, interrupt and end-of-input keys among the bytes: it
// must end, with ed's status, and what it answers must be whole lines. Its
// files live in memory, so that e and r read back what w wrote.
#include <cstddef>
#include <cstdint>
#include <string>

#include "line_editor/editor.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/line_editor/memory_file_store.h"
#include "tests/line_editor/typed_terminal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    line_editor_test::TypedTerminal input(std::string(reinterpret_cast<const char*>(data), size));
    line_editor_test::MemoryFileStore files;
    const int status = line_editor::Editor(input, files).run();
    fuzz_check(status >= 0 && status <= 2, "the status is 0, 1 or 2");
    fuzz_check(input.output.empty() || input.output.back() == '\n' || input.output.back() == '*',
               "every answer ends its line, or the prompt ends it");
    return 0;
}
