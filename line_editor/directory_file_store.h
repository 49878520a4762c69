#pragma once
// The editor's files in a directory of the file system: a relative name is
// taken from `directory`, an absolute one as it stands.
#include <filesystem>

#include "line_editor/editor_io.h"

namespace line_editor {

class DirectoryFileStore : public FileStore {
public:
    explicit DirectoryFileStore(std::filesystem::path directory);
    FileContents read(const std::string& name) override;
    std::optional<std::string> write(const std::string& name, std::string_view contents, bool append) override;

private:
    std::filesystem::path directory_;
};

}  // namespace line_editor
