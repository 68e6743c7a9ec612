"""The weapon pictures of the detail windows (unit\\NNNN.bmp, NNNN the weapon's unit picture
number): the side view of the weapon's unit class (detail_figures) in the setting of its
altitude layer, with its class icon in the corner, so that every weapon of the master table has
one."""
import csv
import functools
import os

from .canvas import Canvas, rgb, split, mix
from . import detail_figures, units

# Inside the 360 x 160 picture box of the windows, clear of its frame.
WIDTH, HEIGHT = 352, 152
FIGURE = 136                       # the figure's square, in pixels
ICON = 48

MASTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "master", "weapon.csv")

SKY_TOP, SKY_LOW = rgb(92, 132, 188), rgb(176, 204, 228)
GROUND_TOP, GROUND_LOW = rgb(118, 132, 80), rgb(78, 90, 52)
SEA_TOP, SEA_LOW = rgb(52, 96, 150), rgb(24, 52, 96)
DEEP_TOP, DEEP_LOW = rgb(30, 66, 110), rgb(10, 26, 54)

# The owner blue of the munit figures becomes the arsenal's paint (the picture is not recoloured).
PAINT = {"W": rgb(112, 124, 112), "E": rgb(120, 118, 72), "N": rgb(150, 128, 90)}


@functools.lru_cache(maxsize=None)
def weapons():
    """(unit picture number, altitude, figure class 0-7, figure variant 0-3, class icon, arsenal)
    of every weapon of the master table."""
    out = []
    with open(MASTER, encoding="utf-8") as f:
        for row in csv.DictReader(f):
            mi = int(row["mi_picture_48"])
            out.append((int(row["unit_picture"]), row["altitude"], mi // 100 - 1, mi % 100 - 1,
                        int(row["wt_picture_48"]), (row["arsenals"] or "W")[0], row["unit_class"], row["name"]))
    return out


def _bands(cv, y0, y1, top, low, steps=8):
    """A vertical run of colour bands from top to low (few colours: the picture is 8-bit)."""
    h = y1 - y0
    for k in range(steps):
        a, b = y0 + h * k // steps, y0 + h * (k + 1) // steps
        cv.rect(0, a, cv.w, b - a, mix(top, low, k / (steps - 1)))


def _repaint(paint):
    bases = {units.BODY: 1.0, units.BODY_L: 1.35, units.BODY_D: 0.62}

    def look(c):
        f = bases.get(c)
        if f is None:
            return c
        r, g, b = split(paint)
        return rgb(r * f, g * f, b * f)
    return look


def _horizon(altitude, cls):
    """Where the setting's ground or water begins (None: sky or water alone)."""
    if altitude == "海上":
        return 8 + FIGURE * 20 // 32           # the ships' waterline
    if altitude == "地上":
        return 8 + FIGURE * 25 // 32           # the tracks' and feet's line
    # Under water, and in the air: an aircraft is drawn from above, and a strip of land under
    # it would make it stand on its tail.
    return None


def picture(number):
    entry = next(w for w in weapons() if w[0] == number)
    _, altitude, cls, variant, icon, arsenal, unit_class, name = entry
    cv = Canvas(WIDTH, HEIGHT)
    figured = detail_figures.has_figure(unit_class)
    horizon = _horizon(altitude, cls)
    if figured and horizon is not None:
        horizon = detail_figures.WATER if altitude == "海上" else detail_figures.GROUND
    if altitude == "海中":
        _bands(cv, 0, HEIGHT, DEEP_TOP, DEEP_LOW)
    elif horizon is None:
        _bands(cv, 0, HEIGHT, SKY_TOP, SKY_LOW)
    else:
        _bands(cv, 0, horizon, SKY_TOP, SKY_LOW)
        if altitude == "海上":
            _bands(cv, horizon, HEIGHT, SEA_TOP, SEA_LOW, 6)
        else:
            _bands(cv, horizon, HEIGHT, GROUND_TOP, GROUND_LOW, 6)
    paint = PAINT.get(arsenal, PAINT["W"])
    if not detail_figures.draw(cv, unit_class, name, paint):
        # A class without a figure of its own: its map figure, large.
        figure = Canvas(FIGURE, FIGURE)
        units._picture(figure, 0, 0, FIGURE, cls, variant)
        figure = figure.mapped(_repaint(paint))
        cv.blit(figure, 0, 0, FIGURE, FIGURE, (WIDTH - FIGURE) // 2, 8, key=0xFF00FF)
    # The class icon, as the map shows the troop, in the top left corner.
    if icon >= 100:
        sheet, sx, sy = units.minkan_sheet(ICON), (icon - 100) * ICON, 0
    else:
        sheet, sx, sy = _icons(), (icon // 16) * ICON, (icon % 16) * ICON
    cv.rect(6, 6, ICON + 4, ICON + 4, rgb(20, 24, 30))
    cv.blit(sheet, sx, sy, ICON, ICON, 8, 8, key=0xFF00FF)
    cv.frame(0, 0, WIDTH, HEIGHT, rgb(20, 24, 30))
    return cv


@functools.lru_cache(maxsize=None)
def _icons():
    return units.icon_sheet(ICON)


def files():
    """(folder, file name) -> maker, for every weapon."""
    return {("unit", "%04d.bmp" % n if n < 1000 else "%d.bmp" % n): (lambda n=n: picture(n))
            for (n, *_rest) in weapons()}
