#pragma once
// How the files of a folder were opened, told by inotify: a file closed
// after being open for reading only is told apart from one that was open
// for writing. Unlike file modes, this also holds for root.
#include <filesystem>
#include <map>
#include <string>

class OpenWatch {
public:
    explicit OpenWatch(const std::filesystem::path& folder);
    ~OpenWatch();
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    struct Opens {
        int read_only = 0;    // closes of a file that was open for reading only
        int for_writing = 0;  // closes of a file that was open for writing
        int writes = 0;
    };
    // What was done to the folder's file `name` since the watch began.
    Opens opens_of(const std::string& name);

private:
    void take_events();

    int fd_ = -1;
    std::map<std::string, Opens> seen_;
};
