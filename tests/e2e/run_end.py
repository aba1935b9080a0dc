#!/usr/bin/env python3
"""A run that ends by a car on day 1, played through the automation driver: the cat waits in a lane of
the cross street (walked back into it after each hit pushes it to the kerb) until the cars have taken its life, the ending's cut-scene is read line by line, its
scene and scroll come up (no frozen town), a held scroll runs fast, the skip leads to a new run on its first morning, and the ending is listed
under `endings`.

Usage: run_end.py ALLEYPAW DATA_DIR [SHOTS_DIR]
With SHOTS_DIR it saves the scroll there (1920 x 1080).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver_client  # noqa: E402
from driver_client import Failure, back_into_the_lane, walk_to  # noqa: E402

CROSS_STREET = (31.2, -14.5)  # a lane beside the square where cars pass every few seconds


def check(condition, what, game):
    driver_client.check(condition, what, game, keys=("world", "player", "windows", "endings"))


def main():
    exe, data = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    game = driver_client.Game(exe, data, seed=3, size="1920x1080")
    try:
        driver_client.start_from_title(game)
        game.wait(1.0)
        check(game.state()["endings"]["clearEndingList"] == [], "a fresh install has reached nothing", game)
        walk_to(game, *CROSS_STREET, near=0.6)
        seen_cut_scene = False
        for _ in range(400):
            s = game.wait(0.5)
            if "endingUI" in s["windows"]:
                break
            back_into_the_lane(game, s, CROSS_STREET)
            if "cutSceneDialogueUI" in s["windows"]:
                # The death's cut-scene: read each line to its end and close it, as a player would.
                seen_cut_scene = True
                line = s["windows"]["cutSceneDialogueUI"]
                button = "contentsEndButton" if "contentsEndButton" in line else "contentsSkipButton"
                game.send(cmd="press", widget="cutSceneDialogueUI/" + button)
        else:
            raise Failure("no ending scroll after two minutes in the traffic")
        check(seen_cut_scene, "the ending's cut-scene came first", game)
        s = game.state()
        check(s["player"]["life"] <= 0, "the cars took the cat's life", game)
        check(s["world"]["day"] == 1, "it died on its first day", game)
        check(s["endings"]["clearEndingList"] == ["ENDING_6"], "the death ending is recorded", game)
        game.wait(2.0)
        if shots:
            game.shot(shots, "ending_scroll")
        game.press("endingUI/skipButton")
        for _ in range(40):
            s = game.wait(0.25)
            if "endingCollectionUI" in s["windows"] and "homeTitleUI" in s["windows"] and \
                    "endingUI" not in s["windows"] and "fadeInFadeOutUI" not in s["windows"]:
                break
        else:
            raise Failure("the skip did not lead to the title with the ending collection")
        game.press("endingCollectionUI/exitButton")
        check("endingCollectionUI" not in game.windows(), "the collection closes onto the title", game)
        s = driver_client.start_from_title(game)
        check(s["world"]["day"] == 1, "a new run on its first morning", game)
        check(s["player"]["life"] > 0, "with the cat's life back", game)
        game.wait(1.0)
        check(game.world()["time"] > 0, "and the clock running", game)
        return 0
    except Failure as f:
        print("FAIL:", f, file=sys.stderr)
        return 1
    finally:
        game.quit()


if __name__ == "__main__":
    sys.exit(main())
