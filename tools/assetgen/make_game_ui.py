#!/usr/bin/env python3
"""Writes the textures of the in-game and settings screens to
assets/textures/game_ui (plain shapes, no libraries): run it again after
changing a shape here."""
import json
import math
import os

from make_textures import png

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "textures", "game_ui")
CLEAR = (0, 0, 0, 0)


def rounded(w, h, r, fill, edge=None, edge_width=0):
    """A rounded rectangle; `edge` draws a border of `edge_width` pixels."""

    def pixel(x, y):
        cx = min(max(x + 0.5, r), w - r)
        cy = min(max(y + 0.5, r), h - r)
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        if d > r:
            return CLEAR
        if edge and (d > r - edge_width or x < edge_width or y < edge_width or x >= w - edge_width
                     or y >= h - edge_width):
            return edge
        return fill

    return pixel


def disc(size, fill, ring=None, ring_width=0):
    c = (size - 1) / 2.0

    def pixel(x, y):
        d = math.hypot(x - c, y - c)
        if d > c:
            return CLEAR
        if ring and d > c - ring_width:
            return ring
        return fill

    return pixel


def star(size, fill, edge):
    c = (size - 1) / 2.0
    outer, inner = c, c * 0.45

    def radius_at(angle):
        # Five points, the first straight up (y grows downwards in the image).
        sector = (angle + math.pi / 2) % (2 * math.pi / 5)
        t = abs(sector - math.pi / 5) / (math.pi / 5)
        return inner + (outer - inner) * t ** 2.2

    def pixel(x, y):
        dx, dy = x - c, y - c
        d = math.hypot(dx, dy)
        r = radius_at(math.atan2(dy, dx))
        if d > r:
            return CLEAR
        return edge if d > r - 4 else fill

    return pixel


def on_disc(size, base, ring, mark):
    """A round icon: `mark(x, y)` answers whether a pixel belongs to the glyph."""
    back = disc(size, base, ring, 5)

    def pixel(x, y):
        p = back(x, y)
        if p == CLEAR or p == ring:
            return p
        return (255, 255, 255, 255) if mark(x, y) else p

    return pixel


def gear_mark(x, y):
    c = 47.5
    d = math.hypot(x - c, y - c)
    teeth = 26 + (6 if math.cos(8 * math.atan2(y - c, x - c)) > 0.3 else 0)
    return 10 < d < teeth


def reset_mark(x, y):
    c = 47.5
    d = math.hypot(x - c, y - c)
    angle = math.degrees(math.atan2(y - c, x - c)) % 360
    arc = 18 < d < 27 and not (300 < angle < 350)
    head = 0 <= x - 62 <= 14 and 0 <= 38 - y <= 14 - (x - 62)
    return arc or head


def speaker_mark(x, y):
    body = 28 <= x <= 40 and 38 <= y <= 58
    cone = 40 <= x <= 54 and abs(y - 47.5) <= (x - 40) * 0.9 + 10
    return body or cone


def sound_on_mark(x, y):
    d = math.hypot(x - 50, y - 47.5)
    wave = x > 58 and (16 < d < 20 or 25 < d < 29)
    return speaker_mark(x, y) or wave


def sound_off_mark(x, y):
    cross = x > 58 and x < 76 and (abs((x - 58) - (y - 38)) < 2.5 or abs((x - 58) - (56 - y)) < 2.5)
    return speaker_mark(x, y) or (cross and 36 <= y <= 58)


def phone_mark(x, y):
    return 36 <= x <= 59 and 24 <= y <= 71 and not (40 <= x <= 55 and 29 <= y <= 62)


def vibration_on_mark(x, y):
    waves = (27 <= x <= 30 or 65 <= x <= 68) and 34 <= y <= 61
    return phone_mark(x, y) or waves


def vibration_off_mark(x, y):
    slash = abs((x - 20) - (y - 18)) < 3 and 18 <= x <= 78
    return phone_mark(x, y) or slash


def scissor(x, y):
    ring_a = 9 < math.hypot(x - 36, y - 88) < 16
    ring_b = 9 < math.hypot(x - 92, y - 88) < 16
    blade_a = abs((x - 40) - (80 - y) * 0.6) < 5 and 20 <= y <= 80
    blade_b = abs((88 - x) - (80 - y) * 0.6) < 5 and 20 <= y <= 80
    if ring_a or ring_b:
        return (230, 60, 60, 255)
    if blade_a or blade_b:
        return (210, 215, 225, 255)
    return CLEAR


def hand(x, y):
    finger = 28 <= x <= 44 and 6 <= y <= 60 and math.hypot(x - 36, max(0, 14 - y)) < 9
    palm = 18 <= x <= 78 and 52 <= y <= 112
    knuckles = 44 <= x <= 78 and 40 <= y <= 60 and math.hypot((x - 44) % 12 - 6, max(0, 48 - y)) < 7
    if finger or palm or knuckles:
        edge = x in (18, 78) or y in (6, 112)
        return (120, 80, 50, 255) if edge else (255, 214, 170, 255)
    return CLEAR


def bar_fill(x, y):
    shine = y < 10
    return (120, 235, 140, 255) if shine else (60, 200, 90, 255)


def sprite(name, w, h, pixel):
    png(os.path.join(ROOT, name + ".png"), w, h, pixel)
    settings = {"pixelsPerUnit": 100}
    with open(os.path.join(ROOT, name + ".sprite.json"), "w") as f:
        json.dump(settings, f)
        f.write("\n")


if __name__ == "__main__":
    os.makedirs(ROOT, exist_ok=True)
    blue, blue_edge = (70, 140, 230, 255), (30, 70, 150, 255)
    sprite("button", 96, 96, disc(96, blue, blue_edge, 5))
    # Drawn at half their size on the screens, so that a plain stretch keeps the corners round.
    sprite("button_wide", 240, 70, rounded(240, 70, 30, (250, 170, 40, 255), (170, 100, 20, 255), 4))
    sprite("panel", 430, 550, rounded(430, 550, 40, (40, 52, 80, 255), (230, 230, 240, 255), 8))
    sprite("gear", 96, 96, on_disc(96, blue, blue_edge, gear_mark))
    sprite("reset", 96, 96, on_disc(96, blue, blue_edge, reset_mark))
    sprite("sound_on", 96, 96, on_disc(96, (60, 190, 100, 255), (20, 110, 50, 255), sound_on_mark))
    sprite("sound_off", 96, 96, on_disc(96, (150, 150, 160, 255), (90, 90, 100, 255), sound_off_mark))
    sprite("vibration_on", 96, 96, on_disc(96, (60, 190, 100, 255), (20, 110, 50, 255), vibration_on_mark))
    sprite("vibration_off", 96, 96, on_disc(96, (150, 150, 160, 255), (90, 90, 100, 255), vibration_off_mark))
    sprite("star_on", 96, 96, star(96, (255, 210, 40, 255), (200, 120, 10, 255)))
    sprite("star_off", 96, 96, star(96, (90, 90, 110, 255), (50, 50, 70, 255)))
    sprite("bar_frame", 380, 32, rounded(380, 32, 14, (30, 30, 45, 255), (240, 240, 250, 255), 3))
    sprite("bar_fill", 16, 32, bar_fill)
    sprite("scissor", 128, 110, scissor)
    sprite("hand", 96, 120, hand)
    sprite("finger", 48, 48, disc(48, (255, 255, 255, 200), (255, 255, 255, 255), 4))
    sprite("wire", 8, 8, lambda x, y: (255, 255, 255, 230))
