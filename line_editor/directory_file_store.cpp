/*
 * Reads and writes whole files through C streams, giving failures back as the system's error text
 * and closing each stream on every path.
 */
#include "line_editor/directory_file_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace line_editor {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

}  // namespace

DirectoryFileStore::DirectoryFileStore(std::filesystem::path directory)
    : directory_(std::move(directory)) {}

FileContents DirectoryFileStore::read(const std::string& name) {
    const std::filesystem::path path = directory_ / name;
    File file(std::fopen(path.c_str(), "rb"), std::fclose);
    // Here and below, errno is read straight after the call that failed, before another can change
    // it.
    if (!file) return {std::nullopt, std::strerror(errno)};
    std::string contents;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) contents.append(chunk, got);
    // fread gives 0 at the end of the file and on an error alike; only this tells them apart.
    if (std::ferror(file.get())) return {std::nullopt, std::strerror(errno)};
    return {contents, ""};
}

std::optional<std::string> DirectoryFileStore::write(const std::string& name, std::string_view contents,
                                                     bool append) {
    const std::filesystem::path path = directory_ / name;
    File file(std::fopen(path.c_str(), append ? "ab" : "wb"), std::fclose);
    if (!file) return std::strerror(errno);
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size();
    // Buffered bytes may fail to reach the file only at closing, so its result counts too.
    // release() keeps the deleter from closing the stream twice.
    if (!written || std::fclose(file.release()) != 0) return std::strerror(errno);
    return std::nullopt;
}

}  // namespace line_editor
