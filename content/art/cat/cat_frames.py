#!/usr/bin/env python3
"""Writes the cat's frames (cat_*.svg) beside this script.

Every frame shares one 140 x 104 canvas with the feet on the same line, so the bottom-centre pivot
does not jump between frames. The cat is drawn facing left; the game mirrors it for the right-hand
quadrants. Run it again after changing a pose: python3 cat_frames.py
"""
import math
import os

INK = "#3d2c2e"
GINGER = "#f0a050"
GINGER_SHADE = "#d9822f"
WHITE = "#fbf7f2"
PINK = "#e85d75"
W, H = 140, 104
DX, DY = 10, 6  # the pose coordinates below are drawn around a 120 x 100 cat; this centres it


def stroke_limb(d, width=9, shade=GINGER):
    # An ink stroke under a ginger one gives an outlined, round-ended limb or tail.
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width + 8}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="{d}" fill="none" stroke="{shade}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n')


def leg(hx, hy, fx, fy, far=False):
    return stroke_limb(f"M{hx} {hy} L{fx} {fy}", 10, GINGER_SHADE if far else GINGER)


def shadow(cx=62, rx=44):
    return f'<ellipse cx="{cx}" cy="92" rx="{rx}" ry="7" fill="{INK}" fill-opacity="0.22"/>\n'


def eyes(x1, x2, y, mode):
    if mode == "open":
        return (f'<ellipse cx="{x1}" cy="{y}" rx="3.4" ry="4.8" fill="{INK}"/>'
                f'<ellipse cx="{x2}" cy="{y}" rx="3.4" ry="4.8" fill="{INK}"/>'
                f'<circle cx="{x1 + 1.2}" cy="{y - 1.6}" r="1.3" fill="{WHITE}"/>'
                f'<circle cx="{x2 + 1.2}" cy="{y - 1.6}" r="1.3" fill="{WHITE}"/>\n')
    if mode == "blink":
        return (f'<path d="M{x1 - 4} {y + 1} h8 M{x2 - 4} {y + 1} h8" stroke="{INK}" stroke-width="3" '
                f'stroke-linecap="round"/>\n')
    if mode == "happy":  # ^ ^
        return (f'<path d="M{x1 - 4} {y + 2} q4 -7 8 0 M{x2 - 4} {y + 2} q4 -7 8 0" fill="none" '
                f'stroke="{INK}" stroke-width="3" stroke-linecap="round"/>\n')
    # closed, asleep: soft downward arcs
    return (f'<path d="M{x1 - 4} {y} q4 5 8 0 M{x2 - 4} {y} q4 5 8 0" fill="none" stroke="{INK}" '
            f'stroke-width="3" stroke-linecap="round"/>\n')


def face_head(cx, cy, eye_mode, r=23):
    """The head seen from the front-left, with its ears, muzzle and whiskers."""
    ox, oy = cx - 36, cy - 44  # the ear and face points are laid out around a head at (36, 44)
    def p(points):
        return " ".join(f"{x + ox},{y + oy}" for x, y in points)
    s = f'<g stroke="{INK}" stroke-width="4" stroke-linejoin="round">'
    s += f'<polygon points="{p([(15, 36), (14, 8), (36, 24)])}" fill="{GINGER}"/>'
    s += f'<polygon points="{p([(38, 22), (54, 5), (58, 32)])}" fill="{GINGER}"/>'
    s += f'<polygon points="{p([(19, 30), (19, 15), (30, 24)])}" fill="{PINK}" stroke="none"/>'
    s += f'<polygon points="{p([(43, 23), (52, 13), (54, 28)])}" fill="{PINK}" stroke="none"/></g>\n'
    s += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{GINGER}" stroke="{INK}" stroke-width="4"/>\n'
    s += f'<path d="M{cx - 6} {cy - 21} q2 6 0 10 M{cx + 2} {cy - 22} q2 6 0 9" fill="none" stroke="{GINGER_SHADE}" stroke-width="3.5" stroke-linecap="round"/>\n'
    s += f'<ellipse cx="{cx - 7}" cy="{cy + 9}" rx="12" ry="8" fill="{WHITE}"/>\n'
    s += eyes(cx - 10, cx + 7, cy - 4, eye_mode)
    s += (f'<polygon points="{cx - 15},{cy + 4} {cx - 8},{cy + 4} {cx - 11.5},{cy + 8}" fill="{PINK}" '
          f'stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>\n')
    s += (f'<g stroke="{INK}" stroke-width="2" stroke-linecap="round" fill="none">'
          f'<path d="M{cx - 19} {cy + 9} l-12 -2 M{cx - 19} {cy + 12} l-11 3"/>'
          f'<path d="M{cx - 11.5} {cy + 8} q0 4 -4 4 M{cx - 11.5} {cy + 8} q0 4 4 4"/></g>\n')
    return s


def back_head(cx, cy, r=22):
    """The head seen from behind (walking away): ears without their pink, stripes on the crown."""
    s = f'<g stroke="{INK}" stroke-width="4" stroke-linejoin="round" fill="{GINGER}">'
    s += f'<polygon points="{cx - 20},{cy - 6} {cx - 19},{cy - 34} {cx + 1},{cy - 18}"/>'
    s += f'<polygon points="{cx + 2},{cy - 19} {cx + 19},{cy - 36} {cx + 22},{cy - 8}"/></g>\n'
    s += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{GINGER}" stroke="{INK}" stroke-width="4"/>\n'
    s += (f'<g fill="none" stroke="{GINGER_SHADE}" stroke-width="4" stroke-linecap="round">'
          f'<path d="M{cx - 8} {cy - 17} q2 8 -1 14"/><path d="M{cx + 1} {cy - 19} q2 9 0 16"/>'
          f'<path d="M{cx + 10} {cy - 16} q2 7 -1 12"/></g>\n')
    return s


def body(cx=68, cy=64, rx=32, ry=21, rot=0, chest=True, stripes=True):
    t = f' transform="rotate({rot} {cx} {cy})"' if rot else ""
    s = f'<g{t}><ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{GINGER}" stroke="{INK}" stroke-width="4"/>\n'
    if stripes:
        s += (f'<g fill="none" stroke="{GINGER_SHADE}" stroke-width="5" stroke-linecap="round">'
              f'<path d="M{cx - 2} {cy - 18} q3 7 -1 13"/><path d="M{cx + 10} {cy - 18} q3 7 -1 13"/>'
              f'<path d="M{cx + 21} {cy - 14} q2 6 -1 10"/></g>\n')
    if chest:
        s += f'<ellipse cx="{cx - 10}" cy="{cy + 10}" rx="15" ry="8" fill="{WHITE}"/>\n'
    return s + "</g>\n"


def svg(inner, note):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'  <!-- {note} -->\n<g transform="translate({DX} {DY})">\n{inner}</g>\n</svg>\n')


# Leg swing per walk frame: foot x offsets of (near front, far front, near back, far back) and
# which foot is lifted. The frames pass through the two contact poses and the two passing poses.
WALK = [
    ((-7, 6, 6, -7), None, 0),
    ((0, 0, 0, 0), "near", -2),
    ((6, -7, -7, 6), None, 0),
    ((0, 0, 0, 0), "far", -2),
]
TAILS_LB = ["M90 68 C112 62 114 38 101 26", "M90 68 C114 64 118 42 108 30",
            "M90 68 C112 60 110 36 96 28", "M90 68 C114 64 118 42 108 30"]


def standing(view, feet=(0, 0, 0, 0), lifted=None, bob=0, tail="M90 68 C112 62 114 38 101 26",
             eye_mode="open", crouch=0):
    nf, ff, nb, fb = feet
    lift = {"near": (-5, 0), "far": (0, -5)}.get(lifted, (0, 0))
    y0 = bob + crouch
    foot = 83
    s = shadow()
    s += stroke_limb(tail.replace("M90 68", f"M90 {68 + y0}"))
    # far legs first (shade tone), then body, then the near legs in front
    s += leg(46, 64 + y0, 46 + ff, foot + lift[1], far=True)
    s += leg(86, 64 + y0, 86 + fb, foot + lift[1], far=True)
    s += body(cy=64 + y0, chest=(view == "lb"))
    s += leg(58, 68 + y0, 58 + nf, foot + lift[0])
    s += leg(96, 68 + y0, 96 + nb, foot + lift[0])
    if view == "lb":
        s += face_head(36, 44 + y0, eye_mode)
    else:
        s += back_head(38, 42 + y0)
    return s


def loaf(eye_mode, zs=0, head_up=0):
    s = f'<ellipse cx="64" cy="92" rx="48" ry="7" fill="{INK}" fill-opacity="0.22"/>\n'
    s += f'<ellipse cx="70" cy="74" rx="40" ry="19" fill="{GINGER}" stroke="{INK}" stroke-width="4"/>\n'
    s += (f'<g fill="none" stroke="{GINGER_SHADE}" stroke-width="5" stroke-linecap="round">'
          f'<path d="M70 56 q3 7 -1 12"/><path d="M82 57 q3 7 -1 12"/><path d="M94 60 q2 6 -1 10"/></g>\n')
    # the tail wraps round the front of the loaf
    s += stroke_limb("M106 80 C108 94 70 94 44 90")
    s += face_head(36, 68 - head_up, eye_mode, r=21)
    for i in range(zs):
        x, y, k = [(98, 44, 7), (112, 24, 10)][i]
        s += (f'<path d="M{x} {y} h{k} l-{k} {k} h{k}" fill="none" stroke="{INK}" stroke-width="3.5" '
              f'stroke-linecap="round" stroke-linejoin="round"/>\n')
    return s


def stretch():
    s = shadow(60, 48)
    s += stroke_limb("M94 56 C108 46 112 24 102 12")
    s += leg(40, 76, 16, 82, far=True)
    s += leg(86, 64, 88, 81, far=True)
    s += body(cx=66, cy=64, rx=33, ry=18, rot=-16, chest=False)
    s += leg(48, 78, 24, 84)
    s += leg(98, 62, 100, 81)
    s += face_head(28, 62, "closed", r=21)
    return s


def sitting():
    s = shadow(62, 36)
    s += stroke_limb("M84 86 C104 88 108 76 100 68")
    s += f'<ellipse cx="70" cy="64" rx="25" ry="27" fill="{GINGER}" stroke="{INK}" stroke-width="4"/>\n'
    s += (f'<g fill="none" stroke="{GINGER_SHADE}" stroke-width="5" stroke-linecap="round">'
          f'<path d="M80 44 q5 5 2 12"/><path d="M88 54 q4 5 1 11"/></g>\n')
    s += f'<ellipse cx="60" cy="70" rx="12" ry="15" fill="{WHITE}"/>\n'
    s += leg(56, 66, 54, 83)
    s += leg(68, 68, 68, 83)
    s += face_head(54, 34, "open")
    return s


def sparkle(x, y, r):
    return (f'<path d="M{x} {y - r} L{x + r * 0.3} {y - r * 0.3} L{x + r} {y} L{x + r * 0.3} {y + r * 0.3} '
            f'L{x} {y + r} L{x - r * 0.3} {y + r * 0.3} L{x - r} {y} L{x - r * 0.3} {y - r * 0.3} Z" '
            f'fill="#f2c14e" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>\n')


def hop():
    s = f'<ellipse cx="62" cy="92" rx="36" ry="6" fill="{INK}" fill-opacity="0.16"/>\n'
    inner = stroke_limb("M90 68 C114 56 116 30 104 16")
    inner += leg(46, 70, 40, 78, far=True) + leg(86, 70, 94, 78, far=True)
    inner += body() + leg(59, 74, 52, 80) + leg(98, 74, 106, 80)
    inner += face_head(36, 44, "happy")
    s += f'<g transform="translate(0 -9)">{inner}</g>\n'
    s += sparkle(8, 18, 7) + sparkle(66, 10, 5)
    return s


FRAMES = {}
FRAMES["cat_lb_idle_0"] = (standing("lb"), "Standing, facing left-bottom.")
FRAMES["cat_lb_idle_1"] = (standing("lb", tail=TAILS_LB[1]), "Standing, facing left-bottom, tail swayed.")
FRAMES["cat_lb_idle_blink"] = (standing("lb", eye_mode="blink"), "Standing, facing left-bottom, blinking.")
FRAMES["cat_lt_idle_0"] = (standing("lt"), "Standing, seen from behind, facing left-top.")
FRAMES["cat_lt_idle_1"] = (standing("lt", tail=TAILS_LB[1]), "Standing, facing left-top, tail swayed.")
for i, (feet, lifted, bob) in enumerate(WALK):
    FRAMES[f"cat_lb_walk_{i}"] = (standing("lb", feet, lifted, bob, TAILS_LB[i]), f"Walk toward the bottom-left, frame {i} of 4.")
    FRAMES[f"cat_lt_walk_{i}"] = (standing("lt", feet, lifted, bob, TAILS_LB[i]), f"Walk toward the top-left, frame {i} of 4.")
FRAMES["cat_sleep_0"] = (loaf("closed", zs=1), "Asleep, curled up; one z.")
FRAMES["cat_sleep_1"] = (loaf("closed", zs=2), "Asleep, curled up; two z's.")
FRAMES["cat_awake_0"] = (loaf("open", head_up=4), "Waking: still curled, eyes open.")
FRAMES["cat_awake_1"] = (stretch(), "Waking: the long front stretch.")
FRAMES["cat_awake_2"] = (sitting(), "Waking: sitting up.")
FRAMES["cat_get_item_0"] = (standing("lb", crouch=4, eye_mode="happy"), "Got something: the crouch before the hop.")
FRAMES["cat_get_item_1"] = (hop(), "Got something: the happy hop.")

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, (inner, note) in FRAMES.items():
        with open(os.path.join(here, name + ".svg"), "w") as f:
            f.write(svg(inner, note))
    print(len(FRAMES), "frames")
