#!/usr/bin/python3
"""Figures of the program in its web page, in headless Chromium on a local
server, beside the native headless program: load to the first frame, the
generations shown per second at the default pace and at unlimited pace,
the CPU of the tab waiting at the menu, and what the page downloads.

page_bench.py SITE MERVO_SCRIPTED PATTERN_DIR
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
import pictures  # noqa: E402
from page_driver import CLASSIC_RULE_KEYS, Page, Site, same_as  # noqa: E402

MAIN_SCREEN = pictures.read_png(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                             "..", "..", "tests", "reference", "main-screen.png"))


# The pulsar under the classic rule turns over every generation and never
# dies out, so a run takes all its passes.
PULSAR_RUN = "x" + CLASSIC_RULE_KEYS + "Fpatterns/pulsar.txt{Enter}%d{Enter}"
PULSAR_RUN_UNTIL_ENTER = CLASSIC_RULE_KEYS + "Fpatterns/pulsar.txt{Enter}%d"
UNLIMITED_STEPS = 7  # Ctrl+F12 from the default pace to unlimited

# Types the Enter that starts the run, then watches the message box once
# per frame from the page itself: the run is over when the box is painted
# empty. Returns the seconds the run took.
WATCH_RUN = """
var done = arguments[0], ctx = document.getElementById('screen').getContext('2d');
document.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter'}));
function boxHasText() {
  var d = ctx.getImageData(8, 48, 620, 16).data;
  for (var i = 0; i < d.length; i += 4) if (d[i] === 255 && d[i + 1] === 255 && d[i + 2] === 255) return true;
  return false;
}
var began = performance.now();
function look() {
  if (!boxHasText()) return done((performance.now() - began) / 1000);
  requestAnimationFrame(look);
}
requestAnimationFrame(look);
"""


def process_tree_cpu(root_pid):
    """CPU seconds used so far by a process and all its descendants."""
    ticks = os.sysconf("SC_CLK_TCK")
    children, total = {}, 0.0
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append((int(pid), int(fields[11]) + int(fields[12])))
    stack = [root_pid]
    while stack:
        for pid, used in children.get(stack.pop(), []):
            total += used / ticks
            stack.append(pid)
    return total


def renderers(root_pid):
    """The tab's processes: Chromium's renderers under the driver."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                if b"--type=renderer" in f.read():
                    found.append(int(pid))
        except OSError:
            continue
    return found


def cpu_of(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    except OSError:
        return 0.0


def headless_run_seconds(scripted, patterns, passes):
    with tempfile.TemporaryDirectory() as folder:
        os.symlink(patterns, os.path.join(folder, "patterns"))
        with open(os.path.join(folder, "keys"), "w") as f:
            f.write(PULSAR_RUN % passes)
        os.mkdir(os.path.join(folder, "out"))
        started = time.monotonic()
        subprocess.run([scripted, "keys", "out"], cwd=folder, stdout=subprocess.DEVNULL)
        return time.monotonic() - started


def to_menu(page):
    """Loads the page and types past the title panel; the seconds until
    the main screen shows, which the intro takes nearly all of."""
    page.load()
    started = time.monotonic()
    page.type("x")
    page.wait_for_screen(same_as(MAIN_SCREEN), "/dev/null")
    return time.monotonic() - started


def page_run(page, passes, steps_faster=0):
    to_menu(page)
    for _ in range(steps_faster):
        page.type_ctrl_f12()
    page.type(PULSAR_RUN_UNTIL_ENTER % passes)
    time.sleep(1)  # the keys are taken in, the passes prompt shows them
    return page.driver.execute_async_script(WATCH_RUN)


def main():
    site_dir, scripted, patterns = (os.path.abspath(a) for a in sys.argv[1:4])
    site = Site(site_dir)
    page = Page(site)
    page.driver.set_script_timeout(900)
    try:
        page.load()
        first = page.driver.execute_script(
            "var m = performance.getEntriesByName('mervo-first-frame'); return m.length ? m[0].startTime : -1")
        print("page: load to first frame            %7.0f ms" % first)
        print("page: intro, to the main screen      %7.2f s" % to_menu(page))
        root = page.driver.service.process.pid
        tabs = {pid: cpu_of(pid) for pid in renderers(root)}
        before = process_tree_cpu(root)
        started = time.monotonic()
        time.sleep(10)
        spent = time.monotonic() - started
        browser = (process_tree_cpu(root) - before) / spent
        tab = sum(cpu_of(pid) - used for pid, used in tabs.items() if os.path.exists("/proc/%d" % pid)) / spent
        print("page: CPU waiting at the menu: tab   %7.2f %% of a core (whole browser %.2f %%)"
              % (100 * tab, 100 * browser))

        passes = 300
        seconds = page_run(page, passes)
        print("page: generations a second, default  %7.1f (%d in %.2f s)" % ((passes + 1) / seconds, passes + 1, seconds))

        # As many passes as the native benchmark runs: a run of a second or
        # more, which a short stall of the browser barely moves.
        passes = 20000
        seconds = page_run(page, passes, UNLIMITED_STEPS)
        page_rate = (passes + 1) / seconds
        native = headless_run_seconds(scripted, patterns, passes) - headless_run_seconds(scripted, patterns, 0)
        native_rate = passes / native
        print("page: generations a second, unlimited %7.0f; native headless %.0f; ratio %.2f"
              % (page_rate, native_rate, page_rate / native_rate))

        names = sorted(os.listdir(site_dir))
        size = sum(os.path.getsize(os.path.join(site_dir, n)) for n in names if not n.startswith("."))
        print("page: download size                  %7.0f KB (%s)" % (size / 1024, ", ".join(names)))
    finally:
        page.close()
        site.stop()


if __name__ == "__main__":
    main()
