#!/usr/bin/env python3
"""Walks the cat, by tapping as a player would, up to every supplier, the morning's characters and the
save point on day 1, then at nightfall to the night's characters, and checks that each time the cat
stops touching what it was sent to (the upgrade character it touches where it wakes). The path grid
alone says a thing can be reached; this checks that the cat's body really gets there along the walls,
bridges and lanes of the shipped town.

Usage: reach_everything.py ALLEYPAW DATA_DIR
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from driver_client import Failure, Game, check, start_from_title  # noqa: E402


def walk_up_to(g, what, x, y):
    """Taps the thing once from afar (a tap out of touch only walks) and waits until the cat stands."""
    g.tap(x, y)
    last = None
    for _ in range(120):
        p = g.wait(0.5)["player"]
        here = (round(p["x"], 2), round(p["y"], 2))
        if here == last:
            break
        last = here
    p = g.player()
    check(what in p["onTriggerList"],
          "%s at (%.2f, %.2f): the cat stopped at (%.2f, %.2f), %.2f away, touching %s" %
          (what, x, y, p["x"], p["y"], math.hypot(p["x"] - x, p["y"] - y), p["onTriggerList"]), g)


def drink_milk_when_weak(g, weak=40):
    """The tour is about reach, not survival: a cat the cars have worn down is handed milk (the driver's
    `hold`) and drinks it from the eat-or-drop window, until it is no longer weak."""
    for _ in range(8):
        p = g.player()
        if p["life"] > weak or not p["enabled"]:
            return
        g.send(cmd="hold", item="MILK")
        g.tap(p["x"], p["y"] + 0.9)  # the bubble over the cat
        g.frames(2)
        check("itemUsePopUpUI" in g.windows(), "the eat-or-drop window asks about the milk", g)
        g.press("itemUsePopUpUI/eatButton")


def nearest_first(g, places):
    """The places in the order a player would walk them: always the nearest one next."""
    p = g.player()
    at, left, out = (p["x"], p["y"]), dict(places), []
    while left:
        key = min(left, key=lambda k: math.hypot(left[k][0] - at[0], left[k][1] - at[1]))
        at = left.pop(key)
        out.append((key, at))
    return out


def day_tour(g):
    g.send(cmd="wait", seconds=3)
    s = g.state()
    check("SavePointUpgradeNpc" in g.player()["onTriggerList"], "the cat wakes beside the upgrade character", g)
    suppliers = {k: (v["x"], v["y"]) for k, v in s["suppliers"].items()}
    morning = {k: (v["x"], v["y"]) for k, v in s["npcs"].items() if v["active"]}
    for key, (x, y) in nearest_first(g, suppliers):
        # A full mouth leaves the next supplier alone; the tour drops what it was given.
        if g.player()["itemId"]:
            g.send(cmd="hold", item=None)
        drink_milk_when_weak(g)
        walk_up_to(g, key, x, y)
    for key, (x, y) in nearest_first(g, morning):
        drink_milk_when_weak(g)
        walk_up_to(g, key, x, y)
    walk_up_to(g, "SavePoint", s["savePoint"]["x"], s["savePoint"]["y"])
    return "%d suppliers, %s and the save point by day" % (len(suppliers), sorted(morning))


def night_tour(g):
    # A fresh run that waits at the save point: the day's tour crosses the streets and their cars
    # often enough to leave the cat too weak for the night's walk.
    for _ in range(400):  # to nightfall, and through the slide of the night blind
        s = g.wait(1)
        if s["world"]["night"] and s["world"]["isDecTime"]:
            break
    check(s["world"]["night"] and s["world"]["isDecTime"], "night falls on day 1", g)
    night = {k: (v["x"], v["y"]) for k, v in s["npcs"].items() if v["active"]}
    check(night, "some character stands in the town on the first night", g)
    for key, (x, y) in nearest_first(g, night):
        walk_up_to(g, key, x, y)
    return "%s by night" % sorted(night)


def main():
    seen = []
    for tour in (day_tour, night_tour):
        g = Game(sys.argv[1], sys.argv[2], seed=3)
        try:
            start_from_title(g)
            seen.append(tour(g))
        except Failure as e:
            print("FAIL: %s" % e)
            return 1
        finally:
            g.quit()
    print("reach_everything: on day 1 the cat touched " + "; ".join(seen))
    return 0


if __name__ == "__main__":
    sys.exit(main())
