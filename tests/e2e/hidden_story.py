#!/usr/bin/env python3
"""The hidden story, played through the automation driver from a store in which every ending of the
ending table is reached (recorded through the driver's `reach`): the title's hidden story button fades
into the mode's garden, the cat walks to each character in turn and taps it, its cut-scene is read line
by line, its title card shows, and the cat stands at its start again with the mode's music; then the
pause window's title button goes back to the title, where the town is as it was.

The ending ids and the characters' places are read from the content tables, so the session serves
however many rows they have.

Usage: hidden_story.py ALLEYPAW DATA_DIR [SHOTS_DIR]
With SHOTS_DIR it saves the map, the first cut-scene and the first title card there (1920 x 1080).
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver_client  # noqa: E402
from driver_client import Failure  # noqa: E402

TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "tables")
START = (0.0, -2.0)


def table(name, member):
    with open(os.path.join(TABLES, name + ".json")) as f:
        return json.load(f)[member]


def check(condition, what, game):
    driver_client.check(condition, what, game, keys=("hiddenStory", "windows", "cutScene", "sound"))


def mode(game):
    return game.last["hiddenStory"]


def tap_map(game, x, y):
    ox, oy = mode(game)["origin"]
    game.tap(ox + x, oy + y)


def on_map(game):
    """The mode's garden is up: no fade, no story, the display shown."""
    w = game.windows()
    return mode(game)["active"] and mode(game)["engaged"] is None and "fadeInFadeOutUI" not in w and \
        "hiddenStoryGameUI" in w


def engage(game, npc):
    """Walks to the character (a tap on it from afar walks there) and taps it once in reach."""
    for _ in range(12):
        s = game.state()
        if mode(game)["engaged"] == npc["id"]:
            return
        p = mode(game)["player"]
        tap_map(game, npc["x"], npc["y"])
        game.frames(2)
        if mode(game)["engaged"] == npc["id"]:
            return
        d = math.hypot(npc["x"] - p["x"], npc["y"] - p["y"])
        game.wait(d / max(p["moveSpeed"], 0.5) + 0.5)
    raise Failure("%s was never engaged: %s" % (npc["id"], json.dumps(mode(game))))


def read_story(game, npc, shots, first):
    """From the engagement to the garden again: the cut-scene read through, then the title card."""
    saw_cut_scene = saw_title = False
    for _ in range(600):
        s = game.wait(0.25)
        w = s["windows"]
        cut = s.get("cutScene")
        if cut and cut.get("active") and "cutSceneDialogueUI" in w:
            if not saw_cut_scene and first:
                game.shot(shots, "hidden_cut_scene")
            saw_cut_scene = True
            line = w["cutSceneDialogueUI"]
            button = "contentsEndButton" if "contentsEndButton" in line else "contentsSkipButton"
            game.send(cmd="press", widget="cutSceneDialogueUI/" + button)
        fade = w.get("fadeInFadeOutUI", {})
        if saw_cut_scene and fade.get("titleText", {}).get("text"):
            if not saw_title and first:
                game.wait(1.5)  # the card fully up
                game.shot(shots, "hidden_title_card")
            saw_title = True
        if saw_title and on_map(game):
            return
    raise Failure("the story of %s did not come back to the garden (cut-scene %s, title card %s): %s" %
                  (npc["id"], saw_cut_scene, saw_title, sorted(game.windows())))


def main():
    exe, data = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    lang = sys.argv[4] if len(sys.argv) > 4 else None
    game = driver_client.Game(exe, data, seed=5, size="1920x1080")
    try:
        for _ in range(40):
            if "homeTitleUI" in game.frames(2)["windows"]:
                break
        else:
            raise Failure("no title screen: %s" % sorted(game.windows()))
        if lang:
            game.send(cmd="language", code=lang)
        check(not game.state()["hiddenStory"]["isAllowHiddenStory"], "a fresh install has the mode shut", game)
        town = game.state()["world"]
        for ending in table("ending", "endings"):
            game.send(cmd="reach", ending=ending["id"])
        check(game.state()["hiddenStory"]["isAllowHiddenStory"], "every ending reached opens the mode", game)

        game.press("homeTitleUI/hiddenStroyButton")
        for _ in range(40):
            game.wait(0.25)
            if on_map(game):
                break
        else:
            raise Failure("the hidden story button led nowhere: %s" % sorted(game.windows()))
        check("homeTitleUI" not in game.windows(), "the title is put away", game)
        p = mode(game)["player"]
        check((p["x"], p["y"]) == START, "the cat starts at its start position", game)
        game.wait(1.0)
        game.shot(shots, "hidden_map")

        npcs = table("hiddenstorynpc", "hiddenStoryNpcs")
        check(sorted(mode(game)["npcs"]) == sorted(n["id"] for n in npcs), "one character per table row", game)
        for i, npc in enumerate(npcs):
            engage(game, npc)
            read_story(game, npc, shots, i == 0)
            s = game.state()
            p = mode(game)["player"]
            check(abs(p["x"] - START[0]) < 1e-3 and abs(p["y"] - START[1]) < 1e-3 and p["enabled"],
                  "after the story of %s the cat stands free at its start" % npc["id"], game)
            check(s["sound"]["bgm"] == "bgm_hidden", "the mode's music plays after the title card", game)

        game.press("hiddenStoryGameUI/pauseButton")
        game.press("pauseUI/TitleButton")
        for _ in range(40):
            s = game.wait(0.25)
            if "homeTitleUI" in s["windows"] and "fadeInFadeOutUI" not in s["windows"]:
                break
        else:
            raise Failure("the pause window's title button led nowhere: %s" % sorted(game.windows()))
        check(not mode(game)["active"], "the mode is put away", game)
        check("hiddenStoryGameUI" not in game.windows(), "its display too", game)
        changed = {k: (town.get(k), v) for k, v in game.last["world"].items() if town.get(k) != v}
        check(not changed, "the town is as it was; changed: %s" % json.dumps(changed), game)
    finally:
        game.quit()
    print("hidden story: every character engaged, back on the title")


if __name__ == "__main__":
    try:
        main()
    except Failure as e:
        print("FAIL:", e, file=sys.stderr)
        sys.exit(1)
