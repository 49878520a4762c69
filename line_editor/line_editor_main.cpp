// mervo-line-editor: the page's line editor over standard input and
// output, in the current folder, so that it can be held against ed with a
// pipe. Standard input is typed as at a terminal (the byte 0x04 is the
// end-of-input key); the end of standard input ends the input for good.
#include <clocale>
#include <cstdio>

#include "line_editor/canonical_input.h"
#include "line_editor/directory_file_store.h"
#include "line_editor/editor.h"

namespace {

using namespace line_editor;

class StandardStreams final : public EditorTerminal {
public:
    TypedInput read() override {
        for (int c; (c = std::getchar()) != EOF;) {
            if (std::optional<TypedInput> typed = typing_.type(static_cast<unsigned char>(c))) return *typed;
        }
        return {TypedInput::Kind::kEndOfInput, ""};
    }
    void write_output(std::string_view text) override {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
    void write_diagnostic(std::string_view text) override {
        std::fwrite(text.data(), 1, text.size(), stderr);
    }

private:
    CanonicalInput typing_;
};

}  // namespace

int main() {
    // Patterns match characters of the locale, as ed's do.
    std::setlocale(LC_ALL, "");
    StandardStreams terminal;
    DirectoryFileStore files(".");
    return Editor(terminal, files).run();
}
