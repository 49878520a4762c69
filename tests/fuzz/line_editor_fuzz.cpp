// The line editor on any typing, command lines and text alike, with the
// terminal's editing, interrupt and end-of-input keys among the bytes: it
// must end, with ed's status, and what it writes and answers must be whole
// lines. Its files live in memory, so that e and r read back what w wrote.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/line_editor/editor.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/line_editor/typed_terminal.h"

namespace {

using namespace platform::line_editor;

class Files final : public FileStore {
public:
    FileContents read(const std::string& name) override {
        const auto file = files_.find(name);
        if (file == files_.end()) return {std::nullopt, "No such file or directory"};
        return {file->second, ""};
    }
    std::optional<std::string> write(const std::string& name, std::string_view contents, bool append) override {
        if (name.find('/') != std::string::npos) return "No such file or directory";
        std::string& file = files_[name];
        if (!append) file.clear();
        file += contents;
        return std::nullopt;
    }

private:
    std::map<std::string, std::string> files_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    line_editor_test::TypedTerminal input(std::string(reinterpret_cast<const char*>(data), size));
    Files files;
    const int status = Editor(input, files).run();
    fuzz_check(status >= 0 && status <= 2, "the status is 0, 1 or 2");
    fuzz_check(input.output.empty() || input.output.back() == '\n' || input.output.back() == '*',
               "every answer ends its line, or the prompt ends it");
    return 0;
}
