#!/usr/bin/python3
"""The program in its web page, in headless Chromium: the screens the canvas
shows held against the reference pictures and against mervo-scripted given
the same keys, the user's own pattern files, recordings, and the end of the
program.

page_test.py SITE MERVO_SCRIPTED REFERENCE_DIR PATTERN_DIR OUTPUT_DIR [unittest arguments]
"""
import io
import os
import re
import shutil
import sys
import time
import unittest

from PIL import Image
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys as Key

import engines
import pictures
from gif_reading import first_difference, read_gif
from page_driver import (CLASSIC_RULE_KEYS, WITHOUT_JSPI, Page, Site, headless_run, headless_screen, same_as,
                         seeded_screens)

SITE = SCRIPTED = REFERENCES = PATTERNS = OUTPUT = None
site = None

LIVE_CELL = 0xFFFF55  # yellow

# A pattern of the user's own, in the program's format: a blinker and a block.
OWN_PATTERN = "2\n2\n000000102\n000000102\n000000102\n2\n0000000000110002\n0000000000110002\n"


def setUpModule():
    global site
    site = Site(SITE)


def tearDownModule():
    site.stop()


def actual_path(name):
    return os.path.join(OUTPUT, name + "-ACTUAL.png")


class PageTest(unittest.TestCase):
    def setUp(self):
        self.page = Page(site)
        self.addCleanup(self.page.close)

    def expect_screen(self, expected, name):
        self.page.wait_for_screen(same_as(expected), actual_path(name))


class StartUp(PageTest):
    def test_a_key_past_the_title_panel_shows_the_main_screen(self):
        self.page.load()
        self.page.type("x")
        self.expect_screen(pictures.read_png(os.path.join(REFERENCES, "main-screen.png")), "main-screen")
        # The tab's title is the window's.
        _, title = headless_run(SCRIPTED, "x")
        self.assertTrue(title.startswith("Life Simulation Program"))
        self.assertEqual(self.page.driver.title, title)

    def test_the_page_loads_the_build_the_browser_can_suspend_in(self):
        # A browser with JS Promise Integration gets the build without
        # Asyncify (Chromium has it, unless the test hides it); one without,
        # such as WebKit today, the build with Asyncify. One build, never both.
        self.page.load()
        has_jspi = self.page.driver.execute_script(
            "return typeof WebAssembly.Suspending == 'function' && typeof WebAssembly.promising == 'function'")
        if self.page.engine.name == "chromium":
            self.assertEqual(has_jspi, not WITHOUT_JSPI)
        fetched = self.page.driver.execute_script(
            "return performance.getEntriesByType('resource').map(function (e) { return e.name.split('/').pop(); })")
        builds = {"mervo.wasm": "asyncify", "mervo-jspi.wasm": "jspi"}
        self.assertEqual([builds[name] for name in fetched if name in builds], ["jspi" if has_jspi else "asyncify"])

    def test_the_canvas_is_scaled_in_whole_steps_with_crisp_pixels(self):
        self.page.load()
        size = self.page.driver.execute_script("""
            var c = document.getElementById('screen'), r = c.getBoundingClientRect();
            return [c.width, c.height, r.width * devicePixelRatio, r.height * devicePixelRatio,
                    getComputedStyle(c).imageRendering];""")
        width, height, shown_width, shown_height, rendering = size
        self.assertEqual((width, height), (640, 480))
        scale = shown_width / 640
        self.assertEqual(scale, int(scale))
        self.assertGreaterEqual(scale, 1)
        self.assertEqual(shown_height, 480 * scale)
        self.assertEqual(rendering, "pixelated")


class SameAsHeadless(PageTest):
    """Keys typed into the page end on the screen that mervo-scripted ends on."""
    CASES = [  # name, keys, whether live cells show
        ("glider_file_with_no_passes", "xFpatterns/glider.txt{Enter}0{Enter}", True),
        ("classic_rule_glider_four_passes",
         "x" + CLASSIC_RULE_KEYS + "Fpatterns/glider.txt{Enter}4{Enter}", True),
        ("unreadable_file", "xFno-such-file.txt{Enter}", False),
    ]

    def test_cases(self):
        for name, keys, cells in self.CASES:
            with self.subTest(name):
                expected = headless_screen(SCRIPTED, keys, with_samples=PATTERNS)
                self.assertEqual(LIVE_CELL in expected.colours(), cells)
                self.page.load()
                self.page.type(keys)
                self.expect_screen(expected, name)


class Keys(PageTest):
    """Keys typed at the menu: a key without a character starts R)andom with
    its first code, 0, and its second is typed at the passes prompt, where
    the screen shows it as code page 437 draws it."""
    CASES = [  # name, keys, what mervo-scripted is given for the same codes
        ("letter_and_digits", "r12", "r12"),
        ("backspace", "r12" + Key.BACKSPACE, "r12{BS}"),
        ("arrow", Key.ARROW_UP, "{Up}"),
        ("f1", Key.F1, "{F1}"),
        ("f12", Key.F12, "{F12}"),
        ("shift_f5", Key.SHIFT + Key.F5, "r" + bytes([88]).decode("cp437")),
        ("ctrl_f1", Key.CONTROL + Key.F1, "r" + bytes([94]).decode("cp437")),
        ("alt_f10", Key.ALT + Key.F10, "r" + bytes([113]).decode("cp437")),
        ("shift_f11", Key.SHIFT + Key.F11, "r" + bytes([135]).decode("cp437")),
        ("alt_f12", Key.ALT + Key.F12, "r" + bytes([140]).decode("cp437")),
    ]

    def test_cases(self):
        for name, keys, script in self.CASES:
            with self.subTest(name):
                self.page.load()
                self.page.type("x")
                self.page.press(keys)
                self.expect_screen(headless_screen(SCRIPTED, "x" + script), "keys-" + name)


class RandomRun(PageTest):
    def test_last_generation_is_the_headless_one_for_the_same_seed(self):
        # The intro takes the seed from the calendar clock when it begins.
        started = int(time.time())
        self.page.load()
        self.page.type("x")
        self.page.wait_for_screen(same_as(pictures.read_png(os.path.join(REFERENCES, "main-screen.png"))),
                                  actual_path("random-run-menu"))
        run = seeded_screens(SCRIPTED, "xr50{Enter}", started, int(time.time()))
        self.page.type("r50")
        self.expect_screen(headless_screen(SCRIPTED, "xr50"), "random-run-prompt")
        self.page.watch_status_line()
        self.page.type("{Enter}")
        # The message box counts every generation of the run: the prompt,
        # a line for each (the last one's may clear at once), the empty line.
        lines, _ = self.page.status_line_watched()
        self.assertGreaterEqual(len(lines) - 2, 50)
        self.page.wait_for_screen(run, actual_path("random-run"))


class OwnFiles(PageTest):
    """A file the user adds is saved under its name, F)ile loads it, and it
    is still there when the page is opened again."""

    def add_by_picker(self, name):
        path = os.path.join(OUTPUT, name)
        with open(path, "w") as f:
            f.write(OWN_PATTERN)
        self.page.pick_files([path])

    def add_by_dropping(self, name):
        self.page.drop_file(name, OWN_PATTERN)

    def test_added_files(self):
        for how, add in [("picked", self.add_by_picker), ("dropped", self.add_by_dropping)]:
            with self.subTest(how):
                name = how + "-pattern.txt"
                keys = "xF" + name + "{Enter}0{Enter}"
                expected = headless_screen(SCRIPTED, keys, files=[(name, OWN_PATTERN)])
                self.assertIn(LIVE_CELL, expected.colours(), "the file's cells are not on the screen")
                self.page.load()
                add(name)
                self.page.wait_until(lambda: name in self.page.text_of("status"), "the page did not add " + name)
                self.page.type(keys)
                self.expect_screen(expected, "own-file-" + how)
                self.page.reload()
                self.page.type(keys)
                self.expect_screen(expected, "own-file-" + how + "-kept")


# The four lines of a glider, typed into C)reate's editor.
GLIDER_LINES = ["2", "0102", "0012", "1112"]
GLIDER_TEXT = "".join(line + "\n" for line in GLIDER_LINES)
WRITE_GLIDER = "xCa{Enter}" + "".join(line + "{Enter}" for line in GLIDER_LINES) + ".{Enter}w glider2.txt{Enter}"
LOAD_GLIDER_CLASSIC = CLASSIC_RULE_KEYS + "Fglider2.txt{Enter}4{Enter}"
YELLOW = 0xFFFF55


# Sessions typed into C)reate: in the page its own editor answers them, in
# mervo-scripted GNU ed behind the window's terminal.
TYPED_SESSIONS = [
    ("long-line", "a{Enter}" + "O" * 140 + "{Enter}.{Enter}w long.txt{Enter}e long.txt{Enter},l{Enter}"),
    ("kill-and-escape", "a{Enter}1111{Ctrl+U}0{Enter}junk{Esc}kept{BS}t{Enter}.{Enter}w keys.txt{Enter}"
                        "e keys.txt{Enter},l{Enter}"),
    ("interrupt", "a{Enter}x{Enter}y{Ctrl+C},p{Enter}abc{Ctrl+C}h{Enter}"),
    ("substitute-undo-edit", "a{Enter}.*{Enter}..*{Enter}***{Enter}.{Enter}w g.txt{Enter},s/\\*/O/g{Enter},p{Enter}"
                             "u{Enter},p{Enter}s/\\./o/p{Enter}e g.txt{Enter}e g.txt{Enter},n{Enter}"),
    # Each search after the first starts where the last match ended, no
    # longer at the start of the line: the C library's regex without
    # REG_STARTEND, as the page's has none.
    ("matches-counted", "a{Enter}foo boo{Enter}b*o{Enter}.{Enter}1s/^/X/g{Enter}1s/o*/-/2{Enter}1s/o/0/3{Enter}"
                        "2s/b*/+/2{Enter}1,2s/o/O/gp{Enter}s{Enter}sg2{Enter}s2{Enter},l{Enter}"),
]


def live_cells(screen):
    """The grid's live cells: one pixel each, 7 apart across and 4 down."""
    return {(row, col) for row in range(100) for col in range(100)
            if screen.colour(4 + 7 * col, 72 + 4 * row) == YELLOW}


class CreateAFile(PageTest):
    """C)reate's line editor writes a pattern into the page's files: F)ile
    loads it, the page keeps it, and the user can download and delete it."""

    def create_glider(self):
        self.page.load()
        self.page.type(WRITE_GLIDER + "q{Enter}")

    def test_the_written_glider_loads_moves_and_is_kept(self):
        self.create_glider()
        self.page.type(LOAD_GLIDER_CLASSIC)
        moved = headless_screen(SCRIPTED, "x" + LOAD_GLIDER_CLASSIC, files=[("glider2.txt", GLIDER_TEXT)])
        self.expect_screen(moved, "created-glider-four-passes")
        placed = headless_screen(SCRIPTED, "xFglider2.txt{Enter}0{Enter}", files=[("glider2.txt", GLIDER_TEXT)])
        self.assertEqual(len(live_cells(placed)), 5)
        self.assertEqual(live_cells(self.page.screen()), {(row + 1, col + 1) for row, col in live_cells(placed)})
        self.page.reload()
        self.page.type("xFglider2.txt{Enter}0{Enter}")
        self.expect_screen(placed, "created-glider-kept")

    def test_the_editor_shows_the_session_on_its_text_console(self):
        self.page.load()
        self.page.type(WRITE_GLIDER + "b{Enter},n{Enter}")
        expected_rows = ["a"] + GLIDER_LINES + [".", "w glider2.txt", str(len(GLIDER_TEXT)), "b", "?", ",n"] + \
            ["%d       %s" % (n, line) for n, line in enumerate(GLIDER_LINES, 1)]

        def why_not(screen):
            # Light grey glyph pixels in each 8 x 16 cell where a character stands.
            for row, text in enumerate(expected_rows):
                for col in range(80):
                    lit = any(screen.colour(col * 8 + x, 40 + row * 16 + y) == 0xAAAAAA
                              for x in range(8) for y in range(16))
                    if lit != (col < len(text) and text[col] != " "):
                        return "row %d, column %d of the console is not as %r" % (row + 1, col + 1, text)
            return ""
        self.page.wait_for_screen(why_not, actual_path("create-console"))

    def test_typed_sessions_show_what_gnu_ed_shows(self):
        # Each session reads back the file it wrote, so the screen shows it.
        for name, keys in TYPED_SESSIONS:
            with self.subTest(name):
                self.page.load()
                self.page.type("xC" + keys)
                expected = headless_screen(SCRIPTED, "xC" + keys + "{shot ed}", shot="ed")
                self.expect_screen(expected, "typed-" + name)

    def type_as_key_events(self, text):
        """Typed as the page's key events give it: Selenium's typing in
        headless Chromium has no key event for a letter off the keyboard."""
        self.page.driver.execute_script(
            "Array.from(arguments[0]).forEach(k => Module.pushInput({kind: 1, text: k}))", text)

    def test_a_name_typed_with_an_accent_is_the_one_file_opens(self):
        name = "glid\u00e9.txt"
        self.page.load()
        self.page.type(WRITE_GLIDER.replace("glider2.txt{Enter}", ""))
        self.type_as_key_events(name)
        self.page.type("{Enter}q{Enter}F")
        self.type_as_key_events(name)
        self.page.type("{Enter}0{Enter}")
        # The screen after the load shows no name: an ASCII one loads the same.
        self.expect_screen(headless_screen(SCRIPTED, "xFglide.txt{Enter}0{Enter}", files=[("glide.txt", GLIDER_TEXT)]),
                           "created-accented-name")
        listed = self.page.driver.execute_script(
            "return Array.from(document.getElementById('files').options).map(o => o.value)")
        self.assertIn(name, listed)

    @engines.needs("downloads")
    def test_the_page_lists_downloads_and_deletes_the_written_file(self):
        downloads = os.path.join(OUTPUT, "downloads")
        shutil.rmtree(downloads, ignore_errors=True)
        os.makedirs(downloads)
        self.page.allow_downloads(downloads)
        self.create_glider()
        listed = lambda: self.page.driver.execute_script(
            "return Array.from(document.getElementById('files').options).map(o => o.value)")
        self.page.wait_until(lambda: "glider2.txt" in listed(), "the page does not list glider2.txt")
        self.page.choose("glider2.txt")
        self.page.driver.find_element("id", "download-file").click()
        path = os.path.join(downloads, "glider2.txt")
        self.page.wait_for_download(path, len(GLIDER_TEXT.encode()), "glider2.txt")
        with open(path) as f:
            self.assertEqual(f.read(), GLIDER_TEXT)
        self.page.driver.find_element("id", "delete-file").click()
        self.assertNotIn("glider2.txt", listed())
        self.page.reload()
        self.assertNotIn("glider2.txt", listed())
        keys = "xFglider2.txt{Enter}"
        self.page.type(keys)
        self.expect_screen(headless_screen(SCRIPTED, keys), "deleted-file")


class Exit(PageTest):
    def test_after_the_credits_the_page_says_the_program_ended_and_starts_it_again(self):
        self.page.load()
        self.page.type("xE")
        credits = pictures.read_png(os.path.join(REFERENCES, "credits-panel.png"))
        panel = (50, 190, 589, 270)  # the credits box; the animation around it is random

        def box_differs(screen):
            for y in range(panel[1], panel[3] + 1):
                for x in range(panel[0], panel[2] + 1):
                    if screen.colour(x, y) != credits.colour(x, y):
                        return "the credits panel differs at (%d, %d)" % (x, y)
            return ""
        self.page.wait_for_screen(box_differs, actual_path("credits"))
        self.assertEqual(self.page.state(), "running")
        self.page.type("x")
        self.page.wait_until(lambda: self.page.state() == "ended", "the page does not say the program ended")
        self.assertEqual(self.page.driver.execute_script("return document.body.dataset.exitStatus"), "0")
        self.assertTrue(self.page.shown("ended"))
        self.assertFalse(self.page.shown("screen"))
        self.assertIn("ended", self.page.text_of("ended"))
        self.page.driver.find_element("id", "restart").click()
        self.page.wait_until(lambda: self.page.state() == "running", "the program did not start again")
        self.assertTrue(self.page.shown("screen"))


class Controls(PageTest):
    """The page's controls and the window's keys for them, at the menu."""
    CASES = [  # name, button or keys, what the tab's title then says
        ("slower_button", "#slower", "pace ×1/2"),
        ("faster_button", "#faster", "pace ×2"),
        ("slower_key", Key.CONTROL + Key.F11, "pace ×1/2"),
        ("faster_key", Key.CONTROL + Key.F12, "pace ×2"),
        ("save_button", "#save-screen", "saved mervo-"),
        ("save_key", Key.CONTROL + Key.F5, "saved mervo-"),
    ]

    def test_cases(self):
        for name, control, says in self.CASES:
            with self.subTest(name):
                self.page.load()
                self.page.type("x")
                if control.startswith("#"):
                    self.page.driver.find_element(By.CSS_SELECTOR, control).click()
                else:
                    self.page.driver.find_element(By.ID, "screen").send_keys(control)
                self.page.wait_until(lambda: says in self.page.driver.title,
                                     "the title says %r" % self.page.driver.title)

    @engines.needs("full-screen")
    def test_full_screen_shows_the_screen_alone_and_comes_back(self):
        self.page.load()
        full = "return document.fullscreenElement ? document.fullscreenElement.id : ''"
        self.page.driver.find_element(By.ID, "full-screen").click()
        self.page.wait_until(lambda: self.page.driver.execute_script(full) == "stage", "not full screen")
        self.page.driver.find_element(By.ID, "screen").send_keys(Key.ALT + Key.ENTER)
        self.page.wait_until(lambda: self.page.driver.execute_script(full) == "", "still full screen")


@engines.needs("downloads")
class Recording(PageTest):
    """Record and Stop, or Ctrl+Shift+F5 twice: the page downloads a GIF of
    what the canvas showed, and says its name and size."""
    CASES = [  # name, what starts and stops the recording
        ("button", "#record"),
        ("key", Key.CONTROL + Key.SHIFT + Key.F5),
    ]
    RUN = "Fpatterns/glider.txt{Enter}4{Enter}"

    def work(self, control):
        if control.startswith("#"):
            self.page.driver.find_element(By.CSS_SELECTOR, control).click()
        else:
            self.page.driver.find_element(By.ID, "screen").send_keys(control)

    def test_cases(self):
        ran = headless_screen(SCRIPTED, "x" + self.RUN, with_samples=PATTERNS)
        for name, control in self.CASES:
            with self.subTest(name):
                downloads = os.path.join(OUTPUT, "recordings-" + name)
                shutil.rmtree(downloads, ignore_errors=True)
                os.makedirs(downloads)
                self.page.load()
                self.page.allow_downloads(downloads)
                self.page.type("x")
                self.expect_screen(pictures.read_png(os.path.join(REFERENCES, "main-screen.png")), "main-screen")
                self.work(control)
                self.page.wait_until(lambda: "recording" in self.page.driver.title,
                                     "the title says %r" % self.page.driver.title)
                self.assertEqual(self.page.text_of("record"), "Stop")
                self.page.type(self.RUN)
                self.expect_screen(ran, "recorded-run-" + name)
                self.work(control)
                gifs = lambda: [f for f in os.listdir(downloads) if f.endswith(".gif")]
                self.page.wait_until(lambda: gifs(), "no GIF was downloaded")
                gif = gifs()[0]
                self.assertRegex(gif, r"^mervo-\d{8}-\d{6}\.gif$")
                self.assertEqual(self.page.text_of("record"), "Record")
                said = re.fullmatch(r"Saved (.*), ([\d.]+) (bytes|KB|MB)\.", self.page.text_of("status"))
                self.assertTrue(said, self.page.text_of("status"))
                self.assertEqual(said.group(1), gif)
                unit = {"bytes": 1, "KB": 1024, "MB": 1024 * 1024}[said.group(3)]
                size = os.path.getsize(os.path.join(downloads, gif))
                self.assertLessEqual(abs(float(said.group(2)) * unit - size), unit / 2)
                frames = read_gif(os.path.join(downloads, gif)).frames
                canvas = Image.open(io.BytesIO(self.page.canvas_png())).convert("RGB").tobytes()
                self.assertEqual(first_difference(640, frames[-1].rgb, canvas), "")


class Pace(PageTest):
    """A run at the default pace shows each of its generations, one status
    line after another, read at every animation frame; a page hidden in the
    middle of the run waits, and goes on where it was once it is shown."""
    PASSES = 150
    CASES = [("shown", 0), ("hidden_for_a_while", 1.5)]  # name, seconds hidden

    def test_cases(self):
        # The pulsar under the classic rule changes at every generation and
        # never dies out.
        keys = "x" + CLASSIC_RULE_KEYS + "Fpatterns/pulsar.txt{Enter}%d" % self.PASSES
        at_prompt = headless_screen(SCRIPTED, keys, with_samples=PATTERNS)
        for name, hidden in self.CASES:
            with self.subTest(name):
                if hidden:
                    engines.skip_unless(self, "hidden-tab")
                self.page.load()
                self.page.type(keys)
                self.expect_screen(at_prompt, "pace-" + name)
                self.page.watch_status_line()
                self.page.type("{Enter}")
                if hidden:
                    time.sleep(0.5)
                    self.page.hide_for(hidden)
                lines, was_hidden = self.page.status_line_watched()
                self.assertEqual(was_hidden, bool(hidden))
                # The prompt, each generation's line (the last one's the
                # run's end may clear at once), and the empty line.
                generations = len(lines) - 2
                self.assertGreaterEqual(generations, self.PASSES)
                self.assertLessEqual(generations, self.PASSES + 1)


@engines.needs("preload")
class WithoutWebAssembly(PageTest):
    def test_the_page_says_the_browser_cannot_run_it(self):
        # A browser without WebAssembly, as far as the page can tell.
        self.page.preload("delete window.WebAssembly;")
        self.page.driver.get(site.url)
        self.page.wait_until(lambda: self.page.shown("no-program"), "no message")
        self.assertIn("WebAssembly", self.page.text_of("no-program"))
        self.assertFalse(self.page.shown("screen"))


def main():
    """Runs the test groups of the script that was started, with its
    command line as this one's."""
    global SITE, SCRIPTED, REFERENCES, PATTERNS, OUTPUT
    SITE, SCRIPTED, REFERENCES, PATTERNS, OUTPUT = sys.argv[1:6]
    os.makedirs(OUTPUT, exist_ok=True)
    unittest.main(argv=[sys.argv[0]] + sys.argv[6:], verbosity=2)


if __name__ == "__main__":
    main()
