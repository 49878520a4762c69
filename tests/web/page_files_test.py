#!/usr/bin/python3
"""The page's files in headless Chromium: what it says it kept is there
after a reload, byte for byte, and what it could not keep it says so; two
tabs that keep each other's changes; names it refuses, one by one; leaving
while a save is unconfirmed; the files of its earlier store moved; the
samples apart from the user's files; Delete and each deletion's Undo; the
canvas in its place whatever the controls show.

page_files_test.py SITE MERVO_SCRIPTED PATTERN_DIR OUTPUT_DIR [unittest arguments]
"""
import base64
import io
import os
import re
import subprocess
import sys
import tempfile
import time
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
# that the page let overlap. The test's own go uncounted.
COUNT_WRITES = """
    var transaction = window.uncountedTransaction = IDBDatabase.prototype.transaction;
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

# Calls back with the names of the user's files that the browser's storage
# holds.
STORED_NAMES = """
    var answer = arguments[arguments.length - 1];
    indexedDB.open('mervo-files').onsuccess = function (e) {
      var request = e.target.result.transaction(['files']).objectStore('files').getAllKeys();
      request.onsuccess = function () { answer(request.result); };
    };"""

# Another connection's write transaction, kept busy, holds the page's saves
# back until `holding` is made false.
HOLD_STORE = """
    var answer = arguments[arguments.length - 1];
    window.holding = true;
    indexedDB.open('mervo-files').onsuccess = function (e) {
      var store = uncountedTransaction.call(e.target.result, ['files'], 'readwrite').objectStore('files');
      (function busy() { if (holding) store.get('nothing').onsuccess = busy; })();
      answer();
    };"""

ASKS_BEFORE_LEAVING = """
    var leaving = new Event('beforeunload', {cancelable: true});
    window.dispatchEvent(leaving);
    return leaving.defaultPrevented;"""

# Every file in the page's file system but its devices: the path of each.
ALL_FILES = """
    var paths = [];
    (function walk(dir) {
      FS.readdir(dir).forEach(function (entry) {
        var path = (dir === '/' ? '' : dir) + '/' + entry;
        if (entry === '.' || entry === '..' || path === '/dev' || path === '/proc') return;
        if (FS.isDir(FS.lstat(path).mode)) walk(path);
        else paths.push(path);
      });
    })('/');
    return paths;"""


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

    def stored_names(self):
        """The names of the user's files that the browser's storage holds."""
        return set(self.driver.execute_async_script(STORED_NAMES))

    def stored(self, name):
        return name in self.stored_names()

    def all_files(self):
        """The path of every file in the page's file system."""
        return set(self.driver.execute_script(ALL_FILES))

    def asks_before_leaving(self):
        """Whether the page asks the browser to ask the user before it is
        left: the page's answer to a leaving of its own making."""
        return self.driver.execute_script(ASKS_BEFORE_LEAVING)

    def hold_store(self):
        """Holds the page's saves back until release_store()."""
        self.driver.execute_async_script(HOLD_STORE)

    def release_store(self):
        self.driver.execute_script("holding = false")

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

    def own_files(self):
        """The names the Files list shows under "Your files", each with its
        state when it has one."""
        return [text for heading, text, value in self.listed() if heading == "Your files"]

    def all_saved(self):
        """True when no file of the user's is waiting to be saved or unkept."""
        return not any("(" in text for heading, text, value in self.listed() if heading == "Your files")

    def undo(self, name):
        """Clicks the Undo of the deleted file `name`."""
        # Found by the line's text in the page: the Firefox driver finds
        # elements by id or CSS selector only.
        clicked = self.driver.execute_script("""
            var name = arguments[0];
            var line = Array.from(document.getElementById('deleted').children).find(function (line) {
              return line.textContent.indexOf('Deleted ' + name + ' \u2014') === 0;
            });
            if (!line) return false;
            line.querySelector('button').click();
            return true;""", name)
        if not clicked:
            raise AssertionError("no Undo for " + name)

    def drop_files(self, files):
        """Drops the files (name, text) on the page at once, as a script
        builds the drop: names a file picker never gives are possible."""
        self.driver.execute_script("""
            var transfer = new DataTransfer();
            arguments[0].forEach(function (file) { transfer.items.add(new File([file[1]], file[0])); });
            document.dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));
        """, [list(file) for file in files])

    def open_tab(self):
        """Opens the page in another tab of the same browser, which is then
        the current tab; gives back its handle."""
        self.driver.switch_to.new_window("tab")
        self.load()
        return self.driver.current_window_handle

    def show_tab(self, handle):
        self.driver.switch_to.window(handle)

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
        page.hold_store()
        page.add_files([("held.txt", b"2\n0102\n")])
        page.wait_until(lambda: page.shown("not-kept"), "the late save was not said")
        self.assertIn("Not kept yet", page.text_of("not-kept-text"))
        self.assertIn("held.txt", page.text_of("not-kept-text"))
        self.assertIn(("Your files", "held.txt (not kept)", "held.txt"), [tuple(o) for o in page.listed()])
        self.assertEqual(page.text_of("not-kept-downloads"), "Download held.txt")
        self.assertNotIn("held.txt", claimed_kept(page.status_said()))
        page.release_store()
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
        self.assertTrue(page.asks_before_leaving(), "leaving would lose refused.txt")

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
        with open(os.path.join(PATTERNS, "glider.txt"), "rb") as sample:
            expected = sample.read()
        page.wait_for_download(path, len(expected), "the sample")
        with open(path, "rb") as got:
            self.assertEqual(got.read(), expected)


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
        page.undo("own.bin")
        self.assertFalse(page.shown("deleted"))
        page.wait_until(lambda: "Restored own.bin: F)ile loads it by name." in page.status_said(),
                        "the page said %r" % page.status_said())
        self.assertEqual(page.kept_file("own.bin"), content)
        page.reload()
        self.assertEqual(page.kept_file("own.bin"), content)

    def test_each_deletion_has_its_own_time_to_undo(self):
        page = self.open_page()
        page.add_files([("u1.txt", b"one\n"), ("u2.txt", b"two\n")])
        page.wait_until(lambda: {"u1.txt", "u2.txt"} <= claimed_kept(page.status_said()), "the files were not kept")
        page.choose("u1.txt")
        page.click("delete-file")
        first_deleted = time.monotonic()
        time.sleep(4)
        page.choose("u2.txt")
        page.click("delete-file")
        # A line each, whatever breaks between lines an engine puts in the
        # element's text.
        lines = page.driver.execute_script(
            "return Array.from(document.getElementById('deleted').children).map(function (line) {"
            " return line.textContent.replace(/\\s+/g, ' ').trim(); })")
        self.assertEqual(lines, ["Deleted u1.txt \u2014 Undo", "Deleted u2.txt \u2014 Undo"])
        page.wait_until(lambda: "u1.txt" not in page.text_of("deleted"), "the first Undo did not end")
        self.assertGreater(time.monotonic() - first_deleted, 9.5, "the first Undo ended early")
        self.assertEqual(page.text_of("deleted"), "Deleted u2.txt \u2014 Undo")
        page.undo("u2.txt")
        page.wait_until(lambda: "Restored u2.txt: F)ile loads it by name." in page.status_said(),
                        "the page said %r" % page.status_said())
        self.assertEqual(page.stored_names(), {"u2.txt"})


BLINKER = "x = 3, y = 1\n3o!\n"
BLOCK = "x = 2, y = 2\n2o$2o!\n"


@engines.needs("second-tab")
class Tabs(FilesTest):
    """Two tabs of one browser."""

    def open_two_tabs(self):
        page = self.open_page()
        return page, page.driver.current_window_handle, page.open_tab()

    def test_each_tab_keeps_and_shows_the_others_changes(self):
        page, a, b = self.open_two_tabs()
        said = {}
        page.show_tab(a)
        page.drop_file("a.rle", BLINKER)
        page.wait_until(lambda: "a.rle" in claimed_kept(page.status_said()), "A did not keep a.rle")
        page.show_tab(b)
        page.drop_file("b.rle", BLOCK)
        page.wait_until(lambda: "b.rle" in claimed_kept(page.status_said()), "B did not keep b.rle")
        page.wait_until(lambda: page.own_files() == ["a.rle", "b.rle"], "B lists %r" % page.own_files())
        page.show_tab(a)
        page.wait_until(lambda: page.own_files() == ["a.rle", "b.rle"], "A lists %r" % page.own_files())
        page.type("x" + write_in_create("x.txt", ["2", "0102"]))
        page.wait_until(lambda: "x.txt" in claimed_kept(page.status_said()), "A did not keep x.txt")
        said["A"] = claimed_kept(page.status_said())
        page.show_tab(b)
        page.wait_until(lambda: page.own_files() == ["a.rle", "b.rle", "x.txt"], "B lists %r" % page.own_files())
        self.assertEqual(page.kept_file("x.txt"), b"2\n0102\n")
        page.choose("a.rle")
        page.click("delete-file")
        said["B"] = claimed_kept(page.status_said())
        self.assertEqual(page.text_of("deleted"), "Deleted a.rle \u2014 Undo")
        page.wait_until(lambda: not page.stored("a.rle"), "B's deletion was not saved")
        page.show_tab(a)
        page.wait_until(lambda: page.own_files() == ["b.rle", "x.txt"], "A lists %r" % page.own_files())
        page.reload()
        self.assertEqual(said, {"A": {"a.rle", "x.txt"}, "B": {"b.rle"}})
        self.assertEqual(page.stored_names(), {"b.rle", "x.txt"})
        self.assertEqual(page.own_files(), ["b.rle", "x.txt"])
        self.assertEqual([page.kept_file(name) for name in ["b.rle", "x.txt"]], [BLOCK.encode(), b"2\n0102\n"])

    def test_the_later_write_of_a_file_is_the_file_in_both_tabs(self):
        page, a, b = self.open_two_tabs()
        page.show_tab(a)
        page.drop_file("x.rle", BLINKER)
        page.wait_until(lambda: "x.rle" in claimed_kept(page.status_said()), "A did not keep x.rle")
        page.show_tab(b)
        page.wait_until(lambda: page.kept_file("x.rle") == BLINKER.encode(), "B has no x.rle as A added it")
        page.drop_file("x.rle", BLOCK)
        page.wait_until(lambda: "x.rle" in claimed_kept(page.status_said()), "B did not keep x.rle")
        page.show_tab(a)
        page.wait_until(lambda: page.kept_file("x.rle") == BLOCK.encode(), "A has not B's later x.rle")
        self.assertEqual(page.own_files(), ["x.rle"])
        keys = "xFx.rle{Enter}0{Enter}"
        self.expect_screen(page, keys, headless_screen(SCRIPTED, keys, files=[("x.rle", BLOCK)]), "later-write")
        page.reload()
        self.assertEqual(page.kept_file("x.rle"), BLOCK.encode())


    def test_two_saves_of_a_file_at_once_end_as_the_later_in_both_tabs(self):
        page, a, b = self.open_two_tabs()
        page.show_tab(a)
        page.hold_store()
        page.drop_file("x.rle", BLINKER)
        page.wait_until(lambda: page.own_files() == ["x.rle (saving)"], "A lists %r" % page.own_files())
        page.show_tab(b)
        page.drop_file("x.rle", BLOCK)
        page.wait_until(lambda: page.own_files() == ["x.rle (saving)"], "B lists %r" % page.own_files())
        page.show_tab(a)
        page.release_store()
        for tab in [a, b]:
            page.show_tab(tab)
            page.wait_until(lambda: page.own_files() == ["x.rle"], "the tab lists %r" % page.own_files())
            page.wait_until(lambda: page.kept_file("x.rle") == BLOCK.encode(), "the tab has not B's later x.rle")
        page.reload()
        self.assertEqual(page.kept_file("x.rle"), BLOCK.encode())


class Names(FilesTest):
    def test_a_name_the_folder_cannot_keep_is_refused_and_the_others_kept(self):
        longest = "n" * 251 + ".rle"  # 255 bytes
        too_long = "\u00e9" * 126 + ".rle"  # 256 bytes in UTF-8
        cases = [  # the names dropped at once, what the page says of those it refuses
            (["good.rle", "patterns", "good2.rle"],
             "Not added: patterns (the name of a folder)."),
            (["../up.rle"],
             "Not added: ../up.rle (a name with a / in it)."),
            (["good.rle", "", ".", "..", "a/b.rle", "/etc/abs", too_long, longest, "good2.rle"],
             "Not added: a file (it has no name); . (the name of a folder); .. (the name of a folder); "
             "a/b.rle (a name with a / in it); /etc/abs (a name with a / in it); "
             "%s (a name longer than 255 bytes)." % too_long),
        ]
        for names, says in cases:
            with self.subTest(names):
                page = self.open_page()
                before = page.all_files()
                kept = [name for name in names if name in ("good.rle", "good2.rle", longest)]
                page.drop_files([(name, "contents of %r\n" % name) for name in names])
                page.wait_until(lambda: page.shown("refused"), "the page refused nothing")
                self.assertEqual(page.text_of("refused"), says)
                page.wait_until(lambda: page.all_saved() and set(kept) <= claimed_kept(page.status_said()),
                                "the page said %r" % page.status_said())
                self.assertEqual(claimed_kept(page.status_said()), set(kept))
                self.assertEqual(page.own_files(), sorted(kept))
                self.assertEqual(page.all_files() - before, {"/mervo/" + name for name in kept})
                page.reload()
                self.assertEqual(page.stored_names(), set(kept))
                self.assertEqual(page.own_files(), sorted(kept))


class Leaving(FilesTest):
    def test_leaving_while_a_save_is_not_confirmed_asks_first(self):
        page = self.open_page()
        page.add_files([("kept.txt", b"kept\n")])
        page.wait_until(lambda: "kept.txt" in claimed_kept(page.status_said()), "kept.txt was not kept")
        self.assertFalse(page.asks_before_leaving(), "with every file kept")
        page.hold_store()
        page.add_files([("held.txt", b"held\n")])
        page.wait_until(lambda: "held.txt (saving)" in page.own_files(), "held.txt was not added")
        self.assertTrue(page.asks_before_leaving(), "while held.txt is saved")
        page.release_store()
        page.wait_until(lambda: "held.txt" in claimed_kept(page.status_said()), "held.txt was not kept")
        self.assertFalse(page.asks_before_leaving(), "once held.txt is kept")
        # Left all the same, the browser's driver answering Leave: what the
        # page said it kept is there.
        page.hold_store()
        page.add_files([("lost.txt", b"lost\n")])
        page.wait_until(page.asks_before_leaving, "the page does not ask while lost.txt is saved")
        said = claimed_kept(page.status_said())
        self.assertEqual(said, {"kept.txt", "held.txt"})
        page.reload()
        self.assertLessEqual(said, page.stored_names())
        self.assertEqual([page.kept_file(name) for name in ["kept.txt", "held.txt"]], [b"kept\n", b"held\n"])


    @engines.needs("second-tab")
    def test_a_tab_closed_once_a_file_is_said_kept_has_kept_it(self):
        page = self.open_page()
        closing = page.driver.current_window_handle
        other = page.open_tab()
        page.show_tab(closing)
        page.add_files([("closed.bin", bytes(range(256)) * 40)])
        page.wait_until(lambda: "closed.bin" in claimed_kept(page.status_said()), "closed.bin was not kept")
        page.driver.close()
        page.show_tab(other)
        page.reload()
        self.assertEqual(page.kept_file("closed.bin"), bytes(range(256)) * 40)


# An earlier page's kept folder, as emscripten's IDBFS kept it: a record
# for each path in it, a folder's with its mode, a file's with its contents.
MAKE_OLD_STORE = """
    var files = arguments[0], answer = arguments[arguments.length - 1];
    var request = indexedDB.open('/mervo', 21);
    request.onupgradeneeded = function () {
      request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', {unique: false});
    };
    request.onsuccess = function () {
      var db = request.result, writing = db.transaction(['FILE_DATA'], 'readwrite');
      var store = writing.objectStore('FILE_DATA');
      store.put({timestamp: new Date(), mode: 16877}, '/mervo/patterns');
      Object.keys(files).forEach(function (name) {
        store.put({timestamp: new Date(), mode: 33188, contents: new TextEncoder().encode(files[name])},
                  '/mervo/' + name);
      });
      writing.oncomplete = function () { db.close(); answer(); };
    };"""

# Calls back with whether the browser holds the earlier page's store.
OLD_STORE_THERE = """
    var answer = arguments[arguments.length - 1], request = indexedDB.open('/mervo');
    request.onupgradeneeded = function () { request.transaction.abort(); };
    request.onerror = function () { answer(false); };
    request.onsuccess = function () { request.result.close(); answer(true); };"""


class OldStore(FilesTest):
    def test_the_files_an_earlier_page_kept_are_moved_once(self):
        page = self.open_page()
        page.drop_file("both.rle", BLOCK)
        page.wait_until(lambda: "both.rle" in claimed_kept(page.status_said()), "both.rle was not kept")
        old = {"old.rle": BLINKER, "patterns/mine.txt": "2\n0102\n", "both.rle": "an older both.rle\n"}
        page.driver.execute_async_script(MAKE_OLD_STORE, old)
        page.reload()
        # A file the page keeps now wins over the old store's of the same name.
        expected = {"old.rle": BLINKER, "patterns/mine.txt": "2\n0102\n", "both.rle": BLOCK}
        for visit in ["first", "second"]:
            with self.subTest(visit):
                self.assertEqual(page.stored_names(), set(expected))
                self.assertEqual(page.own_files(), sorted(expected))
                self.assertEqual({name: page.kept_file(name) for name in expected},
                                 {name: text.encode() for name, text in expected.items()})
                self.assertFalse(page.driver.execute_async_script(OLD_STORE_THERE))
                page.reload()


class Layout(FilesTest):
    def test_the_canvas_stays_where_it_is_whatever_the_controls_show(self):
        page = self.open_page()
        where = "return [document.getElementById('screen'), document.getElementById('stage')]" \
                ".map(e => JSON.stringify(e.getBoundingClientRect()))"
        at_start = page.driver.execute_script(where)
        long_names = ["a-pattern-with-a-name-much-longer-than-the-controls-are-wide-%d.rle" % n for n in range(12)]
        page.add_files([(name, b"x = 1, y = 1\no!\n") for name in long_names])
        page.wait_until(lambda: set(long_names) <= claimed_kept(page.status_said()) and
                        page.own_files() == sorted(long_names), "the files were not kept")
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
