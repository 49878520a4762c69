#pragma once
// The line editor's terminal for tests: lines typed from one string, split
// at line ends, and what the editor answers kept.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/line_editor/editor.h"

namespace line_editor_test {

class TypedTerminal final : public platform::line_editor::Terminal {
public:
    explicit TypedTerminal(std::string input) : input_(std::move(input)) {}

    std::optional<std::string> read_line() override {
        if (next_ >= input_.size()) return std::nullopt;
        size_t end = input_.find('\n', next_);
        if (end == std::string::npos) end = input_.size();
        std::string line = input_.substr(next_, end - next_);
        next_ = end + 1;
        return line;
    }
    void write_output(std::string_view text) override { output += text; }
    void write_diagnostic(std::string_view text) override { diagnostics += text; }

    std::string output;
    std::string diagnostics;

private:
    std::string input_;
    size_t next_ = 0;
};

}  // namespace line_editor_test
