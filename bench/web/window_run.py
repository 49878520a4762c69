"""The program in its window on an Xvfb server of its own, worked through
xdotool, for the page benchmark to measure beside the page."""
import os
import re
import shutil
import subprocess
import tempfile
import time

import pictures

PATIENCE = 20  # seconds for the server, the window or a screenshot to come


class WindowRun:
    """mervo on a fresh Xvfb server, in a folder of its own, where its
    Ctrl+F5 screenshots land."""

    def __init__(self, mervo):
        self.folder = tempfile.mkdtemp(prefix="mervo-window-")
        self.server, self.display = _start_xvfb()
        self.program = subprocess.Popen([os.path.abspath(mervo)], cwd=self.folder,
                                        env={**os.environ, "DISPLAY": self.display},
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = self._xdotool("search", "--sync", "--onlyvisible", "--name", "^Life Simulation Program").split()[0]
        self.shots = set()  # the names of the screenshots read

    def close(self):
        for process in (self.program, self.server):
            process.terminate()
            process.wait(PATIENCE)
        shutil.rmtree(self.folder, ignore_errors=True)

    def pid(self):
        return self.program.pid

    def type(self, text):
        self._xdotool("windowfocus", "--sync", self.window, "type", "--delay", "30", text)

    def press(self, key):
        self._xdotool("windowfocus", "--sync", self.window, "key", key)

    def screen(self):
        """The screen as the window's own Ctrl+F5 saves it: read once the
        title says it is saved."""
        self.press("ctrl+F5")
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            saved = re.search(r"saved (mervo-[0-9-]+\.png)", self._xdotool("getwindowname", self.window))
            if saved and saved.group(1) not in self.shots:
                self.shots.add(saved.group(1))
                return pictures.read_png(os.path.join(self.folder, saved.group(1)))
            time.sleep(0.1)
        raise AssertionError("the window saved no screenshot")

    def _xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env={**os.environ, "DISPLAY": self.display}, check=True,
                              timeout=PATIENCE, capture_output=True, text=True).stdout


def _start_xvfb():
    """An Xvfb server on a display number it picks itself, and that display."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        raise AssertionError("Xvfb did not start")
    return server, ":" + number
