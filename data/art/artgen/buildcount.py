"""The editor's build-count window background (buildcnt.bmp): the grid, the column headings and
the building names over which the window writes its figures. The boxes lie where the window
writes: column c (sides 0-7, neutral, total) at x = 58 + 59c (+1 for the total), 53 x 12; rows
0-3 at y = 26 + 28r with their income 14 lower, rows 4-18 at 82 + 14r, the total at 349."""
from .canvas import Canvas, rgb, MAGENTA
from . import text, words

WIDTH, HEIGHT = 646, 376
COLUMNS, ROWS, INCOME_ROWS, TOTAL_ROW = 10, 20, 4, 19
BOX_W, BOX_H = 53, 12
NAME_X, NAME_W = 2, 54

BACK = rgb(112, 112, 120)
RULE = rgb(72, 72, 80)
HEAD = rgb(88, 88, 100)
INK = rgb(255, 255, 255)
FIGURE_BOX = rgb(0, 0, 0)

def building_names():
    """The building land types' names in land-table order: the window's rows 0-18."""
    return list(words.BUILD_COUNT_ROWS)


def column_x(c):
    return 58 + 59 * c + (1 if c == COLUMNS - 1 else 0)


def row_y(r):
    return 26 + 28 * r if r < INCOME_ROWS else 82 + 14 * r if r < TOTAL_ROW else 349


def _squeezed(cv, x, y, w, h, s, colour):
    """s at 12 pixels, narrowed sideways (nearest pixel) when it is wider than w: a long name
    stays whole in the name column."""
    text.DRAWN.append(s)
    pts = text._mask(s, 12)
    if not pts:
        return
    left = min(px for px, _ in pts)
    ink = max(px for px, _ in pts) + 1 - left
    f = min(1.0, (w - 1) / float(ink))
    for (px, py) in pts:
        cv.set(x + int((px - left) * f), y + (h - 12) // 2 + py, colour)


def buildcnt():
    cv = Canvas(WIDTH, HEIGHT, fill=BACK)
    cv.rect(0, 0, WIDTH, 22, HEAD)
    heads = list(words.COUNTRY_MARKS) + list(words.BUILD_COUNT_HEADS)
    for c in range(COLUMNS):
        text.draw_centred(cv, column_x(c), 4, BOX_W, 16, heads[c], INK)
        cv.rect(column_x(c) - 3, 0, 1, HEIGHT, RULE)
    names = building_names() + [words.BUILD_COUNT_HEADS[-1]]
    for r in range(ROWS):
        y = row_y(r)
        if r < TOTAL_ROW and r >= len(names) - 1:
            continue
        cv.rect(0, y - 1, WIDTH, 1, RULE)
        _squeezed(cv, NAME_X, y, NAME_W, BOX_H, names[r], INK)
        for c in range(COLUMNS):
            cv.rect(column_x(c), y, BOX_W, BOX_H, FIGURE_BOX)
        if r < INCOME_ROWS or r == TOTAL_ROW:
            _squeezed(cv, NAME_X + 24, y + 14, NAME_W - 24, BOX_H, words.BUILD_COUNT_INCOME, INK)
            for c in range(COLUMNS):
                cv.rect(column_x(c), y + 14, BOX_W, BOX_H, FIGURE_BOX)
    return cv
