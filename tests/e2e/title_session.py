#!/usr/bin/env python3
"""From a fresh store, as a player goes: the title, the control choice, the intro read line by line,
the first day, the pause window's way back to the title, and its start again. With a folder as the third
argument it keeps screenshots of the title, the control choice, the age check and the credits."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from driver_client import Failure, Game, check, start_from_title  # noqa: E402


def main():
    exe, data = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    size = sys.argv[4] if len(sys.argv) > 4 else "1920x1080"
    game = Game(exe, data, seed=3, size=size)
    try:
        s = game.wait(1.0)
        check("homeTitleUI" in s["windows"] and s["world"]["day"] == 0, "the launch shows the title", game)
        check(s["sound"]["bgm"] == "bgm_title", "with the title music", game, keys=("sound",))
        game.shot(shots, "title")
        game.press("homeTitleUI/creditsButton")
        game.shot(shots, "credits")
        game.press("creditsUI/exitButton")
        game.press("homeTitleUI/cloudSaveButton")
        game.shot(shots, "age_check")
        game.press("dateOfBirthUI/exitButton")
        check("alertUI" in game.windows(), "an age of 0 closes the check with its reason", game)
        game.press("alertUI/okButton")

        game.press("homeTitleUI/startGameButton")
        check("selectControlUI" in game.windows(), "the first start offers the control choice", game)
        game.wait(0.5)
        game.shot(shots, "control_choice")
        lines = 0
        game.press("selectControlUI/touchButton")
        for _ in range(400):
            s = game.wait(0.25)
            w = s["windows"]
            if "cutSceneDialogueUI" in w:
                line = w["cutSceneDialogueUI"]
                button = "contentsEndButton" if "contentsEndButton" in line else "contentsSkipButton"
                lines += button == "contentsEndButton"
                game.send(cmd="press", widget="cutSceneDialogueUI/" + button)
            elif "gameUI" in w and "fadeInFadeOutUI" not in w:
                break
        else:
            raise Failure("the intro did not lead to the first day")
        check(s["cutScene"]["id"] == "CUT_SCENE_1" and lines >= 1, "the intro was read line by line", game,
              keys=("cutScene",))
        check(s["world"]["day"] == 1 and s["world"]["isDecTime"], "the first day runs", game)

        game.wait(4)
        game.press("gameUI/pauseButton")
        game.press("pauseUI/TitleButton")
        s = game.wait(0.5)
        check("homeTitleUI" in s["windows"] and "gameUI" not in s["windows"], "pause leads to the title", game)
        check(not s["world"]["isDecTime"], "with the clock stopped", game)
        s = start_from_title(game)
        check("selectControlUI" not in s["windows"], "the control choice is not offered twice", game)
        check(s["world"]["day"] == 1, "nothing was slept on: day 1 again", game)
        return 0
    except Failure as f:
        print("FAIL:", f, file=sys.stderr)
        return 1
    finally:
        game.quit()


if __name__ == "__main__":
    sys.exit(main())
