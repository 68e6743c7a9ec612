"""Map effects: hex marks, explosions, level icons, digits, production and layer marks."""
import math
from .canvas import Canvas, rgb, shade, MAGENTA, in_cell
from . import hexes, terrain, font
from .palette import OWNER, OWNER_LIGHT

YELLOW = rgb(255, 230, 60)
ORANGE = rgb(255, 140, 30)
RED = rgb(220, 40, 30)
SMOKE = rgb(90, 86, 80)


def _hex_fill(cv, ox, oy, c, colour, pattern):
    m = hexes.mask(c)
    for y in range(c):
        for x in range(c):
            if m[y * c + x] and pattern(x, y):
                cv.set(ox + x, oy + y, colour)


def effect_sheet(c):
    """10 x 4 cells: range, targets, flash, damage, selection, route and off-map marks."""
    cv = Canvas(10 * c, 4 * c)
    screen = lambda x, y: (x + y) % 2 == 0
    # The movement range lets a quarter of the pixels through, so that troops and buildings
    # in reach stay readable under it.
    sparse = lambda x, y: x % 2 == 0 and y % 2 == 0
    _hex_fill(cv, 0, 0, c, rgb(255, 255, 255), sparse)                    # (0,0) movement range
    _hex_fill(cv, c, 0, c, rgb(120, 200, 255), screen)                    # (1,0) range
    _hex_fill(cv, 2 * c, 0, c, RED, screen)                               # (2,0) target
    _hex_fill(cv, 3 * c, 0, c, ORANGE, screen)
    # The flash lets half the pixels through: the editor lays it over a whole placement area,
    # whose terrain, buildings and troops must stay readable under it.
    _hex_fill(cv, 4 * c, 0, c, YELLOW, screen)                            # (4,0) flash
    for (x, y) in hexes.outline(c):                                       # (5,0) damaged building
        pass
    u = c / 32
    cv.line(5 * c + 8 * u, 8 * u, 5 * c + 24 * u, 24 * u, RED, max(2, 3 * u))
    cv.line(5 * c + 24 * u, 8 * u, 5 * c + 8 * u, 24 * u, RED, max(2, 3 * u))
    _hex_fill(cv, 6 * c, 0, c, rgb(160, 255, 160), screen)                # (6,0) range
    _hex_fill(cv, 7 * c, 0, c, rgb(200, 160, 255), screen)
    for (x, y) in hexes.outline(c):                                       # (8,0) selection
        cv.set(8 * c + x, y, YELLOW)
    for (x, y) in hexes.outline(c - 2):
        cv.set(8 * c + x + 1, y + 1, YELLOW)
    cv.disc(9 * c + c / 2, c / 2, max(2, c * 0.14), rgb(255, 255, 255))   # (9,0) route point
    cv.disc(9 * c + c / 2, c / 2, max(1, c * 0.08), RED)
    cv.disc(9 * c + c / 2, c + c / 2, max(2, c * 0.14), rgb(255, 255, 255))  # (9,1) route end
    cv.disc(9 * c + c / 2, c + c / 2, max(1, c * 0.08), rgb(40, 120, 255))
    # (8,2) off the map: a dark hex with a faint frame, so that the hexes beyond the map's
    # edge read as empty cells and the edge hexes keep their points.
    _hex_fill(cv, 8 * c, 2 * c, c, rgb(24, 28, 40), lambda x, y: True)
    for (x, y) in hexes.outline(c):
        cv.set(8 * c + x, 2 * c + y, rgb(46, 52, 70))
    _hex_fill(cv, 0, 3 * c, c, rgb(255, 200, 0), lambda x, y: (x + y) % 3 == 0)   # (0,3) bridge/drop/launch
    _hex_fill(cv, c, 3 * c, c, rgb(255, 80, 200), lambda x, y: (x + y) % 3 == 0)  # (1,3) targets
    return cv


def _burst(cv, ox, oy, c, k, big=False):
    """Explosion frame k of 8: a fireball that grows and turns to smoke."""
    cx = cy = c / 2
    t = (k + 1) / 8.0
    r = c * (0.18 + 0.32 * math.sin(t * math.pi * 0.8)) * (1.0 if not big else 1.15)
    if k < 5:
        cv.disc(ox + cx, oy + cy, r, ORANGE if k > 0 else YELLOW)
        cv.disc(ox + cx, oy + cy, r * 0.65, YELLOW)
        cv.disc(ox + cx, oy + cy, r * 0.3, rgb(255, 255, 220))
        for a in range(8):
            ang = a * math.pi / 4 + k * 0.3
            cv.disc(ox + cx + math.cos(ang) * r, oy + cy + math.sin(ang) * r, r * 0.25, RED)
    else:
        for a in range(6):
            ang = a * math.pi / 3 + k
            cv.disc(ox + cx + math.cos(ang) * r * 0.6, oy + cy + math.sin(ang) * r * 0.6 - (k - 4) * c * 0.04, r * 0.45, SMOKE if a % 2 else shade(SMOKE, 1.3))


def _shell(cv, ox, oy, c, k):
    """Bombardment frame k of 8: small bursts scattered over the hex."""
    for j, (fx, fy) in enumerate(((0.3, 0.35), (0.65, 0.45), (0.45, 0.7))):
        kk = k - j * 2
        if 0 <= kk < 5:
            r = c * 0.08 * (1 + kk * 0.5) if kk < 3 else c * 0.12
            col = YELLOW if kk < 2 else ORANGE if kk < 3 else SMOKE
            cv.disc(ox + fx * c, oy + fy * c, r, col)
            if kk < 2:
                cv.disc(ox + fx * c, oy + fy * c, r * 0.5, rgb(255, 255, 220))


def bomb_sheet():
    """Explosion and bombardment strips, 8 frames each, for 16, 32 and 48 pixels."""
    cv = Canvas(384, 176)
    for (c, ex, ey, bx, by) in ((16, 128, 64, 0, 64), (32, 0, 32, 0, 0), (48, 0, 128, 0, 80)):
        for k in range(8):
            in_cell(cv, ex + k * c, ey, c, c, lambda t, c=c, k=k: _burst(t, 0, 0, c, k))
            in_cell(cv, bx + k * c, by, c, c, lambda t, c=c, k=k: _shell(t, 0, 0, c, k))
    return cv


def megabomb_sheet(c):
    cv = Canvas(8 * c, c)
    for k in range(8):
        in_cell(cv, k * c, 0, c, c, lambda t, k=k: _burst(t, 0, 0, c, k, big=True))
    return cv


def lvicon_sheet(c):
    """Cell 0 rank up (green arrow), cell 1 rank down (red arrow)."""
    cv = Canvas(2 * c, c)
    u = c / 32
    for i, (col, up) in enumerate(((rgb(60, 220, 80), True), (rgb(230, 50, 40), False))):
        pts = [(16, 4), (28, 16), (21, 16), (21, 28), (11, 28), (11, 16), (4, 16)]
        if not up:
            pts = [(x, 32 - y) for (x, y) in pts]
        cv.poly([(x * u, y * u) for (x, y) in pts], rgb(20, 20, 20), i * c, 0)
        inner = [(16, 7), (25, 15), (19, 15), (19, 26), (13, 26), (13, 15), (7, 15)]
        if not up:
            inner = [(x, 32 - y) for (x, y) in inner]
        cv.poly([(x * u, y * u) for (x, y) in inner], col, i * c, 0)
    return cv


def exnum():
    """Digits 1-10 in 10-pixel cells (small row y 0-10, large row y 10-22), then the
    storage/carry, acted and route marks."""
    cv = Canvas(130, 22)
    for n in range(1, 11):
        x = (n - 1) * 10
        s = str(n) if n < 10 else "10"
        for (y, h, scale) in ((0, 10, 1), (10, 12, 2 if n < 10 else 1)):
            cv.rect(x + 1, y + 1, 8, h - 2, rgb(20, 20, 20))
            font.draw_text_centred(cv, x, y, 10, h, s, rgb(255, 255, 255), scale if len(s) == 1 else 1)
    for (y, h) in ((0, 10), (10, 12)):
        cv.rect(101, y + 2, 8, h - 4, rgb(240, 200, 40))                 # storage / carrying
        cv.frame(101, y + 2, 8, h - 4, rgb(80, 60, 0))
        cv.line(111.5, y + h / 2, 114, y + h - 2.5, rgb(0, 0, 0), 2.5)     # acted: a tick
        cv.line(114, y + h - 2.5, 118.5, y + 2, rgb(0, 0, 0), 2.5)
        cv.line(111.5, y + h / 2, 114, y + h - 2.5, rgb(255, 90, 60), 1.2)
        cv.line(114, y + h - 2.5, 118.5, y + 2, rgb(255, 90, 60), 1.2)
        cv.disc(125, y + h / 2, 3, rgb(40, 200, 255))                      # auto-move route
        cv.disc(125, y + h / 2, 1.5, rgb(255, 255, 255))
    return cv


def maplayer():
    """Altitude-layer dots, keyed on black: 32-pixel dots (4 x 4) at y 0, 48-pixel (5 x 5) at y 4."""
    cv = Canvas(30, 9, fill=0x000000)
    cols = [rgb(255, 255, 255), rgb(160, 220, 255), rgb(120, 255, 120), rgb(230, 190, 90), rgb(80, 160, 255), rgb(40, 60, 200)]
    for d, col in enumerate(cols):
        cv.rect(4 * d, 0, 4, 4, rgb(10, 10, 10))
        cv.rect(4 * d + 1, 1, 2, 2, col)
        cv.rect(5 * d, 4, 5, 5, rgb(10, 10, 10))
        cv.rect(5 * d + 1, 5, 3, 3, col)
    return cv


def seisan():
    cv = Canvas(12, 12)
    cv.disc(6, 6, 5.5, rgb(30, 30, 30))
    cv.disc(6, 6, 4.5, rgb(250, 210, 40))
    cv.rect(5, 3, 2, 4, rgb(30, 30, 30))
    cv.rect(5, 6, 3, 1, rgb(30, 30, 30))
    return cv


def bridgemask():
    """Red keeps, magenta punches: a fine screen so a deck or a troop in production shows half."""
    cv = Canvas(48, 48, fill=0xFF0000)
    for y in range(48):
        for x in range(48):
            if (x + y) % 2 == 0 and y % 2 == 0:
                cv.set(x, y, MAGENTA)
    return cv


# The hex sides (0 west, 1 south-west, 2 south-east, 3 east, 4 north-east, 5 north-west) that
# each zone-mark kind outlines. An area's rim is walked ring side by ring side (side s runs
# from one corner to the next, counter-clockwise from the south-west corner); the rules mark
# each rim hex with the kind of the sides facing out of (or, for a band, into) the area.
def _zone_sides(kind):
    if kind == 0:
        return ()                                        # inside: no rim
    if kind <= 6:                                        # a rim hex between two corners
        s = kind % 6
        return ((1 - s) % 6, -s % 6)
    if kind <= 12:                                       # a band's inner corner
        return ((3 - (kind - 7)) % 6,)
    if kind <= 18:                                       # a rim corner
        s = (kind - 12) % 6
        return ((1 - s) % 6, -s % 6, (5 - s) % 6)
    if kind <= 21:                                       # a one-ring band between corners
        open_sides = {19: (1, 4), 20: (0, 3), 21: (2, 5)}[kind]
        return tuple(d for d in range(6) if d not in open_sides)
    s = (kind - 21) % 6                                  # a one-ring band's corner
    return ((1 - s) % 6, -s % 6, (5 - s) % 6, (3 - s) % 6)


def ecmint(c, entry):
    """Zone marks: 28 kinds. Kind 0 is the inside of a zone, a sparse screen over the hex;
    every other kind draws the zone's edge along the hex sides it names (_zone_sides): a solid
    line with a lighter line inside it, so that neighbouring zones of one colour still read
    as one outline. Drawn in the owner blue; each overlay turns it by its own colour entry."""
    cv = Canvas(28 * c, c)
    m = hexes.mask(c)
    width = max(2, c // 12)
    for i in range(28):
        sides = [hexes.side_distance(c, d) for d in _zone_sides(i)]
        for y in range(c):
            for x in range(c):
                k = y * c + x
                if not m[k]:
                    continue
                if i == 0:
                    if x % 4 == 0 and y % 4 == 0:
                        cv.set(x, y, OWNER)
                    continue
                near = min((dist[k] for dist in sides), default=c)
                if near < width:
                    cv.set(i * c + x, y, OWNER)
                elif near < width + 1:
                    cv.set(i * c + x, y, OWNER_LIGHT)
    return cv


def ecmcc():
    """The sample the custom colour dialog recolours for the range overlays: one 48-pixel hex
    with the rim marks and the hatching the zone marks use, in the owner blue."""
    c = 48
    cv = Canvas(c, c)
    m = hexes.mask(c)
    for y in range(c):
        for x in range(c):
            k = y * c + x
            if not m[k]:
                continue
            rim = min(hexes.side_distance(c, d)[k] for d in range(6))
            if rim < 4:
                cv.set(x, y, OWNER)
            elif rim < c / 3 and (x + y) % 4 == 0:
                cv.set(x, y, OWNER_LIGHT)
    return cv


def territory_tint(c):
    """The editor's territory tint of one hex (ecmcc16/32/48.bmp): every other pixel of the hex
    in the owner blue, so that the terrain shows through; the editor turns it to each side's
    hue and greys it for the neutral owner."""
    cv = Canvas(c, c)
    _hex_fill(cv, 0, 0, c, OWNER, lambda x, y: (x + y) % 2 == 0)
    return cv


def markhex_sheet(c):
    """The editor's hex marks (markhex_16/32/48.bmp), 4 cells in a row: (0) the preview of a
    line, box or copy stroke, a white frame over a sparse white screen; (1) the frame of a
    labelled hex, an amber frame with a dark inner line so that it reads on light and dark
    ground alike; (2) a hex beyond the map's edge, dark with a faint frame; (3) a troop picked
    for moving or a flashed hex, a cyan double frame."""
    cv = Canvas(4 * c, c)
    white, amber, dark, cyan = rgb(255, 255, 255), rgb(255, 196, 32), rgb(72, 40, 0), rgb(40, 230, 255)
    _hex_fill(cv, 0, 0, c, white, lambda x, y: x % 3 == 0 and y % 3 == 0)
    for (x, y) in hexes.outline(c):
        cv.set(x, y, white)
        cv.set(c + x, y, amber)
        cv.set(3 * c + x, y, cyan)
    inner = hexes.outline(c - 2)
    for (x, y) in inner:
        cv.set(c + x + 1, y + 1, amber if c >= 32 else dark)
        cv.set(3 * c + x + 1, y + 1, cyan)
    if c >= 32:
        for (x, y) in hexes.outline(c - 4):
            cv.set(c + x + 2, y + 2, dark)
    _hex_fill(cv, 2 * c, 0, c, rgb(24, 28, 40), lambda x, y: True)
    for (x, y) in hexes.outline(c):
        cv.set(2 * c + x, y, rgb(46, 52, 70))
    return cv


def minecntry():
    """The marks of the sides that know of a mine (minecntry.bmp): a 4-pixel square for the
    32-pixel map at x 0, a 5-pixel one for the 48-pixel map at x 4, in the owner blue with a
    dark rim; the editor turns them to each side's hue."""
    cv = Canvas(9, 5)
    for x0, n in ((0, 4), (4, 5)):
        cv.rect(x0, 0, n, n, rgb(16, 16, 32))
        cv.rect(x0 + 1, 1, n - 2, n - 2, OWNER_LIGHT if n == 4 else OWNER)
    return cv
