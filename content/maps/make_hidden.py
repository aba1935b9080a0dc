#!/usr/bin/env python3
"""Writes hidden.tmj, the hidden story's map, beside this script: a riverside garden at dusk, in the
town's isometric style (docs/art-town-map.md; the game's reader is src/game/world/TownMap) but quieter,
with no streets, cars or signs.

The game puts the map's camera point, the middle of the map, on the hidden story's origin, so map units
below are world units from there (x right, y up). The characters stand where their table rows say
(content/tables/hiddenstorynpc.json) and the cat starts at (0, -2); every point of the box
x -6 .. 6, y -3.5 .. 3.5 stays walkable ground, with the river, the trees and the benches around it.
Run again after a change:
python3 make_hidden.py
"""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, "..", "art")
N = 16                      # tiles per side
TW, TH = 200, 100           # tile size in px at 1080p
PPU = 100                   # px per world unit
FREE_BOX = (-6.0, 6.0, -3.5, 3.5)  # map units that stay walkable

# ---------------------------------------------------------------------------------------------------
# coordinates


def screen(tx, ty):
    """Screen px of a map point (x right, y down), origin at the map's top corner."""
    return ((tx - ty) * TW / 2, (tx + ty) * TH / 2)


def from_screen(sx, sy):
    return ((sx / (TW / 2) + sy / (TH / 2)) / 2, (sy / (TH / 2) - sx / (TW / 2)) / 2)


def local(tx, ty):
    """Map units around the map's middle, as the game places the map."""
    sx, sy = screen(tx, ty)
    mx, my = screen(N / 2, N / 2)
    return ((sx - mx) / PPU, -(sy - my) / PPU)


def tile_of(x, y):
    """The map point of a place given in map units."""
    mx, my = screen(N / 2, N / 2)
    return from_screen(x * PPU + mx, -y * PPU + my)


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
    raise SystemExit(f"make_hidden: no picture named {name}")


# ---------------------------------------------------------------------------------------------------
# ground: grass with flowers, a stone path crossing the garden, the river along the top

GROUND = ["hidden_tile_grass", "hidden_tile_grass_flowers", "hidden_tile_path", "hidden_tile_water"]
g = [["hidden_tile_grass"] * N for _ in range(N)]   # g[ty][tx]
RIVER = 7  # tiles with tx + ty below this are water: a band across the top of the view

for r in range(N):
    for c in range(N):
        if (c * 5 + r * 11) % 9 == 0:
            g[r][c] = "hidden_tile_grass_flowers"
for i in range(N):
    g[8][i] = "hidden_tile_path"
    g[i][8] = "hidden_tile_path"
for r in range(N):
    for c in range(N):
        if c + r < RIVER:
            g[r][c] = "hidden_tile_water"

# ---------------------------------------------------------------------------------------------------
# objects

OBJECT_PICTURES = []
next_id = [1]
layers = {k: [] for k in ("scenery", "lights", "walls", "camera")}


def obj_gid(name):
    if name not in OBJECT_PICTURES:
        OBJECT_PICTURES.append(name)
    return len(GROUND) + 1 + OBJECT_PICTURES.index(name)


def new_id():
    next_id[0] += 1
    return next_id[0] - 1


def place(layer, picture, tx, ty, kind):
    w, h, _ = picture_size(picture)
    x, y = tiled_xy(tx, ty)
    layers[layer].append({"id": new_id(), "gid": obj_gid(picture), "name": picture, "type": kind, "x": x,
                          "y": y, "width": w, "height": h, "rotation": 0, "visible": True})


def wall(c0, r0, fw, fd, name="wall"):
    x, y = tiled_xy(c0, r0)
    layers["walls"].append({"id": new_id(), "name": name, "type": "WallTile", "x": x, "y": y,
                            "width": round(fw * TH, 2), "height": round(fd * TH, 2), "rotation": 0,
                            "visible": True})


def inside_free_box(tx, ty, margin=0.0):
    x, y = local(tx, ty)
    x0, x1, y0, y1 = FREE_BOX
    return x0 - margin <= x <= x1 + margin and y0 - margin <= y <= y1 + margin


# the river's bank: water stops the cat, reeds stand along it
for r in range(N):
    for c in range(N):
        if c + r < RIVER:
            wall(c, r, 1, 1, "river")
for i in range(RIVER + 1):
    place("scenery", "hidden_reeds", i + 0.5, RIVER - i + 0.3, "Reeds")
# trees and benches round the edge of the garden, out of the free box
for tx, ty, pic in ((1.2, 12.5, "tree_blossom"), (3.5, 14.6, "tree_blossom"), (12.5, 1.4, "tree_round"),
                    (14.6, 3.6, "tree_blossom"), (14.8, 12.4, "tree_round"), (12.2, 14.9, "tree_blossom")):
    if inside_free_box(tx, ty, 0.6):
        raise SystemExit(f"make_hidden: {pic} at ({tx}, {ty}) stands in the free box")
    place("scenery", pic, tx, ty, "Tree")
    wall(tx - 0.2, ty - 0.2, 0.4, 0.4, pic + "_trunk")
for tx, ty in ((2.0, 9.6), (10.0, 2.2)):
    if inside_free_box(tx, ty, 0.3):
        raise SystemExit(f"make_hidden: the bench at ({tx}, {ty}) stands in the free box")
    place("scenery", "bench", tx, ty, "Bench")
    wall(tx - 0.35, ty - 0.35, 0.7, 0.7, "bench")
place("scenery", "bush", 15.2, 8.0, "Bush")
place("scenery", "bush", 8.0, 15.3, "Bush")
# lanterns by the path, lit all evening (the cat passes in front of and behind them)
for tx, ty in ((7.2, 5.2), (9.2, 10.8), (5.2, 9.0), (10.8, 7.2), (7.2, 12.6), (12.6, 8.8)):
    place("lights", "hidden_lantern", tx, ty, "Lantern")
# the camera looks at the middle of the map
cx, cy = tiled_xy(N / 2, N / 2)
layers["camera"].append({"id": new_id(), "name": "camera", "type": "", "x": cx, "y": cy, "point": True,
                         "width": 0, "height": 0, "rotation": 0, "visible": True})
# the map's edge
wall(-0.5, -0.5, N + 1, 0.5, "edge")
wall(-0.5, N, N + 1, 0.5, "edge")
wall(-0.5, 0, 0.5, N, "edge")
wall(N, 0, 0.5, N, "edge")

# every wall keeps out of the free box (a wall's clearance closes the cells beside it)
for w in layers["walls"]:
    c0, r0 = w["x"] / TH, w["y"] / TH
    c1, r1 = c0 + w["width"] / TH, r0 + w["height"] / TH
    for tx, ty in ((c0, r0), (c1, r0), (c0, r1), (c1, r1), ((c0 + c1) / 2, (r0 + r1) / 2)):
        if w["name"] != "edge" and inside_free_box(tx, ty, 0.2):
            raise SystemExit(f"make_hidden: wall {w['name']} reaches into the free box")

# ---------------------------------------------------------------------------------------------------
# the document


def tileset(name, firstgid, pictures, tilewidth, tileheight):
    tiles = []
    for i, p in enumerate(pictures):
        w, h, rel = picture_size(p)
        tiles.append({"id": i, "image": rel, "imagewidth": w, "imageheight": h})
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
                       "opacity": 1, "visible": key not in ("walls", "camera"), "objects": layers[key]})
doc = {
    "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "isometric",
    "renderorder": "right-down", "width": N, "height": N, "tilewidth": TW, "tileheight": TH,
    "infinite": False, "nextlayerid": len(layer_list) + 1, "nextobjectid": next_id[0],
    "backgroundcolor": "#5b6c8f",
    "tilesets": [tileset("ground", 1, GROUND, TW, TH),
                 tileset("garden_objects", len(GROUND) + 1, OBJECT_PICTURES,
                         max(w for w, _ in sizes), max(h for _, h in sizes))],
    "layers": layer_list,
}

if __name__ == "__main__":
    with open(os.path.join(HERE, "hidden.tmj"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    counts = {k: len(v) for k, v in layers.items()}
    print("hidden.tmj:", N, "x", N, "tiles;", counts)
