#!/usr/bin/env python3
"""Checks that pictures meet what the windows draw over them at fixed places: the evaluation
page's figures, rank icons and buttons on its backgrounds, the info panel's altitude labels
on the corners of their frames, the arm change plate's line between its rows and values, and
the country marks' words inside their cells; the opening music outlasts the title.
Prints every fault and exits 1 when there is one."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artgen import details, results, sounds, text, ui, words  # noqa: E402
from artgen.canvas import Canvas, rgb, split, MAGENTA  # noqa: E402
from artgen.checks import fault, report  # noqa: E402


def box(x, y, w, h):
    return [(px, py) for py in range(y, y + h) for px in range(x, x + w)]


# The evaluation page: figures (8 characters of the 16-pixel font, 64 x 16) at (152, y), the
# category's rank icon (64 x 64) at (232, top); the back and next buttons (88 x 32) on row 480.
EVAL_FIGURE_ROWS = [126, 146, 166, 226, 246, 266, 326, 346, 366, 426, 446, 466]
EVAL_ICONS = [(232, 112), (232, 212), (232, 312), (232, 412)]
EVAL_BUTTONS = [(440, 480, 88, 32), (544, 480, 88, 32)]
EVAL_KINDS = [("won", 0), ("neither", 1), ("lost", 2)]


def check_evaluation_page():
    for name, kind in EVAL_KINDS:
        cv = results.evaluation_background(kind)
        for y in EVAL_FIGURE_ROWS:
            if any(cv.get(px, py) != results.FIGURE_WELL for px, py in box(152, y, 64, 16)):
                fault("evaluation (%s): the figure at (152, %d) leaves its well" % (name, y))
        for x, y in EVAL_ICONS:
            if any(cv.get(px, py) != results.WELL for px, py in box(x, y, 64, 64)):
                fault("evaluation (%s): the rank icon at (%d, %d) leaves its panel" % (name, x, y))
        # The last block's figures run below the row where the other pages draw their bar: no
        # line of the bar may meet it or pass between it and the buttons, so the bar's lines keep
        # left of the buttons' margin out of the block's rows.
        top = EVAL_ICONS[-1][1]
        bottom = EVAL_FIGURE_ROWS[-1] + 16
        clear_right = min(x for x, _, _, _ in EVAL_BUTTONS) - 8
        crossing = sorted({py for px, py in box(0, top, clear_right, bottom - top)
                           if cv.get(px, py) == results.DIVIDER})
        if crossing:
            fault("evaluation (%s): the bar's line crosses the territory block's rows at y %s"
                  % (name, crossing))
        for x, y, w, h in EVAL_BUTTONS:
            if any(cv.get(px, py) != results.WELL for px, py in box(x, y, w, h)):
                fault("evaluation (%s): the button at (%d, %d) is not on the bar" % (name, x, y))


# The troop readout: altitude frame (36 x 36) and label (24 x 13) of the panel strip, each drawn
# keyed on magenta, the label after the frame.
READOUT_MODES = [("normal", (18, 310), (44, 333)), ("simple", (12, 294), (44, 318))]


def frame_cell(k):
    return (540, 112) if k == 0 else (504 + 36 * k, 76)


def luminance(c):
    r, g, b = split(c)
    return 0.299 * r + 0.587 * g + 0.114 * b


def check_altitude_labels():
    strip = ui.panel_btn()
    back = 0x202428
    for mode, (fx, fy), (lx, ly) in READOUT_MODES:
        for k in range(6):
            cv = Canvas(216, 400, fill=back)
            sx, sy = frame_cell(k)
            cv.blit(strip, sx, sy, 36, 36, fx, fy, key=MAGENTA)
            cv.blit(strip, 576 + 24 * k, 112, 24, 13, lx, ly, key=MAGENTA)
            line = strip.get(sx, sy)
            label = set(box(lx, ly, 24, 13))
            ring = [p for p in box(fx, fy, 36, 36)
                    if p[0] in (fx, fx + 35) or p[1] in (fy, fy + 35)]
            # Where a frame line reaches the label, the label's pixel next to it has the line's
            # colour: the line runs into the label instead of stopping against another colour.
            for px, py in ring:
                if (px, py) in label:
                    continue
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if (nx, ny) in label and cv.get(nx, ny) != line:
                        fault("altitude %d (%s): the frame's line at (%d, %d) stops against the "
                              "label's %06X at (%d, %d)" % (k, mode, px, py, cv.get(nx, ny), nx, ny))
            # The label's word stands out from its own plate.
            cell = [strip.get(px, py) for px, py in box(576 + 24 * k, 112, 24, 13)]
            plate = max(set(cell), key=cell.count)
            ink = set(cell) - {plate}
            if not ink:
                fault("altitude %d: the label has no word" % k)
            for c in ink:
                if abs(luminance(c) - luminance(plate)) < 80:
                    fault("altitude %d: the label's word %06X hardly differs from its plate %06X"
                          % (k, c, plate))


# The arm change plate (264 x 192): the dialog writes armament rows 12 high at 50 + 16 i
# (i = 0-4) and the values under their captions from 132; the line between them stands clear
# of both, with a free pixel row on each side.
ARM_ROWS_END = 50 + 16 * 4 + 12
ARM_VALUES_TOP = 132


def check_arm_plate():
    for chosen in (False, True):
        cv = Canvas(264, 192, fill=0)
        details.arm_plate(cv, 0, 0, chosen, 0)
        plate = cv.get(130, 120)
        lines = [y for y in range(ARM_ROWS_END - 20, ARM_VALUES_TOP + 4)
                 if all(cv.get(x, y) != plate for x in range(8, 256))]
        if not lines:
            fault("arm plate (chosen %s): no line between the armament rows and the values" % chosen)
        for y in lines:
            if not ARM_ROWS_END + 1 <= y <= ARM_VALUES_TOP - 2:
                fault("arm plate (chosen %s): the line at %d meets the fifth armament row (ends %d) "
                      "or the values (from %d)" % (chosen, y, ARM_ROWS_END, ARM_VALUES_TOP))


# The arm change sheet (change_btn.bmp): each plate carries its mode's name, the dialog writes
# none; the armament rows' five highlight bars (704 x 16) stand from row 384, where the
# dialog cuts them, on the same colours as the detail windows' bars in info_btn.bmp.
ARM_HIGHLIGHTS = 384
INFO_HIGHLIGHTS = 264


def check_arm_sheet():
    sheet = ui.change_btn()
    for a, word in enumerate(words.MODES):
        for chosen in (0, 1):
            ink = sum(1 for p in box(8, 8, 100, 14) if sheet.get(264 * a + p[0], 192 * chosen + p[1]) == 0xFFFFFF)
            if ink < 20:
                fault("arm plate %d (chosen %d): no mode name %s at (8, 8)" % (a, chosen, word))
    info = ui.info_btn()
    for i in range(5):
        for x in (0, 350, 703):
            for dy in range(1, 15):  # the bar; the rows around it show each sheet's ground
                want = info.get(x, INFO_HIGHLIGHTS + 16 * i + dy)
                got = sheet.get(x, ARM_HIGHLIGHTS + 16 * i + dy)
                if got != want:
                    fault("change_btn.bmp: highlight bar %d differs from info_btn.bmp's at (%d, %d)"
                          % (i, x, ARM_HIGHLIGHTS + 16 * i + dy))
                    return


# The detail windows' weapon pictures: every unit class of the weapon table has a figure of its
# own at the picture's size, and no two classes (nor civilians and soldiers, nor a civilian
# bus and a troop carrier) share one.
def check_detail_figures():
    from artgen import detail_figures, weapons
    by_class = {}
    for (number, altitude, _c, _v, _i, _a, unit_class, name) in weapons.weapons():
        key = (unit_class, detail_figures.is_civilian(name))
        if not detail_figures.has_figure(unit_class):
            fault("detail picture: unit class %s has no figure of its own" % unit_class)
            continue
        by_class.setdefault(key, number)
    drawn = {}
    for (unit_class, civilian), number in sorted(by_class.items()):
        cv = Canvas(weapons.WIDTH, weapons.HEIGHT, fill=0)
        detail_figures.draw(cv, unit_class, "民間" if civilian else "", rgb(112, 124, 112))
        ink = tuple(cv.px)
        if sum(1 for p in ink if p != 0) < 2000:
            fault("detail picture: the figure of %s is too small to tell" % unit_class)
        if ink in drawn:
            fault("detail picture: %s looks the same as %s" % (unit_class, drawn[ink]))
        drawn[ink] = unit_class + (" (civilian)" if civilian else "")
    for must in ("主力戦車", "歩兵戦闘車", "補給車", "自走対空ﾐｻｲﾙ", "牽引対空砲", "自走ﾛｹｯﾄ砲", "自走砲", "空母", "潜水艦",
                 "戦闘機", "爆撃機", "輸送機", "攻撃ﾍﾘ"):
        if (must, False) not in by_class:
            fault("detail picture: the weapon table has no %s to check" % must)
    if ("歩兵", True) not in by_class or ("兵員輸送車", True) not in by_class:
        fault("detail picture: the weapon table has no civilians to check")


# The terrain tables (list_move, list_avoid, list_carry.bmp): each row's caption stands in the
# caption column of the picture, in the row the window draws the marks of, since the window
# writes none.
def check_land_table_captions():
    from artgen import catalogue
    makers = catalogue.pictures()
    for name, (first, captions) in details.LAND_TABLE_ROWS.items():
        rows = len(captions)
        cv = makers[("bmp", name)]()
        blank = details.land_table(cv.h, rows, first, 20, [])
        for r, word in enumerate(captions):
            ink = sum(1 for (x, y) in box(2, first + 20 * r, 60, 12) if cv.get(x, y) != blank.get(x, y))
            if ink < 10:
                fault("%s: no caption %s in row %d" % (name, word, r))


# The country marks (cmark18_14.bmp): 18 x 14 cells inside a one-pixel bevel, the pushed looks
# in the top band and the normal ones below. Each word and its shadow lie whole inside the bevel.
MARK_W, MARK_H = 18, 14


def check_country_marks():
    sheet = ui.country_marks()
    size = ui.MARK_TEXT_SIZE
    for band, look in ((0, "pushed"), (1, "normal")):
        for i, word in enumerate(words.COUNTRY_MARKS):
            x, y = MARK_W * i, MARK_H * band
            alone = Canvas(4 * size, 4 * size, fill=0)
            text.draw(alone, size, size, word, ui.TEXT, size, record=False)
            whole = sum(1 for p in box(0, 0, 4 * size, 4 * size) if alone.get(*p) == ui.TEXT)
            inside = set(box(x + 1, y + 1, MARK_W - 2, MARK_H - 2))
            ink = {p for p in box(x, y, MARK_W, MARK_H) if sheet.get(*p) == ui.TEXT}
            name = "country mark %d %s (%s)" % (i, word, look)
            if len(ink) != whole:
                fault("%s: %d of the word's %d pixels drawn" % (name, len(ink), whole))
            rows = sorted({py - y for px, py in ink - inside})
            if rows:
                fault("%s: the word reaches the cell's bevel at rows %s" % (name, rows))
            cut = sorted({py - y for px, py in ink if (px + 1, py + 1) not in ink and
                          ((px + 1, py + 1) not in inside or sheet.get(px + 1, py + 1) != ui.FACE_D)})
            if cut:
                fault("%s: the word's shadow is cut below rows %s" % (name, cut))


# The battle panels' marks on panel_btn.bmp: the destroyed mark is drawn keyed on magenta over a
# member's icon, so it holds a cross and lets the icon show around it; the critical-hit label
# blinks in a field of its own size and holds its whole word.
def check_battle_marks():
    cv = ui.panel_btn()
    x, y, w, h = ui.DESTROYED_MARK
    for px, py in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1), (w // 2, 0), (0, h // 2)):
        if cv.get(x + px, y + py) != MAGENTA:
            fault("destroyed mark: (%d, %d) hides the icon beneath" % (px, py))
    for px, py in ((w // 2, h // 2), (4, 4), (w - 5, 4)):
        if cv.get(x + px, y + py) != ui.DESTROYED_INK:
            fault("destroyed mark: no cross at (%d, %d)" % (px, py))
    x, y, w, h = ui.CRITICAL_LABEL
    if text.width(words.CRITICAL) > w - 2:
        fault("critical-hit label: %r is wider than its field" % words.CRITICAL)
    if not any(cv.get(px, py) == 0xFFFFFF for px, py in box(x, y, w, h)):
        fault("critical-hit label: no word in its field")
    if any(cv.get(px, py) == MAGENTA for px, py in box(x, y, w, h)):
        fault("critical-hit label: see-through pixels in a field drawn unkeyed")


# The evaluation page's rank badges: every star stands whole on the badge's face, inside its
# ring, and the badge of level L holds L stars.
def check_rank_badges():
    cv = results.rank()
    for level in range(6):
        top = 64 * level
        centres = results.rank_star_centres(level)
        if len(centres) != level:
            fault("rank badge %d: %d stars" % (level, len(centres)))
        for py in range(64):
            for px in range(64):
                if cv.get(px, top + py) != results.RANK_STAR:
                    continue
                if (px + 0.5 - 32) ** 2 + (py + 0.5 - 32) ** 2 > results.RANK_FACE_RADIUS ** 2:
                    fault("rank badge %d: a star reaches past the face at (%d, %d)" % (level, px, py))
                    break


# The title ends when its music ends: the music must last through every stage of the title (the
# lines wipe in until 8 s, the logo is whole at 12.8 s) and leave the finished picture a while.
TITLE_STAGES_SECONDS = 12.8
TITLE_STILL_SECONDS = 3.0


def check_opening_music():
    seconds = len(sounds.SOUNDS["OPENING.wav"]()) / float(sounds.RATE)
    if seconds < TITLE_STAGES_SECONDS + TITLE_STILL_SECONDS:
        fault("opening music: %.2f s ends before the title has shown its logo for %.0f s" % (seconds, TITLE_STILL_SECONDS))


def main():
    check_opening_music()
    check_rank_badges()
    check_battle_marks()
    check_evaluation_page()
    check_altitude_labels()
    check_arm_plate()
    check_arm_sheet()
    check_detail_figures()
    check_land_table_captions()
    check_country_marks()
    return report()


if __name__ == "__main__":
    sys.exit(main())
