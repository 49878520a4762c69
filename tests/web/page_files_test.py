#!/usr/bin/python3
"""The page's files in headless Chromium: what it says it kept is there
after a reload, byte for byte, and what it could not keep it says so; the
samples apart from the user's files; Delete and Undo; the canvas in its
place whatever the controls show.

page_files_test.py SITE MERVO_SCRIPTED PATTERN_DIR OUTPUT_DIR [unittest arguments]
"""
import base64
import io
import os
import re
import subprocess
import sys
import tempfile
import unittest

from selenium.webdriver.common.by import By
import engines
from PIL import Image

from page_driver import Page, Site, headless_screen, same_as

SITE = SCRIPTED = PATTERNS = OUTPUT = None
site = None

SAMPLE = "patterns/glider.txt"
OWN_GLIDER = "2\n011102\n"  # a blinker, where the sample has a glider

# Every text the status line shows, as it changes, for the test to read.
RECORD_STATUS = """
    window.statusSaid = [];
    var line = document.getElementById('status');
    new MutationObserver(function () { statusSaid.push(line.textContent); })
      .observe(line, {childList: true, characterData: true, subtree: true});"""

# The writes to the browser's storage counted: how many ran at once, at the
# most. Each save of the page's is one; those that run together are saves
# that the page let overlap.
COUNT_WRITES = """
    var transaction = IDBDatabase.prototype.transaction;
    window.writes = {running: 0, most: 0};
    IDBDatabase.prototype.transaction = function (stores, mode) {
      var writing = transaction.apply(this, arguments);
      if (mode === 'readwrite') {
        writes.most = Math.max(writes.most, ++writes.running);
        var end = function () { writes.running--; };
        writing.addEventListener('complete', end);
        writing.addEventListener('abort', end);
      }
      return writing;
    };"""

# Calls back with whether the browser's storage holds the page's file
# arguments[0].
IS_STORED = """
    var name = arguments[0], answer = arguments[arguments.length - 1];
    indexedDB.open('/mervo').onsuccess = function (e) {
      var request = e.target.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').count('/mervo/' + name);
      request.onsuccess = function () { answer(request.result > 0); };
    };"""


def setUpModule():
    global site
    site = Site(SITE)


def tearDownModule():
    site.stop()


def claimed_kept(messages):
    """The names that the status line said were kept ("Added a, b; kept c:
    F)ile loads them by name.")."""
    names = set()
    for message in messages:
        said = re.match(r"(.*): F\)ile loads (it|them) by name\.$", message)
        for part in said.group(1).split("; ") if said else []:
            names.update(re.sub(r"^(Added|added|Kept|kept|Restored|restored) ", "", part).split(", "))
    return names


class FilesPage(Page):
    """The page with what these tests read of its files."""

    def load(self):
        super().load()
        self.driver.execute_script(RECORD_STATUS + COUNT_WRITES)

    def reload(self):
        super().reload()
        self.driver.execute_script(RECORD_STATUS + COUNT_WRITES)

    def most_writes_at_once(self):
        return self.driver.execute_script("return writes.most")

    def stored(self, name):
        """Whether the browser's storage holds the user's file `name`."""
        return self.driver.execute_async_script(IS_STORED, name)

    def status_said(self):
        return self.driver.execute_script("return statusSaid")

    def kept_file(self, name):
        """The bytes of the user's file `name` as the page holds it, or None."""
        encoded = self.driver.execute_script("""
            try { var data = FS.readFile('/mervo/' + arguments[0]); } catch (missing) { return null; }
            var text = ''; for (var i = 0; i < data.length; i++) text += String.fromCharCode(data[i]);
            return btoa(text);""", name)
        return None if encoded is None else base64.b64decode(encoded)

    def listed(self):
        """The Files list: (heading, option text, value) of each file."""
        return self.driver.execute_script("""
            return Array.from(document.querySelectorAll('#files option'))
              .map(o => [o.parentNode.label, o.textContent, o.value])""")

    def click(self, element_id):
        self.driver.find_element(By.ID, element_id).click()

    def all_saved(self):
        """True when no file of the user's is waiting to be saved or unkept."""
        return not any("(" in text for heading, text, value in self.listed() if heading == "Your files")

    def add_files(self, files):
        """Picks the files (name, bytes), written for it into OUTPUT."""
        paths = []
        for name, content in files:
            paths.append(os.path.join(OUTPUT, name))
            with open(paths[-1], "wb") as f:
                f.write(content)
        self.pick_files(paths)


class FilesTest(unittest.TestCase):
    def open_page(self, **options):
        page = FilesPage(site, **options)
        self.addCleanup(page.close)
        page.load()
        return page

    def expect_screen(self, page, keys, expected, name):
        """The page given `keys` ends on the screen `expected`."""
        page.type(keys)
        page.wait_for_screen(same_as(expected), os.path.join(OUTPUT, name + "-ACTUAL.png"))


def write_in_create(name, lines):
    """C)reate's keys that write `lines` into `name` and quit."""
    return "Ca{Enter}" + "".join(line + "{Enter}" for line in lines) + ".{Enter}w " + name + "{Enter}q{Enter}"


class KeptFiles(FilesTest):
    def test_what_is_said_for_one_file_and_for_several(self):
        cases = [  # files picked at once, what the page says once they are kept
            (["one.rle"], "Added one.rle: F)ile loads it by name."),
            (["a.rle", "b.rle"], "Added a.rle, b.rle: F)ile loads them by name."),
        ]
        for names, says in cases:
            with self.subTest(names):
                page = self.open_page()
                page.add_files([(name, b"x = 1, y = 1\no!\n") for name in names])
                page.wait_until(lambda: says in page.status_said(), "the page said %r" % page.status_said())
                self.assertFalse(any("Added" in said for said in page.status_said() if said != says))

    def test_saves_in_quick_succession_are_all_kept_one_at_a_time(self):
        page = self.open_page()
        # A file whose save takes a while, for the others to come during it.
        added = {"large.bin": os.urandom(4 << 20)}
        page.add_files(added.items())
        page.type("xC")
        for n in range(1, 4):
            written = "c%d.txt" % n, ["2", "01" * n + "2"]
            page.type("a{Enter}" + "".join(line + "{Enter}" for line in written[1]) +
                      ".{Enter}w %s{Enter},d{Enter}" % written[0])
            added[written[0]] = "".join(line + "\n" for line in written[1]).encode()
            added["d%d.bin" % n] = os.urandom(1000 + n)
            page.add_files([("d%d.bin" % n, added["d%d.bin" % n])])
        page.type("Q{Enter}")
        self.fail_unless_all_kept(page, added)

    def fail_unless_all_kept(self, page, files, never=()):
        """Waits until the page says it kept `files` and none of `never`,
        one save at a time, then finds them after a reload, byte for byte."""
        page.wait_until(lambda: page.all_saved() and set(files) <= claimed_kept(page.status_said()),
                        "the page said %r" % page.status_said())
        self.assertFalse(claimed_kept(page.status_said()) & set(never), page.status_said())
        self.assertEqual(page.most_writes_at_once(), 1)
        page.reload()
        for name, content in files.items():
            self.assertEqual(page.kept_file(name), content, name)

    def test_a_save_the_browser_holds_up_is_said_and_then_cleared(self):
        page = self.open_page()
        # Another connection's write transaction, kept busy, holds the page's
        # saves back until it lets go.
        page.driver.execute_script("""
            window.holding = true;
            indexedDB.open('/mervo').onsuccess = function (e) {
              var store = e.target.result.transaction(['FILE_DATA'], 'readwrite').objectStore('FILE_DATA');
              (function busy() { if (holding) store.get('nothing').onsuccess = busy; })();
              window.held = true;
            };""")
        page.wait_until(lambda: page.driver.execute_script("return window.held"), "the saves are not held")
        page.add_files([("held.txt", b"2\n0102\n")])
        page.wait_until(lambda: page.shown("not-kept"), "the late save was not said")
        self.assertIn("Not kept yet", page.text_of("not-kept-text"))
        self.assertIn("held.txt", page.text_of("not-kept-text"))
        self.assertIn(("Your files", "held.txt (not kept)", "held.txt"), [tuple(o) for o in page.listed()])
        self.assertEqual(page.text_of("not-kept-downloads"), "Download held.txt")
        self.assertNotIn("held.txt", claimed_kept(page.status_said()))
        page.driver.execute_script("holding = false")
        self.fail_unless_all_kept(page, {"held.txt": b"2\n0102\n"})
        self.assertFalse(page.shown("not-kept"))

    @engines.needs("refused-storage")
    def test_storage_the_browser_refuses_is_said(self):
        page = self.open_page(refuse_storage=True)
        page.add_files([("refused.txt", b"2\n0102\n")])
        page.wait_until(lambda: page.shown("not-kept"), "the page did not say the file was not kept")
        self.assertIn("Not kept: the browser did not save refused.txt", page.text_of("not-kept-text"))
        self.assertNotIn("refused.txt", claimed_kept(page.status_said()))
        self.assertIn(("Your files", "refused.txt (not kept)", "refused.txt"), [tuple(o) for o in page.listed()])

    @engines.needs("tmpfs-profile")
    @unittest.skipUnless(os.geteuid() == 0, "the browser's small disk is a tmpfs, which only root can mount")
    def test_a_file_larger_than_the_disk_is_not_claimed_and_the_rest_is_kept(self):
        disk = tempfile.mkdtemp(prefix="mervo-small-disk-")
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=32m", "tmpfs", disk], check=True)
        self.addCleanup(os.rmdir, disk)
        self.addCleanup(subprocess.run, ["umount", "-l", disk], check=True)
        page = self.open_page(profile_in=disk)
        before = {"before.txt": os.urandom(3000)}
        page.add_files(before.items())
        page.wait_until(lambda: "before.txt" in claimed_kept(page.status_said()), "before.txt was not kept")
        # Random, which the browser's storage cannot compress.
        page.add_files([("large.bin", os.urandom(48 << 20))])
        self.addCleanup(os.remove, os.path.join(OUTPUT, "large.bin"))
        page.wait_until(lambda: page.shown("not-kept"), lambda: "the page did not say large.bin was not kept: %r, %r"
                        % (page.status_said(), page.listed()[:3]))
        self.assertIn("Not kept: the browser did not save large.bin (it has no room left)",
                      page.text_of("not-kept-text"))
        self.assertIn("Download large.bin", page.text_of("not-kept-downloads"))
        # With the large file gone, the next save keeps what was added meanwhile.
        after = {"after.txt": os.urandom(2000)}
        page.add_files(after.items())
        page.choose("large.bin")
        page.click("delete-file")
        self.fail_unless_all_kept(page, {**before, **after}, never=["large.bin"])
        self.assertIsNone(page.kept_file("large.bin"))


class Samples(FilesTest):
    def test_a_sample_written_over_in_create_is_the_users_until_deleted(self):
        page = self.open_page()
        page.type("x" + write_in_create(SAMPLE, OWN_GLIDER.splitlines()))
        page.wait_until(lambda: SAMPLE in claimed_kept(page.status_said()), "the page did not keep " + SAMPLE)
        page.reload()
        load = "xF%s{Enter}0{Enter}"
        own = headless_screen(SCRIPTED, load % SAMPLE, files=[(SAMPLE, OWN_GLIDER)], with_samples=PATTERNS)
        sample = headless_screen(SCRIPTED, load % SAMPLE, with_samples=PATTERNS)
        self.assertTrue(sample.difference(own), "the user's file loads as the sample does")
        self.expect_screen(page, load % SAMPLE, own, "own-sample")
        page.choose(SAMPLE)
        page.click("delete-file")
        page.wait_until(lambda: not page.stored(SAMPLE), "the deletion was not saved")
        # The sample by both its names, as the installed program finds it.
        for name in [SAMPLE, "glider.txt"]:
            with self.subTest(name):
                page.reload()
                self.expect_screen(page, load % name, sample, "sample-" + name.replace("/", "-"))

    @engines.needs("downloads")
    def test_the_samples_are_listed_apart_downloaded_and_never_changed(self):
        downloads = tempfile.mkdtemp(prefix="mervo-downloads-", dir=OUTPUT)
        page = self.open_page()
        page.allow_downloads(downloads)
        samples = [(heading, text) for heading, text, value in page.listed()]
        self.assertEqual(samples, [("Samples (read-only)", "patterns/" + name) for name in sorted(os.listdir(PATTERNS))])
        page.choose("/samples/" + SAMPLE)
        self.assertFalse(page.driver.find_element(By.ID, "delete-file").is_enabled())
        # The program's writes go through the same file system: a sample
        # refuses them.
        self.assertEqual(page.driver.execute_script("""
            try { FS.writeFile('/samples/' + arguments[0], 'changed'); } catch (refused) { return 'refused'; }
            return 'written';""", SAMPLE), "refused")
        page.click("download-file")
        path = os.path.join(downloads, "glider.txt")
        page.wait_until(lambda: os.path.exists(path), "the sample was not downloaded")
        with open(path, "rb") as got, open(os.path.join(PATTERNS, "glider.txt"), "rb") as sample:
            self.assertEqual(got.read(), sample.read())


    def test_the_chosen_row_is_readable(self):
        page = self.open_page()
        # The left part of the chosen row (where its name is, away from the
        # scroll bar) in the picture of the viewport: the Files list shows
        # one row a line, its headings among them.
        box = page.driver.execute_script("""
            var list = document.getElementById('files'), r = list.getBoundingClientRect();
            var rows = Array.from(list.querySelectorAll('optgroup, option'));
            var row = rows.indexOf(list.options[list.selectedIndex]), height = list.clientHeight / list.size;
            var top = r.top + list.clientTop + row * height;
            return [r.left + list.clientLeft, top, r.left + list.clientLeft + list.clientWidth / 2, top + height]
              .map(v => Math.round(v * devicePixelRatio));""")
        shot = Image.open(io.BytesIO(page.driver.get_screenshot_as_png())).convert("L").crop(box)
        counts = shot.histogram()
        background = max(range(256), key=counts.__getitem__)
        text = sum(n for level, n in enumerate(counts) if abs(level - background) >= 96)
        self.assertGreater(text, 20, "the chosen row's text is not seen against its background")


class DeleteAndUndo(FilesTest):
    def test_an_undone_deletion_gives_the_file_back_as_it_was(self):
        content = bytes(range(256)) * 3
        page = self.open_page()
        page.add_files([("own.bin", content)])
        page.wait_until(lambda: "own.bin" in claimed_kept(page.status_said()), "own.bin was not kept")
        page.choose("own.bin")
        page.click("delete-file")
        self.assertIsNone(page.kept_file("own.bin"))
        self.assertEqual(page.text_of("deleted"), "Deleted own.bin \u2014 Undo")
        page.click("undo-delete")
        self.assertFalse(page.shown("deleted"))
        page.wait_until(lambda: "Restored own.bin: F)ile loads it by name." in page.status_said(),
                        "the page said %r" % page.status_said())
        self.assertEqual(page.kept_file("own.bin"), content)
        page.reload()
        self.assertEqual(page.kept_file("own.bin"), content)


class Layout(FilesTest):
    def test_the_canvas_stays_where_it_is_whatever_the_controls_show(self):
        page = self.open_page()
        where = "return [document.getElementById('screen'), document.getElementById('stage')]" \
                ".map(e => JSON.stringify(e.getBoundingClientRect()))"
        at_start = page.driver.execute_script(where)
        long_names = ["a-pattern-with-a-name-much-longer-than-the-controls-are-wide-%d.rle" % n for n in range(12)]
        page.add_files([(name, b"x = 1, y = 1\no!\n") for name in long_names])
        page.wait_until(lambda: long_names[0] in claimed_kept(page.status_said()), "the files were not kept")
        self.assertEqual(page.driver.execute_script(where), at_start, "after the files were added")
        page.choose(long_names[0])
        page.click("delete-file")
        self.assertTrue(page.shown("deleted"))
        self.assertEqual(page.driver.execute_script(where), at_start, "after a deletion")
        page.type("xE")
        page.wait_until(lambda: page.driver.execute_script(
            "Module.pushInput({kind: 1, text: 'x'}); return document.body.dataset.state") == "ended",
            "the program did not end")
        self.assertEqual(page.driver.execute_script(where), at_start, "after E)xit")


if __name__ == "__main__":
    SITE, SCRIPTED, PATTERNS, OUTPUT = sys.argv[1:5]
    os.makedirs(OUTPUT, exist_ok=True)
    unittest.main(argv=[sys.argv[0]] + sys.argv[5:], verbosity=2)
