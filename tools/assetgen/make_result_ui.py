#!/usr/bin/env python3
"""Writes the textures of the result and revive screens to
assets/textures/result (PNG and sprite settings): run it again after
changing a shape here. Shapes are drawn with 4x4 supersampling."""
import json
import math
import os

from make_textures import png

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "textures", "result")
SAMPLES = 4


def blend(layers):
    """Composites (coverage, colour) layers, bottom first, into one RGBA pixel."""
    r = g = b = a = 0.0
    for cover, (cr, cg, cb, ca) in layers:
        k = cover * ca / 255.0
        r, g, b = r * (1 - k) + cr * k, g * (1 - k) + cg * k, b * (1 - k) + cb * k
        a = a * (1 - k) + k
    if a <= 0:
        return (0, 0, 0, 0)
    # The colour channels above are premultiplied by the coverage built so far.
    return (round(r / a), round(g / a), round(b / a), round(a * 255))


def coverage(inside, x, y):
    hits = 0
    for i in range(SAMPLES):
        for j in range(SAMPLES):
            hits += inside(x + (i + 0.5) / SAMPLES, y + (j + 0.5) / SAMPLES)
    return hits / (SAMPLES * SAMPLES)


def shape(layers):
    """A pixel function over (inside test, colour) layers."""
    return lambda x, y: blend([(coverage(test, x, y), colour) for test, colour in layers])


def rounded_rect(x0, y0, x1, y1, radius):
    def inside(x, y):
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return x0 <= x <= x1 and y0 <= y <= y1 and (x - cx) ** 2 + (y - cy) ** 2 <= radius**2

    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def polygon(points):
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit

    return inside


def star_points(cx, cy, outer, inner):
    points = []
    for k in range(10):
        angle = math.pi / 2 + k * math.pi / 5
        r = outer if k % 2 == 0 else inner
        # Image rows run downwards: the first point is the top tip.
        points.append((cx + r * math.cos(angle), cy - r * math.sin(angle)))
    return points


def both(*tests):
    return lambda x, y: any(t(x, y) for t in tests)


def arc(cx, cy, r0, r1, lower):
    """Half a ring: the lower half (a smile) or the upper one (a frown)."""
    band = ring(cx, cy, r0, r1)
    return lambda x, y: band(x, y) and ((y > cy + r0 * 0.3) if lower else (y < cy - r0 * 0.3))


GOLD = (255, 204, 40, 255)
GOLD_EDGE = (214, 128, 16, 255)
SLOT = (92, 96, 120, 255)
SLOT_EDGE = (64, 66, 86, 255)
FACE = (255, 214, 64, 255)
FACE_EDGE = (208, 140, 24, 255)
DARK = (72, 44, 20, 255)
TEAR = (80, 170, 250, 255)
PANEL = (246, 236, 214, 255)
PANEL_EDGE = (176, 122, 72, 255)


def star(colour, edge):
    return shape([
        (polygon(star_points(64, 66, 62, 26)), edge),
        (polygon(star_points(64, 66, 50, 20)), colour),
    ])


def face(happy):
    layers = [
        (circle(96, 96, 92), FACE_EDGE),
        (circle(96, 96, 84), FACE),
    ]
    if happy:
        layers += [
            (arc(62, 84, 14, 22, False), DARK),
            (arc(130, 84, 14, 22, False), DARK),
            (arc(96, 100, 44, 54, True), DARK),
        ]
    else:
        layers += [
            (circle(62, 78, 12), DARK),
            (circle(130, 78, 12), DARK),
            (arc(96, 162, 32, 42, False), DARK),
            (polygon([(54, 96), (70, 96), (62, 140)]), TEAR),
            (circle(62, 140, 8), TEAR),
            (polygon([(122, 96), (138, 96), (130, 140)]), TEAR),
            (circle(130, 140, 8), TEAR),
        ]
    return shape(layers)


def button(colour, edge):
    return shape([
        (rounded_rect(0, 4, 96, 96, 30), edge),
        (rounded_rect(0, 0, 96, 88, 30), colour),
    ])


def panel():
    return shape([
        (rounded_rect(0, 0, 128, 128, 40), PANEL_EDGE),
        (rounded_rect(8, 8, 120, 120, 32), PANEL),
    ])


def bar(colour):
    return shape([(rounded_rect(0, 0, 64, 64, 24), colour)])


def bar_fill():
    """Square ends, as a filled image stretches it: a highlight over the green."""
    return shape([(lambda x, y: True, (96, 210, 110, 255)), (lambda x, y: 6 <= y < 16, (150, 232, 160, 255))])


def ribbon():
    """The win decoration: a banner with folded ends and a few sparkles."""
    red, dark = (232, 64, 72, 255), (160, 32, 44, 255)
    return shape([
        (polygon([(0, 60), (90, 60), (90, 150), (0, 150), (30, 105)]), dark),
        (polygon([(512, 60), (422, 60), (422, 150), (512, 150), (482, 105)]), dark),
        (rounded_rect(60, 30, 452, 130, 16), red),
        (polygon(star_points(256, 12, 12, 5)), GOLD),
        (polygon(star_points(150, 18, 9, 4)), GOLD),
        (polygon(star_points(362, 18, 9, 4)), GOLD),
    ])


def cloud():
    """The loss decoration: a grey rain cloud."""
    grey, rain = (150, 156, 176, 255), (110, 160, 220, 255)
    return shape([
        (both(circle(110, 80, 56), circle(190, 70, 66), circle(250, 100, 44), rounded_rect(60, 90, 290, 140, 24)),
         grey),
        (polygon([(100, 156), (110, 156), (98, 196), (88, 196)]), rain),
        (polygon([(170, 156), (180, 156), (168, 196), (158, 196)]), rain),
        (polygon([(240, 156), (250, 156), (238, 196), (228, 196)]), rain),
    ])


def scissors():
    """The revive screen's badge: open scissors over a round plate."""
    plate, metal, grip = (255, 255, 255, 60), (220, 228, 240, 255), (232, 64, 72, 255)
    return shape([
        (circle(96, 96, 94), plate),
        (polygon([(90, 100), (102, 100), (170, 20), (158, 14)]), metal),
        (polygon([(90, 100), (102, 100), (34, 20), (46, 14)]), metal),
        (polygon([(90, 96), (102, 108), (76, 126), (64, 116)]), grip),
        (polygon([(102, 96), (90, 108), (116, 126), (128, 116)]), grip),
        (ring(64, 140, 14, 26), grip),
        (ring(128, 140, 14, 26), grip),
        (circle(96, 102, 7), (90, 96, 110, 255)),
    ])


# name: (size, pixel function, sprite settings beyond the pixels per unit)
TEXTURES = {
    "panel": ((128, 128), panel(), {"border": [48, 48, 48, 48]}),
    "star": ((128, 128), star(GOLD, GOLD_EDGE), {}),
    "star_slot": ((128, 128), star(SLOT, SLOT_EDGE), {}),
    "laugh": ((192, 192), face(True), {}),
    "weep": ((192, 192), face(False), {}),
    "button_green": ((96, 96), button((76, 190, 96, 255), (40, 130, 60, 255)), {"border": [36, 40, 36, 40]}),
    "button_orange": ((96, 96), button((250, 152, 40, 255), (190, 100, 20, 255)), {"border": [36, 40, 36, 40]}),
    "button_grey": ((96, 96), button((150, 150, 164, 255), (104, 104, 118, 255)), {"border": [36, 40, 36, 40]}),
    "bar_back": ((64, 64), bar((80, 60, 50, 255)), {"border": [28, 28, 28, 28]}),
    "bar_fill": ((64, 64), bar_fill(), {}),
    "ring": ((256, 256), shape([(ring(128, 128, 100, 124), (255, 196, 48, 255))]), {}),
    "ring_back": ((256, 256), shape([(ring(128, 128, 100, 124), (60, 64, 84, 255))]), {}),
    "ribbon": ((512, 160), ribbon(), {}),
    "cloud": ((320, 200), cloud(), {}),
    "scissors": ((192, 192), scissors(), {}),
}


if __name__ == "__main__":
    os.makedirs(ROOT, exist_ok=True)
    for name, ((w, h), pixel, settings) in TEXTURES.items():
        png(os.path.join(ROOT, name + ".png"), w, h, pixel)
        with open(os.path.join(ROOT, name + ".sprite.json"), "w") as f:
            json.dump({"pixelsPerUnit": 100, **settings}, f)
            f.write("\n")
