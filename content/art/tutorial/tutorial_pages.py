#!/usr/bin/env python3
"""Writes the help book's page pictures that show the game's own sprites (the cat, a supplier, a
character, the save point), placing those SVGs' shapes inside the page. Run from this folder after a
sprite changes: python3 tutorial_pages.py. The status page and the small pictures are written by hand."""
import re

INK, CREAM, SAND, BRICK, TERRA = "#3d2c2e", "#fff4e0", "#f2d7a6", "#c96f53", "#e08a5b"
LEAF, DEEP, SKY, SLATE, ASPHALT = "#7fb069", "#4f8a4b", "#9fd3e6", "#5b6c8f", "#6b6570"
HEART, WARN, GINGER, NIGHT = "#e85d75", "#f2c14e", "#f0a050", "#1b2447"


def body(path):
    """The shapes of one of our SVGs, without its outer element and comments."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r"<!--.*?-->", "", text, flags=re.S)
    return re.sub(r"^\s*<svg[^>]*>|</svg>\s*$", "", text.strip()).strip()


def place(path, x, y, scale=1.0, mirror=False, width=0):
    flip = " translate(%g 0) scale(-1 1)" % width if mirror else ""
    return '<g transform="translate(%g %g) scale(%g)%s">%s</g>' % (x, y, scale, flip, body(path))


def page(name, comment, shapes):
    with open(name + ".svg", "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="640" height="480" viewBox="0 0 640 480">\n')
        f.write("  <!-- %s -->\n" % comment)
        for s in shapes:
            f.write("  " + s + "\n")
        f.write("</svg>\n")


def frame(sky=SKY):
    return ['<rect x="8" y="8" width="624" height="464" rx="28" fill="%s" stroke="%s" stroke-width="4"/>' % (sky, INK)]


def ground(color=SAND, top=250):
    return ['<path d="M8 %d H632 V444 Q632 472 604 472 H36 Q8 472 8 444 Z" fill="%s" stroke="%s" stroke-width="4"/>'
            % (top, color, INK)]


def paw_bubble(cx, cy, r=34):
    return ('<g><circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="5"/>'
            '<path d="M%g %g l-10 14 h20 Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
            '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="5"/>'
            '<ellipse cx="%g" cy="%g" rx="11" ry="9" fill="%s"/>'
            '<circle cx="%g" cy="%g" r="5" fill="%s"/><circle cx="%g" cy="%g" r="5" fill="%s"/>'
            '<circle cx="%g" cy="%g" r="5" fill="%s"/></g>') % (
        cx, cy, r, CREAM, INK, cx, cy + r + 12, CREAM, INK, cx, cy, r, CREAM, INK,
        cx, cy + 6, TERRA, cx - 12, cy - 8, TERRA, cx, cy - 14, TERRA, cx + 12, cy - 8, TERRA)


def tap(cx, cy):
    return ('<circle cx="%g" cy="%g" r="34" fill="none" stroke="%s" stroke-width="6" stroke-opacity="0.9"/>'
            '<circle cx="%g" cy="%g" r="52" fill="none" stroke="%s" stroke-width="4" stroke-opacity="0.5"/>'
            '<circle cx="%g" cy="%g" r="12" fill="%s" stroke="%s" stroke-width="4"/>') % (
        cx, cy, CREAM, cx, cy, CREAM, cx, cy, WARN, INK)


def pill(x, y, w, h, fill, icon=""):
    return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="5"/>%s'
            % (x, y, w, h, h / 2, fill, INK, icon))


def main():
    # Page 2: touching things. The cat beside a bin and a character, a paw over each it can reach, a tap.
    page("tutorial_page_touch", "Help book page 2: a tap on something near the cat, and the paw over what it can reach.",
         frame() + ground(LEAF, 240) + [
             '<path d="M8 330 L632 290 V350 L8 390 Z" fill="%s" fill-opacity="0.35"/>' % DEEP,
             '<ellipse cx="330" cy="420" rx="90" ry="14" fill="%s" fill-opacity="0.18"/>' % INK,
             place("../supplier/supplier_bin.svg", 60, 170, 1.1),
             place("../npc/npc_2_stand.svg", 450, 110, 1.25),
             place("../cat/cat_lb_idle_0.svg", 240, 300, 1.3),
             paw_bubble(118, 118), paw_bubble(512, 74),
             tap(150, 250),
         ])
    # Page 3: the item in the cat's mouth, and the steal question with its two buttons (their texts are
    # written over them by the window at 318,78 304x200 and the buttons at 318/482,318 140x64).
    page("tutorial_page_item", "Help book page 3: one item in the mouth, and the question before a steal.",
         frame() + ground(SAND, 300) + [
             place("../supplier/supplier_fish_stall.svg", 24, 110, 1.0),
             place("../cat/cat_get_item_1.svg", 40, 330, 1.35),
             place("../item/item_fish.svg", 62, 392, 0.7),
             '<rect x="298" y="50" width="334" height="350" rx="28" fill="%s" stroke="%s" stroke-width="6"/>' % (CREAM, INK),
             '<rect x="318" y="78" width="304" height="200" rx="18" fill="%s" fill-opacity="0.55"/>' % SAND,
             pill(318, 318, 140, 64, SAND), pill(482, 318, 140, 64, TERRA),
         ])
    # Page 4: a conversation's choices (leave, ask a favour, give a present) and the fist.
    run = '<path d="M%g %g h34 m-14 -14 l14 14 l-14 14" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'
    page("tutorial_page_talk", "Help book page 4: the conversation, its three choices and the fist.",
         frame(SAND) + [
             place("../portrait/npc_2_portrait.svg", 24, 24, 0.5),
             '<rect x="30" y="322" width="580" height="130" rx="28" fill="%s" stroke="%s" stroke-width="6"/>' % (CREAM, INK),
             '<rect x="64" y="356" width="420" height="18" rx="9" fill="%s"/>' % SAND,
             '<rect x="64" y="394" width="320" height="18" rx="9" fill="%s"/>' % SAND,
             place("../icons/icon_continue.svg", 540, 392, 0.4),
             pill(380, 40, 230, 72, SAND, run % (472, 76, INK)),
             pill(380, 128, 230, 72, TERRA, place("../icons/icon_heart.svg", 470, 138, 0.42)),
             pill(380, 216, 230, 72, TERRA,
                  '<rect x="474" y="236" width="40" height="34" rx="6" fill="%s" stroke="%s" stroke-width="5"/>'
                  '<path d="M470 236 h48 M494 230 v40" stroke="%s" stroke-width="5"/>' % (HEART, INK, INK)),
             place("../icons/icon_fist.svg", 230, 170, 1.0),
         ])
    # Page 5: the save point at night, the cat asleep on it, and the clock running out.
    page("tutorial_page_sleep", "Help book page 5: sleeping at the save point, before the night runs out.",
         frame(NIGHT) + ground(SLATE, 300) + [
             '<circle cx="96" cy="90" r="40" fill="%s" stroke="%s" stroke-width="5"/>' % (CREAM, INK),
             '<circle cx="116" cy="78" r="36" fill="%s"/>' % NIGHT,
             '<circle cx="240" cy="60" r="5" fill="%s"/><circle cx="330" cy="110" r="4" fill="%s"/>'
             '<circle cx="170" cy="170" r="4" fill="%s"/>' % (CREAM, CREAM, CREAM),
             '<circle cx="300" cy="330" r="128" fill="#ffd27a" fill-opacity="0.35"/>',
             place("../savepoint/savepoint_0.svg", 170, 190, 1.4),
             place("../cat/cat_sleep_0.svg", 280, 300, 1.3),
             '<circle cx="530" cy="140" r="64" fill="%s" stroke="%s" stroke-width="6"/>' % (WARN, INK),
             '<path d="M530 96 v44 l30 20" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>' % INK,
             '<path d="M496 232 l34 -22 l34 22 Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (HEART, INK),
             '<path d="M530 216 v6" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % CREAM,
         ])


if __name__ == "__main__":
    main()
