"""Pieces drawn over the terrain: roads and rivers by hex sides, coasts, blends toward like
terrain, border lines, supply lines and rings, mines and pillbox signs."""
from .canvas import Canvas, rgb, shade, mix, MAGENTA, in_cell
from . import hexes, terrain
from .palette import OWNER, OWNER_LIGHT, dark

ROAD_EDGE = rgb(112, 96, 72)
ROAD = rgb(186, 170, 130)
RIVERS = [(rgb(40, 96, 180), rgb(70, 130, 210), 0.22),     # river
          (rgb(22, 58, 140), rgb(36, 80, 170), 0.30),      # deep river
          (rgb(150, 186, 214), rgb(206, 228, 244), 0.22)]  # frozen river


def _spokes(cv, ox, oy, c, sides, colour, width, dot=True):
    cx = cy = c / 2
    for d in range(6):
        if sides & (1 << d):
            x, y = hexes.side_mid(c, d)
            # run a little past the side so neighbouring pieces join
            cv.line(cx, cy, x + (x - cx) * 0.08, y + (y - cy) * 0.08, colour, width, ox, oy)
    if dot and sides:
        cv.disc(ox + cx, oy + cy, width / 2, colour)


def road_sheet(c):
    """Row 0 roads, rows 1-3 river, deep river and frozen river, each column a set of hex sides
    (bit d = side d); rows 4-7 the same with the hex frame; rows 8-15 the dark versions."""
    cv = Canvas(64 * c, 16 * c)
    for s in range(64):
        x = s * c

        def piece(t, s=s, edge=ROAD_EDGE, body=ROAD, w=None):
            _spokes(t, 0, 0, c, s, edge, max(3, c * 0.2) if w is None else max(3, c * w))
            _spokes(t, 0, 0, c, s, body, max(1, c * 0.12) if w is None else max(1, c * w * 0.6))
            terrain.clip_to_hex(t, 0, 0, c)
        in_cell(cv, x, 0, c, c, piece)
        for k, (edge, body, w) in enumerate(RIVERS):
            in_cell(cv, x, (k + 1) * c, c, c, lambda t, e=edge, b=body, w=w: piece(t, edge=e, body=b, w=w))
    cv.blit(cv, 0, 0, cv.w, 4 * c, 0, 4 * c)
    for s in range(64):
        for r in range(4, 8):
            terrain.draw_frame(cv, s * c, r * c, c)
    cv.blit(cv.sub(0, 0, cv.w, 8 * c).mapped(dark), 0, 0, cv.w, 8 * c, 0, 8 * c)
    return cv


def beach_sheet(c):
    """Cell (d, 0): the sand and surf along side d of a sea hex; row 1 with the hex frame."""
    cv = Canvas(6 * c, 2 * c)
    m = hexes.mask(c)
    sand, surf = rgb(226, 208, 146), rgb(236, 244, 250)
    for d in range(6):
        dist = hexes.side_distance(c, d)
        for y in range(c):
            for x in range(c):
                i = y * c + x
                if not m[i]:
                    continue
                t = dist[i] / c
                if t < 0.12:
                    cv.set(d * c + x, y, sand)
                elif t < 0.17 or (t < 0.21 and hexes.noise(x, y, d) % 3 == 0):
                    cv.set(d * c + x, y, surf)
    cv.blit(cv, 0, 0, cv.w, c, 0, c)
    for d in range(6):
        terrain.draw_frame(cv, d * c, c, c)
    return cv


def hex_mask_sheet(c=48):
    """Cell (j, d): terrain image j reaching in from side d, thinning out towards the centre,
    so that like terrain flows across hex sides; rows 6-11 the same with the hex frame."""
    n = len(terrain.BASE)
    tiles = Canvas(n * c, c)
    for j in range(n):
        terrain.base_tile(tiles, j * c, 0, c, j)
    cv = Canvas(n * c, 12 * c)
    m = hexes.mask(c)
    for d in range(6):
        dist = hexes.side_distance(c, d)
        for j in range(n):
            for y in range(c):
                for x in range(c):
                    i = y * c + x
                    if not m[i]:
                        continue
                    t = dist[i] / c
                    if t < 0.06 or (t < 0.16 and hexes.noise(x, y, 11) % 100 < (0.16 - t) * 1000):
                        cv.set(j * c + x, d * c + y, tiles.get(j * c + x, y))
    cv.blit(cv, 0, 0, cv.w, 6 * c, 0, 6 * c)
    for j in range(n):
        for r in range(6, 12):
            terrain.draw_frame(cv, j * c, r * c, c)
    return cv


def border_sheet(c):
    """Cell (d, k): a border line along side d of kind k (0 thin, 1 thick, 2 dashed, 3 closed
    double line), drawn in the owner colour."""
    cv = Canvas(6 * c, 4 * c)
    m = hexes.mask(c)
    for d in range(6):
        dist = hexes.side_distance(c, d)
        a, b = hexes.SIDE_CORNERS[d]
        (x0, y0), (x1, y1) = hexes.corners(c)[a], hexes.corners(c)[b]
        for k in range(4):
            for y in range(c):
                for x in range(c):
                    i = y * c + x
                    if not m[i]:
                        continue
                    t = dist[i]
                    along = ((x + 0.5 - x0) * (x1 - x0) + (y + 0.5 - y0) * (y1 - y0)) / ((x1 - x0) ** 2 + (y1 - y0) ** 2)
                    if along < 0.02 or along > 0.98:
                        continue
                    col = None
                    if k == 0 and t < max(1.5, c / 16):
                        col = OWNER
                    elif k == 1 and t < max(2.5, c / 8):
                        col = OWNER if t < max(1.5, c / 14) else OWNER_LIGHT
                    elif k == 2 and t < max(1.5, c / 12) and int(along * 6) % 2 == 0:
                        col = OWNER
                    elif k == 3 and (t < max(1.2, c / 20) or (c / 8 <= t < c / 8 + max(1.2, c / 20))):
                        col = rgb(20, 40, 150)
                    if col is not None:
                        cv.set(d * c + x, k * c + y, col)
    return cv


SUPPLY = rgb(250, 210, 40)
SUPPLY_EDGE = rgb(120, 80, 10)


def hokyu_sheet(c):
    """Cell (s, 0): supply-line dashes from the centre across the sides in s."""
    cv = Canvas(64 * c, c)
    for s in range(64):
        def piece(t, s=s):
            _spokes(t, 0, 0, c, s, SUPPLY_EDGE, max(2, c * 0.1))
            _spokes(t, 0, 0, c, s, SUPPLY, max(1, c * 0.05))
            if s:
                t.disc(c / 2, c / 2, max(1.5, c * 0.1), SUPPLY_EDGE)
                t.disc(c / 2, c / 2, max(1, c * 0.06), SUPPLY)
            terrain.clip_to_hex(t, 0, 0, c)
        in_cell(cv, s * c, 0, c, c, piece)
    return cv


def hokyu_build_sheet(c):
    """Cell (d, 0): an arc along side d towards a neighbouring supplying building."""
    cv = Canvas(6 * c, c)
    m = hexes.mask(c)
    for d in range(6):
        dist = hexes.side_distance(c, d)
        for y in range(c):
            for x in range(c):
                i = y * c + x
                if m[i] and c * 0.08 <= dist[i] < c * 0.08 + max(1.5, c * 0.07):
                    cv.set(d * c + x, y, SUPPLY if (x + y) % 3 else SUPPLY_EDGE)
    return cv


def jirai():
    """Mine signs at 48, 32 and 16 pixels side by side: land mine, then sea mine."""
    cv = Canvas(192, 48)
    for x0, c in ((0, 48), (96, 32), (160, 16)):
        u = c / 32
        cv.poly([(16 * u, 8 * u), (26 * u, 26 * u), (6 * u, 26 * u)], rgb(250, 220, 40), x0, 0)
        cv.poly([(16 * u, 12 * u), (22 * u, 23.5 * u), (10 * u, 23.5 * u)], rgb(30, 30, 30), x0, 0)
        cv.disc(x0 + 16 * u, 19 * u, 2.5 * u, rgb(250, 220, 40))
        s = x0 + c
        cv.disc(s + 16 * u, 17 * u, 7 * u, rgb(40, 40, 40))
        for (dx, dy) in ((0, -9), (0, 9), (-9, 0), (9, 0), (-6.5, -6.5), (6.5, -6.5), (-6.5, 6.5), (6.5, 6.5)):
            cv.line(s + 16 * u, 17 * u, s + (16 + dx) * u, (17 + dy) * u, rgb(40, 40, 40), max(1, 1.4 * u))
        cv.disc(s + 14 * u, 15 * u, 2 * u, rgb(150, 150, 150))
    return cv


def tochika():
    """Pillbox signs: x 0 (48), 48 (32), 80 (16); rows of c pixels: +4 night, +2 hidden, +1 frame."""
    from .palette import night
    cv = Canvas(96, 384)
    for x0, c in ((0, 48), (48, 32), (80, 16)):
        u = c / 32
        for r in range(8):
            tile = Canvas(c, c)
            tile.poly([(7 * u, 24 * u), (9 * u, 12 * u), (23 * u, 12 * u), (25 * u, 24 * u)], rgb(170, 170, 160))
            tile.rect(int(7 * u), int(12 * u), int(18 * u), max(1, int(2 * u)), rgb(200, 200, 190))
            tile.rect(int(11 * u), int(16 * u), int(10 * u), max(1, int(2.5 * u)), rgb(30, 30, 30))
            tile.rect(int(7 * u), int(24 * u), int(18 * u), max(1, int(1.5 * u)), rgb(90, 90, 84))
            if r & 1:
                terrain.draw_frame(tile, 0, 0, c)
            if r & 2:
                tile = tile.mapped(dark)
            if r & 4:
                tile = tile.mapped(night)
            cv.blit(tile, 0, 0, c, c, x0, r * c)
    return cv
