#!/usr/bin/python3
"""Recordings of known screens, given to the recorder at known times, read
back by Pillow: every frame's pixels in their colours, its delay and the
rectangle it covers, the 16 colours and the endless loop.

gif_test.py PROBE OUTPUT_DIR [unittest arguments]
"""
import os
import random
import subprocess
import sys
import unittest

from gif_reading import STANDARD, first_difference, read_gif, rgb_of

PROBE = OUTPUT = None
WIDTH, HEIGHT = 640, 480
FULL = (0, 0, WIDTH, HEIGHT)
# The program's background: entry 0 of the palette shows blue.
BLUE_BACKGROUND = [STANDARD[1]] + STANDARD[1:]


class Screen:
    """640 x 480 colour indices and the palette they show through."""

    def __init__(self, index=0, palette=STANDARD):
        self.indices = bytearray([index]) * (WIDTH * HEIGHT)
        self.palette = list(palette)

    def copy(self, palette=None):
        other = Screen(palette=palette or self.palette)
        other.indices[:] = self.indices
        return other

    def with_box(self, left, top, width, height, colour_at):
        """A copy with the box's pixels set by colour_at(x, y, index before)."""
        other = self.copy()
        for y in range(top, top + height):
            for x in range(left, left + width):
                at = y * WIDTH + x
                other.indices[at] = colour_at(x, y, self.indices[at])
        return other

    def rgb(self):
        return rgb_of(WIDTH, HEIGHT, self.indices, self.palette)

    def as_probe_input(self):
        return bytes(c >> shift & 0xFF for c in self.palette for shift in (16, 8, 0)) + bytes(self.indices)


def flat(colour):
    return lambda x, y, before: colour


def noise(seed):
    """Random colours, each other than the pixel's colour before, so that
    the whole box changes."""
    draw = random.Random(seed)
    return lambda x, y, before: (before + draw.randrange(1, 16)) % 16


def every_colour():
    """Stripes of all 16 colours."""
    return Screen().with_box(0, 0, WIDTH, HEIGHT, lambda x, y, before: x * 16 // WIDTH)


def ms(milliseconds):
    return round(milliseconds * 1000)


REFRESH = 1e3 / 60  # a 60 Hz refresh, in milliseconds


def record(name, screens, stop_ms):
    """Runs the probe on (milliseconds, screen) pairs, the first one the
    screen at the start; the path of the GIF."""
    path = os.path.join(OUTPUT, name + ".gif")
    if os.path.exists(path):
        os.remove(path)
    parts = []
    for n, (at, screen) in enumerate(screens):
        parts.append(b"%s %d\n" % (b"frame" if n else b"start", ms(at)))
        parts.append(screen.as_probe_input())
    parts.append(b"stop %d\n" % ms(stop_ms))
    subprocess.run([PROBE, path], input=b"".join(parts), check=True)
    return path


def boxes_in_turn(name, boxes, colours):
    """A case of boxes drawn one after another on a black screen, each in
    colours(n) and shown for 20 ms, each one frame of its own."""
    screens, frames, screen = [(0, Screen())], [(0, 2, FULL)], Screen()
    for n, (left, top, width, height) in enumerate(boxes):
        screen = screen.with_box(left, top, width, height, colours(n))
        screens.append((20 * (n + 1), screen))
        frames.append((n + 1, 2, (left, top, left + width, top + height)))
    return Case(name, screens, 20 * (len(boxes) + 1), frames)


def spread(sizes):
    """Boxes of these sizes, from the bottom left to the top right."""
    return [((WIDTH - w) * n // len(sizes), (HEIGHT - h) * (len(sizes) - 1 - n) // len(sizes), w, h)
            for n, (w, h) in enumerate(sizes)]


# Runs of one colour, each longer than the last. Each code of a run but
# its first is the string added just before it, which a reader must make
# up before it has learnt it; and as a run of n pixels takes about the
# square root of 2n codes, the runs end at each code width up to 7 bits.
RUNS = [(0, y, y, 1) for y in range(1, 150)] + [(0, 200 + 2 * n, w, 2) for n, w in enumerate(range(530, 575))]


class Case:
    def __init__(self, name, screens, stop_ms, frames):
        """`screens`: (milliseconds, screen) given to the recorder; `frames`:
        (which screen, delay, box) expected of the GIF's frames."""
        self.name, self.screens, self.stop_ms, self.frames = name, screens, stop_ms, frames


def cases():
    base = every_colour()
    box = base.with_box(10, 20, 3, 2, flat(4))
    pixels = box.with_box(5, 5, 1, 1, flat(14)).with_box(600, 400, 1, 1, flat(14))
    corner = pixels.with_box(639, 479, 1, 1, flat(0))

    plain = Screen(index=7)
    plain_changed = plain.with_box(100, 100, 1, 1, flat(12))

    # All blue, partly through entry 0 (blue as the background), partly
    # through entry 1; then entry 0 back to black, the same indices.
    blue = Screen(index=1, palette=BLUE_BACKGROUND).with_box(200, 150, 40, 30, flat(0))
    blue_again = blue.with_box(0, 0, 50, 50, flat(0))
    black_box = blue.copy(palette=STANDARD)

    steps = [Screen(index=i) for i in range(1, 6)]

    first_noise = Screen().with_box(0, 0, WIDTH, HEIGHT, noise(1))
    second_noise = first_noise.with_box(0, 0, WIDTH, HEIGHT, noise(2))
    noise_sizes = [(1, 1), (2, 1), (17, 3), (64, 64), (101, 99), (333, 97), (640, 1), (1, 480), (640, 480)]

    return [
        Case("one_screen_in_every_colour", [(0, base)], 1000, [(0, 100, FULL)]),
        Case("each_frame_holds_what_changed",
             [(0, base), (100, box), (250, pixels), (300, corner)], 400,
             [(0, 10, FULL), (1, 15, (10, 20, 13, 22)), (2, 5, (5, 5, 601, 401)), (3, 10, (639, 479, 640, 480))]),
        Case("unchanged_frames_lengthen_the_one_before",
             [(0, plain), (REFRESH, plain), (2 * REFRESH, plain), (50, plain_changed), (50 + REFRESH, plain_changed)],
             100, [(0, 5, FULL), (3, 5, (100, 100, 101, 101))]),
        Case("a_frame_is_the_colours_it_shows",
             [(0, blue), (20, blue_again), (40, black_box)], 60,
             [(0, 4, FULL), (2, 2, (200, 150, 240, 180))]),
        Case("delays_carry_what_they_leave_out",
             [(25 * n, s) for n, s in enumerate(steps)], 125,
             [(n, d, FULL) for n, d in enumerate([2, 3, 2, 3, 2])]),
        Case("no_delay_under_two_hundredths",
             [(n * REFRESH, s) for n, s in enumerate(steps[:4])], 3 * REFRESH + 35,
             [(n, d, FULL) for n, d in enumerate([2, 2, 2, 3])]),
        Case("noise_fills_the_code_table", [(0, first_noise), (500, second_noise)], 1000,
             [(0, 50, FULL), (1, 50, FULL)]),
        boxes_in_turn("noise_in_boxes_of_many_sizes", spread(noise_sizes), lambda n: noise(10 + n)),
        boxes_in_turn("runs_of_growing_length", RUNS, lambda n: flat(n % 15 + 1)),
    ]


class Recording(unittest.TestCase):
    def test_each_case_reads_back_as_given(self):
        for case in cases():
            with self.subTest(case.name):
                gif = read_gif(record(case.name, case.screens, case.stop_ms))
                self.assertEqual(gif.size, (WIDTH, HEIGHT))
                self.assertEqual(gif.palette[:16], STANDARD)
                self.assertEqual(gif.loop, 0)
                self.assertEqual([(f.delay, f.box) for f in gif.frames],
                                 [(delay, box) for _, delay, box in case.frames])
                for n, (frame, (which, _, _)) in enumerate(zip(gif.frames, case.frames)):
                    expected = case.screens[which][1].rgb()
                    self.assertEqual(first_difference(WIDTH, frame.rgb, expected), "", "frame %d" % n)


if __name__ == "__main__":
    PROBE, OUTPUT = sys.argv[1], sys.argv[2]
    os.makedirs(OUTPUT, exist_ok=True)
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
