#!/usr/bin/env python3
"""Runs alleypaw-bot briefly — a careless and a careful cat on a one-day SYSTEM row, two games at once —
and checks what a tuner reads from it: every run reached an ending with the game exiting cleanly, the
careful cat lay down at night (unless a car or hunger took it first) and the careless one never did, the figures add up to the runs played, and the
report's charts are well-formed SVG that the Markdown names.

Usage: bot_short.py ALLEYPAW DATA_DIR
"""
import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BOT = os.path.join(ROOT, "src", "tools", "bot", "alleypaw-bot")


def fail(what):
    print("FAIL:", what, file=sys.stderr)
    return 1


def main():
    exe, data = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as out:
        done = subprocess.run([sys.executable, BOT, exe, data, "--strategies", "careless,survivor", "--runs", "1",
                               "--jobs", "2", "--days", "1", "--seed", "3", "--out", out, "--wall-limit", "90"],
                              stderr=subprocess.PIPE, text=True)
        if done.returncode != 0:
            return fail("the bot answered %d:\n%s" % (done.returncode, done.stderr))
        with open(os.path.join(out, "balance.json"), encoding="utf-8") as f:
            report = json.load(f)
        runs = {r["strategy"]: r for r in report["runs"]}
        if sorted(runs) != ["careless", "survivor"]:
            return fail("one run per strategy, got %s" % sorted(runs))
        for name, r in runs.items():
            if not r["ending"] or r["exitCode"] != 0 or r["daysSurvived"] != 1:
                return fail("%s: an ending on day 1 and a clean exit, got %s" % (name, r))
        careful = runs["survivor"]
        lived = careful["ending"] == "ENDING_5" and careful["nightsSlept"] == 1 and careful["deathCause"] is None
        if not lived and careful["deathCause"] not in ("car", "hunger"):
            return fail("the careful cat lies down at night and lives to the survival ending, unless the day "
                        "took its life first: %s" % careful)
        if runs["careless"]["nightsSlept"] != 0:
            return fail("the careless cat never lies down: %s" % runs["careless"])
        for name, fig in report["strategies"].items():
            if sum(fig["endings"].values()) != fig["runs"] or fig["runs"] != 1:
                return fail("%s: the ending counts add up to the runs: %s" % (name, fig))
            if sum(fig["deaths"].values()) != (1 if runs[name]["deathCause"] else 0):
                return fail("%s: deaths by cause match the run: %s" % (name, fig["deaths"]))
        with open(os.path.join(out, "balance.md"), encoding="utf-8") as f:
            md = f.read()
        svgs = sorted(n for n in os.listdir(out) if n.endswith(".svg"))
        if not svgs:
            return fail("the report draws charts")
        for name in svgs:
            root = ET.parse(os.path.join(out, name)).getroot()
            if not root.tag.endswith("svg") or "](%s)" % name not in md:
                return fail("%s is an SVG chart the Markdown shows" % name)
    print("bot_short: careless %s, survivor %s" % (runs["careless"]["ending"], careful["ending"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
