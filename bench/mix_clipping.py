#!/usr/bin/env python3
"""Counts the samples that hit full scale in a minute of play, mixed as the game's mixer would: the day
music looping with effects laid over it at random moments, each voice at the mixer's voice gain, summed
and clamped to 16 bits. Usage: bench/mix_clipping.py SOUND_DIR [VOICE_GAIN] [EFFECTS_PER_MINUTE] [SEED]
The shipped sounds are Ogg Vorbis: they are decoded with our synthesiser (ALLEYPAW_SYNTH, by default
build/src/tools/synth/alleypaw-synth), so the mix is of what the game plays, coding losses included.
"""
import array
import os
import random
import subprocess
import sys
import tempfile
import wave

SYNTH = os.environ.get("ALLEYPAW_SYNTH", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build",
                                                      "src", "tools", "synth", "alleypaw-synth"))

EFFECTS = ["button", "pick_up", "supply", "toast", "car_horn", "car_hit", "punch", "achievement",
           "npc_1_greeting", "npc_2_greeting", "npc_3_greeting", "npc_7_greeting", "npc_upgrade_greeting"]


def stereo(path):
    if not os.path.exists(path) and os.path.exists(path[:-4] + ".ogg"):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "decoded.wav")
            subprocess.run([SYNTH, "--decode", path[:-4] + ".ogg", out], check=True)
            return stereo(out)
    with wave.open(path) as w:
        data = array.array("h", w.readframes(w.getnframes()))
        if w.getnchannels() == 1:  # the mixer plays a mono clip on both sides
            data = array.array("h", (s for s in data for _ in (0, 1)))
    return data


def main():
    folder = sys.argv[1]
    gain = float(sys.argv[2]) if len(sys.argv) > 2 else 1.0
    per_minute = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    rate, seconds = 44100, 60
    music = stereo(f"{folder}/bgm_day.wav")
    n = rate * seconds * 2
    mix = [music[i % len(music)] * gain for i in range(n)]
    for _ in range(per_minute):
        clip = stereo(f"{folder}/{rng.choice(EFFECTS)}.wav")
        at = rng.randrange(0, n - len(clip)) & ~1
        for i, s in enumerate(clip):
            mix[at + i] += s * gain
    clipped = sum(1 for s in mix if s >= 32767 or s <= -32768)
    peak = max(abs(s) for s in mix) / 32768
    print(f"voice gain {gain}: {clipped} samples at full scale in {seconds} s, mix peak {peak:.2f} of full scale")


main()
