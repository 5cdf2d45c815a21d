#!/usr/bin/env python3
"""Writes the animated sprites of assets/textures/trashBox: the bin's body
and three frames of its lid swinging open about its left hinge (closed,
half open, open). Run it again after changing a shape here."""
import json
import math
import os

from make_textures import png

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "textures", "trashBox")
SIZE = 64
# Lid frames: the swing of each, in degrees.
LID_ANGLES = (0, 35, 75)
HINGE = (3.0, 2.0)
LID_LENGTH, LID_THICKNESS = 58.0, 9.0
HANDLE = (22.0, 36.0, 5.0)  # from, to along the lid; height above it


def body(x, y):
    v = SIZE - 1 - y  # up
    taper = y * 0.1  # narrower at the bottom
    left, right = 4 + taper, SIZE - 5 - taper
    if v > 58 or x < left or x > right:
        return (0, 0, 0, 0)
    if x < left + 3 or x > right - 3 or v < 3 or v > 55:
        return (24, 84, 48, 255)
    rib = (x - 2) % 12 < 3
    return (44, 128, 74, 255) if rib else (58, 156, 92, 255)


def lid(angle):
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)

    def pixel(x, y):
        du, dv = x - HINGE[0], (SIZE - 1 - y) - HINGE[1]
        along, across = du * c + dv * s, -du * s + dv * c  # in the lid's frame
        if 0 <= along <= LID_LENGTH and 0 <= across <= LID_THICKNESS:
            edge = along < 2 or along > LID_LENGTH - 2 or across < 2 or across > LID_THICKNESS - 2
            return (24, 84, 48, 255) if edge else (40, 140, 80, 255)
        if HANDLE[0] <= along <= HANDLE[1] and LID_THICKNESS < across <= LID_THICKNESS + HANDLE[2]:
            return (150, 150, 150, 255)
        return (0, 0, 0, 0)

    return pixel


def sprite(name, pixel):
    png(os.path.join(ROOT, name + ".png"), SIZE, SIZE, pixel)
    with open(os.path.join(ROOT, name + ".sprite.json"), "w") as f:
        json.dump({"pixelsPerUnit": SIZE, "pivot": [0.5, 0]}, f)
        f.write("\n")


if __name__ == "__main__":
    os.makedirs(ROOT, exist_ok=True)
    sprite("body", body)
    for i, angle in enumerate(LID_ANGLES):
        sprite("lid%d" % i, lid(angle))
