"""The results report: page backgrounds by result (won, neither, lost), the evaluation page's
labels, title, rank badges and emblems, the staff roll and the end mark."""
import math

from .canvas import Canvas, rgb, mix, MAGENTA
from . import text, words

GOLD = rgb(250, 214, 120)
LABEL = rgb(200, 214, 228)
# Top and bottom colours of the backgrounds: won, neither, lost.
SKIES = [(rgb(20, 40, 96), rgb(4, 8, 24)), (rgb(44, 50, 58), rgb(8, 10, 12)), (rgb(84, 20, 20), rgb(16, 4, 4))]


DIVIDER = rgb(120, 130, 140)
WELL = rgb(10, 12, 16)
FIGURE_WELL = rgb(24, 28, 36)
# The report's buttons (back at x 440, next at 544, 88 x 32) stand on row 480.
BUTTON_ROW = (440, 480, 632, 512)
# The bar under the pages' content: a line across the page at this row, above the buttons.
BAR_TOP = 470


def _sky(kind, bar=True):
    top, bottom = SKIES[kind]
    cv = Canvas(640, 520)
    for y in range(520):
        cv.rect(0, y, 640, 1, mix(top, bottom, (y // 8) * 8 / 519.0))
    cv.rect(0, 0, 640, 2, GOLD if kind == 0 else rgb(150, 150, 150))
    if bar:
        cv.rect(0, BAR_TOP, 640, 1, DIVIDER)
    return cv


def _button_tray(cv):
    """A dark tray in the lower right corner round the buttons only, 8 pixels clear of them: the
    evaluation's last block reaches below the bar's row on the left, so a line across the page
    would cut it."""
    x0, y0 = BUTTON_ROW[0] - 8, BUTTON_ROW[1] - 8
    cv.rect(x0, y0, 640 - x0, 520 - y0, WELL)
    cv.rect(x0, y0, 640 - x0, 1, DIVIDER)
    cv.rect(x0, y0, 1, 520 - y0, DIVIDER)


def graph_background(kind):
    """end1_bg1 (won), end3_bg1 (neither), end2_bg1 (lost): the graph area is a dark panel."""
    cv = _sky(kind)
    # The graph area; the report draws its grid at the ticks of each graph's own scale.
    cv.rect(71, 36, 500, 400, rgb(10, 12, 16))
    title = words.RESULT_TITLES[kind]
    text.draw(cv, 600 - text.width(title, 16), 12, title, GOLD, 16)
    return cv


def evaluation_background(kind):
    """end1_bg2, end3_bg2, end2_bg2: four categories down the left with their figure wells."""
    cv = _sky(kind, bar=False)
    for k, category in enumerate(words.EVAL_CATEGORIES):
        top = 100 + 100 * k
        cv.rect(16, top + 4, 288, 88, WELL)
        text.draw(cv, 24, top + 6, category, GOLD, 16)
        for i in range(3):
            y = 126 + 100 * k + 20 * i
            text.draw(cv, 40, y + 2, words.EVAL_LABELS[3 * k + i], LABEL, 12)
            cv.rect(148, y - 1, 76, 18, FIGURE_WELL)
    cv.rect(320, 136, 304, 304, WELL)
    _button_tray(cv)
    return cv


def _star(cv, cx, cy, r, c):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.42
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    cv.poly(pts, c)


LEVEL_METALS = [rgb(110, 110, 116), rgb(150, 96, 52), rgb(176, 120, 64), rgb(180, 186, 196), rgb(214, 220, 230),
                rgb(236, 196, 72)]


def rank():
    """rank.bmp: six 64 x 64 badges, level 0 to 5, with as many stars as the level."""
    cv = Canvas(64, 384)
    for level in range(6):
        top = 64 * level
        metal = LEVEL_METALS[level]
        cv.disc(32, top + 32, 28, rgb(20, 20, 24))
        cv.disc(32, top + 32, 25, metal)
        cv.ring(32, top + 32, 25, 2, mix(metal, rgb(255, 255, 255), 0.4))
        for x, y in rank_star_centres(level):
            _star(cv, 32 + x, top + 32 + y, RANK_STAR_RADIUS, RANK_STAR)
    return cv


RANK_STAR = rgb(255, 250, 230)
RANK_STAR_RADIUS = 5
RANK_FACE_RADIUS = 23  # inside the badge's ring


def rank_star_centres(level):
    """Where a badge's stars stand, from its centre: one row of up to three, more in two rows
    (three over two, two over two) so every star stays whole on the badge's face."""
    rows = [level] if level <= 3 else [level - 2, 2]
    gap = 11
    out = []
    for r, count in enumerate(rows):
        y = 0 if len(rows) == 1 else (-6 if r == 0 else 7)
        out += [((s - (count - 1) / 2.0) * gap, y) for s in range(count)]
    return out


def emblem():
    """emblem.bmp: six 320 x 240 emblems, level 0 to 5: a medal on a ribbon with the level's stars."""
    cv = Canvas(320, 1440)
    for level in range(6):
        top = 240 * level
        metal = LEVEL_METALS[level]
        cv.poly([(120, top + 8), (150, top + 8), (170, top + 110), (140, top + 110)], rgb(40, 60, 140))
        cv.poly([(200, top + 8), (170, top + 8), (150, top + 110), (180, top + 110)], rgb(150, 30, 40))
        cv.disc(160, top + 150, 80, rgb(20, 20, 24))
        cv.disc(160, top + 150, 76, metal)
        cv.ring(160, top + 150, 70, 3, mix(metal, rgb(255, 255, 255), 0.45))
        cv.ring(160, top + 150, 62, 2, mix(metal, rgb(0, 0, 0), 0.3))
        if level == 0:
            cv.rect(130, top + 146, 60, 8, mix(metal, rgb(0, 0, 0), 0.4))
        for s in range(level):
            _star(cv, 160 + (s - (level - 1) / 2.0) * 27, top + 152, 13, rgb(255, 250, 230))
    return cv


def _big_word(s, factor):
    """A word drawn at 16 pixels and enlarged, on the transparent colour."""
    small = Canvas(text.width(s, 16) + 2, 18)
    text.draw(small, 0, 0, s, GOLD, 16, shadow=rgb(40, 30, 10))
    return small.scaled(factor)


def evaluation_title():
    cv = Canvas(320, 64)
    big = _big_word(words.EVAL_TITLE, 2)
    cv.blit(big, 0, 0, big.w, big.h, (320 - big.w) // 2, 14, key=MAGENTA)
    return cv


STAFF_ROWS = 3160
# The roll rises through the whole height of the credits page (520 rows); its gaps stay well under the black panel's 400.
STAFF_PANEL = 400


def staff():
    """staff.bmp: the staff roll, 480 wide, on the transparent colour. The heading is its first
    row and the thanks its last line, and the blocks between are spread evenly, each gap well
    under the panel's height, so the panel is never left without a line for long."""
    roll = words.STAFF_ROLL
    blocks = [[(roll[0], 16, GOLD)]]
    for s in roll[1:-1]:
        if s in words.STAFF_ROLES:
            blocks.append([(s, 12, LABEL)])
        else:
            blocks[-1].append((s, 16, rgb(255, 255, 255)))
    blocks.append([(roll[-1], 16, GOLD)])

    def height(block):
        return sum(size for _, size, _ in block) + 8 * (len(block) - 1)

    cv = Canvas(480, STAFF_ROWS)
    first, last = 0, STAFF_ROWS - 16
    step = (last - first) / (len(blocks) - 1)
    for k, block in enumerate(blocks):
        # Block k is centred on its even share of the roll; the first and last touch its ends.
        y = first if k == 0 else last if k == len(blocks) - 1 else round(first + k * step - height(block) / 2)
        for s, size, colour in block:
            text.draw(cv, (480 - text.width(s, size)) // 2, y, s, colour, size, shadow=rgb(0, 0, 0))
            y += size + 8
    return cv


def end_mark():
    cv = Canvas(320, 120)
    cv.rect(100, 20, 120, 80, rgb(10, 12, 16))
    cv.rect(100, 20, 120, 2, GOLD)
    cv.rect(100, 98, 120, 2, GOLD)
    big = _big_word(words.END_MARK, 3)
    cv.blit(big, 0, 0, big.w, big.h, (320 - big.w) // 2, 33, key=MAGENTA)
    return cv


def campaign_title():
    """end_camptitle.bmp: the campaign result list's title, 480 x 56, drawn at (80, 16) on the
    black page: the words enlarged in gold between two thin rules."""
    cv = Canvas(480, 56, fill=rgb(0, 0, 0))
    cv.rect(40, 4, 400, 1, GOLD)
    cv.rect(40, 51, 400, 1, GOLD)
    small = Canvas(text.width(words.CAMPAIGN_LIST_TITLE, 16) + 2, 18, fill=rgb(0, 0, 0))
    text.draw(small, 0, 0, words.CAMPAIGN_LIST_TITLE, GOLD, 16, shadow=rgb(40, 30, 10))
    big = small.scaled(2)
    cv.blit(big, 0, 0, big.w, big.h, (480 - big.w) // 2, (56 - big.h) // 2)
    return cv


CAMPAIGN_HEADER = (150, 43)  # one layer's header: rows of 20, 20 and 3 pixels


def campaign_layer_headers():
    """end_campt.bmp: the list's layer headers, 150 x 43 each, stacked for the layers 超高空 to
    海中. The list draws a header's rows 0-20 and 20-40 as two list rows and its last 3 rows as
    the rule under them, so the name stands across the first two and a rule closes it."""
    w, h = CAMPAIGN_HEADER
    cv = Canvas(w, h * len(words.LAYERS), fill=rgb(0, 0, 0))
    for layer, name in enumerate(words.LAYERS):
        top = h * layer
        band = mix(rgb(30, 44, 80), rgb(0, 0, 0), 0.3)
        cv.rect(0, top + 4, w, 34, band)
        cv.rect(0, top + 4, w, 1, GOLD)
        cv.rect(0, top + 37, w, 1, GOLD)
        text.draw(cv, (w - text.width(name, 16)) // 2, top + 13, name, rgb(255, 255, 255), 16, shadow=rgb(0, 0, 0))
        cv.rect(8, top + 41, w - 16, 1, LABEL)
    return cv


# The results table's frame: the country table in its compact layout (two blocks of four
# country columns, 216 rows each) is drawn onto it, and it stands at (16, 36) of the page.
EJINEI_SIZE = (608, 432)
TABLE_BLOCK = 216
TABLE_CAPTION_RIGHT = 105        # captions are written in black from x 4 to 104
TABLE_COLUMN_X = [107 + 124 * k for k in range(4)]
TABLE_COLUMN_W = 122
TABLE_ROW_TOPS = [6, 27, 49, 70, 91, 112, 133, 154, 175, 196]  # rows 0-8 and the allies' row
# The countries' own colours, as the game draws their lines (side 1 + country).
TABLE_SIDE_COLOURS = [rgb(0, 80, 240), rgb(224, 0, 0), rgb(0, 160, 80), rgb(200, 160, 0), rgb(160, 0, 200),
                      rgb(0, 200, 240), rgb(240, 144, 0), rgb(240, 48, 160)]
TABLE_CAPTION_PAPER = rgb(206, 210, 218)
TABLE_CELL = rgb(14, 18, 30)


def results_table_frame():
    """ejinei.bmp: the frame of the results table. A light caption column for the black
    captions, dark cells for the white figures of each country's column, a strip of the
    country's colour in its first row, and thin rules between the rows."""
    w, h = EJINEI_SIZE
    cv = Canvas(w, h, fill=rgb(4, 6, 12))
    for block in (0, TABLE_BLOCK):
        cv.rect(0, block, TABLE_CAPTION_RIGHT, TABLE_BLOCK - 4, TABLE_CAPTION_PAPER)
        cv.rect(TABLE_CAPTION_RIGHT - 2, block, 2, TABLE_BLOCK - 4, DIVIDER)
        for k, x in enumerate(TABLE_COLUMN_X):
            country = k + (4 if block else 0)
            cv.rect(x, block, TABLE_COLUMN_W, TABLE_BLOCK - 4, TABLE_CELL)
            cv.rect(x + 2, block + 4, TABLE_COLUMN_W - 4, 16, TABLE_SIDE_COLOURS[country])
            cv.rect(x + 2, block + 4, TABLE_COLUMN_W - 4, 1, mix(TABLE_SIDE_COLOURS[country], rgb(255, 255, 255), 0.5))
        for top in TABLE_ROW_TOPS[1:]:
            y = block + top - 3
            cv.rect(2, y, TABLE_CAPTION_RIGHT - 6, 1, rgb(150, 156, 168))
            for x in TABLE_COLUMN_X:
                cv.rect(x, y, TABLE_COLUMN_W, 1, rgb(40, 46, 60))
        cv.rect(0, block + TABLE_BLOCK - 5, w, 1, GOLD if block == 0 else DIVIDER)
    return cv
