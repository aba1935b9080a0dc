#!/usr/bin/env python3
"""A whole day headless in real-time multiples, this build beside another in the same run.

Each round starts the game headless (`alleypaw --headless --store :memory: --seed 3 --script -`),
goes from the title into the first day as a player does (start_from_title, the intro skipped), then
times the driver's `wait` of a whole day (300 game seconds: morning, the night slide, the night and
the forced sleep) and reports simulated seconds per real second. With --baseline OTHER_BUILD_DIR
each round plays the same day on that build first, so the two see the same machine.

Usage: headless_day.py BUILD_DIR [--rounds N] [--baseline OTHER_BUILD_DIR]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import driver_client  # noqa: E402
from driver_client import start_from_title  # noqa: E402

DAY = 300.0


class HeadlessGame(driver_client.Game):
    def __init__(self, build):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
        self.proc = subprocess.Popen(
            [os.path.join(build, "alleypaw"), "--headless", "--data", os.path.join(build, "data"), "--store",
             ":memory:", "--seed", "3", "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=env)
        self.last = {}


def day_factor(build):
    game = HeadlessGame(build)
    try:
        start_from_title(game, read_intro=False)
        t0 = time.perf_counter()
        game.wait(DAY)
        seconds = time.perf_counter() - t0
    finally:
        game.quit()
    return DAY / seconds


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("build")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--baseline", default="")
    args = ap.parse_args()
    game, base = [], []
    for _ in range(args.rounds):
        if args.baseline:
            base.append(day_factor(args.baseline))
        game.append(day_factor(args.build))
    print("a whole day headless, %d round(s), simulated s per real s (median; every round)" % args.rounds)
    print("%-16s %8.0fx  %s" % ("this build", statistics.median(game), " ".join("%.0f" % g for g in game)))
    if base:
        print("%-16s %8.0fx  %s" % ("baseline", statistics.median(base), " ".join("%.0f" % b for b in base)))
        print("%-16s %8.2f" % ("ratio", statistics.median(game) / statistics.median(base)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
