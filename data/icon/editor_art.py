#!/usr/bin/env python3
"""Draws the editor's icon (the game's hex tile with a pencil across it) at 16, 32 and 48
pixels, and the map window's pan cursor (four arrows around a dot, 32 pixels, hot spot in
the middle). Standard library only; shares its drawing with icon.py.

Usage: editor_art.py ICON.ico CURSOR.cur [--png PREFIX]
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import icon  # noqa: E402

GAME_TILE = icon.colour_at

PENCIL = (236, 196, 80)
PENCIL_EDGE = (60, 40, 20)
LEAD = (40, 40, 40)
WOOD = (230, 200, 150)

# A pencil from the upper right to the lower left, in unit coordinates.
PENCIL_BODY = [(0.86, 0.08), (0.96, 0.18), (0.40, 0.74), (0.30, 0.64)]
PENCIL_OUTER = [(0.86, 0.03), (1.00, 0.17), (0.42, 0.78), (0.26, 0.62)]
PENCIL_TIP = [(0.30, 0.64), (0.40, 0.74), (0.16, 0.86)]
PENCIL_LEAD = [(0.21, 0.78), (0.24, 0.81), (0.16, 0.86)]


def editor_colour(x, y):
    if icon.inside(PENCIL_LEAD, x, y):
        return LEAD + (255,)
    if icon.inside(PENCIL_TIP, x, y):
        return WOOD + (255,)
    if icon.inside(PENCIL_BODY, x, y):
        return PENCIL + (255,)
    if icon.inside(PENCIL_OUTER, x, y):
        return PENCIL_EDGE + (255,)
    return GAME_TILE(x, y)


def arrow(cx, cy, dx, dy, length=0.46, half=0.13):
    """A triangle pointing from the centre outwards."""
    tip = (cx + dx * length, cy + dy * length)
    base = (cx + dx * (length - 0.18), cy + dy * (length - 0.18))
    px, py = -dy, dx
    return [tip, (base[0] + px * half, base[1] + py * half), (base[0] - px * half, base[1] - py * half)]


ARROWS = [arrow(0.5, 0.5, dx, dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
SHAFTS = [[(0.46, 0.22), (0.54, 0.22), (0.54, 0.78), (0.46, 0.78)],
          [(0.22, 0.46), (0.78, 0.46), (0.78, 0.54), (0.22, 0.54)]]


def cursor_colour(x, y):
    for shape in ARROWS + SHAFTS:
        if icon.inside(shape, x, y):
            return (255, 255, 255, 255)
    # A black rim one sample-width wide around the white shapes.
    for ox, oy in ((0.03, 0), (-0.03, 0), (0, 0.03), (0, -0.03)):
        for shape in ARROWS + SHAFTS:
            if icon.inside(shape, x + ox, y + oy):
                return (0, 0, 0, 255)
    return (0, 0, 0, 0)


def render(size, colour):
    saved = icon.colour_at
    icon.colour_at = colour
    try:
        return icon.render(size)
    finally:
        icon.colour_at = saved


def write_cur(path, rows, hot_x, hot_y):
    data = icon.ico_entry(rows)
    size = len(rows)
    out = struct.pack('<HHH', 0, 2, 1)
    out += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, hot_x, hot_y, len(data), 6 + 16)
    with open(path, 'wb') as f:
        f.write(out + data)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    images = [render(size, editor_colour) for size in icon.SIZES]
    icon.write_ico(sys.argv[1], images)
    pan = render(32, cursor_colour)
    write_cur(sys.argv[2], pan, 16, 16)
    if '--png' in sys.argv:
        prefix = sys.argv[sys.argv.index('--png') + 1]
        for size, rows in zip(icon.SIZES, images):
            icon.write_png('%s%d.png' % (prefix, size), rows)
        icon.write_png('%span.png' % prefix, pan)


if __name__ == '__main__':
    main()
