"""Building tiles (kinds 12 and up), bridges and their owner-coloured overlays.

Each building is a list of shapes in a 32-unit cell; shapes whose role starts with "own"
are the parts the colour filter turns into the owner's colour."""
from .canvas import Canvas, rgb, shade, MAGENTA, in_cell
from . import hexes, terrain
from .palette import OWNER, OWNER_LIGHT, OWNER_DARK

NEUTRAL = {"own": rgb(196, 196, 196), "own_l": rgb(232, 232, 232), "own_d": rgb(150, 150, 150)}
OWNED = {"own": OWNER, "own_l": OWNER_LIGHT, "own_d": OWNER_DARK}
ROLES = {"wall": rgb(204, 204, 204), "wall_d": rgb(140, 140, 140), "dark": rgb(64, 64, 64),
         "black": rgb(24, 24, 24), "win": rgb(96, 96, 96), "white": rgb(250, 250, 250),
         "metal": rgb(168, 168, 168), "pave": rgb(120, 120, 120), "line": rgb(236, 236, 236)}

R, P, D, L = "rect", "poly", "disc", "line"


def star(cx, cy, r):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.42
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def flag(x, y):
    return [(L, x, y, x, y + 11, 1.2, "dark"), (R, x + 0.6, y, x + 7, y + 4.5, "own")]


def block(x0, y0, x1, y1, roof="own"):
    return [(R, x0, y0, x1, y1, "wall"), (R, x1 - 1.6, y0, x1, y1, "wall_d"),
            (R, x0, y0 - 2, x1, y0, roof)] + [(R, x0 + 1.5, y, x1 - 2.5, y + 1.2, "win") for y in range(int(y0 + 2), int(y1 - 1), 3)]


def factory(x0, y0, x1, y1):
    n = 3
    w = (x1 - x0) / n
    s = [(R, x0, y0, x1, y1, "wall"), (R, x0, y1 - 1.5, x1, y1, "wall_d")]
    for i in range(n):
        s.append((P, [(x0 + i * w, y0), (x0 + i * w + w, y0 - 4), (x0 + i * w + w, y0)], "own"))
    return s


# Ground under each building: a base image number and an optional water half.
BUILDINGS = [
    ("capital", 0, block(6, 14, 26, 26, "own_d") + [(D, 16, 12, 6, "own"), (R, 10, 12, 22, 14, "wall"),
                                                    (P, star(16, 12, 3.5), "white")] + flag(16, 1)),
    ("large city", 0, block(4, 12, 12, 26) + block(13, 6, 20, 26) + block(21, 10, 28, 26)),
    ("medium city", 0, block(6, 13, 14, 25) + block(15, 9, 24, 25)),
    ("small city", 0, [(R, 7, 16, 15, 24, "wall"), (P, [(6, 16), (11, 10), (16, 16)], "own"),
                       (R, 17, 18, 25, 25, "wall"), (P, [(16, 18), (21, 12), (26, 18)], "own"),
                       (R, 10, 19, 12, 24, "dark"), (R, 20, 21, 22, 25, "dark")]),
    ("airport", 0, [(P, [(3, 22), (25, 6), (29, 10), (7, 26)], "pave"), (L, 8, 22, 24, 10, 0.8, "line"),
                    (R, 20, 17, 25, 27, "wall"), (R, 18, 13, 27, 17, "own"), (R, 19, 14, 26, 16, "black")]),
    ("port", 19, [(R, 2, 16, 30, 30, "pave"), (R, 4, 14, 28, 17, "wall_d"), (L, 10, 6, 10, 16, 1.6, "own"),
                  (L, 10, 6, 20, 6, 1.6, "own"), (L, 18, 6, 18, 12, 0.8, "dark"), (R, 14, 19, 26, 25, "wall"),
                  (R, 14, 17, 26, 19, "own_d")]),
    ("factory", 0, factory(5, 15, 24, 26) + [(R, 24, 6, 27, 26, "wall_d"), (D, 27, 5, 2.5, "metal")]),
    ("base", 0, [(R, 5, 12, 27, 26, "pave"), (R, 5, 12, 27, 13, "dark"), (R, 5, 25, 27, 26, "dark"),
                 (R, 5, 12, 6, 26, "dark"), (R, 26, 12, 27, 26, "dark"), (R, 8, 16, 18, 23, "wall"),
                 (R, 8, 15, 18, 16.5, "own_d")] + flag(21, 8)),
    ("bridge", 19, []),
    ("oil field", 8, [(L, 8, 24, 12, 6, 1.2, "dark"), (L, 16, 24, 12, 6, 1.2, "dark"), (L, 9, 18, 15, 18, 0.9, "dark"),
                      (L, 10, 12, 14, 12, 0.9, "dark"), (D, 22, 20, 5, "own"), (R, 17, 20, 27, 25, "own"),
                      (R, 18, 18, 26, 19.4, "own_l"), (D, 12, 4.5, 1.5, "black")]),
    ("power plant", 0, [(P, [(6, 26), (8, 16), (6, 8), (16, 8), (14, 16), (16, 26)], "wall"),
                        (R, 6, 7, 16, 9, "wall_d"), (D, 11, 5, 3, "white"), (R, 17, 16, 28, 26, "wall"),
                        (R, 17, 14, 28, 16, "own"), (D, 22.5, 21, 2.6, "own"), (D, 22.5, 21, 1.1, "white")]),
    ("missile base", 0, [(D, 16, 20, 9, "pave"), (D, 16, 20, 6, "dark"), (P, [(16, 2), (19, 7), (19, 22), (13, 22), (13, 7)], "own"),
                         (P, [(13, 18), (10, 23), (13, 22)], "own_d"), (P, [(19, 18), (22, 23), (19, 22)], "own_d"),
                         (R, 13, 8, 19, 9.5, "white")]),
    ("arms factory", 0, factory(4, 14, 22, 26) + [(R, 18, 19, 29, 24, "own_d"), (R, 21, 16, 26, 19, "own_d"),
                                                 (L, 26, 17.5, 31, 15, 1.3, "black")]),
    ("dam", 19, [(P, [(2, 14), (30, 14), (28, 19), (4, 19)], "wall"), (R, 3, 13, 29, 14.6, "own"),
                 (R, 6, 19, 26, 22, "wall_d"), (L, 10, 19, 10, 28, 1.4, "line"), (L, 22, 19, 22, 28, 1.4, "line")]),
    ("tunnel", 5, [(D, 16, 21, 7, "wall_d"), (R, 9, 21, 23, 29, "wall_d"), (D, 16, 21, 5, "black"),
                   (R, 11, 21, 21, 29, "black"), (R, 9, 13.5, 23, 15.2, "own"), (R, 6, 27, 26, 29, "pave")]),
    ("fortress", 0, [(P, star(16, 18, 13) if False else [(16, 6), (20, 12), (28, 14), (23, 20), (24, 28), (16, 24), (8, 28), (9, 20), (4, 14), (12, 12)], "wall_d"),
                     (P, [(16, 10), (19, 14), (24, 15.5), (20.5, 19.5), (21, 24.5), (16, 22), (11, 24.5), (11.5, 19.5), (8, 15.5), (13, 14)], "wall"),
                     (R, 13, 15, 19, 21, "own")] + flag(16, 3)),
    ("village", 0, [(R, 9, 17, 15, 23, "wall"), (P, [(8, 17), (12, 13), (16, 17)], "own"),
                    (R, 18, 20, 23, 25, "wall"), (P, [(17, 20), (20.5, 16.5), (24, 20)], "own")]),
    ("heliport", 0, [(D, 16, 18, 9, "pave"), (D, 16, 18, 7.5, "own"), (D, 16, 18, 6, "pave"),
                     (R, 12, 13, 14, 23, "line"), (R, 18, 13, 20, 23, "line"), (R, 12, 17, 20, 19, "line")]),
    ("naval base", 19, [(R, 2, 18, 30, 30, "pave"), (R, 6, 8, 9, 18, "wall_d"), (R, 14, 8, 17, 18, "wall_d"),
                        (R, 22, 8, 25, 18, "wall_d"), (R, 10, 21, 24, 26, "wall"), (R, 10, 19, 24, 21, "own")] + flag(27, 12)),
    ("air base", 0, [(R, 3, 18, 29, 23, "pave"), (L, 5, 20.5, 27, 20.5, 0.8, "line"), (P, [(6, 16), (10, 9), (16, 9), (20, 16)], "wall_d"),
                     (R, 8, 12, 18, 16, "black"), (P, [(21, 8), (25, 13), (29, 13), (27, 9)], "own")]),
    ("radar station", 0, [(R, 14, 14, 18, 26, "wall_d"), (P, [(7, 6), (25, 14), (22, 18), (9, 12)], "own"),
                          (L, 16, 14, 16, 9, 1.2, "dark"), (R, 10, 24, 22, 27, "wall")]),
    ("supply depot", 0, [(R, 5, 15, 14, 25, "own_d"), (R, 15, 15, 24, 25, "own"), (R, 10, 9, 19, 15, "own_l"),
                         (L, 5, 20, 24, 20, 0.8, "dark"), (L, 10, 12, 19, 12, 0.8, "dark")]),
    ("desert city", 7, block(6, 13, 14, 25, "own") + block(16, 10, 25, 25, "own")),
    ("snow city", 11, block(6, 13, 14, 25) + block(16, 10, 25, 25)),
    ("harbour town", 19, [(R, 2, 16, 30, 30, "pave")] + block(6, 14, 14, 26) + block(17, 11, 25, 26)),
    ("oil platform", 20, [(R, 6, 14, 26, 18, "own"), (L, 9, 18, 9, 28, 1.4, "dark"), (L, 23, 18, 23, 28, 1.4, "dark"),
                          (L, 16, 4, 12, 14, 1.0, "dark"), (L, 16, 4, 20, 14, 1.0, "dark"), (R, 8, 11, 14, 14, "wall")]),
    ("headquarters", 0, [(R, 6, 12, 26, 26, "wall"), (R, 6, 10, 26, 12, "own"), (R, 13, 18, 19, 26, "dark"),
                         (P, star(16, 15, 3), "own")] + flag(8, 1)),
]

WATER_HALF = {19, 20}


def _ground(cv, ox, oy, c, image, name):
    terrain.base_tile(cv, ox, oy, c, image if image not in WATER_HALF else 0)
    if image in WATER_HALF:
        # Half land, half water: ports, dams, bridges and platforms stand at the shore.
        base = terrain.BASE[image]
        m = hexes.mask(c)
        full = name in ("bridge", "oil platform")
        for y in range(c):
            for x in range(c):
                if m[y * c + x] and (full or y < c * 0.55 + (x - c / 2) * 0.1):
                    n = hexes.noise(x, y, 5) % 9
                    cv.set(ox + x, oy + y, base[2] if n == 0 else shade(base[1], 1.04 - 0.1 * (y * 4 // c) / 3))


def _shapes(cv, ox, oy, c, shapes, colours):
    u = c / 32.0
    for s in shapes:
        kind, role = s[0], s[-1]
        col = colours.get(role) or ROLES[role]
        if kind == R:
            x0, y0, x1, y1 = s[1:5]
            cv.rect(ox + int(round(x0 * u)), oy + int(round(y0 * u)),
                    max(1, int(round((x1 - x0) * u))), max(1, int(round((y1 - y0) * u))), col)
        elif kind == P:
            cv.poly([(x * u, y * u) for (x, y) in s[1]], col, ox, oy)
        elif kind == D:
            cv.disc(ox + s[1] * u, oy + s[2] * u, max(0.8, s[3] * u), col)
        elif kind == L:
            cv.line(ox + s[1] * u, oy + s[2] * u, ox + s[3] * u, oy + s[4] * u, col, max(1.0, s[5] * u))


def _ruin(cv, ox, oy, c, image, clear_to):
    """The destroyed look: upper part gone, scorched, rubble."""
    cut = int(c * 0.36)
    for y in range(cut):
        for x in range(c):
            cv.set(ox + x, oy + y, MAGENTA)
    if clear_to is not None:
        top = Canvas(c, c)
        _ground(top, 0, 0, c, BUILDINGS[image][1], BUILDINGS[image][0])
        cv.blit(top, 0, 0, c, cut, ox, oy, key=MAGENTA)
    u = c / 32.0
    for (x, y, r) in ((11, 17, 2.2), (21, 21, 2.6)):
        cv.disc(ox + x * u, oy + y * u, r * u, rgb(40, 36, 32))
    for (x, y) in ((8, 21), (13, 19), (19, 24), (24, 18), (11, 26)):
        cv.rect(ox + int(x * u), oy + int(y * u), max(1, int(2 * u)), max(1, int(1.5 * u)), rgb(150, 140, 126))


def build_sheet(c):
    """Four rows of 27 cells: picture, owner parts, destroyed picture, its owner parts."""
    n = len(BUILDINGS)
    cv = Canvas(n * c, 4 * c)
    for i, (name, under, shapes) in enumerate(BUILDINGS):
        x = i * c

        def picture(t, owned, ruined, i=i, under=under, name=name, shapes=shapes):
            if not owned:
                _ground(t, 0, 0, c, under, name)
            _shapes(t, 0, 0, c, shapes, OWNED if owned else NEUTRAL)
            if ruined:
                _ruin(t, 0, 0, c, i, None if owned else True)
            terrain.clip_to_hex(t, 0, 0, c)
        for r, (owned, ruined) in enumerate(((False, False), (True, False), (False, True), (True, True))):
            in_cell(cv, x, r * c, c, c, lambda t, o=owned, rr=ruined: picture(t, o, rr))
    return cv


# Bridge pieces: deck direction (as hex sides joined) for each of the nine columns.
BRIDGE_AXES = [(0, 3), (1, 4), (2, 5), (0, 3), (1, 4), (2, 5), (0, 3), (1, 4), (2, 5)]


def _bridge(cv, ox, oy, c, col, owned, broken, pontoon=False):
    a, b = BRIDGE_AXES[col]
    (x0, y0), (x1, y1) = hexes.side_mid(c, a), hexes.side_mid(c, b)
    rail = OWNER if owned else rgb(210, 210, 210)
    deck = rgb(150, 150, 150) if not pontoon else rgb(128, 128, 128)
    w = c * (0.3 if col < 3 else 0.38 if col < 6 else 0.26)
    if broken:
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        cv.line(x0, y0, x0 + (mx - x0) * 0.6, y0 + (my - y0) * 0.6, rail, w, ox, oy)
        cv.line(x0, y0, x0 + (mx - x0) * 0.6, y0 + (my - y0) * 0.6, deck, w * 0.65, ox, oy)
        cv.line(x1, y1, x1 + (mx - x1) * 0.6, y1 + (my - y1) * 0.6, rail, w, ox, oy)
        cv.line(x1, y1, x1 + (mx - x1) * 0.6, y1 + (my - y1) * 0.6, deck, w * 0.65, ox, oy)
        cv.disc(ox + mx, oy + my, c * 0.08, rgb(40, 40, 40))
    else:
        cv.line(x0, y0, x1, y1, rail, w, ox, oy)
        cv.line(x0, y0, x1, y1, deck, w * 0.65, ox, oy)
        if pontoon:
            for t in (0.2, 0.5, 0.8):
                cv.disc(ox + x0 + (x1 - x0) * t, oy + y0 + (y1 - y0) * t, c * 0.07, rgb(70, 70, 70))
        elif col >= 6:
            cv.line(x0 + (x1 - x0) * 0.5, y0 + (y1 - y0) * 0.5, x0 + (x1 - x0) * 0.5, y0 + (y1 - y0) * 0.5, rgb(230, 230, 230), w * 0.25, ox, oy)


def bridge_sheet(c):
    """Six rows of 9 cells: neutral, owned, broken neutral, broken owned, temporary bridge and
    temporary bridge with the hex frame; magenta around the deck."""
    cv = Canvas(9 * c, 6 * c)
    for i in range(9):
        x = i * c
        for r, (owned, broken, pontoon) in enumerate(((False, False, False), (True, False, False), (False, True, False),
                                                      (True, True, False), (False, False, True), (False, False, True))):
            def piece(t, i=i, r=r, owned=owned, broken=broken, pontoon=pontoon):
                _bridge(t, 0, 0, c, i, owned, broken, pontoon)
                terrain.clip_to_hex(t, 0, 0, c)
                if r == 5:
                    terrain.draw_frame(t, 0, 0, c)
            in_cell(cv, x, r * c, c, c, piece)
    return cv
