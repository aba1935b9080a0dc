#!/usr/bin/env python3
"""Writes the town's ground tiles, buildings, trees and street furniture (SVG) beside this script.

Ground tiles are 200 x 100 diamonds drawn edge to edge without an outline, so a field of them reads as
one surface. Standing pieces are drawn in the same 2:1 projection with their pivot (the bottom centre
of the picture) on the front-most corner of their footprint. Run again after a change:
python3 town_pieces.py
"""
import os
import re

INK = "#3d2c2e"
CREAM, SAND, BRICK, TERRA = "#fff4e0", "#f2d7a6", "#c96f53", "#e08a5b"
LEAF, DEEP_LEAF, SKY, SLATE = "#7fb069", "#4f8a4b", "#9fd3e6", "#5b6c8f"
ASPHALT, ROAD_LINE, WARN, HEART = "#6b6570", "#f4efe6", "#f2c14e", "#e85d75"
LAMP = "#ffd27a"  # warm window and lamp light at night
DIAMOND = "100,0 200,50 100,100 0,50"

OUT = {}


def put(name, w, h, body, note):
    OUT[name] = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                 f'  <!-- {note} -->\n{body}</svg>\n')


def poly(points, fill, stroke=INK, sw=4, extra=""):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{pts}" fill="{fill}"{s}{extra}/>\n'


# ---------------------------------------------------------------------------------------------------
# ground tiles

def tile(name, base, detail, note):
    # The thin stroke in the fill colour closes the hairline seams between neighbouring tiles.
    put(name, 200, 100, f'<polygon points="{DIAMOND}" fill="{base}" stroke="{base}" stroke-width="2" '
        f'stroke-linejoin="round"/>\n{detail}', note)


tile("tile_grass", LEAF,
     f'<g fill="none" stroke="{DEEP_LEAF}" stroke-width="3" stroke-linecap="round">'
     '<path d="M62 44 l4 -7 M68 45 l1 -9 M74 44 l-3 -6"/><path d="M128 64 l4 -7 M134 65 l1 -9"/></g>\n',
     "Grass.")
tile("tile_grass_flowers", LEAF,
     f'<g fill="none" stroke="{DEEP_LEAF}" stroke-width="3" stroke-linecap="round">'
     '<path d="M100 32 l3 -6 M105 33 l1 -7"/></g>'
     f'<circle cx="72" cy="56" r="4" fill="{CREAM}"/><circle cx="132" cy="44" r="3.5" fill="{WARN}"/>'
     f'<circle cx="112" cy="70" r="3.5" fill="{HEART}"/><circle cx="90" cy="46" r="3" fill="{CREAM}"/>\n',
     "Grass with a few flowers.")
# Paving: the joints run along both diagonals, so the stones line up from tile to tile.
JOINTS = ('<g fill="none" stroke="#d9bf8f" stroke-width="2.5">'
          '<path d="M50 25 L150 75 M150 25 L50 75"/></g>\n')
tile("tile_pavement", SAND, JOINTS, "Pavement: sand paving stones.")
tile("tile_plaza", "#e9c9a0",
     '<g fill="none" stroke="#c99a73" stroke-width="2.5">'
     '<path d="M25 37.5 L125 87.5 M75 12.5 L175 62.5 M75 87.5 L175 37.5 M25 62.5 L125 12.5"/></g>'
     f'<polygon points="100,38 124,50 100,62 76,50" fill="{TERRA}" fill-opacity="0.45"/>\n',
     "Square paving: small stones with a terracotta inlay.")
tile("tile_park_path", "#e8cf9c",
     '<g fill="#cdb07c"><circle cx="70" cy="50" r="3"/><circle cx="118" cy="38" r="2.5"/>'
     '<circle cx="126" cy="64" r="3"/><circle cx="96" cy="72" r="2"/><circle cx="88" cy="30" r="2"/></g>\n',
     "Gravel path in the park.")
tile("tile_alley", "#8a7f86",
     '<g fill="none" stroke="#736970" stroke-width="3">'
     '<path d="M25 37.5 L125 87.5 M75 12.5 L175 62.5 M50 25 L150 75"/>'
     '<path d="M75 87.5 L175 37.5 M25 62.5 L125 12.5 M50 75 L150 25"/></g>\n',
     "Alley cobbles, darker and narrower than the pavement.")
tile("tile_water", SKY,
     '<g fill="none" stroke="#fbf7f2" stroke-width="3" stroke-linecap="round" stroke-opacity="0.8">'
     '<path d="M58 48 q8 -5 16 0 t16 0"/><path d="M110 66 q8 -5 16 0 t16 0"/>'
     '<path d="M104 28 q6 -4 12 0"/></g>\n',
     "River water.")
# Roads are two tiles wide: each tile is one lane, with the kerb on its outer edge and half of the
# dashed centre line on its inner edge. "ne" roads run bottom-left to top-right, "nw" ones top-left
# to bottom-right.
KERB = "#e9e1d3"


def lane(name, kerb_edge, dash_edge, note):
    edges = {"tl": ((0, 50), (100, 0)), "br": ((100, 100), (200, 50)),
             "tr": ((100, 0), (200, 50)), "bl": ((0, 50), (100, 100))}
    inward = {"tl": (1, 2), "br": (-1, -2), "tr": (-1, 2), "bl": (1, -2)}  # toward the tile centre
    (ax, ay), (bx, by) = edges[kerb_edge]
    nx, ny = inward[kerb_edge]
    k = 3.2
    kerb = poly([(ax, ay), (bx, by), (bx + nx * k, by + ny * k), (ax + nx * k, ay + ny * k)], KERB, None)
    (ax, ay), (bx, by) = edges[dash_edge]
    nx, ny = inward[dash_edge]
    dashes = ""
    for t0 in (0.12, 0.62):
        t1 = t0 + 0.26
        p0 = (ax + (bx - ax) * t0, ay + (by - ay) * t0)
        p1 = (ax + (bx - ax) * t1, ay + (by - ay) * t1)
        d = 1.6
        dashes += poly([p0, p1, (p1[0] + nx * d, p1[1] + ny * d), (p0[0] + nx * d, p0[1] + ny * d)], ROAD_LINE, None)
    tile(name, ASPHALT, kerb + dashes, note)


lane("tile_road_ne_a", "tl", "br", "Road toward the top-right, upper lane: kerb on the top-left edge.")
lane("tile_road_ne_b", "br", "tl", "Road toward the top-right, lower lane: kerb on the bottom-right edge.")
lane("tile_road_nw_a", "tr", "bl", "Road toward the bottom-right, upper lane: kerb on the top-right edge.")
lane("tile_road_nw_b", "bl", "tr", "Road toward the bottom-right, lower lane: kerb on the bottom-left edge.")
tile("tile_road_cross", ASPHALT,
     '<circle cx="100" cy="50" r="3" fill="#5e5863"/>\n', "Crossroads: plain asphalt.")


def zebra(name, along, note):
    # White bars across the lane; `along` is the direction the road runs.
    bars = ""
    for i in range(4):
        t0, t1 = 0.08 + i * 0.235, 0.08 + i * 0.235 + 0.13
        if along == "nw":  # the bars lie along the traffic, side by side across the road
            a = (t0 * 100, 50 - t0 * 50)
            b = (t1 * 100, 50 - t1 * 50)
            off = (100, 50)
        else:
            a = (t0 * 100, 50 + t0 * 50)
            b = (t1 * 100, 50 + t1 * 50)
            off = (100, -50)
        pts = [(a[0] + off[0] * 0.1, a[1] + off[1] * 0.1), (b[0] + off[0] * 0.1, b[1] + off[1] * 0.1),
               (b[0] + off[0] * 0.9, b[1] + off[1] * 0.9), (a[0] + off[0] * 0.9, a[1] + off[1] * 0.9)]
        bars += poly(pts, ROAD_LINE, None)
    tile(name, ASPHALT, bars, note)


zebra("tile_crosswalk_ne", "ne", "Zebra crossing over a road that runs toward the top-right.")
zebra("tile_crosswalk_nw", "nw", "Zebra crossing over a road that runs toward the bottom-right.")


def bridge(name, along, note):
    planks = ""
    for i in range(6):
        t = 0.08 + i * 0.16
        if along == "ne":  # planks cross the road, so they run toward the bottom-right
            a, b = (t * 100, 50 - t * 50), (100 + t * 100, 100 - t * 50)
        else:
            a, b = (t * 100, 50 + t * 50), (100 + t * 100, t * 50)
        planks += f'<path d="M{a[0]:.1f} {a[1]:.1f} L{b[0]:.1f} {b[1]:.1f}" stroke="#a8704f" stroke-width="2.5"/>'
    tile(name, "#c98e62", planks + "\n", note)


bridge("tile_bridge_ne", "ne", "Wooden bridge deck for a crossing that runs toward the top-right.")
bridge("tile_bridge_nw", "nw", "Wooden bridge deck for a crossing that runs toward the bottom-right.")


# ---------------------------------------------------------------------------------------------------
# buildings: iso boxes with a footprint of fw x fd tiles, wall height h and a roof

def left_face(x0, y0):
    """Transform for drawing flat on the front-left wall, origin at its top-left corner."""
    return f'matrix(1 0.5 0 1 {x0} {y0})'


def right_face(x0, y0):
    return f'matrix(1 -0.5 0 1 {x0} {y0})'


def lit_windows(markup, glass):
    out = ""
    for i, m in enumerate(re.finditer(r'<rect [^>]*/>', markup)):
        r = m.group(0)
        house_window = f'fill="{SKY}"' in r
        if not (house_window or (glass and f'fill="{glass}"' in r)) or (house_window and i % 3 == 1):
            continue
        r = re.sub(r' stroke="[^"]*"| stroke-width="[^"]*"', "", r)
        out += re.sub(r'fill="[^"]*"', f'fill="{LAMP}" fill-opacity="0.85"', r)
    return out


def building(name, fw, fd, h, wall, wall_shade, roof, roof_shade, kind, shop=None, note=""):
    # Footprint: fw tiles along the front-left wall, fd along the front-right wall.
    lw, rw = fw * 100, fd * 100
    W = lw + rw
    roof_h = 70 if kind == "gable" else 18
    H = (lw + rw) // 2 + h + roof_h + 12
    bx, by = lw, H - 4                     # bottom corner of the footprint
    L = (0, by - lw / 2)                   # left corner
    R = (W, by - rw / 2)                   # right corner
    s = f'<ellipse cx="{bx}" cy="{by - 8}" rx="{W / 2.3:.0f}" ry="8" fill="{INK}" fill-opacity="0.12"/>\n'
    # walls
    s += poly([L, (bx, by), (bx, by - h), (L[0], L[1] - h)], wall)
    s += poly([(bx, by), R, (R[0], R[1] - h), (bx, by - h)], wall_shade)
    # doors and windows on the front-left wall (the shop front) and the front-right wall
    lf = left_face(L[0], L[1] - h)
    rf = right_face(bx, by - h)
    fl = ""
    if shop:
        awning, glass = shop
        door_x = lw * 0.68
        fl += f'<rect x="{door_x:.0f}" y="{h - 70}" width="34" height="68" rx="3" fill="{SLATE}" stroke="{INK}" stroke-width="4"/>'
        fl += f'<circle cx="{door_x + 27:.0f}" cy="{h - 36}" r="2.5" fill="{WARN}"/>'
        fl += f'<rect x="16" y="{h - 78}" width="{door_x - 30:.0f}" height="52" rx="4" fill="{glass}" stroke="{INK}" stroke-width="4"/>'
        fl += f'<path d="M{16 + (door_x - 30) / 2:.0f} {h - 78} v52" stroke="{INK}" stroke-width="3"/>'
        # striped awning over the window and the door
        ax0, ax1, ay = 8, lw - 8, h - 96
        stripes = int((ax1 - ax0) / 20)
        for i in range(stripes):
            col = awning if i % 2 == 0 else CREAM
            x = ax0 + i * (ax1 - ax0) / stripes
            fl += f'<rect x="{x:.1f}" y="{ay}" width="{(ax1 - ax0) / stripes + 0.5:.1f}" height="20" fill="{col}"/>'
        fl += f'<rect x="{ax0}" y="{ay}" width="{ax1 - ax0}" height="20" fill="none" stroke="{INK}" stroke-width="4"/>'
        # upper floor windows
        if h > 170:
            for x in range(24, lw - 40, 64):
                fl += f'<rect x="{x}" y="18" width="34" height="38" rx="4" fill="{SKY}" stroke="{INK}" stroke-width="4"/>'
    else:
        door_x = lw * 0.56
        fl += f'<rect x="{door_x:.0f}" y="{h - 66}" width="32" height="64" rx="14" fill="{BRICK}" stroke="{INK}" stroke-width="4"/>'
        fl += f'<circle cx="{door_x + 25:.0f}" cy="{h - 34}" r="2.5" fill="{WARN}"/>'
        for y in range(16, h - 80, 62):
            for x in range(20, lw - 40, 66):
                if y > h - 140 and door_x - 40 < x < door_x + 40:
                    continue
                fl += f'<rect x="{x}" y="{y}" width="34" height="38" rx="4" fill="{SKY}" stroke="{INK}" stroke-width="4"/>'
                fl += f'<path d="M{x + 17} {y} v38" stroke="{INK}" stroke-width="2.5"/>'
        fl += f'<rect x="18" y="{h - 62}" width="44" height="40" rx="4" fill="{SKY}" stroke="{INK}" stroke-width="4"/>'
        fl += f'<rect x="14" y="{h - 24}" width="52" height="9" rx="3" fill="{LEAF}" stroke="{INK}" stroke-width="3"/>'
    fr = ""
    for y in range(20, h - 40, 62):
        for x in range(26, rw - 30, 70):
            fr += f'<rect x="{x}" y="{y}" width="32" height="36" rx="4" fill="{SKY}" stroke="{INK}" stroke-width="4"/>'
    s += f'<g transform="{lf}">{fl}</g>\n<g transform="{rf}">{fr}</g>\n'
    # The windows lit for the night, on a picture of the same size: the town shows it over the night
    # tint. Every third house window stays dark.
    glass = shop[1] if shop else None
    lit = f'<g transform="{lf}">{lit_windows(fl, glass)}</g>\n<g transform="{rf}">{lit_windows(fr, glass)}</g>\n'
    put(name + "_lit", W, H, lit, note.split(":")[0] + " at night: its lit windows.")
    # roof
    T = (bx - lw + rw, by - (lw + rw) / 2)  # top corner (back)
    top = [(L[0], L[1] - h), (bx, by - h), (R[0], R[1] - h), (T[0], T[1] - h)]
    if kind == "gable":
        # ridge above the middle of the footprint, running parallel to the front-left wall
        mid_l = ((top[0][0] + top[3][0]) / 2, (top[0][1] + top[3][1]) / 2 - roof_h)
        mid_r = ((top[1][0] + top[2][0]) / 2, (top[1][1] + top[2][1]) / 2 - roof_h)
        s += poly([top[3], top[2], mid_r, mid_l], roof_shade)
        s += poly([top[1], top[2], mid_r], wall_shade)  # the gable end
        eave = 10
        s += poly([(top[0][0] - eave, top[0][1] + 3), (top[1][0], top[1][1] + 8), mid_r, mid_l], roof)
        for i in range(1, 4):
            t = i / 4
            a = (top[0][0] - eave + (mid_l[0] - top[0][0] + eave) * t, top[0][1] + 3 + (mid_l[1] - top[0][1] - 3) * t)
            b = (top[1][0] + (mid_r[0] - top[1][0]) * t, top[1][1] + 8 + (mid_r[1] - top[1][1] - 8) * t)
            s += f'<path d="M{a[0]:.1f} {a[1]:.1f} L{b[0]:.1f} {b[1]:.1f}" stroke="{roof_shade}" stroke-width="3"/>'
        s += "\n"
    else:
        s += poly([(p[0], p[1] - roof_h) for p in top], roof)
        s += poly([top[0], top[1], (top[1][0], top[1][1] - roof_h), (top[0][0], top[0][1] - roof_h)], wall)
        s += poly([top[1], top[2], (top[2][0], top[2][1] - roof_h), (top[1][0], top[1][1] - roof_h)], wall_shade)
        inset = [(top[0][0] + 22, top[0][1] - roof_h), (top[1][0], top[1][1] - roof_h - 11),
                 (top[2][0] - 22, top[2][1] - roof_h), (top[3][0], top[3][1] - roof_h + 11)]
        s += poly(inset, roof_shade, None)
    put(name, W, H, s, note)


building("shop_bakery", 2, 2, 150, "#f6e3c4", "#e5c9a0", TERRA, BRICK, "gable", (TERRA, "#fbe7c6"),
         "Bakery: cream walls, terracotta awning and roof.")
building("shop_fish", 2, 2, 150, "#b9cbe0", "#95a9c4", SLATE, "#46546f", "flat", (SKY, "#dff1f7"),
         "Fish shop: blue walls, sky awning, flat roof.")
building("shop_cafe", 2, 2, 150, CREAM, "#eadbc0", DEEP_LEAF, "#3c6b39", "gable", (LEAF, "#fbe7c6"),
         "Cafe: cream walls, leaf-green awning and roof.")
building("shop_market", 3, 2, 160, SAND, "#dcbd8a", "#a9a4ad", "#8d8792", "flat", (HEART, "#e9f6fa"),
         "Corner market: wide shop front, red awning, flat roof.")
building("shop_flowers", 2, 2, 140, "#f7d9d6", "#e8bcb7", LEAF, DEEP_LEAF, "gable", (HEART, "#f2fae9"),
         "Flower shop: pink walls, red awning.")
building("house_cream", 2, 2, 140, CREAM, "#eadbc0", BRICK, "#a5573f", "gable", None,
         "House: cream walls, brick-red roof.")
building("house_brick", 2, 2, 150, BRICK, "#a85a42", SLATE, "#46546f", "gable", None,
         "House: brick walls, slate roof.")
building("apartment_block", 2, 3, 250, "#e8d3b8", "#d2b792", "#b8a48c", "#9b8670", "flat", None,
         "Apartment block: three floors, flat roof.")
building("kiosk", 1, 1, 100, WARN, "#d9a936", TERRA, BRICK, "flat", (TERRA, "#fbe7c6"),
         "Kiosk on the square.")


# ---------------------------------------------------------------------------------------------------
# trees, plants and street furniture

def tree_round(name, leaf, shade, extra, note):
    s = f'<ellipse cx="80" cy="212" rx="52" ry="12" fill="{INK}" fill-opacity="0.2"/>\n'
    s += f'<path d="M72 214 L74 140 L86 140 L88 214 Z" fill="#9b6a4b" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
    s += f'<path d="M80 150 L62 128 M80 160 L100 136" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n'
    for cx, cy, r, c in [(50, 110, 40, shade), (112, 106, 42, shade), (80, 76, 54, leaf),
                         (46, 90, 34, leaf), (116, 88, 36, leaf)]:
        s += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{c}" stroke="{INK}" stroke-width="4"/>\n'
    # the inner outlines are covered again so the crown reads as one shape with a rim
    for cx, cy, r, c in [(80, 80, 50, leaf), (50, 94, 30, leaf), (112, 92, 32, leaf)]:
        s += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{c}"/>\n'
    s += f'<path d="M44 118 q20 14 44 6 q16 -4 32 -16" fill="none" stroke="{shade}" stroke-width="8" stroke-linecap="round"/>\n'
    s += extra
    put(name, 160, 224, s, note)


tree_round("tree_round", LEAF, DEEP_LEAF,
           f'<g fill="{CREAM}" fill-opacity="0.6"><circle cx="64" cy="56" r="6"/><circle cx="98" cy="70" r="4"/></g>\n',
           "Round street tree. The game fades it when the cat walks behind it.")
tree_round("tree_blossom", "#f6c1c6", "#e8949f",
           f'<g fill="{CREAM}"><circle cx="60" cy="60" r="5"/><circle cx="100" cy="70" r="5"/>'
           f'<circle cx="80" cy="96" r="4"/><circle cx="124" cy="86" r="4"/><circle cx="40" cy="96" r="4"/></g>\n',
           "Blossom tree for the park.")

s = f'<ellipse cx="60" cy="222" rx="38" ry="10" fill="{INK}" fill-opacity="0.2"/>\n'
s += f'<rect x="53" y="180" width="14" height="42" fill="#9b6a4b" stroke="{INK}" stroke-width="4"/>\n'
for y, w in [(186, 56), (140, 46), (96, 36), (56, 26)]:
    s += f'<polygon points="{60 - w},{y} 60,{y - 70} {60 + w},{y}" fill="{DEEP_LEAF}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
    s += f'<polygon points="60,{y - 66} {60 + w - 6},{y - 3} 60,{y - 3}" fill="#3f7440"/>\n'
put("tree_pine", 120, 228, s, "Pine tree.")

s = f'<ellipse cx="60" cy="68" rx="52" ry="9" fill="{INK}" fill-opacity="0.2"/>\n'
for cx, cy, r in [(34, 48, 24), (86, 48, 24), (60, 36, 30)]:
    s += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{LEAF}" stroke="{INK}" stroke-width="4"/>\n'
s += f'<circle cx="60" cy="42" r="26" fill="{LEAF}"/><circle cx="36" cy="52" r="18" fill="{LEAF}"/><circle cx="84" cy="52" r="18" fill="{LEAF}"/>\n'
s += f'<path d="M20 58 q40 16 80 0" fill="none" stroke="{DEEP_LEAF}" stroke-width="6" stroke-linecap="round"/>\n'
s += f'<circle cx="46" cy="30" r="4" fill="{HEART}"/><circle cx="74" cy="26" r="4" fill="{CREAM}"/><circle cx="82" cy="44" r="3.5" fill="{WARN}"/>\n'
put("bush", 120, 78, s, "Flowering bush.")

# bench along the front-left direction
s = f'<ellipse cx="70" cy="112" rx="58" ry="10" fill="{INK}" fill-opacity="0.18"/>\n'
s += f'<g transform="{left_face(14, 14)}">'
s += f'<rect x="6" y="34" width="8" height="26" fill="{SLATE}" stroke="{INK}" stroke-width="3"/>'
s += f'<rect x="96" y="34" width="8" height="26" fill="{SLATE}" stroke="{INK}" stroke-width="3"/>'
s += f'<rect x="0" y="0" width="110" height="14" rx="4" fill="{TERRA}" stroke="{INK}" stroke-width="4"/>'
s += f'<rect x="0" y="18" width="110" height="14" rx="4" fill="{TERRA}" stroke="{INK}" stroke-width="4"/>'
s += f'<rect x="-4" y="32" width="118" height="12" rx="4" fill="#c9774d" stroke="{INK}" stroke-width="4"/></g>\n'
put("bench", 140, 132, s, "Park bench, seat facing the bottom-right.")

# fountain for the square: a round basin seen at 2:1
s = f'<ellipse cx="130" cy="120" rx="122" ry="56" fill="#c99a73" stroke="{INK}" stroke-width="4"/>\n'
s += f'<path d="M8 104 v16 a122 56 0 0 0 244 0 v-16" fill="#b7875f" stroke="{INK}" stroke-width="4"/>\n'
s += f'<ellipse cx="130" cy="104" rx="122" ry="56" fill="#e9c9a0" stroke="{INK}" stroke-width="4"/>\n'
s += f'<ellipse cx="130" cy="104" rx="102" ry="44" fill="{SKY}" stroke="{INK}" stroke-width="4"/>\n'
s += f'<rect x="118" y="50" width="24" height="56" rx="6" fill="#e9c9a0" stroke="{INK}" stroke-width="4"/>\n'
s += f'<ellipse cx="130" cy="50" rx="34" ry="12" fill="#e9c9a0" stroke="{INK}" stroke-width="4"/>\n'
s += f'<path d="M130 46 C126 20 100 14 92 40 M130 46 C134 20 160 14 168 40 M130 46 v-34" fill="none" stroke="{SKY}" stroke-width="7" stroke-linecap="round"/>\n'
s += f'<path d="M96 110 q10 -6 20 0 M146 122 q10 -6 20 0" fill="none" stroke="{CREAM}" stroke-width="3" stroke-linecap="round"/>\n'
put("fountain", 260, 180, s, "Fountain in the middle of the square.")

# fences and walls along the two diagonals: one tile edge (112 px) long each
def edge_piece(name, direction, height, fill, shade, kind, note):
    w, hgt = 104, 52 + height + 8
    if direction == "ne":   # runs bottom-left to top-right
        base0, base1 = (2, hgt - 4), (102, hgt - 54)
    else:                   # runs top-left to bottom-right
        base0, base1 = (2, hgt - 54), (102, hgt - 4)
    s = ""
    if kind == "wall":
        s += poly([base0, base1, (base1[0], base1[1] - height), (base0[0], base0[1] - height)], fill)
        for i in range(1, 4):
            y = i * height / 4
            s += f'<path d="M{base0[0]} {base0[1] - y:.0f} L{base1[0]} {base1[1] - y:.0f}" stroke="{shade}" stroke-width="3"/>'
        s += poly([(base0[0], base0[1] - height), (base1[0], base1[1] - height),
                   (base1[0], base1[1] - height - 8), (base0[0], base0[1] - height - 8)], shade)
    else:
        for t in (0.06, 0.5, 0.94):
            x = base0[0] + (base1[0] - base0[0]) * t
            y = base0[1] + (base1[1] - base0[1]) * t
            s += f'<rect x="{x - 5:.0f}" y="{y - height:.0f}" width="10" height="{height}" rx="3" fill="{fill}" stroke="{INK}" stroke-width="3"/>'
        for f in (0.35, 0.8):
            s += (f'<path d="M{base0[0]} {base0[1] - height * f:.0f} L{base1[0]} {base1[1] - height * f:.0f}" '
                  f'stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
                  f'<path d="M{base0[0]} {base0[1] - height * f:.0f} L{base1[0]} {base1[1] - height * f:.0f}" '
                  f'stroke="{fill}" stroke-width="4" stroke-linecap="round"/>')
    put(name, w, hgt, s + "\n", note)


edge_piece("fence_ne", "ne", 46, CREAM, SAND, "fence", "Picket fence along one tile edge, running toward the top-right.")
edge_piece("fence_nw", "nw", 46, CREAM, SAND, "fence", "Picket fence along one tile edge, running toward the bottom-right.")
edge_piece("railing_ne", "ne", 34, SLATE, SLATE, "fence", "River railing along one tile edge, toward the top-right.")
edge_piece("railing_nw", "nw", 34, SLATE, SLATE, "fence", "River railing along one tile edge, toward the bottom-right.")
edge_piece("wall_brick_ne", "ne", 70, BRICK, "#a85a42", "wall", "Alley wall along one tile edge, toward the top-right.")
edge_piece("wall_brick_nw", "nw", 70, "#b5634a", "#974f3a", "wall", "Alley wall along one tile edge, toward the bottom-right.")

# small things for the alleys and pavements
s = f'<ellipse cx="30" cy="74" rx="22" ry="5" fill="{INK}" fill-opacity="0.2"/>'
s += f'<rect x="16" y="26" width="28" height="48" rx="8" fill="{HEART}" stroke="{INK}" stroke-width="4"/>'
s += f'<rect x="10" y="40" width="40" height="10" rx="5" fill="{HEART}" stroke="{INK}" stroke-width="4"/>'
s += f'<path d="M16 22 a14 14 0 0 1 28 0 v6 h-28 Z" fill="{HEART}" stroke="{INK}" stroke-width="4"/>'
s += f'<rect x="26" y="8" width="8" height="8" rx="2" fill="#c94a60" stroke="{INK}" stroke-width="3"/>\n'
put("hydrant", 60, 80, s, "Fire hydrant.")

s = f'<ellipse cx="50" cy="94" rx="44" ry="8" fill="{INK}" fill-opacity="0.2"/>'
s += f'<g transform="{left_face(4, 24)}"><rect x="0" y="0" width="56" height="44" fill="#c98e62" stroke="{INK}" stroke-width="4"/>'
s += f'<path d="M0 22 h56 M28 0 v44" stroke="#a8704f" stroke-width="3"/></g>'
s += f'<g transform="{right_face(60, 52)}"><rect x="0" y="0" width="36" height="44" fill="#a8704f" stroke="{INK}" stroke-width="4"/></g>'
s += poly([(4, 24), (60, 52), (96, 34), (40, 6)], "#dba77a")
s += '\n'
put("crate_stack", 100, 102, s, "Wooden crates in an alley.")

s = f'<ellipse cx="50" cy="172" rx="46" ry="9" fill="{INK}" fill-opacity="0.2"/>'
s += f'<g transform="{left_face(4, 26)}"><rect x="0" y="0" width="60" height="120" rx="4" fill="{SKY}" stroke="{INK}" stroke-width="4"/>'
s += f'<rect x="8" y="10" width="44" height="56" rx="3" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>'
for i, c in enumerate([HEART, WARN, LEAF, TERRA, SLATE, HEART]):
    s += f'<rect x="{12 + (i % 3) * 13}" y="{16 + (i // 3) * 26}" width="9" height="18" rx="3" fill="{c}"/>'
s += f'<rect x="10" y="84" width="40" height="14" rx="3" fill="{INK}"/></g>'
s += f'<g transform="{right_face(64, 56)}"><rect x="0" y="0" width="32" height="120" fill="#7fb6c9" stroke="{INK}" stroke-width="4"/></g>'
s += poly([(4, 26), (64, 56), (96, 40), (36, 10)], "#c4e6f0")
s += '\n'
put("vending_machine", 100, 182, s, "Drinks machine by a shop.")

# an arch of vines over an alley: a see-through roof the cat walks under
s = ""
for x in (14, 146):
    s += f'<rect x="{x}" y="60" width="14" height="150" rx="4" fill="#9b6a4b" stroke="{INK}" stroke-width="4"/>'
s += f'<path d="M10 74 C30 10 140 10 160 74" fill="none" stroke="{INK}" stroke-width="26" stroke-linecap="round"/>'
s += f'<path d="M10 74 C30 10 140 10 160 74" fill="none" stroke="{LEAF}" stroke-width="18" stroke-linecap="round"/>'
for cx, cy in [(28, 40), (60, 22), (100, 20), (136, 36), (156, 70), (14, 72)]:
    s += f'<circle cx="{cx}" cy="{cy}" r="14" fill="{DEEP_LEAF}" stroke="{INK}" stroke-width="3"/>'
for cx, cy, c in [(44, 30, HEART), (84, 16, CREAM), (120, 26, HEART), (150, 52, CREAM)]:
    s += f'<circle cx="{cx}" cy="{cy}" r="5" fill="{c}"/>'
put("vine_arch", 180, 214, s + "\n", "Vine arch over an alley: a roof the cat walks under, faded like the trees.")

# an awning roof over the market stalls, on four posts
s = ""
for x, y in [(20, 150), (200, 150), (110, 196)]:
    s += f'<rect x="{x - 5}" y="{y - 110}" width="10" height="110" fill="{SLATE}" stroke="{INK}" stroke-width="3"/>'
roof = [(6, 52), (110, 104), (214, 52), (110, 0)]
s += poly(roof, CREAM)
for i in range(6):
    t0, t1 = i / 6, (i + 0.5) / 6
    a0 = (6 + 104 * t0, 52 + 52 * t0)
    a1 = (6 + 104 * t1, 52 + 52 * t1)
    b0 = (110 + 104 * t0, -52 * t0 + 104 - 104)
    s += poly([a0, a1, (a1[0] + 104, a1[1] - 52), (a0[0] + 104, a0[1] - 52)], TERRA, None)
s += poly(roof, "none")
s += poly([(6, 52), (110, 104), (110, 116), (6, 64)], TERRA)
s += poly([(110, 104), (214, 52), (214, 64), (110, 116)], BRICK)
put("market_roof", 220, 200, s + "\n", "Striped canopy on posts over the square's stalls: a roof the cat walks under.")


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, text in OUT.items():
        with open(os.path.join(here, name + ".svg"), "w") as f:
            f.write(text)
    print(len(OUT), "pictures")
