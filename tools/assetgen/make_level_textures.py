#!/usr/bin/env python3
"""Writes the textures of the level shapes and of the level furniture under
assets/textures/levels (with their .sprite.json files) and the mesh
materials of assets/materials/levels: run it again after changing a pattern
here."""
import json
import math
import os

from make_textures import png

HERE = os.path.dirname(__file__)
TEXTURES = os.path.join(HERE, "..", "..", "assets", "textures", "levels")
MATERIALS = os.path.join(HERE, "..", "..", "assets", "materials", "levels")
SIZE = 64


def noise(x, y, seed):
    """A repeatable value in [0, 1) per pixel."""
    n = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return (n & 0xFFFF) / 65536.0


def shade(rgb, k):
    return tuple(max(0, min(255, int(c * k))) for c in rgb) + (255,)


def wood(x, y):
    grain = math.sin((y + 3 * math.sin(x / 9.0)) / 2.3)
    return shade((200, 140, 80), 0.85 + 0.12 * grain + 0.06 * noise(x, y, 1))


def stone(x, y):
    cell = (x // 16 + (y // 16) * 3) % 4
    mortar = x % 16 == 0 or y % 16 == 0
    if mortar:
        return (90, 90, 96, 255)
    return shade((150, 150, 160), 0.8 + 0.05 * cell + 0.1 * noise(x, y, 2))


def ice(x, y):
    streak = abs((x - y) % 24 - 12) < 2
    base = (170, 220, 245) if not streak else (230, 248, 255)
    return shade(base, 0.92 + 0.08 * noise(x, y, 3))


def candy(x, y):
    band = ((x + 2 * y) // 10) % 2 == 0
    return (236, 96, 140, 255) if band else (252, 226, 236, 255)


def cheese(x, y):
    holes = [(14, 18, 6), (42, 12, 5), (30, 40, 8), (54, 50, 4), (8, 52, 4)]
    for cx, cy, r in holes:
        if (x - cx) ** 2 + (y - cy) ** 2 < r * r:
            return (214, 170, 40, 255)
    return shade((250, 210, 70), 0.94 + 0.06 * noise(x, y, 4))


def steel(x, y):
    rivet = (x % 32 - 4) ** 2 + (y % 32 - 4) ** 2 < 5
    edge = y < 3 or y > 60
    if rivet or edge:
        return (70, 78, 92, 255)
    return shade((128, 138, 156), 0.9 + 0.1 * math.sin(y / 3.0) * 0.5)


def grinder(x, y):
    tooth = (y < 12) and (x % 16) < (12 - y)
    if tooth:
        return (210, 210, 220, 255)
    stripe = ((x + y) // 8) % 2 == 0
    return (60, 60, 70, 255) if stripe else (230, 180, 40, 255)


def track(x, y):
    roller = ((x // 8) % 2 == 0) and 20 < y < 44
    return (40, 44, 52, 255) if roller else (96, 100, 110, 255)


def trashbox(x, y):
    if y < 10:
        return (40, 110, 60, 255)
    rib = x % 12 < 2
    return (50, 140, 76, 255) if rib else (70, 170, 96, 255)


TEXTURES_BY_NAME = {
    "wood": wood,
    "stone": stone,
    "ice": ice,
    "candy": candy,
    "cheese": cheese,
    "steel": steel,
    "grinder": grinder,
    "track": track,
    "trashbox": trashbox,
}
# Shapes cut into meshes use these through a material.
MESH_TEXTURES = ("wood", "stone", "ice", "candy", "cheese")


if __name__ == "__main__":
    os.makedirs(TEXTURES, exist_ok=True)
    os.makedirs(MATERIALS, exist_ok=True)
    for name, pixel in TEXTURES_BY_NAME.items():
        png(os.path.join(TEXTURES, name + ".png"), SIZE, SIZE, pixel)
        with open(os.path.join(TEXTURES, name + ".sprite.json"), "w") as f:
            json.dump({"pixelsPerUnit": SIZE}, f)
            f.write("\n")
    for name in MESH_TEXTURES:
        with open(os.path.join(MATERIALS, name + ".material.json"), "w") as f:
            json.dump({"shader": "Unlit/Texture", "mainTexture": "textures/levels/" + name}, f)
            f.write("\n")
