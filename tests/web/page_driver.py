"""The web page in a browser (engines.py says which), worked as a user
works it, and the same keys through mervo-scripted for the screens the page
must show."""
import functools
import http.server
import os
import shutil
import subprocess
import tempfile
import threading
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.select import Select

import engines
import pictures

# Set, the page sees a browser without JS Promise Integration and loads the
# build with Asyncify, as in a browser that lacks it.
WITHOUT_JSPI = bool(os.environ.get("MERVO_PAGE_WITHOUT_JSPI"))
HIDE_JSPI = "delete WebAssembly.Suspending; delete WebAssembly.promising;"
PATIENCE = 30  # seconds for the page to show what a test waits for

# S)etup answered for Conway's classic Life, B3/S23: the nine live-cell
# conditions, then the nine dead-cell ones.
CLASSIC_RULE_KEYS = "S3 4 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3{Enter}"

# Where the message box shows its line of text: left, top, width, height.
STATUS_LINE = (8, 48, 620, 16)

# Reads the status line at every animation frame, from the page itself, and
# keeps each picture of it that differs from the one before (its white
# pixels), the first at once, until the line is painted empty. Notes too
# whether the page was hidden meanwhile.
WATCH_STATUS_LINE = """
var line = Array.prototype.slice.call(arguments), ctx = document.getElementById('screen').getContext('2d');
var watch = window.statusLineWatch = {lines: [], over: false, hidden: false};
document.addEventListener('visibilitychange', function () { if (document.hidden) watch.hidden = true; });
function look() {
  var d = ctx.getImageData.apply(ctx, line).data, lit = '';
  for (var i = 0; i < d.length; i += 4) lit += d[i] === 255 && d[i + 1] === 255 && d[i + 2] === 255 ? '1' : '0';
  if (lit !== watch.lines[watch.lines.length - 1]) watch.lines.push(lit);
  if (lit.indexOf('1') < 0) watch.over = true;
  else requestAnimationFrame(look);
}
look();
"""

# Script key names, as mervo-scripted reads them, and the keys Selenium types.
NAMED_KEYS = {"Enter": Keys.ENTER, "Esc": Keys.ESCAPE, "BS": Keys.BACKSPACE, "Tab": Keys.TAB}


def script_keys(script):
    """The keys of a script in mervo-scripted's notation: characters, and
    the names in braces ("Enter" for {Enter})."""
    keys, pos = [], 0
    while pos < len(script):
        if script[pos] == "{":
            end = script.index("}", pos)
            keys.append(script[pos + 1:end])
            pos = end + 1
        else:
            keys.append(script[pos])
            pos += 1
    return keys


def selenium_keys(script):
    """The keys of a script in mervo-scripted's notation, for send_keys:
    Ctrl+letter is the letter with Control held, and let go after it by
    Control once more (WebKitWebDriver takes Keys.NULL for a key, and keeps
    Control down)."""
    return [Keys.CONTROL + key[-1].lower() + Keys.CONTROL if key.startswith("Ctrl+")
            else NAMED_KEYS[key] if len(key) > 1 else key for key in script_keys(script)]


def same_as(expected):
    """A check for Page.wait_for_screen: empty while the canvas shows
    `expected`, else the first pixel it shows otherwise."""
    def why_not(screen):
        difference = screen.difference(expected)
        return difference and "the canvas differs: " + difference
    return why_not


class Site:
    """The built site, served on loopback from a thread of the test, on
    `port` when given (the same origin as an earlier Site's)."""

    def __init__(self, folder, port=0):
        handler = functools.partial(_QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


class Page:
    """One browser with a profile of its own (so nothing is kept from
    another test) on the site's page, in the engine the tests run in
    (engines.py); the profile in the folder `profile_in` when given, and
    Chromium's settings `prefs`."""

    def __init__(self, site, phone=None, profile_in=None, prefs=None, refuse_storage=False,
                 without_jspi=WITHOUT_JSPI):
        """`phone`: the device metrics of a phone for the browser to emulate
        (width, height, pixelRatio, touch), else a desktop window;
        `refuse_storage`: the browser refuses the page its storage;
        `without_jspi`: the browser seems to have no JS Promise Integration."""
        self.site = site
        self.engine = engines.engine
        self.profile = engines.new_profile(profile_in)
        self.driver = self.engine.start(self.profile, phone=phone, prefs=prefs, refuse_storage=refuse_storage)
        if without_jspi:
            self.preload(HIDE_JSPI)

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def load(self):
        self.driver.get(self.site.url)
        self.wait_until(lambda: self.state() == "running", "the program did not start")

    def reload(self):
        self.driver.refresh()
        self.wait_until(lambda: self.state() == "running", "the program did not start again")

    def state(self):
        return self.driver.execute_script("return document.body.dataset.state || ''")

    def type(self, script):
        self.driver.find_element(By.ID, "screen").send_keys(*selenium_keys(script))

    def press(self, keys):
        """Selenium's keys (Keys.CONTROL + Keys.F12 …) typed into the canvas."""
        self.driver.find_element(By.ID, "screen").send_keys(keys)

    def click(self, element_id):
        self.driver.find_element(By.ID, element_id).click()

    def choose(self, value):
        """The Files list's option of `value` chosen, as a click on it does."""
        if self.engine.name == "firefox":
            self.driver.ask("select", selector="#files", value=value)
        else:
            Select(self.driver.find_element(By.ID, "files")).select_by_value(value)

    def allow_downloads(self, folder):
        """What the page downloads from now on lands in `folder`."""
        self.engine.allow_downloads(self, folder)

    def preload(self, source):
        """The script `source` runs in the page before the page's own,
        from the next load on."""
        self.engine.preload(self, source)

    def type_ctrl_f12(self):
        self.driver.find_element(By.ID, "screen").send_keys(Keys.CONTROL + Keys.F12)

    def watch_status_line(self):
        self.driver.execute_script(WATCH_STATUS_LINE, *STATUS_LINE)

    def status_line_watched(self):
        """Once the status line is painted empty: the pictures of it seen
        since watch_status_line(), the empty one last, and whether the page
        was hidden meanwhile."""
        over = "return window.statusLineWatch.over"
        self.wait_until(lambda: self.driver.execute_script(over), "the status line was not painted empty")
        return self.driver.execute_script("return [window.statusLineWatch.lines, window.statusLineWatch.hidden]")

    def hide_for(self, seconds):
        """Another tab in front for a while: the page is hidden, as a
        browser hides a tab that is not shown."""
        self.engine.hide_for(self, seconds, time.sleep)

    def canvas_png(self):
        return pictures.png_bytes_of_data_url(self.canvas_url())

    def canvas_url(self):
        return self.driver.execute_script("return document.getElementById('screen').toDataURL('image/png')")

    def screen(self):
        return pictures.decode_data_url(self.canvas_url())

    def wait_until(self, done, why_not):
        """Waits until `done()` is true; else fails with `why_not`, or what
        `why_not()` says then when it is a function."""
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            if done():
                return
            time.sleep(0.2)
        raise AssertionError(why_not() if callable(why_not) else why_not)

    def wait_for_screen(self, why_not, actual_path):
        """Waits until the canvas passes `why_not` (which returns empty);
        else writes the canvas to `actual_path` and fails with the reason."""
        deadline = time.monotonic() + PATIENCE
        reason = ""
        while time.monotonic() < deadline:
            url = self.canvas_url()
            reason = why_not(pictures.decode_data_url(url))
            if not reason:
                return
            time.sleep(0.3)
        with open(actual_path, "wb") as f:
            f.write(pictures.png_bytes_of_data_url(url))
        raise AssertionError(reason + " (the canvas is in %s)" % actual_path)

    def wait_for_download(self, path, size, what):
        """Until the browser has written `size` bytes into the download at
        `path`: a browser may make the file before it writes into it."""
        self.wait_until(lambda: os.path.exists(path) and os.path.getsize(path) >= size, what + " was not downloaded")

    def text_of(self, element_id):
        return self.driver.find_element(By.ID, element_id).text

    def shown(self, element_id):
        return self.driver.find_element(By.ID, element_id).is_displayed()

    def pick_files(self, paths):
        self.driver.find_element(By.ID, "add-file").send_keys("\n".join(paths))

    def drop_file(self, name, content):
        self.driver.execute_script("""
            var transfer = new DataTransfer();
            transfer.items.add(new File([arguments[1]], arguments[0]));
            document.dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));
        """, name, content)


def seeded_screens(scripted, keys, first_second, last_second):
    """A check for Page.wait_for_screen: empty while the canvas shows the
    screen that mervo-scripted ends on after `keys` with the calendar clock
    at one of the seconds from first to last, which seed the intro."""
    candidates = [headless_screen(scripted, "{clock %d}%s" % (second, keys))
                  for second in range(first_second, last_second + 1)]

    def why_not(screen):
        if any(not expected.difference(screen) for expected in candidates):
            return ""
        return "no seed of the seconds %d to %d gives the canvas" % (first_second, last_second)
    return why_not


def headless_screen(scripted, script, files=(), with_samples=None, shot="last"):
    """The screen mervo-scripted ends on (last.png) after `script`, run in a
    folder that holds `files` (name, text) and, when given, the samples; or
    the shot of another name that the script takes."""
    return headless_run(scripted, script, files, with_samples, shot)[0]


def headless_run(scripted, script, files=(), with_samples=None, shot="last"):
    """The screen mervo-scripted ends on (or its shot `shot`) and the title
    it would show."""
    scripted = os.path.abspath(scripted)
    with tempfile.TemporaryDirectory(prefix="mervo-headless-") as folder:
        if with_samples:
            shutil.copytree(with_samples, os.path.join(folder, "patterns"))
        for name, text in files:
            with open(os.path.join(folder, name), "w") as f:
                f.write(text)
        script_path = os.path.join(folder, "keys.txt")
        with open(script_path, "w") as f:
            f.write(script)
        shots = os.path.join(folder, "shots")
        os.mkdir(shots)
        subprocess.run([scripted, script_path, shots], cwd=folder, check=False, timeout=120,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(os.path.join(shots, "title.txt"), encoding="utf-8") as f:
            title = f.read().rstrip("\n")
        return pictures.read_png(os.path.join(shots, shot + ".png")), title
