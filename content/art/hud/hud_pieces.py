#!/usr/bin/env python3
"""Writes the play display's pieces (hud/), the sleep screen's pieces (hud/) and the shared 128 px
icons (../icons/). Interface pictures are drawn round their centre (the interface pivots them there).
Run again after a change: python3 hud_pieces.py
"""
import math
import os

INK = "#3d2c2e"
CREAM, SAND, BRICK, TERRA = "#fff4e0", "#f2d7a6", "#c96f53", "#e08a5b"
LEAF, DEEP_LEAF, SKY, SLATE = "#7fb069", "#4f8a4b", "#9fd3e6", "#5b6c8f"
WARN, HEART, GINGER, WHITE = "#f2c14e", "#e85d75", "#f0a050", "#fbf7f2"
NIGHT = "#1b2447"
OUT = {}


def put(folder, name, w, h, body, note):
    OUT[(folder, name)] = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                           f'  <!-- {note} -->\n{body}</svg>\n')


def icon(name, body, note):
    put("icons", name, 128, 128, body, note)


HEART_PATH = "M64 108 C30 84 14 66 14 46 C14 30 26 18 41 18 C51 18 59 24 64 32 C69 24 77 18 87 18 C102 18 114 30 114 46 C114 66 98 84 64 108 Z"

icon("icon_heart", f'<path d="{HEART_PATH}" fill="{HEART}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
     f'<path d="M32 40 q4 -10 14 -10" fill="none" stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/>\n',
     "Liking heart.")
icon("icon_bad", f'<path d="{HEART_PATH}" fill="{SLATE}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
     f'<path d="M64 32 L56 52 L70 62 L58 84" fill="none" stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"/>\n',
     "Broken heart: liking lost.")
icon("icon_fist", f'<rect x="26" y="40" width="76" height="58" rx="20" fill="{SAND}" stroke="{INK}" stroke-width="6"/>'
     f'<path d="M46 40 v22 M64 40 v22 M82 40 v22" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
     f'<path d="M26 70 q-12 6 -2 20 q8 8 22 0" fill="{SAND}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
     f'<path d="M14 30 l10 8 M30 16 l4 12 M104 22 l-6 12" stroke="{HEART}" stroke-width="6" stroke-linecap="round"/>\n',
     "Fist: a character who hits the cat.")
icon("icon_life", f'<path d="{HEART_PATH}" fill="{HEART}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
     f'<path d="M40 62 h14 l6 -12 l8 24 l6 -12 h14" fill="none" stroke="{WHITE}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"/>\n',
     "Life, beside the life bar.")
icon("icon_hunger", f'<path d="M16 64 q44 -44 82 0 q-38 44 -82 0 Z" fill="{SKY}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
     f'<path d="M96 64 l18 -18 v36 Z" fill="{SKY}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
     f'<circle cx="36" cy="58" r="5" fill="{INK}"/><path d="M56 48 q6 16 0 32" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n',
     "Hunger (a fish), beside the hunger bar.")
icon("icon_clock", f'<circle cx="64" cy="66" r="46" fill="{CREAM}" stroke="{INK}" stroke-width="6"/>'
     f'<path d="M64 66 V38 M64 66 L84 76" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
     f'<circle cx="64" cy="66" r="5" fill="{TERRA}"/><path d="M34 14 l-14 14 M94 14 l14 14" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n',
     "Clock, at the start of the day bar.")
icon("icon_pause", f'<rect x="34" y="26" width="22" height="76" rx="8" fill="{CREAM}" stroke="{INK}" stroke-width="6"/>'
     f'<rect x="72" y="26" width="22" height="76" rx="8" fill="{CREAM}" stroke="{INK}" stroke-width="6"/>\n',
     "Pause.")
teeth = ""
for i in range(8):
    a = i * math.pi / 4
    teeth += f'<rect x="56" y="12" width="16" height="26" rx="4" transform="rotate({i * 45} 64 64)" fill="{CREAM}" stroke="{INK}" stroke-width="6"/>'
icon("icon_settings", teeth + f'<circle cx="64" cy="64" r="36" fill="{CREAM}" stroke="{INK}" stroke-width="6"/>'
     f'<circle cx="64" cy="64" r="33" fill="{CREAM}"/><circle cx="64" cy="64" r="14" fill="{SAND}" stroke="{INK}" stroke-width="6"/>\n',
     "Settings cog.")
rows = "".join(f'<circle cx="30" cy="{y}" r="8" fill="{TERRA}" stroke="{INK}" stroke-width="5"/>'
               f'<rect x="48" y="{y - 8}" width="56" height="16" rx="8" fill="{CREAM}" stroke="{INK}" stroke-width="5"/>'
               for y in (32, 64, 96))
icon("icon_list", rows + "\n", "Character list.")


def paw(cx, cy, k, fill):
    s = f'<ellipse cx="{cx}" cy="{cy + 10 * k}" rx="{20 * k}" ry="{16 * k}" fill="{fill}"/>'
    for dx, dy in ((-24, -10), (-10, -26), (10, -26), (24, -10)):
        s += f'<ellipse cx="{cx + dx * k}" cy="{cy + dy * k}" rx="{8 * k}" ry="{9.5 * k}" fill="{fill}"/>'
    return s


icon("icon_interaction", f'<circle cx="64" cy="64" r="54" fill="{TERRA}" stroke="{INK}" stroke-width="6"/>'
     + paw(64, 70, 1.25, CREAM) + "\n",
     "Interaction paw: over a supplier the cat can use, and on the interaction button.")
icon("icon_continue", f'<path d="M34 22 L100 64 L34 106 Z" fill="{TERRA}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
     f'<path d="M46 46 L70 62" stroke="{CREAM}" stroke-width="6" stroke-linecap="round"/>\n',
     "Continue arrow under a dialogue line.")
icon("icon_sun", f'<g stroke="{INK}" stroke-width="6" stroke-linecap="round">'
     + "".join(f'<path d="M64 10 v14" transform="rotate({i * 45} 64 64)"/>' for i in range(8))
     + f'</g><circle cx="64" cy="64" r="28" fill="{WARN}" stroke="{INK}" stroke-width="6"/>\n',
     "Sun: the day end of the clock bar.")
icon("icon_moon", f'<path d="M82 18 A46 46 0 1 0 110 84 A38 38 0 0 1 82 18 Z" fill="{CREAM}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
     f'<circle cx="52" cy="70" r="6" fill="{SAND}"/><circle cx="70" cy="92" r="4" fill="{SAND}"/>\n',
     "Moon: the night end of the clock bar.")
icon("icon_rain", f'<path d="M30 78 a18 18 0 0 1 4 -36 a26 26 0 0 1 50 -6 a20 20 0 0 1 14 42 Z" fill="{CREAM}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
     f'<path d="M40 92 l-6 14 M64 92 l-6 14 M88 92 l-6 14" stroke="{SKY}" stroke-width="7" stroke-linecap="round"/>\n',
     "Rain cloud: a rainy day.")

# ---------------------------------------------------------------------------------------------------
# play display pieces

put("hud", "hud_bar_frame", 440, 48,
    f'<rect x="3" y="3" width="434" height="42" rx="21" fill="{CREAM}" stroke="{INK}" stroke-width="6"/>\n',
    "Frame of a bar (clock, life, hunger): a pill, stretched by nine-slice with 24 px ends.")
for name, fill, shade, note in [("hud_bar_fill_time", SKY, "#7fb6c9", "clock"),
                                ("hud_bar_fill_life", HEART, "#c94a60", "life"),
                                ("hud_bar_fill_hunger", GINGER, "#d9822f", "hunger")]:
    put("hud", name, 428, 36,
        f'<rect x="0" y="0" width="428" height="36" rx="18" fill="{fill}"/>'
        f'<rect x="0" y="22" width="428" height="14" rx="7" fill="{shade}"/>'
        f'<rect x="18" y="8" width="120" height="7" rx="3.5" fill="{WHITE}" fill-opacity="0.6"/>\n',
        f"Fill of the {note} bar, inside the frame; nine-slice with 18 px ends.")
put("hud", "hud_day_badge", 240, 110,
    f'<path d="M20 14 H196 L228 55 L196 96 H20 Q8 96 8 84 V26 Q8 14 20 14 Z" fill="{TERRA}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
    f'<circle cx="198" cy="55" r="8" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>'
    f'<path d="M24 82 H180" stroke="{BRICK}" stroke-width="6" stroke-linecap="round"/>\n',
    "Tag behind the days-left counter (D-9).")
for name, fill, note in [("hud_button_round", TERRA, "Round display button (pause, settings, list) under its icon."),
                         ("hud_button_round_pressed", BRICK, "Round display button, pressed.")]:
    put("hud", name, 132, 132, f'<circle cx="66" cy="70" r="58" fill="{INK}"/>'
        f'<circle cx="66" cy="62" r="56" fill="{fill}" stroke="{INK}" stroke-width="6"/>'
        f'<path d="M30 40 a44 44 0 0 1 30 -20" fill="none" stroke="{CREAM}" stroke-opacity="0.55" stroke-width="7" stroke-linecap="round"/>\n', note)
for name, fill, note in [("hud_interaction_button", TERRA, "The joystick mode's interaction button."),
                         ("hud_interaction_button_pressed", BRICK, "The interaction button, pressed.")]:
    put("hud", name, 220, 220, f'<circle cx="110" cy="116" r="98" fill="{INK}"/>'
        f'<circle cx="110" cy="106" r="96" fill="{fill}" stroke="{INK}" stroke-width="6"/>'
        + paw(110, 112, 2.0, CREAM) + "\n", note)
put("hud", "hud_effect_panel", 300, 100,
    f'<rect x="4" y="4" width="292" height="92" rx="30" fill="{CREAM}" stroke="{INK}" stroke-width="6"/>'
    f'<path d="M150 18 v64" stroke="{SAND}" stroke-width="6" stroke-linecap="round"/>\n',
    "Card behind the eating effect's two numbers (life | hunger).")
# the hit overlay: flat bands of red at the screen's edges (the one overlay allowed soft edges)
s = ""
for inset, alpha in ((0, 0.28), (36, 0.22), (80, 0.14)):
    s += (f'<path d="M0 0 H1920 V1080 H0 Z M{inset + 40} {inset + 40} H{1880 - inset} V{1040 - inset} H{inset + 40} Z" '
          f'fill="{HEART}" fill-opacity="{alpha}" fill-rule="evenodd"/>')
put("hud", "hud_under_attack", 1920, 1080, s + "\n", "Red flash round the screen's edge when the cat is hit.")

# ---------------------------------------------------------------------------------------------------
# sleep screen pieces

stars = ""
for i in range(70):
    x = (i * 397) % 1900 + 10
    y = (i * 211) % 760 + 10
    r = 2 + (i % 3)
    stars += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{CREAM}" fill-opacity="{0.5 + (i % 4) * 0.12:.2f}"/>'
roofs = ""
x = 0
heights = [220, 300, 260, 340, 240, 280, 360, 230, 310, 260, 290, 250]
for i, hgt in enumerate(heights):
    w = 170
    roofs += f'<rect x="{x}" y="{1080 - hgt}" width="{w}" height="{hgt}" fill="#141a36"/>'
    if i % 2 == 0:
        roofs += f'<polygon points="{x - 6},{1080 - hgt} {x + w / 2},{1080 - hgt - 60} {x + w + 6},{1080 - hgt}" fill="#141a36"/>'
    for wy in range(1080 - hgt + 40, 1040, 70):
        if (i + wy) % 3 == 0:
            roofs += f'<rect x="{x + 50}" y="{wy}" width="26" height="30" rx="4" fill="{WARN}" fill-opacity="0.75"/>'
    x += w - 8
put("hud", "sleep_background", 1920, 1080,
    f'<rect width="1920" height="1080" fill="{NIGHT}"/>{stars}\n{roofs}\n',
    "Sleep screen: the town's roofs under a night sky with a few lit windows.")
put("hud", "sleep_moon", 260, 260,
    f'<circle cx="130" cy="130" r="120" fill="{CREAM}" fill-opacity="0.18"/>'
    f'<path d="M160 30 A100 100 0 1 0 230 170 A82 82 0 0 1 160 30 Z" fill="{CREAM}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
    f'<circle cx="100" cy="150" r="12" fill="{SAND}"/><circle cx="140" cy="196" r="8" fill="{SAND}"/>\n',
    "Sleep screen: the moon.")
# the cat asleep on a cushion, larger than in play
cat = f'<ellipse cx="300" cy="300" rx="250" ry="46" fill="{TERRA}" stroke="{INK}" stroke-width="8"/>'
cat += f'<path d="M50 300 q0 40 250 44 q250 -4 250 -44" fill="{BRICK}" stroke="{INK}" stroke-width="8"/>'
cat += f'<ellipse cx="300" cy="292" rx="250" ry="40" fill="{TERRA}"/>'
cat += f'<ellipse cx="320" cy="236" rx="170" ry="76" fill="{GINGER}" stroke="{INK}" stroke-width="8"/>'
cat += (f'<g fill="none" stroke="#d9822f" stroke-width="14" stroke-linecap="round">'
        f'<path d="M320 166 q10 26 -4 46"/><path d="M370 170 q10 26 -4 46"/><path d="M420 184 q8 22 -4 40"/></g>')
cat += f'<path d="M470 260 C500 320 300 330 190 316" fill="none" stroke="{INK}" stroke-width="44" stroke-linecap="round"/>'
cat += f'<path d="M470 260 C500 320 300 330 190 316" fill="none" stroke="{GINGER}" stroke-width="28" stroke-linecap="round"/>'
cat += (f'<g stroke="{INK}" stroke-width="8" stroke-linejoin="round"><polygon points="110,200 104,92 184,150" fill="{GINGER}"/>'
        f'<polygon points="190,142 250,80 262,188" fill="{GINGER}"/>'
        f'<polygon points="124,178 122,122 160,152" fill="{HEART}" stroke="none"/>'
        f'<polygon points="210,148 240,116 246,172" fill="{HEART}" stroke="none"/></g>')
cat += f'<circle cx="180" cy="230" r="84" fill="{GINGER}" stroke="{INK}" stroke-width="8"/>'
cat += f'<ellipse cx="156" cy="266" rx="44" ry="28" fill="{WHITE}"/>'
cat += (f'<path d="M126 226 q14 16 28 0 M190 226 q14 16 28 0" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
        f'<polygon points="146,250 166,250 156,262" fill="{HEART}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="M104 262 l-40 -6 M104 274 l-38 10" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')
put("hud", "sleep_cat", 600, 360, cat + "\n", "Sleep screen: the cat asleep on its cushion.")
put("hud", "sleep_zzz", 200, 200,
    "".join(f'<path d="M{x} {y} h{k} l-{k} {k} h{k}" fill="none" stroke="{CREAM}" stroke-width="{k / 4:.0f}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>' for x, y, k in ((20, 140, 36), (90, 80, 48), (140, 14, 40))) + "\n",
    "Sleep screen: z's rising from the cat.")

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for (folder, name), text in OUT.items():
        d = here if folder == "hud" else os.path.join(here, "..", folder)
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, name + ".svg"), "w") as f:
            f.write(text)
    print(len(OUT), "pictures")
