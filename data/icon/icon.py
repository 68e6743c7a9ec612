#!/usr/bin/env python3
"""Draws the game's icon (a hex tile with a front-line chevron) at 16, 32 and 48 pixels and
writes it as a Windows .ico file. Standard library only.

The picture is defined below in a 1 x 1 square of unit coordinates, so every size is drawn
from the same shapes, each pixel sampled 8 x 8 times for smooth edges.

Usage: icon.py OUTPUT.ico [--png PREFIX]   (--png also writes PREFIX16.png ... to look at)
"""
import math
import struct
import sys
import zlib

SIZES = (16, 32, 48)
SAMPLES = 8

# Colours (red, green, blue).
OUTLINE = (24, 40, 28)
TILE = (70, 128, 74)
TILE_LIGHT = (104, 164, 96)
CHEVRON = (246, 206, 72)
CHEVRON_EDGE = (120, 60, 20)


def hexagon(cx, cy, r):
    """Flat-topped hexagon corners."""
    return [(cx + r * math.cos(math.radians(60 * i)), cy + r * math.sin(math.radians(60 * i))) for i in range(6)]


def inside(poly, x, y):
    hit = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


OUTER = hexagon(0.5, 0.5, 0.5)
INNER = hexagon(0.5, 0.5, 0.43)
# An upward chevron: the front advancing.
CHEVRON_SHAPE = [(0.22, 0.66), (0.5, 0.26), (0.78, 0.66), (0.64, 0.74), (0.5, 0.52), (0.36, 0.74)]
CHEVRON_OUTER = [(0.17, 0.69), (0.5, 0.19), (0.83, 0.69), (0.64, 0.80), (0.5, 0.59), (0.36, 0.80)]


def colour_at(x, y):
    """The colour (r, g, b, a) of one sample point."""
    if inside(CHEVRON_SHAPE, x, y):
        return CHEVRON + (255,)
    if inside(CHEVRON_OUTER, x, y):
        return CHEVRON_EDGE + (255,)
    if inside(INNER, x, y):
        return (TILE_LIGHT if y < 0.5 - (x - 0.5) * 0.3 else TILE) + (255,)
    if inside(OUTER, x, y):
        return OUTLINE + (255,)
    return (0, 0, 0, 0)


def render(size):
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    r, g, b, a = colour_at((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] // n
            if acc[3]:
                row.append((acc[0] // acc[3], acc[1] // acc[3], acc[2] // acc[3], alpha))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def ico_entry(rows):
    size = len(rows)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for row in reversed(rows):
        for r, g, b, a in row:
            pixels += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(pixels) + bytes(mask)


def write_ico(path, images):
    entries = [ico_entry(rows) for rows in images]
    out = bytearray(struct.pack('<HHH', 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for rows, data in zip(images, entries):
        size = len(rows)
        out += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in entries:
        out += data
    with open(path, 'wb') as f:
        f.write(out)


def write_png(path, rows):
    size = len(rows)
    raw = b''.join(b'\0' + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)) +
                chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    images = [render(size) for size in SIZES]
    write_ico(sys.argv[1], images)
    if '--png' in sys.argv:
        prefix = sys.argv[sys.argv.index('--png') + 1]
        for size, rows in zip(SIZES, images):
            write_png('%s%d.png' % (prefix, size), rows)


if __name__ == '__main__':
    main()
