/*
 * Feeds a file to a Parser in 64 KiB pieces and gives back either the finished steps or one
 * message. Each failure, from opening the file to a parse error, goes through `refuse`, which
 * moves the result out and so runs once at most. The steps are taken only after the text has ended
 * and error() is empty.
 */
#include "platform/key_script/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <vector>

namespace platform::key_script {

Parsed read_file(const std::string& path) {
    Parsed parsed;
    const auto refuse = [&](const std::string& why) {
        parsed.error = "the script " + path + " " + why;
        return std::move(parsed);
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return refuse(std::string("cannot be read: ") + std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    const std::string too_large = "is larger than " + std::to_string(kLargestScript >> 20) + " MiB";
    struct stat file;
    // Turns an oversized regular file away before reading it; a pipe has no such size and a file
    // may grow, so the loop counts bytes too.
    if (fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && static_cast<uint64_t>(file.st_size) > kLargestScript)
        return refuse(too_large);
    Parser parser;
    try {
        std::vector<char> buffer(size_t{1} << 16);
        size_t total = 0;
        for (;;) {
            const ssize_t got = ::read(fd, buffer.data(), buffer.size());
            // A signal that interrupts the read is no failure: the read is tried again.
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return refuse(std::string("cannot be read: ") + std::strerror(errno));
            if (got == 0) break;
            total += static_cast<size_t>(got);
            if (total > kLargestScript) return refuse(too_large);
            if (!parser.feed({buffer.data(), static_cast<size_t>(got)})) break;
        }
        parser.finish();
    } catch (const std::bad_alloc&) {
        parser = Parser();  // gives its memory back for the message
        return refuse("does not fit in memory");
    }
    if (!parser.error().empty()) return refuse("has an error at " + parser.error());
    parsed.script = parser.take_script();
    return parsed;
}

}  // namespace platform::key_script
