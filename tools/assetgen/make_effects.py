#!/usr/bin/env python3
"""Writes the particle textures of the game scene's effects to
assets/textures/effects and their materials to assets/materials/effects
(white shapes, tinted by each system's start colour): run it again after
changing a shape here."""
import json
import math
import os

from make_textures import png

HERE = os.path.dirname(__file__)
TEXTURES = os.path.join(HERE, "..", "..", "assets", "textures", "effects")
MATERIALS = os.path.join(HERE, "..", "..", "assets", "materials", "effects")


def soft(size):
    """A round puff whose alpha falls off smoothly to its edge."""
    c = (size - 1) / 2.0

    def pixel(x, y):
        d = min(1.0, math.hypot(x - c, y - c) / c)
        return (255, 255, 255, int(255 * (1.0 - d) ** 2))

    return pixel


def star(size):
    """A five-pointed star with a soft rim."""
    c = (size - 1) / 2.0
    outer, inner = c, c * 0.45

    def pixel(x, y):
        dx, dy = x - c, y - c
        sector = (math.atan2(dy, dx) + math.pi / 2) % (2 * math.pi / 5)
        t = abs(sector - math.pi / 5) / (math.pi / 5)
        r = inner + (outer - inner) * t ** 2.2
        edge = r - math.hypot(dx, dy)
        return (255, 255, 255, int(255 * max(0.0, min(1.0, edge / 2.0))))

    return pixel


def effect(name, pixel):
    png(os.path.join(TEXTURES, name + ".png"), 64, 64, pixel)
    with open(os.path.join(MATERIALS, name + ".material.json"), "w") as f:
        json.dump({"shader": "Sprites/Default", "mainTexture": "textures/effects/" + name}, f)
        f.write("\n")


if __name__ == "__main__":
    os.makedirs(TEXTURES, exist_ok=True)
    os.makedirs(MATERIALS, exist_ok=True)
    effect("soft", soft(64))
    effect("star", star(64))
