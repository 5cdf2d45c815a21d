#!/usr/bin/env python3
"""Writes the small built-in textures of assets/textures (plain PNG, no
libraries): run it again after changing a pattern here."""
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "textures")


def png(path, w, h, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def crate(x, y):
    edge = x < 6 or y < 6 or x > 57 or y > 57
    plank = (y // 16) % 2 == 0
    if edge:
        return (120, 72, 30, 255)
    return (214, 160, 90, 255) if plank else (196, 140, 72, 255)


def stripes(x, y):
    return (255, 214, 80, 255) if ((x + y) // 8) % 2 == 0 else (240, 120, 60, 255)


def coin(x, y):
    d = ((x - 31.5) ** 2 + (y - 31.5) ** 2) ** 0.5
    if d > 31:
        return (0, 0, 0, 0)
    if d > 26:
        return (196, 128, 20, 255)
    return (255, 204, 52, 255) if abs(x - 31.5) > 4 or d > 16 else (220, 150, 30, 255)


def cash(x, y):
    if y < 14 or y > 49:
        return (0, 0, 0, 0)
    if x < 3 or x > 60 or y < 17 or y > 46:
        return (34, 120, 60, 255)
    d = ((x - 31.5) ** 2 + (y - 31.5) ** 2) ** 0.5
    return (40, 150, 76, 255) if d < 9 else (120, 200, 130, 255)


def knife(x, y):
    # A blade pointing down (row 0 is the top of the image), its handle on top.
    if y < 34:
        inside = 9 <= x <= 22 and (y > 1 or 11 <= x <= 20)
        if not inside:
            return (0, 0, 0, 0)
        return (92, 52, 28, 255) if (y // 6) % 2 == 0 else (120, 70, 36, 255)
    if y < 40:
        return (70, 74, 84, 255) if 4 <= x <= 27 else (0, 0, 0, 0)
    half = 11 * (95 - y) / 55.0
    if abs(x - 15.5) > half:
        return (0, 0, 0, 0)
    return (236, 240, 246, 255) if x < 15.5 else (188, 196, 208, 255)


def white(x, y):
    return (255, 255, 255, 255)


if __name__ == "__main__":
    os.makedirs(ROOT, exist_ok=True)
    png(os.path.join(ROOT, "crate.png"), 64, 64, crate)
    png(os.path.join(ROOT, "stripes.png"), 64, 64, stripes)
    png(os.path.join(ROOT, "white.png"), 4, 4, white)
    png(os.path.join(ROOT, "coin.png"), 64, 64, coin)
    png(os.path.join(ROOT, "cash.png"), 64, 64, cash)
    png(os.path.join(ROOT, "knife.png"), 32, 96, knife)
