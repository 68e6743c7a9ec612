"""The detail and terrain windows' pictures: the weapon and troop detail faces, the cargo
panel, the arm change face, the country table faces, the player change face and the terrain
list and table strips. Values are drawn by the windows; these give the panels and captions."""
from .canvas import Canvas, rgb
from . import text, words
from .ui import PANEL, PANEL_L, FACE_L, FACE_D, TEXT

BOX = rgb(30, 36, 44)
CAPTION = rgb(180, 190, 200)
PAPER = rgb(236, 236, 228)
LINE = rgb(160, 160, 150)
CHOSEN = rgb(44, 62, 92)     # the chosen mode's plate
LIT = rgb(230, 190, 80)


def _box(cv, x, y, w, h):
    cv.rect(x, y, w, h, BOX)
    cv.frame(x, y, w, h, FACE_L)


def _face(w, h):
    cv = Canvas(w, h, fill=PANEL)
    cv.frame(0, 0, w, h, FACE_L)
    cv.frame(1, 1, w - 2, h - 2, FACE_D)
    return cv


def _label(cv, x, y, s, size=12):
    text.draw(cv, x, y, s, CAPTION, size)


def _weapon_panels(cv):
    _box(cv, 8, 6, 436, 312)                      # identity, picture, production, layers (迎撃 to 314)
    _box(cv, 16, 48, 360, 160)
    for (x, y, s) in ((16, 14, 0), (16, 36, 1), (296, 14, 2), (336, 36, 3), (384, 112, 4), (384, 142, 5), (384, 172, 6),
                      (16, 214, 7), (16, 258, 8), (16, 280, 9), (16, 302, 10)):
        _label(cv, x, y, words.DETAIL_SPEC[s])
    for i, s in enumerate(words.DETAIL_LAYERS):
        text.draw_centred(cv, 104 + 60 * i, 242, 44, 14, s, CAPTION, 12)
    _box(cv, 8, 346, 436, 110)                    # badges or movement costs
    _box(cv, 448, 260, 264, 166)                  # ammunition
    for (x, y, s) in ((456, 248, 0), (456, 368, 1), (584, 368, 2), (456, 388, 3), (604, 388, 4), (456, 408, 5)):
        _label(cv, x, y, words.DETAIL_AMMO[s])
    _box(cv, 8, 504, 704, 88)                     # armament rows
    for (x, s) in ((16, 0), (224, 1), (260, 2), (296, 3), (484, 4), (528, 5), (568, 6), (620, 7), (650, 8), (680, 9)):
        _label(cv, x, 488, words.DETAIL_ARMS[s])


def weapon_detail():
    cv = _face(720, 608)
    _weapon_panels(cv)
    return cv


def move_panel():
    """The captions of the movement-cost table over the 53 terrain types; the window writes
    each cost into the dark box under its caption."""
    cv = Canvas(432, 104, fill=BOX)
    cv.frame(0, 0, 432, 104, FACE_L)
    for e, name in enumerate(words.MOVE_TERRAIN):
        if e < 18:
            x, y = 14 + 24 * e, 370
        elif e < 35:
            x, y = 24 * e - 406, 404
        else:
            x, y = 24 * e - 826, 438
        x, y = x - 8, y - 348                     # the value's box inside the panel
        cv.rect(x - 6, y - 19, 23, 33, PANEL)
        text.draw_centred(cv, x - 6, y - 18, 24, 14, name, CAPTION, 12)
        cv.rect(x - 2, y - 1, 16, 14, BOX)
    return cv


def troop_detail():
    cv = _face(720, 608)
    _weapon_panels(cv)
    _box(cv, 448, 40, 264, 166)                   # the troop's own values
    for (x, y, s) in ((452, 46, 0), (452, 68, 1), (452, 90, 2), (532, 90, 3), (452, 112, 4), (452, 136, 5)):
        _label(cv, x, y, words.DETAIL_TROOP[s])
    return cv


def cargo_panel():
    cv = Canvas(272, 256, fill=PANEL)
    _box(cv, 4, 56, 264, 176)
    _label(cv, 12, 40, words.DETAIL_TROOP[6])
    for k in range(8):
        cv.rect(10, 62 + 20 * k, 252, 1, PANEL_L)
    return cv


def arm_plate(cv, x, y, chosen, mode):
    """One mode plate of change_btn.bmp (264 x 192) with the mode's name at (8, 8): the dialog
    writes its armament rows from (8, 50) and each value right of its caption here."""
    _box(cv, x, y, 264, 192)
    if chosen:
        cv.rect(x + 1, y + 1, 262, 190, CHOSEN)
        cv.frame(x, y, 264, 192, LIT)
        cv.frame(x + 1, y + 1, 262, 190, LIT)
    text.draw(cv, x + 8, y + 8, words.MODES[mode], rgb(255, 255, 255), 12)
    cv.rect(x + 8, y + 26, 248, 1, FACE_L)                       # under the mode's name
    text.draw(cv, x + 8, y + 32, words.DETAIL_ARMS[0], CAPTION, 12)
    text.draw(cv, x + 216, y + 32, words.DETAIL_ARMS[1], CAPTION, 12)
    cv.rect(x + 8, y + 128, 248, 1, FACE_L)                      # over the mode's values
    for (lx, ly, s) in ((8, 132, 1), (132, 132, 2), (8, 152, 3), (152, 152, 4), (8, 172, 5)):
        text.draw(cv, x + lx, y + ly, words.ARM_PLATE[s], CAPTION, 12)
    return cv


def arm_change():
    """The arm change face: a dim empty box where a mode the weapon lacks would stand (its
    plate from change_btn.bmp covers the box of every mode it has)."""
    cv = _face(720, 560)
    for a in range(4):
        g, f = 272 * (a % 2), 8 + 200 * (a // 2)
        _box(cv, g + 8, f, 264, 192)
    _box(cv, 8, 432, 704, 118)
    for (x, s) in ((16, 0), (224, 1), (260, 2), (296, 3), (484, 4), (528, 5), (568, 6), (620, 7), (650, 8), (680, 9)):
        _label(cv, x, 434, words.DETAIL_ARMS[s])
    return cv


def country_table(simple):
    h = 471 if simple else 513
    cv = Canvas(603, h, fill=rgb(200, 200, 196))
    lower = 236 if simple else 257
    rows = 11 if simple else 12
    from .palette import side_colour
    for block in (0, lower):
        for c in range(4):
            x = 107 + 124 * c
            cv.rect(x, block + 2, 122, 22, side_colour(c + (0 if block == 0 else 4)))
            cv.rect(x, block + 25, 122, 21 * (rows - 1) - 2, PANEL)
            cv.frame(x, block + 25, 122, 21 * (rows - 1) - 2, FACE_D)
        for r in range(rows):
            cv.rect(4, block + 25 + 21 * r - 1, 599, 1, LINE)
    return cv


def change_player():
    cv = Canvas(603, 169, fill=rgb(200, 200, 196))
    from .palette import side_colour
    for block in (0, 69):
        for c in range(4):
            x = 107 + 124 * c
            cv.rect(x, block + 2, 122, 22, side_colour(c + (0 if block == 0 else 4)))
            cv.rect(x, block + 25, 122, 19, PANEL)
    return cv


def land_list():
    """list_land.bmp: the header with every column caption (820 wide), then a row strip."""
    widths = [95, 44, 76, 64, 64, 32, 32, 32, 52, 52, 32, 32, 52, 52, 32, 44, 32]
    cv = Canvas(820, 38, fill=PAPER)
    x = 0
    for w, s in zip(widths, words.LAND_COLUMNS):
        cv.rect(x, 0, w, 20, PANEL)
        cv.frame(x, 0, w, 20, FACE_L)
        text.draw_centred(cv, x + 1, 1, w - 2, 18, s, TEXT, 12)
        cv.rect(x + w - 1, 20, 1, 18, LINE)
        x += w
    cv.rect(819, 0, 1, 20, FACE_D)
    cv.rect(0, 37, 820, 1, LINE)
    return cv


def land_table(height, rows, first, step, captions):
    """list_move/avoid/carry.bmp: a caption column of 64 with the rows' captions and a terrain
    column of 20 pixels."""
    cv = Canvas(84, height, fill=PAPER)
    cv.rect(0, 0, 64, height, rgb(214, 214, 206))
    cv.rect(63, 0, 1, height, LINE)
    cv.rect(83, 0, 1, height, LINE)
    cv.rect(0, 94, 84, 1, LINE)
    for r in range(rows + 1):
        cv.rect(0, first + step * r - 4, 84, 1, LINE)
    for r, word in enumerate(captions[:rows]):
        text.draw(cv, 2, first + step * r, word, rgb(0, 0, 0), 12)
    return cv


LAND_TABLE_ROWS = {"list_move.bmp": (100, words.MOVE_ROWS), "list_avoid.bmp": (100, words.MOVE_ROWS),
                   "list_carry.bmp": (98, words.CARRY_ROWS)}
