"""The income, supply and fill windows: each a window face on the left, on which the game writes
its figures into the dark wells, and its strip buttons to the right."""
from .canvas import Canvas, rgb
from . import text, words
from . import notices
from .ui import PANEL, FACE_L, FACE_D, TEXT, backdrop, strip

WELL = rgb(18, 22, 28)
LABEL = rgb(200, 214, 228)
TITLE = rgb(250, 214, 120)


def well(cv, x0, y0, x1, y1):
    """A dark sunken field for a figure; (x0, y0, x1, y1) is the text rectangle."""
    cv.rect(x0 - 3, y0 - 2, x1 - x0 + 6, y1 - y0 + 4, WELL)
    cv.rect(x0 - 3, y0 - 2, x1 - x0 + 6, 1, FACE_D)
    cv.rect(x0 - 3, y1 + 1, x1 - x0 + 6, 1, FACE_L)


def label(cv, x, y, s, colour=LABEL, size=12):
    text.draw(cv, x, y, s, colour, size)


def income():
    cv = Canvas(392, 168, fill=PANEL)
    backdrop(cv, 0, 0, 264, 168)
    for i, s in enumerate(words.INCOME_LABELS):
        y = 12 + 24 * i
        label(cv, 16, y, s)
        cv.rect(16, y + 15, 120, 1, FACE_D)
    well(cv, 216, 12, 252, 24)
    well(cv, 192, 36, 252, 48)
    well(cv, 228, 60, 252, 72)
    # A stack of coins beside the title.
    for k in range(4):
        cv.rect(28, 116 - 5 * k, 28, 4, rgb(214, 176, 70))
        cv.rect(28, 116 - 5 * k, 28, 1, rgb(250, 226, 140))
    label(cv, 64, 98, words.INCOME_TITLE, TITLE, 14)
    strip(cv, 264, 112, 32, [(0, 0), (32, 1)], words.INCOME_OK, 14)
    notices.gauge_rows(cv, 264, 64)  # the building notices' durability gauges
    return cv


def _troop_face(cv, h):
    backdrop(cv, 0, 0, 288, h)
    cv.rect(11, 13 if h > 200 else 19, 34, 34, WELL)  # the troop's picture


def fill():
    cv = Canvas(600, 264, fill=PANEL)
    _troop_face(cv, 264)
    well(cv, 84, 12, 276, 24)
    well(cv, 84, 32, 276, 44)
    label(cv, 8, 56, words.FILL_LABELS[0])
    well(cv, 40, 56, 70, 68)
    cv.rect(8, 106, 272, 1, FACE_D)
    cv.rect(8, 107, 272, 1, FACE_L)
    label(cv, 8, 120, words.FILL_LABELS[1])
    well(cv, 40, 120, 70, 132)
    label(cv, 8, 168, words.FILL_LABELS[2])
    well(cv, 40, 168, 76, 180)
    label(cv, 152, 168, words.FILL_LABELS[3])
    well(cv, 184, 168, 238, 180)
    for i in range(2):
        strip(cv, 288 + 72 * i, 72, 24, [(84, 0), (108, 1), (132, 2)], words.FILL[i])
        strip(cv, 288 + 104 * i, 104, 28, [(0, 0), (28, 1), (56, 2)], words.ACCEPT[i], 14)
    strip(cv, 288, 96, 24, [(156, 0), (180, 1), (204, 2)], words.FILL_BOTH)
    return cv


def supply():
    cv = Canvas(600, 228, fill=PANEL)
    _troop_face(cv, 160)
    well(cv, 84, 16, 276, 28)
    well(cv, 84, 40, 276, 52)
    label(cv, 8, 64, words.SUPPLY_LABELS[0])
    well(cv, 40, 64, 76, 76)
    label(cv, 152, 64, words.SUPPLY_LABELS[1])
    well(cv, 184, 64, 238, 76)
    for i in range(2):
        strip(cv, 288 + 72 * i, 72, 24, [(84, 0), (108, 1), (132, 2)], words.SUPPLY[i])
        strip(cv, 288 + 104 * i, 104, 28, [(0, 0), (28, 1), (56, 2)], words.ACCEPT[i], 14)
    strip(cv, 288, 96, 24, [(156, 0), (180, 1), (204, 2)], words.SUPPLY_BOTH)
    return cv
