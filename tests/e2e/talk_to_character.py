#!/usr/bin/env python3
"""Talks to a character in the running game through the automation driver: walk up to Granny Rose by
tapping her, tap her again once in reach, read her first conversation through to its end with skip and
next, and check that play resumes and the conversation was spent.

Usage: talk_to_character.py ALLEYPAW DATA_DIR
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from driver_client import Failure, Game, start_from_title  # noqa: E402

CHARACTER = "NPC_7"  # Granny Rose stands by the fountain from the first morning


def main():
    game = Game(sys.argv[1], sys.argv[2], seed=3)
    start_from_title(game)
    game.send(cmd="wait", seconds=3)
    rose = game.state()["npcs"][CHARACTER]
    before = rose["DialogueMaxCount"]
    if not rose["active"] or before < 1:
        raise SystemExit(f"FAIL: {CHARACTER} should stand in the town with conversations to give: {rose}")

    windows = {}
    for _ in range(3):  # the first tap walks up to her, a tap in reach starts the talk
        game.send(cmd="tap", world=[rose["x"], rose["y"] + 0.5])
        game.send(cmd="wait", seconds=3)
        windows = game.state()["windows"]
        if "dialogueUI" in windows:
            break
    if "dialogueUI" not in windows:
        raise SystemExit(f"FAIL: tapping {CHARACTER} in reach opened no conversation: {sorted(windows)}")
    if windows["dialogueUI"]["speakerText"]["text"] != "Granny Rose":
        raise SystemExit(f"FAIL: the conversation names the wrong speaker: {windows['dialogueUI']}")
    if game.state()["world"]["isDecTime"]:
        raise SystemExit("FAIL: the clock should stand still while the cat listens")

    for _ in range(40):  # skip finishes a line, next moves on; the last next ends the talk
        if "dialogueUI" not in game.state()["windows"]:
            break
        game.send(cmd="press", widget="dialogueUI/skipButoon")
        game.send(cmd="wait", seconds=0.3)
        game.send(cmd="press", widget="dialogueUI/nextButton")
        game.send(cmd="wait", seconds=0.3)
    s = game.state()
    if "dialogueSelectUI" in s["windows"]:
        # A first talk may end on the choice of leaving, asking a favour or giving a present: leave.
        game.send(cmd="press", widget="dialogueSelectUI/LeaveButton")
        game.send(cmd="wait", seconds=0.5)
        s = game.state()
    for window in ("dialogueUI", "dialogueSelectUI", "dialogueBackgroundUI"):
        if window in s["windows"]:
            raise SystemExit(f"FAIL: {window} should be closed after the talk: {s['windows'][window]}")
    if not s["world"]["isDecTime"]:
        raise SystemExit("FAIL: the clock should run again after the talk")
    after = s["npcs"][CHARACTER]["DialogueMaxCount"]
    if after != before - 1:
        raise SystemExit(f"FAIL: the talk should spend one conversation: {before} -> {after}")
    game.send(cmd="quit")
    print("PASS: talked to", CHARACTER)


if __name__ == "__main__":
    try:
        main()
    except Failure as e:
        raise SystemExit("FAIL: %s" % e)
