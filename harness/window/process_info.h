#pragma once
// What /proc tells of a process that a test watches.
#include <sys/types.h>

#include <string>
#include <vector>

// Its command's name, as /proc/PID/comm gives it; empty when it is gone.
std::string command_name(pid_t pid);

// CPU time it has used, user and system, in clock ticks (_SC_CLK_TCK).
long cpu_ticks(pid_t pid);
// Its children, theirs, and so on.
std::vector<pid_t> descendants_of(pid_t pid);
// Whether it is gone, or a zombie that nothing will run again.
bool has_ended(pid_t pid);
