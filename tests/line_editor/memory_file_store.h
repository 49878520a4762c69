#pragma once
// The line editor's files in memory, so that e and r read back what w
// wrote; a name with a folder in it cannot be written, and the store holds
// a few buffers' worth at most, as a small disk would: a global command
// adding the whole buffer to a file for every line fills it soon.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "line_editor/editor_io.h"

namespace line_editor_test {

class MemoryFileStore final : public line_editor::FileStore {
public:
    line_editor::FileContents read(const std::string& name) override {
        const auto file = files.find(name);
        if (file == files.end()) return {std::nullopt, "No such file or directory"};
        return {file->second, ""};
    }
    std::optional<std::string> write(const std::string& name, std::string_view contents, bool append) override {
        if (name.find('/') != std::string::npos) return "No such file or directory";
        std::string& file = files[name];
        if (!append) file.clear();
        if (stored() + contents.size() > kSpace) return "No space left on device";
        file += contents;
        return std::nullopt;
    }

    static constexpr size_t kSpace = size_t{16} << 20;

    std::map<std::string, std::string> files;

private:
    size_t stored() const {
        size_t bytes = 0;
        for (const auto& [name, contents] : files) bytes += contents.size();
        return bytes;
    }
};

}  // namespace line_editor_test
