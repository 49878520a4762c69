#!/usr/bin/python3
"""Links in headless Chromium: a link printed by mervo-scripted --link plays
its run in the page and ends on the picture mervo-scripted ends on; Share
makes a link that plays the run typed again in a fresh browser; links the
page cannot read are refused, said, and the program starts as usual; a
user's file is never written over by a link's.

link_test.py SITE MERVO_SCRIPTED REFERENCE_DIR OUTPUT_DIR [unittest arguments]
"""
import base64
import os
import random
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

from selenium.webdriver.common.by import By

import pictures
from page_driver import Page, Site, headless_screen, same_as

SITE = SCRIPTED = REFERENCES = OUTPUT = None
site = None

# A pattern of the user's own, in the program's format: a blinker and a block.
OWN_PATTERN = "2\n2\n000000102\n000000102\n000000102\n2\n0000000000110002\n0000000000110002\n"
OTHER_PATTERN = "2\n2\n0001110002\n"  # another blinker, elsewhere
LONGEST_LINK = 32 * 1024


def setUpModule():
    global site
    site = Site(SITE)


def tearDownModule():
    site.stop()


def actual_path(name):
    return os.path.join(OUTPUT, name + "-ACTUAL.png")


def scripted_link(script, files):
    """The link mervo-scripted --link prints for `script` beside `files`
    (name, text), for the test's site."""
    with tempfile.TemporaryDirectory(prefix="mervo-link-") as folder:
        for name, text in files:
            with open(os.path.join(folder, name), "w") as f:
                f.write(text)
        with open(os.path.join(folder, "keys"), "w") as f:
            f.write(script)
        done = subprocess.run([SCRIPTED, "--link", os.path.join(folder, "keys"), "--site", site.url],
                              capture_output=True, text=True, check=True)
        return done.stdout.rstrip("\n")


def netstrings(*fields):
    return b"".join(b"%d:%s," % (len(field), field) for field in fields)


def payload(packed, version="v1"):
    deflate = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = deflate.compress(packed) + deflate.flush()
    return version + "." + base64.urlsafe_b64encode(packed).decode().rstrip("=")


def read_link(link):
    """What a link holds, read with Python's zlib: the script, and each
    file's name and bytes."""
    address, fragment = link.split("#", 1)
    version, text = fragment.split(".", 1)
    assert version == "v1", fragment[:20]
    packed = zlib.decompress(base64.urlsafe_b64decode(text + "=" * (-len(text) % 4)), -15)
    fields, at = [], 0
    while at < len(packed):
        colon = packed.index(b":", at)
        end = colon + 1 + int(packed[at:colon])
        assert packed[end:end + 1] == b",", "a netstring without its comma"
        fields.append(packed[colon + 1:end])
        at = end + 1
    return fields[0].decode(), [(fields[i].decode(), fields[i + 1]) for i in range(1, len(fields), 2)]


class LinkPage(Page):
    def open(self, link):
        """A fresh load of `link`, even when the page is open already."""
        self.driver.get("about:blank")
        self.driver.get(link)
        self.wait_until(lambda: self.state() == "running", "the program did not start")

    def said(self):
        return self.driver.execute_script("return document.getElementById('link-status').textContent")

    def wait_for_run_over(self):
        self.wait_until(lambda: "run is over" in self.said(), "the link's run did not end: " + self.said())

    def own_files(self):
        return self.driver.execute_script("""
            return Array.from(document.querySelectorAll('#files optgroup:first-child option'))
              .map(o => o.value)""")

    def kept_file(self, name):
        encoded = self.driver.execute_script("""
            try { var data = FS.readFile('/mervo/' + arguments[0]); } catch (missing) { return null; }
            var text = ''; for (var i = 0; i < data.length; i++) text += String.fromCharCode(data[i]);
            return btoa(text);""", name)
        return None if encoded is None else base64.b64decode(encoded).decode("latin-1")

    def add_file(self, name, text):
        self.drop_file(name, text)
        self.wait_until(lambda: "Added " + name in self.text_of("status"), "the page did not keep " + name)

    def share(self):
        """The link Share makes of the run so far."""
        self.click("share")
        self.wait_until(lambda: self.driver.find_element(By.ID, "share-link").get_attribute("value"),
                        lambda: "no link: " + self.text_of("share-said"))
        return self.driver.find_element(By.ID, "share-link").get_attribute("value")

    def wait_at_menu(self):
        """Until the program has waited at a key for a second: a run is over."""
        since = None
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            waiting = self.driver.execute_script("return document.body.dataset.keyWait || ''") == "key"
            since = (since or time.monotonic()) if waiting else None
            if since and time.monotonic() - since > 1:
                return
            time.sleep(0.1)
        raise AssertionError("the program did not come to wait for a key")


class LinkTest(unittest.TestCase):
    def new_page(self):
        page = LinkPage(site)
        self.addCleanup(page.close)
        return page


class OpenLink(LinkTest):
    SCRIPT = "{clock 3}xFmine.txt{Enter}60{Enter}"

    def test_the_run_ends_on_the_scripted_picture_and_the_file_is_kept(self):
        expected = headless_screen(SCRIPTED, self.SCRIPT, files=[("mine.txt", OWN_PATTERN)])
        page = self.new_page()
        link = scripted_link(self.SCRIPT, [("mine.txt", OWN_PATTERN)])
        page.open(link)
        page.wait_for_screen(same_as(expected), actual_path("link-run"))
        page.wait_for_run_over()
        # The link is taken off the address: a reload starts as usual, with
        # the file among the user's.
        page.reload()
        self.assertEqual(page.driver.execute_script("return location.hash"), "")
        page.wait_until(lambda: page.own_files() == ["mine.txt"], "the Files list holds " + str(page.own_files()))
        self.assertEqual(page.kept_file("mine.txt"), OWN_PATTERN)
        self.assertEqual(page.said(), "")
        # Opened again, the link finds its file among the user's, the same
        # bytes, and keeps no second copy.
        page.open(link)
        page.wait_for_run_over()
        self.assertEqual(page.own_files(), ["mine.txt"])

    def test_a_shot_waits_for_the_users_answer(self):
        script = "{clock 3}{shot title}" + self.SCRIPT[len("{clock 3}"):]
        expected = headless_screen(SCRIPTED, script, files=[("mine.txt", OWN_PATTERN)])
        page = self.new_page()
        page.open(scripted_link(script, [("mine.txt", OWN_PATTERN)]))
        page.wait_until(lambda: page.shown("link-question"), "the page did not ask about the link's pictures")
        time.sleep(3)  # the intro is over: the run would be under way
        self.assertNotIn("run is over", page.said())
        self.assertNotEqual(page.screen().difference(expected), "")
        page.click("link-no-save")
        page.wait_for_screen(same_as(expected), actual_path("link-run-after-answer"))
        page.wait_for_run_over()
        self.assertFalse(page.shown("link-question"))


class NameClash(LinkTest):
    def test_the_users_file_stays_and_the_run_reads_the_links(self):
        script = "{clock 3}xFmine.txt{Enter}20{Enter}"
        # The run reads the link's file under the name it is kept as.
        expected = headless_screen(SCRIPTED, script.replace("mine.txt", "mine-from-link.txt"),
                                   files=[("mine-from-link.txt", OWN_PATTERN)])
        page = self.new_page()
        page.load()
        page.add_file("mine.txt", OTHER_PATTERN)
        page.open(scripted_link(script, [("mine.txt", OWN_PATTERN)]))
        page.wait_for_screen(same_as(expected), actual_path("link-renamed-run"))
        page.wait_for_run_over()
        self.assertEqual(page.kept_file("mine.txt"), OTHER_PATTERN)
        self.assertEqual(page.kept_file("mine-from-link.txt"), OWN_PATTERN)


class Refusals(LinkTest):
    """Links the page cannot read: it says why, the program starts as
    usual, and nothing is kept."""
    CASES = [  # name, what follows '#', what the page says
        ("not_base64", "v1.a*b", "its text is not URL-safe base64"),
        ("damaged", "v1." + base64.urlsafe_b64encode(b"\xff\xfe\xfd not deflate").decode().rstrip("="),
         "its packed data is damaged"),
        ("unknown_version", payload(netstrings(b"x"), "v2"), "made for version 2 of the page's links"),
        ("without_a_version", "hello", "it does not start with the version of its format"),
        ("oversized", "v1." + "A" * LONGEST_LINK, "characters long, more than the 32768 a link may be"),
        ("unpacking_past_4_MiB", payload(netstrings(b"x" * (5 << 20))), "it unpacks to more than 4 MiB"),
        ("cut_short", payload(b"5:x"), "its contents are cut short"),
        ("a_name_outside_the_folder", payload(netstrings(b"x", b"../up.txt", b"1")),
         'it names a file "../up.txt", which is not a plain file name'),
        ("a_script_error", payload(netstrings(b"x{Nope}", b"kept.txt", b"1")),
         "The link's script has an error at line 1: unknown key or command {Nope}"),
    ]

    def test_cases(self):
        main_screen = pictures.read_png(os.path.join(REFERENCES, "main-screen.png"))
        for name, fragment, said in self.CASES:
            with self.subTest(name):
                page = self.new_page()
                page.open(site.url + "#" + fragment)
                page.wait_until(lambda: said in page.said(), "the page said: " + page.said())
                page.type("x")
                page.wait_for_screen(same_as(main_screen), actual_path("refused-" + name))
                self.assertEqual(page.driver.execute_script("return FS.readdir('/mervo')"), [".", "..", "patterns"])


class Share(LinkTest):
    def test_the_shared_run_plays_again_in_a_fresh_browser(self):
        sender = self.new_page()
        sender.load()
        sender.add_file("mine.txt", OWN_PATTERN)
        # The last run is a random soup: the link must carry the clock's
        # second that seeded it, and the file, without which F)ile would
        # take a key for its message.
        sender.type("xr5{Enter}Fmine.txt{Enter}10{Enter}r30{Enter}")
        sender.wait_at_menu()
        ended_on = sender.screen()
        link = sender.share()
        self.assertIn("%d characters long" % len(link), sender.text_of("share-said"))
        script, files = read_link(link)
        self.assertRegex(script, r"^\{clock \d+\}\nxr5\{Enter\}\nFmine\.txt\{Enter\}\n10\{Enter\}\nr30\{Enter\}\n$")
        self.assertEqual(files, [("mine.txt", OWN_PATTERN.encode())])
        recipient = self.new_page()
        recipient.open(link)
        recipient.wait_for_screen(same_as(ended_on), actual_path("shared-run"))
        recipient.wait_for_run_over()

    def test_a_file_the_run_wrote_is_written_again_not_carried(self):
        sender = self.new_page()
        sender.load()
        sender.type("xCa{Enter}2{Enter}0111{Enter}.{Enter}w made.txt{Enter}q{Enter}Fmade.txt{Enter}4{Enter}")
        sender.wait_at_menu()
        ended_on = sender.screen()
        link = sender.share()
        self.assertEqual(read_link(link)[1], [])
        recipient = self.new_page()
        recipient.open(link)
        recipient.wait_for_screen(same_as(ended_on), actual_path("shared-create-run"))
        recipient.wait_for_run_over()
        self.assertEqual(recipient.kept_file("made.txt"), "2\n0111\n")

    def test_a_link_over_32_KB_is_refused_whole(self):
        page = self.new_page()
        page.load()
        digits = random.Random(1)
        noise = "".join(digits.choice("0123456789abcdef") for _ in range(80000))
        page.add_file("noise.txt", noise)
        page.type("xFnoise.txt{Enter}0{Enter}")
        page.wait_at_menu()
        page.click("share")
        page.wait_until(lambda: "No link" in page.text_of("share-said"), "Share said: " + page.text_of("share-said"))
        self.assertRegex(page.text_of("share-said"),
                         r"^No link: it would be \d+ characters long, more than the 32768 that browsers")
        self.assertFalse(page.shown("share-link"))


def main():
    global SITE, SCRIPTED, REFERENCES, OUTPUT
    SITE, SCRIPTED, REFERENCES, OUTPUT = sys.argv[1:5]
    os.makedirs(OUTPUT, exist_ok=True)
    unittest.main(argv=[sys.argv[0]] + sys.argv[5:], verbosity=2)


if __name__ == "__main__":
    main()
