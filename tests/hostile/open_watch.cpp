/*
 * Counts how the files of one folder were closed and modified. The kernel queues the events from
 * construction on, and opens_of drains that queue into seen_ before answering, so counts add up
 * from call to call.
 */
#include "tests/hostile/open_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <stdexcept>

OpenWatch::OpenWatch(const std::filesystem::path& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0 || inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_NOWRITE | IN_CLOSE_WRITE | IN_MODIFY) < 0)
        throw std::runtime_error("cannot watch " + folder.string());
}

OpenWatch::~OpenWatch() {
    if (fd_ >= 0) close(fd_);
}

OpenWatch::Opens OpenWatch::opens_of(const std::string& name) {
    take_events();
    return seen_[name];
}

void OpenWatch::take_events() {
    alignas(inotify_event) char buffer[4096];
    ssize_t got;
    // The descriptor is non-blocking, so an empty queue ends the loop instead of waiting.
    while ((got = read(fd_, buffer, sizeof buffer)) > 0) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            // An event without a name concerns the folder itself.
            if (event->len == 0) continue;
            Opens& opens = seen_[event->name];
            if (event->mask & IN_CLOSE_NOWRITE) ++opens.read_only;
            if (event->mask & IN_CLOSE_WRITE) ++opens.for_writing;
            if (event->mask & IN_MODIFY) ++opens.writes;
        }
    }
}
