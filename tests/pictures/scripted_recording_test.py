#!/usr/bin/python3
"""mervo-scripted's {record NAME} ... {record}, read back by Pillow: the
frames are the screens the program shows, at the window's 60 Hz, and a
glider's run holds every generation it goes through.

scripted_recording_test.py MERVO_SCRIPTED PATTERN_DIR [unittest arguments]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

from gif_reading import first_difference, read_gif

SCRIPTED = PATTERNS = None
WIDTH = 640
YELLOW = b"\xff\xff\x55"  # a live cell
CLASSIC_RULE_KEYS = "S3 4 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3{Enter}"

# The default pace, made for 60 Hz: a refresh lasts 12,000 pixels of lines
# (16 units each); a generation of a run, 10,000 plotted pixels (18 units
# each) and the message box's outline of 1,330 line pixels.
UNITS_PER_REFRESH = 12000 * 16
UNITS_PER_GENERATION = 10000 * 18 + 1330 * 16


def live_cells(rgb):
    """The visible grid's live cells, one pixel each, 7 apart across and 4 down."""
    at = lambda row, col: ((72 + 4 * row) * WIDTH + 4 + 7 * col) * 3
    return frozenset((row, col) for row in range(100) for col in range(91)
                     if rgb[at(row, col):at(row, col) + 3] == YELLOW)


def next_generation(cells):
    """Conway's Life, B3/S23, on an unbounded plane."""
    counts = {}
    for r, c in cells:
        for dr in (-1, 0, 1):
            for dc in (-1, 0, 1):
                if dr or dc:
                    counts[(r + dr, c + dc)] = counts.get((r + dr, c + dc), 0) + 1
    return frozenset(p for p, n in counts.items() if n == 3 or (n == 2 and p in cells))


class Run:
    """mervo-scripted given `script` in a folder of its own with the sample
    patterns; its OUTDIR's files."""

    def __init__(self, test, script):
        self.folder = tempfile.mkdtemp(prefix="mervo-recording-")
        test.addCleanup(shutil.rmtree, self.folder)
        shutil.copytree(PATTERNS, os.path.join(self.folder, "patterns"))
        with open(os.path.join(self.folder, "keys.txt"), "w", encoding="utf-8") as f:
            f.write(script)
        self.out = os.path.join(self.folder, "out")
        self.status = subprocess.run([SCRIPTED, "keys.txt", "out"], cwd=self.folder, timeout=120).returncode

    def path(self, name):
        return os.path.join(self.out, name)

    def shot(self, name):
        with Image.open(self.path(name + ".png")) as picture:
            return picture.convert("RGB").tobytes()


class ScriptedRecording(unittest.TestCase):
    def test_a_glider_run_holds_every_generation_and_ends_on_the_last_screen(self):
        run = Run(self, "x" + CLASSIC_RULE_KEYS + "{record glider}Fpatterns/glider.txt{Enter}60{Enter}{record}")
        self.assertEqual(run.status, 3)  # the script ran out at the next key wait
        gif = read_gif(run.path("glider.gif"))
        fields = [live_cells(frame.rgb) for frame in gif.frames]
        first = next(n for n, field in enumerate(fields) if field)
        self.assertEqual(len(fields[first]), 5)

        # Generations 0 to 60, each in a frame of its own, in order.
        seen, generation = 0, fields[first]
        for field in fields[first:]:
            if field == generation and seen <= 60:
                seen += 1
                generation = next_generation(generation)
        self.assertEqual(seen, 61)
        self.assertGreaterEqual(len(set(fields)), 61)

        self.assertEqual(first_difference(WIDTH, gif.frames[-1].rgb, run.shot("last")), "")

        # The run is presented once a refresh, and each of its frames is
        # played for the shortest delay, a little longer than a refresh.
        run_frames = gif.frames[first:-1]
        refreshes = 61 * UNITS_PER_GENERATION / UNITS_PER_REFRESH
        self.assertLessEqual(abs(len(run_frames) - refreshes), 1)
        self.assertEqual(sum(frame.delay for frame in run_frames), 2 * len(run_frames))

    def test_each_key_wait_is_a_frame_of_the_screen_shown_there(self):
        typed = "patterns/glider.txt"
        script = "x{record typing}F{shot at0}" + "".join("%s{shot at%d}" % (c, n + 1) for n, c in enumerate(typed))
        run = Run(self, script + "{record}")
        gif = read_gif(run.path("typing.gif"))
        shots = [run.shot("at%d" % n) for n in range(len(typed) + 1)]
        # Before the name's prompt, frames of the message box being drawn.
        first = next(n for n, frame in enumerate(gif.frames) if frame.rgb == shots[0])
        self.assertEqual(len(gif.frames) - first, len(shots))
        for n, (frame, shot) in enumerate(zip(gif.frames[first:], shots)):
            self.assertEqual(first_difference(WIDTH, frame.rgb, shot), "", "at key %d" % n)
        # Keys come with no time between them: each wait is played for
        # the shortest delay.
        self.assertEqual([frame.delay for frame in gif.frames[first:]], [2] * len(shots))

    def test_the_recording_ends_with_the_script_and_is_not_left_half_written(self):
        run = Run(self, "x{record unended}Fpatterns/glider.txt{Enter}3{Enter}")
        self.assertEqual(sorted(os.listdir(run.out)), ["last.png", "title.txt", "transcript.txt", "unended.gif"])
        gif = read_gif(run.path("unended.gif"))
        self.assertEqual(first_difference(WIDTH, gif.frames[-1].rgb, run.shot("last")), "")


if __name__ == "__main__":
    SCRIPTED, PATTERNS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
