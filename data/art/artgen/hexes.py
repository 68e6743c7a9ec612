"""Hex geometry of a c x c cell: pointy-top hexagons, sides numbered as the map numbers them
(0 west, 1 south-west, 2 south-east, 3 east, 4 north-east, 5 north-west)."""
import functools


def corners(c):
    return [(c / 2, 0), (c, c / 4), (c, 3 * c / 4), (c / 2, c), (0, 3 * c / 4), (0, c / 4)]


# Corner pairs bounding each side.
SIDE_CORNERS = {0: (5, 4), 1: (4, 3), 2: (3, 2), 3: (2, 1), 4: (1, 0), 5: (0, 5)}


def side_mid(c, d):
    a, b = SIDE_CORNERS[d]
    p, q = corners(c)[a], corners(c)[b]
    return ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)


def _inside(c, x, y):
    # Pixel centre inside the hexagon (with a quarter-pixel bias so the tiles meet without gaps).
    if x < 0 or x > c or y < 0 or y > c:
        return False
    dx = abs(x - c / 2)
    return dx * 0.5 + abs(y - c / 2) <= c / 2 + 0.25 and dx <= c / 2


@functools.lru_cache(maxsize=None)
def mask(c):
    """Row-major booleans: which pixels of the cell belong to the hex."""
    return tuple(_inside(c, x + 0.5, y + 0.5) for y in range(c) for x in range(c))


@functools.lru_cache(maxsize=None)
def outline(c):
    """Hex pixels that touch a pixel outside the hex: the hex frame."""
    m = mask(c)
    out = []
    for y in range(c):
        for x in range(c):
            if not m[y * c + x]:
                continue
            edge = False
            for ddx, ddy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                xx, yy = x + ddx, y + ddy
                if not (0 <= xx < c and 0 <= yy < c) or not m[yy * c + xx]:
                    edge = True
            if edge:
                out.append((x, y))
    return tuple(out)


@functools.lru_cache(maxsize=None)
def side_distance(c, d):
    """Per pixel: distance from the hex side d (positive inside), row-major."""
    a, b = SIDE_CORNERS[d]
    (x0, y0), (x1, y1) = corners(c)[a], corners(c)[b]
    nx, ny = y1 - y0, -(x1 - x0)
    ln = (nx * nx + ny * ny) ** 0.5
    nx, ny = nx / ln, ny / ln
    cx, cy = c / 2, c / 2
    if (cx - x0) * nx + (cy - y0) * ny < 0:
        nx, ny = -nx, -ny
    return tuple((x + 0.5 - x0) * nx + (y + 0.5 - y0) * ny for y in range(c) for x in range(c))


def noise(x, y, seed):
    h = (x * 374761393 + y * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return (h ^ (h >> 16)) & 0xFFFF
