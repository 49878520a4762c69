#!/usr/bin/python3
"""The page on a phone, in Chromium's phone emulation: taps on the screen
and the key row, the soft keyboard's typing, and the layout; the screens
held against mervo-scripted given the same keys.

touch_test.py SITE MERVO_SCRIPTED REFERENCE_DIR PATTERN_DIR OUTPUT_DIR [unittest arguments]
"""
import os
import time

from selenium.webdriver.common.by import By

import engines
import page_test as base
import pictures
from page_driver import headless_screen, seeded_screens
from page_test import GLIDER_TEXT, PageTest, actual_path, live_cells
from phone_driver import LANDSCAPE, PORTRAIT, PhonePage

# The keys of the row, by the names of the page's key events.
ROW_KEYS = set("rfcse0123456789-") | {"Enter", "Backspace", "Escape", " "}
THUMB = 44  # CSS pixels: the least height of a key a thumb hits
NARROWEST_KEY = 32

# The site, served once for all the tests of the run.
setUpModule, tearDownModule = base.setUpModule, base.tearDownModule


def main_screen():
    return pictures.read_png(os.path.join(base.REFERENCES, "main-screen.png"))


@engines.needs("phone")
class PhoneTest(PageTest):
    def setUp(self):
        self.page = PhonePage(base.site)
        self.addCleanup(self.page.close)

    def pass_the_title_panel(self):
        self.page.load()
        self.page.wait_for_key_wait("key")
        self.page.tap("#screen")
        self.expect_screen(main_screen(), "phone-main-screen")


class TapsOnly(PhoneTest):
    def test_a_random_run_from_the_title_panel_on_the_key_row(self):
        started = int(time.time())
        self.pass_the_title_panel()
        run = seeded_screens(base.SCRIPTED, " r10{Enter}", started, int(time.time()))
        self.page.tap_keys("r")
        self.page.wait_for_key_wait("number")
        # Slow enough to tap the screen while the run is drawn: no key then,
        # or the menu would take it and the run's end would never show.
        for _ in range(3):
            self.page.tap("#slower")
        self.page.tap_keys("10{Enter}")
        self.page.wait_for_key_wait("")
        self.page.tap("#screen")
        self.page.wait_for_screen(run, actual_path("phone-random-run"))


@engines.needs("soft-keyboard")
class SoftKeyboard(PhoneTest):
    def start_typing(self, command, tapped):
        """The menu's `command` tapped, then at its line `tapped` raises the
        soft keyboard."""
        self.pass_the_title_panel()
        self.page.tap_keys(command)
        self.page.wait_for_key_wait("text")
        self.page.tap(tapped)
        self.assertEqual(self.page.focused_id(), "typing")

    def test_a_name_typed_on_the_soft_keyboard_loads_the_glider(self):
        self.start_typing("f", "#screen")
        self.page.soft_type("patterns/")
        # A suggestion mends the word as it is composed.
        self.page.soft_compose(["g", "gl", "glidr"], "glider")
        self.page.soft_type(".txt")
        self.assertEqual(self.page.field_text(), "")
        self.page.tap_keys("{Enter}0{Enter}")
        expected = headless_screen(base.SCRIPTED, " fpatterns/glider.txt{Enter}0{Enter}", with_samples=base.PATTERNS)
        self.assertEqual(len(live_cells(expected)), 5)
        self.expect_screen(expected, "phone-glider")

    def test_the_editor_and_the_menu_are_typed_on_the_soft_keyboard(self):
        self.start_typing("c", "#type-text")
        self.page.soft_type("a\n" + GLIDER_TEXT + ".\nw glider2.txt\nq\n")
        self.page.soft_type("Fglider2.txt\n0\n")
        self.assertEqual(self.page.field_text(), "")
        self.expect_screen(headless_screen(base.SCRIPTED, " Fglider2.txt{Enter}0{Enter}",
                                           files=[("glider2.txt", GLIDER_TEXT)]), "phone-created-glider")


class PhoneLayout(PhoneTest):
    def layout(self):
        return self.page.driver.execute_script("""
            function box(element) {
              var r = element.getBoundingClientRect();
              return {top: r.top, bottom: r.bottom, left: r.left, right: r.right, width: r.width, height: r.height};
            }
            var root = document.documentElement;
            return {
              canvas: box(document.getElementById('screen')),
              row: box(document.getElementById('key-row')),
              controls: box(document.getElementById('controls')),
              keys: Array.from(document.querySelectorAll('#key-row [data-key]')).map(function (key) {
                return Object.assign(box(key), {name: key.dataset.key});
              }),
              width: root.clientWidth, height: root.clientHeight, scrollWidth: root.scrollWidth,
              ratio: devicePixelRatio};""")

    @staticmethod
    def canvas_steps(shown):
        """The canvas's box in the device pixels it is drawn on, and the
        whole number of them per screen pixel that it is drawn at."""
        canvas, ratio = shown["canvas"], shown["ratio"]
        width = round(canvas["right"] * ratio) - round(canvas["left"] * ratio)
        height = round(canvas["bottom"] * ratio) - round(canvas["top"] * ratio)
        return width, height, width // 640

    def unsettled(self, shown, phone):
        """Why the page has not yet settled for `phone`'s viewport: the
        page is not that wide, or the canvas is not yet at the largest whole
        step that the viewport fits (the canvas is fitted a frame or so
        after the viewport turns, and until then keeps the old viewport's
        size); empty once it has."""
        if shown["width"] != phone["width"]:
            return "the page is %d wide, not %d" % (shown["width"], phone["width"])
        width, height, scale = self.canvas_steps(shown)
        ratio = shown["ratio"]
        fits = lambda step: 640 * step / ratio <= shown["width"] and 480 * step / ratio <= shown["height"]
        if not fits(2):
            # Where no step of 2 or more fits (a phone held upright), the
            # canvas fills the page's width instead.
            if width != round(shown["width"] * ratio) or abs(height - width * 3 / 4) > 1:
                return "the canvas is %d x %d device pixels, not the page's width" % (width, height)
            return ""
        if scale < 1 or (width, height) != (640 * scale, 480 * scale):
            return "the canvas is %d x %d device pixels, no whole step" % (width, height)
        if scale > 1 and not fits(scale):
            return "the canvas is at %dx, which the viewport does not fit" % scale
        if fits(scale + 1):
            return "the canvas is at %dx, and a larger step fits" % scale
        return ""

    def check_layout(self, phone):
        # Measured once the canvas has settled at its size for the viewport:
        # the largest whole number of device pixels per screen pixel, or
        # the page's width where only one fits.
        self.page.wait_until(lambda: not self.unsettled(self.layout(), phone),
                             lambda: self.unsettled(self.layout(), phone))
        shown = self.layout()
        self.assertEqual(self.unsettled(shown, phone), "")
        canvas, row = shown["canvas"], shown["row"]
        self.assertLessEqual(canvas["bottom"], row["top"])
        self.assertLessEqual(row["bottom"], shown["controls"]["top"])
        self.assertLessEqual(shown["scrollWidth"], shown["width"], "the page scrolls sideways")
        # Every key, thumb-sized, on the screen with the canvas.
        self.assertEqual({key["name"] for key in shown["keys"]}, ROW_KEYS)
        for key in shown["keys"]:
            self.assertGreaterEqual(key["height"], THUMB, key["name"])
            self.assertGreaterEqual(key["width"], NARROWEST_KEY, key["name"])
            self.assertGreaterEqual(key["left"], 0, key["name"])
            self.assertLessEqual(key["right"], shown["width"], key["name"])
        self.assertLessEqual(row["bottom"], shown["height"], "the keys are below the screen's edge")

    def test_held_and_turned(self):
        self.page.load()
        self.check_layout(PORTRAIT)
        for name, phone in [("landscape", LANDSCAPE), ("portrait again", PORTRAIT)]:
            with self.subTest("turned to " + name):
                self.page.turn(phone)
                self.check_layout(phone)


class DesktopKeys(PageTest):
    def test_the_key_row_is_shown_by_the_control_and_presses_keys(self):
        self.page.load()
        self.assertFalse(self.page.shown("key-row"))
        self.page.driver.find_element(By.ID, "show-keys").click()
        self.assertTrue(self.page.shown("key-row"))
        self.page.driver.find_element(By.CSS_SELECTOR, '#key-row [data-key=" "]').click()
        self.expect_screen(main_screen(), "desktop-key-row")
        self.page.driver.find_element(By.ID, "show-keys").click()
        self.assertFalse(self.page.shown("key-row"))


if __name__ == "__main__":
    base.main()
