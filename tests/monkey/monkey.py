#!/usr/bin/env python3
"""Random keys, many of them, into mervo-scripted.

The script first edits a file through C)reate, then types 100,000 keys
drawn from a fixed seed: command letters often enough to reach every
prompt, short numbers so that runs stay short, junk, control and extended
keys, and a few file names. E and C never come up at random: the first ends
the program, the second starts the editor, which takes keys slowly. The
program must use the whole script up (status 3), report nothing on stderr
(which is where the sanitizers write), and show on the way that it ran
generations, reported an unreadable file and went through the whole setup.
"""
import argparse
import pathlib
import random
import shutil
import subprocess
import sys

KEY_COUNT = 100_000
SEED = 1989
SCRIPT_USED_UP = 3

# Past the title panel, then C)reate: ed writes a file and quits, which
# shows that text mode works and hands back to the menu.
EDITOR_VISIT = "xCa{Enter}monkey{Enter}.{Enter}w ed.txt{Enter}q{Enter}"
EDITED = "monkey\n"

GLIDER = "2\n00102\n00012\n01112\n"

COMMANDS = ["R", "r", "F", "f", "S", "s"]
JUNK = [chr(c) for c in range(32, 127)
        if not chr(c).isdigit() and chr(c) not in "EeCc{"] + ["{{"]
CONTROL = ["{Esc}", "{Tab}", "{BS}", "{Ctrl+Z}"] + \
          ["{Ctrl+%s}" % chr(c) for c in range(ord("A"), ord("Z") + 1)]
# Not F9: its scan code, 67, is the letter C, which the menu reads as
# C)reate when the prompt before it took the key's 0 and left the rest.
EXTENDED = ["{F%d}" % n for n in range(1, 13) if n != 9] + \
           ["{Up}", "{Down}", "{Left}", "{Right}", "{Home}", "{End}",
            "{PgUp}", "{PgDn}", "{Ins}", "{Del}", "{Alt+X}", "{Alt+E}", "{Alt+C}"]
NAMES = ["p.txt", "no.txt", ".", "/", "p.txt/x"]


def number(rng):
    """A short number, mostly one digit, sometimes signed, then a blank."""
    digits = rng.choices([1, 2, 3], weights=[85, 14, 1])[0]
    sign = rng.choices(["", "-", "+"], weights=[85, 10, 5])[0]
    text = sign + "".join(rng.choice("0123456789") for _ in range(digits))
    return [*text, rng.choice([" ", "{Enter}"])]


def monkey_keys(rng, count):
    """`count` keys, each an item of the script."""
    groups = [
        (20, lambda: [rng.choice(COMMANDS)]),
        (25, lambda: number(rng)),
        (10, lambda: ["{Enter}"]),
        (25, lambda: [rng.choice(JUNK)]),
        (8, lambda: [rng.choice(CONTROL)]),
        (8, lambda: [rng.choice(EXTENDED)]),
        (4, lambda: [*rng.choice(NAMES), "{Enter}"]),
    ]
    makers = [make for _, make in groups]
    weights = [weight for weight, _ in groups]
    keys = []
    while len(keys) < count:
        keys.extend(rng.choices(makers, weights=weights)[0]())
    return keys[:count]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("scripted", help="the mervo-scripted program")
    parser.add_argument("workdir", help="a folder for the run, emptied first")
    parser.add_argument("--timeout", type=float, default=1200)
    args = parser.parse_args()

    work = pathlib.Path(args.workdir)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    (work / "p.txt").write_text(GLIDER)
    keys = monkey_keys(random.Random(SEED), KEY_COUNT)
    assert not {key for key in keys if len(key) == 1} & set("EeCc"), "E and C must not come up at random"
    (work / "keys.script").write_text(EDITOR_VISIT + "".join(keys))

    run = subprocess.run([args.scripted, "keys.script", "."], cwd=work, stdin=subprocess.DEVNULL,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=args.timeout)
    transcript = (work / "transcript.txt").read_text(errors="replace")
    edited = work / "ed.txt"
    failures = []
    if run.returncode != SCRIPT_USED_UP:
        failures.append("exit status %d, not %d (script used up)" % (run.returncode, SCRIPT_USED_UP))
    if run.stderr:
        failures.append("stderr:\n" + run.stderr.decode(errors="replace")[-4000:])
    if not edited.exists() or edited.read_text() != EDITED:
        failures.append("the editor did not write ed.txt")
    for seen, what in [(" Generation #", "a run"), ("Cannot read \"", "an unreadable file's message"),
                       ("Enter for dead cell condition #9", "the last setup prompt")]:
        if seen not in transcript:
            failures.append("never reached " + what)
    if failures:
        print("\n".join(failures), file=sys.stderr)
        return 1
    print("%d random keys used up; %d generations drawn" % (KEY_COUNT, transcript.count(" Generation #")))
    return 0


if __name__ == "__main__":
    sys.exit(main())
