#!/usr/bin/env python3
"""Writes more food sources (stocked and empty), food, quest objects and their animation controllers.

Pictures go beside this script, controllers to ../../anim/. Every supplier controller has the states
"enable" (stocked) and "disable" (empty); every quest object's has "enable".
Run again after a change: python3 world_pieces.py
"""
import json
import os

INK = "#3d2c2e"
CREAM, SAND, BRICK, TERRA = "#fff4e0", "#f2d7a6", "#c96f53", "#e08a5b"
LEAF, DEEP_LEAF, SKY, SLATE = "#7fb069", "#4f8a4b", "#9fd3e6", "#5b6c8f"
WARN, HEART, ASPHALT, WHITE = "#f2c14e", "#e85d75", "#6b6570", "#fbf7f2"
PICTURES, CONTROLLERS = {}, {}


def put(name, w, h, body, note):
    PICTURES[name] = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                      f'  <!-- {note} -->\n{body}</svg>\n')


def shadow(cx, cy, rx, ry=6):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{INK}" fill-opacity="0.22"/>\n'


def supplier(name, w, h, base, stocked, note):
    put(name, w, h, base + stocked, note + " Stocked.")
    put(name + "_empty", w, h, base, note + " Empty.")
    CONTROLLERS[name] = {
        "defaultState": "enable",
        "states": [{"name": "enable", "clip": "stocked"}, {"name": "disable", "clip": "empty"}],
        "clips": {"stocked": {"length": 1, "loop": True, "tracks": [{"property": "sprite", "keys": [[0, name]]}]},
                  "empty": {"length": 1, "loop": True, "tracks": [{"property": "sprite", "keys": [[0, name + "_empty"]]}]}}}


# a bowl a neighbour fills for the strays
base = shadow(50, 52, 44, 7)
base += f'<path d="M10 30 Q12 52 50 52 Q88 52 90 30 Z" fill="{HEART}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
base += f'<ellipse cx="50" cy="30" rx="40" ry="10" fill="#c94a60" stroke="{INK}" stroke-width="4"/>'
base += f'<path d="M40 44 q5 4 10 0 q5 4 10 0" fill="none" stroke="{CREAM}" stroke-width="3" stroke-linecap="round"/>\n'
food = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#b9794a" stroke="{INK}" stroke-width="2"/>'
               for x, y in ((34, 27), (44, 24), (56, 25), (66, 28), (40, 31), (52, 31), (62, 32), (48, 20), (58, 20)))
supplier("supplier_cat_bowl", 100, 60, base, food + "\n", "A bowl of kibble a neighbour leaves out.")

# bread basket by the bakery door
base = shadow(60, 82, 52, 7)
base += f'<path d="M12 40 H108 L98 82 H22 Z" fill="{SAND}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
base += "".join(f'<path d="M{x} 42 L{x + 4} 80" stroke="#d9bf8f" stroke-width="3"/>' for x in range(28, 100, 14))
base += f'<path d="M16 54 H104 M19 68 H101" stroke="#d9bf8f" stroke-width="3"/>'
base += f'<rect x="8" y="34" width="104" height="10" rx="5" fill="#dcbd8a" stroke="{INK}" stroke-width="4"/>\n'
loaves = (f'<path d="M20 38 q0 -22 26 -22 q26 0 26 22 Z" fill="{TERRA}" stroke="{INK}" stroke-width="4"/>'
          f'<path d="M52 38 q2 -28 30 -26 q26 2 22 26 Z" fill="#d9824f" stroke="{INK}" stroke-width="4"/>'
          f'<path d="M34 24 l4 8 M46 22 l4 8 M70 20 l4 8 M84 20 l4 8" stroke="{CREAM}" stroke-width="3" stroke-linecap="round"/>\n')
supplier("supplier_bread_basket", 120, 90, base, loaves, "The bakery's bread basket by the door (taking from it is stealing).")

# a sausage grill on the square
base = shadow(80, 144, 70, 8)
base += f'<rect x="26" y="86" width="10" height="58" fill="{SLATE}" stroke="{INK}" stroke-width="3"/>'
base += f'<rect x="124" y="86" width="10" height="58" fill="{SLATE}" stroke="{INK}" stroke-width="3"/>'
base += f'<path d="M14 70 H146 L136 98 H24 Z" fill="{ASPHALT}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
base += f'<rect x="10" y="62" width="140" height="12" rx="5" fill="#4a4650" stroke="{INK}" stroke-width="4"/>'
base += "".join(f'<path d="M{x} 62 v12" stroke="#8a8590" stroke-width="3"/>' for x in range(24, 146, 14))
base += f'<path d="M0 40 L160 40 L148 14 L12 14 Z" fill="{HEART}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
base += "".join(f'<path d="M{12 + i * 34} 14 L{i * 40} 40 L{i * 40 + 20} 40 L{12 + i * 34 + 17} 14 Z" fill="{CREAM}"/>' for i in range(4))
base += f'<path d="M0 40 L160 40 L148 14 L12 14 Z" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
base += f'<rect x="14" y="40" width="6" height="24" fill="{SLATE}"/><rect x="140" y="40" width="6" height="24" fill="{SLATE}"/>\n'
sausages = "".join(f'<rect x="{x}" y="54" width="30" height="11" rx="5.5" fill="#c0583f" stroke="{INK}" stroke-width="3"/>'
                   for x in (26, 62, 98))
sausages += f'<path d="M50 48 q-4 -8 0 -14 M86 48 q-4 -8 0 -14" fill="none" stroke="{CREAM}" stroke-width="3" stroke-linecap="round" stroke-opacity="0.8"/>\n'
supplier("supplier_grill_stall", 160, 152, base, sausages, "A sausage grill on the square (taking from it is stealing).")

# green recycling bin with a lid that does not shut
base = shadow(48, 112, 42, 6)
base += f'<rect x="12" y="40" width="72" height="70" rx="6" fill="{DEEP_LEAF}" stroke="{INK}" stroke-width="4"/>'
base += f'<path d="M36 64 l10 -10 l10 10 M46 54 v22" fill="none" stroke="{CREAM}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>'
base += f'<circle cx="24" cy="110" r="6" fill="{INK}"/><circle cx="72" cy="110" r="6" fill="{INK}"/>'
base += f'<rect x="6" y="30" width="84" height="12" rx="5" fill="{LEAF}" stroke="{INK}" stroke-width="4" transform="rotate(-10 48 36)"/>\n'
scraps = (f'<path d="M24 34 q6 -16 18 -10 l4 8 Z" fill="{SAND}" stroke="{INK}" stroke-width="3"/>'
          f'<path d="M50 30 q10 -14 22 -4 l-4 8 Z" fill="{SKY}" stroke="{INK}" stroke-width="3"/>\n')
supplier("supplier_recycle_bin", 96, 120, base, scraps, "A recycling bin in an alley, something left on top.")

# the fish shop's crate at the back door
base = shadow(60, 76, 54, 7)
base += f'<path d="M8 34 H112 V76 H8 Z" fill="#c98e62" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
base += f'<path d="M8 48 H112 M8 62 H112" stroke="#a8704f" stroke-width="3"/>'
base += f'<rect x="4" y="28" width="112" height="10" rx="4" fill="#dba77a" stroke="{INK}" stroke-width="4"/>\n'
ice = f'<path d="M12 30 q12 -10 24 0 q12 -10 24 0 q12 -10 24 0 q12 -10 24 0" fill="{WHITE}" stroke="{INK}" stroke-width="3"/>'
fishes = "".join(f'<path d="M{x} 22 q10 -10 22 0 q-12 10 -22 0 Z M{x + 22} 22 l7 -6 v12 Z" fill="{SKY}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                 for x in (16, 50, 80))
supplier("supplier_fish_crate", 120, 84, base, ice + fishes + "\n", "Fish on ice in a crate behind the fish shop (taking from it is stealing).")

# a picnic basket left in the park
base = shadow(56, 70, 50, 6)
base += f'<path d="M14 36 H98 L92 70 H20 Z" fill="{TERRA}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
base += "".join(f'<path d="M{x} 38 L{x + 3} 68" stroke="{BRICK}" stroke-width="3"/>' for x in range(28, 92, 12))
base += f'<path d="M24 36 Q56 -4 88 36" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
base += f'<path d="M24 36 Q56 -4 88 36" fill="none" stroke="{SAND}" stroke-width="4" stroke-linecap="round"/>\n'
cloth = (f'<path d="M18 36 L40 22 L62 34 L84 20 L96 36 Z" fill="{CREAM}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
         f'<path d="M30 30 h8 M52 30 h8 M74 28 h8" stroke="{HEART}" stroke-width="4" stroke-linecap="round"/>\n')
supplier("supplier_picnic_basket", 112, 78, base, cloth, "A picnic basket in the park, the cloth still on top (taking from it is stealing).")

# ---------------------------------------------------------------------------------------------------
# more food

put("item_cheese", 76, 56, shadow(38, 50, 32, 5)
    + f'<path d="M8 44 L8 24 L66 10 L68 44 Z" fill="{WARN}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    + f'<path d="M8 24 L66 10 L68 20 Z" fill="#f6d27a" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    + f'<circle cx="26" cy="34" r="4.5" fill="#d9a936"/><circle cx="48" cy="30" r="3.5" fill="#d9a936"/><circle cx="54" cy="38" r="3" fill="#d9a936"/>\n',
    "A wedge of cheese.")
put("item_egg", 50, 60, shadow(25, 54, 20, 4)
    + f'<path d="M25 6 C40 6 44 30 44 38 C44 50 36 54 25 54 C14 54 6 50 6 38 C6 30 10 6 25 6 Z" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>'
    + f'<path d="M15 22 q3 -8 8 -10" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/>\n',
    "A boiled egg.")
put("item_chicken", 84, 56, shadow(42, 50, 34, 5)
    + f'<path d="M58 20 L74 10 M58 26 L76 22" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>'
    + f'<path d="M58 20 L74 10 M58 26 L76 22" stroke="{CREAM}" stroke-width="5" stroke-linecap="round"/>'
    + f'<path d="M10 34 C10 16 36 10 54 18 C66 24 64 38 52 44 C36 52 10 50 10 34 Z" fill="#d9824f" stroke="{INK}" stroke-width="4"/>'
    + f'<path d="M22 26 q8 -6 18 -4" fill="none" stroke="{WARN}" stroke-width="4" stroke-linecap="round"/>\n',
    "A chicken leg.")
put("item_dried_fish", 90, 40, shadow(45, 34, 38, 4)
    + f'<path d="M8 20 C20 10 52 10 66 18 L84 8 L80 20 L84 32 L66 24 C52 30 20 30 8 20 Z" fill="#c9a46b" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    + f'<path d="M26 16 v8 M36 15 v10 M46 15 v10 M56 17 v7" stroke="#9a7a48" stroke-width="3" stroke-linecap="round"/><circle cx="17" cy="18" r="3" fill="{INK}"/>\n',
    "Dried fish from a string outside a shop.")

# ---------------------------------------------------------------------------------------------------
# quest objects: each with a bobbing "enable" state like the scarf's

def special(name, w, h, body, note):
    put(name, w, h, body, note)
    CONTROLLERS[name] = {
        "states": [{"name": "enable", "clip": "lying"}],
        "clips": {"lying": {"length": 1.6, "loop": True, "tracks": [
            {"property": "sprite", "keys": [[0, name]]},
            {"property": "scale", "keys": [[0, [1, 1]], [0.8, [1.06, 1.06]], [1.6, [1, 1]]]}]}}}


special("special_bell", 60, 64, shadow(30, 58, 24, 4)
        + f'<path d="M10 40 C10 16 18 8 30 8 C42 8 50 16 50 40 L54 48 H6 Z" fill="{WARN}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        + f'<circle cx="30" cy="52" r="6" fill="#d9a936" stroke="{INK}" stroke-width="3"/>'
        + f'<rect x="24" y="2" width="12" height="8" rx="4" fill="{HEART}" stroke="{INK}" stroke-width="3"/>'
        + f'<path d="M18 20 q2 -6 8 -8" fill="none" stroke="{CREAM}" stroke-width="4" stroke-linecap="round"/>\n',
        "A little collar bell someone lost.")
special("special_photo", 80, 62, shadow(40, 56, 34, 4)
        + f'<rect x="8" y="6" width="64" height="48" rx="4" fill="{WHITE}" stroke="{INK}" stroke-width="4" transform="rotate(-6 40 30)"/>'
        + f'<rect x="15" y="12" width="50" height="30" fill="{SKY}" transform="rotate(-6 40 30)"/>'
        + f'<path d="M18 40 L32 26 L42 36 L50 30 L62 40 Z" fill="{LEAF}" transform="rotate(-6 40 30)"/>'
        + f'<circle cx="54" cy="20" r="4" fill="{WARN}" transform="rotate(-6 40 30)"/>\n',
        "An old photograph dropped in the street.")
special("special_key", 84, 44, shadow(42, 38, 34, 4)
        + f'<circle cx="20" cy="20" r="13" fill="none" stroke="{INK}" stroke-width="11"/>'
        + f'<circle cx="20" cy="20" r="13" fill="none" stroke="{WARN}" stroke-width="5"/>'
        + f'<path d="M33 20 H76 M62 20 v10 M72 20 v8" fill="none" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>'
        + f'<path d="M33 20 H76 M62 20 v10 M72 20 v8" fill="none" stroke="{WARN}" stroke-width="5" stroke-linecap="round"/>\n',
        "A brass door key.")
special("special_ribbon", 80, 54, shadow(40, 48, 30, 4)
        + f'<path d="M40 26 L14 10 Q6 26 14 42 Z M40 26 L66 10 Q74 26 66 42 Z" fill="{HEART}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        + f'<path d="M36 30 L28 48 L34 46 L38 50 Z M44 30 L52 48 L46 46 L42 50 Z" fill="#c94a60" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        + f'<circle cx="40" cy="26" r="8" fill="#c94a60" stroke="{INK}" stroke-width="4"/>\n',
        "A hair ribbon caught on a fence.")

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, text in PICTURES.items():
        with open(os.path.join(here, name + ".svg"), "w") as f:
            f.write(text)
    anim = os.path.join(here, "..", "..", "anim")
    for name, doc in CONTROLLERS.items():
        with open(os.path.join(anim, name + ".json"), "w") as f:
            f.write(json.dumps(doc, indent=2) + "\n")
    print(len(PICTURES), "pictures,", len(CONTROLLERS), "controllers")
