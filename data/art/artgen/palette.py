"""Colours shared by every picture: the owner hue, side colours, day, night and dark looks."""
from .canvas import rgb, split, mix, MAGENTA

# Recoloured pictures draw their owner parts in this blue: the colour filter turns it by the
# side's hue angle (side 0, "BLUE", turns it by 0 degrees).
OWNER = rgb(40, 80, 230)
OWNER_LIGHT = rgb(110, 150, 250)
OWNER_DARK = rgb(20, 40, 150)

# Default hue angles of sides 0-7 (the built-in custom colour table).
SIDE_HUES = [0, 130, 255, 200, 60, 330, 170, 80]


def rotate_hue(angle, c):
    """The colour filter's hue rotation, so that pre-coloured pictures match recoloured ones."""
    r, g, b = split(c)
    mx, mn = max(r, g, b), min(r, g, b)
    d = mx - mn
    if d <= 0:
        return c
    s = (d * 255) // mx

    def div(a, b):
        q = abs(a) // abs(b)
        return q if (a >= 0) == (b >= 0) else -q
    if r == mx:
        h = div((g - b) * 255, d) + (1536 if b > g else 0)
    elif g == mx:
        h = div((b - r) * 255, d) + 512
    else:
        h = div((r - g) * 255, d) + 1024
    k = (angle * 1536) // 360
    H = float(h + k)
    if H >= 1536:
        H -= 1536
    sector = int(H * 0.00390625)
    base = {0: (255, H, 0), 1: (512 - H, 255, 0), 2: (0, 255, H - 512), 3: (0, 1024 - H, 255),
            4: (H - 1024, 0, 255), 5: (255, 0, 1536 - H)}.get(sector, (255, 0, 0))
    W = 255 - s
    k255 = 0.00392156862745098
    out = [int((((255 - ch) * W * k255) + ch) * mx * k255) for ch in base]
    return rgb(*out)


def side_colour(side, c=OWNER):
    return rotate_hue(SIDE_HUES[side], c)


def night(c):
    r, g, b = split(c)
    v = rgb(r * 0.42 + 6, g * 0.48 + 8, b * 0.62 + 22)
    return v if v != MAGENTA else rgb(100, 0, 100)


def dark(c):
    r, g, b = split(c)
    grey = (r * 30 + g * 59 + b * 11) / 100
    return rgb((r * 0.65 + grey * 0.35) * 0.62, (g * 0.65 + grey * 0.35) * 0.62, (b * 0.65 + grey * 0.35) * 0.62)


def dark_night(c):
    return night(dark(c))


def acted(c):
    """Troops that have acted: paler and flatter, the hue kept for the recolouring."""
    r, g, b = split(c)
    grey = (r + g + b) / 3
    return rgb((r * 0.7 + grey * 0.3) * 0.85, (g * 0.7 + grey * 0.3) * 0.85, (b * 0.7 + grey * 0.3) * 0.85)


VARIANTS = {"": None, "n": night, "_d": dark, "_dn": dark_night}
