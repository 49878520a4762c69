#include "platform/web/page_files.h"

#include <filesystem>

#include "platform/text/cp437.h"
#include "platform/web/page.h"

namespace platform::web {

// The name is typed in code page 437 and the page's file system names its
// files in UTF-8, as F)ile opens them.
line_editor::FileContents PageFiles::read(const std::string& name) { return folder_.read(utf8_from_cp437(name)); }

std::optional<std::string> PageFiles::write(const std::string& name, std::string_view contents, bool append) {
    const std::string utf8_name = utf8_from_cp437(name);
    std::optional<std::string> failure = folder_.write(utf8_name, contents, append);
    if (!failure) page_keep_files(std::filesystem::absolute(utf8_name).lexically_normal().c_str());
    return failure;
}

}  // namespace platform::web
