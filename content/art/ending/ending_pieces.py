#!/usr/bin/env python3
"""Writes the ending scenes' backdrops (1920 x 1080, flat shapes, 4 px ink outlines, the town's palette).
The figures stand on the left half; the right half lies under the ending text's column, so it carries
only quiet shapes. Run from this folder: python3 ending_pieces.py"""

INK = "#3d2c2e"
CREAM, SAND, BRICK, TERRA = "#fff4e0", "#f2d7a6", "#c96f53", "#e08a5b"
LEAF, DEEP, SKY, SLATE = "#7fb069", "#4f8a4b", "#9fd3e6", "#5b6c8f"
ASPHALT, GINGER, WARN, NIGHT = "#6b6570", "#f0a050", "#f2c14e", "#1b2447"


def rect(x, y, w, h, fill, rx=0, stroke=True, opacity=None):
    s = ' stroke="%s" stroke-width="4"' % INK if stroke else ""
    o = ' fill-opacity="%s"' % opacity if opacity is not None else ""
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s%s/>' % (x, y, w, h, rx, fill, s, o)


def circle(cx, cy, r, fill, stroke=True, opacity=None):
    s = ' stroke="%s" stroke-width="4"' % INK if stroke else ""
    o = ' fill-opacity="%s"' % opacity if opacity is not None else ""
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"%s%s/>' % (cx, cy, r, fill, s, o)


def path(d, fill, stroke=True, opacity=None):
    s = ' stroke="%s" stroke-width="4" stroke-linejoin="round"' % INK if stroke else ""
    o = ' fill-opacity="%s"' % opacity if opacity is not None else ""
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, s, o)


def roofs(y, fill, count=9, seed=3):
    parts = []
    x = -20
    for i in range(count):
        w = 180 + (i * 37 + seed * 11) % 90
        h = 140 + (i * 53 + seed * 7) % 120
        parts.append(rect(x, y - h, w, h + 400, fill))
        parts.append(path("M%g %g L%g %g L%g %g Z" % (x - 10, y - h, x + w / 2, y - h - 70, x + w + 10, y - h), BRICK))
        for wx in range(int(x) + 30, int(x + w) - 40, 70):
            parts.append(rect(wx, y - h + 40, 34, 44, WARN if (wx + seed) % 3 else CREAM, 6))
        x += w + 14
    return parts


def write(name, comment, parts):
    body = "\n".join(parts)
    with open(name + ".svg", "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="0 0 1920 1080">\n')
        f.write("  <!-- %s -->\n%s\n</svg>\n" % (comment, body))


def floor(color, y=860):
    return [rect(-10, y, 1940, 240, color), path("M0 %g H1920" % y, "none")]


# The bakery's warm back room: the oven glowing, bread on the shelves.
write("ending_mina", "The bakery's back room, the oven warm.", [
    rect(0, 0, 1920, 1080, CREAM, stroke=False),
    rect(0, 0, 1920, 120, SAND, stroke=False),
    *floor(TERRA),
    rect(90, 360, 560, 500, BRICK, 30),
    path("M190 700 Q370 480 550 700 Z", INK),
    path("M215 700 Q370 520 525 700 Z", GINGER),
    circle(370, 660, 60, WARN, stroke=False, opacity=0.8),
    rect(60, 330, 620, 50, SAND, 14),
    rect(720, 250, 200, 30, SAND, 8), rect(720, 420, 200, 30, SAND, 8),
    *[path("M%g 250 q35 -60 70 0 Z" % x, GINGER) for x in (735, 830)],
    *[path("M%g 420 q35 -60 70 0 Z" % x, GINGER) for x in (735, 830)],
    rect(1000, 0, 920, 1080, SAND, stroke=False, opacity=0.35),
])

# The harbour at evening: the boat tied up, the sea calm.
write("ending_gil", "The harbour at evening, the boat tied up.", [
    rect(0, 0, 1920, 1080, SKY, stroke=False),
    circle(1500, 260, 110, WARN, stroke=False, opacity=0.9),
    rect(0, 560, 1920, 520, SLATE, stroke=False),
    *[path("M%g %g q40 -18 80 0" % (x, y), "none") for x, y in ((140, 640), (520, 700), (1200, 660), (1600, 740))],
    path("M120 760 L860 760 L780 880 L200 880 Z", BRICK),
    rect(470, 480, 16, 280, SAND),
    path("M486 500 L700 720 L486 720 Z", CREAM),
    rect(-10, 860, 1100, 240, SAND),
    *[rect(x, 860, 24, 240, TERRA) for x in (160, 420, 680, 940)],
])

# Granny Rose's front room: the armchair by the window, the yarn basket.
write("ending_rose", "Granny Rose's front room, by the window.", [
    rect(0, 0, 1920, 1080, "#f6e3c8", stroke=False),
    rect(120, 140, 420, 360, SKY, 20),
    path("M330 140 V500 M120 320 H540", "none"),
    rect(100, 120, 460, 40, BRICK, 12),
    path("M560 860 V520 Q560 440 640 440 H860 Q940 440 940 520 V860 Z", "#e85d75"),
    rect(600, 640, 300, 120, "#f08aa0", 20),
    *floor(SAND),
    path("M120 980 Q520 900 920 980 Q520 1060 120 980 Z", LEAF),
    rect(1000, 0, 920, 1080, CREAM, stroke=False, opacity=0.35),
])

# Leo's windowsill over the square: rooftops, a flower box, the first stars.
write("ending_leo", "Leo's windowsill over the square at dusk.", [
    rect(0, 0, 1920, 1080, "#f2b8a0", stroke=False),
    rect(0, 0, 1920, 300, "#c98fa8", stroke=False),
    *[circle(x, y, 6, CREAM, stroke=False) for x, y in ((200, 90), (520, 160), (880, 70), (1300, 130), (1700, 60))],
    *roofs(700, "#e9c6a0", seed=5),
    rect(-10, 820, 1940, 60, SAND),
    rect(60, 740, 500, 80, BRICK, 14),
    *[circle(110 + i * 90, 730, 28, c) for i, c in enumerate(("#e85d75", WARN, "#e85d75", WARN, "#e85d75"))],
    rect(-10, 880, 1940, 220, BRICK),
])

# Dawn over the town after the last day: the sun coming up behind the roofs.
write("ending_survival", "Dawn over the town after the last day.", [
    rect(0, 0, 1920, 1080, "#fbd9a8", stroke=False),
    rect(0, 0, 1920, 260, SKY, stroke=False, opacity=0.6),
    circle(620, 640, 180, WARN),
    *roofs(760, "#f0c89a", seed=2),
    rect(-10, 840, 1940, 260, "#b9b2b8"),
    path("M0 960 H1920", "none"),
    *[rect(x, 950, 90, 16, CREAM, 6, stroke=False) for x in range(60, 1920, 220)],
])

# A night alley in the rain: brick walls, a closed door, the moon behind cloud.
write("ending_death", "A rainy night in a quiet alley.", [
    rect(0, 0, 1920, 1080, NIGHT, stroke=False),
    circle(1450, 200, 90, "#d8dce8", stroke=False, opacity=0.5),
    path("M1290 230 q80 -70 180 -10 q100 -30 160 40 q-140 40 -340 -30 Z", SLATE, stroke=False),
    rect(0, 120, 820, 760, "#7a4a44"),
    *[path("M0 %g H820" % y, "none") for y in range(200, 860, 80)],
    rect(300, 520, 200, 340, "#4a3a3c", 12),
    rect(-10, 860, 1940, 240, ASPHALT),
    *[path("M%g %g l-30 80" % (x, y), "none") for x, y in ((120, 60), (380, 300), (640, 120), (900, 420),
                                                           (1160, 200), (1420, 520), (1680, 320), (260, 620))],
    rect(0, 0, 1920, 1080, "#4a5a78", stroke=False, opacity=0.3),
])

# Ben's round at morning: the red post box, a row of front doors, a letter on the step.
write("ending_ben", "Ben's round in the morning, the post box by the doors.", [
    rect(0, 0, 1920, 1080, SKY, stroke=False),
    circle(1560, 200, 90, CREAM, stroke=False, opacity=0.9),
    *roofs(820, "#f0c89a", seed=4),
    rect(-10, 820, 1940, 260, "#b9b2b8"),
    path("M0 940 H1920", "none"),
    rect(600, 560, 120, 260, "#e85d75", 24),
    rect(620, 620, 80, 14, INK, 6, stroke=False),
    rect(580, 540, 160, 40, "#c94a5e", 14),
    rect(860, 780, 90, 56, CREAM, 6),
    path("M860 782 L905 814 L950 782", "none"),
    rect(1000, 0, 920, 1080, CREAM, stroke=False, opacity=0.35),
])

# Nora's kitchen at night: the window lit, the bowl under the sink, the moon over the roofs.
write("ending_nora", "Nora's kitchen at night, the light left on.", [
    rect(0, 0, 1920, 1080, NIGHT, stroke=False),
    rect(100, 120, 820, 740, "#f6e3c8"),
    rect(200, 200, 360, 300, "#2b3661", 16),
    circle(460, 290, 46, CREAM, stroke=False, opacity=0.9),
    path("M380 200 V500 M200 350 H560", "none"),
    circle(720, 230, 40, WARN, opacity=0.9),
    path("M720 120 V190", "none"),
    rect(600, 560, 300, 300, SAND, 10),
    rect(620, 580, 260, 30, TERRA, 8),
    *floor(BRICK),
    rect(1000, 0, 920, 1080, SLATE, stroke=False, opacity=0.25),
])

# Hugo's kiosk by the fountain after the rain: the striped awning, puddles, a clearing sky.
write("ending_hugo", "Hugo's umbrella kiosk by the fountain after the rain.", [
    rect(0, 0, 1920, 1080, "#c9e8f1", stroke=False),
    rect(0, 0, 1920, 240, SKY, stroke=False),
    path("M1300 200 q80 -70 180 -10 q100 -30 160 40 q-140 40 -340 -30 Z", CREAM, stroke=False),
    rect(120, 420, 640, 440, SAND),
    *[path("M%g 420 L%g 420 L%g 520 L%g 520 Z" % (120 + i * 80, 200 + i * 80, 200 + i * 80, 120 + i * 80),
           "#e85d75" if i % 2 == 0 else CREAM) for i in range(8)],
    rect(200, 580, 480, 220, SKY, 12),
    *floor(ASPHALT),
    *[path("M%g %g q60 -20 120 0 q-60 20 -120 0 Z" % (x, y), SLATE, stroke=False, opacity=0.6)
      for x, y in ((140, 940), (620, 1000), (1240, 960), (1640, 1020))],
    rect(1000, 0, 920, 1080, CREAM, stroke=False, opacity=0.35),
])

# Momo's garden on a summer evening: the apple tree, the fence, the back step.
write("ending_momo", "Momo's garden on a summer evening, under the apple tree.", [
    rect(0, 0, 1920, 1080, "#fbd9a8", stroke=False),
    rect(0, 0, 1920, 300, "#f2b8a0", stroke=False),
    *[rect(x, 600, 40, 260, CREAM, 8) for x in range(-10, 1920, 70)],
    rect(-10, 680, 1940, 24, CREAM),
    rect(300, 320, 60, 540, "#9b6a4b"),
    circle(330, 300, 220, LEAF),
    *[circle(x, y, 18, "#e85d75") for x, y in ((240, 260), (400, 220), (330, 380), (450, 340), (200, 360))],
    *floor(LEAF),
    rect(700, 800, 260, 60, SAND, 10),
    rect(1000, 0, 920, 1080, CREAM, stroke=False, opacity=0.35),
])
