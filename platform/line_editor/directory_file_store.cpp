/*
 * Writes each file under one directory through C stdio, and hands back the errno text when a step
 * fails.
 */
#include "platform/line_editor/directory_file_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform::line_editor {

DirectoryFileStore::DirectoryFileStore(std::filesystem::path directory)
    : directory_(std::move(directory)) {}

std::optional<std::string> DirectoryFileStore::write(const std::string& name,
                                                     std::string_view contents) {
    const std::filesystem::path path = directory_ / name;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) return std::strerror(errno);
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size();
    // release() gives up ownership before the close, so the file is closed only once; fclose's
    // result counts because buffered bytes may fail to reach the file only then.
    if (!written || std::fclose(file.release()) != 0) return std::strerror(errno);
    return std::nullopt;
}

}  // namespace platform::line_editor
