#!/usr/bin/env python3
"""From a fresh store, as a player goes: the title, the control choice, the intro, the first day, the
settings opened from play (Japanese and back to English, text speed instant, text size 150 %), the pause
window's way to the title, and continue. The state is checked at every step.

With "keys" as the third argument the same path is played with the keys alone: the arrows move the
keyboard's focus, Enter takes it, Escape goes back and Tab opens the settings in play; no widget is
pressed and nothing is tapped. With "presses" (the default) the widgets are pressed, the sliders set and
the language list picked through the driver."""
import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from driver_client import Failure, Game, check  # noqa: E402

ARROWS = ("Down", "Right", "Up", "Left")
JAPANESE, ENGLISH = 2, 1  # positions in the language list
INSTANT, LARGEST = 4, 2  # the text speed's last step; 150 %, the text size's last


class Hand:
    """What the player's hand does, by presses or by keys."""

    def __init__(self, game, keys):
        self.game, self.keys = game, keys

    def key(self, name):
        self.game.send(cmd="key", name=name)
        return self.game.frames(3)

    def focus_on(self, target):
        """Moves the focus to `target` ("window/widget") with the arrows, learning the window's moves as
        it goes (a slider takes left and right as steps, so only up and down leave one)."""
        moves = {}
        s = self.game.frames(2)
        if s.get("focus") is None:
            raise Failure("no window has the keys on the way to %s: %s" % (target, sorted(s["windows"])))
        for _ in range(80):
            here = self.game.last.get("focus")
            if here == target:
                return
            known = moves.setdefault(here, {})
            untried = [d for d in self.ways(here) if d not in known]
            if untried:
                way = untried[0]
            else:
                way = self.way_to(moves, here, target)
            known[way] = self.key(way).get("focus")
        raise Failure("the arrows never reached %s; moves seen: %s" % (target, moves))

    def ways(self, path):
        return ("Down", "Up") if self.is_slider(path) else ARROWS

    def is_slider(self, path):
        if not path or "/" not in path:
            return False
        window, widget = path.split("/", 1)
        entry = self.game.windows().get(window, {}).get(widget, {})
        return "value" in entry and "options" not in entry

    def way_to(self, moves, here, target):
        """The first arrow of the shortest known way to the target or to a focus not fully tried."""
        seen, queue = {here}, collections.deque([(here, None)])
        while queue:
            node, first = queue.popleft()
            if node != here and (node == target or node not in moves or
                                 len(moves[node]) < len(self.ways(node))):
                return first
            for way, nxt in moves.get(node, {}).items():
                if nxt not in seen:
                    seen.add(nxt)
                    queue.append((nxt, first or way))
        raise Failure("the arrows lead nowhere new from %s: %s" % (here, moves))

    def press(self, widget):
        if not self.keys:
            return self.game.press(widget)
        self.focus_on(widget)
        return self.key("Enter")

    def back(self):
        if not self.keys:
            self.game.send(cmd="back")
            return self.game.frames(3)
        return self.key("Escape")

    def set(self, slider, value):
        if not self.keys:
            self.game.send(cmd="set", widget=slider, value=value)
            return self.game.frames(1)
        self.focus_on(slider)
        window, widget = slider.split("/")
        for _ in range(20):
            now = self.game.windows()[window][widget]["value"]
            if now == value:
                return self.game.last
            self.key("Right" if now < value else "Left")
        raise Failure("%s did not reach %s" % (slider, value))

    def pick(self, list_widget, index):
        if not self.keys:
            self.game.send(cmd="pick", widget=list_widget, index=index)
            return self.game.frames(1)
        window, widget = list_widget.split("/")
        label = self.game.windows()[window][widget]["options"][index]
        self.press(list_widget)  # opens the list on its chosen entry
        self.focus_on("%s/Item %d: %s" % (window, index, label))
        return self.key("Enter")

    def open_settings_in_play(self):
        if not self.keys:
            return self.game.press("gameUI/settingsButton")
        return self.key("Tab")

    def open_pause(self):
        if not self.keys:
            return self.game.press("gameUI/pauseButton")
        return self.key("Escape")  # the display's back key


def wait_for(game, what, done, seconds=20):
    for _ in range(int(seconds * 4)):
        s = game.wait(0.25)
        if done(s):
            return s
    raise Failure("%s never came: %s" % (what, sorted(game.windows())))


def read_intro(game, hand):
    """Reads the intro line by line until the first day's display shows; answers the last state, the
    lines read and how many of them were still typing when first seen."""
    lines = typed = 0
    seen = None
    for _ in range(600):
        s = game.wait(0.25)
        w = s["windows"]
        if "cutSceneDialogueUI" in w and "fadeInFadeOutUI" not in w:
            line = w["cutSceneDialogueUI"]
            typing = "contentsEndButton" not in line
            shown = line.get("contentsText", {}).get("text")
            if shown != seen:
                typed += typing
                seen = shown
            lines += not typing
            if hand.keys:
                hand.key("Enter")  # the one button shown has the focus
            else:
                game.send(cmd="press", widget="cutSceneDialogueUI/" +
                          ("contentsSkipButton" if typing else "contentsEndButton"))
        elif "gameUI" in w and "fadeInFadeOutUI" not in w and s["world"]["day"] >= 1:
            return s, lines, typed
    raise Failure("the intro did not lead to the first day: %s" % sorted(game.windows()))


def main():
    exe, data = sys.argv[1], sys.argv[2]
    keys = len(sys.argv) > 3 and sys.argv[3] == "keys"
    game = Game(exe, data, seed=5)
    hand = Hand(game, keys)
    try:
        s = wait_for(game, "the title", lambda s: "homeTitleUI" in s["windows"] and "fadeInFadeOutUI" not in
                     s["windows"])
        check(s["world"]["day"] == 0 and s["textScale"] == 1, "a fresh launch shows the title at 100 %", game)
        if keys:
            hand.key("Down")  # the first key only shows where the focus is

        hand.press("homeTitleUI/startGameButton")
        s = wait_for(game, "the control choice", lambda s: "selectControlUI" in s["windows"] and
                     "fadeInFadeOutUI" not in s["windows"])
        hand.press("selectControlUI/touchButton")

        s, lines, typed = read_intro(game, hand)
        check(s["cutScene"]["id"] == "CUT_SCENE_1" and lines >= 1 and typed >= 1,
              "the intro was read line by line, typed out", game, keys=("cutScene",))
        check(s["world"]["day"] == 1 and s["world"]["isDecTime"], "the first day runs", game)
        game.wait(2)

        s = hand.open_settings_in_play()
        check("settingUI" in s["windows"] and not s["world"]["isDecTime"],
              "the settings open from play and stop the clock", game)
        english_title = game.text("settingUI", "titleText")
        s = hand.pick("settingUI/languagerDropdown", JAPANESE)
        s = wait_for(game, "the Japanese texts", lambda s: "LoadingPanel" not in s["windows"]["settingUI"])
        check(game.text("settingUI", "titleText") == "設定", "the window reads in Japanese", game)
        check(s["windows"]["settingUI"]["languagerDropdown"]["value"] == JAPANESE, "Japanese is chosen", game)
        hand.pick("settingUI/languagerDropdown", ENGLISH)
        s = wait_for(game, "the English texts", lambda s: "LoadingPanel" not in s["windows"]["settingUI"])
        check(game.text("settingUI", "titleText") == english_title, "and back in English", game)

        s = hand.set("settingUI/textSpeedSlider", INSTANT)
        check(s["windows"]["settingUI"]["textSpeedSlider"]["value"] == INSTANT, "text speed instant", game)
        s = hand.set("settingUI/textSizeSlider", LARGEST)
        check(game.text("settingUI", "textSizeValueText") == "150 %" and s["textScale"] == 1.5,
              "text size 150 %, on every text at once", game, keys=("windows", "textScale"))
        s = hand.press("settingUI/ExitButton")
        s = game.wait(0.5)
        check("settingUI" not in s["windows"] and s["world"]["isDecTime"], "closed, play goes on", game)

        s = hand.open_pause()
        check("pauseUI" in s["windows"] and not s["world"]["isDecTime"], "the pause window stops play", game)
        hand.press("pauseUI/TitleButton")
        s = wait_for(game, "the title", lambda s: "homeTitleUI" in s["windows"] and "fadeInFadeOutUI" not in
                     s["windows"])
        check("gameUI" not in s["windows"] and s["textScale"] == 1.5, "the title, still at 150 %", game,
              keys=("windows", "textScale"))

        # Nothing was slept on, so no run was saved: the start plays the intro again, now typed at once.
        hand.press("homeTitleUI/startGameButton")
        s, lines, typed = read_intro(game, hand)
        check("selectControlUI" not in s["windows"] and lines >= 1 and typed == 0,
              "no second control choice, and the intro's lines show whole at once", game)
        check(s["world"]["day"] == 1 and s["textScale"] == 1.5, "day 1 again, at 150 %", game,
              keys=("world", "textScale"))
        game.wait(2)
        s = hand.open_settings_in_play()
        check(s["windows"]["settingUI"]["textSpeedSlider"]["value"] == INSTANT and
              s["windows"]["settingUI"]["textSizeSlider"]["value"] == LARGEST and
              s["windows"]["settingUI"]["languagerDropdown"]["value"] == ENGLISH,
              "the settings kept", game)
        return 0
    except Failure as f:
        print("FAIL (%s):" % ("keys" if keys else "presses"), f, file=sys.stderr)
        return 1
    finally:
        game.quit()


if __name__ == "__main__":
    sys.exit(main())
