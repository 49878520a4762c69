#pragma once
// A fresh directory for one session's files, gone with it, and what lies
// in it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace line_editor_test {

using Files = std::map<std::string, std::string>;  // name → contents

inline std::string contents_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

class ScratchDirectory {
public:
    explicit ScratchDirectory(const Files& files = {}) {
        std::string pattern = (std::filesystem::temp_directory_path() / "mervo-ed-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        for (const auto& [name, contents] : files) std::ofstream(path_ / name, std::ios::binary) << contents;
    }
    ~ScratchDirectory() { std::filesystem::remove_all(path_); }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Every file in it, by its path relative to it.
    Files files() const {
        Files files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
            if (entry.is_regular_file()) files[entry.path().lexically_relative(path_).string()] = contents_of(entry.path());
        }
        return files;
    }

private:
    std::filesystem::path path_;
};

}  // namespace line_editor_test
