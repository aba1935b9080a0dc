"""The hidden story's cut-scenes: four pieces of the town's past, told by those who were there.

They hang together. A girl called Rose once promised the alley a dry box for any cat with nowhere to go
(CutSceneBiscuit); Gil's ship's cat came ashore to keep it after Gil's wife died (CutSceneOldTom); an
umbrella mender nearly stayed for that grey cat and left a page of his map behind (CutSceneMender);
and Nora's Pudding was born in that box and asks the small cat to keep Nora's step warm
(CutScenePudding). The box is the one the small cat wakes in at the start of every run.

Each scene is built like the shipped ones (make_cutscenes.py): one section per line, each playing its
motion and asking for its line at its end, and a last section that lets the picture settle. Faded
pictures (alpha about 0.5) are memories: they come and go while the speaker tells of them.

make_cutscenes.py calls scenes() after its own; run that script, not this one.
"""
from make_cutscenes import (AWAKE, GROUND, IDLE, INK, SLEEP, WALK, alpha, backdrop_obj, frames, move, obj,
                            picture, section, shown, write_scene)

TOM_IDLE = "hidden_old_tom"


def pictures():
    # Rain seen through the mender's autumn: thin slanted streaks over the whole stage.
    streaks = "".join(
        f'<path d="M{x} {y} l-14 46" stroke="#c9d6e8" stroke-width="4" stroke-linecap="round"/>'
        for x, y in [(40 + (i * 137) % 1460, 20 + (i * 211) % 840) for i in range(70)])
    picture("cutscene_rain", 1500, 900, f'  <g stroke-opacity="0.7">{streaks}</g>')
    # The page the mender left in the kiosk: a folded map with a grey cat drawn by the fountain.
    picture("cutscene_map_page", 110, 84, f'''  <path d="M6 10 L40 4 L72 10 L104 4 L104 74 L72 80 L40 74 L6 80 Z" fill="#fff4e0" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M40 4 L40 74 M72 10 L72 80" stroke="#f2d7a6" stroke-width="3"/>
  <path d="M14 56 Q34 40 52 52 T96 44" fill="none" stroke="#9fd3e6" stroke-width="5" stroke-linecap="round"/>
  <circle cx="30" cy="26" r="7" fill="none" stroke="#5b6c8f" stroke-width="3"/>
  <g fill="#9a9aa6" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"><ellipse cx="68" cy="36" rx="11" ry="7"/><circle cx="56" cy="30" r="7"/><polygon points="51,26 51,18 56,23"/><polygon points="57,23 62,18 62,26"/></g>''')
    # Nora's doorstep: one worn stone step.
    picture("cutscene_step", 180, 44, f'''  <rect x="4" y="8" width="172" height="32" rx="8" fill="#d9cbb4" stroke="{INK}" stroke-width="4"/>
  <rect x="8" y="28" width="164" height="8" rx="4" fill="#c4b59c"/>''')


def walk_then_idle(path, walk, length):
    """Walks for `walk` seconds, then stands for the rest of the section."""
    track = frames(path, WALK, walk, 0.15)
    standing = frames(path, IDLE, length - walk, 0.4)["keys"]
    track["keys"] += [[round(walk + t, 3), name] for t, name in standing]
    return track


def memory(name, pic, x, y, order, **more):
    """A picture of the past: hidden until its section fades it in."""
    return obj(name, pic, x, y, order, alpha=0.0, **more)


def scenes():
    pictures()

    # Old Tom, on his bench at night, tells how Gil's ship's cat came to keep the alley's box.
    write_scene("CutSceneOldTom", "cutscene_old_tom", {
        "objects": [backdrop_obj("cutscene_backdrop_night"),
                    obj("moon", "icon_moon", 2.6, 1.2, 1),
                    memory("fishShop", "shop_fish", -3.4, GROUND + 0.25, 2),
                    memory("bowl", "supplier_cat_bowl", -2.2, GROUND - 0.2, 3),
                    obj("light", "street_light_on", -5.4, GROUND + 0.1, 3, children=[
                        obj("glow", "street_light_glow", 0, 0.9, 2, alpha=0.8)]),
                    obj("bench", "bench", 0.6, GROUND, 4),
                    obj("tom", TOM_IDLE, 0.6, GROUND + 0.45, 5),
                    obj("boxGlow", "cutscene_glow", 4.0, GROUND - 0.8, 5, alpha=0.0, scale=[0.6, 0.6]),
                    obj("box", "cutscene_box", 4.0, GROUND - 0.2, 6),
                    obj("cat", "cat_lb_walk_0", -4.2, GROUND - 0.3, 7, scale=[-1, 1])],
        "music": [{"name": "music", "clip": "bgm_night", "volume": 0.5, "loop": True}],
    }, [
        section(2.4, [frames("cat", WALK, 2.4, 0.15), move("cat", [(0, -4.2, GROUND - 0.3), (2.4, -0.8, GROUND - 0.3)])]),
        section(1.6, [frames("cat", IDLE, 1.6, 0.4), alpha("fishShop", [(0, 0), (1.6, 0.5)])]),
        section(1.6, [alpha("bowl", [(0, 0), (1.2, 0.6)])]),
        section(1.8, [alpha("fishShop", [(0, 0.5), (1.8, 0)]), alpha("bowl", [(0, 0.6), (1.2, 0)]),
                      alpha("light/glow", [(0, 0.8), (1.8, 0.4)])]),
        section(1.6, [alpha("boxGlow", [(0, 0), (1.6, 1)]), alpha("light/glow", [(0, 0.4), (1.6, 0.8)])]),
        section(1.8, [frames("cat", SLEEP, 1.8, 0.6), move("cat", [(0, -0.8, GROUND - 0.3), (0.6, -0.4, GROUND - 0.2)]),
                      move("moon", [(0, 2.6, 1.2), (1.8, 2.8, 0.9)])]),
        section(1.6, [frames("cat", SLEEP, 1.6, 0.6)], line=False),
    ])

    # Biscuit, Rose's ginger cat from the summer the fountain was new, by that fountain at dawn.
    write_scene("CutSceneBiscuit", "cutscene_biscuit", {
        "objects": [backdrop_obj("cutscene_backdrop_dawn"),
                    obj("sun", "icon_sun", -2.6, 1.0, 1),
                    obj("tree", "tree_blossom", -4.8, GROUND + 0.2, 2),
                    obj("bush", "bush", -3.0, GROUND, 3),
                    obj("fountain", "fountain", 1.6, GROUND - 0.1, 4),
                    obj("biscuit", "hidden_biscuit", 0.0, GROUND - 0.3, 6),
                    obj("boxGlow", "cutscene_glow", 4.4, GROUND - 0.8, 3, alpha=0.0, scale=[0.6, 0.6]),
                    memory("box", "cutscene_box", 4.4, GROUND - 0.2, 5),
                    obj("scarf", "special_scarf", 4.4, GROUND + 2.4, 7, active=False),
                    obj("heart", "cutscene_heart", 0.0, GROUND + 1.3, 8, active=False),
                    obj("cat", "cat_lb_walk_0", -5.0, GROUND - 0.4, 7, scale=[-1, 1])],
        "music": [{"name": "music", "clip": "bgm_title", "volume": 0.5, "loop": True}],
    }, [
        section(2.4, [frames("cat", WALK, 2.4, 0.15), move("cat", [(0, -5.0, GROUND - 0.4), (2.4, -1.8, GROUND - 0.4)]),
                      move("sun", [(0, -2.6, 0.4), (2.4, -2.6, 1.0)])]),
        section(1.4, [frames("cat", IDLE, 1.4, 0.35)]),
        section(2.0, [alpha("box", [(0, 0), (0.8, 0.6)]), shown("scarf", [(0, False), (0.6, True)]),
                      move("scarf", [(0.6, 4.4, GROUND + 2.4), (2.0, 4.4, GROUND + 0.35)], "linear")]),
        section(1.6, [alpha("boxGlow", [(0, 0), (1.6, 1)])]),
        section(1.8, [alpha("box", [(0, 0.6), (1.8, 0)]), alpha("scarf", [(0, 1), (1.8, 0)]),
                      alpha("boxGlow", [(0, 1), (1.8, 0)]), shown("heart", [(0, True)]),
                      move("heart", [(0, 0.0, GROUND + 1.3), (1.8, 0.0, GROUND + 1.9)]), alpha("heart", [(0, 1), (1.8, 0.2)])]),
        section(1.6, [shown("heart", [(0, False)]), frames("cat", IDLE, 1.6, 0.4)]),
        section(1.8, [alpha("biscuit", [(0, 1), (1.8, 0)]), frames("cat", IDLE, 1.8, 0.45)], line=False),
    ])

    # The umbrella mender under the market canopy one wet autumn, the grey cat by his tools, the kiosk
    # by the fountain he never took.
    write_scene("CutSceneMender", "cutscene_mender", {
        "objects": [backdrop_obj("cutscene_backdrop_dusk"),
                    obj("fountain", "fountain", 5.4, GROUND - 0.1, 2),
                    obj("kiosk", "kiosk", 3.0, GROUND + 0.1, 3, children=[
                        obj("page", "cutscene_map_page", 0, 0.7, 4, active=False)]),
                    obj("canopy", "market_roof", -2.0, GROUND - 0.1, 4),
                    obj("mender", "hidden_mender", 6.6, GROUND - 0.4, 6),
                    obj("tom", TOM_IDLE, -5.6, GROUND - 0.5, 5, scale=[-1, 1]),
                    obj("rain", "cutscene_rain", 0, -4.4, 9, alpha=0.8, scale=[1.3, 1.3])],
        "music": [{"name": "music", "clip": "bgm_rain", "volume": 0.6, "loop": True}],
    }, [
        section(2.6, [move("mender", [(0, 6.6, GROUND - 0.4), (2.6, -1.6, GROUND - 0.4)]),
                      move("rain", [(0, 0, -4.4), (2.6, -0.6, -5.0)])]),
        section(1.4, [move("rain", [(0, -0.6, -5.0), (1.4, -0.9, -5.3)])]),
        section(2.0, [move("tom", [(0, -5.6, GROUND - 0.5), (2.0, -3.0, GROUND - 0.5)]),
                      move("rain", [(0, -0.9, -5.3), (2.0, -1.3, -5.7)])]),
        section(2.0, [move("mender", [(0, -1.6, GROUND - 0.4), (2.0, 1.6, GROUND - 0.4)]),
                      move("rain", [(0, -1.3, -5.7), (2.0, -1.7, -6.1)])]),
        section(2.0, [alpha("rain", [(0, 0.8), (2.0, 0)]), shown("kiosk/page", [(0, False), (1.4, True)])]),
        section(2.0, [move("mender", [(0, 1.6, GROUND - 0.4), (2.0, 4.6, GROUND - 0.4)])]),
        section(1.8, [move("mender", [(0, 4.6, GROUND - 0.4), (1.8, 7.6, GROUND - 0.4)]),
                      alpha("mender", [(0.6, 1), (1.8, 0)])], line=False),
    ])

    # Pudding on Nora's step at night: born in the alley's box, carried home by a young nurse, and not
    # alone on her last winter night.
    write_scene("CutScenePudding", "cutscene_pudding", {
        "objects": [backdrop_obj("cutscene_backdrop_night"),
                    obj("moon", "icon_moon", -1.2, 1.4, 1),
                    obj("house", "house_cream", 3.6, GROUND + 0.2, 2, scale=[0.85, 0.85], children=[
                        obj("lit", "house_cream_lit", 0, 0, 3)]),
                    obj("light", "street_light_on", -2.4, GROUND + 0.1, 3, children=[
                        obj("glow", "street_light_glow", 0, 0.9, 2, alpha=0.8)]),
                    obj("boxGlow", "cutscene_glow", -5.0, GROUND - 0.8, 3, alpha=0.0, scale=[0.6, 0.6]),
                    obj("box", "cutscene_box", -5.0, GROUND - 0.2, 4),
                    obj("step", "cutscene_step", 1.6, GROUND - 0.35, 4),
                    obj("pudding", "hidden_pudding", 1.3, GROUND - 0.1, 6),
                    memory("tom", TOM_IDLE, 2.3, GROUND - 0.05, 5),
                    obj("cat", "cat_lb_walk_0", -6.0, GROUND - 0.4, 7, scale=[-1, 1])],
        "music": [{"name": "music", "clip": "bgm_night", "volume": 0.5, "loop": True}],
    }, [
        section(2.4, [frames("cat", WALK, 2.4, 0.15), move("cat", [(0, -6.0, GROUND - 0.4), (2.4, -1.0, GROUND - 0.4)])]),
        section(1.6, [frames("cat", IDLE, 1.6, 0.4), alpha("boxGlow", [(0, 0), (1.6, 1)])]),
        section(1.6, [alpha("boxGlow", [(0, 1), (1.6, 0)])]),
        section(1.8, [move("moon", [(0, -1.2, 1.4), (1.8, -0.6, 1.1)])]),
        section(1.8, [alpha("tom", [(0, 0), (1.4, 0.6)])]),
        section(2.4, [alpha("tom", [(0, 0.6), (1.2, 0)]), alpha("pudding", [(0.6, 1), (2.4, 0.5)]),
                      walk_then_idle("cat", 1.6, 2.4),
                      move("cat", [(0, -1.0, GROUND - 0.4), (1.6, 0.4, GROUND - 0.3)])]),
        section(2.0, [alpha("pudding", [(0, 0.5), (2.0, 0)]), frames("cat", AWAKE[::-1] + SLEEP, 2.0, 0.4),
                      move("cat", [(0, 0.4, GROUND - 0.3), (0.8, 1.3, GROUND - 0.15)])], line=False),
    ])
