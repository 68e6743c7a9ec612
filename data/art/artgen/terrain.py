"""Terrain tiles: the base strip (open terrain by image number) and its frame row."""
from .canvas import Canvas, rgb, shade, mix, MAGENTA, in_cell
from . import hexes

FRAME = rgb(40, 44, 36)

GRASS = rgb(112, 160, 72)
WATER = rgb(52, 110, 196)
DEEP = rgb(30, 70, 150)
SAND = rgb(222, 200, 130)
SNOW = rgb(236, 240, 246)
EARTH = rgb(150, 120, 80)

# Image numbers of the base strip: (name, ground colour, speckle colour, feature).
BASE = [
    ("plain", GRASS, rgb(98, 146, 62), None),
    ("grassland", rgb(140, 182, 84), rgb(120, 166, 70), "tufts"),
    ("forest", rgb(88, 136, 60), rgb(76, 120, 52), "trees"),
    ("dense forest", rgb(60, 108, 48), rgb(50, 92, 40), "dense"),
    ("hills", rgb(136, 150, 78), rgb(120, 136, 70), "hills"),
    ("mountains", rgb(146, 132, 100), rgb(128, 116, 88), "mountains"),
    ("high mountains", rgb(132, 124, 112), rgb(116, 108, 98), "peaks"),
    ("desert", SAND, rgb(206, 182, 112), "dunes"),
    ("wasteland", rgb(168, 140, 96), rgb(148, 122, 82), "rocks"),
    ("swamp", rgb(96, 128, 78), rgb(84, 112, 70), "swamp"),
    ("farmland", rgb(170, 176, 86), rgb(150, 160, 76), "fields"),
    ("snow field", SNOW, rgb(220, 226, 236), None),
    ("snow forest", SNOW, rgb(220, 226, 236), "snowtrees"),
    ("snow mountains", rgb(220, 224, 232), rgb(200, 206, 216), "snowpeaks"),
    ("rocky ground", rgb(150, 146, 134), rgb(130, 126, 116), "rocks"),
    ("river", GRASS, rgb(98, 146, 62), "river"),
    ("deep river", GRASS, rgb(98, 146, 62), "deepriver"),
    ("frozen river", SNOW, rgb(220, 226, 236), "iceriver"),
    ("shallows", rgb(96, 168, 210), rgb(110, 180, 220), "ripples"),
    ("sea", WATER, rgb(60, 120, 206), "waves"),
    ("deep sea", DEEP, rgb(36, 80, 162), "waves"),
    ("pillbox", GRASS, rgb(98, 146, 62), "pillbox"),
    ("road", GRASS, rgb(98, 146, 62), "road"),
    ("temporary bridge", WATER, rgb(60, 120, 206), "pontoon"),
    ("ruins", rgb(150, 140, 120), rgb(130, 122, 106), "ruins"),
    ("beach", rgb(230, 212, 150), rgb(214, 196, 136), None),
    ("lake", rgb(70, 130, 200), rgb(80, 140, 210), "ripples"),
    ("ice sea", rgb(200, 222, 240), rgb(180, 206, 230), "floes"),
    ("savanna", rgb(186, 178, 96), rgb(168, 160, 84), "tufts"),
    ("crater field", rgb(140, 128, 100), rgb(122, 110, 86), "craters"),
    ("jungle", rgb(50, 120, 56), rgb(40, 104, 48), "dense"),
    ("tundra", rgb(170, 176, 150), rgb(154, 160, 136), "tufts"),
]

TREE = rgb(46, 96, 40)
TREE_L = rgb(84, 140, 60)
ROCK = rgb(110, 104, 96)
ROCK_L = rgb(176, 168, 156)


def ground(cv, ox, oy, c, base, speck, seed, within=None):
    """Hex ground with speckles and a gentle top-light shading."""
    m = within or hexes.mask(c)
    for y in range(c):
        f = 1.06 - 0.12 * (y * 4 // c) / 3.0
        b0, s0 = shade(base, f), shade(speck, f)
        for x in range(c):
            if m[y * c + x]:
                n = hexes.noise(x, y, seed) % 7
                cv.set(ox + x, oy + y, s0 if n == 0 else b0)


def _tree(cv, x, y, r, dark=TREE, light=TREE_L):
    cv.disc(x, y, r, dark)
    if r >= 2:
        cv.disc(x - r * 0.3, y - r * 0.3, r * 0.5, light)


def _mountain(cv, x, y, w, h, body, snow=None):
    cv.poly([(x, y + h), (x + w / 2, y), (x + w, y + h)], shade(body, 0.75))
    cv.poly([(x, y + h), (x + w / 2, y), (x + w / 2, y + h)], shade(body, 1.15))
    if snow is not None:
        cv.poly([(x + w / 2 - w * 0.18, y + h * 0.36), (x + w / 2, y), (x + w / 2 + w * 0.18, y + h * 0.36)], snow)


def water_band(cv, ox, oy, c, d0, d1, colour, width):
    (x0, y0), (x1, y1) = hexes.side_mid(c, d0), hexes.side_mid(c, d1)
    cv.line(x0, y0, c / 2, c / 2, colour, width, ox, oy)
    cv.line(c / 2, c / 2, x1, y1, colour, width, ox, oy)


def feature(cv, ox, oy, c, kind, seed):
    u = c / 32.0
    if kind == "tufts":
        for (x, y) in ((9, 10), (20, 14), (12, 22), (23, 23)):
            cv.line(x * u, y * u, x * u - u, y * u - 2 * u, rgb(70, 120, 50), max(1, u), ox, oy)
            cv.line(x * u, y * u, x * u + u, y * u - 2 * u, rgb(70, 120, 50), max(1, u), ox, oy)
    elif kind in ("trees", "dense", "snowtrees"):
        pts = [(10, 12), (21, 11), (16, 20), (9, 23), (23, 23)]
        if kind == "dense":
            pts += [(15, 8), (5, 17), (27, 17), (16, 27)]
        dk, lt = (TREE, TREE_L) if kind != "snowtrees" else (rgb(60, 96, 70), rgb(236, 240, 246))
        if kind == "dense":
            dk, lt = rgb(34, 76, 32), rgb(66, 116, 52)
        for (x, y) in pts:
            _tree(cv, ox + x * u, oy + y * u, 4.2 * u, dk, lt)
    elif kind == "hills":
        for (x, y, r) in ((11, 19, 7), (21, 22, 6)):
            cv.disc(ox + x * u, oy + y * u, r * u, rgb(150, 160, 86))
            cv.rect(ox + int((x - r) * u), oy + int(y * u), int(2 * r * u) + 1, int(r * u) + 1, MAGENTA)
        ground_fix(cv, ox, oy, c, rgb(136, 150, 78))
        for (x, y, r) in ((11, 19, 7), (21, 22, 6)):
            cv.line(ox + (x - r * 0.7) * u, oy + (y - r * 0.4) * u, ox + x * u, oy + (y - r * 0.85) * u, rgb(186, 190, 120), max(1, u))
    elif kind in ("mountains", "peaks", "snowpeaks"):
        snow = None if kind == "mountains" else SNOW
        body = rgb(140, 120, 96) if kind != "snowpeaks" else rgb(160, 166, 180)
        _mountain(cv, ox + 4 * u, oy + 7 * u, 16 * u, 16 * u, body, snow)
        _mountain(cv, ox + 13 * u, oy + 11 * u, 15 * u, 14 * u, body, snow)
    elif kind == "dunes":
        for (x, y) in ((6, 12), (14, 20), (8, 25), (18, 10)):
            cv.line(ox + x * u, oy + y * u, ox + (x + 8) * u, oy + (y - 2) * u, rgb(240, 222, 160), max(1, 1.3 * u))
            cv.line(ox + x * u, oy + (y + 1.3) * u, ox + (x + 8) * u, oy + (y - 0.7) * u, rgb(190, 166, 100), max(1, u))
    elif kind in ("rocks", "ruins"):
        for (x, y, r) in ((10, 12, 2.4), (21, 16, 3), (13, 23, 2.2), (24, 24, 1.8)):
            cv.disc(ox + x * u, oy + y * u, r * u, ROCK)
            cv.disc(ox + (x - 0.6) * u, oy + (y - 0.6) * u, r * 0.5 * u, ROCK_L)
        if kind == "ruins":
            cv.rect(ox + int(8 * u), oy + int(15 * u), int(5 * u) + 1, int(6 * u) + 1, rgb(120, 110, 100))
            cv.rect(ox + int(18 * u), oy + int(8 * u), int(4 * u) + 1, int(5 * u) + 1, rgb(120, 110, 100))
    elif kind == "swamp":
        for (x, y) in ((11, 13), (21, 20), (10, 23)):
            cv.poly([(x * u - 4 * u, y * u), (x * u, y * u - 1.6 * u), (x * u + 4 * u, y * u), (x * u, y * u + 1.6 * u)], rgb(70, 120, 150), ox, oy)
            cv.line(ox + (x + 4) * u, oy + (y - 3) * u, ox + (x + 4) * u, oy + y * u, rgb(60, 90, 50), max(1, u))
    elif kind == "fields":
        cols = [rgb(196, 186, 96), rgb(150, 170, 70), rgb(176, 150, 80)]
        m = hexes.mask(c)
        for y in range(c):
            for x in range(c):
                if m[y * c + x] and ((x + y) // max(2, c // 5)) % 3 != 0:
                    cv.set(ox + x, oy + y, shade(cols[((x + y) // max(2, c // 5)) % 3], 1.0 - 0.1 * (y * 4 // c) / 3))
    elif kind in ("river", "deepriver", "iceriver"):
        col = {"river": WATER, "deepriver": DEEP, "iceriver": rgb(170, 206, 232)}[kind]
        water_band(cv, ox, oy, c, 0, 3, shade(col, 0.8), c * 0.32)
        water_band(cv, ox, oy, c, 0, 3, col, c * 0.22)
    elif kind in ("waves", "ripples", "floes"):
        lc = rgb(150, 196, 240) if kind != "floes" else rgb(246, 250, 255)
        for (x, y) in ((8, 11), (18, 16), (10, 22), (21, 25)):
            if kind == "floes":
                cv.disc(ox + x * u + 2 * u, oy + y * u, 2.6 * u, lc)
            else:
                cv.line(ox + x * u, oy + y * u, ox + (x + 2) * u, oy + (y - 1.2) * u, lc, max(1, u))
                cv.line(ox + (x + 2) * u, oy + (y - 1.2) * u, ox + (x + 4) * u, oy + y * u, lc, max(1, u))
    elif kind == "pillbox":
        cv.poly([(9 * u, 22 * u), (11 * u, 13 * u), (21 * u, 13 * u), (23 * u, 22 * u)], rgb(150, 150, 140), ox, oy)
        cv.rect(ox + int(12 * u), oy + int(16 * u), int(8 * u), max(1, int(2 * u)), rgb(40, 40, 40))
    elif kind == "road":
        cv.line(ox + 0, oy + c / 2, ox + c, oy + c / 2, rgb(120, 104, 84), c * 0.22)
        cv.line(ox + 0, oy + c / 2, ox + c, oy + c / 2, rgb(176, 160, 128), c * 0.14)
    elif kind == "pontoon":
        cv.line(ox + 2 * u, oy + c / 2, ox + c - 2 * u, oy + c / 2, rgb(110, 96, 70), c * 0.2)
        for x in range(5, 28, 6):
            cv.rect(ox + int(x * u), oy + int(13 * u), max(1, int(2 * u)), int(6 * u) + 1, rgb(70, 70, 70))
    elif kind == "craters":
        for (x, y, r) in ((11, 12, 4), (21, 18, 5), (12, 23, 3.5)):
            cv.disc(ox + x * u, oy + y * u, r * u, rgb(96, 84, 64))
            cv.disc(ox + (x + 0.7) * u, oy + (y + 0.7) * u, r * 0.6 * u, rgb(70, 60, 46))


def ground_fix(cv, ox, oy, c, colour):
    """Refills pixels that a shape cleared to magenta inside the hex."""
    m = hexes.mask(c)
    for y in range(c):
        for x in range(c):
            if m[y * c + x] and cv.get(ox + x, oy + y) == MAGENTA:
                cv.set(ox + x, oy + y, shade(colour, 1.06 - 0.12 * (y * 4 // c) / 3.0))


def clip_to_hex(cv, ox, oy, c):
    m = hexes.mask(c)
    for y in range(c):
        for x in range(c):
            if not m[y * c + x]:
                cv.set(ox + x, oy + y, MAGENTA)


def draw_frame(cv, ox, oy, c, colour=FRAME):
    for (x, y) in hexes.outline(c):
        cv.set(ox + x, oy + y, colour)


def base_tile(cv, ox, oy, c, image):
    name, base, speck, feat = BASE[image]
    ground(cv, ox, oy, c, base, speck, image * 31 + 7)
    if feat:
        feature(cv, ox, oy, c, feat, image)
    clip_to_hex(cv, ox, oy, c)


def base_strip(c):
    """Row 0 plain tiles, row 1 the same with the hex frame."""
    cv = Canvas(len(BASE) * c, 2 * c)
    for i in range(len(BASE)):
        in_cell(cv, i * c, 0, c, c, lambda t, i=i: base_tile(t, 0, 0, c, i))
    cv.blit(cv, 0, 0, cv.w, c, 0, c)
    for i in range(len(BASE)):
        draw_frame(cv, i * c, c, c)
    return cv
