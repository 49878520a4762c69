#pragma once
// Every processor kept busy: one process per processor spinning, at the nice
// level the benchmark runs at and hands to the program it starts. Each ends
// by itself after a time, should the benchmark not end it first.
#include <sys/types.h>

#include <chrono>
#include <vector>

class CpuLoad {
public:
    CpuLoad(int processes, std::chrono::seconds at_most);
    ~CpuLoad();
    CpuLoad(const CpuLoad&) = delete;
    CpuLoad& operator=(const CpuLoad&) = delete;

    int processes() const { return static_cast<int>(pids_.size()); }

private:
    std::vector<pid_t> pids_;
};
