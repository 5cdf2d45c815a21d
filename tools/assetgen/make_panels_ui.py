#!/usr/bin/env python3
"""Writes the textures of the tutorial overlay and the promotion panel to
assets/textures/panels (PNG and sprite settings): run it again after
changing a shape here. Shapes are drawn with the result screen's
supersampled shape helpers."""
import json
import os

from make_result_ui import both, button, circle, polygon, rounded_rect, shape, star_points
from make_textures import png

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "textures", "panels")

SKIN = (255, 216, 176, 255)
SKIN_EDGE = (150, 90, 60, 255)
CUFF = (80, 150, 240, 255)
PATH = (255, 255, 255, 255)
PANEL = (52, 64, 120, 255)
PANEL_EDGE = (255, 196, 48, 255)
TIP = (28, 36, 72, 255)
GO = (60, 200, 120, 255)
GO_EDGE = (30, 140, 80, 255)
CLOSE = (236, 72, 80, 255)
CLOSE_EDGE = (160, 36, 48, 255)
SKY = (96, 180, 255, 255)
SKY_LOW = (170, 220, 255, 255)


def hand():
    """A pointing hand, fingertip at the top centre, over a blue cuff."""
    palm = rounded_rect(40, 100, 140, 178, 26)
    finger = rounded_rect(48, 4, 80, 124, 16)
    # The three curled fingers, stepping down to the right.
    knuckles = both(rounded_rect(78, 70, 104, 130, 12), rounded_rect(100, 80, 124, 134, 12),
                    rounded_rect(120, 92, 142, 140, 11))
    thumb = polygon([(46, 136), (14, 104), (26, 92), (60, 116)])

    def grown(test, d):
        """The outline: the shape tested a few pixels out in each direction."""
        return lambda x, y: any(test(x + dx, y + dy) for dx, dy in ((d, 0), (-d, 0), (0, d), (0, -d)))

    body = both(palm, finger, knuckles, thumb)
    return shape([
        (grown(body, 6), SKIN_EDGE),
        (body, SKIN),
        (rounded_rect(48, 176, 128, 204, 6), CUFF),
    ])


def swipe_path():
    """The drag to make: a dashed line ending in an arrowhead on the right."""
    dashes = lambda x, y: 24 <= y <= 40 and x < 440 and (x // 40) % 2 == 0
    head = polygon([(432, 4), (508, 32), (432, 60)])
    return shape([(both(dashes, head), PATH)])


def banner():
    """The promoted game: a fruit cut in two under a slash, on a sky."""
    cut = shape([
        (circle(190, 170, 86), (250, 140, 40, 255)),
        (circle(190, 170, 70), (255, 190, 90, 255)),
        (polygon([(290, 110), (390, 40), (470, 120), (360, 200)]), (120, 200, 70, 255)),
        (polygon([(300, 120), (388, 58), (452, 122), (362, 184)]), (200, 240, 150, 255)),
        (polygon([(40, 250), (60, 264), (480, 28), (470, 16)]), (255, 255, 255, 255)),
        (polygon(star_points(90, 60, 30, 12)), PANEL_EDGE),
        (polygon(star_points(440, 230, 24, 10)), PANEL_EDGE),
    ])

    def pixel(x, y):
        r, g, b, a = cut(x, y)
        if a == 255:
            return (r, g, b, a)
        # Over the sky: the shapes' coverage blended onto the gradient.
        base = [lo + (hi - lo) * y / 288 for lo, hi in zip(SKY, SKY_LOW)]
        k = a / 255.0
        return tuple(round(base[i] * (1 - k) + (r, g, b)[i] * k) for i in range(3)) + (255,)

    return pixel


def panel():
    return shape([
        (rounded_rect(0, 0, 128, 128, 40), PANEL_EDGE),
        (rounded_rect(8, 8, 120, 120, 32), PANEL),
    ])


def tip():
    return shape([(rounded_rect(0, 0, 96, 96, 36), TIP)])


def close():
    """A round red button with a white cross."""
    cross = both(polygon([(28, 36), (36, 28), (68, 60), (60, 68)]), polygon([(60, 28), (68, 36), (36, 68), (28, 60)]))
    return shape([(circle(48, 50, 46), CLOSE_EDGE), (circle(48, 46, 44), CLOSE), (cross, (255, 255, 255, 255))])


# name: (size, pixel function, sprite settings beyond the pixels per unit)
TEXTURES = {
    "hand": ((160, 208), hand(), {}),
    "swipe_path": ((512, 64), swipe_path(), {}),
    "banner": ((512, 288), banner(), {}),
    "panel": ((128, 128), panel(), {"border": [48, 48, 48, 48]}),
    "tip": ((96, 96), tip(), {"border": [40, 40, 40, 40]}),
    "button_go": ((96, 96), button(GO, GO_EDGE), {"border": [36, 40, 36, 40]}),
    "close": ((96, 96), close(), {}),
}


if __name__ == "__main__":
    os.makedirs(ROOT, exist_ok=True)
    for name, ((w, h), pixel, settings) in TEXTURES.items():
        png(os.path.join(ROOT, name + ".png"), w, h, pixel)
        with open(os.path.join(ROOT, name + ".sprite.json"), "w") as f:
            json.dump({"pixelsPerUnit": 100, **settings}, f)
            f.write("\n")
