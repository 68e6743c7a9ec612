#!/usr/bin/env python3
"""Writes the game's pictures and sounds into the game folder, and a contact sheet.

Usage: generate.py GAME_FOLDER [--sheet contact.png] [--stamp FILE]"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # the build runs this from the source tree; leave it clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artgen import catalogue, files, sounds  # noqa: E402
from artgen.canvas import Canvas, rgb  # noqa: E402
from artgen import text  # noqa: E402


def sample_map(pictures, c=32):
    """A small map laid from the tiles as the map window lays them, to judge how they fit."""
    base, build = pictures[("bmp", "land%d_base.bmp" % c)], pictures[("bmp", "land%d_build.bmp" % c)]
    road, icons = pictures[("bmp", "road_%d.bmp" % c)], pictures[("bmp", "unit%d.bmp" % c)]
    beach, bridge = pictures[("bmp", "beach%d.bmp" % c)], pictures[("bmp", "bridge%d.bmp" % c)]
    cols, rows = 16, 10
    out = Canvas(cols * c + c // 2, rows * 3 * c // 4 + c // 4, fill=rgb(24, 28, 40))
    for r in range(rows):
        for q in range(cols):
            x, y = q * c + (c // 2) * (r & 1), r * 3 * c // 4
            image = (q * 7 + r * 3) % 15 if q < 12 else 19
            if q == 11:
                image = 18
            out.blit(base, image * c, 0, c, c, x, y, key=0xFF00FF)
            if q == 11:
                out.blit(beach, 3 * c, 0, c, c, x, y, key=0xFF00FF)
            if r == 4 and q < 11:
                out.blit(road, (1 | 8) * c, 0, c, c, x, y, key=0xFF00FF)
            if q == 5:
                out.blit(road, ((1 << 4) | (1 << 1) if r & 1 else (1 << 5) | (1 << 2)) * c, c, c, c, x, y, key=0xFF00FF)
            b = {(2, 2): (0, 1), (8, 3): (1, 2), (3, 7): (4, 0), (9, 7): (6, 3), (11, 5): (5, 4), (7, 1): (11, 0)}.get((q, r))
            if b:
                out.blit(build, b[0] * c, 0, c, c, x, y, key=0xFF00FF)
                if b[1]:
                    out.blit(build, b[0] * c, c, c, c, x, y, key=0xFF00FF)
            if (q, r) == (5, 4):
                out.blit(bridge, 0, c, c, c, x, y, key=0xFF00FF)
            u = {(4, 3): 6, (6, 5): 0, (9, 4): 10, (13, 6): 40, (14, 2): 24, (2, 8): 32}.get((q, r))
            if u is not None:
                out.blit(icons, (u // 16) * c, (u % 16) * c, c, c, x, y, key=0xFF00FF)
    return out


def contact_sheet(pictures, path):
    """A sample map, then every picture at twice its size, in rows no wider than 2400 pixels,
    each with its name."""
    items = []
    if ("bmp", "land32_base.bmp") in pictures:
        items.append(("sample map", sample_map(pictures).scaled(2)))
    for (folder, name), cv in sorted(pictures.items()):
        if cv.w > 1200 and "btn" in name:  # button faces whole, at their real size, to read them
            items.append((folder + "/" + name, cv))
            continue
        if cv.w > 1200:
            cv = cv.sub(0, 0, 1200, cv.h)  # very wide sheets: their first part is enough to judge
        items.append((folder + "/" + name, cv.scaled(2) if cv.w * cv.h < 400000 else cv))
    width, x, y, row_h, placed = 2400, 0, 0, 0, []
    for label, cv in items:
        w, h = max(cv.w, text.width(label) + 4), cv.h + 16
        if x + w > width:
            x, y, row_h = 0, y + row_h + 8, 0
        placed.append((label, cv, x, y))
        x += w + 8
        row_h = max(row_h, h)
    sheet = Canvas(width, y + row_h + 8, fill=rgb(60, 60, 64))
    for label, cv, x, y in placed:
        text.draw(sheet, x, y, label, rgb(255, 255, 255), record=False)  # a file name, on no face
        sheet.blit(cv, 0, 0, cv.w, cv.h, x, y + 14)
    files.write_png(path, sheet)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("game_folder")
    ap.add_argument("--sheet")
    ap.add_argument("--stamp")
    a = ap.parse_args()
    made = {}
    for (folder, name), make in sorted(catalogue.pictures().items()):
        os.makedirs(os.path.join(a.game_folder, folder), exist_ok=True)
        cv = make()
        files.write_bmp(os.path.join(a.game_folder, folder, name), cv)
        made[(folder, name)] = cv
    os.makedirs(os.path.join(a.game_folder, "wave"), exist_ok=True)
    for name, make in sorted(sounds.SOUNDS.items()):
        files.write_wav(os.path.join(a.game_folder, "wave", name), make(), sounds.RATE)
    os.makedirs(os.path.join(a.game_folder, "bgm"), exist_ok=True)
    for name, make in sorted(sounds.ANTHEMS.items()):
        files.write_wav(os.path.join(a.game_folder, "bgm", name), make(), sounds.RATE)
    if a.sheet:
        contact_sheet(made, a.sheet)
    if a.stamp:
        with open(a.stamp, "w") as f:
            f.write("%d files\n" % (len(made) + len(sounds.SOUNDS) + len(sounds.ANTHEMS)))


if __name__ == "__main__":
    main()
