#!/usr/bin/env python3
"""Writes the game's pictures and sounds into the game folder, and a contact sheet.

Usage: generate.py GAME_FOLDER [--sheet contact.png] [--stamp FILE]"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artgen import catalogue, files, sounds  # noqa: E402
from artgen.canvas import Canvas, rgb  # noqa: E402
from artgen import font  # noqa: E402


def contact_sheet(pictures, path):
    """Every picture at twice its size, in rows no wider than 2400 pixels, each with its name."""
    items = []
    for (folder, name), cv in sorted(pictures.items()):
        if cv.w > 1200:
            cv = cv.sub(0, 0, 1200, cv.h)  # very wide sheets: their first part is enough to judge
        items.append((folder + "/" + name, cv.scaled(2) if cv.w * cv.h < 400000 else cv))
    width, x, y, row_h, placed = 2400, 0, 0, 0, []
    for label, cv in items:
        w, h = max(cv.w, font.text_width(label) + 4), cv.h + 10
        if x + w > width:
            x, y, row_h = 0, y + row_h + 8, 0
        placed.append((label, cv, x, y))
        x += w + 8
        row_h = max(row_h, h)
    sheet = Canvas(width, y + row_h + 8, fill=rgb(60, 60, 64))
    for label, cv, x, y in placed:
        font.draw_text(sheet, x, y, label, rgb(255, 255, 255))
        sheet.blit(cv, 0, 0, cv.w, cv.h, x, y + 8)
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
    if a.sheet:
        contact_sheet(made, a.sheet)
    if a.stamp:
        with open(a.stamp, "w") as f:
            f.write("%d files\n" % (len(made) + len(sounds.SOUNDS)))


if __name__ == "__main__":
    main()
