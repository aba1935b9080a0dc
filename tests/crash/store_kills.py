#!/usr/bin/env python3
"""The store under SIGKILL: plays the game headless on a file store through the automation driver, kills
it at random moments of play and of the end-of-day flush, restarts it on what the kill left, and checks
each time that the store reads as the last completed save or the one before: never damaged, never mixed.

Every life runs the same commands from the store it finds: start-up, a day waited through to the forced
sleep at the end of the night (whose save is one commit), the sleep screen's start, the next morning.
Headless runs are deterministic for a given store and seed, so a life played to its end without a kill
(the reference, made once per starting store) tells which rows the store holds after each command. A
killed life must leave exactly the rows of the last reference snapshot before the kill or of the one
before it, pass SQLite's integrity check, and come up again in the game with every record it holds
listed by the driver's `store` member and the day the save was made for. Half the kills fall inside
the command that holds the flush. A run starts afresh after three days, so neither the rainy days nor
the ending come into play.

Usage: store_kills.py ALLEYPAW DATA_DIR [--kills N] [--seed S] [--keep DIR]
The long run, 1000 kills: tests/crash/store_kills.py build/alleypaw build/data
Prints one line per ten kills and a closing figure; exits 1 on the first store that is wrong.
"""
import argparse
import base64
import hashlib
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

SIDE_FILES = ("", "-wal", "-shm", "-journal")
# The shipped SYSTEM row: a 300 s day whose night ends in a forced sleep (and its save) at 300 s.
# Start-up (the title's start, the control choice, the intro) takes a number of frames that depends on
# how soon the texts load (a thread): the steps after it count from the first frame of play, so every
# life of a store plays the same frames from there.
STARTUP = "start-up"
SLEEP_SCREEN = "sleep screen"
EAT = "eat"  # a cat left unfed dies on its second day, which ends the run
FOOD = "FISH"
PLAN = [STARTUP]
for _ in range(6):
    PLAN += [EAT, {"cmd": "wait", "seconds": 50}]
PLAN[-1] = {"cmd": "wait", "seconds": 48}
PLAN += [
    {"cmd": "wait", "seconds": 4},  # holds the forced sleep at the night's end and its flush
    SLEEP_SCREEN,
    {"cmd": "wait", "seconds": 2},
]
FLUSH_COMMAND = len(PLAN) - 3
FRESH_AFTER_DAY = 4


class Failure(Exception):
    pass


def rows(store):
    """The committed rows of the store file, sorted, or [] when there is none yet."""
    if not os.path.exists(store):
        return []
    db = sqlite3.connect(store, timeout=30)
    try:
        if db.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
            raise Failure("%s fails SQLite's integrity check" % store)
        tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type='table'")]
        if not tables:
            return []
        return sorted(db.execute("SELECT name, value FROM preferences").fetchall())
    finally:
        db.close()


def world_row_name(data):
    """Where the world record lives: MD5 of its member name and the key-name salt (SecureStore's rule).
    The record holds the wall-clock time of the last sleep, the one value two runs never share."""
    with open(os.path.join(data, "cipher.json")) as f:
        config = json.load(f)
    salt = hashlib.pbkdf2_hmac("sha1", config["keyNamePassPhrase"].encode(), bytes.fromhex(config["salt"]), 1000, 16)
    return hashlib.md5(("OBJECT_WORLD_DATA" + base64.b64encode(salt).decode()).encode()).hexdigest()


def digest(snapshot):
    return hashlib.sha1(json.dumps(snapshot, default=str).encode()).hexdigest()[:12]


def name(step):
    return json.dumps(step) if isinstance(step, dict) else step


def differences(a, b):
    """The names whose values differ between two snapshots, for a failure's message."""
    da, db = dict(a), dict(b)
    return sorted(n[:12] for n in set(da) | set(db) if da.get(n) != db.get(n))


def copy_store(src, dst):
    for suffix in SIDE_FILES:
        if os.path.exists(dst + suffix):
            os.remove(dst + suffix)
        if os.path.exists(src + suffix):
            shutil.copyfile(src + suffix, dst + suffix)


class Life:
    """One launch of the game on `store`, answering the driver's commands."""

    def __init__(self, exe, data, store, seed):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
        self.proc = subprocess.Popen(
            [exe, "--headless", "--data", data, "--store", store, "--seed", str(seed), "--size", "960x540",
             "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)

    def send(self, cmd):
        self.proc.stdin.write(json.dumps(cmd) + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise Failure("the game stopped answering after %s: %s" % (json.dumps(cmd), self.proc.stderr.read()))
        answer = json.loads(line)
        if "error" in answer:
            raise Failure("%s answered %s" % (json.dumps(cmd), answer["error"]))
        return answer

    def state(self):
        s = self.send({"cmd": "state"})
        return {"day": s.get("world", {}).get("day"), "store": s.get("store", [])}

    def step(self, step):
        """Plays one step of the plan to its end."""
        if step == STARTUP:
            # Through the title as a player goes: start, touch control when asked, the intro skipped.
            for _ in range(1200):
                s = self.send({"cmd": "state"})
                if s.get("player", {}).get("enabled"):
                    return
                windows = s.get("windows", {})
                if "fadeInFadeOutUI" not in windows:
                    if "selectControlUI" in windows:
                        self.send({"cmd": "press", "widget": "selectControlUI/touchButton"})
                    elif "cutSceneDialougeSkipUI" in windows:
                        self.send({"cmd": "press", "widget": "cutSceneDialougeSkipUI/skipButton"})
                    elif "homeTitleUI" in windows:
                        self.send({"cmd": "press", "widget": "homeTitleUI/startGameButton"})
                self.send({"cmd": "frames", "n": 1})
            raise Failure("the cat never woke up: %s" % json.dumps(s)[:400])
        if step == EAT:
            self.send({"cmd": "hold", "item": FOOD})
            self.send({"cmd": "frames", "n": 2})
            p = self.send({"cmd": "state"})["player"]
            self.send({"cmd": "tap", "world": [p["x"], p["y"] + 0.9]})  # the bubble over the cat
            self.send({"cmd": "frames", "n": 2})
            if "itemUsePopUpUI" in self.send({"cmd": "state"}).get("windows", {}):
                self.send({"cmd": "press", "widget": "itemUsePopUpUI/eatButton"})
            else:
                self.send({"cmd": "hold", "item": None})
            self.send({"cmd": "frames", "n": 1})
            return
        if step == SLEEP_SCREEN:
            for _ in range(120):
                s = self.send({"cmd": "state"})
                if "sleepUI" in s.get("windows", {}):
                    self.send({"cmd": "press", "widget": "sleepUI/startButton"})
                    return
                self.send({"cmd": "frames", "n": 5})
            raise Failure("the sleep screen never showed: %s" % json.dumps({k: s.get(k) for k in ("world", "windows")})[:600])
        self.send(step)

    def begin(self, step):
        """Starts a step without waiting for it to end, for a kill to fall inside it."""
        cmd = step if isinstance(step, dict) else {"cmd": "frames", "n": 60}
        self.proc.stdin.write(json.dumps(cmd) + "\n")
        self.proc.stdin.flush()

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()
        self.proc.stdin.close()
        self.proc.stdout.close()
        self.proc.stderr.close()

    def quit(self):
        self.send({"cmd": "quit"})
        self.proc.stdin.close()
        if self.proc.wait(timeout=60) != 0:
            raise Failure("the game exited %d: %s" % (self.proc.returncode, self.proc.stderr.read()))
        self.proc.stdout.close()
        self.proc.stderr.close()


class Harness:
    def __init__(self, exe, data, seed, folder):
        self.exe, self.data, self.seed = exe, data, seed
        self.folder = folder
        self.store = os.path.join(folder, "store.sqlite")
        self.world = world_row_name(data)
        self.references = {}  # digest of the starting rows -> the reference life
        self.saved_day = {}  # digest of an end-of-day save's rows -> the day it ended

    def masked(self, snapshot):
        """The rows with the world record's value hidden: what two runs of the same life share."""
        return [(n, "<world record>" if n == self.world else v) for n, v in snapshot]

    def reference(self, start):
        """Plays a whole life without a kill on a copy of the store: the state it comes up in, the rows
        after each command (index 0: before the first), and each command's wall time."""
        key = digest(self.masked(start))
        if key in self.references:
            return self.references[key]
        copy = os.path.join(self.folder, "reference.sqlite")
        copy_store(self.store, copy)
        life = Life(self.exe, self.data, copy, self.seed)
        ref = {"after": [rows(copy)], "seconds": []}
        for i, step in enumerate(PLAN):
            t = time.monotonic()
            life.step(step)
            ref["seconds"].append(time.monotonic() - t)
            ref["after"].append(rows(copy))
            if i == 0:
                ref["up"] = life.state()
        life.quit()
        self.check_comes_up(start, ref["up"], "the reference")
        self.references[key] = ref
        return ref

    def check_comes_up(self, start, up, who):
        """The game reads back what the store holds: every record a listed member, the saved day's next."""
        records = [name for name, _ in start if len(name) == 32 and all(c in "0123456789abcdef" for c in name)]
        listed = [name for name in up["store"] if name.startswith("OBJECT_")]
        if len(listed) != len(records):
            raise Failure("%s came up listing %s for a store of %d records" % (who, up["store"], len(records)))
        expected = self.saved_day.get(digest(self.masked(start)))
        if expected is not None and up["day"] != expected + 1:
            raise Failure("%s came up on day %s from the save of day %d" % (who, up["day"], expected))

    def run(self, kills, rng, report):
        flush_kills = changed = 0
        for k in range(1, kills + 1):
            start = rows(self.store)
            if self.saved_day.get(digest(self.masked(start)), 0) + 1 >= FRESH_AFTER_DAY:
                for suffix in SIDE_FILES:
                    if os.path.exists(self.store + suffix):
                        os.remove(self.store + suffix)
                start = rows(self.store)
            ref = self.reference(start)
            saved = ref["after"][FLUSH_COMMAND + 1]
            if saved != ref["after"][FLUSH_COMMAND]:
                self.saved_day.setdefault(digest(self.masked(saved)), ref["up"]["day"])

            # Where to kill: inside the flush's command half the time, else anywhere in the life.
            if rng.random() < 0.5:
                at = FLUSH_COMMAND
                flush_kills += 1
            else:
                at = rng.choices(range(len(PLAN)), weights=[s + 1e-3 for s in ref["seconds"]])[0]
                # Start-up goes through the title, whose settings are several commits in a row: a kill
                # there may leave any prefix of them, which this reference does not tell apart; the
                # kills fall in play and in the flush instead.
                if not isinstance(PLAN[at], dict):
                    at = FLUSH_COMMAND
            delay = rng.uniform(0, ref["seconds"][at] * 1.1)

            life = Life(self.exe, self.data, self.store, self.seed)
            for i in range(at):
                life.step(PLAN[i])
                if i == 0 and life.state() != ref["up"]:
                    raise Failure("life %d came up as %s, its reference as %s" % (k, life.state(), ref["up"]))
                if self.masked(rows(self.store)) != self.masked(ref["after"][i + 1]):
                    raise Failure("life %d: after %s the store differs from its reference (the run is not "
                                  "deterministic)" % (k, name(PLAN[i])))
            life.begin(PLAN[at])
            time.sleep(delay)
            life.kill()

            left = rows(self.store)
            # The kill fell during command `at`: its end's rows (if it finished) or those it began with.
            # The world record's own bytes are checked when the next life comes up on the saved day's next.
            allowed = [self.masked(ref["after"][at + 1]), self.masked(ref["after"][at])]
            if self.masked(left) not in allowed or (self.masked(left) == self.masked(start) and left != start):
                which = [i for i, s in enumerate(ref["after"]) if self.masked(s) == self.masked(left)]
                raise Failure("kill %d during %s left rows %s, matching reference snapshots %s; allowed %s "
                              "(differing in %s)" % (k, name(PLAN[at]), digest(left), which,
                                                     [digest(a) for a in allowed],
                                                     [differences(left, a) for a in allowed]))
            if left != start:
                changed += 1
            if k % 10 == 0 or k == kills:
                report("%d kills: %d in the flush's command, %d left a newer save than they began with, "
                       "%d starting stores" % (k, flush_kills, changed, len(self.references)))
        return flush_kills, changed


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("exe")
    ap.add_argument("data")
    ap.add_argument("--kills", type=int, default=1000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--keep", help="a folder to keep the stores in (else a temporary one)")
    args = ap.parse_args()
    folder = args.keep or tempfile.mkdtemp(prefix="alleypaw_kills_")
    os.makedirs(folder, exist_ok=True)
    started = time.monotonic()
    try:
        harness = Harness(os.path.abspath(args.exe), os.path.abspath(args.data), 3, folder)
        flush, changed = harness.run(args.kills, random.Random(args.seed), lambda s: print(s, flush=True))
    except Failure as e:
        print("FAIL: %s (stores in %s)" % (e, folder), file=sys.stderr)
        return 1
    print("store_kills: %d kills (%d in the flush's command, %d after a save completed), 0 stores lost, "
          "damaged or mixed, in %.0f s" % (args.kills, flush, changed, time.monotonic() - started))
    if not args.keep:
        shutil.rmtree(folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
