#include "platform/web/page_files.h"

#include "platform/web/page.h"

namespace platform::web {

std::optional<std::string> PageFiles::write(const std::string& name, std::string_view contents) {
    std::optional<std::string> failure = folder_.write(name, contents);
    if (!failure) page_keep_files();
    return failure;
}

}  // namespace platform::web
