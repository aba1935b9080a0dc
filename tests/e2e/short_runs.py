#!/usr/bin/env python3
"""Short runs to every kind of ending, played through the automation driver on the shipped game with a
one-day SYSTEM row: the last day slept through (survival), a car on the first day (death), and two
characters' endings, the town's first and one of its newer characters' (the fixture lets that
character's liking qualify from the start). Each goes through
the ending's cut-scene line by line, its scene and scroll, and on to wherever the game goes next, never
a frozen screen; the reached endings and the achievements are read from `state` along the way.

Usage: short_runs.py ALLEYPAW DATA_DIR [SHOTS_DIR]
The alleypaw-content tool is found beside the executable's build folder (it enciphers the fixture's
tables with the data folder's own cipher settings).
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver_client  # noqa: E402
from driver_client import Failure, tap_until, walk_to  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SAVE_POINT = (30.0, -18.0)
CROSS_STREET = (31.2, -14.5)


def content_tool(exe):
    tool = os.path.join(os.path.dirname(os.path.abspath(exe)), "src", "tools", "content", "alleypaw-content")
    if not os.path.exists(tool):
        raise Failure("no content tool at %s" % tool)
    return tool


def short_data(exe, data, folder, character_ending):
    """A data folder that is the shipped one but for a one-day SYSTEM row and, with
    `character_ending` (an ending id), an ending table in which that character ending needs no liking
    at all; the other character endings keep their levels, out of reach on the first day."""
    changed = {"system", "ending"}
    for entry in os.listdir(data):
        if entry not in changed:
            os.symlink(os.path.abspath(os.path.join(data, entry)), os.path.join(folder, entry))
    tables = os.path.join(ROOT, "content", "tables")
    system = json.load(open(os.path.join(tables, "system.json")))
    system["systems"][0]["totalDay"] = 1
    ending = json.load(open(os.path.join(tables, "ending.json")))
    if character_ending:
        row = next(r for r in ending["endings"] if r["id"] == character_ending)
        row["likeLevel"] = 1
    tool = content_tool(exe)
    for name, table in (("system", system), ("ending", ending)):
        plain = os.path.join(folder, name + ".json.plain")
        json.dump(table, open(plain, "w"), ensure_ascii=False)
        subprocess.run([tool, "encipher", plain, os.path.join(folder, name), "--cipher-config",
                        os.path.join(data, "cipher.json")], check=True, stdout=subprocess.DEVNULL)
        os.remove(plain)
    return character_ending


def check(condition, what, game):
    driver_client.check(condition, what, game, keys=("world", "player", "windows", "endings", "cutScene"))


def press_if_shown(game, widget):
    answer = game.send(cmd="press", widget=widget)
    return "error" not in answer


def read_cut_scene_line(game, windows):
    """Finishes the typing of the line on screen, or closes it once it is typed, as a player would."""
    line = windows["cutSceneDialogueUI"]
    button = "contentsEndButton" if "contentsEndButton" in line else "contentsSkipButton"
    press_if_shown(game, "cutSceneDialogueUI/" + button)


def begin_day(game):
    """From wherever start-up leaves the player into a running day: the title's start and the control
    choice where the game has them, the intro read through, or straight into the day."""
    for _ in range(800):
        s = game.wait(0.25)
        w = s["windows"]
        if "gameUI" in w and s["world"]["isDecTime"]:
            return s
        if "cutSceneDialogueUI" in w:
            read_cut_scene_line(game, w)
        elif "selectControlUI" in w:
            press_if_shown(game, "selectControlUI/touchButton")
        elif "homeTitleUI" in w:
            press_if_shown(game, "homeTitleUI/startGameButton")
    raise Failure("no running day came from start-up")


def through_the_ending(game, shots, name, lane=None):
    """Reads the ending's cut-scene, sees the scroll, skips it, and answers where the game went next. With
    `lane`, the cat is walked back into it after every hit until the cars have taken its life."""
    seen_cut_scene = False
    for _ in range(800):
        s = game.wait(0.25)
        w = s["windows"]
        if "endingUI" in w:
            break
        if lane:
            driver_client.back_into_the_lane(game, s, lane)
        if "cutSceneDialogueUI" in w:
            seen_cut_scene = True
            read_cut_scene_line(game, w)
    else:
        raise Failure("no ending scroll came")
    check(seen_cut_scene, "the ending's cut-scene came before its scroll", game)
    game.wait(2.0)
    if shots:
        game.shot(shots, name)
    game.press("endingUI/skipButton")
    for _ in range(200):
        s = game.wait(0.25)
        w = s["windows"]
        if "endingUI" in w:
            continue
        if "homeTitleUI" in w or "endingCollectionUI" in w or ("gameUI" in w and s["world"]["isDecTime"]):
            return s
    raise Failure("the skip led nowhere")


def lie_down(game):
    walk_to(game, SAVE_POINT[0], SAVE_POINT[1] - 0.4)
    check(tap_until(game, SAVE_POINT[0], SAVE_POINT[1] + 0.3, lambda: "popUpUI" in game.windows()),
          "tapping the save point in reach opens the sleep prompt", game)
    game.press("popUpUI/okButton")


def survival(exe, data, shots):
    game = driver_client.Game(exe, data, seed=3)
    try:
        begin_day(game)
        lie_down(game)
        after = through_the_ending(game, shots, "ending_survival")
        check(after["endings"]["clearEndingList"] == ["ENDING_5"], "sleeping through the last day survives", game)
        check(after["player"]["life"] > 0, "and the cat lives", game)
    finally:
        game.quit()


def death(exe, data, shots):
    game = driver_client.Game(exe, data, seed=3)
    try:
        begin_day(game)
        walk_to(game, *CROSS_STREET, near=0.6)
        after = through_the_ending(game, shots, "ending_death", lane=CROSS_STREET)
        check(after["endings"]["clearEndingList"] == ["ENDING_6"], "a car on day 1 is the death ending", game)
        achievements = after["achievements"]
        check(isinstance(achievements, dict) and len(achievements) > 0, "the achievements are listed", game)
    finally:
        game.quit()


def character(exe, data, shots, ending_id, shot_name):
    game = driver_client.Game(exe, data, seed=3)
    try:
        begin_day(game)
        walk_to(game, *CROSS_STREET, near=0.6)
        after = through_the_ending(game, shots, shot_name, lane=CROSS_STREET)
        check(after["endings"]["clearEndingList"] == [ending_id],
              "a character liked enough takes the ending even from a death", game)
    finally:
        game.quit()


def main():
    exe, data = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    try:
        with tempfile.TemporaryDirectory() as plain, tempfile.TemporaryDirectory() as mina, \
                tempfile.TemporaryDirectory() as ben:
            short_data(exe, data, plain, character_ending=None)
            survival(exe, plain, shots)
            death(exe, plain, shots)
            # Mina, the first row of the table, and Ben the postman, one of the newer characters.
            character(exe, mina, shots, short_data(exe, data, mina, character_ending="ENDING_1"), "ending_character")
            character(exe, ben, shots, short_data(exe, data, ben, character_ending="ENDING_7"), "ending_ben")
        return 0
    except Failure as f:
        print("FAIL:", f, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
