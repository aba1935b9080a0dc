#!/usr/bin/env python3
"""What the end-to-end sessions share: a headless game under the automation driver, and the moves a
player makes in it (walk there, tap until something opens, read a conversation out).

A session imports it from beside itself: sys.path gets the script's folder first, so
`import driver_client` works wherever the test is started from.
"""
import json
import math
import os
import subprocess


class Failure(Exception):
    pass


class Game:
    """One headless run, seeded, with an in-memory store. Every command waits for its answer."""

    def __init__(self, exe, data, seed=3, size="1920x1080"):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        self.proc = subprocess.Popen(
            [exe, "--headless", "--data", data, "--store", ":memory:", "--seed", str(seed), "--size", size,
             "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=env)
        self.last = {}

    def send(self, **cmd):
        """Answers the command's reply; a reply with "error" fails the session, except for a press
        (callers of press decide) and the commands in `may_fail`."""
        self.proc.stdin.write(json.dumps(cmd) + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise Failure("the game stopped answering after %s" % json.dumps(cmd))
        answer = json.loads(line)
        if "error" in answer and cmd["cmd"] != "press":
            raise Failure("%s answered %s" % (json.dumps(cmd), answer["error"]))
        return answer

    def state(self):
        self.last = self.send(cmd="state")
        return self.last

    def wait(self, seconds):
        self.send(cmd="wait", seconds=seconds)
        return self.state()

    def frames(self, n):
        self.send(cmd="frames", n=n)
        return self.state()

    def tap(self, x, y):
        return self.send(cmd="tap", world=[x, y])

    def press(self, widget):
        answer = self.send(cmd="press", widget=widget)
        if "error" in answer:
            raise Failure("press %s: %s" % (widget, answer["error"]))
        return self.frames(1)

    def shot(self, folder, name):
        if folder:
            self.send(cmd="screenshot", path=os.path.join(folder, name + ".png"))

    def quit(self):
        try:
            self.send(cmd="quit")
        except Failure:
            pass
        self.proc.stdin.close()
        self.proc.wait(timeout=30)

    # --- what the last state shows ---
    def player(self):
        return self.last["player"]

    def world(self):
        return self.last["world"]

    def windows(self):
        return self.last.get("windows", {})

    def text(self, window, widget):
        return self.windows().get(window, {}).get(widget, {}).get("text")


def start_from_title(game, control="touchButton", read_intro=True):
    """From the title to a running day, as a player goes: start, the control choice when it is offered
    (touch, the tap path, unless told otherwise), then the intro read line by line (or skipped) when a new
    run begins, until the day's display shows with its clock running."""
    for _ in range(40):
        if "homeTitleUI" in game.frames(2)["windows"] or "selectControlUI" in game.windows():
            break
    else:
        raise Failure("no title screen: %s" % sorted(game.windows()))
    if "homeTitleUI" in game.windows():
        game.press("homeTitleUI/startGameButton")
    for _ in range(600):
        s = game.wait(0.25)
        w = s["windows"]
        if "selectControlUI" in w and "fadeInFadeOutUI" not in w:
            game.press("selectControlUI/" + control)
        elif "cutSceneDialogueUI" in w:
            line = w["cutSceneDialogueUI"]
            if not read_intro and "cutSceneDialougeSkipUI" in w:
                game.send(cmd="press", widget="cutSceneDialougeSkipUI/skipButton")
            else:
                button = "contentsEndButton" if "contentsEndButton" in line else "contentsSkipButton"
                game.send(cmd="press", widget="cutSceneDialogueUI/" + button)
        elif "gameUI" in w and "fadeInFadeOutUI" not in w and s["world"]["day"] >= 1:
            return s
    raise Failure("the title's start led nowhere: %s" % sorted(game.windows()))


def close_tutorial_pop_up(game):
    """A new player's first meal and first present open the tutorial's pop-up over play; a session about
    something else reads it and goes on."""
    if "tutorialPopUpUI" in game.windows():
        game.press("tutorialPopUpUI/exitButton")


def check(condition, what, game, keys=("world", "player", "windows")):
    if not condition:
        brief = {k: game.last.get(k) for k in keys}
        raise Failure("%s\n  state: %s" % (what, json.dumps(brief, ensure_ascii=False)))


def walk_to(game, x, y, near=0.3):
    """Taps the ground toward (x, y) in steps that stay on screen, as a finger would."""
    for _ in range(40):
        p = game.player()
        dx, dy = x - p["x"], y - p["y"]
        d = math.hypot(dx, dy)
        if d < near:
            return
        if "confirmPopUpUI" in game.windows():
            return  # a step that ended on a supplier the cat steals from: the caller answers its question
        k = min(1.0, 3.5 / d)
        game.tap(p["x"] + dx * k, p["y"] + dy * k)
        game.wait(min(d, 3.5) / max(p["moveSpeed"], 0.5) + 0.5)
        q = game.player()
        if math.hypot(q["x"] - p["x"], q["y"] - p["y"]) < 0.05:
            # The step ended in water or a wall: the goal itself, if walkable, has a way round.
            game.tap(x, y)
            game.wait(d / max(p["moveSpeed"], 0.5) * 1.5 + 0.5)
    raise Failure("the cat did not reach (%.2f, %.2f); it stands at (%.2f, %.2f)" %
                  (x, y, game.player()["x"], game.player()["y"]))


def back_into_the_lane(game, state, lane, near=0.6):
    """A car's hit pushes the cat to the kerb: a session that means to lose the cat's life to the traffic
    walks it back into the lane after each hit, as a careless player would."""
    p = state.get("player") or {}
    if p.get("enabled") and p.get("life", 0) > 0 and "gameUI" in state.get("windows", {}) and \
            math.hypot(p["x"] - lane[0], p["y"] - lane[1]) > near:
        game.tap(*lane)


def tap_until(game, x, y, done, tries=6):
    """Taps (x, y) until done(); the first taps may only walk the cat into reach."""
    for _ in range(tries):
        game.tap(x, y)
        game.frames(2)
        if done():
            return True
        game.wait(1)
    return done()
