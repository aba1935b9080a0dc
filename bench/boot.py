#!/usr/bin/env python3
"""Boot to the first playable frame (the title) against a bare SDL program's start to first present.

Runs, in turn and N times over, build/bench/bare_sdl_present (SDL opens a window and a renderer,
clears, presents once, exits) and the game from exec to the first frame that shows the title, then
exit: `alleypaw --headless --store :memory:` headless, `alleypaw --until-title --store :memory:` in a
window. Each pair runs back to back, so both see the same machine; the figure is the median of the
pairs' ratios (with the middle half of them), and the medians of each side's wall times.

Headless, the bare program uses SDL's dummy video driver; with --window both open a real window on
$DISPLAY (start Xvfb first: Xvfb :99 & DISPLAY=:99 bench/boot.py build --window).

With --baseline OTHER_BUILD_DIR each pair also boots that build's game (a build of an older commit,
made from `git archive COMMIT`), so a change is measured against what it replaced in the same run.

Usage: boot.py BUILD_DIR [--runs N] [--window] [--baseline OTHER_BUILD_DIR]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time


def wall(cmd, env):
    t0 = time.perf_counter()
    r = subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    t1 = time.perf_counter()
    if r.returncode != 0:
        raise SystemExit("boot: %s failed (%d): %s" % (" ".join(cmd), r.returncode, r.stderr.decode()[-400:]))
    return (t1 - t0) * 1000


def game_cmd(build, window):
    exe = os.path.join(build, "alleypaw")
    args = [exe, "--store", ":memory:"]
    return args + (["--until-title"] if window else ["--headless"])


def spread(values):
    s = sorted(values)
    q = lambda p: s[min(len(s) - 1, int(p * len(s)))]
    return statistics.median(s), q(0.25), q(0.75)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("build")
    ap.add_argument("--runs", type=int, default=40)
    ap.add_argument("--window", action="store_true", help="both open a window on $DISPLAY")
    ap.add_argument("--baseline", default="", help="another build whose game boots in each pair too")
    args = ap.parse_args()
    env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    if args.window:
        if not env.get("DISPLAY"):
            print("boot: --window needs DISPLAY (an X server or Xvfb)", file=sys.stderr)
            return 1
        env.pop("SDL_VIDEODRIVER", None)
    else:
        env["SDL_VIDEODRIVER"] = "dummy"
    bare = [os.path.join(args.build, "bench", "bare_sdl_present")]
    game = game_cmd(args.build, args.window)
    base = game_cmd(args.baseline, args.window) if args.baseline else None
    for cmd in [bare, game] + ([base] if base else []):
        wall(cmd, env)  # warms the page cache and says at once when something cannot start
    rows = {"bare": [], "game": [], "base": []}
    for _ in range(args.runs):
        rows["bare"].append(wall(bare, env))
        rows["game"].append(wall(game, env))
        if base:
            rows["base"].append(wall(base, env))
    where = "window on %s" % env["DISPLAY"] if args.window else "headless, SDL dummy video"
    print("boot to the title, %d interleaved runs (%s)" % (args.runs, where))
    print("%-44s %9s %9s %9s" % ("", "median", "q1", "q3"))
    print("%-44s %9.1f %9.1f %9.1f ms" % ("bare SDL program, start to first present", *spread(rows["bare"])))
    print("%-44s %9.1f %9.1f %9.1f ms" % (" ".join(["alleypaw"] + game[1:]), *spread(rows["game"])))
    ratio = [g / b for g, b in zip(rows["game"], rows["bare"])]
    print("%-44s %9.2f %9.2f %9.2f x" % ("ratio, pair by pair", *spread(ratio)))
    if base:
        print("%-44s %9.1f %9.1f %9.1f ms" % ("baseline build", *spread(rows["base"])))
        bratio = [g / b for g, b in zip(rows["base"], rows["bare"])]
        print("%-44s %9.2f %9.2f %9.2f x" % ("baseline ratio, pair by pair", *spread(bratio)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
