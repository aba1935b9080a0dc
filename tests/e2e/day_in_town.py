#!/usr/bin/env python3
"""Plays the first day in the town through the automation driver, the way a player would, and checks
each step: walk to the nearest supplier and take its food, eat it, get hit by a car, watch night fall at
the SYSTEM row's time, lie down at the save point, read the days left on the sleep screen, and wake on
day 2 with D-8 and the vitals the cat went to sleep with. Then it sleeps through the days until the
first rainy one and checks its music.

Usage: day_in_town.py ALLEYPAW DATA_DIR [SHOTS_DIR]
With SHOTS_DIR it saves morning, night_halfway, night, sleep and rain screenshots there (1920 x 1080).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver_client  # noqa: E402
from driver_client import Failure, close_tutorial_pop_up, tap_until, walk_to  # noqa: E402

# The shipped SYSTEM row: a 300 s day, night at half of it, the warning half-way through the night.
TOTAL_TIME = 300.0
NIGHT_AT = 150.0
WARNING_AT = 225.0
TOTAL_DAY = 10
FIXED_RAINY_DAYS = [5]
CAR_DAMAGE = 20.0
SAVE_POINT = (30.0, -18.0)
# A lane of the cross street beside the square, where the town's cars pass every few seconds.
CROSS_STREET = (31.2, -14.5)
FRAME = 1.0 / 60


class Game(driver_client.Game):
    """The shared driver client, watching for car hits at every look."""

    def __init__(self, exe, data):
        super().__init__(exe, data, seed=3, size="1920x1080")
        self.hits = 0
        self.hitLives = []  # life just before and after each car hit
        self._couldBeHit = True
        self._life = None

    def state(self):
        s = super().state()
        p = s["player"]
        # A hit starts the grace period; watching it fall catches every hit between two looks.
        if self._couldBeHit and not p["isPossibleCollisionCar"]:
            self.hits += 1
            self.hitLives.append((self._life, p["life"]))
        self._couldBeHit = p["isPossibleCollisionCar"]
        self._life = p["life"]
        return s

    def wait(self, seconds):
        # In half-second steps, shorter than the grace after a hit, so no hit goes unseen.
        while seconds > 1e-6:
            step = min(0.5, seconds)
            self.send(cmd="wait", seconds=step)
            self.state()
            seconds -= step
        return self.last


def check(condition, what, game):
    driver_client.check(condition, what, game, keys=("world", "player", "windows", "sound"))


def player(game):
    return game.player()


def world(game):
    return game.world()


def windows(game):
    return game.windows()


def text(game, window, widget):
    return game.text(window, widget)


def wait_until_time(game, t):
    now = world(game)["time"]
    if t > now:
        game.wait(t - now)


def lie_down(game):
    walk_to(game, SAVE_POINT[0], SAVE_POINT[1] - 0.4)
    check(tap_until(game, SAVE_POINT[0], SAVE_POINT[1] + 0.3, lambda: "popUpUI" in windows(game)),
          "tapping the save point in reach opens the sleep prompt", game)
    game.press("popUpUI/okButton")
    game.wait(1)
    check("sleepUI" in windows(game), "the sleep screen follows the fade", game)


def next_morning(game):
    """Presses start on the sleep screen; the morning begins in the dark middle of the fade."""
    day = world(game)["day"]
    game.press("sleepUI/startButton")
    for _ in range(180):
        if world(game)["day"] == day + 1:
            return
        game.frames(1)
    check(False, "the sleep screen's start button begins day %d" % (day + 1), game)


def play(exe, data, shots):
    game = Game(exe, data)
    try:
        driver_client.start_from_title(game)
        for _ in range(20):
            if player(game)["enabled"]:
                break
            game.wait(0.5)
        check(world(game)["day"] == 1 and player(game)["enabled"], "day 1 starts with the cat awake", game)
        check(text(game, "gameUI", "dayText") == "D-9", "the counter reads D-9 on day 1 of 10", game)
        check(game.last["sound"]["bgm"] == "bgm_day", "a dry first day plays the day music", game)
        game.shot(shots, "morning")

        # Food: the nearest stocked supplier, asked once the cat touches it.
        suppliers = game.last["suppliers"]
        p = player(game)
        sid, sup = min(((k, v) for k, v in suppliers.items() if v["supplyCount"] > 0),
                       key=lambda kv: math.hypot(kv[1]["x"] - p["x"], kv[1]["y"] - p["y"]))
        walk_to(game, sup["x"], sup["y"] - 0.45)

        def took():
            if "confirmPopUpUI" in windows(game):  # a supplier the cat steals from asks first
                game.press("confirmPopUpUI/yesButton")
            return player(game)["itemId"] is not None
        check(tap_until(game, sup["x"], sup["y"] + 0.2, took), "tapping supplier %s gives food" % sid, game)
        food = player(game)["itemId"]
        check(game.last["suppliers"][sid]["supplyCount"] == sup["supplyCount"] - 1,
              "%s has one portion less" % sid, game)
        if "itemUsePopUpUI" not in windows(game):
            p = player(game)
            game.tap(p["x"], p["y"] + 0.9)  # the bubble over the cat
            game.frames(2)
        check("itemUsePopUpUI" in windows(game), "the eat-or-drop window asks about the %s" % food, game)

        before = (player(game)["hungry"], player(game)["life"])
        game.press("itemUsePopUpUI/eatButton")
        close_tutorial_pop_up(game)
        after = (player(game)["hungry"], player(game)["life"])
        check(player(game)["itemId"] is None and after != before,
              "eating the %s changes the vitals (%s -> %s) and empties the paws" % (food, before, after), game)
        check(world(game)["isDecTime"] and player(game)["enabled"], "play resumes after eating", game)

        # A car: stand on the cross street until one comes, unless one already hit on the way.
        if game.hits == 0:
            walk_to(game, *CROSS_STREET)
            for _ in range(120):
                if game.hits:
                    break
                game.wait(0.5)
        check(game.hits >= 1, "a car hits the cat on the cross street", game)
        hits_so_far = game.hits
        walk_to(game, SAVE_POINT[0], SAVE_POINT[1] - 0.4)
        for life_before, life_after in game.hitLives:
            check(abs(life_before - life_after - CAR_DAMAGE) < 1e-3,
                  "each hit costs %g life (%s -> %s)" % (CAR_DAMAGE, life_before, life_after), game)

        # Night at the configured time: the clock stops for the slide and runs on at night.
        wait_until_time(game, NIGHT_AT - 0.5)
        check(not world(game)["night"] and world(game)["isDecTime"], "still day before %g s" % NIGHT_AT, game)
        for _ in range(60):
            game.frames(1)
            if not world(game)["isDecTime"]:
                break
        check(NIGHT_AT <= world(game)["time"] < NIGHT_AT + 2 * FRAME,
              "night begins at %g s (clock stopped at %s)" % (NIGHT_AT, world(game)["time"]), game)
        game.frames(47)  # half of the 1.5 s slide: the blind covers the screen
        game.shot(shots, "night_halfway")
        for _ in range(120):
            game.frames(1)
            if world(game)["isDecTime"]:
                break
        check(world(game)["night"] and world(game)["isDecTime"] and player(game)["enabled"],
              "after the slide it is night and play runs on", game)
        game.wait(2)
        game.shot(shots, "night")

        # The warning half-way through the night.
        wait_until_time(game, WARNING_AT - 0.2)
        check("toastPopUpUI" not in windows(game), "no warning before %g s" % WARNING_AT, game)
        game.wait(0.4)
        check("toastPopUpUI" in windows(game), "the sleep warning shows at %g s" % WARNING_AT, game)

        # Bed: the save point, the prompt, the sleep screen with the days left after tomorrow.
        lie_down(game)
        check("8" in (text(game, "sleepUI", "dayText") or ""),
              "the sleep screen counts 8 days left after day 1 of 10", game)
        check(game.last["sound"]["bgm"] == "bgm_night", "the sleep screen plays the night music", game)
        for key in ("OBJECT_WORLD_DATA", "OBJECT_PLAYER_DATA"):
            check(key in game.last["store"], "sleeping stored %s" % key, game)
        slept = (player(game)["hungry"], player(game)["life"])
        game.shot(shots, "sleep")

        next_morning(game)
        check(world(game)["day"] == 2 and not world(game)["night"], "the next morning is day 2", game)
        check(text(game, "gameUI", "dayText") == "D-8", "the counter reads D-8", game)
        woke = (player(game)["hungry"], player(game)["life"])
        check(all(abs(a - b) < 1e-3 for a, b in zip(slept, woke)),
              "the cat wakes with the vitals it slept with (%s, %s)" % (slept, woke), game)

        # Through the days to the first rainy one.
        rainy = sorted(d for d in world(game)["rainyDays"] if d > 2)
        check(bool(rainy), "the run has a rainy day after day 2", game)
        while world(game)["day"] < rainy[0]:
            game.wait(2.5)  # the cat wakes up
            lie_down(game)
            next_morning(game)
        game.wait(3)
        check(world(game)["rainy"], "day %d is rainy" % rainy[0], game)
        want = "bgm_fixed_rain" if rainy[0] in FIXED_RAINY_DAYS else "bgm_rain"
        check(game.last["sound"]["bgm"] == want, "rainy day %d plays %s" % (rainy[0], want), game)
        game.shot(shots, "rain")
        print("day in town: ok (%s from %s, %d car hit(s), %d before the night; rain on day %d)" %
              (food, sid, game.hits, hits_so_far, rainy[0]))
    finally:
        game.quit()


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    shots = sys.argv[3] if len(sys.argv) > 3 else ""
    if shots:
        os.makedirs(shots, exist_ok=True)
    try:
        play(sys.argv[1], sys.argv[2], shots)
    except Failure as e:
        print("FAIL: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
