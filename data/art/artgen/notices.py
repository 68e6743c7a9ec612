"""The event popups: the small message strip, the building notices (one cell per building
terrain type, with the durability gauge's empty track) and the game-end notice (one cell per
reason, with a dark band where the game writes the country and the reason)."""
import math

from .canvas import Canvas, rgb, mix, in_cell
from . import buildings, text, words
from .palette import side_colour, OWNER, OWNER_LIGHT
from .ui import backdrop, FACE_L, FACE_D

GOLD = rgb(250, 214, 120)
WELL = rgb(16, 20, 26)
NOTICE_W, NOTICE_H = 224, 168
END_W, END_H = 336, 268
# Building image for building terrain types 31 to 51 (cell = type - 31); cell 18 also stands
# for a temporary bridge and cell 19 for a pillbox.
CELL_IMAGES = [0, 1, 2, 3, 4, 19, 6, 7, 5, 18, 21, 12, 9, 10, 11, 15, 13, 14, 23, 21, 8]
GAUGE = (88, 151, 128, 10)


def event_strip():
    """event_s.bmp: 284 x 56, the troop icon's well at (12, 12) and room for two lines."""
    cv = Canvas(284, 56)
    backdrop(cv, 0, 0, 284, 56)
    cv.rect(10, 10, 36, 36, WELL)
    cv.frame(10, 10, 36, 36, FACE_D)
    cv.rect(48, 28, 224, 1, FACE_D)
    return cv


def gauge_rows(cv, x, y):
    """The gauge bars of the income picture: row 0 no owner, rows 1 to 8 the countries."""
    for k in range(9):
        colour = rgb(150, 150, 150) if k == 0 else side_colour(k - 1, OWNER)
        light = rgb(210, 210, 210) if k == 0 else side_colour(k - 1, OWNER_LIGHT)
        cv.rect(x, y + 10 * k, 128, 10, colour)
        cv.rect(x, y + 10 * k + 1, 128, 2, light)


def _building(image):
    """The building on its ground at twice the map's largest cell, owner parts in blue."""
    sheet = _sheet()
    big = sheet.sub(image * 48, 0, 48, 48).scaled(2)
    owned = sheet.sub(image * 48, 48, 48, 48).scaled(2)
    big.blit(owned, 0, 0, 96, 96, 0, 0, key=buildings.MAGENTA)
    return big


_SHEET = []


def _sheet():
    if not _SHEET:
        _SHEET.append(buildings.build_sheet(48))
    return _SHEET[0]


def notice(kind):
    """occupation.bmp (0), destruction.bmp (1), repair.bmp (2), reinforcement.bmp (3)."""
    title = words.NOTICE_TITLES[kind]
    tint = [rgb(40, 60, 110), rgb(110, 36, 30), rgb(30, 90, 60), rgb(90, 80, 30)][kind]
    cv = Canvas(NOTICE_W, NOTICE_H * len(CELL_IMAGES))
    for c, image in enumerate(CELL_IMAGES):
        def draw(t, image=image):
            for y in range(NOTICE_H):
                t.rect(0, y, NOTICE_W, 1, mix(tint, rgb(8, 10, 14), y / float(NOTICE_H)))
            t.frame(0, 0, NOTICE_W, NOTICE_H, FACE_L)
            t.frame(1, 1, NOTICE_W - 2, NOTICE_H - 2, FACE_D)
            text.draw(t, 12, 8, title, GOLD, 16, shadow=rgb(0, 0, 0))
            big = _building(image)
            t.blit(big, 0, 0, 96, 96, (NOTICE_W - 96) // 2, 36, key=buildings.MAGENTA)
            text.draw(t, 16, 149, words.NOTICE_GAUGE, rgb(220, 226, 232), 12)
            x, y, w, h = GAUGE
            t.rect(x - 1, y - 1, w + 2, h + 2, FACE_L)
            t.rect(x, y, w, h, WELL)
        in_cell(cv, 0, c * NOTICE_H, NOTICE_W, NOTICE_H, draw)
    return cv


def _flag(t, x, top, w, h, cloth, shade, wave=4):
    """A cloth hanging from the pole at x, rippling in the wind: vertical strips moved up and
    down along a wave, each darker in the ripple's trough."""
    for i in range(w):
        dy = int(round(wave * math.sin(i / 9.0)))
        c = shade if math.cos(i / 9.0) < -0.3 else cloth
        t.rect(x + i, top + dy, 1, h, c)
        t.set(x + i, top + dy, mix(c, rgb(0, 0, 0), 0.35))
        t.set(x + i, top + dy + h - 1, mix(c, rgb(0, 0, 0), 0.35))


def game_end():
    """end_s.bmp: cells for reasons 0 to 3 and one for every other reason. Each shows a flag
    over a low horizon: a dark flag half-way down when the country lost, a gold flag raised
    for a victory, a white flag raised for a surrender."""
    cv = Canvas(END_W, END_H * len(words.GAME_END_TITLES))
    skies = [rgb(110, 30, 24), rgb(70, 30, 60), rgb(30, 60, 120), rgb(60, 60, 66), rgb(90, 50, 20)]
    for c, title in enumerate(words.GAME_END_TITLES):
        def draw(t, c=c, title=title):
            for y in range(END_H):
                t.rect(0, y, END_W, 1, mix(skies[c], rgb(6, 6, 10), y / float(END_H)))
            t.rect(0, 170, END_W, 40, rgb(30, 34, 30))
            for x in range(0, END_W, 23):  # ruins and trees on the horizon
                h = 6 + (x * 7) % 14
                t.rect(x, 170 - h, 12 + (x % 3) * 4, h, rgb(22, 26, 24))
            # The pole with its knob, on a mound.
            t.poly([(80, 210), (122, 192), (164, 210)], rgb(40, 44, 38))
            t.rect(120, 56, 4, 148, rgb(200, 200, 200))
            t.rect(123, 56, 1, 148, rgb(120, 120, 120))
            t.disc(122, 54, 4, GOLD)
            if c == 2:    # victory: a gold flag at the top
                _flag(t, 124, 62, 100, 60, GOLD, mix(GOLD, rgb(120, 80, 20), 0.45))
            elif c == 3:  # surrender: a white flag at the top
                _flag(t, 124, 62, 90, 54, rgb(240, 240, 236), rgb(186, 188, 190))
            else:         # a defeat: a dark flag half-way down
                _flag(t, 124, 120, 84, 48, rgb(112, 118, 130), rgb(70, 74, 84), wave=2)
            text.draw_centred(t, 0, 12, END_W, 30, title, GOLD, 16, shadow=rgb(0, 0, 0))
            t.rect(6, 214, END_W - 12, 48, WELL)
            t.frame(6, 214, END_W - 12, 48, FACE_L)
            t.frame(0, 0, END_W, END_H, FACE_L)
        in_cell(cv, 0, c * END_H, END_W, END_H, draw)
    return cv
