#!/usr/bin/env python3
"""Writes the warm standing looks of the town's characters from their everyday ones.

Once a character is fond of the cat it stands in town with a happier face (eyes shut in a smile, an open
grin, rosy cheeks) and something it holds out for the cat; the second picture adds a small heart beside
the head, for the idle loop to flash. Each `npc_<n>_stand.svg` gives `npc_<n>_stand_warm.svg` and
`npc_<n>_stand_warm_heart.svg`, the same size, so the trigger area does not change with the look.
Run it again after changing a character's everyday picture.
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
INK = "#3d2c2e"
HEART = "#e85d75"

# What each character holds out once it is fond of the cat (drawn in front of everything else).
ACCESSORIES = {
    "1": (
        "Mina",
        "holds out a fish-shaped bun from the oven",
        # the bun (a plump ginger fish with a tail, a scored back and a raisin eye), then the hands
        f'<ellipse cx="56" cy="100" rx="21" ry="12" fill="#f0a050" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M75 100 l13 -11 l0 22 z" fill="#f0a050" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="M52 93 l4 5 M60 93 l4 5 M68 94 l3 4" stroke="#c96f53" stroke-width="3" stroke-linecap="round"/>'
        f'<circle cx="43" cy="98" r="2.6" fill="{INK}"/>'
        f'<circle cx="35" cy="106" r="7" fill="#f6d3b3" stroke="{INK}" stroke-width="3.5"/>'
        f'<circle cx="72" cy="110" r="7" fill="#f6d3b3" stroke="{INK}" stroke-width="3.5"/>',
    ),
    "2": (
        "Old Gil",
        "grins through his beard and holds up a small fish he kept back",
        f'<path d="M40 52 q10 7 20 0" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
        f'<path d="M82 62 q17 14 0 40 q-17 -14 0 -40 z" fill="#9fd3e6" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="M82 100 l-9 12 l18 0 z" fill="#9fd3e6" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="M77 80 q5 4 10 0" fill="none" stroke="#5b6c8f" stroke-width="2.5" stroke-linecap="round"/>'
        f'<circle cx="82" cy="70" r="2.4" fill="{INK}"/>'
        f'<circle cx="82" cy="98" r="7.5" fill="#e2b48f" stroke="{INK}" stroke-width="3.5"/>',
    ),
    "3": (
        "Leo",
        "plays a tune for the cat, two notes rising from his guitar",
        f'<path d="M84 78 v-16 l10 -4 v16" fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        f'<ellipse cx="81" cy="79" rx="4" ry="3" fill="{INK}"/>'
        f'<ellipse cx="91" cy="75" rx="4" ry="3" fill="{INK}"/>'
        f'<path d="M12 70 v-14 q6 2 8 8" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
        f'<ellipse cx="9" cy="71" rx="4" ry="3" fill="{INK}"/>',
    ),
    "4": (
        "Postman Ben",
        "holds out a letter for the cat, sealed with a heart",
        f'<rect x="50" y="90" width="38" height="26" rx="3" fill="#fff4e0" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M50 92 L69 106 L88 92" fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        f'<circle cx="69" cy="106" r="4.5" fill="{HEART}" stroke="{INK}" stroke-width="2.5"/>'
        f'<circle cx="48" cy="110" r="7" fill="#f6d3b3" stroke="{INK}" stroke-width="3.5"/>',
    ),
    "5": (
        "Nora",
        "holds out the old cat bowl, washed and filled",
        f'<path d="M6 100 L40 100 L35 116 L11 116 Z" fill="#9fd3e6" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="M10 100 q13 -10 26 0" fill="#f0a050" stroke="{INK}" stroke-width="3"/>'
        f'<circle cx="38" cy="110" r="7" fill="#eac39e" stroke="{INK}" stroke-width="3.5"/>',
    ),
    "6": (
        "Hugo",
        "opens a little umbrella over the cat's spot",
        f'<path d="M2 92 Q20 66 38 92 Q32 88 26 92 Q20 88 14 92 Q8 88 2 92 Z" fill="#f2c14e" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="M20 92 L20 116" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
        f'<circle cx="22" cy="114" r="7" fill="#d9a57e" stroke="{INK}" stroke-width="3.5"/>',
    ),
    "8": (
        "Momo",
        "holds up a drawing of the cat she made at school",
        f'<rect x="56" y="96" width="38" height="30" rx="2" fill="#fbf7f2" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M66 120 q0 -14 9 -14 q9 0 9 14 z M68 110 l2 -6 l4 4 M82 110 l-2 -6 l-4 4" fill="#f0a050" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
        f'<circle cx="78" cy="126" r="6" fill="#f6d3b3" stroke="{INK}" stroke-width="3.5"/>',
    ),
    "7": (
        "Granny Rose",
        "shows the red collar she knitted for the cat, a little bell on it",
        f'<ellipse cx="20" cy="104" rx="14" ry="9" fill="none" stroke="{INK}" stroke-width="9"/>'
        f'<ellipse cx="20" cy="104" rx="14" ry="9" fill="none" stroke="{HEART}" stroke-width="4"/>'
        f'<circle cx="20" cy="116" r="5" fill="#f2c14e" stroke="{INK}" stroke-width="3"/>'
        f'<circle cx="28" cy="98" r="7" fill="#f3d2b8" stroke="{INK}" stroke-width="3.5"/>',
    ),
}

HEART_SHAPE = (
    f'<path d="M88 20 c-10 -6 -12 -14 -6 -17 c3 -1.5 5 0 6 2 c1 -2 3 -3.5 6 -2 c6 3 4 11 -6 17 z" '
    f'fill="{HEART}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
)

EYE = re.compile(r'<ellipse cx="([\d.]+)" cy="([\d.]+)" rx="2\.24" ry="3\.36" fill="#3d2c2e"/>')
MOUTH = re.compile(r'<path d="M43\.0 ([\d.]+) q7\.0 [\d.]+ 14\.0 0"[^>]*/>')
CHEEK = re.compile(r'<circle cx="([\d.]+)" cy="([\d.]+)" r="3\.36" fill="#e85d75" fill-opacity="[\d.]+"/>')


def warm_face(svg):
    """Smiling shut eyes, an open grin and rosy cheeks in place of the everyday face."""
    def eye(m):
        x, y = float(m.group(1)), float(m.group(2))
        return (f'<path d="M{x - 4.5:g} {y + 1.5:g} q4.5 -6 9 0" fill="none" stroke="{INK}" '
                f'stroke-width="3.2" stroke-linecap="round"/>')

    def mouth(m):
        y = float(m.group(1)) - 1
        return (f'<path d="M42 {y:g} q8 10 16 0 z" fill="#c96f53" stroke="{INK}" stroke-width="3" '
                f'stroke-linejoin="round"/>')

    def cheek(m):
        return f'<circle cx="{m.group(1)}" cy="{m.group(2)}" r="4.6" fill="{HEART}" fill-opacity="0.75"/>'

    for pattern, repl, count in ((EYE, eye, 2), (MOUTH, mouth, 1), (CHEEK, cheek, 2)):
        svg, n = pattern.subn(repl, svg)
        if n != count:
            raise SystemExit(f"the everyday face changed shape ({pattern.pattern}: {n} found)")
    return svg


def main():
    for number, (name, holds, extra) in ACCESSORIES.items():
        with open(os.path.join(HERE, f"npc_{number}_stand.svg"), encoding="utf-8") as f:
            base = f.read()
        body = warm_face(re.sub(r"\s*<!--.*?-->", "", base, count=1, flags=re.S))
        head, _, _ = body.rpartition("</svg>")
        for suffix, heart, note in (("", "", ""), ("_heart", HEART_SHAPE, " A small heart beside the head.")):
            comment = (f"  <!-- {name}, fond of the cat: a happy face, {holds}.{note} Written by "
                       f"npc_warm_looks.py from npc_{number}_stand.svg. Standing, pivot at the feet. -->\n")
            first, _, rest = head.partition("\n")
            text = f"{first}\n{comment}{rest.rstrip()}\n  {extra}\n"
            if heart:
                text += f"  {heart}\n"
            text += "</svg>\n"
            with open(os.path.join(HERE, f"npc_{number}_stand_warm{suffix}.svg"), "w", encoding="utf-8") as f:
                f.write(text)


if __name__ == "__main__":
    main()
