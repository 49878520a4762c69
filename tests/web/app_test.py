#!/usr/bin/python3
"""The page as an app, in headless Chromium: installable from its manifest,
kept by its service worker so that it runs with no server after one visit,
a new build taken whole; the screen upright and turned on a phone; the
screen's text for screen readers.

app_test.py SITE MERVO_SCRIPTED REFERENCE_DIR PATTERN_DIR OUTPUT_DIR [unittest arguments]
"""
import hashlib
import io
import json
import os
import re
import shutil
import subprocess
import tempfile
import time

from PIL import Image
from selenium.webdriver.common.by import By

import engines
import page_test as base
import pictures
from page_driver import Page, Site, headless_screen, seeded_screens
from page_test import OWN_PATTERN, actual_path, same_as
from phone_driver import LANDSCAPE, PORTRAIT, PhonePage

WEB_SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "web")

# The program's palette entries the icon is drawn in: blue, red, yellow.
ICON_COLOURS = {(0x00, 0x00, 0xAA), (0xAA, 0x00, 0x00), (0xFF, 0xFF, 0x55)}

# The page's state, as seen from the page: the build the worker keeps, the
# worker's caches, and whether the page is served by a worker.
KEPT_STATE = """
var done = arguments[arguments.length - 1];
caches.keys().then(function (keys) {
  done({controlled: Boolean(navigator.serviceWorker.controller), caches: keys});
}, function (e) { done({error: String(e)}); });
"""

# Each named file as the page gets it now (through its worker), as SHA-256.
FETCHED_HASHES = """
var names = arguments[0], done = arguments[arguments.length - 1];
function hex(d) { return Array.from(new Uint8Array(d), function (b) { return (b < 16 ? '0' : '') + b.toString(16); }).join(''); }
Promise.all(names.map(function (name) {
  return fetch(name).then(function (r) { return r.arrayBuffer(); })
    .then(function (b) { return crypto.subtle.digest('SHA-256', b); }).then(hex);
})).then(done, function (e) { done(String(e)); });
"""

# Where the next worker the page's registration tries ends: "redundant"
# when its build was refused, another state when it was taken.
NEW_WORKER_ENDS = """
var done = arguments[arguments.length - 1], ends = ['redundant', 'installed', 'activating', 'activated'];
function follow(worker) {
  if (ends.indexOf(worker.state) >= 0) return done(worker.state);
  worker.addEventListener('statechange', function () { if (ends.indexOf(worker.state) >= 0) done(worker.state); });
}
navigator.serviceWorker.getRegistration().then(function (r) {
  if (r.installing) return follow(r.installing);
  r.addEventListener('updatefound', function () { follow(r.installing); });
  r.update().catch(function () {});
});
"""

# Whether a request the worker does not answer reaches a server.
SERVER_ANSWERS = """
var done = arguments[arguments.length - 1];
fetch('no-such-file-' + Date.now(), {cache: 'no-store'}).then(function () { done(true); }, function () { done(false); });
"""


def build_of(folder):
    with open(os.path.join(folder, "service_worker.js")) as f:
        return re.search(r"var BUILD = '([0-9a-f]+)';", f.read()).group(1)


def site_files(folder):
    """The site's files that its worker keeps, with their SHA-256."""
    hashes = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            relative = os.path.relpath(path, folder).replace(os.sep, "/")
            if relative != "service_worker.js":
                with open(path, "rb") as f:
                    hashes[relative] = hashlib.sha256(f.read()).hexdigest()
    return hashes


def write_worker(folder):
    subprocess.run([shutil.which("cmake"), "-DSITE=" + folder,
                    "-DTEMPLATE=" + os.path.join(WEB_SOURCE, "service_worker.js.in"),
                    "-P", os.path.join(WEB_SOURCE, "service_worker.cmake")], check=True)


def boxes_overlap(a, b):
    return a["left"] < b["right"] and b["left"] < a["right"] and a["top"] < b["bottom"] and b["top"] < a["bottom"]


def box_of(page, element_id):
    return page.driver.execute_script("""
        var r = document.getElementById(arguments[0]).getBoundingClientRect();
        return {left: r.left, right: r.right, top: r.top, bottom: r.bottom, width: r.width, height: r.height};""",
                                      element_id)


class AppTest(base.PageTest):
    """Each test serves a site of its own, which it may stop."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="mervo-sites-", dir=base.OUTPUT)
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        self.served = None
        self.addCleanup(self.stop_serving)

    def serve(self, folder, port=0):
        self.served = Site(folder, port)
        return self.served

    def stop_serving(self):
        if self.served:
            self.served.stop()
            self.served = None

    def open(self, site, phone=None):
        page = PhonePage(site, phone) if phone else Page(site)
        self.addCleanup(page.close)
        return page

    def wait_until_kept(self, page, build):
        """Until the worker of `build` serves the page, from its cache
        alone."""
        def kept():
            state = page.driver.execute_async_script(KEPT_STATE)
            return state.get("controlled") and state.get("caches") == ["mervo-" + build]
        page.wait_until(kept, "the page is not kept as build " + build)

    def copy_site(self, name):
        folder = os.path.join(self.folder, name)
        shutil.copytree(base.SITE, folder)
        return folder


class Offline(AppTest):
    def test_after_one_visit_the_page_runs_its_program_with_no_server(self):
        site = self.serve(base.SITE)
        page = self.open(site)
        page.load()
        self.wait_until_kept(page, build_of(base.SITE))
        page.drop_file("mine.txt", OWN_PATTERN)
        page.wait_until(lambda: "mine.txt" in page.text_of("status"), "the dropped file was not kept")
        self.stop_serving()
        self.assertFalse(page.driver.execute_async_script(SERVER_ANSWERS), "the server still answers")

        with self.subTest("a random run"):
            started = int(time.time())
            page.reload()
            page.type("x")
            page.wait_for_screen(same_as(pictures.read_png(os.path.join(base.REFERENCES, "main-screen.png"))),
                                 actual_path("offline-menu"))
            run = seeded_screens(base.SCRIPTED, "xr10{Enter}", started, int(time.time()))
            page.type("r10{Enter}")
            page.wait_for_screen(run, actual_path("offline-random-run"))
        with self.subTest("a kept file and a sample"):
            page.reload()
            keys = "xFmine.txt{Enter}0{Enter}Fpatterns/glider.txt{Enter}0{Enter}"
            expected = headless_screen(base.SCRIPTED, keys, files=[("mine.txt", OWN_PATTERN)],
                                       with_samples=base.PATTERNS)
            page.type(keys)
            page.wait_for_screen(same_as(expected), actual_path("offline-files"))


class Installable(AppTest):
    @engines.needs("devtools")
    def test_chromium_finds_the_page_installable_and_its_manifest_whole(self):
        site = self.serve(base.SITE)
        page = self.open(site)
        page.load()
        self.wait_until_kept(page, build_of(base.SITE))
        errors = page.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(errors["installabilityErrors"], [])

        manifest = page.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        data = json.loads(manifest["data"])
        self.assertEqual(data["name"], "Life Simulation Program")
        self.assertTrue(data["short_name"])
        self.assertEqual(data["display"], "standalone")
        self.assertEqual((data["start_url"], data["theme_color"], data["background_color"]),
                         ("./", "#0000aa", "#000000"))
        sizes = {}
        for icon in data["icons"]:
            with self.subTest(icon=icon["src"]):
                png = page.driver.execute_async_script("""
                    var done = arguments[arguments.length - 1];
                    fetch(arguments[0]).then(function (r) { return r.blob(); }).then(function (b) {
                      var reader = new FileReader();
                      reader.onload = function () { done(reader.result); };
                      reader.readAsDataURL(b);
                    });""", icon["src"])
                picture = Image.open(io.BytesIO(pictures.png_bytes_of_data_url(png))).convert("RGB")
                side = int(icon["sizes"].split("x")[0])
                self.assertEqual(picture.size, (side, side))
                # The program's glider icon: its cells in the program's own colours.
                self.assertLessEqual(ICON_COLOURS, {colour for _, colour in picture.getcolors(side * side)})
                sizes[side] = icon["type"]
        self.assertEqual(sizes, {192: "image/png", 512: "image/png"})


class NewBuild(AppTest):
    """A new build on the server is taken at the next visit, whole: never
    one file of it among the kept build's, not even when the server has
    only some of its files yet."""

    def new_build(self):
        folder = self.copy_site("new")
        with open(os.path.join(folder, "index.html")) as f:
            page = f.read()
        with open(os.path.join(folder, "index.html"), "w") as f:
            f.write(page.replace("<head>", '<head>\n<meta name="mervo-build" content="new">'))
        with open(os.path.join(folder, "touch.js"), "a") as f:
            f.write("window.mervoBuild = 'new';\n")
        write_worker(folder)
        return folder

    def half_taken(self, old, new):
        """The server part way through taking the new build: its worker and
        page, the old build's scripts."""
        folder = os.path.join(self.folder, "half")
        shutil.copytree(old, folder)
        for name in ("service_worker.js", "index.html"):
            shutil.copy(os.path.join(new, name), os.path.join(folder, name))
        return folder

    def check_page_is(self, page, folder, marker):
        self.wait_until_kept(page, build_of(folder))
        files = site_files(folder)
        names = sorted(files)
        self.assertEqual(page.driver.execute_async_script(FETCHED_HASHES, names), [files[n] for n in names])
        self.assertEqual(page.driver.execute_script(
            "var m = document.querySelector('meta[name=mervo-build]'); return [m ? m.content : null, window.mervoBuild || null]"),
            [marker, marker])

    def test_the_next_visit_has_the_new_build_whole(self):
        old = self.copy_site("old")
        new = self.new_build()
        half = self.half_taken(old, new)
        self.assertNotEqual(build_of(old), build_of(new))

        site = self.serve(old)
        port = site.server.server_address[1]
        page = self.open(site)
        page.load()
        self.wait_until_kept(page, build_of(old))
        self.stop_serving()

        with self.subTest("half a build on the server"):
            self.serve(half, port)
            page.driver.get(site.url)
            page.wait_until(lambda: page.state() == "running", "the program did not start")
            # A worker of the half build is tried, and refused.
            self.assertEqual(page.driver.execute_async_script(NEW_WORKER_ENDS), "redundant")
            self.check_page_is(page, old, None)
            self.stop_serving()

        with self.subTest("the whole build on the server"):
            self.serve(new, port)
            page.driver.get(site.url)
            page.wait_until(lambda: page.driver.execute_script(
                "return Boolean(document.querySelector('meta[name=mervo-build]'))"), "the new build was not taken")
            page.wait_until(lambda: page.state() == "running", "the new build's program did not start")
            self.check_page_is(page, new, "new")

        with self.subTest("the new build kept with no server"):
            self.stop_serving()
            page.reload()
            self.check_page_is(page, new, "new")


@engines.needs("phone")
class OnAPhone(AppTest):
    def check_screen_width(self, page, phone, width):
        page.wait_until(lambda: page.driver.execute_script("return document.documentElement.clientWidth")
                        == phone["width"], "the page is not %(width)d wide" % phone)
        page.wait_until(lambda: abs(box_of(page, "screen")["width"] - width) < 0.02,
                        "the canvas is %.2f wide, not %.2f" % (box_of(page, "screen")["width"], width))
        canvas = box_of(page, "screen")
        self.assertAlmostEqual(canvas["height"] * 4, canvas["width"] * 3, delta=1)

    def test_upright_the_screen_fills_the_width_or_takes_whole_steps_at_the_user_s_word(self):
        page = self.open(self.serve(base.SITE), PORTRAIT)
        page.load()
        self.check_screen_width(page, PORTRAIT, 390)
        self.assertGreaterEqual(box_of(page, "screen")["width"], 380)
        self.assertTrue(page.shown("whole-steps"))
        page.tap("#whole-steps")
        self.check_screen_width(page, PORTRAIT, 640 / 3)  # one device pixel per pixel
        self.assertEqual(page.driver.find_element(By.ID, "whole-steps").get_attribute("aria-pressed"), "true")
        page.tap("#whole-steps")
        self.check_screen_width(page, PORTRAIT, 390)
        # Sideways two device pixels per pixel fit: whole steps, no choice.
        sideways = self.open(self.served, LANDSCAPE)
        sideways.load()
        self.check_screen_width(sideways, LANDSCAPE, 2 * 640 / 3)
        self.assertFalse(sideways.shown("whole-steps"))

    def test_the_screen_s_text_is_there_to_read_upright_under_the_keys(self):
        page = self.open(self.serve(base.SITE), PORTRAIT)
        page.load()
        page.wait_for_key_wait("key")
        page.tap("#screen")
        page.wait_for_key_wait("key")
        page.tap_keys("r")
        page.wait_until(lambda: "Enter Number of passes" in page.text_of("screen-text"), "no prompt to read")
        text, keys = box_of(page, "screen-text"), box_of(page, "key-row")
        self.assertGreaterEqual(text["top"], keys["bottom"])
        self.assertGreaterEqual(page.driver.execute_script(
            "return parseFloat(getComputedStyle(document.getElementById('screen-text')).fontSize)"), 16)

    def test_the_ended_notice_covers_neither_the_keys_nor_the_controls(self):
        site = self.serve(base.SITE)
        for name, phone, width in [("upright", PORTRAIT, 390), ("sideways", LANDSCAPE, 2 * 640 / 3)]:
            with self.subTest(name):
                page = self.open(site, phone)
                page.load()
                page.wait_for_key_wait("key")
                page.tap("#screen")
                page.wait_for_key_wait("key")
                page.tap_keys("e")
                page.wait_until(lambda: "The program has ended." in page.text_of("screen-text")
                                or "Exit Program" in page.driver.execute_script(
                                    "return document.getElementById('screen-text').textContent"),
                                "the credits are not shown")
                page.wait_for_key_wait("key")
                page.tap("#screen")
                page.wait_until(lambda: page.state() == "ended", "the program did not end")
                self.check_screen_width(page, phone, width)
                notice = box_of(page, "ended")
                for other in ("key-row", "controls"):
                    self.assertFalse(boxes_overlap(notice, box_of(page, other)), "the notice covers " + other)
                self.assertEqual(notice, box_of(page, "screen"))
                self.assertTrue(page.shown("restart"))


class ScreenText(AppTest):
    def region_rows(self, page):
        return [" ".join(row.split()) for row in page.driver.execute_script(
            "return Array.from(document.querySelectorAll('#screen-text p'), function (p) { return p.textContent; })")]

    def wait_for_row(self, page, row):
        page.wait_until(lambda: row in self.region_rows(page),
                        "the screen's text has no row %r: %r" % (row, self.region_rows(page)))

    def test_the_live_region_says_what_the_screen_shows_when_the_program_waits(self):
        page = self.open(self.serve(base.SITE))
        page.load()
        region = page.driver.find_element(By.ID, "screen-text")
        self.assertEqual(region.get_attribute("aria-live"), "polite")
        self.wait_for_row(page, "Press any OLD key to Start Program")
        page.type("x")
        self.wait_for_row(page, "R)andom F)ile C)reate S)etup E)xit")
        self.assertEqual(self.region_rows(page)[0], "LIFE SIMULATION PROGRAM")
        page.type("Fpatterns/gosper-glider-gun.txt{Enter}")
        self.wait_for_row(page, "Enter Number of passes \u25a0\u25a0\u25a0\u25a0\u25a0>")
        page.type("25")
        self.wait_for_row(page, "Enter Number of passes \u25a0\u25a0\u25a0\u25a0\u25a0> 25")
        page.type("{BS}")
        self.wait_for_row(page, "Enter Number of passes \u25a0\u25a0\u25a0\u25a0\u25a0> 2")
        # A run of 20 generations changes the region once, when it ends.
        page.driver.execute_script("""
            window.screenTextChanges = 0;
            new MutationObserver(function (changes) { window.screenTextChanges += changes.length; })
              .observe(document.getElementById('screen-text'), {childList: true, subtree: true, characterData: true});""")
        page.type("0{Enter}")
        page.wait_until(lambda: any(row.startswith("Generation #") for row in self.region_rows(page)),
                        "the run's end is not said")
        self.assertEqual(self.region_rows(page)[2], "Generation # 20 Passes left 0")
        self.assertLessEqual(page.driver.execute_script("return window.screenTextChanges"), 3)
        self.assertNotIn("Enter Number of passes", " ".join(self.region_rows(page)))

    @engines.needs("devtools")
    def test_every_control_and_key_has_a_name_in_words(self):
        page = self.open(self.serve(base.SITE))
        page.load()
        page.driver.find_element(By.ID, "show-keys").click()
        tree = page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        names = {}
        for node in tree:
            role = node.get("role", {}).get("value")
            if node.get("ignored") or role not in ("button", "toggleButton", "canvas", "listBox", "image"):
                continue
            names[node.get("backendDOMNodeId")] = (role, node.get("name", {}).get("value", ""))
        buttons = [name for role, name in names.values() if role in ("button", "toggleButton")]
        self.assertGreaterEqual(len(buttons), 25)  # the controls and the key row
        for name in buttons:
            self.assertTrue(re.search(r"[A-Za-z]{2}|^[A-Z0-9]$", name), "a button named %r" % name)
        self.assertIn("Minus", buttons)
        self.assertIn("Backspace", buttons)


if __name__ == "__main__":
    base.main()
