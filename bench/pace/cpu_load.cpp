/*
 * Forks spinning children and keeps their ids, so that the destructor can kill and reap them.
 */
#include "bench/pace/cpu_load.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

CpuLoad::CpuLoad(int processes, std::chrono::seconds at_most) {
    for (int i = 0; i < processes; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            // SIGALRM's default action ends the spinning.
            alarm(static_cast<unsigned>(at_most.count()));
            volatile unsigned long spins = 0;
            for (;;) spins = spins + 1;
        }
        // A failed fork returns -1 and is left out: kill() given -1 would signal every process it
        // may.
        if (pid > 0) pids_.push_back(pid);
    }
}

CpuLoad::~CpuLoad() {
    for (const pid_t pid : pids_) kill(pid, SIGKILL);
    for (const pid_t pid : pids_) waitpid(pid, nullptr, 0);
}
