"""CPU time of processes, read from /proc: one process, or every process
under one (a browser's under its driver, whatever their number)."""
import os
import time

TICKS = os.sysconf("SC_CLK_TCK")


def _stat_fields(pid):
    """The fields of /proc/PID/stat after the command's name; none when
    the process is gone."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()
    except OSError:
        return None


def _cpu_seconds(fields):
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def cpu_of(pid):
    """CPU seconds the process has used so far; 0 once it is gone."""
    fields = _stat_fields(pid)
    return _cpu_seconds(fields) if fields else 0.0


def descendants(root_pid):
    """The processes under `root_pid`, children and theirs."""
    children = {}
    for pid in map(int, filter(str.isdigit, os.listdir("/proc"))):
        fields = _stat_fields(pid)
        if fields:
            children.setdefault(int(fields[1]), []).append(pid)
    found, stack = [], [root_pid]
    while stack:
        for pid in children.get(stack.pop(), []):
            found.append(pid)
            stack.append(pid)
    return found


def with_arguments(pids, argument):
    """Those of `pids` started with `argument` on their command line.
    Chromium rewrites its processes' command lines as one string, its
    arguments parted by blanks, so both partings are taken."""
    found = []
    for pid in pids:
        try:
            with open("/proc/%d/cmdline" % pid, "rb") as f:
                if argument.encode() in f.read().replace(b"\0", b" ").split():
                    found.append(pid)
        except OSError:
            continue
    return found


class CpuSpan:
    """The CPU that a set of processes uses from its start to stop(), as a
    share of one processor. `processes` lists them when called: one started
    meanwhile counts all it used; one that ended meanwhile counts nothing,
    so a span is measured where none ends."""

    def __init__(self, processes):
        self.processes = processes
        self.used = {pid: cpu_of(pid) for pid in processes()}
        self.started = time.monotonic()

    def stop(self):
        spent = time.monotonic() - self.started
        used = 0.0
        for pid in self.processes():
            now = cpu_of(pid)
            if now:  # else it ended since it was listed
                used += now - self.used.get(pid, 0.0)
        return used / spent
