#pragma once
// The line editor's files in the page's current folder, which the page
// keeps in the browser: saved there again after each file written.
#include "line_editor/directory_file_store.h"

namespace platform::web {

class PageFiles final : public line_editor::FileStore {
public:
    line_editor::FileContents read(const std::string& name) override;
    std::optional<std::string> write(const std::string& name, std::string_view contents, bool append) override;

private:
    line_editor::DirectoryFileStore folder_{"."};
};

}  // namespace platform::web
