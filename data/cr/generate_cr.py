#!/usr/bin/env python3
"""Writes the battle animation's folder cr/ and the battle panels' pictures into the game folder.

Every unit class gets a figure (pointing left: shots leave toward smaller x), every armament
kind that fires a weapon sheet, every drawing kind its burst sheets; backgrounds follow the
land kinds; the pane shapes are rectangle lists; sounds are synthesised.

Usage: generate_cr.py GAME_FOLDER --master data/master [--stamp FILE]"""
import argparse
import csv
import math
import os
import struct
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from artgen import files, sounds, text  # noqa: E402
from artgen.canvas import MAGENTA, Canvas, in_cell, mix, rgb  # noqa: E402
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import figures  # noqa: E402
import more_sheets  # noqa: E402

UNIT_MAGIC = b"CLASHREELDATA2  "
FIGURE_BASE = 9000  # image number of unit class c: FIGURE_BASE + c

# Armament kind -> armament code of the animation (0: the armament fires nothing to show).
CODE_OF_KIND = {"通常": 1, "大砲": 6, "対空": 36, "ﾐｻｲﾙ": 40, "巡航ﾐｻｲﾙ": 38, "弾道ﾐｻｲﾙ": 51,
                "魚雷": 13, "爆弾": 11, "弾頭": 53, "自爆": 33, "補給": 0, "ECM": 0, "工作": 0}
# What a family fires differently: submarines launch from below the surface, ships and
# aircraft carry no cluster warheads.
CODE_OF_FAMILY_KIND = {("sub", "魚雷"): 76, ("sub", "ﾐｻｲﾙ"): 74, ("sub", "巡航ﾐｻｲﾙ"): 74,
                       ("ship", "弾道ﾐｻｲﾙ"): 44, ("plane", "弾道ﾐｻｲﾙ"): 44}
# Weapon sheet of each code used above (the engine's table of sheet names).
SHEET_OF_CODE = {1: "wp01.dat", 6: "wp07.dat", 36: "wp08.dat", 40: "wp10.dat", 38: "wp09.dat",
                 44: "wp33.dat", 13: "wp16.dat", 11: "wp05.dat", 53: "wp32.dat", 51: "wp13.dat",
                 74: "wp37.dat", 76: "wp15.dat"}
# Burst sheets: an 8-cell column each, cells of the size the scene that uses the sheet cuts.
BURST_SHEETS = {"ef04a.dat": (140, 160, "fire"), "ef04b.dat": (110, 120, "fire"), "ef04c.dat": (70, 70, "fire"),
                "ef08a.dat": (200, 120, "fire"), "ef08b.dat": (152, 95, "fire"), "ef05a.dat": (156, 88, "water"),
                "ef06.dat": (76, 105, "column"), "ef07.dat": (136, 110, "water"), "ef09a.dat": (138, 48, "fire"),
                "ef03g.dat": (58, 60, "fire"), "ef10b.dat": (100, 47, "column")}
# Smoke trails behind shots and missiles (strips cut from their right end).
TRAIL_SHEETS = {"ef02a.dat": rgb(235, 225, 200), "ef02c.dat": rgb(230, 230, 230), "ef02d.dat": rgb(225, 225, 235),
                "ef02e.dat": rgb(240, 235, 225), "ef02f.dat": rgb(220, 220, 220)}
# Cell proportions of the standard layout a drawing kind stretches its figure into, and the
# muzzle of each family in its own picture.
CELL_OF_KIND = {0: (160, 80), 10: (160, 80), 14: (220, 80), 7: (320, 120), 21: (360, 160), 22: (360, 160)}
MUZZLE_OF_FAMILY = {"infantry": (1, 37), "tank": (0, 28), "gun": (8, 15), "truck": (2, 44), "plane": (2, 14),
                    "heli": (10, 18), "ship": (10, 43), "sub": (60, 8), "warhead": (0, 10)}
BACKGROUND_FILES = [0, 3, 1, 2, 59, 5, 58, 4, 6, 39, 7, 8, 9, 10, 41, 11, 12, 15, 13, 14, 16, 17, 18, 19,
                    40, 20, 21, 22, 61, 23, 24, 25, 26, 27, 29, 30, 33, 34, 31, 32, 35, 44, 48, 47, 43,
                    42, 45, 46, 36, 38, 28, 37, 36, 49, 50, 51, 52, 53, 54, 55, 56, 57, 60, 62]
SEA, UNDERWATER, SKY, SKY2, SPECIAL = {53, 54, 55, 56, 57, 62, 63}, 58, 60, 59, 61
# The land backgrounds' horizon: above the feet of the figure scenes' back row.
HORIZON = 60


def rgb15(c):
    r, g, b = (c >> 16) & 255, (c >> 8) & 255, c & 255
    return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3)


def write_mvcr(path, cv):
    """The engine's picture: 16-byte header, colour plane, mask plane (magenta transparent)."""
    colour, mask = [], []
    for c in cv.px:
        if c == MAGENTA:
            colour.append(0)
            mask.append(0xFFFF)
        else:
            colour.append(rgb15(c) or 0x0421)  # 0 means "nothing drawn"; keep black visible
            mask.append(0)
    head = b"MVCR1" + b"\0" * 7 + struct.pack("<HH", cv.w, cv.h * 2)
    with open(path, "wb") as f:
        f.write(head + struct.pack("<%dH" % len(colour), *colour) + struct.pack("<%dH" % len(mask), *mask))


# ---- Figures --------------------------------------------------------------------------------

def family(unit_class, altitude):
    if "ﾍﾘ" in unit_class:
        return "heli"
    if unit_class == "弾頭":
        return "warhead"
    if altitude in ("高空", "超高空", "低空"):
        return "plane"
    if altitude == "海中":
        return "sub"
    if altitude == "海上":
        return "ship"
    if unit_class in ("歩兵", "工作部隊", "司令部"):
        return "infantry"
    if "戦車" in unit_class or unit_class in ("歩兵戦闘車", "偵察車", "対空車両"):
        return "tank"
    if "砲" in unit_class and "車" not in unit_class:
        return "gun"
    return "truck"


# Drawing kind per family: multi-figure ground (0), aircraft (10), helicopters (14),
# single-figure ships (7), submarines (21) and warheads (22).
KIND_OF_FAMILY = {"infantry": 0, "tank": 0, "gun": 0, "truck": 0, "plane": 10, "heli": 14, "ship": 7,
                  "sub": 21, "warhead": 22}


def draw_figure(fam, seed):
    # Ground troops are drawn in detail by the figures module.
    ground = {"infantry": figures.infantry, "tank": figures.tank, "gun": figures.gun, "truck": figures.truck}
    if fam in ground:
        return ground[fam](seed)
    body = [rgb(96, 110, 70), rgb(110, 104, 80), rgb(88, 98, 104)][seed % 3]
    dark, light = rgb(40, 44, 36), rgb(200, 200, 180)
    if fam == "plane":
        cv = Canvas(64, 28)
        cv.poly([(0, 14), (10, 10), (54, 10), (64, 4), (64, 18), (54, 18), (10, 18)], rgb(150, 160, 170))
        cv.poly([(24, 14), (40, 14), (48, 26), (36, 26)], rgb(120, 130, 140))
        cv.poly([(26, 12), (38, 12), (44, 2), (34, 2)], rgb(120, 130, 140))
        cv.rect(8, 11, 6, 3, rgb(60, 90, 140))
        return cv
    if fam == "heli":
        cv = Canvas(68, 32)
        cv.disc(18, 18, 10, body)
        cv.rect(18, 14, 44, 6, body)
        cv.rect(60, 8, 4, 14, dark)
        cv.rect(0, 6, 50, 2, dark)  # rotor
        cv.rect(22, 8, 3, 6, dark)
        cv.rect(8, 29, 24, 2, dark)
        cv.rect(9, 13, 8, 6, rgb(150, 190, 210))
        return cv
    if fam == "ship":
        cv = Canvas(200, 80)
        cv.poly([(0, 50), (200, 50), (188, 76), (18, 76)], rgb(110, 116, 124))
        cv.rect(60, 30, 80, 20, rgb(140, 146, 154))
        cv.rect(90, 10, 20, 20, rgb(150, 156, 164))
        cv.rect(98, 0, 4, 10, dark)
        cv.rect(24, 40, 30, 6, dark)  # forward gun
        cv.rect(10, 42, 20, 2, dark)
        cv.frame(60, 30, 80, 20, dark)
        return cv
    if fam == "sub":
        cv = Canvas(180, 48)
        cv.poly([(0, 30), (20, 20), (160, 20), (180, 30), (160, 40), (20, 40)], rgb(50, 56, 64))
        cv.rect(70, 6, 24, 14, rgb(60, 66, 74))
        cv.rect(160, 22, 6, 16, dark)
        return cv
    cv = Canvas(64, 20)  # warhead
    cv.poly([(0, 10), (14, 4), (54, 4), (64, 0), (64, 20), (54, 16), (14, 16)], light)
    cv.rect(30, 4, 4, 12, rgb(200, 40, 40))
    return cv


# ---- Weapon and effect sheets -----------------------------------------------------------------

def shell(cv, x, y, length, flicker):
    """A shell flying left: hot nose, glowing tail."""
    h = max(2, length // 6)
    cv.rect(x, y - h // 2, length // 3, h, rgb(255, 250, 200))
    cv.rect(x + length // 3, y - h // 4 - 1, length * 2 // 3, max(1, h // 2) + 1,
            rgb(255, 190, 80) if flicker else rgb(255, 140, 50))


def missile(cv, x, y, length, flicker, up=False):
    """A missile pointing left (or up), its exhaust flame flickering."""
    body, flame = rgb(235, 235, 235), rgb(255, 210, 80) if flicker else rgb(255, 140, 40)
    t = max(2, length // 8)
    if up:
        cv.poly([(x, y + t), (x + t // 2, y), (x + t, y + t)], rgb(200, 60, 50))
        cv.rect(x, y + t, t, length - t, body)
        cv.rect(x + 1, y + length, t - 2, length // 3, flame)
        return
    cv.poly([(x, y), (x + t, y - t // 2), (x + t, y + t // 2)], rgb(200, 60, 50))
    cv.rect(x + t, y - t // 2, length - t, t, body)
    cv.poly([(x + length - t, y - t // 2), (x + length, y - t), (x + length, y - t // 2)], rgb(150, 150, 160))
    cv.rect(x + length, y - t // 4, length // 3, max(1, t // 2), flame)


def muzzle_flash(cv, x, y, r, step):
    cv.disc(x, y, r, rgb(255, 220, 90))
    cv.disc(x, y, max(1, r * (2 + step % 2) // 5), rgb(255, 255, 230))


def draw_weapon_sheet(code):
    """The sheet of an armament code, cut by the effects into cells (see the engine's effects)."""
    if code == 1:  # gun: columns by figure size, rows 0-3 muzzle, 4-5 the shell
        cv = Canvas(240, 96)
        for col, scale in enumerate((100, 85, 70, 55)):
            for row in range(6):
                if row < 4:
                    in_cell(cv, col * 60, row * 16, 60, 16,
                            lambda c, r=row, s=scale: muzzle_flash(c, 52, 8, max(2, 7 * s // 100 - r), r), True)
                else:
                    in_cell(cv, col * 60, row * 16, 60, 16,
                            lambda c, r=row, s=scale: shell(c, 2, 8, 36 * s // 100, r == 4), True)
        return cv
    if code == 6:  # howitzer: row 0 the shell, rows 1-4 the firing
        cv = Canvas(240, 280)
        for col, scale in enumerate((100, 85, 70, 55)):
            in_cell(cv, col * 60, 0, 60, 56, lambda c, s=scale: shell(c, 4, 28, 40 * s // 100, True), True)
            for row in range(1, 5):
                def fire(c, r=row, s=scale):
                    muzzle_flash(c, 50, 28, max(3, (14 - 2 * r) * s // 100), r)
                    c.disc(40 - 4 * r, 24 - 2 * r, 3 + 2 * r, rgb(170, 165, 160))
                in_cell(cv, col * 60, row * 56, 60, 56, fire, True)
        return cv
    if code in (36, 38, 40, 44, 53):  # missiles: rows 0-1 and 4-5 upward, 2-3 flying left
        cv = Canvas(160, 480)
        for col, scale in enumerate((100, 80)):
            for row in range(6):
                if row in (2, 3):
                    in_cell(cv, col * 80, row * 80, 80, 80,
                            lambda c, r=row, s=scale: missile(c, 4, 40, 56 * s // 100, r == 2), True)
                elif code == 53 and row == 0:  # a warhead falling
                    in_cell(cv, col * 80, 0, 80, 80, lambda c: missile(c, 36, 4, 50, True, up=True), True)
                else:
                    in_cell(cv, col * 80, row * 80, 80, 80,
                            lambda c, r=row, s=scale: missile(c, 36, 4, 56 * s // 100, r % 2 == 0, up=True), True)
        return cv
    if code == 51:  # cluster missile 80 x 40, rows 0 and 1
        cv = Canvas(80, 80)
        for row in range(2):
            in_cell(cv, 0, row * 40, 80, 40, lambda c, r=row: missile(c, 4, 20, 52, r == 0), True)
        return cv
    if code == 13:  # torpedo at (0, 360)
        cv = Canvas(40, 376)
        cv.poly([(0, 368), (6, 364), (34, 364), (38, 368), (34, 372), (6, 372)], rgb(60, 60, 64))
        cv.rect(36, 365, 4, 6, rgb(90, 90, 90))
        return cv
    if code == 76:  # torpedo at (0, 0)
        cv = Canvas(40, 16)
        cv.poly([(0, 8), (6, 4), (34, 4), (38, 8), (34, 12), (6, 12)], rgb(60, 60, 64))
        return cv
    if code == 11:  # bomb: rows 0-2 tipping over at x 0, falling bombs at x 120 and 180 row 132
        cv = Canvas(240, 176)
        for row in range(3):
            def bomb(c, r=row):
                c.poly([(10 + r * 4, 20 - r * 6), (44, 18), (44, 26), (10 + r * 4, 24 + r * 6)], rgb(70, 74, 68))
                c.disc(12, 22, 6, rgb(70, 74, 68))
            in_cell(cv, 0, row * 44, 60, 44, bomb, True)
        for x in (120, 180):
            in_cell(cv, x, 132, 60, 44, lambda c: (c.disc(30, 30, 8, rgb(70, 74, 68)),
                                                  c.rect(26, 6, 8, 22, rgb(70, 74, 68))), True)
        return cv
    if code == 74:  # submarine-launched missile: flying at 120/180, arriving at 240, under water at 480
        cv = Canvas(540, 44)
        for x, flicker in ((120, True), (180, False), (240, True)):
            in_cell(cv, x, 0, 60, 44, lambda c, f=flicker: missile(c, 4, 22, 44, f), True)
        in_cell(cv, 480, 0, 60, 44, lambda c: (missile(c, 4, 22, 44, False),
                                              c.disc(50, 22, 5, rgb(200, 220, 240))), True)
        return cv
    cv = Canvas(60, 16)
    shell(cv, 2, 8, 36, True)
    return cv


def draw_trail(colour):
    """A smoke strip 800 long. The engine lays its last `length` columns behind a shot, from the
    shot's rear over twice the distance flown: the smoke is dense at the left (where the strip
    meets the shot) and thins out to nothing toward the right end, which lies behind the muzzle,
    so a trail never reaches past the firing troop to the pane's far edge."""
    cv = Canvas(800, 32)
    for x in range(800):
        t = x / 799.0
        density = max(0.0, 1.0 - t / 0.75) ** 1.6  # nothing in the last quarter
        h = int(3 + 6 * t)
        shade_ = mix(colour, rgb(170, 170, 175), t)
        for y in range(6 - h // 2, 6 + (h + 1) // 2):
            noise = ((x * 73856093) ^ (y * 19349663) ^ (x * y * 83492791)) % 1000 / 1000.0
            if noise < density:
                cv.set(x, y, shade_)
    return cv


def draw_burst_column(w, h, look):
    """Eight cells of a strike from top to bottom: flash, fire ball, smoke, its end."""
    cv = Canvas(w, h * 8)
    for cell in range(8):
        cx, cy = w // 2, cell * h + h // 2
        r = max(3, min(w, h) // 2 * (cell + 2) // 10)
        if look == "water":
            cv.disc(cx, cy + h // 4, r, rgb(210, 235, 255))
            cv.rect(cx - r // 3, cy + h // 4 - r * 2, max(2, r * 2 // 3), r * 2, rgb(190, 220, 250))
            cv.disc(cx, cy + h // 4, max(2, r - 5), rgb(120, 170, 220))
        elif look == "column":
            top = cy + h // 2 - (h - 6) * min(cell + 1, 5) // 5
            cv.rect(cx - w // 5, top, w * 2 // 5, cy + h // 2 - top - 1, rgb(220, 240, 255))
            cv.disc(cx, top + 4, w // 5, rgb(240, 250, 255))
        else:
            outer = [rgb(255, 255, 220), rgb(255, 230, 120), rgb(255, 170, 60), rgb(230, 110, 40),
                     rgb(170, 110, 80), rgb(130, 110, 100), rgb(110, 105, 100), rgb(95, 95, 95)][cell]
            cv.disc(cx, cy, r, outer)
            if cell < 4:
                cv.disc(cx, cy, max(2, r * 2 // 3), rgb(255, 250, 200))
            for k in range(5):
                ang = k * 1.3 + cell
                cv.disc(cx + int(math.cos(ang) * r * 0.8), cy + int(math.sin(ang) * r * 0.6), max(2, r // 3), outer)
    return cv


def fit(cv, cell):
    """The picture on a canvas of the cell's proportions, standing on its bottom edge."""
    cw, ch = cell
    w = max(cv.w, (cv.h * cw + ch - 1) // ch)
    h = max(cv.h, (w * ch + cw - 1) // cw)
    out = Canvas(w, h)
    out.blit(cv, 0, 0, cv.w, cv.h, 0, h - cv.h, key=MAGENTA)
    return out


# Country colours of the category icons (rows 0-7; 8 and 9 grey).
COUNTRY_COLOURS = [rgb(60, 110, 220), rgb(210, 60, 60), rgb(60, 170, 80), rgb(220, 190, 40),
                   rgb(160, 80, 200), rgb(230, 130, 40), rgb(60, 190, 200), rgb(200, 120, 160),
                   rgb(140, 140, 140), rgb(110, 110, 110)]


def draw_category():
    """16 x 16 icons: row = country, column = class icon (every class icon the weapon table
    gives, up to 79)."""
    cv = Canvas(16 * 80, 256, fill=rgb(0, 0, 0))
    for row in range(16):
        colour = COUNTRY_COLOURS[row] if row < len(COUNTRY_COLOURS) else rgb(90, 90, 90)
        for col in range(80):
            x, y = col * 16, row * 16
            cv.rect(x + 1, y + 3, 14, 10, colour)
            cv.frame(x + 1, y + 3, 14, 10, rgb(250, 250, 250))
            mark = rgb(250, 250, 250)
            if col % 4 == 0:
                cv.line(x + 2, y + 4, x + 14, y + 12, mark)
                cv.line(x + 14, y + 4, x + 2, y + 12, mark)
            elif col % 4 == 1:
                cv.frame(x + 4, y + 6, 8, 4, mark)
            elif col % 4 == 2:
                cv.disc(x + 8, y + 8, 2, mark)
            else:
                cv.line(x + 3, y + 10, x + 8, y + 5, mark)
                cv.line(x + 8, y + 5, x + 13, y + 10, mark)
            if col >= 4:
                cv.rect(x + 2, y + 1, min(12, col // 4), 2, colour)
    return cv


# ---- Backgrounds ------------------------------------------------------------------------------

def land_kinds(master):
    with open(os.path.join(master, "land.csv"), encoding="utf-8") as f:
        return [r["kind"] + ":" + r["name"] for r in csv.DictReader(f)]


def draw_background(number, lands):
    cv = Canvas(960, 300)
    if number in (SKY, SKY2):
        top, bottom = (rgb(70, 120, 200), rgb(170, 200, 235)) if number == SKY else (rgb(90, 130, 190), rgb(200, 210, 230))
        for y in range(300):
            t = y / 299
            cv.rect(0, y, 960, 1, rgb(*(int(a + (b - a) * t) for a, b in zip(split(top), split(bottom)))))
        for x in range(40, 960, 170):
            cv.disc(x, 60 + (x * 7) % 80, 18, rgb(235, 240, 245))
            cv.disc(x + 22, 64 + (x * 7) % 80, 14, rgb(235, 240, 245))
        return cv
    if number == UNDERWATER:
        for y in range(300):
            cv.rect(0, y, 960, 1, rgb(10, 40 + y // 10, 90 - y // 6))
        cv.rect(0, 280, 960, 20, rgb(70, 60, 40))
        return cv
    if number in SEA:  # three phases of 500 pixels, the waves moving between them
        cv = Canvas(1500, 300)
        for y in range(300):
            cv.rect(0, y, 1500, 1, rgb(110, 160, 220) if y < 120 else rgb(30, 70 + (y - 120) // 6, 140))
        for phase in range(3):
            for x in range(0, 500, 48):
                for band in range(5):
                    wx = phase * 500 + (x + phase * 16 + band * 23) % 500
                    cv.rect(wx, 132 + band * 34 + phase * 3, 22, 2, rgb(180, 210, 240))
        return cv
    if number == SPECIAL:
        for y in range(300):
            cv.rect(0, y, 960, 1, rgb(110, 160, 220) if y < 120 else rgb(30, 70 + (y - 120) // 6, 140))
        for x in range(0, 960, 48):
            cv.rect(x, 140 + (x // 48 % 3) * 30, 20, 2, rgb(180, 210, 240))
        return cv
    name = lands[number + 1] if number + 1 < len(lands) else "基本地形:"
    ground = rgb(110, 140, 70)
    if any(k in name for k in ("砂", "乾燥", "荒地")):
        ground = rgb(200, 180, 120)
    elif any(k in name for k in ("雪", "氷", "ツンドラ", "凍結")):
        ground = rgb(230, 235, 240)
    elif any(k in name for k in ("都市", "首都", "工場", "基地", "港", "空港", "建物")):
        ground = rgb(130, 130, 125)
    elif any(k in name for k in ("山", "岩", "丘", "断崖", "峡谷")):
        ground = rgb(130, 120, 90)
    # The ground runs from the horizon down to the pane's foot: the back row of the figure
    # scenes stands on it (its feet at rows 76 to 106), the front row lower down; it is a
    # little hazier toward the horizon.
    for y in range(300):
        if y < HORIZON:
            cv.rect(0, y, 960, 1, mix(rgb(120, 166, 220), rgb(182, 208, 234), y / HORIZON))
        else:
            cv.rect(0, y, 960, 1, mix(mix(ground, rgb(182, 208, 234), 0.25), mix(ground, rgb(0, 0, 0), 0.15),
                                      min(1.0, (y - HORIZON) / 120.0)))
    if any(k in name for k in ("森", "林")):
        for x in range(10, 960, 36):
            cv.poly([(x, HORIZON + 2), (x + 14, HORIZON - 34), (x + 28, HORIZON + 2)], rgb(40, 90, 40))
    if any(k in name for k in ("山", "丘", "岩", "高山")):
        for x in range(-60, 960, 220):
            cv.poly([(x, HORIZON + 2), (x + 110, HORIZON - 44), (x + 220, HORIZON + 2)], rgb(100, 100, 96))
    if any(k in name for k in ("都市", "首都", "工場", "基地", "港", "空港", "建物")):
        for i, x in enumerate(range(0, 960, 60)):
            h = 18 + (i * 37) % 34
            cv.rect(x + 6, HORIZON - h, 44, h, rgb(160, 160, 170))
    if any(k in name for k in ("河", "湖", "浅瀬", "湿地", "ダム")):
        cv.rect(0, 250, 960, 24, rgb(70, 120, 190))
    if "道路" in name:
        cv.rect(0, 262, 960, 18, rgb(90, 90, 90))
    return cv


def split(c):
    return (c >> 16) & 255, (c >> 8) & 255, c & 255


def draw_hidden_frame():
    cv = Canvas(960, 300, fill=rgb(30, 34, 40))
    for y in range(0, 300, 4):
        cv.rect(0, y, 960, 1, rgb(44, 48, 56))
    text.draw_centred(cv, 0, 120, 500, 60, "？？？", rgb(220, 220, 220), size=16)
    return cv


def pane_mask(width):
    """One rectangle per row: a pane with cut corners (more than 200 rectangles, so the
    region is built in several parts)."""
    rects = []
    cut = 24
    for y in range(300):
        inset = max(0, cut - y, cut - (299 - y))
        rects.append(struct.pack("<iiii", inset, y, width - inset, y + 1))
    return b"".join(rects)


# ---- Panels of the battle dialogs -------------------------------------------------------------

def draw_panel(height, labels):
    """panel_fig1 (labels: the attack selection, with its value captions and, under both
    halves, one undivided bar for the prompt and the buttons) and panel_fig2."""
    cv = Canvas(600, height, fill=rgb(24, 32, 52))
    bar = 366 if labels else height  # the halves end above the prompt bar
    for half in (0, 300):
        cv.frame(half + 2, 2, 296, bar - 4, rgb(90, 110, 150))
        cv.rect(half + 6, 6, 80, 60, rgb(16, 22, 38))
        cv.rect(half + 6, 68, 288, 74, rgb(18, 26, 44))
        cv.rect(half + 6, 144, 288, 114, rgb(16, 22, 38))
        text.draw(cv, half + 236, 132, "攻", rgb(150, 170, 210), size=12)
        text.draw(cv, half + 256, 132, "損", rgb(150, 170, 210), size=12)
        text.draw(cv, half + 276, 132, "弾", rgb(150, 170, 210), size=12)
        if labels:
            cv.rect(half + 6, 262, 288, 100, rgb(18, 26, 44))
            text.draw(cv, half + 10, 276, "損害", rgb(150, 170, 210), size=12)
            text.draw(cv, half + 100, 276, "発数", rgb(150, 170, 210), size=12)
            text.draw(cv, half + 10, 310, "命中", rgb(150, 170, 210), size=12)
            text.draw(cv, half + 10, 344, "防御", rgb(150, 170, 210), size=12)
    if labels:
        # Each half's side over its values; the prompt (right-aligned up to x 400) and the
        # buttons share the bar below.
        cv.frame(2, bar, 596, height - bar - 2, rgb(90, 110, 150))
        text.draw(cv, 226, 50, "攻撃側", rgb(255, 200, 120), size=12)
        text.draw(cv, 526, 50, "防御側", rgb(140, 200, 255), size=12)
    else:
        # Each side's caption inside its own half, left of the confirm button (412-492).
        text.draw(cv, 12, height - 24, "攻撃側", rgb(255, 200, 120), size=14)
        text.draw(cv, 312, height - 24, "防御側", rgb(140, 200, 255), size=14)
    return cv


# ---- Sounds -----------------------------------------------------------------------------------

def sound_of(number):
    if number <= 3:
        return sounds.engine(0.6, [70, 55, 110, 40][number], number + 1)
    if number in (4, 5, 6):
        return sounds.gunfire([3, 2, 4][number - 4], 0.06, number)
    if number in (7, 8, 9, 10):
        return sounds.mix(sounds.explosion(0.3, number, low=0.1), sounds.whoosh(0.4, number))
    if number in (11, 12, 13):
        return sounds.whoosh(0.5, number)
    if number in (14, 15, 16):
        return sounds.explosion(0.6, number)
    return sounds.explosion(0.9, number, low=0.03)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--master", required=True)
    parser.add_argument("--stamp")
    args = parser.parse_args()
    out = os.path.join(args.game, "cr")
    bmp = os.path.join(args.game, "bmp")
    os.makedirs(out, exist_ok=True)
    os.makedirs(bmp, exist_ok=True)

    with open(os.path.join(args.master, "weapon.csv"), encoding="utf-8") as f:
        weapons = list(csv.DictReader(f))
    with open(os.path.join(args.master, "armament.csv"), encoding="utf-8") as f:
        kind_of_armament = {r["name"]: r["kind"] for r in csv.DictReader(f)}
    slots = {}
    with open(os.path.join(args.master, "weapon_armament.csv"), encoding="utf-8") as f:
        for r in csv.DictReader(f):
            slots.setdefault(int(r["weapon_id"]), {})[int(r["slot"]) - 1] = r["armament"]

    classes = sorted({w["unit_class"] for w in weapons})
    records = []
    for w in weapons:
        c = classes.index(w["unit_class"])
        fam = family(w["unit_class"], w["altitude"])
        kind = KIND_OF_FAMILY[fam]
        entries = []
        figure = fit(draw_figure(fam, c), CELL_OF_KIND[kind])
        raw = draw_figure(fam, c)
        cw, ch = CELL_OF_KIND[kind]
        # The muzzle in the figure's full-size cell (the picture stands on the cell's bottom).
        mx = MUZZLE_OF_FAMILY[fam][0] * cw // figure.w
        my = (MUZZLE_OF_FAMILY[fam][1] + figure.h - raw.h) * ch // figure.h
        for s in range(5):
            arm = slots.get(int(w["id"]), {}).get(s)
            arm_kind = kind_of_armament.get(arm, "") if arm else ""
            code = CODE_OF_FAMILY_KIND.get((fam, arm_kind), CODE_OF_KIND.get(arm_kind, 0))
            entries.append(struct.pack("<hii", code, mx, my))
        records.append(struct.pack("<hBB", int(w["id"]), kind, 1) + b"".join(entries) +
                       struct.pack("<i", FIGURE_BASE + c))
    with open(os.path.join(out, "unitdata.dat"), "wb") as f:
        f.write(UNIT_MAGIC + b"".join(records))

    for c, name in enumerate(classes):
        fam = next(family(w["unit_class"], w["altitude"]) for w in weapons if w["unit_class"] == name)
        write_mvcr(os.path.join(out, "%04d.dat" % (FIGURE_BASE + c)),
                   fit(draw_figure(fam, c), CELL_OF_KIND[KIND_OF_FAMILY[fam]]))
    for code, name in SHEET_OF_CODE.items():
        write_mvcr(os.path.join(out, name), draw_weapon_sheet(code))
    for name, (w, h, look) in BURST_SHEETS.items():
        write_mvcr(os.path.join(out, name), draw_burst_column(w, h, look))
    for name, colour in TRAIL_SHEETS.items():
        write_mvcr(os.path.join(out, name), draw_trail(colour))
    # Every other sheet the animation knows, for weapons a scenario author gives such codes.
    for name, draw in more_sheets.WEAPON_SHEETS.items():
        write_mvcr(os.path.join(out, name), draw())
    for name, (w, h, look) in more_sheets.MORE_BURSTS.items():
        write_mvcr(os.path.join(out, name), draw_burst_column(w, h, look))
    for name, colour in more_sheets.MORE_TRAILS.items():
        write_mvcr(os.path.join(out, name), draw_trail(colour))
    write_mvcr(os.path.join(out, "ef02b.dat"), more_sheets.vertical_trail())
    files.write_bmp(os.path.join(out, "category.dat"), draw_category())

    lands = land_kinds(args.master)
    drawn = {}
    for number, file_number in enumerate(BACKGROUND_FILES):
        name = "bg%02d.dat" % file_number
        if name in drawn:
            continue
        drawn[name] = True
        files.write_bmp(os.path.join(out, name), draw_background(number, lands))
    files.write_bmp(os.path.join(out, "frame2.dat"), draw_hidden_frame())
    with open(os.path.join(out, "bg_mask1.dat"), "wb") as f:
        f.write(pane_mask(500))
    with open(os.path.join(out, "bg_mask2.dat"), "wb") as f:
        f.write(pane_mask(960))
    for number in range(18):
        samples = sound_of(number)
        for side in "ab":
            files.write_wav(os.path.join(out, "%02d%s.wav" % (number, side)), samples)
    files.write_wav(os.path.join(out, "18.wav"), sound_of(18))

    files.write_bmp(os.path.join(bmp, "panel_fig1.bmp"), draw_panel(400, True))
    files.write_bmp(os.path.join(bmp, "panel_fig2.bmp"), draw_panel(300, False))
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("ok\n")


if __name__ == "__main__":
    main()
