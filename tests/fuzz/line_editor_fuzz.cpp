// The line editor on any typed input, split at line ends, command lines
// and text alike: it must end, with status 0 or 1, and what it writes and
// answers must be whole lines.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/line_editor/editor.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/line_editor/typed_terminal.h"

namespace {

using namespace platform::line_editor;

class Files final : public FileStore {
public:
    std::optional<std::string> write(const std::string& name, std::string_view contents) override {
        if (name.find('/') != std::string::npos) return "No such file or directory";
        fuzz_check(contents.empty() || contents.back() == '\n', "a file ends with a line end");
        return std::nullopt;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    line_editor_test::TypedTerminal input(std::string(reinterpret_cast<const char*>(data), size));
    Files files;
    const int status = Editor(input, files).run();
    fuzz_check(status == 0 || status == 1, "the status is 0 or 1");
    fuzz_check(input.output.empty() || input.output.back() == '\n', "every answer ends its line");
    return 0;
}
