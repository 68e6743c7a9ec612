"""The title screen: a sky over a hex-lined sea and coast that the view pans up, the four lines
of the opening message, and the logo."""
import math

from .canvas import Canvas, rgb, mix, MAGENTA
from . import text, words

GOLD = rgb(250, 214, 120)


def background():
    """title_bg.bmp, 800 x 1080: dawn sky on top, a coast and the sea with hex lines below."""
    cv = Canvas(800, 1080)
    for y in range(1080):
        t = y / 1079.0
        if y < 620:
            c = mix(rgb(8, 14, 40), rgb(210, 120, 70), (y // 10) * 10 / 620.0)
        else:
            c = mix(rgb(30, 60, 90), rgb(8, 20, 34), (y // 10 * 10 - 620) / 460.0)
        cv.rect(0, y, 800, 1, c)
    # The sun on the horizon and its path on the water.
    cv.disc(560, 620, 60, rgb(250, 190, 110))
    cv.rect(0, 618, 800, 4, rgb(120, 70, 60))
    for k in range(12):
        cv.rect(520 - k * 3, 640 + k * 18, 80 + k * 6, 3, rgb(200, 130, 90))
    # Hills of a coast on the left.
    pts = [(0, 620), (0, 560), (90, 540), (160, 575), (260, 548), (340, 600), (380, 620)]
    cv.poly(pts, rgb(24, 30, 40))
    # Hex lines over the sea, wider towards the viewer.
    line = rgb(60, 100, 120)
    for row in range(12):
        y = 660 + row * row * 3 + row * 14
        size = 10 + row * 4
        for col in range(-1, 800 // (size * 3) + 2):
            cx = col * size * 3 + (size * 3 // 2 if row % 2 else 0)
            for i in range(6):
                a0, a1 = math.pi / 3 * i, math.pi / 3 * (i + 1)
                cv.line(cx + size * math.cos(a0), y + size * 0.45 * math.sin(a0),
                        cx + size * math.cos(a1), y + size * 0.45 * math.sin(a1), line)
    # Stars in the upper sky.
    for k in range(90):
        x, y = (k * 97) % 800, (k * 53) % 300
        cv.set(x, y, rgb(230, 230, 240))
    return cv


def message():
    """title_mes.bmp, 800 x 400: four lines of 100 pixels, on the transparent colour."""
    cv = Canvas(800, 400)
    for k, s in enumerate(words.TITLE_LINES):
        small = Canvas(text.width(s, 16) + 2, 18)
        text.draw(small, 0, 0, s, rgb(240, 240, 240), 16, shadow=rgb(20, 20, 30))
        big = small.scaled(2)
        x = 120 + k * 90
        cv.blit(big, 0, 0, big.w, big.h, x, 100 * k + 32, key=MAGENTA)
    return cv


def logo():
    """title_logo.bmp, 600 x 600: a hexagon emblem with the name and the hint."""
    cv = Canvas(600, 600)
    cx, cy = 300, 250
    for r, c in ((150, rgb(20, 28, 40)), (142, rgb(200, 160, 70)), (134, rgb(28, 40, 60))):
        cv.poly([(cx + r * math.cos(math.pi / 3 * i), cy + r * math.sin(math.pi / 3 * i)) for i in range(6)], c)
    for i in range(6):  # six small hexes around the centre, as on a map
        a = math.pi / 3 * i + math.pi / 6
        hx, hy = cx + 70 * math.cos(a), cy + 70 * math.sin(a)
        cv.poly([(hx + 26 * math.cos(math.pi / 3 * k), hy + 26 * math.sin(math.pi / 3 * k)) for k in range(6)],
                rgb(60, 100, 120) if i % 2 else rgb(90, 130, 80))
    cv.poly([(cx + 26 * math.cos(math.pi / 3 * k), cy + 26 * math.sin(math.pi / 3 * k)) for k in range(6)], GOLD)
    small = Canvas(text.width(words.TITLE_NAME, 16) + 2, 18)
    text.draw(small, 0, 0, words.TITLE_NAME, GOLD, 16, shadow=rgb(40, 30, 10))
    big = small.scaled(3)
    cv.blit(big, 0, 0, big.w, big.h, (600 - big.w) // 2, 430, key=MAGENTA)
    hint = words.TITLE_HINT
    text.draw(cv, (600 - text.width(hint, 16)) // 2, 540, hint, rgb(230, 230, 230), 16, shadow=rgb(0, 0, 0))
    return cv
