"""Pictographs of the editor's tool window strips (btn16x16, btn20x20, btn26x26): one small
drawing per button, in the order the tool window takes the cells, drawn in light colours on
the button face; pushed looks are moved one pixel, disabled looks greyed."""
import math

from .canvas import Canvas, rgb, mix, split, MAGENTA

INK = rgb(236, 240, 244)
DIM = rgb(170, 180, 190)
GREEN = rgb(110, 190, 90)
DARK_GREEN = rgb(50, 120, 50)
BROWN = rgb(170, 130, 80)
BLUE = rgb(90, 150, 230)
RED = rgb(235, 80, 70)
YELLOW = rgb(250, 210, 80)
OLIVE = rgb(150, 160, 90)
PAPER = rgb(235, 228, 200)
GREY = rgb(140, 146, 152)


def _hex_points(cx, cy, r):
    """A pointy-topped hex of circumradius r, as the map draws its cells."""
    return [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
            for a in (-90, -30, 30, 90, 150, 210)]


def _hex(cv, cx, cy, r, fill=None, edge=None):
    pts = _hex_points(cx, cy, r)
    if fill is not None:
        cv.poly(pts, fill)
    if edge is not None:
        for i in range(6):
            (ax, ay), (bx, by) = pts[i], pts[(i + 1) % 6]
            cv.line(ax, ay, bx, by, edge, 1.0)


def _tank(cv, x, y, s, c):
    """A side view of a tank in a box of 12s by 7s at (x, y)."""
    cv.rect(x + int(1 * s), y + int(4 * s), int(10 * s), int(3 * s), c)          # tracks
    cv.rect(x, y + int(4 * s) + 1, int(12 * s), max(1, int(2 * s)), c)
    cv.rect(x + int(3 * s), y + int(1.5 * s), int(5 * s), int(2.5 * s) + 1, c)   # turret
    cv.line(x + 7.5 * s, y + 2.5 * s, x + 12 * s, y + 1.2 * s, c, max(1.0, 1.2 * s))  # gun
    for k in range(4):
        cv.set(x + int(2 * s) + int(k * 2.5 * s), y + int(6 * s), mix(c, rgb(0, 0, 0), 0.55))


def _tag(cv, x, y, w, h, c, hole=MAGENTA):
    cv.poly([(x + 3, y), (x + w, y), (x + w, y + h), (x + 3, y + h), (x, y + h / 2.0)], c)
    cv.disc(x + 3.5, y + h / 2.0, 1.0, hole)


def _mine(cv, cx, cy, r, body, spike):
    for a in range(0, 360, 45):
        t = math.radians(a)
        cv.line(cx, cy, cx + (r + 2) * math.cos(t), cy + (r + 2) * math.sin(t), spike, 1.0)
    cv.disc(cx, cy, r, body)
    cv.set(int(cx - r / 2), int(cy - r / 2), INK)


def _list(cv, x, y, w, h, rows, c):
    """A sheet of paper with ruled rows."""
    cv.rect(x, y, w, h, PAPER)
    cv.frame(x, y, w, h, c)
    for k in range(rows):
        cv.rect(x + 2, y + 3 + k * 3, w - 4, 1, GREY)


def _grid(cv, x, y, w, h, cols, rows, c):
    cv.frame(x, y, w, h, c)
    for k in range(1, cols):
        cv.rect(x + k * (w - 1) // cols, y, 1, h, c)
    for k in range(1, rows):
        cv.rect(x, y + k * (h - 1) // rows, w, 1, c)


def _arrow(cv, x0, y0, x1, y1, c, width=1.5):
    cv.line(x0, y0, x1, y1, c, width)
    a = math.atan2(y1 - y0, x1 - x0)
    for d in (150, -150):
        t = a + math.radians(d)
        cv.line(x1, y1, x1 + 4 * math.cos(t), y1 + 4 * math.sin(t), c, width)


def _flag(cv, x, y, c):
    cv.rect(x, y, 1, 12, INK)
    cv.poly([(x + 1, y), (x + 8, y + 2.5), (x + 1, y + 5)], c)


def _star(cv, cx, cy, r, c):
    pts = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.45
        t = math.radians(-90 + 36 * k)
        pts.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
    cv.poly(pts, c)


def _building(cv, x, y, c):
    cv.rect(x, y + 4, 5, 9, c)
    cv.rect(x + 6, y, 5, 13, c)
    for k in range(3):
        cv.set(x + 2, y + 6 + 2 * k, rgb(60, 70, 80))
        cv.set(x + 8, y + 2 + 3 * k, rgb(60, 70, 80))


# The 20-pixel strip, cell by cell: the window buttons first, then the toggles of the top row
# and the brush and underlay buttons, as the tool window creates them.
def _hq(cv):
    cv.rect(2, 3, 16, 13, rgb(60, 140, 70))
    cv.rect(2, 11, 7, 5, BLUE)
    cv.rect(12, 4, 5, 4, BROWN)
    cv.frame(6, 6, 8, 6, YELLOW)
    cv.frame(2, 3, 16, 13, INK)


def _land_palette(cv):
    for k, c in enumerate((GREEN, DARK_GREEN, BROWN, BLUE)):
        _hex(cv, 6 + (k % 2) * 8, 6 + (k // 2) * 8, 4.2, c)


def _troop_palette(cv):
    _grid(cv, 2, 2, 16, 16, 2, 2, DIM)
    _tank(cv, 4, 5, 1.0, INK)
    _tank(cv, 4, 12, 0.9, BLUE)


def _border_palette(cv):
    _grid(cv, 2, 2, 16, 16, 2, 2, DIM)
    cv.line(3, 15, 17, 5, RED, 2.0)


def _mine_palette(cv):
    _grid(cv, 2, 2, 16, 16, 2, 2, DIM)
    _mine(cv, 10, 10, 3.2, rgb(120, 100, 80), INK)


def _build_count(cv):
    _building(cv, 2, 4, DIM)
    for k, h in enumerate((5, 9, 7)):
        cv.rect(13 + 2 * k, 17 - h, 2, h, YELLOW if k != 1 else GREEN)
    cv.rect(2, 17, 17, 1, INK)


def _troop_list(cv):
    _list(cv, 7, 2, 11, 16, 5, DIM)
    _tank(cv, 1, 11, 0.6, INK)
    cv.rect(1, 13, 8, 5, MAGENTA)
    _tank(cv, 1, 12, 0.7, BLUE)


def _weapon_list(cv):
    _list(cv, 7, 2, 11, 16, 5, DIM)
    cv.line(1, 15, 10, 9, INK, 2.0)  # a gun barrel
    cv.rect(2, 14, 3, 4, INK)


def _label_list(cv):
    _list(cv, 7, 2, 11, 16, 5, DIM)
    _tag(cv, 1, 11, 8, 6, YELLOW)


def _troop_label_list(cv):
    _list(cv, 7, 2, 11, 16, 5, DIM)
    _flag(cv, 2, 6, RED)


def _land_info(cv):
    _hex(cv, 10, 10, 8, GREEN, INK)
    cv.rect(9, 5, 2, 2, INK)
    cv.rect(9, 8, 2, 7, INK)


def _move_table(cv):
    _grid(cv, 2, 2, 16, 16, 3, 3, DIM)
    _arrow(cv, 4, 15, 15, 5, INK, 1.8)


def _evade_table(cv):
    _grid(cv, 2, 2, 16, 16, 3, 3, DIM)
    cv.poly([(5, 5), (15, 5), (15, 10), (10, 16), (5, 10)], BLUE)
    cv.poly([(7, 7), (13, 7), (13, 10), (10, 13.5), (7, 10)], INK)


def _transport(cv):
    _hex(cv, 10, 12, 7, GREEN)
    cv.poly([(1, 8), (19, 8), (16, 12), (4, 12)], INK)  # a ship's hull
    cv.rect(8, 4, 4, 4, INK)


def _mode_terrain(cv):
    cv.poly([(1, 16), (8, 4), (15, 16)], BROWN)
    cv.poly([(6, 7.5), (8, 4), (10, 7.5)], INK)
    cv.disc(15, 10, 3.5, DARK_GREEN)
    cv.rect(14, 13, 2, 4, BROWN)
    cv.rect(1, 16, 18, 2, GREEN)


def _mode_troop(cv):
    _tank(cv, 3, 5, 1.2, INK)


def _mode_reinforce(cv):
    _tank(cv, 1, 8, 1.0, INK)
    cv.rect(14, 2, 2, 8, YELLOW)
    cv.rect(11, 5, 8, 2, YELLOW)


def _mode_label(cv):
    _tag(cv, 3, 5, 14, 10, YELLOW)


def _mode_border(cv):
    _hex(cv, 10, 10, 8, None, DIM)
    cv.line(4, 14, 10, 18, RED, 2.0)
    cv.line(10, 18, 16, 14, RED, 2.0)
    cv.line(16, 14, 16, 6, RED, 2.0)


def _mode_mine(cv):
    _mine(cv, 10, 10, 4.5, rgb(120, 100, 80), INK)


def _mode_campaign(cv):
    for k in range(0, 16, 3):
        cv.rect(2 + k, 2, 2, 1, DIM)
        cv.rect(2 + k, 17, 2, 1, DIM)
        cv.rect(2, 2 + k, 1, 2, DIM)
        cv.rect(17, 2 + k, 1, 2, DIM)
    _flag(cv, 7, 4, BLUE)


def _hex_frame(cv):
    _hex(cv, 10, 10, 8.5, None, INK)


def _zoom(n):
    def draw(cv):
        if n == 1:
            _hex(cv, 10, 10, 8, GREEN, INK)
            return
        r = 9.0 / n
        w = r * math.sqrt(3)
        for row in range(n + 1):
            for col in range(n + 1):
                cx = 1 + w / 2 + col * w + (w / 2 if row % 2 else 0)
                cy = 1 + r + row * r * 1.5
                if cx + w / 2 <= 20 and cy + r * 0.5 <= 20:
                    _hex(cv, cx, cy, r - 0.3, GREEN, DARK_GREEN)
    return draw


def _show_troops(cv):
    _tank(cv, 1, 2, 0.8, INK)
    _tank(cv, 8, 8, 0.8, BLUE)
    _tank(cv, 2, 13, 0.8, RED)


def _show_labels(cv):
    _hex(cv, 10, 10, 8, GREEN)
    _tag(cv, 3, 7, 14, 7, YELLOW)


def _show_victory(cv):
    _hex(cv, 10, 10, 8, GREEN)
    _star(cv, 10, 10.5, 7, YELLOW)


def _show_borders(cv):
    _hex(cv, 6, 10, 5.5, GREEN)
    _hex(cv, 15, 10, 5.5, GREEN)
    cv.line(10.5, 2, 10.5, 18, RED, 2.0)


def _single_hex(cv):
    _hex(cv, 10, 10, 6, GREEN, INK)


def _mega_hex(cv):
    r = 3.6
    w = r * math.sqrt(3)
    for dx, dy in ((0, 0), (w, 0), (-w, 0), (w / 2, 1.5 * r), (-w / 2, 1.5 * r), (w / 2, -1.5 * r),
                   (-w / 2, -1.5 * r)):
        _hex(cv, 10 + dx, 10 + dy, r - 0.2, GREEN, DARK_GREEN)


def _underlay_only(cv):
    cv.rect(2, 3, 16, 14, PAPER)
    cv.line(3, 13, 8, 8, GREY, 1.0)
    cv.line(8, 8, 12, 11, GREY, 1.0)
    cv.line(12, 11, 17, 5, GREY, 1.0)
    cv.frame(2, 3, 16, 14, INK)


def _map_only(cv):
    cv.rect(2, 3, 16, 14, GREEN)
    cv.rect(2, 11, 8, 6, BLUE)
    cv.rect(11, 4, 6, 5, BROWN)
    cv.frame(2, 3, 16, 14, INK)


def _see_through(cv):
    cv.rect(2, 2, 12, 11, PAPER)
    for y in range(7, 18):
        for x in range(6, 18):
            c = mix(GREEN, PAPER, 0.5) if (x < 14 and y < 13) else GREEN
            cv.set(x, y, c)
    cv.frame(2, 2, 12, 11, INK)
    cv.frame(6, 7, 12, 11, INK)


# The 26-pixel strip: drawing kinds, then the troop tools.
def _pen(cv):
    cv.line(6, 20, 19, 7, YELLOW, 3.5)
    cv.line(17, 9, 20, 6, RED, 3.5)
    cv.poly([(3.5, 22.5), (4.5, 18), (8, 21.5)], INK)


def _line(cv):
    cv.line(5, 20, 21, 6, INK, 2.0)
    cv.disc(5, 20, 2.2, YELLOW)
    cv.disc(21, 6, 2.2, YELLOW)


def _box(cv):
    cv.rect(5, 7, 16, 12, GREEN)
    cv.frame(5, 7, 16, 12, INK)


def _fill(cv):
    cv.poly([(5, 12), (12, 5), (19, 12), (12, 19)], INK)
    cv.poly([(7.5, 12), (12, 7.5), (16.5, 12)], GREEN)
    cv.line(19, 13, 21, 19, GREEN, 2.5)
    cv.rect(3, 21, 20, 2, GREEN)


def _copy(cv):
    cv.rect(4, 4, 12, 13, DIM)
    cv.frame(4, 4, 12, 13, INK)
    cv.rect(10, 9, 12, 13, PAPER)
    cv.frame(10, 9, 12, 13, INK)
    for k in range(3):
        cv.rect(12, 12 + 3 * k, 8, 1, GREY)


def _erase(cv):
    cv.poly([(4, 16), (13, 7), (21, 15), (12, 24)], rgb(240, 150, 170))
    cv.poly([(4, 16), (8.5, 11.5), (16.5, 19.5), (12, 24)], INK)
    cv.rect(3, 23, 20, 1, DIM)


def _troop_place(cv):
    _arrow(cv, 13, 2, 13, 11, YELLOW, 2.0)
    _tank(cv, 4, 13, 1.5, INK)


def _troop_move(cv):
    _tank(cv, 2, 4, 1.2, DIM)
    _arrow(cv, 6, 19, 22, 19, YELLOW, 2.0)
    _tank(cv, 10, 8, 1.2, INK)


def _troop_delete(cv):
    _tank(cv, 4, 7, 1.5, INK)
    cv.line(4, 4, 22, 22, RED, 2.5)
    cv.line(22, 4, 4, 22, RED, 2.5)


# The troop palette's altitude filters: where the troops of each layer are, from the highest
# sky down to under the sea.
def _jet(cv, x, y, c):
    cv.poly([(x, y + 2), (x + 10, y + 1), (x + 12, y + 2), (x + 10, y + 3)], c)
    cv.poly([(x + 4, y + 2), (x + 7, y - 2), (x + 8, y + 2)], c)
    cv.poly([(x + 4, y + 2), (x + 7, y + 6), (x + 8, y + 2)], c)


def _ground_line(cv):
    cv.line(1, 17.5, 18, 17.5, BROWN, 1.0)


def _alt_very_high(cv):
    for x in range(1, 18, 4):
        cv.line(x, 1.5, x + 2, 1.5, BLUE, 1.0)
    _jet(cv, 3, 4, INK)
    _ground_line(cv)


def _alt_high(cv):
    _jet(cv, 3, 7, INK)
    _ground_line(cv)


def _alt_low(cv):
    cv.disc(9, 12, 3, INK)
    cv.line(12, 12, 17, 11, INK, 1.0)
    cv.line(3, 8.5, 15, 8.5, INK, 1.0)
    cv.line(9, 8.5, 9, 10, INK, 1.0)
    _ground_line(cv)


def _alt_ground(cv):
    _tank(cv, 3, 8, 1.1, INK)
    _ground_line(cv)


def _alt_surface(cv):
    cv.poly([(2, 9), (18, 9), (15, 13), (5, 13)], INK)
    cv.rect(8, 6, 4, 3, INK)
    cv.line(1, 14.5, 18, 14.5, BLUE, 1.0)


def _alt_under_water(cv):
    cv.line(1, 4.5, 18, 4.5, BLUE, 1.0)
    cv.poly([(3, 12), (5, 10), (15, 10), (17, 12), (15, 14), (5, 14)], INK)
    cv.rect(9, 8, 3, 2, INK)


# The 16-pixel strip: the extended pane shown, hidden.
def _extend(cv):
    cv.poly([(3, 5), (13, 5), (8, 11)], INK)


def _shrink(cv):
    cv.poly([(3, 11), (13, 11), (8, 5)], INK)


STRIPS = {
    "btn20x20.bmp": (20, [_hq, _land_palette, _troop_palette, _border_palette, _mine_palette, _build_count,
                          _troop_list, _weapon_list, _label_list, _troop_label_list, _land_info, _move_table,
                          _evade_table, _transport,
                          _mode_terrain, _mode_troop, _mode_reinforce, _mode_label, _mode_border, _mode_mine,
                          _mode_campaign, _hex_frame, _zoom(3), _zoom(2), _zoom(1), _show_troops, _show_labels,
                          _show_victory, _show_borders,
                          _single_hex, _mega_hex, _underlay_only, _map_only, _see_through,
                          _alt_very_high, _alt_high, _alt_low, _alt_ground, _alt_surface, _alt_under_water]),
    "btn26x26.bmp": (26, [_pen, _line, _box, _fill, _copy, _erase, _troop_place, _troop_move, _troop_delete]),
    "btn16x16.bmp": (16, [_extend, _shrink]),
}


def _greyed(c):
    r, g, b = split(c)
    v = (r * 30 + g * 59 + b * 11) // 100
    return rgb(90 + v // 4, 94 + v // 4, 98 + v // 4)


def picture(size, draw):
    cv = Canvas(size, size)
    draw(cv)
    return cv


def stamp(sheet, name, layout):
    """Draws each cell's pictograph over the buttons of its column, by the state of each band
    (0 normal, 1 pushed, 2 disabled, 4 disabled while held down)."""
    size, drawings = STRIPS[name]
    for i, draw in enumerate(drawings):
        pic = picture(size, draw)
        grey = pic.mapped(_greyed)
        for band, state in enumerate(layout):
            src = grey if state in (2, 4) else pic
            off = 1 if state in (1, 4) else 0
            sheet.blit(src, 0, 0, size - off - 1, size - off - 1, i * size + off, band * size + off, key=MAGENTA)


def count(name):
    return len(STRIPS[name][1])
