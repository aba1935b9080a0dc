#!/usr/bin/env python3
"""The town's characters and the save point's upgrade, played through the automation driver in one run
the way a player would: meet a character and talk, ask a favour, take a loved present from a supplier
and give it, give another character a hated one, take the quest the first character offers at its new
like level and bring what it asks for, pay the upgrade character its items for the save point, sleep,
and wake to the next stage with the higher maxima; at night a third character answers a present with its
fist. Every step is checked through `state` (liking, conversations left, the cat's quests, mouth and
life, the owed items, the clock) and through the lines the windows show against the tables and texts the
game ships.

Who is asked for what is read from the content tables at run time (the characters on the first
morning, their loved and hated items, the quest that asks for an item, the suppliers that hold it), so
moved characters or new stock do not break the session.

Usage: characters_and_upgrades.py ALLEYPAW DATA_DIR [SHOTS_DIR]
The session runs once in English and once in Korean. With SHOTS_DIR it saves a screenshot of each
dialogue window (conversation, select, favour, present with its heart, the bad reaction and the fist,
the quest, the upgrade character's lines, owed items and thanks, the upgraded morning) as
<name>_<language>.png.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from driver_client import (Failure, Game, check, close_tutorial_pop_up, start_from_title, tap_until,  # noqa: E402
                           walk_to)

TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "tables")
LANGUAGES = ("en", "ko")
TEXT_FILES = {"en": "en.json", "ko": "ko.json"}


def table(name, member):
    with open(os.path.join(TABLES, name + ".json"), encoding="utf-8") as f:
        return json.load(f)[member]


class Content:
    """The shipped tables and one language's texts."""

    def __init__(self, data, language):
        self.system = table("system", "systems")[0]
        self.npcs = {r["id"]: r for r in table("npc", "npcs")}
        self.quests = {r["id"]: r for r in table("quest", "quests")}
        self.items = {r["id"]: r for r in table("item", "items")}
        self.suppliers = {r["id"]: r for r in table("itemsupplier", "itemSuppliers")}
        self.stages = {r["id"]: r for r in table("savepointupgrade", "savePointUpgrade")}
        self.dialogues = {r["id"]: r for r in table("dialogue", "dialogues")}
        with open(os.path.join(data, TEXT_FILES[language]), encoding="utf-8") as f:
            self.texts = {r["key"]: r["value"] for r in json.load(f)["items"]}

    def text(self, key):
        return self.texts.get(key, key)

    def lines(self, dialogue_ids):
        """The texts a line player shows for these dialogue ids, in order."""
        return [self.text(self.dialogues[i]["contentLocalizationId"]) for i in dialogue_ids]

    def by_level(self, array, level):
        return next(e for e in array if e["likeLevel"] == level)

    def like_type(self, npc_id, item_id):
        for e in self.npcs[npc_id]["likeItemArrays"]:
            if e["likeItem"] == item_id:
                return e["presentLikeType"]
        return "NONE"

    def stage(self, level):
        return self.stages[self.system["savePointUpgradeList"][level]]


def like_inc(level, exp, gain, sysrow):
    """The liking after a gain: several levels at once, capped at the maximum level with 0."""
    q, r = divmod(exp + gain, sysrow["npcLikeMaxExp"])
    if level + q < sysrow["npcLikeMaxLevel"]:
        return level + q, r
    return sysrow["npcLikeMaxLevel"], 0


def like_dec(level, exp, loss):
    """The liking after a loss: down to the bottom of the level, never below it."""
    return level, 0 if exp < loss else exp - loss


def gauge(exp, max_exp):
    """The like gauge: the fill in tenths, halves to the even tenth."""
    return round(exp / max_exp * 10) / 10


class Session:
    def __init__(self, exe, data, language, shots):
        self.c = Content(data, language)
        self.language = language
        self.shots = shots
        self.game = Game(exe, data, seed=3)
        start_from_title(self.game)
        self.steps = []

    # --- looking ---
    def npc(self, npc_id):
        return self.game.last["npcs"][npc_id]

    def shot(self, name):
        self.game.shot(self.shots, "%s_%s" % (name, self.language))

    def windows(self):
        return self.game.windows()

    def done(self, what):
        self.steps.append(what)

    # --- moving about ---
    def start(self):
        g = self.game
        g.frames(30)
        if self.language != "en":
            g.send(cmd="language", code=self.language)
        for _ in range(20):
            if g.player()["enabled"]:
                break
            g.wait(0.5)
        check(g.world()["day"] == 1 and g.player()["enabled"] and not g.world()["night"],
              "day 1 starts in the morning with the cat awake", g)

    def resume_check(self, what):
        g = self.game
        g.frames(2)
        for window in ("dialogueUI", "dialogueSelectUI", "dialogueFavorUI", "dialoguePresentUI",
                       "dialogueBackgroundUI", "savePointUpgradeUI"):
            check(window not in self.windows(), "%s: %s is closed again" % (what, window), g)
        check(g.world()["isDecTime"] and g.player()["enabled"], "%s: the clock and the cat run again" % what,
              g)

    def put_in_mouth(self, item_id):
        """The driver puts the item in the cat's mouth: the errands to the suppliers across the town's
        roads are another session's business (and cost the cat a car or two)."""
        g = self.game
        g.send(cmd="hold", item=item_id)
        g.state()
        check(g.player()["itemId"] == item_id, "the cat holds the %s" % item_id, g)
        return item_id

    def take_from_supplier(self, wanted):
        """Takes one of `wanted` from the suppliers that stock it, the likeliest and nearest first;
        anything else they hand out is eaten (or dropped, when it would hurt). Answers the item held,
        or None when no supplier has one left today."""
        g = self.game
        tried = set()
        while True:
            g.state()
            p = g.player()
            candidates = []
            for sid, rec in self.c.suppliers.items():
                left = g.last["suppliers"].get(sid, {}).get("supplyCount", 0)
                total = sum(e["probability"] for e in rec["supplyItemArrays"])
                share = sum(e["probability"] for e in rec["supplyItemArrays"] if e["itemId"] in wanted) / total
                if left > 0 and share > 0 and sid not in tried:
                    d = math.hypot(rec["x"] - p["x"], rec["y"] - p["y"])
                    candidates.append((-share, d, sid))
            if not candidates:
                return None
            _, _, sid = min(candidates)
            sup = g.last["suppliers"][sid]
            walk_to(g, sup["x"], sup["y"] - 0.45)
            before = sup["supplyCount"]

            def took():
                if "confirmPopUpUI" in self.windows():  # a supplier the cat steals from asks first
                    g.press("confirmPopUpUI/yesButton")
                return g.player()["itemId"] is not None

            check(tap_until(g, sup["x"], sup["y"] + 0.2, took), "tapping %s hands out an item" % sid, g)
            check(g.last["suppliers"][sid]["supplyCount"] == before - 1, "%s has one item less" % sid, g)
            got = g.player()["itemId"]
            if got in wanted:
                if "itemUsePopUpUI" in self.windows():  # keep it: the window's exit leaves it held
                    g.press("itemUsePopUpUI/exitButton")
                check(g.player()["itemId"] == got and g.player()["enabled"], "the cat holds the %s" % got, g)
                return got
            if g.last["suppliers"][sid]["supplyCount"] == 0:
                tried.add(sid)
            self.get_rid_of(got)

    def get_rid_of(self, item_id):
        g = self.game
        if "itemUsePopUpUI" not in self.windows():
            p = g.player()
            g.tap(p["x"], p["y"] + 0.9)  # the bubble over the cat
            g.frames(2)
        check("itemUsePopUpUI" in self.windows(), "the eat-or-drop window asks about the %s" % item_id, g)
        food = self.c.items[item_id]
        eat = food["life"] >= 0 and (food["hungry"] or food["life"])
        g.press("itemUsePopUpUI/eatButton" if eat else "itemUsePopUpUI/dropButton")
        close_tutorial_pop_up(g)
        check(g.player()["itemId"] is None, "the cat let go of the %s" % item_id, g)

    # --- talking ---
    def talk(self, npc_id, window="dialogueUI"):
        """Walks up to the character and taps it until its conversation opens."""
        g = self.game
        g.state()
        n = self.npc(npc_id)
        check(n["active"], "%s stands in the town" % npc_id, g)
        opened = tap_until(g, n["x"], n["y"] + 0.5, lambda: window in self.windows(), tries=8)
        check(opened, "tapping %s in reach opens %s" % (npc_id, window), g)
        check(not g.world()["isDecTime"], "the clock stands still while %s talks" % npc_id, g)

    def read(self, window, stop, skip="skipButoon", shot=None):
        """Reads a line player out: skip finishes a line, next moves on. Answers the full text of each
        line in order, and takes `shot` of the first full line."""
        g = self.game
        seen = []
        for _ in range(80):
            w = self.windows().get(window)
            if stop() or w is None:
                return seen
            if skip in w:
                g.press("%s/%s" % (window, skip))
            elif "nextButton" in w:
                seen.append(g.text(window, "dialogueText"))
                if shot and len(seen) == 1:
                    self.shot(shot)
                g.press("%s/nextButton" % window)
            else:
                g.frames(1)
        raise Failure("%s never reached its end" % window)

    def conversation_to_choice(self, npc_id, shot=None):
        """An ordinary conversation, read to the select window. Answers the lines shown."""
        g = self.game
        self.talk(npc_id)
        check(g.text("dialogueUI", "speakerText") == self.c.text(npc_id),
              "the conversation names %s" % self.c.text(npc_id), g)
        lines = self.read("dialogueUI", lambda: "dialogueSelectUI" in self.windows(), shot=shot)
        check("dialogueSelectUI" in self.windows(), "%s's conversation ends in the select window" % npc_id, g)
        lvl = self.npc(npc_id)["LikeLevel"]
        choices = [self.c.lines(e["dialogueIdList"])
                   for e in self.c.by_level(self.c.npcs[npc_id]["npcDialogueArrays"], lvl)["npcDialogueList"]]
        check(lines in choices, "%s says one of its level-%d conversations: %s" % (npc_id, lvl, lines), g)
        return lines

    def favour(self, npc_id, first_shots=False):
        g = self.game
        g.state()
        before = dict(self.npc(npc_id))
        self.conversation_to_choice(npc_id, shot="dialogueUI" if first_shots else None)
        check(self.npc(npc_id)["DialogueMaxCount"] == before["DialogueMaxCount"] - 1,
              "the conversation spent one of %s's conversations" % npc_id, g)
        if first_shots:
            self.shot("dialogueSelectUI")
        g.press("dialogueSelectUI/LikeButton")
        check("dialogueFavorUI" in self.windows(), "asking %s a favour opens the favour window" % npc_id, g)
        rec = self.c.npcs[npc_id]
        check(rec["isLikeDialogue"], "%s is one who likes to be asked" % npc_id, g)
        want = like_inc(before["LikeLevel"], before["LikeExp"], self.c.system["npcIncLikeExp"], self.c.system)
        n = self.npc(npc_id)
        check((n["LikeLevel"], n["LikeExp"]) == want,
              "a favour raises %s's liking by %d: %s -> %s" %
              (npc_id, self.c.system["npcIncLikeExp"], (before["LikeLevel"], before["LikeExp"]), want), g)
        # The favour window shows the liking after the change.
        check(g.text("dialogueFavorUI", "likeLevelText") == str(want[0]) and
              abs(self.windows()["dialogueFavorUI"]["slider"]["value"] -
                  gauge(want[1], self.c.system["npcLikeMaxExp"])) < 1e-6,
              "the favour window's gauge shows %s" % (want,), g)
        lines = self.read("dialogueFavorUI", lambda: False, shot="dialogueFavorUI" if first_shots else None)
        check(lines == self.c.lines(self.c.by_level(rec["npcFavorDialogueArrays"], before["LikeLevel"])[
            "dialogueIdList"]), "%s answers with its level-%d favour lines" % (npc_id, before["LikeLevel"]), g)
        self.resume_check("after the favour")
        self.done("favour %s %s" % (npc_id, want))

    def present(self, npc_id, kind, shot=None):
        """Gives the held item; `kind` is what the character thinks of it."""
        g = self.game
        item = g.player()["itemId"]
        check(self.c.like_type(npc_id, item) == kind, "%s takes the %s as %s" % (npc_id, item, kind), g)
        g.state()
        before = dict(self.npc(npc_id))
        self.conversation_to_choice(npc_id)
        life = g.player()["life"]
        g.press("dialogueSelectUI/PresentButton")
        close_tutorial_pop_up(g)
        check("dialoguePresentUI" in self.windows(), "giving %s a present opens the present window" % npc_id, g)
        sysrow = self.c.system
        if kind in ("GOOD", "NORMAL"):
            gain = sysrow["goodPresentLikeExp"] if kind == "GOOD" else sysrow["normalPresentLikeExp"]
            want = like_inc(before["LikeLevel"], before["LikeExp"], gain, sysrow)
            effect, key = "heartImage", "goodDialogueIds" if kind == "GOOD" else "normalDialogueIds"
        else:
            want = like_dec(before["LikeLevel"], before["LikeExp"], sysrow["badPresentLikeExp"])
            effect, key = ("badImage" if kind == "BAD" else "fistImage"), "badDialogueIds"
        n = self.npc(npc_id)
        check((n["LikeLevel"], n["LikeExp"]) == want,
              "a %s present moves %s's liking %s -> %s" % (kind, npc_id, (before["LikeLevel"], before["LikeExp"]),
                                                          want), g)
        check("dialogueEffectUI" in self.windows(), "the %s reaction shows over the window" % effect, g)
        if kind == "FIST":
            check(abs(life - g.player()["life"] - sysrow["fistDecLife"]) < 1e-3 and "underAttackUI" in self.windows(),
                  "the character's fist costs the cat %g life (%g -> %g)" %
                  (sysrow["fistDecLife"], life, g.player()["life"]), g)
        if shot:
            g.frames(24)  # the reaction has popped in and settled
            g.press("dialoguePresentUI/skipButoon")
            self.shot(shot)
        lines = self.read("dialoguePresentUI", lambda: False)
        p = self.c.by_level(self.c.npcs[npc_id]["npcPresentDialogueArrays"], before["LikeLevel"])["npcPresentDialogue"]
        check(lines == self.c.lines(p[key]), "%s answers with its %s lines" % (npc_id, key), g)
        check(g.player()["itemId"] is None, "the %s is given away" % item, g)
        self.resume_check("after the present")
        self.done("%s present %s to %s %s" % (kind, item, npc_id, want))

    # --- the upgrade character ---
    def upgrade_npc(self):
        return self.c.system["savePointUpgradeNpcX"], self.c.system["savePointUpgradeNpcY"]

    def owed_text(self, level, owed):
        """The last line of the upgrade character: each owed item with the count still owed."""
        order = [e["itemId"] for e in self.c.stage(level)["savePointUpgradeItemArrays"]]
        return "\n".join("%s x %d" % (self.c.text(self.c.items[i]["nameLocalizationId"]), owed[i]) for i in order)

    def talk_upgrade(self, shot=None):
        """Talks to the upgrade character up to its Give and Bye buttons; answers the lines shown."""
        g = self.game
        x, y = self.upgrade_npc()
        walk_to(g, x - 0.6, y + 0.1, near=0.4)
        check(tap_until(g, x, y + 0.3, lambda: "savePointUpgradeUI" in self.windows(), tries=8),
              "tapping the upgrade character opens its window", g)
        check(g.text("savePointUpgradeUI", "speakerText") == self.c.text("SAVE_POINT_UPGRADE_UI_SPEAKER"),
              "the upgrade window names its speaker", g)
        lines = self.read("savePointUpgradeUI", lambda: "giveButton" in self.windows()["savePointUpgradeUI"],
                          skip="skipButton", shot=shot)
        check(lines and g.text("savePointUpgradeUI", "dialogueText") == lines[-1],
              "the owed items stay shown over the Give and Bye buttons", g)
        return lines

    def pay_stage(self):
        """Brings the upgrade character every item the current stage owes, one in the mouth at a time."""
        g = self.game
        g.state()
        sp = g.last["savePoint"]
        level = sp["upgradeLevel"]
        stage = self.c.stage(level)
        check(stage["savePointUpgradeItemArrays"], "stage %d owes items" % level, g)
        first = not self.steps_done("first talk")
        if first:
            # The first talk: the stage's opening lines and the list; an empty mouth gives nothing.
            lines = self.talk_upgrade(shot="savePointUpgradeUI_start")
            want = [self.c.text(k) for k in stage["startLocalizationIds"]] + [self.owed_text(level, sp["upgradeItemDic"])]
            check(lines == want, "the first talk shows the opening lines and the owed items: %s" % lines, g)
            self.shot("savePointUpgradeUI_owed")
            g.press("savePointUpgradeUI/giveButton")
            lines = self.read("savePointUpgradeUI", lambda: False, skip="skipButton")
            check(lines == [self.c.text("SAVE_POINT_UPGRADE_UI_NO_ITEM")], "giving with an empty mouth is refused", g)
            check(g.last["savePoint"]["upgradeItemDic"] == sp["upgradeItemDic"], "the refusal changes nothing", g)
            self.resume_check("after the refusal")
            self.done("first talk")
        while True:
            g.state()
            owed = g.last["savePoint"]["upgradeItemDic"]
            todo = [e["itemId"] for e in stage["savePointUpgradeItemArrays"] if owed.get(e["itemId"], 0) > 0]
            if not todo:
                return
            got = self.put_in_mouth(todo[0])
            lines = self.talk_upgrade()
            want = [self.c.text(k) for k in stage["incompleteLocalizaitonIds"]] + [self.owed_text(level, owed)]
            check(lines == want, "a later talk shows the incomplete lines and what is still owed: %s" % lines, g)
            last = sum(owed.values()) == 1
            g.press("savePointUpgradeUI/giveButton")
            check(g.player()["itemId"] is None, "the %s went to the upgrade character" % got, g)
            now = g.last["savePoint"]
            if not last:
                check(now["upgradeItemDic"][got] == owed[got] - 1 and not now["isLevelUp"],
                      "one %s less is owed" % got, g)
                self.resume_check("after giving one %s" % got)
                continue
            nxt = self.c.stage(min(level + 1, len(self.c.system["savePointUpgradeList"]) - 1))
            check(now["isLevelUp"] and now["upgradeLevel"] == level and now["upgradeItemDic"] ==
                  {e["itemId"]: e["count"] for e in nxt["savePointUpgradeItemArrays"]},
                  "the last item pays the stage: the next stage's list is owed, the stage waits for morning", g)
            lines = self.read("savePointUpgradeUI", lambda: False, skip="skipButton", shot="savePointUpgradeUI_complete")
            check(lines == [self.c.text(k) for k in stage["completeLocalizaitonIds"]],
                  "the upgrade character thanks the cat: %s" % lines, g)
            self.resume_check("after paying the stage")
            self.done("paid stage %d" % level)
            return

    def steps_done(self, what):
        return what in self.steps

    # --- nights and mornings ---
    def sleep(self):
        g = self.game
        sp = g.last["savePoint"]
        walk_to(g, sp["x"], sp["y"] - 0.4)
        check(tap_until(g, sp["x"], sp["y"] + 0.3, lambda: "popUpUI" in self.windows()),
              "tapping the save point in reach opens the sleep prompt", g)
        g.press("popUpUI/okButton")
        for _ in range(20):
            if "sleepUI" in self.windows():
                break
            g.wait(0.5)
        check("sleepUI" in self.windows(), "the sleep screen follows the fade", g)
        day = g.world()["day"]
        g.press("sleepUI/startButton")
        for _ in range(240):
            if g.world()["day"] == day + 1 and g.player()["enabled"]:
                return
            g.frames(1)
        check(False, "the sleep screen's start button begins day %d" % (day + 1), g)

    def check_upgraded_morning(self, level):
        g = self.game
        sysrow = self.c.system
        stage = self.c.stage(level)
        ability = stage["savePointUpgradeAbility"]
        for _ in range(60):
            if "toastPopUpUI" in self.windows():
                break
            g.frames(1)
        sp, p = g.last["savePoint"], g.player()
        check(sp["upgradeLevel"] == level and not sp["isLevelUp"], "the save point wakes at stage %d" % level, g,
              keys=("savePoint", "world"))
        check(abs(sp["x"] - stage["x"]) < 1e-3 and abs(sp["y"] - stage["y"]) < 1e-3,
              "the save point stands where stage %d puts it" % level, g, keys=("savePoint",))
        want = (sysrow["playerMaxLife"] + ability["life"], sysrow["playerMaxHungry"] + ability["hungry"],
                sysrow["playerMoveSpeed"] + ability["speed"])
        have = (p["maxLife"], p["maxHungry"], p["moveSpeed"])
        check(all(abs(a - b) < 1e-3 for a, b in zip(have, want)),
              "the cat wakes with the stage's maxima and speed: %s, want %s" % (have, want), g)
        check(want[0] > sysrow["playerMaxLife"] and want[1] > sysrow["playerMaxHungry"],
              "the new stage raises the maxima", g)
        toast = self.c.text(stage["toastLocalizationId"])
        texts = [w.get("text") for w in self.windows().get("toastPopUpUI", {}).values() if isinstance(w, dict)]
        check(toast in texts, "the morning's toast announces the stage: %r" % toast, g)
        limit = sysrow["npcDialogueMaxCount"] + ability["dialogueCount"]
        for npc_id, n in g.last["npcs"].items():
            check(n["DialogueMaxCount"] == limit, "%s has %d conversations today" % (npc_id, limit), g)
        self.shot("upgraded_morning")
        self.done("woke to stage %d with %s" % (level, have))

    def next_morning_with(self, npc_id):
        """Sleeps until a morning on which the character stands in the town."""
        g = self.game
        for _ in range(self.c.system["totalDay"]):
            g.state()
            if self.npc(npc_id)["active"] and not g.world()["night"]:
                return
            self.sleep()
            g.wait(2.5)
        check(False, "%s shows up on a morning" % npc_id, g)

    # --- the quest ---
    def quest(self, npc_id, quest_id):
        g = self.game
        q = self.c.quests[quest_id]
        g.state()
        self.talk(npc_id)
        lines = self.read("dialogueUI", lambda: False, shot="dialogueUI_quest")
        check(lines == self.c.lines(q["acceptDialogueList"]), "%s offers %s" % (npc_id, quest_id), g)
        check(quest_id in g.player()["questList"], "the cat holds %s" % quest_id, g)
        self.resume_check("after the offer (no choice follows a quest)")
        got = self.put_in_mouth(q["recivedItemId"])
        self.talk(npc_id)
        lines = self.read("dialogueUI", lambda: False, shot="dialogueUI_quest_complete")
        check(lines == self.c.lines(q["completeDialogueList"]), "%s thanks the cat for the %s" % (npc_id, got), g)
        p = g.player()
        check(quest_id in p["clearQuestList"] and quest_id not in p["questList"] and p["itemId"] is None,
              "%s is completed and the %s handed over" % (quest_id, got), g)
        self.resume_check("after completing the quest")
        if q["rewordItemId"]:
            rewards = [i for i in g.last["items"] if i["id"] == q["rewordItemId"] and
                       math.hypot(i["x"] - q["x"], i["y"] - q["y"]) < 0.5]
            check(rewards, "the reward %s lies at the quest's place" % q["rewordItemId"], g, keys=("items",))
        self.done("completed %s" % quest_id)

    def wait_for_night(self):
        g = self.game
        night_at = self.c.system["totalTime"] * self.c.system["morningOfTimePercent"]
        g.state()
        if not g.world()["night"]:
            g.wait(max(0.0, night_at - g.world()["time"]))
        for _ in range(600):  # through the slide of the night blind, while the clock stands
            if g.world()["night"] and g.world()["isDecTime"]:
                return
            g.frames(5)
        check(False, "night falls at %g s" % night_at, g)

    def fist_present(self):
        """A present one of tonight's characters answers with a fist: the one nearest the save point
        among those listed for tonight who hate an item that much."""
        g = self.game
        g.state()
        day, sp = g.world()["day"], g.last["savePoint"]
        fists = []
        for i, rec in self.c.npcs.items():
            items = sorted(e["likeItem"] for e in rec["likeItemArrays"] if e["presentLikeType"] == "FIST")
            if items and rec["isAppearNight"] and day in rec["activeDay"]:
                d = math.hypot(rec["x"] - sp["x"], rec["y"] - sp["y"])
                fists.append((d, i, items[0]))
        check(fists, "a character out on the night of day %d answers a present with a fist" % day, g,
              keys=("npcs", "world"))
        _, npc_id, item = min(fists)
        self.wait_for_night()
        if self.c.npcs[npc_id]["isLikeDialogue"]:
            self.favour(npc_id)  # some liking to lose
        self.put_in_mouth(item)
        self.present(npc_id, "FIST", shot="dialoguePresentUI_fist")

    # --- the whole session ---
    def pick_characters(self):
        """The quest character: on the first morning, glad to be asked, with a level quest that asks
        for an item and a loved item a supplier stocks. The second: another of the first morning's
        characters glad to be asked, with a hated item a supplier stocks."""
        g = self.game
        stocked = {e["itemId"] for r in self.c.suppliers.values() for e in r["supplyItemArrays"]}
        morning = [i for i, n in g.last["npcs"].items() if n["active"] and self.c.npcs[i]["isLikeDialogue"]]

        def items_of(npc_id, kind):
            return {e["likeItem"] for e in self.c.npcs[npc_id]["likeItemArrays"]
                    if e["presentLikeType"] == kind and e["likeItem"] in stocked}

        quest_npc = None
        for i in sorted(morning, key=lambda i: i != "NPC_7"):  # Granny Rose when she still fits
            for e in self.c.npcs[i]["questArrays"]:
                q = self.c.quests[e["questId"]]
                if q["recivedItemId"] in stocked and not q["questDialogueArrays"] and items_of(i, "GOOD"):
                    quest_npc, quest = i, (e["likeLevel"], e["questId"])
                    break
            if quest_npc:
                break
        check(quest_npc, "a first-morning character has a quest that asks for an item", g, keys=("npcs",))
        other = [i for i in morning if i != quest_npc and items_of(i, "BAD")]
        check(other, "another first-morning character hates an item a supplier stocks", g, keys=("npcs",))
        return quest_npc, quest, items_of(quest_npc, "GOOD"), other[0], items_of(other[0], "BAD")

    def play(self):
        g = self.game
        self.start()
        g.state()
        rose, (quest_level, quest_id), loved, mina, hated = self.pick_characters()
        check(self.npc(rose)["LikeLevel"] < quest_level, "%s's quest waits for a higher liking" % rose, g)

        # Meet, talk, ask a favour; then a loved present from a supplier, until the quest's level.
        self.favour(rose, first_shots=True)
        while self.npc(rose)["LikeLevel"] < quest_level:
            if self.npc(rose)["DialogueMaxCount"] < 1:
                self.next_morning_with(rose)
            got = self.take_from_supplier(loved)
            check(got, "a supplier has something %s loves" % rose, g)
            self.present(rose, "GOOD", shot="dialoguePresentUI_heart")

        # A hated present to another character (asked a favour first, so there is liking to lose).
        self.favour(mina)
        self.put_in_mouth(sorted(hated)[0])
        self.present(mina, "BAD", shot="dialoguePresentUI_bad")

        # The save point's stage, paid in items; the new stage takes effect the next morning.
        level = g.last["savePoint"]["upgradeLevel"]
        self.pay_stage()
        self.sleep()
        self.check_upgraded_morning(level + 1)

        # The quest at the new like level: offered, then completed with the item it asks for.
        self.next_morning_with(rose)
        self.quest(rose, quest_id)

        # The third reaction: a present answered with a fist, by a character out at night.
        self.fist_present()
        return g.world()["day"]


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    shots = sys.argv[3] if len(sys.argv) > 3 else ""
    if shots:
        os.makedirs(shots, exist_ok=True)
    for language in LANGUAGES:
        s = Session(sys.argv[1], sys.argv[2], language, shots)
        try:
            day = s.play()
        except Failure as e:
            print("FAIL (%s): %s\n  steps done: %s" % (language, e, s.steps), file=sys.stderr)
            return 1
        finally:
            s.game.quit()
        print("characters and upgrades (%s): ok by day %d: %s" % (language, day, "; ".join(s.steps)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
