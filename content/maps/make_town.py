#!/usr/bin/env python3
"""Writes town.tmj, the town as a Tiled isometric map (JSON), beside this script.

The layout is built here in tile coordinates (tx along the map's columns, ty along its rows, one unit
per tile) and written in Tiled's own units. docs/art-town-map.md describes the layers, the object
properties and how map coordinates turn into world units (the game's reader is
src/game/world/TownMap). Run again after a change:
python3 make_town.py
"""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, "..", "art")
N = 30                      # tiles per side
TW, TH = 200, 100           # tile size in px at 1080p
PPU = 100                   # px per world unit
CAR_PIVOT_DY = 0.42         # world units from a car's footprint centre down to its pivot

# ---------------------------------------------------------------------------------------------------
# coordinates

def screen(tx, ty):
    """Screen px of a map point (x right, y down), origin at the map's top corner."""
    return ((tx - ty) * TW / 2, (tx + ty) * TH / 2)


def from_screen(sx, sy):
    return ((sx / (TW / 2) + sy / (TH / 2)) / 2, (sy / (TH / 2) - sx / (TW / 2)) / 2)


def world(tx, ty):
    """World units as the game reads the map: x right, y up, (0, 0) at the left end of the map's
    bounding box's top edge, so the whole town lies at x 0 .. 2N and y 0 .. -N."""
    sx, sy = screen(tx, ty)
    return (round((sx + N * TW / 2) / PPU, 3), round(-sy / PPU, 3))


def tiled_xy(tx, ty):
    # Tiled keeps object positions of isometric maps in tile-height units along both map axes.
    return (round(tx * TH, 2), round(ty * TH, 2))


def picture_size(name):
    for root, _, files in os.walk(ART):
        if name + ".svg" in files:
            text = open(os.path.join(root, name + ".svg")).read(400)
            w = int(re.search(r'width="(\d+)"', text).group(1))
            h = int(re.search(r'height="(\d+)"', text).group(1))
            return w, h, os.path.relpath(os.path.join(root, name + ".svg"), HERE)
    raise SystemExit(f"make_town: no picture named {name}")


# ---------------------------------------------------------------------------------------------------
# ground

GROUND = ["tile_grass", "tile_grass_flowers", "tile_pavement", "tile_plaza", "tile_park_path", "tile_alley",
          "tile_water", "tile_road_ne_a", "tile_road_ne_b", "tile_road_nw_a", "tile_road_nw_b", "tile_road_cross",
          "tile_crosswalk_ne", "tile_crosswalk_nw", "tile_bridge_ne", "tile_bridge_nw"]
g = [["tile_grass"] * N for _ in range(N)]   # g[ty][tx]


def fill(c0, c1, r0, r1, name):
    for r in range(r0, r1 + 1):
        for c in range(c0, c1 + 1):
            g[r][c] = name


for r in range(N):
    for c in range(N):
        if (c * 7 + r * 13) % 11 == 0:
            g[r][c] = "tile_grass_flowers"
# river walk, shop fronts and pavements beside the streets
fill(0, N - 1, 3, 3, "tile_pavement")
fill(0, N - 1, 6, 6, "tile_pavement")
fill(0, N - 1, 12, 13, "tile_pavement")
fill(0, N - 1, 16, 16, "tile_pavement")
fill(13, 13, 0, N - 1, "tile_pavement")
fill(16, 16, 0, N - 1, "tile_pavement")
fill(0, 13, 23, 23, "tile_pavement")
fill(0, 13, 26, 26, "tile_pavement")
# back alleys behind the shops, and the lanes between them
fill(0, 12, 7, 9, "tile_alley")
fill(17, N - 1, 7, 9, "tile_alley")
for c in (3, 4, 7, 8, 11):
    fill(c, c, 7, 11, "tile_alley")
for c in (20, 21, 25):
    fill(c, c, 7, 11, "tile_alley")
# the square and the park
fill(17, 27, 17, 27, "tile_plaza")
fill(1, 12, 19, 19, "tile_park_path")
fill(7, 7, 17, 22, "tile_park_path")
# the river, under the main street's bridge
fill(0, N - 1, 4, 5, "tile_water")
# streets: the main one toward the top-right, the cross street and a side street toward the bottom-right
fill(14, 14, 0, N - 1, "tile_road_ne_a")
fill(15, 15, 0, N - 1, "tile_road_ne_b")
fill(0, N - 1, 14, 14, "tile_road_nw_a")
fill(0, N - 1, 15, 15, "tile_road_nw_b")
fill(0, 13, 24, 24, "tile_road_nw_a")
fill(0, 13, 25, 25, "tile_road_nw_b")
fill(14, 15, 14, 15, "tile_road_cross")
fill(14, 15, 24, 25, "tile_road_cross")
fill(14, 15, 13, 13, "tile_crosswalk_ne")
fill(14, 15, 16, 16, "tile_crosswalk_ne")
fill(13, 13, 14, 15, "tile_crosswalk_nw")
fill(16, 16, 14, 15, "tile_crosswalk_nw")
fill(14, 15, 4, 5, "tile_bridge_ne")

# ---------------------------------------------------------------------------------------------------
# objects

OBJECT_PICTURES = []
# Per picture: px from the picture's bottom up to the point whose height on screen decides what is
# drawn in front (a building's footprint centre, a fence's middle). Absent means the pivot itself.
SORT_Y = {}
BUILDINGS = []  # (picture, c0, r0, fw, fd, height above the footprint in px), for the hiding check
next_id = [1]
# Layer names the game's map reader gives a meaning; "scenery" and "spots" are plain scenery to it.
layers = {k: [] for k in ("scenery", "seeThrough", "lights", "trafficLights", "signs", "walls", "carRoutes",
                          "savePoint", "camera", "spots")}


def obj_gid(name):
    if name not in OBJECT_PICTURES:
        OBJECT_PICTURES.append(name)
    return len(GROUND) + 1 + OBJECT_PICTURES.index(name)


def props(d):
    out = []
    for k, v in d.items():
        t = "bool" if isinstance(v, bool) else "int" if isinstance(v, int) else "float" if isinstance(v, float) else "string"
        out.append({"name": k, "type": t, "value": v})
    return out


def new_id():
    next_id[0] += 1
    return next_id[0] - 1


def place(layer, picture, tx, ty, kind, name="", extra=None, pivot_dy_px=0):
    """A picture standing with its pivot on map point (tx, ty), optionally pivot_dy_px px lower."""
    w, h, _ = picture_size(picture)
    sx, sy = screen(tx, ty)
    px, py = from_screen(sx, sy + pivot_dy_px)
    x, y = tiled_xy(px, py)
    o = {"id": new_id(), "gid": obj_gid(picture), "name": name or picture, "type": kind, "x": x, "y": y,
         "width": w, "height": h, "rotation": 0, "visible": True}
    if extra:
        o["properties"] = props(extra)
    layers[layer].append(o)
    return o


def wall(c0, r0, fw, fd, name="wall"):
    x, y = tiled_xy(c0, r0)
    layers["walls"].append({"id": new_id(), "name": name, "type": "WallTile", "x": x, "y": y,
                            "width": round(fw * TH, 2), "height": round(fd * TH, 2), "rotation": 0, "visible": True})


def building(picture, c0, r0, fw, fd):
    # The picture's pivot is the bottom centre of its footprint's drawing, 4 px below the front corner
    # when the footprint is square; wide footprints put it off the corner, so it is computed.
    w, h, _ = picture_size(picture)
    left_sx, _ = screen(c0, r0 + fd)
    _, bottom_sy = screen(c0 + fw, r0 + fd)
    px, py = from_screen(left_sx + w / 2, bottom_sy + 4)
    x, y = tiled_xy(px, py)
    SORT_Y[picture] = (fw + fd) * TH / 4 + 4
    BUILDINGS.append((picture, c0, r0, fw, fd, h - (fw + fd) * TH / 2 - 4))
    layers["seeThrough"].append({"id": new_id(), "gid": obj_gid(picture), "name": picture, "type": "Building",
                                 "x": x, "y": y, "width": w, "height": h, "rotation": 0, "visible": True})
    wall(c0, r0, fw, fd, picture)
    lit = picture + "_lit"  # the same picture's windows, lit at night
    lw, lh, _ = picture_size(lit)
    layers["lights"].append({"id": new_id(), "gid": obj_gid(lit), "name": lit, "type": "Windows",
                             "x": x, "y": y, "width": lw, "height": lh, "rotation": 0, "visible": True})


def tree(picture, tx, ty):
    place("seeThrough", picture, tx, ty, "Tree")
    wall(tx - 0.2, ty - 0.2, 0.4, 0.4, picture + "_trunk")


def edge_piece(picture, c, r, along):
    """Fence/railing/wall on the tile edge from (c, r) one tile along `along` ('tx' or 'ty')."""
    mid = (c + 0.5, r) if along == "tx" else (c, r + 0.5)
    SORT_Y[picture] = 29
    place("scenery", picture, mid[0], mid[1], "Fence", pivot_dy_px=29)
    if along == "tx":
        wall(c, r - 0.08, 1, 0.16, picture)
    else:
        wall(c - 0.08, r, 0.16, 1, picture)


# north of the river: houses, an apartment block and trees between them
# The walk along the river is rows 2-3 in front of the houses, the one way along the bank: the path grid
# keeps the cat a cell and its clearance off every wall, so what stands on the walk closes it. The
# apartment block, a row deeper than the houses, leaves only row 3 and therefore stands at the bank's
# west end, where no one walks past it; the trees stand back in the gaps between the houses.
building("apartment_block", 0, 0, 2, 3)
building("house_brick", 5, 0, 2, 2)
building("house_cream", 9, 0, 2, 2)
building("house_cream", 18, 0, 2, 2)
building("house_brick", 22, 0, 2, 2)
building("house_cream", 26, 0, 2, 2)
for tx in (3.0, 8.0, 12.0, 21.0, 25.0, 29.0):
    tree("tree_round", tx, 0.6)
# the river's railings, broken by the bridge
for c in range(N):
    if c in (14, 15):
        continue
    edge_piece("railing_nw", c, 4, "tx")
    edge_piece("railing_nw", c, 6, "tx")
fill_river_wall = [(0, 14), (16, N)]
for a, b in fill_river_wall:
    wall(a, 4, b - a, 2, "river")
# the shops facing the cross street, with alleys behind and between them
building("shop_flowers", 1, 10, 2, 2)
building("shop_cafe", 5, 10, 2, 2)
building("shop_bakery", 9, 10, 2, 2)
building("shop_fish", 18, 10, 2, 2)
building("shop_market", 22, 10, 3, 2)
building("house_brick", 26, 10, 2, 2)
building("kiosk", 28, 8, 1, 1)
# the yards' back walls along the river walk, with a way in here and there
for c in list(range(0, 13)) + list(range(17, N)):
    if c not in (3, 8, 20, 25):
        edge_piece("wall_brick_nw", c, 7, "tx")
for r in (7, 9):
    edge_piece("wall_brick_ne", 13, r, "ty")
    edge_piece("wall_brick_ne", 17, r, "ty")
place("seeThrough", "vine_arch", 7.5, 11.2, "Roof")
place("seeThrough", "vine_arch", 20.5, 11.2, "Roof")
place("scenery", "crate_stack", 4.3, 8.6, "Prop")
wall(3.9, 8.2, 0.8, 0.8, "crates")
place("scenery", "crate_stack", 24.0, 8.4, "Prop")
wall(23.6, 8.0, 0.8, 0.8, "crates")
place("scenery", "vending_machine", 17.3, 12.4, "Prop")
wall(16.9, 12.0, 0.6, 0.5, "vending_machine")
place("scenery", "hydrant", 12.6, 12.4, "Prop")
place("scenery", "hydrant", 25.6, 12.5, "Prop")
# the park: fenced, with two paths crossing, trees, bushes and benches
for c in range(1, 13):
    if c != 7:
        edge_piece("fence_nw", c, 17, "tx")
        edge_piece("fence_nw", c, 23, "tx")
for r in range(17, 23):
    if r != 19:
        edge_piece("fence_ne", 1, r, "ty")
        edge_piece("fence_ne", 13, r, "ty")
for tx, ty, pic in ((2.6, 18.0, "tree_blossom"), (5.0, 17.8, "tree_round"), (10.0, 17.9, "tree_blossom"),
                    (12.2, 18.2, "tree_pine"), (2.5, 22.2, "tree_pine"), (5.4, 21.6, "tree_blossom"),
                    (9.0, 22.3, "tree_round"), (11.8, 21.4, "tree_blossom")):
    tree(pic, tx, ty)
for tx, ty in ((3.8, 20.6), (10.8, 20.2), (6.0, 18.4)):
    place("scenery", "bush", tx, ty, "Prop")
    wall(tx - 0.4, ty - 0.3, 0.8, 0.5, "bush")
for tx, ty in ((4.5, 19.9), (9.5, 18.9)):
    place("scenery", "bench", tx, ty, "Prop")
    wall(tx - 0.7, ty - 0.35, 1.2, 0.4, "bench")
# south of the side street: small houses
building("house_cream", 2, 27, 2, 2)
building("house_brick", 7, 27, 2, 2)
building("house_cream", 11, 27, 2, 2)
for tx, ty in ((5.4, 27.8), (10.0, 28.6)):
    place("scenery", "bush", tx, ty, "Prop")
# the square: fountain, kiosk, a canopy over the stalls, trees at the corners
SORT_Y["fountain"] = 56
place("scenery", "fountain", 22.0, 22.0, "Prop", pivot_dy_px=56)
wall(21.0, 21.0, 2.0, 2.0, "fountain")
building("kiosk", 26, 18, 1, 1)
SORT_Y["market_roof"] = 12
place("seeThrough", "market_roof", 19.5, 25.5, "Roof", pivot_dy_px=12, extra={"alphaObject": True})
# the square's top corner is the save point's, so its tree stands down the west edge, clear of the lamp's glow
for tx, ty in ((17.6, 23.0), (27.4, 17.6), (17.6, 27.4), (27.4, 27.4)):
    tree("tree_round", tx, ty)
for tx, ty in ((20.2, 19.4), (24.4, 23.8)):
    place("scenery", "bench", tx, ty, "Prop")
    wall(tx - 0.7, ty - 0.35, 1.2, 0.4, "bench")
for tx, ty in ((29.0, 20.0), (28.9, 25.0), (23.0, 29.0)):
    tree("tree_pine", tx, ty)
for tx, ty in ((18.6, 21.0), (18.6, 23.4), (25.6, 21.0), (25.6, 23.4), (21.0, 26.6), (23.4, 26.6)):
    place("scenery", "bush", tx, ty, "Prop")
    wall(tx - 0.4, ty - 0.3, 0.8, 0.5, "bush")
for tx, ty in ((22.0, 18.4), (18.8, 26.4)):
    tree("tree_blossom", tx, ty)
place("scenery", "vending_machine", 27.3, 19.6, "Prop")
wall(26.9, 19.2, 0.6, 0.5, "vending_machine")

# street lights along the pavements: lamp off by day; the glow is for the night
# Along the shops the lamps stand clear of the signs' boards: a lamp in front of a board would hide
# its last letter (checked below).
# The post is scenery; the "lights" layer holds what the night shows: the glow, whose pivot lies
# 0.6 units below the post's foot (see street_pieces.py).
for tx, ty in ((13.5, 2.5), (16.5, 8.5), (13.5, 10.5), (16.5, 19.5), (13.5, 21.0), (16.5, 27.5),
               (4.7, 13.6), (8.7, 13.6), (21.7, 13.6), (26.1, 13.6), (6.0, 16.5), (11.0, 16.5),
               (4.0, 23.5), (10.0, 26.5), (19.5, 21.5), (25.0, 20.5), (21.0, 26.8), (2.0, 3.4), (24.0, 3.4)):
    place("scenery", "street_light", tx, ty, "StreetLight")
    place("lights", "street_light_glow", tx, ty, "Glow", pivot_dy_px=60)
# traffic lights on the four corners of the crossroads: the main street's pair and the cross street's
for tx, ty, anim in ((13.5, 13.4, "traffic_light"), (16.5, 16.6, "traffic_light"),
                     (16.5, 13.4, "traffic_light_cross"), (13.5, 16.6, "traffic_light_cross")):
    place("trafficLights", "traffic_light_green" if anim == "traffic_light" else "traffic_light_red",
          tx, ty, "TrafficLight", extra={"anim": anim})
# shop and park signs, one of each set on the same spot
# Shop signs stand on the pavement further down the screen than the shop's front corner, so they are
# drawn in front of it.
for place_name, tx, ty in (("flowers", 2.6, 13.0), ("cafe", 6.6, 13.0), ("bakery", 10.6, 13.0),
                           ("fish", 19.6, 13.0), ("market", 24.2, 13.1), ("park", 7.5, 16.7)):
    # the reader calls the Korean set "kr"
    for lang, key in (("ko", "kr"), ("jp", "jp")):
        place("signs", f"sign_{lang}_{place_name}", tx, ty, "Sign", name=f"sign_{lang}_{place_name}",
              extra={"lang": key})
place("signs", "sign_ko_milk", 27.6, 13.0, "Sign", extra={"lang": "kr"})
place("signs", "sign_jp_milk", 27.6, 13.0, "Sign", extra={"lang": "jp"})

# car routes: the points are the cars' pivots, CAR_PIVOT_DY below each lane's centre line.
# Traffic keeps to the right: toward the top-right on the main street's lower lane, and so on.
ROUTES = [
    ("main_north", [(15.5, 31.0), (15.5, -1.0)], 3.2, "red"),
    ("main_south", [(14.5, -1.0), (14.5, 31.0)], 3.0, "blue"),
    ("cross_east", [(-1.0, 15.5), (31.0, 15.5)], 2.8, "yellow"),
    ("cross_west", [(31.0, 14.5), (-1.0, 14.5)], 3.4, "white"),
    ("side_turn", [(-1.0, 25.5), (14.5, 25.5), (14.5, 31.0)], 2.6, "green"),
    ("main_north_late", [(15.5, 31.0), (15.5, -1.0)], 3.6, "yellow"),
]
for name, pts, speed, colour in ROUTES:
    sx0, sy0 = None, None
    shifted = []
    for tx, ty in pts:
        sx, sy = screen(tx, ty)
        shifted.append(from_screen(sx, sy + CAR_PIVOT_DY * PPU))
    ox, oy = tiled_xy(*shifted[0])
    layers["carRoutes"].append({
        "id": new_id(), "name": name, "type": "CarRoute", "x": ox, "y": oy, "rotation": 0, "visible": True,
        "width": 0, "height": 0,
        "polyline": [{"x": round(tiled_xy(*p)[0] - ox, 2), "y": round(tiled_xy(*p)[1] - oy, 2)} for p in shifted],
        "properties": props({"speed": speed, "closed": False, "car": f"car_{colour}"})})

# spots the tables can use for suppliers, characters, quest objects and the save point
SPOTS = [
    ("supplier", "fish_stall", 19.6, 12.7, "supplier_fish_stall"),
    ("supplier", "fish_crate", 20.6, 8.0, "supplier_fish_crate"),
    ("supplier", "bakery_basket", 10.6, 12.6, "supplier_bread_basket"),
    ("supplier", "bakery_bin", 11.6, 8.4, "supplier_bin"),
    ("supplier", "market_milk", 23.4, 13.7, "supplier_milk_crate"),
    ("supplier", "alley_recycling", 7.6, 11.6, "supplier_recycle_bin"),
    ("supplier", "house_bowl_south", 4.8, 27.6, "supplier_cat_bowl"),
    ("supplier", "house_bowl_north", 4.0, 1.6, "supplier_cat_bowl"),
    ("supplier", "square_grill", 20.0, 24.4, "supplier_grill_stall"),
    ("supplier", "park_picnic", 9.6, 20.6, "supplier_picnic_basket"),
    ("supplier", "back_alley_bin", 25.5, 7.6, "supplier_bin"),
    ("supplier", "cafe_basket", 6.6, 12.6, "supplier_bread_basket"),
    ("npc", "square_fountain", 21.0, 19.6, ""),
    ("npc", "square_stalls", 25.0, 24.6, ""),
    ("npc", "park_west", 3.8, 18.6, ""),
    ("npc", "park_east", 11.2, 21.0, ""),
    ("npc", "bakery_front", 12.2, 12.8, ""),
    ("npc", "market_front", 25.0, 12.9, ""),
    ("npc", "river_walk", 9.0, 3.3, ""),
    ("npc", "side_street", 5.0, 26.5, ""),
    ("special", "park_corner", 2.4, 20.8, ""),
    ("special", "river_east", 27.0, 3.3, ""),
    ("special", "alley_west", 12.4, 8.2, ""),
    ("save_point", "save_point", 18.0, 18.0, "savepoint_0"),
    ("upgrade_npc", "upgrade_npc", 19.2, 17.6, ""),
]
for kind, name, tx, ty, suggested in SPOTS:
    if kind == "save_point":
        x, y = tiled_xy(tx, ty)
        layers["savePoint"].append({"id": new_id(), "name": "savePoint", "type": "SavePoint", "x": x, "y": y,
                                    "point": True, "width": 0, "height": 0, "rotation": 0, "visible": True})
    x, y = tiled_xy(tx, ty)
    wx, wy = world(tx, ty)
    p = {"worldX": wx, "worldY": wy}
    if suggested:
        p["suggested"] = suggested
    layers["spots"].append({"id": new_id(), "name": name, "type": kind, "x": x, "y": y, "point": True,
                            "width": 0, "height": 0, "rotation": 0, "visible": True, "properties": props(p)})

# the view behind the title, sleep and ending screens: the crossroads with the shops beyond
x, y = tiled_xy(13.0, 13.0)
layers["camera"].append({"id": new_id(), "name": "camera", "type": "Camera", "x": x, "y": y, "point": True,
                         "width": 0, "height": 0, "rotation": 0, "visible": True})

# Nothing the tables or the signs put on a spot may stand hidden behind a building: the game draws a
# building over whatever stands behind its front corner, and the cat would never see it.
def hidden_behind(tx, ty, lift=40):
    sx, sy = screen(tx, ty)
    sy -= lift
    for picture, c0, r0, fw, fd, height in BUILDINGS:
        _, front = screen(c0 + fw, r0 + fd)
        if front <= screen(tx, ty)[1]:
            continue  # the spot is drawn after the building
        corners = [screen(c0, r0), screen(c0 + fw, r0), screen(c0 + fw, r0 + fd), screen(c0, r0 + fd)]
        left, right = min(x for x, _ in corners), max(x for x, _ in corners)
        if not left < sx < right:
            continue
        # the silhouette between its lower outline (front corners) and its raised upper outline
        def edge_y(points, x):
            ys = []
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if min(ax, bx) <= x <= max(ax, bx) and ax != bx:
                    ys.append(ay + (x - ax) / (bx - ax) * (by - ay))
            return ys
        ys = edge_y(corners, sx)
        if min(ys) - height < sy < max(ys):
            return picture
    return None


problems = []
for kind, name, tx, ty, _ in SPOTS:
    if hidden_behind(tx, ty):
        problems.append(f"spot {name} is hidden behind {hidden_behind(tx, ty)}")
for o in layers["signs"]:
    tx, ty = o["x"] / TH, o["y"] / TH
    if hidden_behind(tx, ty, 80):
        problems.append(f"sign {o['name']} is hidden behind {hidden_behind(tx, ty, 80)}")
# Nor may a post in front of a sign cover its board (the upper half of the picture, above the legs).
for o in layers["signs"]:
    sx, sy = screen(o["x"] / TH, o["y"] / TH)
    board = (sx - o["width"] / 2, sx + o["width"] / 2, sy - o["height"], sy - o["height"] * 0.45)
    for layer in ("scenery", "trafficLights"):
        for p in layers[layer]:
            px, py = screen(p["x"] / TH, p["y"] / TH)
            if py <= sy:
                continue  # drawn before the sign
            if (min(board[1], px + p["width"] / 2) > max(board[0], px - p["width"] / 2) and
                    min(board[3], py) > max(board[2], py - p["height"])):
                problems.append(f"{p['name']} stands in front of the board of sign {o['name']}")
if problems:
    raise SystemExit("make_town: " + "; ".join(problems))

# the map's edge
wall(-0.5, -0.5, N + 1, 0.5, "edge")
wall(-0.5, N, N + 1, 0.5, "edge")
wall(-0.5, 0, 0.5, N, "edge")
wall(N, 0, 0.5, N, "edge")

# ---------------------------------------------------------------------------------------------------
# the document

def tileset(name, firstgid, pictures, tilewidth, tileheight):
    tiles = []
    for i, p in enumerate(pictures):
        w, h, rel = picture_size(p)
        tile = {"id": i, "image": rel, "imagewidth": w, "imageheight": h}
        if SORT_Y.get(p):
            tile["properties"] = props({"sortY": float(SORT_Y[p])})
        tiles.append(tile)
    return {"firstgid": firstgid, "name": name, "columns": 0, "margin": 0, "spacing": 0,
            "tilecount": len(pictures), "tilewidth": tilewidth, "tileheight": tileheight,
            "objectalignment": "bottom", "grid": {"orientation": "isometric", "width": TW, "height": TH},
            "tiles": tiles}


sizes = [picture_size(p)[:2] for p in OBJECT_PICTURES]
layer_list = [{"id": 1, "name": "ground", "type": "tilelayer", "width": N, "height": N, "x": 0, "y": 0,
               "opacity": 1, "visible": True,
               "data": [GROUND.index(g[r][c]) + 1 for r in range(N) for c in range(N)]}]
for i, key in enumerate(layers, start=2):
    layer_list.append({"id": i, "name": key, "type": "objectgroup", "draworder": "topdown", "x": 0, "y": 0,
                       "opacity": 1, "visible": key not in ("walls", "spots", "carRoutes", "savePoint", "camera"),
                       "objects": layers[key]})
doc = {
    "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "isometric",
    "renderorder": "right-down", "width": N, "height": N, "tilewidth": TW, "tileheight": TH,
    "infinite": False, "nextlayerid": len(layer_list) + 1, "nextobjectid": next_id[0],
    "backgroundcolor": "#9fd3e6",
    "properties": props({"carPivotOffset": CAR_PIVOT_DY}),
    "tilesets": [tileset("ground", 1, GROUND, TW, TH),
                 tileset("town_objects", len(GROUND) + 1, OBJECT_PICTURES,
                         max(w for w, _ in sizes), max(h for _, h in sizes))],
    "layers": layer_list,
}

if __name__ == "__main__":
    with open(os.path.join(HERE, "town.tmj"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    counts = {k: len(v) for k, v in layers.items()}
    print("town.tmj:", N, "x", N, "tiles;", counts)
