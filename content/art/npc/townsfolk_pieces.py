#!/usr/bin/env python3
"""Writes the everyday pictures of the four townsfolk who came after the first four.

Postman Ben (NPC_4), Nora the night nurse (NPC_5), Hugo the umbrella man (NPC_6) and Momo from the park
(NPC_8): for each, the standing look in town (`npc/npc_<n>_stand.svg`, pivot at the feet), the dialogue
portrait and its blushing form (`portrait/npc_<n>_portrait.svg`, `_portrait_warm.svg`) and the directory
head (`portrait/npc_<n>_head.svg`). One face is drawn at three sizes, so the three pictures are plainly
the same person; the face keeps the shape npc_warm_looks.py looks for, which writes the warm standing
looks from the standing one. Run this, then npc_warm_looks.py, after changing a character here.
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
PORTRAITS = os.path.join(HERE, "..", "portrait")
INK = "#3d2c2e"
HEART = "#e85d75"


def unit_path(d, cx, cy, r):
    """A path written around a head of radius 1 at the origin, moved onto a head of radius r at (cx, cy)."""
    # commands and their point pairs, in order (only absolute M, L, Q, C and Z are used)
    parts = re.findall(r"([MLQCZ])([^MLQCZ]*)", d)
    text = []
    for cmd, args in parts:
        values = [float(v) for v in re.findall(r"-?\d*\.?\d+", args)]
        pts = []
        for i in range(0, len(values), 2):
            pts.append(f"{cx + values[i] * r:.1f} {cy + values[i + 1] * r:.1f}")
        text.append(cmd + (" " + " ".join(pts) if pts else ""))
    return " ".join(text)


def shape(d, fill, cx, cy, r, sw):
    return (f'<path d="{unit_path(d, cx, cy, r)}" fill="{fill}" stroke="{INK}" stroke-width="{sw:g}" '
            f'stroke-linejoin="round"/>')


def face(cx, cy, r, sw, blush):
    """Eyes, mouth and cheeks: the shape npc_warm_looks.py rewrites into a happy face."""
    k = r / 28
    e = [f'<ellipse cx="{cx + s * 9.8 * k:.1f}" cy="{cy:g}" rx="{2.24 * k:.2f}" ry="{3.36 * k:.2f}" fill="{INK}"/>'
         for s in (-1, 1)]
    m = (f'<path d="M{cx - 7 * k:.1f} {cy + 10.64 * k:.2f} q{7 * k:.1f} {5.6 * k:.1f} {14 * k:.1f} 0" fill="none" '
         f'stroke="{INK}" stroke-width="{sw * 0.75:g}" stroke-linecap="round"/>')
    c = [f'<circle cx="{cx + s * 16.8 * k:.1f}" cy="{cy + 8.4 * k:.1f}" r="{3.36 * k:.2f}" fill="{HEART}" '
         f'fill-opacity="{blush}"/>' for s in (-1, 1)]
    return e + [m] + c


# Each person: skin, what lies behind the head, on the face and over the head (in head units), and the
# body for the standing look and the bust.
PEOPLE = {
    "4": dict(
        name="Postman Ben: slate uniform and cap with a terracotta band, a brick-red mail bag, short brown hair",
        skin="#f6d3b3",
        back=[("M -1.0 -0.1 Q -1.1 0.3 -0.9 0.45 L -0.8 0.0 Z", "#8a5a3c"),
              ("M 1.0 -0.1 Q 1.1 0.3 0.9 0.45 L 0.8 0.0 Z", "#8a5a3c")],
        over=[],
        top=[("M -1.04 -0.22 C -1.04 -1.2 1.04 -1.2 1.04 -0.22 Z", "#5b6c8f"),
             ("M -1.04 -0.42 L 1.02 -0.42 L 1.04 -0.22 L -1.04 -0.22 Z", "#e08a5b"),
             ("M -0.3 -0.26 Q 0.8 -0.38 1.4 -0.1 Q 0.8 0.0 -0.3 -0.12 Z", "#46567a"),
             ("M -0.12 -0.78 L 0.12 -0.78 L 0.12 -0.56 L -0.12 -0.56 Z", "#f2c14e")],
        stand=[
            '<rect x="32" y="140" width="14" height="32" rx="6" fill="#46567a" stroke="#3d2c2e" stroke-width="4"/>',
            '<rect x="54" y="140" width="14" height="32" rx="6" fill="#46567a" stroke="#3d2c2e" stroke-width="4"/>',
            '<rect x="22" y="58" width="56" height="88" rx="18" fill="#5b6c8f" stroke="#3d2c2e" stroke-width="4"/>',
            '<path d="M46 60 L52 72 L58 60" fill="none" stroke="#fff4e0" stroke-width="4" stroke-linejoin="round"/>',
            '<path d="M30 62 L76 118" stroke="#3d2c2e" stroke-width="9" stroke-linecap="round"/>',
            '<path d="M30 62 L76 118" stroke="#f2d7a6" stroke-width="4" stroke-linecap="round"/>',
            '<rect x="62" y="108" width="32" height="28" rx="6" fill="#c96f53" stroke="#3d2c2e" stroke-width="4"/>',
            '<rect x="68" y="100" width="20" height="12" fill="#fff4e0" stroke="#3d2c2e" stroke-width="3"/>',
        ],
        bust=[
            '<path d="M90 600 C90 420 510 420 510 600 Z" fill="#5b6c8f" stroke="#3d2c2e" stroke-width="6" stroke-linejoin="round"/>',
            '<path d="M260 440 L300 500 L340 440" fill="none" stroke="#fff4e0" stroke-width="8" stroke-linejoin="round"/>',
            '<path d="M170 470 L330 600" stroke="#3d2c2e" stroke-width="30" stroke-linecap="round"/>',
            '<path d="M170 470 L330 600" stroke="#f2d7a6" stroke-width="18" stroke-linecap="round"/>',
        ],
    ),
    "5": dict(
        name="Nora: sky-blue scrubs under a cream cardigan, a dark ponytail, a pink lanyard",
        skin="#eac39e",
        back=[("M 0.55 -0.7 C 1.55 -0.8 1.6 0.6 1.1 1.05 C 1.15 0.4 0.95 -0.15 0.6 -0.3 Z", "#4a302a")],
        over=[],
        top=[("M -1.03 0.1 C -1.12 -1.2 1.12 -1.2 1.03 0.1 C 0.85 -0.4 0.15 -0.72 -0.35 -0.48 C -0.65 -0.32 -0.92 -0.18 -1.03 0.1 Z", "#4a302a"),
             ("M 0.5 -0.72 L 0.78 -0.6 L 0.7 -0.46 L 0.42 -0.58 Z", HEART)],
        stand=[
            '<rect x="32" y="140" width="14" height="32" rx="6" fill="#9fd3e6" stroke="#3d2c2e" stroke-width="4"/>',
            '<rect x="54" y="140" width="14" height="32" rx="6" fill="#9fd3e6" stroke="#3d2c2e" stroke-width="4"/>',
            '<rect x="28" y="166" width="20" height="8" rx="4" fill="#fbf7f2" stroke="#3d2c2e" stroke-width="3"/>',
            '<rect x="52" y="166" width="20" height="8" rx="4" fill="#fbf7f2" stroke="#3d2c2e" stroke-width="3"/>',
            '<rect x="22" y="58" width="56" height="88" rx="18" fill="#9fd3e6" stroke="#3d2c2e" stroke-width="4"/>',
            '<path d="M24 76 Q24 60 38 60 L40 144 L30 144 Q24 144 24 132 Z" fill="#fff4e0" stroke="#3d2c2e" stroke-width="4" stroke-linejoin="round"/>',
            '<path d="M76 76 Q76 60 62 60 L60 144 L70 144 Q76 144 76 132 Z" fill="#fff4e0" stroke="#3d2c2e" stroke-width="4" stroke-linejoin="round"/>',
            '<path d="M42 60 L50 92 L58 60" fill="none" stroke="#e85d75" stroke-width="3"/>',
            '<rect x="44" y="90" width="12" height="16" rx="2" fill="#fbf7f2" stroke="#3d2c2e" stroke-width="3"/>',
        ],
        bust=[
            '<path d="M90 600 C90 420 510 420 510 600 Z" fill="#9fd3e6" stroke="#3d2c2e" stroke-width="6" stroke-linejoin="round"/>',
            '<path d="M90 600 C90 470 180 440 230 436 L250 600 Z" fill="#fff4e0" stroke="#3d2c2e" stroke-width="6" stroke-linejoin="round"/>',
            '<path d="M510 600 C510 470 420 440 370 436 L350 600 Z" fill="#fff4e0" stroke="#3d2c2e" stroke-width="6" stroke-linejoin="round"/>',
            '<path d="M262 440 L300 560 L338 440" fill="none" stroke="#e85d75" stroke-width="8"/>',
        ],
    ),
    "6": dict(
        name="Hugo the umbrella man: a deep green travelling coat, a slate hat with a yellow band, a grey beard, a yellow umbrella",
        skin="#d9a57e",
        back=[],
        over=[("M -0.92 0.28 Q -0.75 1.08 0 1.08 Q 0.75 1.08 0.92 0.28 Q 0.5 0.78 0 0.78 Q -0.5 0.78 -0.92 0.28 Z", "#8a8390")],
        top=[("M -0.72 -0.5 L -0.62 -1.08 Q 0 -1.18 0.62 -1.08 L 0.72 -0.5 Z", "#5b6c8f"),
             ("M -0.7 -0.72 L 0.7 -0.72 L 0.72 -0.52 L -0.72 -0.52 Z", "#f2c14e"),
             ("M -1.5 -0.46 Q 0 -0.82 1.5 -0.46 Q 0 -0.22 -1.5 -0.46 Z", "#46567a")],
        stand=[
            '<rect x="32" y="140" width="14" height="32" rx="6" fill="#6b6570" stroke="#3d2c2e" stroke-width="4"/>',
            '<rect x="54" y="140" width="14" height="32" rx="6" fill="#6b6570" stroke="#3d2c2e" stroke-width="4"/>',
            '<path d="M86 56 L92 170" stroke="#3d2c2e" stroke-width="4" stroke-linecap="round"/>',
            '<path d="M82 70 Q89 60 96 70 L93 150 Q89 156 85 150 Z" fill="#f2c14e" stroke="#3d2c2e" stroke-width="4" stroke-linejoin="round"/>',
            '<path d="M86 56 q0 -10 8 -10 q6 0 6 6" fill="none" stroke="#3d2c2e" stroke-width="4" stroke-linecap="round"/>',
            '<path d="M20 72 Q20 58 36 58 L64 58 Q80 58 80 72 L84 158 L16 158 Z" fill="#4f8a4b" stroke="#3d2c2e" stroke-width="4" stroke-linejoin="round"/>',
            '<path d="M50 62 L50 154" stroke="#3d2c2e" stroke-width="3"/>',
            '<path d="M34 58 Q50 72 66 58 L66 66 Q50 80 34 66 Z" fill="#e08a5b" stroke="#3d2c2e" stroke-width="4" stroke-linejoin="round"/>',
        ],
        bust=[
            '<path d="M90 600 C90 420 510 420 510 600 Z" fill="#4f8a4b" stroke="#3d2c2e" stroke-width="6" stroke-linejoin="round"/>',
            '<path d="M300 470 L300 600" stroke="#3d2c2e" stroke-width="5"/>',
            '<path d="M200 430 Q300 500 400 430 L400 470 Q300 540 200 470 Z" fill="#e08a5b" stroke="#3d2c2e" stroke-width="6" stroke-linejoin="round"/>',
        ],
    ),
    "8": dict(
        name="Momo: a girl in a pink dress and yellow rain boots, two brown pigtails with pink ties",
        skin="#f6d3b3",
        head=(50, 76),
        back=[("M -1.55 -0.15 C -1.55 -0.6 -0.95 -0.6 -0.95 -0.15 C -0.95 0.3 -1.55 0.3 -1.55 -0.15 Z", "#8a4b2f"),
              ("M 1.55 -0.15 C 1.55 -0.6 0.95 -0.6 0.95 -0.15 C 0.95 0.3 1.55 0.3 1.55 -0.15 Z", "#8a4b2f")],
        over=[],
        top=[("M -1.02 0.0 C -1.08 -1.18 1.08 -1.18 1.02 0.0 C 0.9 -0.36 0.52 -0.46 0.3 -0.3 Q 0 -0.52 -0.3 -0.3 C -0.52 -0.46 -0.9 -0.36 -1.02 0.0 Z", "#8a4b2f"),
             ("M -1.02 -0.48 L -0.86 -0.48 L -0.86 -0.3 L -1.02 -0.3 Z", HEART),
             ("M 0.86 -0.48 L 1.02 -0.48 L 1.02 -0.3 L 0.86 -0.3 Z", HEART)],
        stand=[
            '<rect x="36" y="142" width="10" height="24" rx="4" fill="#f6d3b3" stroke="#3d2c2e" stroke-width="4"/>',
            '<rect x="54" y="142" width="10" height="24" rx="4" fill="#f6d3b3" stroke="#3d2c2e" stroke-width="4"/>',
            '<rect x="31" y="156" width="18" height="18" rx="5" fill="#f2c14e" stroke="#3d2c2e" stroke-width="4"/>',
            '<rect x="51" y="156" width="18" height="18" rx="5" fill="#f2c14e" stroke="#3d2c2e" stroke-width="4"/>',
            '<path d="M38 100 L62 100 L76 146 L24 146 Z" fill="#e85d75" stroke="#3d2c2e" stroke-width="4" stroke-linejoin="round"/>',
            '<path d="M40 102 Q50 112 60 102" fill="none" stroke="#fbf7f2" stroke-width="4" stroke-linecap="round"/>',
            '<circle cx="22" cy="128" r="6" fill="#f6d3b3" stroke="#3d2c2e" stroke-width="3.5"/>',
            '<circle cx="78" cy="128" r="6" fill="#f6d3b3" stroke="#3d2c2e" stroke-width="3.5"/>',
        ],
        bust=[
            '<path d="M120 600 C120 440 480 440 480 600 Z" fill="#e85d75" stroke="#3d2c2e" stroke-width="6" stroke-linejoin="round"/>',
            '<path d="M230 450 Q300 520 370 450" fill="none" stroke="#fbf7f2" stroke-width="12" stroke-linecap="round"/>',
        ],
    ),
}


def head_parts(p, cx, cy, r, sw, blush):
    parts = [shape(d, fill, cx, cy, r, sw) for d, fill in p["back"]]
    parts.append(f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{p["skin"]}" stroke="{INK}" stroke-width="{sw:g}"/>')
    parts += [shape(d, fill, cx, cy, r, sw) for d, fill in p["over"]]
    parts += face(cx, cy, r, sw, blush)
    parts += [shape(d, fill, cx, cy, r, sw) for d, fill in p["top"]]
    return parts


def write(path, w, h, comment, parts):
    body = "\n".join(f"  {x}" for x in parts)
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"  <!-- {comment} -->\n{body}\n</svg>\n")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    for n, p in PEOPLE.items():
        hx, hy = p.get("head", (50, 34))
        stand = ['<ellipse cx="50" cy="176" rx="38" ry="6" fill="#3d2c2e" fill-opacity="0.22"/>'] + p["stand"]
        write(os.path.join(HERE, f"npc_{n}_stand.svg"), 100, 180, f"{p['name']}. Standing, pivot at the feet.",
              stand + head_parts(p, hx, hy, 28, 4, 0.45))
        for suffix, blush, note, heart in (
                ("", 0.45, "Dialogue portrait.", []),
                ("_warm", 0.8, "Dialogue portrait once fond of the cat: a deeper blush and a heart.",
                 ['<path d="M480 140 C480 110 520 110 520 140 C520 110 560 110 560 140 C560 175 520 195 520 210 '
                  'C520 195 480 175 480 140 Z" fill="#e85d75" stroke="#3d2c2e" stroke-width="6" stroke-linejoin="round"/>'])):
            bust = ['<circle cx="300" cy="320" r="270" fill="#f2d7a6"/>'] + p["bust"][:1]
            bust.append(f'<rect x="262" y="380" width="76" height="70" fill="{p["skin"]}" stroke="{INK}" stroke-width="6"/>')
            bust += p["bust"][1:]
            write(os.path.join(PORTRAITS, f"npc_{n}_portrait{suffix}.svg"), 600, 600, f"{p['name']}. {note}",
                  bust + head_parts(p, 300, 270, 150, 6, blush) + heart)
        write(os.path.join(PORTRAITS, f"npc_{n}_head.svg"), 200, 200,
              f"{p['name']}. Head portrait for the directory; the game darkens it while the character is unknown.",
              [f'<circle cx="100" cy="100" r="96" fill="#fff4e0" stroke="{INK}" stroke-width="4"/>']
              + head_parts(p, 100, 110, 58, 4, 0.45))


if __name__ == "__main__":
    main()
