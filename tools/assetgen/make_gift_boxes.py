#!/usr/bin/env python3
"""Writes the gift box textures of the reward views to assets/textures/giftbox
(PNG and sprite settings): a closed and an opened box, the glow behind a box
and the bubble around the bubble box. Drawn with 4x4 supersampling."""
import json
import math
import os

from make_result_ui import both, circle, polygon, rounded_rect, shape, star_points
from make_textures import png

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "textures", "giftbox")

RED = (226, 56, 72, 255)
RED_DARK = (168, 30, 50, 255)
GOLD = (255, 204, 40, 255)
GOLD_EDGE = (214, 128, 16, 255)
INSIDE = (120, 20, 36, 255)


def bow(cx, top):
    """Two loops and a knot on top of the lid."""
    return [
        (both(circle(cx - 34, top - 22, 26), polygon([(cx, top), (cx - 60, top - 40), (cx - 50, top + 4)])), GOLD_EDGE),
        (both(circle(cx + 34, top - 22, 26), polygon([(cx, top), (cx + 60, top - 40), (cx + 50, top + 4)])), GOLD_EDGE),
        (circle(cx - 34, top - 22, 17), GOLD),
        (circle(cx + 34, top - 22, 17), GOLD),
        (circle(cx, top - 6, 16), GOLD_EDGE),
    ]


def closed_box():
    return shape([
        (rounded_rect(38, 116, 218, 246, 14), RED_DARK),
        (rounded_rect(44, 116, 212, 240, 12), RED),
        (rounded_rect(26, 78, 230, 124, 12), RED_DARK),
        (rounded_rect(30, 78, 226, 118, 10), RED),
        (lambda x, y: 112 <= x <= 144 and 78 <= y <= 246, GOLD),
        (lambda x, y: 30 <= x <= 226 and 96 <= y <= 106, GOLD_EDGE),
    ] + bow(128, 80))


def open_box():
    coins = []
    for cx, cy, r in ((96, 92, 22), (150, 78, 26), (124, 112, 20), (178, 110, 18), (72, 118, 16)):
        coins += [(circle(cx, cy, r), GOLD_EDGE), (circle(cx, cy, r - 5), GOLD)]
    lid = polygon([(150, 28), (246, 58), (236, 96), (140, 66)])
    return shape([
        (polygon(star_points(128, 92, 96, 40)), (255, 236, 140, 160)),
        (lid, RED_DARK),
        (polygon([(184, 39), (198, 43), (188, 81), (174, 77)]), GOLD),
        (rounded_rect(44, 126, 212, 150, 8), INSIDE),
    ] + coins + [
        (rounded_rect(38, 136, 218, 246, 14), RED_DARK),
        (rounded_rect(44, 136, 212, 240, 12), RED),
        (lambda x, y: 112 <= x <= 144 and 136 <= y <= 246, GOLD),
    ])


def glow():
    """Soft rays around a bright middle, faded out to the edge."""
    def pixel(x, y):
        dx, dy = x + 0.5 - 128, y + 0.5 - 128
        r = math.hypot(dx, dy) / 128
        if r >= 1:
            return (0, 0, 0, 0)
        ray = 0.5 + 0.5 * math.cos(12 * math.atan2(dy, dx))
        a = (1 - r) ** 1.5 * (0.35 + 0.65 * ray)
        return (255, 230, 120, round(255 * min(1.0, a)))
    return pixel


def bubble():
    """A clear bubble: a faint body, a brighter rim and a highlight."""
    def pixel(x, y):
        dx, dy = x + 0.5 - 128, y + 0.5 - 128
        r = math.hypot(dx, dy) / 124
        if r > 1:
            return (0, 0, 0, 0)
        a = 0.18 + 0.6 * r**6
        hx, hy = x + 0.5 - 84, y + 0.5 - 76
        if (hx / 30) ** 2 + (hy / 18) ** 2 <= 1:
            a = 0.85
        edge = min(1.0, (1 - r) * 124)  # antialiased rim
        return (255, 255, 255, round(255 * a * edge))
    return pixel


TEXTURES = {
    "gift_closed": ((256, 256), closed_box()),
    "gift_open": ((256, 256), open_box()),
    "glow": ((256, 256), glow()),
    "bubble": ((256, 256), bubble()),
}


if __name__ == "__main__":
    os.makedirs(ROOT, exist_ok=True)
    for name, ((w, h), pixel) in TEXTURES.items():
        png(os.path.join(ROOT, name + ".png"), w, h, pixel)
        with open(os.path.join(ROOT, name + ".sprite.json"), "w") as f:
            json.dump({"pixelsPerUnit": 100}, f)
            f.write("\n")
