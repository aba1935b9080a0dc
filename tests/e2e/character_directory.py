#!/usr/bin/env python3
"""Opens the character directory from the play display through the automation driver, after one talk
with Granny Rose: both tabs for her and for the grocer, then the back key and the close button, each
closing it with play going on; every opening starts again on Granny Rose's like tab.

Usage: character_directory.py ALLEYPAW DATA_DIR
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from driver_client import Failure, Game, check, start_from_title  # noqa: E402

ROSE, GROCER = "NPC_7", "NPC_3"


def talk_to_rose(game):
    rose = game.state()["npcs"][ROSE]
    for _ in range(3):  # the first tap walks up to her, a tap in reach starts the talk
        game.send(cmd="tap", world=[rose["x"], rose["y"] + 0.5])
        if "dialogueUI" in game.wait(3)["windows"]:
            break
    check("dialogueUI" in game.windows(), "tapping Granny Rose opened no conversation", game)
    for _ in range(40):
        w = game.state()["windows"]
        if "dialogueSelectUI" in w:
            game.press("dialogueSelectUI/LeaveButton")
        elif "dialogueUI" not in w:
            break
        game.send(cmd="press", widget="dialogueUI/skipButoon")
        game.send(cmd="press", widget="dialogueUI/nextButton")
        game.wait(0.3)
    check("dialogueUI" not in game.wait(0.5)["windows"], "the talk did not end", game)


def directory(game):
    return game.state()["npcDirectory"]


def open_directory(game):
    game.press("gameUI/npcListButton")
    d = directory(game)
    check(d["shown"] and "npcLikeListUI" in game.windows(), "the character-list button opened nothing", game)
    check(not game.world()["isDecTime"], "the clock should stand while the directory is open", game)
    check(d["npcId"] == ROSE and d["tab"] == "like" and d["like"]["shown"] and not d["log"]["shown"],
          "an opening starts on Granny Rose's like tab: %s" % d, game)
    return d


def main():
    game = Game(sys.argv[1], sys.argv[2], seed=3)
    try:
        start_from_title(game)
        game.wait(3)
        talk_to_rose(game)

        d = open_directory(game)
        check(len(d["buttons"]) == len(game.state()["npcs"]), "one button per character: %s" % d["buttons"], game)
        check(all(b["blind"] for b in d["buttons"]), "every character is a silhouette at level 1", game)
        check(d["like"]["likeExp"].endswith(" / 50") and d["like"]["likeLevel"] == "1",
              "Granny Rose's level and experience: %s" % d["like"], game)
        check(d["like"]["love"] == ["MILK", "RUBBER_BALL"] and d["like"]["soso"] == ["SAUSAGE"]
              and d["like"]["hate"] == ["SPOILED_FISH"], "Granny Rose's groups: %s" % d["like"], game)

        game.press("npcLikeListUI/dialogueLogButton")
        d = directory(game)
        check(d["tab"] == "log" and d["log"]["shown"] and not d["like"]["shown"], "the log tab: %s" % d, game)
        lines = [line for line in d["log"]["text"].split("\n") if line]
        check(lines and all(" : " in line for line in lines)
              and any(line.startswith("Granny Rose : ") for line in lines),
              "Granny Rose's log holds the talk, a speaker and a line each: %r" % d["log"]["text"], game)

        game.press("npcLikeListUI/npcButton_" + GROCER)
        d = directory(game)
        check(d["npcId"] == GROCER and d["tab"] == "log", "the grocer, still at the log: %s" % d, game)
        check(d["log"]["text"] == "You haven't talked yet.", "the grocer's empty log: %r" % d["log"]["text"], game)
        game.press("npcLikeListUI/likeInfoButton")
        d = directory(game)
        check(d["tab"] == "like" and d["like"]["npcId"] == GROCER, "the grocer's like tab: %s" % d, game)
        check(d["like"]["love"] == ["BREAD", "SAUSAGE"] and d["like"]["soso"] == ["FISH", "MILK"]
              and d["like"]["hate"] == ["SPOILED_FISH", "RUBBER_BALL"],
              "the grocer's groups, the fist item among the hated: %s" % d["like"], game)

        game.send(cmd="back")
        game.frames(2)
        check("npcLikeListUI" not in game.windows() and not directory(game)["shown"], "back closed nothing", game)
        check(game.wait(0.5)["world"]["isDecTime"], "the clock should run once the directory is closed", game)

        open_directory(game)
        game.press("npcLikeListUI/exitButton")
        check("npcLikeListUI" not in game.windows(), "the close button closed nothing", game)
        check(game.wait(0.5)["world"]["isDecTime"], "the clock should run after the close button", game)
        print("ok: the directory opens on Granny Rose, shows both tabs for two characters and closes")
    except Failure as failure:
        raise SystemExit("FAIL: %s" % failure)
    finally:
        game.quit()


if __name__ == "__main__":
    main()
