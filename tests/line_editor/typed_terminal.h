#pragma once
// The line editor's terminal for tests: every byte of one string typed as
// at a terminal, and what the editor answers kept. Past the last byte the
// input has ended.
#include <string>
#include <string_view>
#include <utility>

#include "line_editor/canonical_input.h"
#include "line_editor/editor_io.h"

namespace line_editor_test {

class TypedTerminal final : public line_editor::EditorTerminal {
public:
    explicit TypedTerminal(std::string input) : input_(std::move(input)) {}

    line_editor::TypedInput read() override {
        while (next_ < input_.size()) {
            if (auto typed = typing_.type(static_cast<unsigned char>(input_[next_++]))) return *typed;
        }
        return {line_editor::TypedInput::Kind::kEndOfInput, ""};
    }
    void write_output(std::string_view text) override { output += text; }
    void write_diagnostic(std::string_view text) override { diagnostics += text; }

    std::string output;
    std::string diagnostics;

private:
    std::string input_;
    size_t next_ = 0;
    line_editor::CanonicalInput typing_;
};

}  // namespace line_editor_test
