#!/usr/bin/env python3
"""Writes the cars, street lights, traffic lights and shop signs (SVG) beside this script.

Cars: one picture driving toward the bottom-left (front visible) and one toward the top-right (rear
visible) per colour; the game mirrors them for the other two directions. The centre of a car's
footprint lies CAR_PIVOT_DY px above its pivot (the picture's bottom centre).
Signs come in a Korean and a Japanese set with the same board, pictogram and size; the lettering is
drawn stroke by stroke (no fonts are involved). The Korean set, shown in every language but Japanese,
carries the place's word in Latin capitals on a plate under the board. Run again after a change: python3 street_pieces.py
"""
import os

INK = "#3d2c2e"
CREAM, SAND, BRICK, TERRA = "#fff4e0", "#f2d7a6", "#c96f53", "#e08a5b"
LEAF, DEEP_LEAF, SKY, SLATE = "#7fb069", "#4f8a4b", "#9fd3e6", "#5b6c8f"
WARN, HEART, GLASS = "#f2c14e", "#e85d75", "#cfeaf3"
OUT = {}


def put(name, w, h, body, note):
    OUT[name] = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                 f'  <!-- {note} -->\n{body}</svg>\n')


def poly(points, fill, stroke=INK, sw=4):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{pts}" fill="{fill}"{s}/>\n'


def mix(c, other, t):
    a = [int(c[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


# ---------------------------------------------------------------------------------------------------
# cars: boxes in the 2:1 projection. a runs along the car toward the bottom-left, b across it toward
# the bottom-right, z up; the camera sees the +a face, the +b face and the tops.

CAR_W, CAR_H = 180, 150
A, B = 0.5, 0.26
CAR_PIVOT_DY = round((A + B) * 50) + 4
GX, GY = CAR_W / 2, CAR_H - CAR_PIVOT_DY


def P(a, b, z):
    return (GX + (b - a) * 100, GY + (a + b) * 50 - z)


def box(a0, a1, b0, b1, z0, z1, top, side, front):
    s = poly([P(a1, b0, z0), P(a1, b1, z0), P(a1, b1, z1), P(a1, b0, z1)], front)
    s += poly([P(a1, b1, z0), P(a0, b1, z0), P(a0, b1, z1), P(a1, b1, z1)], side)
    s += poly([P(a1, b0, z1), P(a1, b1, z1), P(a0, b1, z1), P(a0, b0, z1)], top)
    return s


def quad_on_front(a, b0, b1, z0, z1, fill, sw=3):
    return poly([P(a, b0, z0), P(a, b1, z0), P(a, b1, z1), P(a, b0, z1)], fill, INK, sw)


def car(colour, base, front_view):
    top, side, front = mix(base, "#ffffff", 0.25), base, mix(base, INK, 0.22)
    s = f'<ellipse cx="{GX}" cy="{GY + 10}" rx="88" ry="30" fill="{INK}" fill-opacity="0.2"/>\n'
    # wheels behind the body
    for a in (-0.32, 0.3):
        x, y = P(a, B, 10)
        s += f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="15" ry="13" fill="{INK}"/><ellipse cx="{x:.1f}" cy="{y:.1f}" rx="6" ry="5" fill="#a9a4ad"/>\n'
    x, y = P(A - 0.05, -B + 0.04, 8)
    s += f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="11" ry="10" fill="{INK}"/>\n'
    s += box(-A, A, -B, B, 12, 40, top, side, front)
    # cabin with a sloped front: the +a face leans back
    ca0, ca1, cb = -0.3, 0.16, 0.21
    lean = 0.1
    cab_front = [P(ca1, -cb, 40), P(ca1, cb, 40), P(ca1 - lean, cb, 68), P(ca1 - lean, -cb, 68)]
    cab_side = [P(ca1, cb, 40), P(ca0, cb, 40), P(ca0, cb, 68), P(ca1 - lean, cb, 68)]
    cab_top = [P(ca1 - lean, -cb, 68), P(ca1 - lean, cb, 68), P(ca0, cb, 68), P(ca0, -cb, 68)]
    s += poly(cab_front, GLASS if front_view else mix(GLASS, SLATE, 0.25))
    s += poly(cab_side, side)
    s += poly(cab_top, top)
    # side windows, split by the door pillar
    for w0, w1 in ((ca1 - 0.06, -0.05), (-0.09, ca0 + 0.05)):
        s += poly([P(w0, cb, 44), P(w1, cb, 44), P(w1, cb, 63), P(w0 - (0.07 if w0 > 0 else 0), cb, 63)], GLASS, INK, 3)
    # lights on the visible end
    if front_view:
        for b in (-B + 0.07, B - 0.07):
            x, y = P(A, b, 28)
            s += f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="6" ry="6" fill="{WARN}" stroke="{INK}" stroke-width="3"/>\n'
        s += quad_on_front(A, -0.09, 0.09, 16, 24, mix(front, INK, 0.35))
    else:
        for b in (-B + 0.06, B - 0.06):
            x, y = P(A, b, 30)
            s += f'<rect x="{x - 6:.1f}" y="{y - 4:.1f}" width="12" height="8" rx="3" fill="{HEART}" stroke="{INK}" stroke-width="3"/>\n'
        s += quad_on_front(A, -0.07, 0.07, 18, 25, CREAM)
    # a door line and handle on the side
    x0, y0 = P(-0.08, B, 14)
    x1, y1 = P(-0.08, B, 40)
    s += f'<path d="M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}" stroke="{mix(side, INK, 0.4)}" stroke-width="3"/>\n'
    view = "driving toward the bottom-left, front to the camera" if front_view else \
        "driving toward the top-right, rear to the camera"
    name = f"car_{colour}_{'left_bottom' if front_view else 'right_top'}"
    put(name, CAR_W, CAR_H, s, f"{colour.capitalize()} car {view}. Footprint centre {CAR_PIVOT_DY} px above the pivot.")


for colour, base in [("red", BRICK), ("blue", SKY), ("yellow", WARN), ("green", LEAF), ("white", CREAM)]:
    car(colour, base, True)
    car(colour, base, False)


# ---------------------------------------------------------------------------------------------------
# street lights and traffic lights

def street_light(name, lit):
    s = f'<ellipse cx="60" cy="246" rx="22" ry="6" fill="{INK}" fill-opacity="0.22"/>\n'
    s += f'<rect x="50" y="226" width="20" height="22" rx="4" fill="{SLATE}" stroke="{INK}" stroke-width="4"/>\n'
    s += f'<path d="M60 230 V40 Q60 20 40 20 H26" fill="none" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>\n'
    s += f'<path d="M60 230 V40 Q60 20 40 20 H26" fill="none" stroke="{SLATE}" stroke-width="6" stroke-linecap="round"/>\n'
    s += f'<path d="M8 34 Q8 14 26 14 Q44 14 44 34 Z" fill="{SLATE}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
    s += f'<ellipse cx="26" cy="36" rx="13" ry="6" fill="{"#ffd27a" if lit else CREAM}" stroke="{INK}" stroke-width="3"/>\n'
    put(name, 80, 252, s, "Street light, lamp " + ("lit (night)." if lit else "off (day)."))


street_light("street_light", False)
street_light("street_light_on", True)

# The warm pool a lit street light throws; its bottom lies 0.6 units below the lamp post's foot and
# its halo sits round the lamp head. Drawn over the night tint.
s = '<ellipse cx="160" cy="260" rx="150" ry="56" fill="#ffd27a" fill-opacity="0.35"/>\n'
s += '<ellipse cx="160" cy="260" rx="96" ry="36" fill="#ffd27a" fill-opacity="0.25"/>\n'
s += '<circle cx="126" cy="44" r="40" fill="#ffd27a" fill-opacity="0.35"/>\n'
s += '<circle cx="126" cy="44" r="22" fill="#ffd27a" fill-opacity="0.35"/>\n'
put("street_light_glow", 320, 320, s, "Night glow of a street light: a pool on the ground and a halo round the lamp.")


def traffic_light(name, lit):
    s = f'<ellipse cx="36" cy="214" rx="18" ry="5" fill="{INK}" fill-opacity="0.22"/>\n'
    s += f'<rect x="30" y="70" width="12" height="146" rx="4" fill="{SLATE}" stroke="{INK}" stroke-width="4"/>\n'
    s += f'<rect x="12" y="6" width="48" height="112" rx="12" fill="#4a4650" stroke="{INK}" stroke-width="4"/>\n'
    s += f'<rect x="8" y="4" width="56" height="10" rx="5" fill="#4a4650" stroke="{INK}" stroke-width="4"/>\n'
    for i, (lamp, on) in enumerate([("red", HEART), ("yellow", WARN), ("green", LEAF)]):
        cy = 30 + i * 32
        fill = on if lamp == lit else mix(on, INK, 0.65)
        s += f'<circle cx="36" cy="{cy}" r="12" fill="{fill}" stroke="{INK}" stroke-width="3"/>\n'
        if lamp == lit:
            s += f'<circle cx="32" cy="{cy - 4}" r="3.5" fill="{CREAM}" fill-opacity="0.8"/>\n'
    put(name, 72, 220, s, f"Traffic light showing {lit}.")


for lamp in ("red", "yellow", "green"):
    traffic_light(f"traffic_light_{lamp}", lamp)


# ---------------------------------------------------------------------------------------------------
# signs. Glyphs are strokes in a 10 x 10 box (y down); "o" entries are circles (x, y, r).

KO = {
    "빵": [[(0.6, 0.6), (0.6, 5)], [(2.8, 0.6), (2.8, 5)], [(0.6, 2.8), (2.8, 2.8)], [(0.6, 5), (2.8, 5)],
          [(3.6, 0.6), (3.6, 5)], [(5.8, 0.6), (5.8, 5)], [(3.6, 2.8), (5.8, 2.8)], [(3.6, 5), (5.8, 5)],
          [(7.6, 0.3), (7.6, 6)], [(7.6, 3), (9.3, 3)], ("o", 4.8, 8, 1.8)],
    "생": [[(2.6, 0.6), (0.4, 5)], [(2.6, 1.6), (4.6, 5)], [(6.2, 0.5), (6.2, 6)], [(6.2, 3), (7.6, 3)],
          [(8.4, 0.2), (8.4, 6.4)], ("o", 4.4, 8.1, 1.7)],
    "선": [[(2.8, 0.6), (0.5, 5.2)], [(2.8, 1.6), (5, 5.2)], [(8.6, 0.2), (8.6, 6.4)], [(6.4, 3), (8.6, 3)],
          [(1.4, 6.6), (1.4, 9.3), (8.8, 9.3)]],
    "카": [[(0.6, 1.2), (5.4, 1.2), (4.2, 9.2)], [(0.9, 5), (5, 5)], [(7.6, 0.3), (7.6, 9.7)], [(7.6, 4.8), (9.4, 4.8)]],
    "페": [[(0.4, 1.4), (5.6, 1.4)], [(2, 1.4), (2, 7.6)], [(4, 1.4), (4, 7.6)], [(0.2, 7.6), (5.8, 7.6)],
          [(6.4, 4.6), (7.4, 4.6)], [(7.4, 0.3), (7.4, 9.7)], [(9.2, 0.3), (9.2, 9.7)]],
    "우": [("o", 5, 2.8, 2.3), [(0.6, 6.4), (9.4, 6.4)], [(5, 6.4), (5, 9.6)]],
    "유": [("o", 5, 2.8, 2.3), [(0.6, 6.4), (9.4, 6.4)], [(3.4, 6.4), (3.4, 9.6)], [(6.6, 6.4), (6.6, 9.6)]],
    "꽃": [[(0.7, 0.8), (4.2, 0.8), (3.9, 3.4)], [(5.6, 0.8), (9.2, 0.8), (8.9, 3.4)], [(5, 4), (5, 5.5)],
          [(0.6, 5.5), (9.4, 5.5)], [(5, 6.2), (5, 6.9)], [(2.4, 7.2), (7.6, 7.2)], [(5, 7.2), (2, 9.7)],
          [(5, 7.9), (8, 9.7)]],
    "공": [[(1, 0.8), (8.6, 0.8), (8.6, 3)], [(5, 3.4), (5, 5)], [(0.6, 5), (9.4, 5)], ("o", 5, 7.9, 1.8)],
    "원": [("o", 3.2, 2.2, 1.8), [(0.4, 4.8), (6.2, 4.8)], [(3.4, 4.8), (3.4, 6.4)], [(8.8, 0.2), (8.8, 7)],
          [(7, 3.4), (8.8, 3.4)], [(1.4, 7), (1.4, 9.3), (9, 9.3)]],
    "마": [[(0.8, 1.4), (5.4, 1.4), (5.4, 8.2), (0.8, 8.2), (0.8, 1.4)], [(7.6, 0.3), (7.6, 9.7)], [(7.6, 4.8), (9.4, 4.8)]],
    "트": [[(1.4, 1), (8.6, 1)], [(1.4, 1), (1.4, 6), (8.6, 6)], [(1.4, 3.5), (8.2, 3.5)], [(0.4, 8.6), (9.6, 8.6)]],
}
JP = {
    "パ": [[(3.8, 2.4), (3, 5.5), (1, 8.6)], [(6, 2.4), (7.6, 5.6), (9.2, 8.4)], ("o", 8.8, 1.2, 1)],
    "ン": [[(1.6, 2), (3.4, 3.4)], [(1.6, 9), (5.6, 7.6), (9, 3)]],
    "サ": [[(0.8, 3.8), (9.2, 3.8)], [(3, 1), (3, 6.2)], [(7, 1), (7, 5.4), (4.6, 9.2)]],
    "カ": [[(1.2, 3.4), (8.4, 3.4), (8, 8.2), (6.6, 9)], [(4.8, 0.8), (4.4, 5), (1.4, 9.2)]],
    "ナ": [[(0.8, 4), (9.2, 4)], [(5.6, 0.8), (5.4, 5.6), (3, 9.2)]],
    "フ": [[(1.4, 2.2), (8.6, 2.2), (6.8, 6.4), (3, 9.2)]],
    "ェ": [[(3, 5), (7, 5)], [(5, 5), (5, 8.6)], [(2.4, 8.6), (7.6, 8.6)]],
    "ミ": [[(2, 1.6), (7.4, 2.8)], [(2.4, 4.4), (7.2, 5.6)], [(1.8, 7), (8.4, 8.6)]],
    "ル": [[(3.2, 1.6), (3, 5.2), (1.4, 8.8)], [(6, 1.2), (6, 8.6), (9, 6)]],
    "ク": [[(4, 0.8), (1.4, 4.4)], [(3.2, 2.4), (8.6, 2.4), (7, 6.4), (3, 9.4)]],
    "ハ": [[(3.8, 2.4), (3, 5.5), (1, 8.6)], [(6, 2.4), (7.6, 5.6), (9.2, 8.4)]],
    "コ": [[(1.4, 2), (8.6, 2), (8.6, 8.6), (1.4, 8.6)]],
    "ウ": [[(5, 0.4), (5, 2.2)], [(1.4, 4.4), (1.4, 2.4), (8.6, 2.4), (7.4, 6.4), (4, 9.4)]],
    "エ": [[(2, 2), (8, 2)], [(5, 2), (5, 8.6)], [(1, 8.6), (9, 8.6)]],
    "マ": [[(1.4, 2), (8.8, 2), (5, 6.4)], [(4, 5), (7, 8.8)]],
    "ー": [[(0.8, 5), (9.2, 5)]],
    "ト": [[(3.6, 0.8), (3.6, 9.6)], [(3.6, 4.4), (7.8, 6.6)]],
}


def lettering(text, glyphs, x0, y0, size, colour):
    s = ""
    for i, ch in enumerate(text):
        for st in glyphs[ch]:
            if st[0] == "o":
                _, cx, cy, r = st
                s += (f'<circle cx="{x0 + i * size * 1.08 + cx * size / 10:.1f}" cy="{y0 + cy * size / 10:.1f}" '
                      f'r="{r * size / 10:.1f}" fill="none" stroke="{colour}" stroke-width="{size * 0.11:.1f}"/>')
            else:
                d = " L".join(f"{x0 + i * size * 1.08 + x * size / 10:.1f} {y0 + y * size / 10:.1f}" for x, y in st)
                s += (f'<path d="M{d}" fill="none" stroke="{colour}" stroke-width="{size * 0.11:.1f}" '
                      f'stroke-linecap="round" stroke-linejoin="round"/>')
    return s + "\n"


def pictogram(kind, cx, cy):
    if kind == "bread":
        return (f'<path d="M{cx - 16} {cy + 8} q-2 -18 16 -18 q18 0 16 18 Z" fill="{TERRA}" stroke="{INK}" stroke-width="3"/>'
                f'<path d="M{cx - 6} {cy - 4} l4 6 M{cx + 4} {cy - 5} l4 6" stroke="{CREAM}" stroke-width="3" stroke-linecap="round"/>')
    if kind == "fish":
        return (f'<path d="M{cx - 16} {cy} q14 -14 26 0 q-12 14 -26 0 Z M{cx + 10} {cy} l8 -7 v14 Z" fill="{SKY}" '
                f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/><circle cx="{cx - 9}" cy="{cy - 2}" r="2" fill="{INK}"/>')
    if kind == "cup":
        return (f'<path d="M{cx - 13} {cy - 8} h22 v10 a11 10 0 0 1 -22 0 Z" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>'
                f'<path d="M{cx + 9} {cy - 4} a5 5 0 0 1 0 10" fill="none" stroke="{INK}" stroke-width="3"/>'
                f'<path d="M{cx - 5} {cy - 18} q4 4 0 7 M{cx + 2} {cy - 18} q4 4 0 7" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')
    if kind == "milk":
        return (f'<path d="M{cx - 8} {cy - 8} l8 -8 l8 8 v20 h-16 Z" fill="{CREAM}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                f'<rect x="{cx - 8}" y="{cy - 1}" width="16" height="7" fill="{SKY}"/>')
    if kind == "flower":
        s = "".join(f'<circle cx="{cx + dx}" cy="{cy + dy}" r="6" fill="{HEART}" stroke="{INK}" stroke-width="2.5"/>'
                    for dx, dy in ((0, -8), (8, -2), (5, 7), (-5, 7), (-8, -2)))
        return s + f'<circle cx="{cx}" cy="{cy}" r="4.5" fill="{WARN}" stroke="{INK}" stroke-width="2.5"/>'
    if kind == "tree":
        return (f'<rect x="{cx - 3}" y="{cy + 2}" width="6" height="12" fill="#9b6a4b" stroke="{INK}" stroke-width="2.5"/>'
                f'<circle cx="{cx}" cy="{cy - 4}" r="12" fill="{LEAF}" stroke="{INK}" stroke-width="3"/>')
    # basket
    return (f'<path d="M{cx - 15} {cy - 4} h30 l-4 16 h-22 Z" fill="{SAND}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M{cx - 9} {cy - 4} q9 -14 18 0" fill="none" stroke="{INK}" stroke-width="3"/>')


# Latin capitals for the word under the Korean set's board: strokes in a 6 x 10 box (y down).
LATIN = {
    "A": [[(0, 10), (3, 0), (6, 10)], [(1.2, 6), (4.8, 6)]],
    "B": [[(0, 0), (0, 10), (4, 10), (5.6, 8.8), (5.6, 6.2), (4, 5), (0, 5)], [(0, 0), (3.6, 0), (5, 1.2), (5, 3.8), (3.6, 5)]],
    "C": [[(6, 1.5), (4.5, 0), (1.5, 0), (0, 2), (0, 8), (1.5, 10), (4.5, 10), (6, 8.5)]],
    "E": [[(6, 0), (0, 0), (0, 10), (6, 10)], [(0, 5), (4.5, 5)]],
    "É": [[(6, 0), (0, 0), (0, 10), (6, 10)], [(0, 5), (4.5, 5)], [(2.4, -1.6), (4.2, -3.4)]],
    "F": [[(6, 0), (0, 0), (0, 10)], [(0, 5), (4.5, 5)]],
    "H": [[(0, 0), (0, 10)], [(6, 0), (6, 10)], [(0, 5), (6, 5)]],
    "I": [[(3, 0), (3, 10)], [(1.5, 0), (4.5, 0)], [(1.5, 10), (4.5, 10)]],
    "K": [[(0, 0), (0, 10)], [(6, 0), (0, 6)], [(2, 4.2), (6, 10)]],
    "L": [[(0, 0), (0, 10), (6, 10)]],
    "M": [[(0, 10), (0, 0), (3, 6), (6, 0), (6, 10)]],
    "O": [[(1.5, 0), (4.5, 0), (6, 2), (6, 8), (4.5, 10), (1.5, 10), (0, 8), (0, 2), (1.5, 0)]],
    "P": [[(0, 10), (0, 0), (4, 0), (6, 1.5), (6, 3.5), (4, 5), (0, 5)]],
    "R": [[(0, 10), (0, 0), (4, 0), (6, 1.5), (6, 3.5), (4, 5), (0, 5)], [(3, 5), (6, 10)]],
    "S": [[(6, 1.5), (4.5, 0), (1.5, 0), (0, 1.5), (0, 3.5), (1.5, 5), (4.5, 5), (6, 6.5), (6, 8.5), (4.5, 10),
           (1.5, 10), (0, 8.5)]],
    "T": [[(0, 0), (6, 0)], [(3, 0), (3, 10)]],
    "W": [[(0, 0), (1.5, 10), (3, 4), (4.5, 10), (6, 0)]],
    "Y": [[(0, 0), (3, 5), (6, 0)], [(3, 5), (3, 10)]],
}
LATIN_SIZE, LATIN_ADVANCE = 18, 15  # px: a capital's height, and the step from one to the next


def latin_plate(word, w, board):
    """The plate hung under the Korean set's board: the place's word in Latin capitals, the one script
    the other five languages of that set all read (the pictogram says the rest)."""
    text_w = len(word) * LATIN_ADVANCE - (LATIN_ADVANCE - LATIN_SIZE * 0.6)
    x0, y0 = (w - text_w) / 2, 79
    s = f'<rect x="12" y="74" width="{w - 24}" height="28" rx="8" fill="{CREAM}" stroke="{board}" stroke-width="4"/>\n'
    s += f'<rect x="12" y="74" width="{w - 24}" height="28" rx="8" fill="none" stroke="{INK}" stroke-width="2"/>\n'
    k = LATIN_SIZE / 10
    for i, ch in enumerate(word):
        for st in LATIN[ch]:
            d = " L".join(f"{x0 + i * LATIN_ADVANCE + x * k:.1f} {y0 + y * k:.1f}" for x, y in st)
            s += (f'<path d="M{d}" fill="none" stroke="{INK}" stroke-width="2.6" stroke-linecap="round" '
                  f'stroke-linejoin="round"/>')
    return s + "\n"


SIGNS = [  # name, Korean, Japanese, pictogram, board colour, letter colour
    ("bakery", "빵", "パン", "bread", TERRA, CREAM),
    ("fish", "생선", "サカナ", "fish", SLATE, CREAM),
    ("cafe", "카페", "カフェ", "cup", DEEP_LEAF, CREAM),
    ("milk", "우유", "ミルク", "milk", SKY, INK),
    ("flowers", "꽃", "ハナ", "flower", "#f7d9d6", INK),
    ("park", "공원", "コウエン", "tree", LEAF, INK),
    ("market", "마트", "マート", "basket", WARN, INK),
]
WORDS = {"bakery": "BAKERY", "fish": "FISH", "cafe": "CAFÉ", "milk": "MILK", "flowers": "FLOWERS", "park": "PARK",
         "market": "MARKET"}
GLYPH, GAP = 30, 1.08
LONGEST = max(max(len(k), len(j)) for _, k, j, *_ in SIGNS)


def sign(name, text, glyphs, picto, board, letters, lang):
    # Both sets share a width per place, so swapping the language never shifts the board.
    n = max(len(text), 1)
    width_for = lambda k: 62 + k * GLYPH * GAP + 16
    w = int(max(width_for(len(t)) for t in (text,)) + 0.5)
    w = int(width_for(max(len(s) for s in [x for x in SIGNS if x[0] == name][0][1:3])) + 0.5)
    h = 150
    s = f'<ellipse cx="{w / 2}" cy="{h - 5}" rx="{w / 2 - 10}" ry="5" fill="{INK}" fill-opacity="0.2"/>\n'
    for x in (w * 0.25, w * 0.75):
        s += f'<rect x="{x - 5:.0f}" y="60" width="10" height="{h - 64}" rx="3" fill="{SLATE}" stroke="{INK}" stroke-width="3"/>\n'
    s += f'<rect x="4" y="6" width="{w - 8}" height="62" rx="14" fill="{board}" stroke="{INK}" stroke-width="4"/>\n'
    s += f'<circle cx="36" cy="37" r="22" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>\n'
    s += pictogram(picto, 36, 38) + "\n"
    text_w = n * GLYPH * GAP - GLYPH * (GAP - 1)
    x0 = 62 + (w - 62 - 12 - text_w) / 2
    s += lettering(text, glyphs, x0, 37 - GLYPH / 2, GLYPH, letters)
    # The Korean set is the one every language but Japanese sees: under its Hangul hangs the word in
    # Latin capitals, so an English, Spanish, Portuguese, Russian or French player reads the place too.
    if lang == "ko":
        s += latin_plate(WORDS[name], w, board)
    label = "Korean and Latin" if lang == "ko" else "Japanese"
    put(f"sign_{lang}_{name}", w, h, s, f"{label} sign for the {name}.")


for name, ko, jp, picto, board, letters in SIGNS:
    sign(name, ko, KO, picto, board, letters, "ko")
    sign(name, jp, JP, picto, board, letters, "jp")

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, text in OUT.items():
        with open(os.path.join(here, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
    print(len(OUT), "pictures; car footprint centre", CAR_PIVOT_DY, "px above the pivot")
