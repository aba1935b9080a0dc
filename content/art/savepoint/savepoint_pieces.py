#!/usr/bin/env python3
"""Writes the save point's four stages, the cat's bed as Old Tabby improves it.

The stages grow in size and in build: an old cardboard box on its side (stage 0), the box lined with a
blanket under a flap propped up as a porch (1), a wooden crate bed on feet with a plank roof, a cushion
and a rug (2) and a little wooden house with a slate roof, a door, a lamp and a window (3). Drawn in the
town's 2:1 view like the crates and the kiosk, open toward the bottom-left. Each stage is drawn with the
front corner of its footprint at the origin; the picture is then sized round it so that this corner is
the pivot (the bottom centre of the picture, give or take what lies in front of it on the ground).
Run it again after changing a stage.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
INK = "#3d2c2e"
KRAFT, KRAFT_SHADE = "#d6a468", "#b7864e"
WOOD, WOOD_SHADE, WOOD_LINE = "#c98a4b", "#a86f3a", "#8a5a3b"
INSIDE = "#6b4d3f"
SKY, CREAM, SAND, GINGER = "#9fd3e6", "#fff4e0", "#f2d7a6", "#f0a050"
HEART, WARNING = "#e85d75", "#f2c14e"
TERRA, TERRA_SHADE, TERRA_LINE = "#e08a5b", "#c26f45", "#a85a37"
BRICK, BRICK_LINE = "#c96f53", "#a3553f"
SLATE, SLATE_SHADE = "#5b6c8f", "#47557a"
DEEP_LEAF = "#4f8a4b"

# Every point drawn, so the picture can be sized round the drawing.
_points = []


def pts(points):
    _points.extend(points)
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def poly(points, fill, width=4):
    return f'<polygon points="{pts(points)}" fill="{fill}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round"/>'


def line(points, colour=INK, width=3):
    return (f'<polyline points="{pts(points)}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def ellipse(c, rx, ry, fill, width=3, angle=0.0, outline=True):
    _points.extend([(c[0] - rx, c[1] - rx), (c[0] + rx, c[1] + rx)])
    stroke = f' stroke="{INK}" stroke-width="{width}"' if outline else ""
    turn = f' transform="rotate({angle:g} {c[0]:.1f} {c[1]:.1f})"' if angle else ""
    return f'<ellipse cx="{c[0]:.1f}" cy="{c[1]:.1f}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"{stroke}{turn}/>'


def shadow(rx, ry=7):
    return f'<ellipse cx="0" cy="0" rx="{rx}" ry="{ry}" fill="{INK}" fill-opacity="0.22"/>'


def lerp(p, q, t):
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def out(p, t, drop=0.0):
    """A point t pixels out of the open (bottom-left) face along the ground, `drop` pixels lower."""
    return (p[0] - t * 0.894, p[1] + t * 0.447 + drop)


FACE_SLOPE = 26.57  # degrees: the bottom-left face runs down to the right at 2:1


class IsoBox:
    """A box on a 2:1 diamond footprint: front corner at (0, lift), half-width a, height h."""

    def __init__(self, a, h, lift=0.0):
        self.a, self.h = a, h
        self.F = (0.0, -lift)
        self.L = (-a, -lift - a / 2)
        self.R = (a, -lift - a / 2)
        self.B = (0.0, -lift - a)

    def up(self, p, v=1.0):
        return (p[0], p[1] - v * self.h)

    def left(self, u, v):
        """A point on the open bottom-left face: u along L->F, v up the height."""
        return self.up(lerp(self.L, self.F, u), v)

    def right(self, u, v):
        """A point on the bottom-right face: u along F->R, v up the height."""
        return self.up(lerp(self.F, self.R, u), v)

    def top(self, u, w):
        """A point on the top: u along the front-left edge, w from it toward the back-right."""
        base = lerp(self.up(self.L), self.up(self.F), u)
        return (base[0] + w * self.a, base[1] - w * self.a / 2)

    def faces(self, left, right, top=None):
        L, F, R, B = self.L, self.F, self.R, self.B
        parts = [poly([L, F, self.up(F), self.up(L)], left), poly([F, R, self.up(R), self.up(F)], right)]
        if top:
            parts.append(poly([self.up(L), self.up(F), self.up(R), self.up(B)], top))
        return parts

    def opening(self, margin=0.12):
        m = margin
        return poly([self.left(m, m), self.left(1 - m, m), self.left(1 - m, 1 - m), self.left(m, 1 - m)], INSIDE, 3)


# --- the cardboard box (stages 0 and 1) ----------------------------------------------------------------

def cardboard_box(box):
    """Kraft box on its side: its bottom flap on the ground in front, tape over the top, a torn corner."""
    parts = [poly([box.L, box.F, out(box.F, 20), out(box.L, 20)], KRAFT, 3.5)]
    parts += box.faces(KRAFT, KRAFT_SHADE, KRAFT)
    parts.append(box.opening())
    parts.append(poly([box.top(0.35, 0.0), box.top(0.35, 1.0), box.top(0.55, 1.0), box.top(0.55, 0.0)], SAND, 2.5))
    parts.append(poly([box.right(0.72, 1.0), box.up(box.R), box.right(1.0, 0.72), box.right(0.86, 0.86)], KRAFT, 2.5))
    return parts


def newspaper(box):
    return [
        poly([box.left(0.22, 0.14), box.left(0.3, 0.4), box.left(0.45, 0.3), box.left(0.6, 0.44),
              box.left(0.78, 0.14)], CREAM, 3),
        line([box.left(0.34, 0.22), box.left(0.5, 0.24)], "#8a7f86", 2.5),
        line([box.left(0.52, 0.18), box.left(0.68, 0.22)], "#8a7f86", 2.5),
    ]


def blanket(box, lift_ground=0.0):
    """A blanket lining the bottom of the inside, its edge draped over the lip."""
    wave = [box.left(0.12, 0.42), box.left(0.3, 0.5), box.left(0.5, 0.4), box.left(0.7, 0.5), box.left(0.88, 0.42)]
    lip = [box.left(0.88, 0.0), out(box.left(0.75, 0.0), 9, lift_ground), out(box.left(0.45, 0.0), 12, lift_ground),
           out(box.left(0.2, 0.0), 8, lift_ground), box.left(0.12, 0.0)]
    stripes = [line([box.left(u, 0.4), out(box.left(u, 0.0), 8, lift_ground)], CREAM, 3) for u in (0.3, 0.5, 0.7)]
    return [poly(wave + lip, SKY, 3.5)] + stripes


def stage_0():
    box = IsoBox(56, 48)
    f1, f2 = box.up(box.L), box.up(box.F)
    sag = poly([f1, f2, out(f2, 12, 16), out(f1, 12, 10)], KRAFT, 3.5)
    parts = [shadow(70)] + cardboard_box(box) + newspaper(box) + [sag]
    return "an old cardboard box on its side, a crumpled newspaper inside, one flap sagging and one on the ground", parts


def stage_1():
    box = IsoBox(58, 50)
    parts = [shadow(76)] + cardboard_box(box) + blanket(box)
    f1, f2 = box.up(box.L), box.up(box.F)
    o1, o2 = out(f1, 30, -6), out(f2, 30, -6)
    parts.append(line([lerp(o1, o2, 0.9), out(lerp(box.L, box.F, 0.9), 27)], WOOD_SHADE, 4.5))
    parts.append(poly([f1, f2, o2, o1], KRAFT, 3.5))
    parts.append(poly([lerp(f1, o1, 0.35), lerp(f2, o2, 0.35), lerp(f2, o2, 0.6), lerp(f1, o1, 0.6)], SAND, 2))
    return "the box lined with a blue blanket draped over the lip, its top flap propped up on a stick as a porch", parts


# --- the crate bed (stage 2) ---------------------------------------------------------------------------

def stage_2():
    ground = IsoBox(64, 52)
    crate = IsoBox(64, 52, lift=7)
    parts = [shadow(84, 8)]
    rl, rf = lerp(ground.L, ground.F, 0.12), lerp(ground.L, ground.F, 0.88)
    rug = [out(rl, 6), out(rf, 6), out(rf, 30), out(rl, 30)]
    parts.append(poly(rug, GINGER, 3))
    parts.append(line([lerp(rug[0], rug[3], 0.5), lerp(rug[1], rug[2], 0.5)], CREAM, 3))
    for p in (ground.L, ground.F, ground.R):
        parts.append(poly([(p[0] - 5, p[1] - 8), (p[0] + 5, p[1] - 8), (p[0] + 5, p[1] + 1), (p[0] - 5, p[1] + 1)],
                          WOOD_SHADE, 3))
    parts += crate.faces(WOOD, WOOD_SHADE)
    for v in (1 / 3, 2 / 3):
        parts.append(line([crate.right(0.03, v), crate.right(0.97, v)], WOOD_LINE, 2.5))
    parts.append(crate.opening(0.1))
    parts += blanket(crate)
    parts.append(ellipse(crate.left(0.5, 0.27), 17, 8, HEART, 3.5, FACE_SLOPE))
    # A plank roof leaning back over the top, its front eave overhanging the opening.
    t = [crate.up(crate.L), crate.up(crate.F), crate.up(crate.R), crate.up(crate.B)]
    rise = 18
    parts.append(poly([t[1], t[2], (t[2][0], t[2][1] - rise + 6), (t[1][0], t[1][1] - 2)], WOOD_SHADE, 3))
    roof = [out(t[0], 12, -2), out(t[1], 8, 2), (t[2][0] + 6, t[2][1] - rise + 4), (t[3][0] + 2, t[3][1] - rise - 2)]
    parts.append(poly(roof, BRICK, 4))
    for k in (0.25, 0.5, 0.75):
        parts.append(line([lerp(roof[0], roof[3], k), lerp(roof[1], roof[2], k)], BRICK_LINE, 2.5))
    return ("a wooden crate bed on little feet, the blanket and a pink cushion inside, a plank roof over it "
            "and a rug in front", parts)


# --- the house (stage 3) -------------------------------------------------------------------------------

def stage_3():
    house = IsoBox(72, 62)
    L, F, R, B = house.L, house.F, house.R, house.B
    Lt, Ft, Rt, Bt = (house.up(p) for p in (L, F, R, B))
    ridge = 46
    g1 = lerp(Lt, Ft, 0.5)
    g1 = (g1[0], g1[1] - ridge)
    g2 = lerp(Bt, Rt, 0.5)
    g2 = (g2[0], g2[1] - ridge)
    over = 10
    parts = [shadow(92, 9)]
    # Back roof plane, the walls with the gable, then the front roof plane over them.
    parts.append(poly([(Lt[0] - over, Lt[1] + over / 2), g1, g2, (Bt[0], Bt[1] - over / 2)], SLATE_SHADE, 4))
    parts += house.faces(TERRA, TERRA_SHADE)
    parts.append(poly([Lt, Ft, g1], TERRA, 4))
    for v in (1 / 3, 2 / 3):
        parts.append(line([house.right(0.03, v), house.right(0.97, v)], TERRA_LINE, 2.5))
    win = house.right(0.58, 0.56)
    parts.append(ellipse(win, 12, 13, WARNING, 3.5))
    parts.append(line([(win[0] - 11, win[1] + 5), (win[0] + 11, win[1] - 5)], INK, 2.5))
    # The arched door with the cushion inside, a name plate over it and a lamp beside it.
    arch = [house.left(0.3, 0.0)]
    for i in range(11):
        ang = math.pi * i / 10
        arch.append(house.left(0.5 - 0.2 * math.cos(ang), 0.5 + 0.25 * math.sin(ang)))
    arch.append(house.left(0.7, 0.0))
    parts.append(poly(arch, INSIDE, 4))
    parts.append(ellipse(house.left(0.5, 0.1), 12, 5.5, HEART, 3, FACE_SLOPE))
    parts.append(poly([house.left(0.37, 0.84), house.left(0.63, 0.84), house.left(0.63, 1.0), house.left(0.37, 1.0)],
                      CREAM, 2.5))
    c = house.left(0.5, 0.92)
    parts.append(f'<path d="M{c[0]:.1f} {c[1] + 4:.1f} c-6 -4 -6 -8 -3 -9 c1.5 -0.5 2.5 0 3 1 c0.5 -1 1.5 -1.5 3 -1 '
                 f'c3 1 3 5 -3 9 z" fill="{HEART}"/>')
    bracket, lamp = house.left(0.14, 0.78), house.left(0.14, 0.62)
    parts.append(line([bracket, lamp], INK, 3))
    parts.append(ellipse((lamp[0], lamp[1] + 4), 6.5, 6.5, WARNING, 3))
    front = [(Ft[0] + 2, Ft[1] + over), (Rt[0] + over, Rt[1] + over / 2 - 2), (g2[0] + over, g2[1] - 2),
             (g1[0] - 2, g1[1] - 4)]
    parts.append(poly(front, SLATE, 4))
    for k in (1 / 3, 2 / 3):
        parts.append(line([lerp(front[0], front[3], k), lerp(front[1], front[2], k)], SLATE_SHADE, 3))
    parts.append(line([(g1[0] - 3, g1[1] - 4), (g2[0] + over + 1, g2[1] - 2)], INK, 6))
    # A flower pot on the ground by the door.
    base = out(lerp(L, F, 0.16), 16)
    parts.append(line([(base[0], base[1] - 12), (base[0], base[1] - 22)], DEEP_LEAF, 3))
    for dx, dy in ((-5, -22), (5, -24), (0, -30)):
        parts.append(ellipse((base[0] + dx, base[1] + dy), 5, 5, HEART, 2.5))
    parts.append(poly([(base[0] - 9, base[1] - 14), (base[0] + 9, base[1] - 14), (base[0] + 6, base[1]),
                       (base[0] - 6, base[1])], TERRA, 3))
    return ("a little wooden house with a slate roof, an arched door with the cushion inside, a name plate, "
            "a lamp, a round window and a flower pot", parts)


def main():
    margin = 6
    for number, make in enumerate((stage_0, stage_1, stage_2, stage_3)):
        _points.clear()
        what, parts = make()
        xs, ys = [p[0] for p in _points], [p[1] for p in _points]
        half = math.ceil(max(-min(xs), max(xs)) + margin)
        above = math.ceil(-min(ys) + margin)
        below = math.ceil(max(max(ys), 7) + margin)
        w, h = 2 * half, above + below
        stage = "top stage" if number == 3 else f"stage {number}"
        text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f"  <!-- Save point, {stage}: {what}. Written by savepoint_pieces.py; the footprint's front corner "
                f"is {below} px above the bottom centre. -->\n"
                f'  <g transform="translate({half} {above})">\n')
        text += "".join(f"    {p}\n" for p in parts)
        text += "  </g>\n</svg>\n"
        with open(os.path.join(HERE, f"savepoint_{number}.svg"), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
