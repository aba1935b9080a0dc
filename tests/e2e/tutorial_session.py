#!/usr/bin/env python3
"""The guided tutorial and the help book, from a fresh store, as a new player goes: day 1 played doing
each active step in turn (take from a supplier, eat it and read the pop-up that stops the clock, greet
the upgrade character, ask a favour, give a present under the second pop-up, open the character list,
sleep), the guide following each step and a report out of turn changing nothing; the next morning's
guide shows the two standing goals. Then, on a second launch, the help book from the title, paged
through to its end and back.

Usage: tutorial_session.py ALLEYPAW DATA_DIR [SHOTS_DIR [WxH]]
With SHOTS_DIR it saves the guide, both pop-ups and every help book page in English, Korean and
Russian as <name>_<language>.png, at WxH (1920x1080 unless given).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from characters_and_upgrades import Content, Session  # noqa: E402
from driver_client import Failure, Game, check, start_from_title  # noqa: E402

SHOT_LANGUAGES = ("en", "ko", "ru")
# A label each help book page alone shows.
PAGE_LABELS = ("p1LifeText", "p2ObjectText", "p3ItemText", "p4FavorDialogueText", "p5SavePointText")
BOOK_PAGES = len(PAGE_LABELS)


def tutorial(g):
    return g.state()["tutorial"]


def shots_in_languages(g, shots, name):
    """A screenshot in each language, back in English after."""
    if not shots:
        return
    for code in SHOT_LANGUAGES:
        g.send(cmd="language", code=code)
        g.frames(40)  # any renewal has run its course
        g.shot(shots, "%s_%s" % (name, code))
    g.send(cmd="language", code="en")
    g.frames(2)


class TutorialSession(Session):
    def __init__(self, exe, data, shots, size):  # noqa: the session's own game, at the size asked for
        self.c = Content(data, "en")
        self.language = "en"
        self.shots = shots
        self.game = Game(exe, data, seed=3, size=size)
        start_from_title(self.game)
        self.steps = []

    def expect_step(self, index, what):
        g = self.game
        g.frames(40)  # the renewal has changed the text
        t = tutorial(g)
        name = "TUTORIAL_ACTIVE_GUIDE_%d" % (index + 1)
        check(t["isActive"] and t["index"] == index and t["isShow"], "%s: the guide is on step %d" % (what, index + 1),
              g, keys=("tutorial",))
        check(t["guide"] == [{"key": name, "text": self.c.text(name)}], "%s: the guide reads %s" % (what, name), g,
              keys=("tutorial",))

    def close_tutorial_pop_up(self, page_label, holds_clock):
        g = self.game
        g.frames(2)
        check("tutorialPopUpUI" in self.windows(), "the tutorial pop-up opens", g)
        check(page_label in self.windows()["tutorialPopUpUI"], "the pop-up shows its page (%s)" % page_label, g)
        if holds_clock:
            g.wait(1)
            check(not g.world()["isDecTime"] and not g.player()["enabled"], "the pop-up holds the clock and the cat",
                  g)
        shots_in_languages(g, self.shots, "tutorialPopUpUI_%s" % ("status" if holds_clock else "talk"))
        g.press("tutorialPopUpUI/exitButton")
        check("tutorialPopUpUI" not in self.windows(), "OK closes the pop-up", g)

    def pick(self, kind):
        """Two first-morning characters glad to be asked, the first with an item of `kind`, and that
        item: the first is asked out of turn and given the present, the second asked in turn."""
        g = self.game
        g.state()
        glad = [i for i, n in sorted(g.last["npcs"].items())
                if n["active"] and self.c.npcs[i]["isLikeDialogue"] and n["DialogueMaxCount"] >= 2]
        for npc_id in glad:
            items = sorted(e["likeItem"] for e in self.c.npcs[npc_id]["likeItemArrays"]
                           if e["presentLikeType"] == kind and e["likeItem"] in self.c.items)
            others = [i for i in glad if i != npc_id]
            if items and others:
                return npc_id, items[0], others[0]
        raise Failure("no two first-morning characters to ask, one taking a %s present" % kind)

    def play_day(self):
        g = self.game
        self.start()
        self.expect_step(0, "the first morning")
        shots_in_languages(g, self.shots, "tutorialGuideUI_active")

        # Step 1 waits for its own event: a favour asked first changes nothing.
        npc_id, loved, asked = self.pick("GOOD")
        self.favour(npc_id)
        self.expect_step(0, "a favour before taking anything")

        # 1: take from a supplier (anything it hands out); 2: eat it, under the status pop-up.
        got = self.take_from_supplier(set(self.c.items))
        check(got, "a supplier hands out something", g)
        self.expect_step(1, "after taking the %s" % got)
        p = g.player()
        g.tap(p["x"], p["y"] + 0.9)  # the bubble over the cat
        g.frames(2)
        g.press("itemUsePopUpUI/eatButton")
        self.close_tutorial_pop_up("p1LifeText", True)
        self.resume_check("after the status pop-up")
        self.expect_step(2, "after eating")

        # 3: greet the upgrade character.
        self.talk_upgrade()
        g.press("savePointUpgradeUI/exitButton")
        self.resume_check("after the upgrade character")
        self.expect_step(3, "after the upgrade character")

        # 4: a favour; 5: a present, under the conversation pop-up, the conversation going on beneath.
        self.favour(asked)
        self.expect_step(4, "after the favour")
        self.put_in_mouth(loved)
        self.conversation_to_choice(npc_id)
        g.press("dialogueSelectUI/PresentButton")
        self.close_tutorial_pop_up("p4FistText", False)
        check("dialoguePresentUI" in self.windows(), "the present conversation is still there", g)
        self.read("dialoguePresentUI", lambda: False)
        self.resume_check("after the present")
        self.expect_step(5, "after the present")

        # 6: the character list, when the game has one; without it the sleep below is out of turn.
        g.press("gameUI/npcListButton")
        g.frames(2)
        has_directory = "npcLikeListUI" in self.windows()
        if has_directory:
            g.send(cmd="back")
            g.frames(2)
            self.resume_check("after the character list")
            self.expect_step(6, "after the character list")

        # 7: sleep at the save point; the next morning shows the two standing goals.
        self.sleep()
        g.wait(2.5)
        t = tutorial(g)
        if not has_directory:
            check(t["isActive"] and t["index"] == 5, "without the character list, sleeping changes nothing", g,
                  keys=("tutorial",))
            return "the active steps up to the character list"
        check(not t["isActive"] and t["isShow"], "after sleeping, the tutorial turns passive", g, keys=("tutorial",))
        keys = [row["key"] for row in t["guide"]]
        check(len(keys) == 2 and keys[1] == "TUTORIAL_PASSIVE_GUIDE_7" and keys[0].startswith("TUTORIAL_PASSIVE_GUIDE_"),
              "the guide shows the like goal and the survive goal", g, keys=("tutorial",))
        shots_in_languages(g, self.shots, "tutorialGuideUI_passive")
        return "every active step"


def help_book(exe, data, shots, size):
    g = Game(exe, data, seed=5, size=size)
    try:
        for _ in range(40):
            if "homeTitleUI" in g.frames(2)["windows"]:
                break
        g.press("homeTitleUI/tutorialButton")
        for page in range(BOOK_PAGES):
            w = g.windows()["tutorialUI"]
            check(PAGE_LABELS[page] in w and not any(PAGE_LABELS[i] in w for i in range(BOOK_PAGES) if i != page),
                  "the book shows page %d alone" % (page + 1), g)
            check(("prevButton" in w) == (page > 0) and ("nextButton" in w) == (page < BOOK_PAGES - 1),
                  "page %d has the arrows it can use" % (page + 1), g)
            shots_in_languages(g, shots, "tutorialUI_page%d" % (page + 1))
            if page < BOOK_PAGES - 1:
                g.press("tutorialUI/nextButton")
        for _ in range(BOOK_PAGES - 1):
            g.press("tutorialUI/prevButton")
        check(PAGE_LABELS[0] in g.windows()["tutorialUI"], "the previous arrow leads back to the first page", g)
        g.press("tutorialUI/exitButton")
        check("tutorialUI" not in g.windows() and "homeTitleUI" in g.windows(), "the book closes onto the title", g)
        g.send(cmd="back")
        g.frames(2)
        check("applicaitonQuitUI" in g.state()["windows"], "the back key is the title's again", g)
    finally:
        g.quit()


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    exe, data = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else ""
    size = sys.argv[4] if len(sys.argv) > 4 else "1920x1080"
    if shots:
        os.makedirs(shots, exist_ok=True)
    s = TutorialSession(exe, data, shots, size)
    try:
        done = s.play_day()
        help_book(exe, data, shots, size)
    except Failure as e:
        print("FAIL: %s\n  steps done: %s" % (e, s.steps), file=sys.stderr)
        return 1
    finally:
        s.game.quit()
    print("tutorial: ok, %s in turn and the help book" % done)
    return 0


if __name__ == "__main__":
    sys.exit(main())
