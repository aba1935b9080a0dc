"""One whole run of the game played by a strategy through the automation driver, from the title to the
ending's scroll, and what it measured along the way.

The bot plays as a player would: it taps the ground, the suppliers, the characters and the save point,
reads every line and answers every window. It never uses the driver's shortcuts (`hold`, `reach`), so
what it measures is what the shipped content gives.

A strategy is a few choices over one shared player: how hungry it lets itself get, whether it sleeps,
whom it courts with what, whether it steals, and whether it hunts quest objects.
"""
import json
import math
import os
import random
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
import driver_client  # noqa: E402
from driver_client import Failure  # noqa: E402

DEATH_ENDING = "ENDING_6"
TABLES = os.path.join(ROOT, "content", "tables")
CHARACTERS = ["NPC_%d" % i for i in range(1, 9)]
MODAL_WINDOWS = ("cutSceneDialogueUI", "sleepUI", "tutorialPopUpUI", "confirmPopUpUI", "popUpUI", "itemUsePopUpUI",
                 "dialogueUI", "dialogueSelectUI", "dialogueFavorUI", "dialoguePresentUI", "savePointUpgradeUI",
                 "endingUI", "endingCollectionUI", "fadeInFadeOutUI")
TALK_WINDOWS = ("dialogueUI", "dialogueSelectUI", "dialogueFavorUI", "dialoguePresentUI", "savePointUpgradeUI")
BUBBLE_REACH = 1.2  # world units round a cat holding something where a tap opens its eat-or-drop bubble
STARVING = 25.0  # hunger below which a careful cat drops what it carries to go for food
CAR_DAMAGE = 20.0  # the SYSTEM row's playerCarCollisionDmagae
NIGHT_END = 299.0  # town clock seconds: past this, a fall in life is the missed night's penalty
# World units: how near a car may be to the cat or its next step before a careful cat waits.
CAR_CLEARANCE = 3.0
CAR_BESIDE = 1.5
# A run that takes longer than this on the wall clock is stopped and reported as stuck.
RUN_WALL_LIMIT = 3600.0


def table(name, member):
    with open(os.path.join(TABLES, name + ".json"), encoding="utf-8") as f:
        return json.load(f)[member]


class Content:
    """The shipped tables a strategy reads its choices from."""

    def __init__(self):
        self.system = table("system", "systems")[0]
        self.npcs = {r["id"]: r for r in table("npc", "npcs")}
        self.items = {r["id"]: r for r in table("item", "items")}
        self.quests = {r["id"]: r for r in table("quest", "quests")}
        self.special = {r["id"]: r for r in table("specialitem", "specialItems")}
        self.suppliers = {r["id"]: r for r in table("itemsupplier", "itemSuppliers")}
        self.stages = {r["id"]: r for r in table("savepointupgrade", "savePointUpgrade")}
        self.endings = {r["id"]: r for r in table("ending", "endings")}

    def like_type(self, npc_id, item_id):
        for e in self.npcs[npc_id]["likeItemArrays"]:
            if e["likeItem"] == item_id:
                return e["presentLikeType"]
        return "NONE"

    def food(self, item_id):
        return self.items.get(item_id)


STRATEGIES = ["careless", "survivor", "thief", "explorer"] + ["focus_" + c for c in CHARACTERS]


class Strategy:
    """The choices that set one way of playing apart from another."""

    def __init__(self, name):
        self.name = name
        self.focus = name[len("focus_"):] if name.startswith("focus_") else None
        self.careless = name == "careless"
        self.eat_below = 0.0 if self.careless else 65.0  # hunger at which it goes for food
        self.sleeps = not self.careless
        self.steals = name == "thief"
        self.explores = name == "explorer"
        self.courts = name != "careless"  # talks to the characters it meets
        self.upgrades = name in ("survivor", "explorer") or self.focus is not None


class Tracker(driver_client.Game):
    """The shared driver client that watches every look: car hits, dialogue time, liking, the day."""

    def __init__(self, exe, data, seed):
        super().__init__(exe, data, seed=seed)
        self.car_hits = 0
        self.last_car = (0, -100.0)  # the day and the town clock of the latest hit
        self._life = (0, None)  # the day and the life at the last look
        self.talk_frames = 0
        self._frame = None
        self.like_max = {}
        self.max_day = 0
        self.upgrade_max = 0
        self.in_run = {}  # the latest look inside the run (day 1 on), before the title resets the cat

    def state(self):
        s = super().state()
        if (s.get("world") or {}).get("day", 0) >= 1 and s.get("player"):
            self.in_run = s
        p = s.get("player") or {}
        w = s.get("windows", {})
        world = s.get("world") or {}
        here = (world.get("day", 0), p.get("life"))
        if self._life[0] == here[0] and None not in (self._life[1], here[1]) and \
                world.get("time", 0.0) < NIGHT_END and (self._life[1] - here[1] >= CAR_DAMAGE * 0.9 or
                                                         (here[1] <= 0 and self._life[1] - here[1] > 2.0)):
            # Only a car takes this much at once (spoiled food and fists take less, the night's end's
            # penalty comes at the clock's end); two hits between looks count as two.
            self.car_hits += max(1, round((self._life[1] - here[1]) / CAR_DAMAGE))
            self.last_car = (world.get("day", 0), world.get("time", 0.0))
        self._life = here
        frame = s.get("frame", 0)
        if self._frame is not None and any(k in w for k in TALK_WINDOWS):
            self.talk_frames += max(0, frame - self._frame)
        self._frame = frame
        for npc_id, n in (s.get("npcs") or {}).items():
            self.like_max[npc_id] = max(self.like_max.get(npc_id, 0), n.get("LikeLevel", 0))
        self.max_day = max(self.max_day, (s.get("world") or {}).get("day", 0))
        sp = s.get("savePoint") or {}
        self.upgrade_max = max(self.upgrade_max, sp.get("upgradeLevel", 0) + (1 if sp.get("isLevelUp") else 0))
        return s


class Run:
    """One run: a strategy over a seed, played to its ending."""

    def __init__(self, exe, data, seed, strategy, content, wall_limit=RUN_WALL_LIMIT):
        self.c = content
        self.s = Strategy(strategy)
        self.seed = seed
        self.rng = random.Random(seed * 7919 + STRATEGIES.index(strategy) if strategy in STRATEGIES else seed)
        self.g = Tracker(exe, data, seed)
        self.wall_limit = wall_limit
        self.eaten = {}
        self.stolen = 0
        self.stuck = 0
        self.slept = set()  # the days it lay down on
        self.intent = None  # what to choose when the current conversation asks
        self.eat_now = False  # the next eat-or-drop window eats what it can
        self.drop_now = False  # the next eat-or-drop window lets go of what it cannot eat
        self.last_day_seen = 0
        self.night_over = set()  # days whose night ended with the cat awake

    # --- looking ---
    def w(self):
        return self.g.windows()

    def p(self):
        return self.g.player()

    def world(self):
        return self.g.world()

    def press(self, widget):
        """Presses a widget; one still popping in (not yet visible) gets a few frames first."""
        if "error" not in self.g.send(cmd="press", widget=widget):
            return True
        self.g.frames(3)
        return False

    # --- the windows that ask something ---
    def answer_windows(self):
        """Answers whatever window asks the player something; True when one did."""
        w = self.w()
        g = self.g
        if "cutSceneDialogueUI" in w:
            line = w["cutSceneDialogueUI"]
            self.press("cutSceneDialogueUI/" + ("contentsEndButton" if "contentsEndButton" in line else
                                                "contentsSkipButton"))
            return True
        if "sleepUI" in w:
            self.press("sleepUI/startButton")
            g.wait(0.3)
            return True
        if "tutorialPopUpUI" in w:
            self.press("tutorialPopUpUI/exitButton")
            return True
        if "confirmPopUpUI" in w:
            hungry = self.p()["hungry"] < self.s.eat_below - 25
            take = self.s.steals or self.s.careless or hungry
            if take:
                self.stolen += 1
            self.press("confirmPopUpUI/" + ("yesButton" if take else "noButton"))
            return True
        if "popUpUI" in w:  # the sleep prompt, or a character's liking at its peak
            self.press("popUpUI/okButton")
            return True
        if "itemUsePopUpUI" in w:
            self.use_item()
            return True
        if "dialogueSelectUI" in w:
            choice = {"favour": "LikeButton", "present": "PresentButton"}.get(self.intent, "LeaveButton")
            if choice == "PresentButton" and not self.p().get("itemId"):
                choice = "LeaveButton"
            if self.press("dialogueSelectUI/" + choice):  # one still popping in is asked again
                self.intent = None
            return True
        for window in ("dialogueUI", "dialogueFavorUI", "dialoguePresentUI", "savePointUpgradeUI"):
            if window in w:
                self.read_line(window, w[window])
                return True
        return False

    def read_line(self, window, widgets):
        if window == "savePointUpgradeUI" and "giveButton" in widgets:
            held = self.p().get("itemId")
            owed = (self.g.last.get("savePoint") or {}).get("upgradeItemDic") or {}
            if held and owed.get(held, 0) > 0 and self.press(window + "/giveButton"):
                return
            self.press(window + "/exitButton")
            return
        for skip in ("skipButoon", "skipButton"):
            if skip in widgets and self.press("%s/%s" % (window, skip)):
                return
        if "nextButton" in widgets and self.press(window + "/nextButton"):
            return
        self.g.frames(2)

    def use_item(self):
        item_id = self.p().get("itemId")
        food = self.c.food(item_id) or {"hungry": 0, "life": 0}
        p = self.p()
        room = p["maxHungry"] - p["hungry"]
        edible = food["life"] >= 0 and (food["hungry"] > 0 or food["life"] > 0)
        hungry_now, self.eat_now = self.eat_now, False
        drop_now, self.drop_now = self.drop_now, False
        if drop_now and not edible:
            self.press("itemUsePopUpUI/dropButton")
        elif (hungry_now or drop_now) and edible:
            if self.press("itemUsePopUpUI/eatButton"):
                self.eaten[item_id] = self.eaten.get(item_id, 0) + 1
        elif self.keep(item_id):
            self.press("itemUsePopUpUI/exitButton")
        elif self.s.careless or (food["life"] >= 0 and (food["hungry"] > 0 or food["life"] > 0) and
                                 (room >= food["hungry"] * 0.5 or p["life"] < p["maxLife"] * 0.6)):
            if self.press("itemUsePopUpUI/eatButton"):
                self.eaten[item_id] = self.eaten.get(item_id, 0) + 1
        else:
            self.press("itemUsePopUpUI/dropButton")
        self.g.frames(2)

    def keep(self, item_id):
        """An item worth carrying: a present for the one it courts, what a quest or the save point asks."""
        if not item_id or self.s.careless:
            return False
        if item_id in self.c.special:
            return True
        p = self.p()
        if p["hungry"] < 25 and (self.c.food(item_id) or {}).get("hungry", 0) > 0:
            return False
        for q in p.get("questList", []):
            if self.c.quests[q]["recivedItemId"] == item_id:
                return True
        if self.s.focus and self.c.like_type(self.s.focus, item_id) in ("GOOD", "NORMAL"):
            return True
        if self.s.upgrades:
            owed = (self.g.last.get("savePoint") or {}).get("upgradeItemDic") or {}
            if owed.get(item_id, 0) > 0:
                return True
        return False

    # --- moving about ---
    def settle(self, limit=40):
        """Answers windows until play runs again (or the run has ended)."""
        for _ in range(limit):
            if self.ended():
                return
            if not self.answer_windows():
                w = self.w()
                if "gameUI" in w and self.world()["isDecTime"] and self.p()["enabled"]:
                    return
                self.g.wait(0.25)

    def ended(self):
        return "endingUI" in self.w() or "endingCollectionUI" in self.w()

    def in_play(self):
        w = self.w()
        return "gameUI" in w and self.world().get("isDecTime") and self.p().get("enabled") and \
            not any(k in w for k in MODAL_WINDOWS)

    def walk(self, x, y, near=0.45):
        """Taps the ground toward (x, y) in steps that stay on screen, as driver_client.walk_to does, but
        gives up as soon as play stops (a window, the night's fade, the ending) or the cat is stuck."""
        g = self.g
        still = 0
        for _ in range(30):
            if not self.in_play():
                return False
            p = g.player()
            dx, dy = x - p["x"], y - p["y"]
            d = math.hypot(dx, dy)
            if d < near or (p.get("itemId") and d < BUBBLE_REACH):
                return True  # close enough; a tap this near a cat with a full mouth lands on its bubble
            step = 3.5 if self.s.careless else 2.0
            k = min(1.0, step / d)
            tx, ty = p["x"] + dx * k, p["y"] + dy * k
            if not self.s.careless:
                self.wait_for_clear_road(p, (tx, ty))
            g.tap(tx, ty)
            g.wait(min(d, step) / max(p["moveSpeed"], 0.5) + 0.3)
            q = g.player()
            if math.hypot(q["x"] - p["x"], q["y"] - p["y"]) < 0.05:
                # A wall or water in the way: the goal itself, if walkable, has a way round.
                g.tap(x, y)
                g.wait(min(d / max(p["moveSpeed"], 0.5) * 1.5 + 0.5, 12.0))
                still += 1
                if still > 3:
                    break
        self.stuck += 1
        return False

    def wait_for_clear_road(self, at, to, clearance=CAR_CLEARANCE):
        """A careful cat standing clear of the cars waits while one is near where its next step goes (a
        few seconds at most: a car held at a crossing does not come). One already beside a car goes on:
        standing still in a lane is the worst place to be."""
        mid = ((at["x"] + to[0]) / 2, (at["y"] + to[1]) / 2)
        for _ in range(10):
            cars = self.g.last.get("cars") or []
            if not self.in_play() or any(math.hypot(c["x"] - at["x"], c["y"] - at["y"]) < CAR_BESIDE for c in cars):
                return
            if not any(min(math.hypot(c["x"] - to[0], c["y"] - to[1]), math.hypot(c["x"] - mid[0], c["y"] - mid[1]))
                       < clearance for c in cars):
                return
            self.g.wait(0.3)
            at = self.p()

    def tap_until_window(self, x, y, windows, tries=6):
        for _ in range(tries):
            self.g.tap(x, y)
            self.g.frames(2)
            if any(k in self.w() for k in windows) or self.ended():
                return True
            if not self.g.player().get("enabled", True):
                return False
            self.g.wait(0.8)
        return False

    # --- the things a player does ---
    def fetch(self, wanted=None):
        """Walks to a stocked supplier and takes what it hands out; `wanted` ranks them by their stock."""
        s = self.g.state()
        p = self.p()
        if p.get("itemId"):
            return False  # a full mouth takes nothing
        steal_ok = self.s.steals or self.s.careless or p["hungry"] < self.s.eat_below - 25
        best = None
        for sid, sup in (s.get("suppliers") or {}).items():
            if sup["supplyCount"] <= 0:
                continue
            rec = self.c.suppliers.get(sid, {})
            arr = rec.get("supplyItemArrays", [])
            total = sum(e["probability"] for e in arr) or 1
            good = sum(e["probability"] for e in arr if (wanted(e["itemId"]) if wanted else
                                                            (self.c.food(e["itemId"]) or {}).get("life", 0) >= 0))
            if wanted and good == 0:
                continue
            d = math.hypot(sup["x"] - p["x"], sup["y"] - p["y"])
            steal = rec.get("isSteal", False)
            if steal and not steal_ok:
                continue
            score = d - 8.0 * good / total + (0 if (self.s.steals or not steal) else 4.0) - (4.0 if self.s.steals
                                                                                              and steal else 0)
            if best is None or score < best[0]:
                best = (score, sid, sup)
        if best is None:
            return False
        _, sid, sup = best
        if not self.walk(sup["x"], sup["y"] - 0.45):
            return False
        before = sup["supplyCount"]
        for _ in range(5):
            self.g.tap(sup["x"], sup["y"] + 0.2)
            self.g.frames(2)
            self.settle()
            if self.ended() or self.p().get("itemId") or \
                    (self.g.last.get("suppliers") or {}).get(sid, {}).get("supplyCount", before) < before:
                break
            self.g.wait(0.8)
        if self.p().get("itemId") and "itemUsePopUpUI" not in self.w():
            self.offer_bubble()
        self.settle()
        return True

    def offer_bubble(self):
        """Opens the eat-or-drop window through the bubble over the cat."""
        p = self.p()
        self.g.tap(p["x"], p["y"] + 0.9)
        self.g.frames(2)
        self.settle()

    def talk(self, npc_id, intent):
        n = (self.g.last.get("npcs") or {}).get(npc_id)
        if not n or not n["active"] or n.get("DialogueMaxCount", 0) <= 0:
            return False
        # From the side: a tap straight above a cat with something in its mouth lands on its bubble.
        side = -0.7 if self.p()["x"] < n["x"] else 0.7
        if not self.walk(n["x"] + side, n["y"], near=0.5):
            return False
        self.intent = intent
        opened = self.tap_until_window(n["x"], n["y"] + 0.3, ("dialogueUI",), tries=6)
        if opened:
            self.settle(limit=200)
        self.intent = None
        return opened

    def sleep(self):
        sp = self.g.last.get("savePoint") or {"x": 30.0, "y": -18.0}
        if not self.walk(sp["x"], sp["y"] - 0.4):
            return False
        day = self.world()["day"]
        if self.tap_until_window(sp["x"], sp["y"] + 0.3, ("popUpUI",)):
            self.slept.add(day)
            self.settle(limit=200)
            return True
        return False

    def pay_upgrade(self):
        x, y = self.c.system["savePointUpgradeNpcX"], self.c.system["savePointUpgradeNpcY"]
        if not self.walk(x - 0.6, y + 0.1, near=0.4):
            return
        if self.tap_until_window(x, y + 0.3, ("savePointUpgradeUI",)):
            self.settle(limit=200)

    def pick_up(self, x, y):
        if self.walk(x, y - 0.3, near=0.4):
            self.g.tap(x, y)
            self.g.wait(1.0)
            self.settle()

    # --- one decision ---
    def act(self):
        s = self.g.state()
        p, world = s["player"], s["world"]
        day, t = world["day"], world["time"]
        total = self.c.system["totalTime"]
        held = p.get("itemId")
        if day != self.last_day_seen:
            if self.last_day_seen and self.last_day_seen not in self.slept:
                self.night_over.add(self.last_day_seen)
            self.last_day_seen = day

        if self.s.careless:
            return self.wander(held)

        # Vitals first: a careful cat eats before it does anything else.
        if held and not self.keep(held):
            return self.offer_bubble()
        if p["hungry"] < self.s.eat_below or p["life"] < p["maxLife"] * 0.5:
            if held and (self.c.food(held) or {}).get("hungry", 0) > 0 and (self.c.food(held) or {})["life"] >= 0:
                self.eat_now = True
                return self.offer_bubble()
            if held and p["hungry"] < STARVING:
                # Starving with something it meant to carry: it lets go, and goes for food.
                self.drop_now = True
                return self.offer_bubble()
            if not held and self.fetch():
                return
        # Late in the night it goes to bed.
        weak = p["life"] < p["maxLife"] * 0.4
        night_errand = self.s.focus and self.c.npcs[self.s.focus]["isAppearNight"] and t < total * 0.5 + 60
        if self.s.sleeps and world["night"] and (weak or not night_errand):
            if not self.sleep():
                self.g.wait(1.0)
            return
        if self.s.explores and self.explore(s):
            return
        if self.s.focus and self.court(self.s.focus, s):
            return
        if not self.s.focus and self.s.courts and self.chat(s):
            return
        if self.s.upgrades and held and ((s.get("savePoint") or {}).get("upgradeItemDic") or {}).get(held, 0) > 0:
            return self.pay_upgrade()
        if self.s.upgrades and not held and not world["night"] and p["life"] > p["maxLife"] * 0.6 and \
                self.owed_item_stocked(s):
            return
        if self.s.steals and self.fetch():
            return
        if world["night"] and self.s.sleeps:
            if not self.sleep():
                self.g.wait(1.0)
            return
        # Nothing to do: wait by the save point, off the roads.
        sp = s.get("savePoint") or {"x": 30.0, "y": -18.0}
        if math.hypot(p["x"] - sp["x"], p["y"] - sp["y"]) > 1.5:
            self.walk(sp["x"], sp["y"] - 0.4, near=0.8)
        else:
            self.g.wait(3.0)

    def wander(self, held):
        """The careless cat: runs about the town, eats whatever comes into its mouth, never lies down."""
        if held:
            return self.offer_bubble()
        s = self.g.last
        places = [(v["x"], v["y"]) for v in (s.get("suppliers") or {}).values()]
        places += [(v["x"], v["y"]) for v in (s.get("npcs") or {}).values() if v.get("active")]
        x, y = self.rng.choice(places)
        if self.walk(x + self.rng.uniform(-1, 1), y - 0.45 + self.rng.uniform(-1, 1), near=0.8):
            if self.rng.random() < 0.4:
                self.g.tap(x, y + 0.2)
                self.g.frames(2)
                self.settle()
        self.g.wait(self.rng.uniform(0.5, 4.0))

    def chat(self, s):
        """A friendly cat asks a favour of whoever stands near and still has time for it."""
        p = s["player"]
        near = [(math.hypot(n["x"] - p["x"], n["y"] - p["y"]), i) for i, n in (s.get("npcs") or {}).items()
                if n["active"] and n.get("DialogueMaxCount", 0) > 0 and i in self.c.npcs]
        if not near:
            return False
        _, npc_id = min(near)
        rec = self.c.npcs[npc_id]
        held = p.get("itemId")
        intent = "present" if held and self.c.like_type(npc_id, held) in ("GOOD", "NORMAL") else \
            ("favour" if rec["isLikeDialogue"] else "leave")
        return self.talk(npc_id, intent)

    def court(self, npc_id, s):
        """The focused cat: every conversation the character has left today goes to it, with a loved
        present where a supplier gives one, a favour where the character likes being asked."""
        n = (s.get("npcs") or {}).get(npc_id)
        if not n or not n["active"] or n.get("DialogueMaxCount", 0) <= 0:
            return False
        held = s["player"].get("itemId")
        kind = self.c.like_type(npc_id, held) if held else "NONE"
        rec = self.c.npcs[npc_id]
        if kind == "GOOD" or (kind == "NORMAL" and not rec["isLikeDialogue"]):
            return self.talk(npc_id, "present")
        if not held and self.fetch(lambda i: self.c.like_type(npc_id, i) == "GOOD"):
            held = self.p().get("itemId")
            if held and self.c.like_type(npc_id, held) in ("GOOD", "NORMAL"):
                return self.talk(npc_id, "present")
            return True
        return self.talk(npc_id, "favour" if rec["isLikeDialogue"] else ("present" if held else "leave"))

    def explore(self, s):
        """The explorer: takes every quest, hunts the objects they send it after, picks up what lies about."""
        p = s["player"]
        held = p.get("itemId")
        for q in p.get("questList", []):
            quest = self.c.quests[q]
            if quest["specialItemId"] and held == quest["specialItemId"]:
                return self.talk(quest["npcId"], "leave")
        for q in p.get("questList", []):
            sid = self.c.quests[q]["specialItemId"]
            if sid and not held and sid in self.c.special:
                return self.pick_up(self.c.special[sid]["x"], self.c.special[sid]["y"]) or True
        lying = [i for i in (s.get("items") or []) if not held]
        if lying:
            near = min(lying, key=lambda i: math.hypot(i["x"] - p["x"], i["y"] - p["y"]))
            if math.hypot(near["x"] - p["x"], near["y"] - p["y"]) < 25:
                self.pick_up(near["x"], near["y"])
                return True
        return self.chat(s)

    def owed_item_stocked(self, s):
        owed = [i for i, k in ((s.get("savePoint") or {}).get("upgradeItemDic") or {}).items() if k > 0]
        if not owed or s["player"]["hungry"] < 40:
            return False
        return self.fetch(lambda i: i in owed)

    # --- the whole run ---
    def play(self):
        start = time.monotonic()
        result = {"strategy": self.s.name, "seed": self.seed}
        try:
            driver_client.start_from_title(self.g)
            while time.monotonic() - start < self.wall_limit:
                self.settle(limit=400)
                if self.ended():
                    break
                self.act()
            result.update(self.outcome())
        except (Failure, OSError, ValueError) as e:
            result.update(self.outcome())
            result["error"] = str(e)[:500]
        finally:
            code = self.quit()
        result["exitCode"] = code
        result["wallSeconds"] = round(time.monotonic() - start, 1)
        return result

    def outcome(self):
        endings = ((self.g.last or {}).get("endings") or {}).get("clearEndingList") or []
        s = self.g.in_run or {}
        ending = endings[-1] if endings else None
        p = s.get("player") or {}
        world = s.get("world") or {}
        kind = None
        if ending:
            row = self.c.endings.get(ending, {})
            kind = "character" if row.get("npcId", "NO_NPC") != "NO_NPC" else \
                ("death" if ending == DEATH_ENDING else "survival")
        cause = None
        if p.get("life", 1) <= 0 or ending == DEATH_ENDING:
            day, at = self.g.last_car
            if day == world.get("day") and world.get("time", 0) - at < 12.0:
                cause = "car"
            elif world.get("day") in self.night_over or (world.get("time", 0) >= self.c.system["totalTime"] - 1 and
                                                         world.get("day") not in self.slept):
                cause = "missed night"
            elif p.get("hungry", 1) <= 0:
                cause = "hunger"
            else:
                cause = "other"
        return {
            "ending": ending,
            "endingKind": kind,
            "stuck": ending is None,
            "daysSurvived": self.g.max_day,
            "deathCause": cause,
            "likeLevels": dict(self.g.like_max),
            "questsCompleted": list(p.get("clearQuestList") or []),
            "upgradeStage": self.g.upgrade_max,
            "foodEaten": dict(self.eaten),
            "nightsSlept": len(self.slept),
            "stolen": self.stolen,
            "carHits": self.g.car_hits,
            "talkSeconds": round(self.g.talk_frames / 60.0, 1),
            "walksStuck": self.stuck,
        }

    def quit(self):
        try:
            self.g.quit()
        except Exception:  # a game that died under us: its exit code says how
            try:
                self.g.proc.kill()
            except OSError:
                pass
        try:
            return self.g.proc.wait(timeout=60)
        except Exception:
            self.g.proc.kill()
            return self.g.proc.wait()
