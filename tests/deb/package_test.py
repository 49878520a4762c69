#!/usr/bin/python3
"""The Debian package as a user gets it: built from the tree by
scripts/build-deb, held to lintian, unpacked with dpkg-deb into a root of
its own, and its programs and manual pages run from there.

package_test.py SOURCE_DIR TREE_MERVO_SCRIPTED WORK_DIR JOBS [unittest arguments]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
import pictures  # noqa: E402  the tests' PNG reader

SOURCE = TREE_SCRIPTED = WORK = JOBS = None
deb = root = None

CLASSIC_RULE_KEYS = "S3 4 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3{Enter}"
GAMES = "usr/games"
SAMPLES = "usr/share/games/mervo/patterns"
PAGES = "usr/share/man/man6"


def run(argv, **kwargs):
    return subprocess.run(argv, capture_output=True, text=True, **kwargs)


def setUpModule():
    global deb, root
    built = subprocess.run([os.path.join(SOURCE, "scripts", "build-deb"), os.path.join(WORK, "out"), JOBS],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if built.returncode != 0:
        raise RuntimeError("scripts/build-deb failed:\n" + built.stdout[-6000:])
    out = os.path.join(WORK, "out")
    debs = [name for name in os.listdir(out) if name.endswith(".deb")]
    if len(debs) != 1:
        raise RuntimeError("not one .deb but %s" % debs)
    deb = os.path.join(out, debs[0])
    root = os.path.join(WORK, "root")
    shutil.rmtree(root, ignore_errors=True)
    subprocess.run(["dpkg-deb", "-x", deb, root], check=True)


def field(name):
    return run(["dpkg-deb", "-f", deb, name], check=True).stdout.strip()


def installed(path):
    return os.path.join(root, path)


class Lintian(unittest.TestCase):
    def test_reports_no_error_and_no_warning(self):
        lint = run(["lintian", "--fail-on", "error,warning", "--display-info", deb])
        print(lint.stdout, end="", file=sys.stderr)
        self.assertEqual([line for line in lint.stdout.splitlines() if line[:2] in ("E:", "W:")], [])
        self.assertEqual(lint.returncode, 0, lint.stdout + lint.stderr)


class Contents(unittest.TestCase):
    def test_the_games_layout_holds_the_programs_and_what_they_need(self):
        for program in ("mervo", "mervo-scripted"):
            path = installed(os.path.join(GAMES, program))
            self.assertTrue(os.path.isfile(path) and os.access(path, os.X_OK), path)
        expected = [
            "usr/share/applications/mervo.desktop",
            os.path.join(PAGES, "mervo.6.gz"),
            os.path.join(PAGES, "mervo-scripted.6.gz"),
            "usr/share/doc/mervo/copyright",
            "usr/share/doc/mervo/changelog.Debian.gz",
        ] + ["usr/share/icons/hicolor/%dx%d/apps/mervo.png" % (size, size) for size in (16, 32, 48, 128, 192, 512)]
        for path in expected:
            self.assertTrue(os.path.isfile(installed(path)), path)
        doc = os.listdir(installed("usr/share/doc/mervo"))
        self.assertTrue({"README.md", "README.md.gz"} & set(doc), doc)

    def test_the_samples_are_the_trees_own(self):
        patterns = os.path.join(SOURCE, "patterns")
        self.assertEqual(sorted(os.listdir(installed(SAMPLES))), sorted(os.listdir(patterns)))
        for name in os.listdir(patterns):
            with open(os.path.join(patterns, name), "rb") as a, open(installed(os.path.join(SAMPLES, name)), "rb") as b:
                self.assertEqual(a.read(), b.read(), name)

    def test_nothing_outside_the_games_layout(self):
        for path in ("usr/bin", "usr/share/mervo", "usr/local", "usr/lib/mervo"):
            self.assertFalse(os.path.exists(installed(path)), path)
        # The web site stays out.
        for folder, _, files in os.walk(root):
            for name in files:
                self.assertFalse(name.endswith((".wasm", ".html", ".js")), os.path.join(folder, name))

    def test_depends_on_ed_and_the_libraries_it_links(self):
        depends = [d.strip().split(" ")[0] for d in field("Depends").split(",")]
        self.assertIn("ed", depends)
        # The shared libraries' packages, whatever their release names them.
        for library in ("libc6", "libsdl2-", "libvterm", "libpng"):
            self.assertTrue(any(d.startswith(library) for d in depends), "%s in %s" % (library, depends))
        self.assertEqual(field("Section"), "games")


class Programs(unittest.TestCase):
    def test_both_report_the_packages_version(self):
        upstream = field("Version").rsplit("-", 1)[0]
        for program in ("mervo", "mervo-scripted"):
            answer = run([installed(os.path.join(GAMES, program)), "--version"])
            self.assertEqual((answer.returncode, answer.stdout), (0, "%s %s\n" % (program, upstream)))

    def test_scripted_loads_a_sample_from_an_empty_folder(self):
        # What the tree's own program shows of the sample in the tree.
        expected = glider_after_four(TREE_SCRIPTED, SOURCE, "patterns/glider.txt")
        menu = pictures.read_png(os.path.join(SOURCE, "tests", "reference", "main-screen.png"))
        self.assertNotEqual(expected.difference(menu), "", "the tree's run shows no glider")
        for name in ("glider.txt", "patterns/glider.txt"):
            with self.subTest(name=name), tempfile.TemporaryDirectory(dir=WORK) as empty:
                shown = glider_after_four(installed(os.path.join(GAMES, "mervo-scripted")), empty, name)
                self.assertEqual(shown.difference(expected), "")
                self.assertEqual(os.listdir(empty), [])


def glider_after_four(scripted, folder, name):
    """The screen after four generations of the glider that F)ile loads by
    `name` under the classic rule, run from `folder`."""
    keys = os.path.join(WORK, "glider.keys")
    with open(keys, "w") as script:
        script.write("x" + CLASSIC_RULE_KEYS + "F" + name + "{Enter}4{Enter}{shot glider}")
    out = os.path.join(WORK, "shots")
    ran = run([scripted, keys, out], cwd=folder)
    if ran.returncode != 3:  # the script runs out at the menu
        raise AssertionError("%s ended with %d: %s" % (scripted, ran.returncode, ran.stderr))
    shown = pictures.read_png(os.path.join(out, "glider.png"))
    shutil.rmtree(out)
    return shown


def rendered(page):
    """The manual page as man shows it, wide enough that no word breaks."""
    shown = run(["man", "--warnings", "-l", installed(os.path.join(PAGES, page + ".6.gz"))],
                env=dict(os.environ, MANWIDTH="200", MANPAGER="cat", LC_ALL="C.UTF-8"))
    return shown.returncode, shown.stdout, shown.stderr


def section(text, heading):
    """A section of a rendered page, from its heading to the next."""
    match = re.search(r"^%s\n(.*?)(?=^\S|\Z)" % re.escape(heading), text, re.M | re.S)
    return match.group(1) if match else ""


class ManualPages(unittest.TestCase):
    def test_render_without_warnings(self):
        for page in ("mervo", "mervo-scripted"):
            status, text, warnings = rendered(page)
            self.assertEqual((status, warnings), (0, ""), page)
            for heading in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES", "EXIT STATUS", "SEE ALSO"):
                self.assertNotEqual(section(text, heading).strip(), "", "%s: %s" % (page, heading))

    def test_say_what_help_says(self):
        for program in ("mervo", "mervo-scripted"):
            help_text = run([installed(os.path.join(GAMES, program)), "--help"], check=True).stdout
            _, page, _ = rendered(program)
            statuses = re.findall(r"^  (\d+|128\+N)  ", help_text.split("Exit status:")[1], re.M)
            self.assertGreaterEqual(len(statuses), 3, help_text)
            listed = re.findall(r"^ {7}(\S+) ", section(page, "EXIT STATUS"), re.M)
            self.assertEqual(listed, statuses, program)
            # Options, keys, menu commands and script commands, each by name.
            names = set(re.findall(r"--[a-z]+|(?:Alt|Ctrl)\+\w+|\{[^{}]+\}", help_text))
            names |= {letter + ")" for letter in re.findall(r"^  ([A-Z])  ", help_text, re.M)}
            self.assertTrue(names, help_text)
            for name in sorted(names):
                self.assertIn(name, page, program)


if __name__ == "__main__":
    SOURCE, TREE_SCRIPTED, WORK, JOBS = sys.argv[1:5]
    os.makedirs(WORK, exist_ok=True)
    unittest.main(argv=[sys.argv[0]] + sys.argv[5:], verbosity=2)
