#!/usr/bin/env python3
"""Frame times of a scripted, drawn day in the town, beside SDL alone drawing the same size.

Plays the game headless with every frame drawn by the offscreen renderer (--offscreen) and its frame
times written (--frame-times): the title and the intro, the first morning, a walk round the town past the suppliers, the
fountain, the cross street and the save point, a talk with Granny Rose, nightfall and the night slide,
a walk at night, the sleep screen and the next morning, the short days up to the first rainy one and
a walk in the rain. Each round runs the day, then bare_sdl_blit for as many frames; rounds alternate
the two so both see the same machine. Prints, for each, the median, p99, p99.9 and max frame time in
milliseconds over every round, then the game's slowest frames with the part of the day they fell in
and how they split into logic, layout and drawing.

With --baseline OTHER_BUILD_DIR each round also plays the day on that build (one made from an older
commit, say), so a change is measured against what it replaced in the same run.

Usage: drawn_day.py BUILD_DIR [--rounds N] [--size WxH] [--keep DIR] [--baseline OTHER_BUILD_DIR]
"""
import argparse
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import driver_client  # noqa: E402
from driver_client import Failure, start_from_title, tap_until, walk_to  # noqa: E402

NIGHT_AT = 150.0  # the shipped SYSTEM row: night at half of the 300 s day
SAVE_POINT = (30.0, -18.0)
CROSS_STREET = (31.2, -14.5)
CHARACTER = "NPC_7"  # Granny Rose, by the fountain from the first morning
BUDGET_MS = 1000.0 / 60


class DrawnGame(driver_client.Game):
    """The shared driver client with every frame drawn and timed; remembers which frames each part
    of the day covered."""

    def __init__(self, exe, data, size, times):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
        self.proc = subprocess.Popen(
            [exe, "--headless", "--offscreen", "--frame-times", times, "--data", data, "--store", ":memory:",
             "--seed", "3", "--size", size, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=env)
        self.last = {}
        self.parts = []  # (name, first frame, last frame)
        self._part = None

    def part(self, name):
        frame = self.state()["frame"]
        if self._part:
            self.parts.append((self._part[0], self._part[1], frame))
        self._part = (name, frame + 1)

    def finish(self):
        self.part(None)


def lie_down(game):
    walk_to(game, SAVE_POINT[0], SAVE_POINT[1] - 0.4)
    if not tap_until(game, SAVE_POINT[0], SAVE_POINT[1] + 0.3, lambda: "popUpUI" in game.windows()):
        raise Failure("tapping the save point opened no sleep prompt")
    game.press("popUpUI/okButton")
    game.wait(1)
    if "sleepUI" not in game.windows():
        raise Failure("no sleep screen after the prompt")


def next_morning(game):
    day = game.world()["day"]
    game.press("sleepUI/startButton")
    for _ in range(180):
        if game.world()["day"] == day + 1:
            return
        game.frames(1)
    raise Failure("the sleep screen's start button began no new day")


def talk(game):
    rose = game.state()["npcs"][CHARACTER]
    for _ in range(3):
        game.tap(rose["x"], rose["y"] + 0.5)
        game.wait(3)
        if "dialogueUI" in game.windows():
            break
    for _ in range(40):
        if "dialogueUI" not in game.state()["windows"]:
            break
        game.send(cmd="press", widget="dialogueUI/skipButoon")
        game.wait(0.3)
        game.send(cmd="press", widget="dialogueUI/nextButton")
        game.wait(0.3)
    if "dialogueSelectUI" in game.state()["windows"]:
        game.send(cmd="press", widget="dialogueSelectUI/LeaveButton")
        game.wait(0.5)


def tour(game):
    """The suppliers nearest first, then the cross street and the save point."""
    p = game.player()
    stops = sorted(((v["x"], v["y"] - 0.45) for v in game.last["suppliers"].values()),
                   key=lambda s: math.hypot(s[0] - p["x"], s[1] - p["y"]))[:4]
    for x, y in stops + [CROSS_STREET, SAVE_POINT]:
        try:
            walk_to(game, x, y, near=0.6)
        except Failure:
            pass  # a stop the cat cannot reach still walked it over new ground


def play(exe, data, size, times):
    game = DrawnGame(exe, data, size, times)
    try:
        game.part("start-up")
        # The title, the control choice and the intro, as a player goes, then the day's first frames.
        start_from_title(game, read_intro=False)
        for _ in range(40):
            if game.player()["enabled"]:
                break
            game.wait(0.5)
        game.part("morning walk")
        tour(game)
        game.part("talk")
        talk(game)
        game.part("day")
        now = game.world()["time"]
        if NIGHT_AT - 0.5 > now:
            game.wait(NIGHT_AT - 0.5 - now)
        game.part("nightfall and the night slide")
        game.wait(4)
        game.part("night walk")
        walk_to(game, *CROSS_STREET, near=0.6)
        game.part("sleep screen")
        lie_down(game)
        game.wait(1)
        game.part("next morning")
        next_morning(game)
        game.wait(2.5)
        rainy = sorted(d for d in game.world()["rainyDays"] if d > game.world()["day"])
        game.part("short days")
        while rainy and game.world()["day"] < rainy[0]:
            lie_down(game)
            next_morning(game)
            game.wait(2.5)
        game.part("rain")
        game.wait(1)
        tour(game)
        game.finish()
    finally:
        game.quit()
    return game.parts


def read_times(path):
    rows = []
    with open(path) as f:
        next(f)
        for line in f:
            frame, logic, layout, draw, total = line.split()
            rows.append((int(frame), float(logic), float(layout), float(draw), float(total)))
    return rows


def quantile(sorted_values, q):
    """The nearest-rank quantile: the smallest value with at least q of the values at or below it."""
    if not sorted_values:
        return float("nan")
    k = max(0, math.ceil(q * len(sorted_values)) - 1)
    return sorted_values[k]


def summary(totals):
    s = sorted(totals)
    return [quantile(s, 0.5), quantile(s, 0.99), quantile(s, 0.999), s[-1] if s else float("nan")]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("build")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--size", default="1920x1080")
    ap.add_argument("--keep", default="", help="folder to keep each round's frame-time files in")
    ap.add_argument("--baseline", default="", help="another build whose game plays the day in each round too")
    args = ap.parse_args()
    exe = os.path.join(args.build, "alleypaw")
    bare = os.path.join(args.build, "bench", "bare_sdl_blit")
    data = os.path.join(args.build, "data")
    for path in (exe, bare):
        if not os.access(path, os.X_OK):
            print("drawn_day: %s is not built" % path, file=sys.stderr)
            return 1
    folder = args.keep or tempfile.mkdtemp(prefix="drawn_day.")
    os.makedirs(folder, exist_ok=True)

    base_exe = os.path.join(args.baseline, "alleypaw") if args.baseline else ""
    if base_exe and not os.access(base_exe, os.X_OK):
        print("drawn_day: %s is not built" % base_exe, file=sys.stderr)
        return 1
    game_rows, bare_rows, base_rows, slow = [], [], [], []
    for r in range(args.rounds):
        if base_exe:
            base_times = os.path.join(folder, "baseline-%d.txt" % r)
            try:
                play(base_exe, os.path.join(args.baseline, "data"), args.size, base_times)
            except Failure as e:
                print("drawn_day: round %d, baseline: %s" % (r, e), file=sys.stderr)
                return 1
            base_rows += read_times(base_times)
        times = os.path.join(folder, "game-%d.txt" % r)
        try:
            parts = play(exe, data, args.size, times)
        except Failure as e:
            print("drawn_day: round %d: %s" % (r, e), file=sys.stderr)
            return 1
        rows = read_times(times)
        game_rows += rows
        bare_times = os.path.join(folder, "bare-%d.txt" % r)
        subprocess.run([bare, str(len(rows)), bare_times, args.size], check=True)
        bare_rows += read_times(bare_times)

        def part_of(frame):
            for name, first, last in parts:
                if first <= frame <= last:
                    return name
            return "?"
        slow += [(row[4], r, part_of(row[0]), row) for row in rows if row[4] > BUDGET_MS]

    g = summary([row[4] for row in game_rows])
    b = summary([row[4] for row in bare_rows])
    print("drawn day at %s, %d round(s) of %d frames each, game and bare SDL in turn" %
          (args.size, args.rounds, len(game_rows) // max(1, args.rounds)))
    print("%-34s %8s %8s %8s %8s" % ("frame time, ms", "median", "p99", "p99.9", "max"))
    print("%-34s %8.2f %8.2f %8.2f %8.2f" % ("alleypaw --offscreen", *g))
    print("%-34s %8.2f %8.2f %8.2f %8.2f" % ("bare SDL full-screen blit", *b))
    print("%-34s %8.2f %8.2f %8.2f %8.2f" % ("ratio", *(x / y if y else float("nan") for x, y in zip(g, b))))
    if base_rows:
        base = summary([row[4] for row in base_rows])
        print("%-34s %8.2f %8.2f %8.2f %8.2f" % ("baseline build", *base))
        print("%-34s %8.2f %8.2f %8.2f %8.2f" % ("ratio to the baseline", *(x / y if y else float("nan")
                                                                           for x, y in zip(g, base))))
        print("baseline frames over %.1f ms: %d" % (BUDGET_MS, sum(1 for row in base_rows if row[4] > BUDGET_MS)))
    for name, col in (("logic", 1), ("layout", 2), ("drawing", 3)):
        print("%-34s %8.2f %8.2f %8.2f %8.2f" % ("  the game's " + name, *summary([row[col] for row in game_rows])))
    print("frames over %.1f ms: %d" % (BUDGET_MS, len(slow)))
    for total, r, part, row in sorted(slow, reverse=True)[:20]:
        print("  %7.2f ms  round %d frame %6d  %-30s logic %.2f layout %.2f drawing %.2f" %
              (total, r, row[0], part, row[1], row[2], row[3]))
    if args.keep:
        print("frame-time files in %s" % folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
