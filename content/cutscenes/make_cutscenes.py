#!/usr/bin/env python3
"""Writes the cut-scenes' stages (content/cutscenes/*.json), their timelines (content/anim/cutscene_*.json)
and the backdrops and props they stand on (content/art/cutscene/*.svg).

Each scene is a handful of the town's own pictures (the cat, the characters, shops, benches) on a
backdrop of sky and street, seen closer than in play (a view of 4 units, three quarters of the play camera's), so a
few figures fill the screen. Every line the scene shows closes one section of its timeline: the
section plays, asks for its line at its end and waits; the line's close raises "index" and the next
section starts. The last section lets the picture settle and ends the play.

Run it from anywhere: python3 content/cutscenes/make_cutscenes.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
INK = "#3d2c2e"

VIEW = 4.0
# Where the figures stand, units below the scene's centre: just above the line window's card, which
# covers the lower two fifths of the screen.
GROUND = -0.5


# --- pictures -------------------------------------------------------------------------------------

def backdrop(name, sky, sky_low, far, near, ground, ground_line, extra=""):
    """1400 x 620 px: two bands of sky, a row of far roofs, a nearer row, the street."""
    w, h = 1400, 620
    street_top = 400  # px from the top: the street, drawn at 1.6 times, meets GROUND here
    roofs_far = "".join(
        f'<rect x="{x}" y="{street_top - hh}" width="{ww}" height="{hh}" rx="10" fill="{far}"/>'
        f'<path d="M{x - 8} {street_top - hh + 4} L{x + ww / 2} {street_top - hh - 46} L{x + ww + 8} '
        f'{street_top - hh + 4} Z" fill="{far}"/>'
        for x, ww, hh in [(20, 150, 170), (210, 120, 220), (370, 180, 150), (600, 140, 240), (780, 170, 180),
                          (990, 130, 210), (1160, 200, 160)])
    roofs_near = "".join(
        f'<rect x="{x}" y="{street_top - hh}" width="{ww}" height="{hh}" rx="14" fill="{near}" '
        f'stroke="{INK}" stroke-width="4"/>'
        + "".join(f'<rect x="{x + 24 + i * 46}" y="{street_top - hh + 30}" width="26" height="34" rx="6" '
                  f'fill="{sky_low}" stroke="{INK}" stroke-width="3"/>' for i in range(max(1, (ww - 30) // 46)))
        for x, ww, hh in [(-20, 170, 110), (260, 150, 90), (520, 200, 120), (880, 160, 100), (1150, 260, 115)])
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <rect x="0" y="0" width="{w}" height="{h}" fill="{sky}"/>
  <rect x="0" y="{street_top - 190}" width="{w}" height="190" fill="{sky_low}"/>
  {extra}
  {roofs_far}
  {roofs_near}
  <rect x="0" y="{street_top}" width="{w}" height="{h - street_top}" fill="{ground}"/>
  <rect x="0" y="{street_top - 2}" width="{w}" height="8" fill="{INK}"/>
  {"".join(f'<rect x="{x}" y="{street_top + 90}" width="90" height="12" rx="6" fill="{ground_line}"/>' for x in range(40, w, 180))}
</svg>
'''
    write(os.path.join(CONTENT, "art", "cutscene", name + ".svg"), svg)


def picture(name, w, h, body):
    write(os.path.join(CONTENT, "art", "cutscene", name + ".svg"),
          f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def pictures():
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#fff4e0"/>'
                    for x, y in [(90, 60), (260, 130), (410, 40), (560, 110), (730, 70), (880, 150), (1010, 50),
                                 (1180, 120), (1320, 70), (640, 180)])
    backdrop("cutscene_backdrop_day", "#9fd3e6", "#c9e8f1", "#8fb7c9", "#f2d7a6", "#f2d7a6", "#fff4e0",
             '<circle cx="1180" cy="110" r="56" fill="#fff4e0"/>')
    backdrop("cutscene_backdrop_dawn", "#f2c14e", "#f6d98a", "#e0a46b", "#e08a5b", "#f2d7a6", "#fff4e0")
    backdrop("cutscene_backdrop_dusk", "#e08a5b", "#f2c14e", "#c96f53", "#c96f53", "#d9b98a", "#f2d7a6")
    backdrop("cutscene_backdrop_night", "#1b2447", "#2b3661", "#26305a", "#5b6c8f", "#6b6570", "#8a8490", stars)
    # The box the cat sleeps in: open flaps, one flat shadow tone.
    picture("cutscene_box", 180, 120, f'''  <path d="M14 40 L166 40 L158 112 L22 112 Z" fill="#d9a66b" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M22 112 L158 112 L162 80 L18 80 Z" fill="#c48f57"/>
  <path d="M14 40 L2 12 L70 20 L80 40 Z" fill="#e8bd84" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M166 40 L178 12 L110 20 L100 40 Z" fill="#e8bd84" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M22 112 L158 112 L166 40 L14 40 Z" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>''')
    # A warm window glow behind the figures of a homecoming.
    picture("cutscene_glow", 400, 400, '  <circle cx="200" cy="200" r="196" fill="#ffd27a" fill-opacity="0.35"/>')
    picture("cutscene_heart", 80, 72, f'''  <path d="M40 68 C10 46 4 30 4 20 C4 10 12 4 22 4 C30 4 36 9 40 16 C44 9 50 4 58 4 C68 4 76 10 76 20 C76 30 70 46 40 68 Z" fill="#e85d75" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>''')
    picture("cutscene_note", 60, 80, f'''  <path d="M20 62 L20 10 L52 4 L52 50" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
  <ellipse cx="14" cy="64" rx="12" ry="9" fill="{INK}"/>
  <ellipse cx="46" cy="54" rx="12" ry="9" fill="{INK}"/>''')
    # The postman's bag, a letter peeking out of its flap.
    picture("cutscene_mailbag", 150, 130, f'''  <path d="M30 20 Q75 -8 120 20" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
  <rect x="60" y="22" width="50" height="34" rx="4" fill="#fff4e0" stroke="{INK}" stroke-width="4" transform="rotate(-12 85 39)"/>
  <path d="M62 28 L85 44 L108 24" fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round" transform="rotate(-12 85 39)"/>
  <rect x="12" y="40" width="126" height="84" rx="14" fill="#c96f53" stroke="{INK}" stroke-width="4"/>
  <path d="M12 54 Q12 40 26 40 L124 40 Q138 40 138 54 L138 78 L12 78 Z" fill="#e08a5b" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <circle cx="75" cy="78" r="8" fill="#f2c14e" stroke="{INK}" stroke-width="3"/>''')
    # An open umbrella, striped like the mender's canopy.
    picture("cutscene_umbrella", 180, 170, f'''  <path d="M90 60 L90 150 Q90 164 76 164 Q64 164 64 152" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
  <path d="M6 70 Q90 -40 174 70 Q153 56 132 70 Q111 56 90 70 Q69 56 48 70 Q27 56 6 70 Z" fill="#e85d75" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M48 70 Q60 10 90 8 Q72 30 69 66 M132 70 Q120 10 90 8 Q108 30 111 66" fill="#fff4e0" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
  <circle cx="90" cy="8" r="5" fill="{INK}"/>''')


# --- stages and timelines -------------------------------------------------------------------------

def obj(name, picture=None, x=0.0, y=GROUND, order=10, **more):
    o = {"name": name}
    if picture:
        o["picture"] = picture
    o["position"] = [round(x, 3), round(y, 3)]
    o["order"] = order
    o.update(more)
    return o


def frames(path, names, length, step):
    keys, t, i = [], 0.0, 0
    while t < length - 1e-6:
        keys.append([round(t, 3), names[i % len(names)]])
        t += step
        i += 1
    return {"property": "sprite", "path": path, "keys": keys}


def move(path, keys, interpolation="linear"):
    return {"property": "position", "path": path, "interpolation": interpolation,
            "keys": [[round(t, 3), [round(x, 3), round(y, 3)]] for t, x, y in keys]}


def alpha(path, keys):
    return {"property": "alpha", "path": path, "keys": [[round(t, 3), a] for t, a in keys]}


def shown(path, keys):
    return {"property": "active", "path": path, "keys": [[round(t, 3), v] for t, v in keys]}


WALK = ["cat_lb_walk_0", "cat_lb_walk_1", "cat_lb_walk_2", "cat_lb_walk_3"]
IDLE = ["cat_lb_idle_0", "cat_lb_idle_1"]
SLEEP = ["cat_sleep_0", "cat_sleep_1"]
AWAKE = ["cat_awake_0", "cat_awake_1", "cat_awake_2"]


def section(length, tracks, events=(), line=True):
    """A section that asks for its line at its end (line=True) or, the last one, ends the play."""
    ev = list(events)
    ev.append({"time": length, "name": "ShowDialogue" if line else "EndCutScene"})
    return {"length": length, "tracks": tracks, "events": ev}


def write_scene(stage_name, timeline, stage, sections):
    states = [{"name": f"section_{i}", "clip": f"section_{i}"} for i in range(len(sections))]
    transitions = [{"from": "*", "to": f"section_{i}", "conditions": [{"parameter": "index", "equals": i}]}
                   for i in range(1, len(sections))]
    controller = {"parameters": {"index": 0}, "defaultState": "section_0", "states": states,
                  "transitions": transitions, "clips": {f"section_{i}": s for i, s in enumerate(sections)}}
    stage = dict({"timeline": timeline, "view": VIEW}, **stage)
    write(os.path.join(CONTENT, "cutscenes", stage_name + ".json"), json.dumps(stage, indent=2, ensure_ascii=False) + "\n")
    write(os.path.join(CONTENT, "anim", timeline + ".json"), json.dumps(controller, indent=2, ensure_ascii=False) + "\n")


def backdrop_obj(picture):
    return obj("backdrop", picture, 0, -4.2, 0, scale=[1.6, 1.6])


def scenes():
    # The intro: the box in the alley after the rain; the cat wakes, climbs out and sets off.
    write_scene("CutSceneIntro", "cutscene_intro", {
        "objects": [backdrop_obj("cutscene_backdrop_day"),
                    obj("house", "house_brick", -4.6, GROUND + 0.25, 2),
                    obj("bakery", "shop_bakery", 4.4, GROUND + 0.25, 2, children=[
                        obj("signKo", "sign_ko_bakery", -1.1, 1.3, 3, language="notJp"),
                        obj("signJp", "sign_jp_bakery", -1.1, 1.3, 3, language="jp")]),
                    obj("crates", "crate_stack", -1.6, GROUND, 4),
                    obj("box", "cutscene_box", -0.4, GROUND - 0.1, 5),
                    obj("cat", "cat_sleep_0", -0.4, GROUND + 0.05, 6, scale=[-1, 1])],
        "music": [{"name": "music", "clip": "bgm_rain", "volume": 0.6, "loop": True}],
    }, [
        section(2.4, [frames("cat", SLEEP, 2.4, 0.6)]),
        section(1.6, [frames("cat", AWAKE + ["cat_lb_idle_0"], 1.6, 0.4),
                      move("cat", [(0, -0.4, GROUND + 0.05), (1.2, -0.4, GROUND + 0.05), (1.6, 0.2, GROUND - 0.3)])],
                [{"time": 1.2, "name": "PlaySingle", "string": "pick_up"}]),
        section(2.0, [frames("cat", WALK, 2.0, 0.15), move("cat", [(0, 0.2, GROUND - 0.3), (2.0, 1.6, GROUND - 0.5)])]),
        section(1.2, [frames("cat", WALK, 1.2, 0.15), move("cat", [(0, 1.6, GROUND - 0.5), (1.2, 4.0, GROUND - 0.6)]),
                      alpha("cat", [(0.6, 1), (1.2, 0)])], line=False),
    ])

    # Survival: the tenth morning rises over the cat's own shelter.
    write_scene("CutSceneSurvival", "cutscene_survival", {
        "objects": [backdrop_obj("cutscene_backdrop_dawn"),
                    obj("sun", "icon_sun", 2.8, 0.2, 1),
                    obj("tree", "tree_round", -3.6, GROUND + 0.3, 2),
                    obj("bench", "bench", 2.6, GROUND, 4),
                    obj("shelter", "savepoint_3", -1.2, GROUND, 5),
                    obj("cat", "cat_lb_idle_0", 4.2, GROUND - 0.3, 6)],
    }, [
        section(2.6, [move("sun", [(0, 2.8, -0.6), (2.6, 2.8, 0.8)]), frames("cat", WALK, 2.6, 0.15),
                      move("cat", [(0, 4.2, GROUND - 0.3), (2.6, 0.4, GROUND - 0.2)])],
                [{"time": 0, "name": "PlayBGM", "string": "bgm_title"}]),
        section(1.6, [frames("cat", IDLE, 1.6, 0.4), move("sun", [(0, 2.8, 0.8), (1.6, 2.8, 1.1)])]),
        section(1.6, [frames("cat", SLEEP, 1.6, 0.5), move("cat", [(0, 0.4, GROUND - 0.2), (0.6, -0.6, GROUND - 0.1)])]),
        section(1.5, [frames("cat", SLEEP, 1.5, 0.5)], line=False),
    ])

    # Death: the empty box under the moon; the cat's shape fades where it slept.
    write_scene("CutSceneDeath", "cutscene_death", {
        "objects": [backdrop_obj("cutscene_backdrop_night"),
                    obj("moon", "icon_moon", -2.6, 1.0, 1),
                    obj("light", "street_light_on", 2.4, GROUND + 0.1, 3, children=[
                        obj("glow", "street_light_glow", 0, 0.9, 2, alpha=0.8)]),
                    obj("crates", "crate_stack", -1.8, GROUND, 4),
                    obj("box", "cutscene_box", -0.3, GROUND - 0.1, 5),
                    obj("cat", "cat_sleep_0", -0.3, GROUND + 0.05, 6, scale=[-1, 1])],
        "music": [{"name": "music", "clip": "bgm_night", "volume": 0.5, "loop": True}],
    }, [
        section(2.4, [frames("cat", SLEEP, 2.4, 0.8), move("moon", [(0, -2.6, 0.6), (2.4, -2.4, 1.0)])]),
        section(2.4, [frames("cat", SLEEP, 2.4, 1.2), alpha("cat", [(0, 1), (2.4, 0)])]),
        section(1.6, [alpha("light/glow", [(0, 0.8), (1.6, 0.3)])]),
        section(1.2, [], line=False),
    ])

    def homecoming(stage_name, timeline, npc, place, place_y, bgm, props, extra_tracks=(),
                   backdrop="cutscene_backdrop_dusk"):
        # A character's ending: the cat comes along the street, its friend steps out to meet it, and
        # they go in together under a warm glow.
        write_scene(stage_name, timeline, {
            "objects": [backdrop_obj(backdrop),
                        obj("glow", "cutscene_glow", 2.2, GROUND - 0.4, 1, alpha=0.0),
                        obj("home", place, 2.4, GROUND + place_y, 2)] + props +
                       [obj("friend", npc + "_stand_warm", 1.2, GROUND - 0.1, 6),
                        obj("heart", "cutscene_heart", 0.2, GROUND + 1.3, 8, active=False),
                        obj("cat", "cat_lb_walk_0", -4.2, GROUND - 0.3, 7, scale=[-1, 1])],
        }, [
            section(2.6, [frames("cat", WALK, 2.6, 0.15), move("cat", [(0, -4.2, GROUND - 0.3), (2.6, -0.6, GROUND - 0.3)])],
                    [{"time": 0, "name": "PlayBGM", "string": bgm}]),
            section(1.4, [move("friend", [(0, 1.2, GROUND - 0.1), (1.4, 0.5, GROUND - 0.25)]),
                          frames("cat", IDLE, 1.4, 0.35)],
                    [{"time": 0.2, "name": "PlaySingle", "string": npc + "_greeting"}]),
            section(1.6, [shown("heart", [(0, True)]), move("heart", [(0, 0.0, GROUND + 1.0), (1.6, 0.0, GROUND + 1.6)]),
                          alpha("heart", [(0, 1), (1.6, 0.2)]), frames("cat", IDLE, 1.6, 0.4)] + list(extra_tracks)),
            section(2.4, [shown("heart", [(0, False)]), alpha("glow", [(0, 0), (1.2, 1)]),
                          frames("cat", WALK, 2.4, 0.15), move("cat", [(0, -0.6, GROUND - 0.3), (2.4, 1.8, GROUND - 0.2)]),
                          move("friend", [(0, 0.5, GROUND - 0.25), (2.4, 2.0, GROUND - 0.1)]),
                          alpha("cat", [(1.6, 1), (2.4, 0)]), alpha("friend", [(1.6, 1), (2.4, 0)])], line=False),
        ])

    homecoming("CutSceneMina", "cutscene_mina", "npc_1", "shop_bakery", 0.25, "bgm_day",
               [obj("bench", "bench", -2.6, GROUND, 4)])
    homecoming("CutSceneGil", "cutscene_gil", "npc_2", "shop_fish", 0.25, "bgm_day",
               [obj("crates", "crate_stack", -2.4, GROUND, 4)])
    homecoming("CutSceneRose", "cutscene_rose", "npc_7", "house_cream", 0.25, "bgm_title",
               [obj("basket", "supplier_picnic_basket", -0.2, GROUND - 0.45, 5), obj("bush", "bush", -2.6, GROUND, 4)])
    homecoming("CutSceneLeo", "cutscene_leo", "npc_3", "kiosk", 0.1, "bgm_night",
               [obj("fountain", "fountain", -2.6, GROUND - 0.1, 4), obj("note", "cutscene_note", 1.4, GROUND + 1.4, 8)],
               [move("note", [(0, 1.4, GROUND + 1.4), (1.6, 1.8, GROUND + 2.0)])])

    # Ben: the round ends at number fourteen; the key the cat found, the bag the cat will ride in.
    homecoming("CutSceneBen", "cutscene_ben", "npc_4", "house_brick", 0.25, "bgm_day",
               [obj("bag", "cutscene_mailbag", -0.1, GROUND - 0.45, 5), obj("hydrant", "hydrant", -2.6, GROUND, 4),
                obj("key", "special_key", 1.5, GROUND + 1.5, 8)],
               [move("key", [(0, 1.5, GROUND + 1.5), (1.6, 1.7, GROUND + 1.9)])], backdrop="cutscene_backdrop_day")
    # Nora: home at night with the kitchen light on, Pudding's bowl full again on the step.
    homecoming("CutSceneNora", "cutscene_nora", "npc_5", "house_brick_lit", 0.25, "bgm_night",
               [obj("bowl", "supplier_cat_bowl", -0.2, GROUND - 0.45, 5), obj("light", "street_light_on", -2.8, GROUND, 4)],
               backdrop="cutscene_backdrop_night")
    # Hugo: the kiosk by the fountain is his shop now; the umbrella stays open over the door.
    homecoming("CutSceneHugo", "cutscene_hugo", "npc_6", "kiosk", 0.1, "bgm_rain",
               [obj("fountain", "fountain", -2.6, GROUND - 0.1, 4), obj("umbrella", "cutscene_umbrella", 3.4, GROUND + 0.6, 3)],
               [move("umbrella", [(0, 3.4, GROUND + 0.6), (0.8, 3.4, GROUND + 0.75), (1.6, 3.4, GROUND + 0.6)])])
    # Momo: the box house in the garden, her ribbon tied on its flap.
    homecoming("CutSceneMomo", "cutscene_momo", "npc_8", "house_cream", 0.25, "bgm_title",
               [obj("tree", "tree_blossom", -2.8, GROUND + 0.1, 3), obj("boxHouse", "cutscene_box", -0.3, GROUND - 0.45, 5),
                obj("ribbon", "special_ribbon", -0.3, GROUND + 0.05, 6)],
               backdrop="cutscene_backdrop_day")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    pictures()
    scenes()
    import hidden_scenes  # the hidden story's scenes borrow this script's helpers
    hidden_scenes.scenes()
