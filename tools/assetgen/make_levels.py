#!/usr/bin/env python3
"""Writes the level templates assets/levels/Level<n>.json: each level's
shapes and settings are listed here, the furniture every level shares (the
grinder with its zone, blades, ground and track end, the funnel, the track,
the bottom floor and the trash boxes) is built by the functions below. The
view is a portrait camera of half height 5 (x within +-2.8, y within +-5);
everything but the floor trigger and the track's end stays inside it. Run
it again after changing a level here."""
import json
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels")

# Ids of referenced objects; shapes use none.
EFFECT, TRACK_END, BLADE_L, BLADE_R = 902, 903, 911, 912
BLADE_L_FROM, BLADE_L_TO, BLADE_R_FROM, BLADE_R_TO = 921, 922, 923, 924
GRINDER_Y = -4.1
# The trash boxes, in the grinder's box list.
TRASH_BOX = 940


def static_box(name, x, y, w, h, angle=0.0, texture="steel", extra=None):
    obj = {
        "name": name,
        "position": [x, y, 0],
        "rotation": [0, 0, angle],
        "scale": [w, h, 1],
        "components": [
            {"type": "SpriteRenderer", "sprite": "textures/levels/" + texture, "sortingOrder": 0},
            {"type": "BoxCollider2D", "size": [1, 1]},
        ],
    }
    if extra:
        obj["components"].append(extra)
    return obj


def wall(name, a, b, thickness=0.16, texture="steel", extra=None):
    """A static bar from point a to point b."""
    (ax, ay), (bx, by) = a, b
    length = math.hypot(bx - ax, by - ay)
    angle = math.degrees(math.atan2(by - ay, bx - ax))
    return static_box(name, round((ax + bx) / 2, 4), round((ay + by) / 2, 4), round(length, 4), thickness,
                      round(angle, 3), texture, extra)


def point(name, oid, x, y):
    return {"name": name, "id": oid, "position": [x, y, 0]}


def blade(name, oid, from_id, to_id, x0, x1, y):
    return {
        "name": name,
        "id": oid,
        "components": [{"type": "SliceConfig", "from": {"ref": from_id}, "to": {"ref": to_id}}],
        "children": [point("From", from_id, x0, y), point("To", to_id, x1, y)],
    }


def grinder():
    return {
        "name": "Grinder",
        "position": [0, GRINDER_Y, 0],
        "components": [
            {
                "type": "Grinder",
                "sliceConfig": [{"ref": BLADE_L}, {"ref": BLADE_R}],
                "effectPos": {"ref": EFFECT},
                "trackPos": [{"ref": TRACK_END}],
                "generateBoxCount": 3,
                "boxList": [{"ref": TRASH_BOX + i} for i in range(3)],
            },
            {"type": "BoxCollider2D", "size": [2.0, 0.6], "isTrigger": True},
        ],
        "children": [
            {
                "name": "Body",
                "scale": [2.2, 0.7, 1],
                "components": [
                    {"type": "SpriteRenderer", "sprite": "textures/levels/grinder", "sortingOrder": -1}
                ],
            },
            point("EffectPos", EFFECT, 0, 0.3),
            # What the in-game screen keeps its follower over, and where its
            # praise texts rise from.
            {"name": "UIFollowPoint", "position": [0, 0.6, 0]},
            {"name": "Effects", "children": [{"name": "FloatTextPoint", "position": [0, 1.2, 0]}]},
            # The end of the track, just past the right edge of the view.
            point("TrackEnd", TRACK_END, 3.4, 1.6),
            {
                "name": "Zone",
                "position": [0, 0.9, 0],
                "components": [
                    {"type": "InGrinder"},
                    {"type": "BoxCollider2D", "size": [2.0, 1.2], "isTrigger": True},
                ],
            },
            blade("BladeLeft", BLADE_L, BLADE_L_FROM, BLADE_L_TO, -1.0, 0.0, 0.5),
            blade("BladeRight", BLADE_R, BLADE_R_FROM, BLADE_R_TO, 0.0, 1.0, 0.5),
            static_box("Ground", 0, -0.5, 2.2, 0.3, extra={"type": "GrinderGround"}),
        ],
    }


def funnel():
    """The walls leading into the grinder's mouth: the left one from the
    left edge of the view, with a side wall above it, the right one from
    where the track begins."""
    mouth = 1.08
    return [
        wall("FunnelLeft", (-2.7, -1.7), (-mouth, -3.75)),
        wall("SideLeft", (-2.7, -1.75), (-2.7, 1.5), 0.14),
        wall("FunnelRight", (1.9, -1.9), (mouth, -3.75)),
    ]


def track():
    """The conveyor at the right edge: what lands on it rides out of play."""
    return wall("Track", (1.95, -1.95), (2.7, -2.3), 0.2, "track", {"type": "TrackPoly", "speed": 6})


def bottom_floor():
    return {
        "name": "BottomFloor",
        "position": [0, -6.2, 0],
        "components": [{"type": "BottomFloor"}, {"type": "BoxCollider2D", "size": [14.0, 2.0], "isTrigger": True}],
    }


def trash_boxes():
    """Three boxes that drop in from above the view and line up below the
    in-game screen's top bar."""
    boxes = []
    for i in range(3):
        x = -2.3 + 0.55 * i
        boxes.append(
            {
                "name": "TrashBox%d" % (i + 1),
                "id": TRASH_BOX + i,
                "position": [x, 6.0 + i, 0],
                "scale": [0.45, 0.45, 1],
                "components": [
                    {"type": "SpriteRenderer", "sprite": "textures/levels/trashbox", "sortingOrder": 3},
                    {"type": "TrashBox", "posList": [{"ref": 950 + 3 * i + k} for k in range(3)], "handPos": {"ref": 950 + 3 * i + 2}},
                ],
            }
        )
        boxes.append(
            {
                "name": "TrashBoxPath%d" % (i + 1),
                "children": [
                    point("Drop", 950 + 3 * i, x, 3.6),
                    point("Turn", 950 + 3 * i + 1, x, 3.0),
                    point("Rest", 950 + 3 * i + 2, x + 0.2, 2.85),
                ],
            }
        )
    return boxes


# ---- shapes -----------------------------------------------------------------


def poly(name, x, y, paths, texture="wood", mass=1.0, hinge=None, angle=0.0):
    """A sliceable polygon (outline first, then holes), optionally hung on a
    hinge at `hinge` (local point) from the world."""
    d = {"type": "Dezera2R", "textureType": 1, "materialSettings.material": "materials/levels/" + texture}
    comps = [
        {"type": "PolygonCollider2D", "paths": [[[round(px, 4), round(py, 4)] for px, py in p] for p in paths]},
        {"type": "Rigidbody2D", "mass": mass},
    ]
    if hinge is not None:
        d["supportJoints"] = True
        comps.append({"type": "HingeJoint2D", "anchor": list(hinge), "autoConfigureConnectedAnchor": True})
    comps += [d, {"type": "SliceItem"}]
    return {"name": name, "position": [x, y, 0], "rotation": [0, 0, angle], "components": comps}


def rect(w, h, cx=0.0, cy=0.0):
    return [(cx - w / 2, cy - h / 2), (cx + w / 2, cy - h / 2), (cx + w / 2, cy + h / 2), (cx - w / 2, cy + h / 2)]


def ngon(n, r, phase=0.0):
    return [(r * math.cos(phase + 2 * math.pi * k / n), r * math.sin(phase + 2 * math.pi * k / n)) for k in range(n)]


def box(name, x, y, w, h, texture="wood", mass=1.0, hinge=None):
    return poly(name, x, y, [rect(w, h)], texture, mass, hinge)


def holed_box(name, x, y, w, h, hw, hh, texture="stone", mass=1.5, hinge=None):
    return poly(name, x, y, [rect(w, h), rect(hw, hh)], texture, mass, hinge)


def crate_sprite():
    """The first level's crate: a sprite cut as a sprite."""
    return {
        "name": "Crate",
        "position": [0, 0.05, 0],
        "rotation": [0, 0, 0],
        "scale": [1.8, 1.8, 1],
        "components": [
            {"type": "SpriteRenderer", "sprite": "textures/crate", "sortingOrder": 1, "material": "materials/sprite"},
            {"type": "BoxCollider2D", "size": [1, 1]},
            {"type": "Rigidbody2D", "mass": 1},
            {"type": "Dezera2R", "textureType": 0},
            {"type": "SliceItem"},
        ],
    }


def peg(name, x, top, w=0.5, h=0.4):
    """A static support whose top is at `top`."""
    return static_box(name, x, round(top - h / 2, 4), w, h)


def cup(name, x, floor_top, inner_width, lip_height, thickness=0.2):
    """A static floor with a lip on each side: what sits inside stays unless
    it is cut above the lips."""
    half = inner_width / 2 + thickness / 2
    lip_y = round(floor_top + lip_height / 2 - 0.0, 4)
    return [
        static_box(name + "Floor", x, round(floor_top - thickness / 2, 4), inner_width + 2 * thickness, thickness),
        static_box(name + "LipLeft", round(x - half, 4), lip_y, thickness, lip_height),
        static_box(name + "LipRight", round(x + half, 4), lip_y, thickness, lip_height),
    ]


def beam(name, y, x0, x1):
    """A fixed beam that hanging parts hang under (decoration: hinges hang on the world)."""
    return static_box(name, (x0 + x1) / 2, y, x1 - x0, 0.14)


# Each level: settings, shapes, supports. The supports are wide enough to
# hold the shapes until they are cut; what overhangs them falls once cut off.
LEVELS = [
    # 1: one crate on a peg
    dict(ratios=[0.3, 0.6, 0.9], rewards=[10, 20, 30], reward=50,
         shapes=[crate_sprite()], supports=[peg("Peg", 0, -0.85)]),
    # 2: two boxes on two pegs
    dict(ratios=[0.45, 0.7, 0.9], rewards=[10, 20, 30], reward=55,
         shapes=[box("BoxLeft", -0.95, 0.0, 1.3, 1.3, "wood"), box("BoxRight", 0.95, 0.0, 1.3, 1.3, "candy")],
         supports=[peg("PegLeft", -0.95, -0.65, 0.6), peg("PegRight", 0.95, -0.65, 0.6)]),
    # 3: a plank on a shelf with a block on it
    dict(ratios=[0.5, 0.7, 0.9], rewards=[15, 25, 35], reward=60,
         shapes=[box("Plank", 0, -0.4, 3.0, 0.45, "wood"), box("Block", 0.3, 0.35, 1.0, 1.0, "cheese")],
         supports=[peg("Shelf", 0, -0.625, 1.2)]),
    # 4: a holed square
    dict(ratios=[0.5, 0.75, 0.95], rewards=[15, 25, 40], reward=65,
         shapes=[holed_box("HoledSquare", 0, 0.2, 2.0, 2.0, 0.8, 0.8)],
         supports=[peg("Shelf", 0, -0.8, 1.0)]),
    # 5: a holed hexagon and a ring of stone
    dict(ratios=[0.5, 0.7, 0.9], rewards=[20, 30, 40], reward=70,
         shapes=[poly("HoledHexagon", -1.0, 0.3, [ngon(6, 0.95), ngon(6, 0.4)], "ice"),
                 poly("Ring", 1.05, 0.2, [ngon(12, 0.8), ngon(12, 0.45, math.pi / 12)], "stone", 1.2)],
         supports=[peg("PegLeft", -1.0, -0.52, 0.9), peg("PegRight", 1.05, -0.58, 0.9)]),
    # 6: a plank hinged at its left end, resting on a peg at its right end
    dict(ratios=[0.6, 0.8, 0.93], rewards=[20, 30, 50], reward=75,
         shapes=[box("HingedPlank", 0, 0.4, 3.4, 0.5, "wood", 1.0, (-1.55, 0)),
                 box("Crate", 0.6, 1.15, 1.0, 1.0, "cheese")],
         supports=[peg("Peg", 1.5, 0.15), beam("Bracket", 0.75, -1.95, -1.45)]),
    # 7: hanging parts: a bar and a board hung on hinges
    dict(ratios=[0.65, 0.8, 0.9], rewards=[20, 35, 50], reward=80,
         shapes=[box("HangingBar", -0.9, 1.2, 0.6, 2.4, "wood", 1.0, (0, 1.1)),
                 box("HangingBoard", 0.9, 1.5, 1.4, 1.6, "candy", 1.0, (0, 0.7))],
         supports=[beam("Beam", 2.52, -1.8, 1.8)]),
    # 8: several bodies: a stack of three boxes in a cup
    dict(ratios=[0.6, 0.75, 0.9], rewards=[25, 35, 55], reward=85,
         shapes=[box("Bottom", 0, -0.35, 1.6, 0.9, "wood"), box("Middle", 0.1, 0.55, 1.3, 0.9, "candy"),
                 box("Top", -0.05, 1.4, 1.0, 0.8, "cheese")],
         supports=cup("Cup", 0, -0.8, 1.7, 0.5)),
    # 9: the track: a slab on a shelf and a tower standing over the track
    dict(ratios=[0.55, 0.75, 0.95], rewards=[25, 40, 60], reward=90,
         shapes=[box("Slab", -0.5, -0.1, 3.4, 0.7, "stone", 2.0), box("Tower", 2.25, 0.0, 0.8, 1.8, "wood")],
         supports=[peg("Shelf", -0.5, -0.45, 1.2), peg("TowerPeg", 2.25, -0.9, 0.6)]),
    # 10: a holed square on a hinge and a crate in a cup
    dict(ratios=[0.65, 0.8, 0.9], rewards=[30, 40, 60], reward=95,
         shapes=[holed_box("HangingFrame", -0.8, 1.3, 1.8, 1.8, 0.7, 0.7, "stone", 1.5, (0, 0.8)),
                 box("Crate", 1.2, -0.15, 1.1, 1.1, "wood")],
         supports=cup("Cup", 1.2, -0.7, 1.2, 0.45) + [beam("Beam", 2.3, -1.6, 0.0)]),
    # 11: several bodies, one of them over the track
    dict(ratios=[0.6, 0.65, 0.85], rewards=[30, 45, 65], reward=100,
         shapes=[box("Shelf", -0.3, -0.5, 3.0, 0.4, "wood"), box("Block", -1.2, 0.15, 0.9, 0.9, "cheese"),
                 poly("Gem", 0.1, 0.15, [ngon(5, 0.5, math.pi / 2)], "ice"),
                 box("Tower", 2.3, 0.1, 0.7, 1.8, "candy")],
         supports=[peg("PegLeft", -1.2, -0.7, 0.6), peg("PegRight", 0.6, -0.7, 0.6), peg("TowerPeg", 2.3, -0.8, 0.5)]),
    # 12: everything: a hanging holed hexagon, a hinged plank over the track, a block in a cup
    dict(ratios=[0.7, 0.8, 0.9], rewards=[35, 50, 70], reward=120,
         shapes=[poly("HangingHexagon", -1.2, 2.0, [ngon(6, 0.9), ngon(6, 0.35)], "ice", 1.2, (0, 0.75)),
                 box("HingedPlank", 1.0, 0.0, 3.2, 0.45, "wood", 1.0, (-1.45, 0)),
                 box("Block", -1.3, -0.45, 1.0, 1.0, "stone", 1.5)],
         supports=[peg("Peg", 2.1, -0.225), beam("Beam", 3.1, -2.0, -0.4)] + cup("Cup", -1.3, -0.95, 1.1, 0.45)),
]


def level(n, layout):
    children = [{"name": "Shapes", "children": layout["shapes"]}]
    children += layout["supports"]
    children += funnel()
    children.append(track())
    children.append(grinder())
    children.append(bottom_floor())
    children += trash_boxes()
    return {
        "name": "Level%d" % n,
        "components": [
            {
                "type": "LevelInfo",
                "recycleRatioAry": layout["ratios"],
                "starRewardAry": layout["rewards"],
                "levelReward": layout["reward"],
            }
        ],
        "children": children,
    }


if __name__ == "__main__":
    for n, layout in enumerate(LEVELS, start=1):
        with open(os.path.join(OUT, "Level%d.json" % n), "w") as f:
            json.dump(level(n, layout), f, indent=1)
            f.write("\n")
