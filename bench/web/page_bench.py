#!/usr/bin/python3
"""Figures of the program in its web page, in headless Chromium on a local
server, beside the native program: load to the first frame, the
generations shown per second at the default pace and at unlimited pace
(beside mervo-scripted's), the CPU of the browser waiting at the menu and
during a run (beside a bare canvas page's and the window's), and what the
page downloads.

page_bench.py SITE MERVO_SCRIPTED PATTERN_DIR MERVO
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
import pictures  # noqa: E402
from page_driver import CLASSIC_RULE_KEYS, Page, Site, same_as  # noqa: E402
from process_cpu import CpuSpan, descendants, with_arguments  # noqa: E402
from window_run import WindowRun  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MAIN_SCREEN = pictures.read_png(os.path.join(HERE, "..", "..", "tests", "reference", "main-screen.png"))


# The pulsar under the classic rule turns over every generation and never
# dies out, so a run takes all its passes.
PULSAR_RUN = "x" + CLASSIC_RULE_KEYS + "Fpatterns/pulsar.txt{Enter}%d{Enter}"
PULSAR_RUN_UNTIL_ENTER = CLASSIC_RULE_KEYS + "Fpatterns/pulsar.txt{Enter}%d"
UNLIMITED_STEPS = 7  # Ctrl+F12 from the default pace to unlimited
UNLIMITED_TRIES = 3

# A random run long enough to be measured in its middle, at the default pace.
RANDOM_RUN_PASSES = 3000
RUN_UNDER_WAY = 1  # seconds from its Enter to the span measured
RUN_SPAN = 5       # seconds of the run measured
CPU_SAMPLES = 5    # of the page and of the bare page, in turns
WHITE = 0xFFFFFF   # the status line's text
STATUS_LINE = (8, 48, 620, 16)  # left, top, width, height: where it shows in the message box

# Types the Enter that starts the run, then watches the message box once
# per frame from the page itself: the run is over when the box is painted
# empty. Returns the seconds the run took.
WATCH_RUN = """
var line = Array.prototype.slice.call(arguments, 0, 4), done = arguments[4];
var ctx = document.getElementById('screen').getContext('2d');
document.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter'}));
function boxHasText() {
  var d = ctx.getImageData.apply(ctx, line).data;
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
    return page.driver.execute_async_script(WATCH_RUN, *STATUS_LINE)


def box_has_text(screen):
    """Whether the message box shows a line, as it does while a run goes on."""
    left, top, width, height = STATUS_LINE
    return any(screen.colour(x, y) == WHITE for y in range(top, top + height) for x in range(left, left + width))


def why_not_a_run(before, after):
    """Empty when two screens, at a span's start and end, show a run going
    on through it; else what they show instead."""
    if not (box_has_text(before) and box_has_text(after)):
        return "the message box was empty: no run went on"
    if not before.difference(after):
        return "the screen stayed the same: the run did not go on"
    return ""


def cpu_during(screen, processes):
    """The CPU `processes` use over RUN_SPAN seconds of a run, as a share of
    one processor, with `screen` read at either end to show the run went on."""
    time.sleep(RUN_UNDER_WAY)
    before = screen()
    span = CpuSpan(processes)
    time.sleep(RUN_SPAN)
    used = span.stop()
    reason = why_not_a_run(before, screen())
    return None if reason else used, reason


def browser_processes(page):
    root = page.driver.service.process.pid
    return lambda: descendants(root)


def page_run_cpu(page):
    to_menu(page)
    page.type("r%d{Enter}" % RANDOM_RUN_PASSES)
    return cpu_during(page.screen, browser_processes(page))


def bare_page_cpu(page):
    """The same browser on a page that only puts a picture on a canvas of
    the program's page's size at every animation frame."""
    width, height = page.driver.execute_script(
        "var r = document.getElementById('screen').getBoundingClientRect(); return [r.width, r.height]")
    bare = Site(HERE)
    try:
        page.driver.get(bare.url + "bare_page.html?width=%d&height=%d" % (width, height))
        time.sleep(RUN_UNDER_WAY)
        span = CpuSpan(browser_processes(page))
        time.sleep(RUN_SPAN)
        return span.stop()
    finally:
        bare.stop()


def window_run_cpu(mervo):
    window = WindowRun(mervo)
    try:
        window.type("xr%d" % RANDOM_RUN_PASSES)
        window.press("Return")
        time.sleep(3)  # the intro
        return cpu_during(window.screen, lambda: [window.pid()])
    finally:
        window.close()


def percent(share, reason=""):
    return "%6.1f %%" % (100 * share) if share is not None else "not measured: " + reason


def print_run_cpu(page, mervo):
    """The page's CPU and the bare page's, CPU_SAMPLES of each taken in
    turns: the bare page's own figure moves from one span to the next on a
    shared machine, so the ratio is the median of the pairs'."""
    pages, bares, ratios, reasons = [], [], [], []
    for _ in range(CPU_SAMPLES):
        page_cpu, reason = page_run_cpu(page)
        bare_cpu = bare_page_cpu(page)
        bares.append(bare_cpu)
        if page_cpu is None:
            reasons.append(reason)
            continue
        pages.append(page_cpu)
        ratios.append(page_cpu / bare_cpu)
    window_cpu, window_reason = window_run_cpu(mervo)
    print("CPU over %d s of a %d-pass random run at the default pace, of one processor, median of %d:"
          % (RUN_SPAN, RANDOM_RUN_PASSES, CPU_SAMPLES))
    print("  page, every process of the browser    %s" % (percent(statistics.median(pages)) if pages
                                                          else percent(None, "; ".join(reasons))))
    line = "  bare canvas page, the same browser    %s" % percent(statistics.median(bares))
    if ratios:
        line += "   page / bare page %.2f (aim at most 1.5; %.2f to %.2f over %d)" % (
            statistics.median(ratios), min(ratios), max(ratios), len(ratios))
    print(line)
    print("  window, mervo on Xvfb                 %s" % percent(window_cpu, window_reason))


def main():
    site_dir, scripted, patterns, mervo = (os.path.abspath(a) for a in sys.argv[1:5])
    site = Site(site_dir)
    page = Page(site)
    asyncify_page = Page(site, without_jspi=True)
    for p in (page, asyncify_page):
        p.driver.set_script_timeout(900)
    try:
        page.load()
        first = page.driver.execute_script(
            "var m = performance.getEntriesByName('mervo-first-frame'); return m.length ? m[0].startTime : -1")
        build = page.driver.execute_script("return document.body.dataset.build")
        print("page: load to first frame            %7.0f ms (the %s build)" % (first, build))
        print("page: intro, to the main screen      %7.2f s" % to_menu(page))
        tabs = with_arguments(descendants(page.driver.service.process.pid), "--type=renderer")
        tab = CpuSpan(lambda: tabs)
        browser = CpuSpan(browser_processes(page))
        time.sleep(10)
        print("page: CPU waiting at the menu: tab   %7.2f %% of a core (whole browser %.2f %%)"
              % (100 * tab.stop(), 100 * browser.stop()))

        passes = 300
        seconds = page_run(page, passes)
        print("page: generations a second, default  %7.1f (%d in %.2f s)" % ((passes + 1) / seconds, passes + 1, seconds))

        print_run_cpu(page, mervo)

        # As many passes as the native benchmark runs: a run of a second or
        # more, which a short stall of the browser barely moves. Each side
        # is the best of UNLIMITED_TRIES runs, the two taken in turns: on a
        # shared machine one run may take twice as long as the next.
        # Beside it the build with Asyncify, which a browser without JS
        # Promise Integration loads, in the same turns.
        passes = 20000
        startup = min(headless_run_seconds(scripted, patterns, 0) for _ in range(UNLIMITED_TRIES))
        page_rate = asyncify_rate = native_rate = 0
        for _ in range(UNLIMITED_TRIES):
            page_rate = max(page_rate, (passes + 1) / page_run(page, passes, UNLIMITED_STEPS))
            asyncify_rate = max(asyncify_rate, (passes + 1) / page_run(asyncify_page, passes, UNLIMITED_STEPS))
            native_rate = max(native_rate, passes / (headless_run_seconds(scripted, patterns, passes) - startup))
        print("page: generations a second, unlimited %7.0f; native headless %.0f; ratio %.2f (best of %d each)"
              % (page_rate, native_rate, page_rate / native_rate, UNLIMITED_TRIES))
        print("page: the same with Asyncify         %7.0f; ratio %.2f (the build for browsers without JSPI)"
              % (asyncify_rate, asyncify_rate / native_rate))

        names = sorted(os.path.relpath(os.path.join(folder, n), site_dir)
                       for folder, _, files in os.walk(site_dir) for n in files if not n.startswith("."))
        size = sum(os.path.getsize(os.path.join(site_dir, n)) for n in names)
        print("page: download size                  %7.0f KB (%s)" % (size / 1024, ", ".join(names)))
    finally:
        page.close()
        asyncify_page.close()
        site.stop()


if __name__ == "__main__":
    main()
