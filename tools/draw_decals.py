#!/usr/bin/env python3
"""Draws the paint shop's decal images (64 x 64 RGBA PNGs) into
data/customisation/decals/: simple shapes of our own, drawn point by point."""
import math
import os
import struct
import zlib

SIZE = 64
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "customisation", "decals")


def write_png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def draw(inside):
    """inside(x, y) with x, y in -1 .. 1 (y up) gives an (r, g, b) or None."""
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            x = (px + 0.5) / SIZE * 2 - 1
            y = 1 - (py + 0.5) / SIZE * 2
            c = inside(x, y)
            row += [c[0], c[1], c[2], 255] if c else [0, 0, 0, 0]
        rows.append(row)
    return rows


def star(x, y):
    r = math.hypot(x, y)
    a = math.atan2(y, x) - math.pi / 2
    k = (math.cos(5 * a) + 1) / 2
    return (255, 214, 40) if r < 0.38 + 0.55 * k ** 3 else None


def flame(x, y):
    # Three tongues rising from a round base, yellow inside, red outside.
    base = math.hypot(x, (y + 0.45) * 1.3) < 0.5
    tongue = False
    for cx, h in ((-0.4, 0.5), (0.0, 0.95), (0.4, 0.6)):
        t = (y + 0.4) / (h + 0.4)
        if 0 <= t <= 1 and abs(x - cx - 0.12 * math.sin(t * 5)) < 0.28 * (1 - t):
            tongue = True
    if not (base or tongue):
        return None
    inner = math.hypot(x, (y + 0.4) * 1.6) < 0.35
    return (255, 200, 30) if inner else (225, 45, 20)


def lightning(x, y):
    # A zig-zag bolt.
    pts = [(0.35, 0.95), (-0.35, 0.05), (0.05, 0.05), (-0.35, -0.95), (0.45, -0.1), (0.05, -0.1), (0.35, 0.95)]
    inside = False
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return (250, 240, 90) if inside else None


def stripes(x, y):
    # Three slanted speed stripes.
    v = (x + y * 0.6) * 3
    return (240, 240, 240) if abs(y) < 0.45 and (v - math.floor(v)) < 0.45 else None


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, fn in (("star", star), ("flame", flame), ("lightning", lightning), ("stripes", stripes)):
        write_png(os.path.join(OUT, name + ".png"), draw(fn))
