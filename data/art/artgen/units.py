"""Troop pictures: class icons as map symbols (unit16/32/48, category), civilian pictures
and side-view unit pictures. Owner parts are blue; the game turns them into side colours."""
import math
from .canvas import Canvas, rgb, shade, MAGENTA, in_cell
from .palette import OWNER, OWNER_LIGHT, OWNER_DARK, side_colour, acted, SIDE_HUES, rotate_hue
from . import font

INK = rgb(16, 16, 16)
PALE = rgb(236, 236, 236)
FILL = rgb(120, 160, 240)

# Class icons 0-63 (column n div 16, row n mod 16): (name, frame, symbols).
ICONS = [
    ("infantry", "land", "X"), ("mechanised infantry", "land", "X O"), ("airborne infantry", "land", "X para"),
    ("special forces", "land", "X star"), ("engineers", "land", "E"), ("reconnaissance", "land", "diag"),
    ("tanks", "land", "O"), ("light tanks", "land", "O diag"), ("armoured cars", "land", "O wheels"),
    ("anti-tank", "land", "V"), ("artillery", "land", "dot"), ("self-propelled artillery", "land", "dot O"),
    ("rocket artillery", "land", "dot up"), ("anti-aircraft guns", "land", "dome dot"), ("surface-to-air missiles", "land", "dome up"),
    ("headquarters", "land", "flag"),
    ("supply", "land", "bar"), ("transport", "land", "wheel"), ("medical", "land", "cross"), ("radar", "land", "waves"),
    ("mortars", "land", "dot mortar"), ("mine layers", "land", "mine"), ("bridge layers", "land", "E O"),
    ("militia", "land", "X bar"),
    ("fighters", "air", "plane"), ("attack aircraft", "air", "plane bomb"), ("bombers", "air", "bigplane"),
    ("reconnaissance aircraft", "air", "plane diag"), ("transport aircraft", "air", "plane wheel"),
    ("early warning aircraft", "air", "plane disc"),
    ("vertical take-off aircraft", "air", "plane up"), ("tankers", "air", "plane drop"),
    ("attack helicopters", "air", "rotor"), ("transport helicopters", "air", "rotor wheel"),
    ("reconnaissance helicopters", "air", "rotor diag"), ("electronic warfare aircraft", "air", "plane zig"),
    ("stealth aircraft", "air", "wing"), ("trainers", "air", "plane bar"), ("seaplanes", "air", "plane waves"),
    ("drones", "air", "wing diag"),
    ("aircraft carriers", "sea", "carrier"), ("battleships", "sea", "hull 3"), ("cruisers", "sea", "hull 2"),
    ("destroyers", "sea", "hull 1"), ("frigates", "sea", "hull 0"), ("patrol boats", "sea", "boat"),
    ("landing ships", "sea", "hull X"), ("transport ships", "sea", "hull wheel"), ("minesweepers", "sea", "hull mine"),
    ("hovercraft", "sea", "hover"),
    ("submarines", "sub", "sub"), ("missile submarines", "sub", "sub up"), ("midget submarines", "sub", "sub diag"),
    ("supply ships", "sea", "hull bar"), ("icebreakers", "sea", "hull V"), ("gunboats", "sea", "boat dot"),
    ("cruise missiles", "missile", "cruise"), ("ballistic missiles", "missile", "ballistic"),
    ("anti-ship missiles", "missile", "cruise waves"), ("anti-aircraft missiles", "missile", "ballistic dome"),
    ("nuclear missiles", "missile", "ballistic star"), ("rockets", "missile", "ballistic bar"),
    ("decoys", "missile", "cruise diag"), ("torpedoes", "missile", "torpedo"),
]


def _frame(cv, ox, oy, c, kind):
    u = c / 32.0
    if kind == "land":
        cv.rect(ox + int(2 * u), oy + int(6 * u), int(28 * u), int(20 * u), INK)
        cv.rect(ox + int(2 * u) + max(1, int(u)), oy + int(6 * u) + max(1, int(u)),
                int(28 * u) - 2 * max(1, int(u)), int(20 * u) - 2 * max(1, int(u)), FILL)
        return (2 * u, 6 * u, 30 * u, 26 * u)
    if kind == "air":
        cv.disc(ox + 16 * u, oy + 20 * u, 14 * u, INK)
        cv.disc(ox + 16 * u, oy + 20 * u, 14 * u - max(1, u), FILL)
        cv.rect(ox, oy + int(21 * u), c, c, MAGENTA)
        cv.rect(ox + int(2 * u), oy + int(21 * u), int(28 * u), max(1, int(u)), INK)
        return (2 * u, 6 * u, 30 * u, 21 * u)
    if kind == "sea":
        cv.disc(ox + 16 * u, oy + 16 * u, 13 * u, INK)
        cv.disc(ox + 16 * u, oy + 16 * u, 13 * u - max(1, u), FILL)
        return (4 * u, 5 * u, 28 * u, 27 * u)
    if kind == "sub":
        cv.disc(ox + 16 * u, oy + 11 * u, 14 * u, INK)
        cv.disc(ox + 16 * u, oy + 11 * u, 14 * u - max(1, u), FILL)
        cv.rect(ox, oy, c, int(11 * u), MAGENTA)
        cv.rect(ox + int(2 * u), oy + int(11 * u) - max(1, int(u)), int(28 * u), max(1, int(u)), INK)
        return (2 * u, 11 * u, 30 * u, 25 * u)
    cv.poly([(16 * u, 2 * u), (30 * u, 16 * u), (16 * u, 30 * u), (2 * u, 16 * u)], INK, ox, oy)
    cv.poly([(16 * u, 4 * u), (28 * u, 16 * u), (16 * u, 28 * u), (4 * u, 16 * u)], FILL, ox, oy)
    return (6 * u, 6 * u, 26 * u, 26 * u)


def _plane(cv, ox, oy, u, cx, cy, s, col):
    cv.line(ox + cx, oy + cy - 6 * s * u, ox + cx, oy + cy + 6 * s * u, col, max(1, 2 * s * u))
    cv.poly([(cx - 7 * s * u, cy + 1 * s * u), (cx, cy - 2.5 * s * u), (cx + 7 * s * u, cy + 1 * s * u), (cx, cy + 0.5 * s * u)], col, ox, oy)
    cv.poly([(cx - 3 * s * u, cy + 6 * s * u), (cx, cy + 4 * s * u), (cx + 3 * s * u, cy + 6 * s * u)], col, ox, oy)


def _symbols(cv, ox, oy, c, box, syms):
    u = c / 32.0
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    w = max(1.0, 1.6 * u)
    for s in syms.split():
        if s == "X":
            cv.line(ox + x0 + u, oy + y0 + u, ox + x1 - u, oy + y1 - u, INK, w)
            cv.line(ox + x0 + u, oy + y1 - u, ox + x1 - u, oy + y0 + u, INK, w)
        elif s == "diag":
            cv.line(ox + x0 + u, oy + y1 - u, ox + x1 - u, oy + y0 + u, INK, w)
        elif s == "O":
            for a in range(48):
                t = a * math.pi / 24
                cv.disc(ox + cx + 8 * u * math.cos(t), oy + cy + 4.5 * u * math.sin(t), w / 2, INK)
        elif s == "dot":
            cv.disc(ox + cx, oy + cy, 3 * u, INK)
        elif s == "V":
            cv.line(ox + x0 + u, oy + y1 - u, ox + cx, oy + y0 + u, INK, w)
            cv.line(ox + cx, oy + y0 + u, ox + x1 - u, oy + y1 - u, INK, w)
        elif s == "E":
            cv.rect(ox + int(cx - 6 * u), oy + int(cy - 4 * u), int(12 * u), max(1, int(w)), INK)
            for dx in (-6, 0, 6):
                cv.rect(ox + int(cx + dx * u), oy + int(cy - 4 * u), max(1, int(w)), int(7 * u), INK)
        elif s == "up":
            cv.poly([(cx, y0 + 1.5 * u), (cx + 3 * u, y0 + 6 * u), (cx - 3 * u, y0 + 6 * u)], INK, ox, oy)
            cv.line(ox + cx, oy + y0 + 5 * u, ox + cx, oy + y1 - 2 * u, INK, w)
        elif s == "dome":
            for a in range(25):
                t = math.pi + a * math.pi / 24
                cv.disc(ox + cx + 8 * u * math.cos(t), oy + y1 - 2 * u + 8 * u * math.sin(t), w / 2, INK)
        elif s == "flag":
            cv.line(ox + cx - 5 * u, oy + y0 + 2 * u, ox + cx - 5 * u, oy + y1 - 2 * u, INK, w)
            cv.rect(ox + int(cx - 5 * u), oy + int(y0 + 2 * u), int(10 * u), int(6 * u), INK)
        elif s == "bar":
            cv.rect(ox + int(x0 + 2 * u), oy + int(y1 - 5 * u), int(x1 - x0 - 4 * u), max(1, int(2 * u)), INK)
        elif s in ("wheel", "mine"):
            cv.ring(cx, cy, 4.5 * u, max(1, 1.5 * u), INK, ox, oy)
            if s == "mine":
                cv.disc(ox + cx, oy + cy, 2 * u, INK)
        elif s == "cross":
            cv.rect(ox + int(cx - 1.5 * u), oy + int(cy - 6 * u), max(1, int(3 * u)), int(12 * u), INK)
            cv.rect(ox + int(cx - 6 * u), oy + int(cy - 1.5 * u), int(12 * u), max(1, int(3 * u)), INK)
        elif s == "waves":
            for k in range(3):
                cv.line(ox + x0 + 3 * u + k * 8 * u, oy + y1 - 4 * u, ox + x0 + 7 * u + k * 8 * u, oy + y1 - 6 * u, INK, w)
        elif s in ("para",):
            cv.rect(ox + int(cx - 6 * u), oy + int(y1 - 4 * u), int(12 * u), max(1, int(w)), INK)
        elif s == "star":
            cv.disc(ox + x1 - 4 * u, oy + y0 + 4 * u, 2.5 * u, PALE)
        elif s == "mortar":
            cv.line(ox + cx, oy + cy - 3 * u, ox + cx, oy + y0 + u, INK, w)
        elif s == "wheels":
            cv.disc(ox + cx - 5 * u, oy + y1 - 3 * u, 1.5 * u, INK)
            cv.disc(ox + cx + 5 * u, oy + y1 - 3 * u, 1.5 * u, INK)
        elif s == "plane":
            _plane(cv, ox, oy, u, cx, cy + u, 1.0, INK)
        elif s == "bigplane":
            _plane(cv, ox, oy, u, cx, cy + u, 1.3, INK)
        elif s == "bomb":
            cv.disc(ox + x1 - 5 * u, oy + y1 - 3 * u, 1.6 * u, INK)
        elif s == "disc":
            cv.disc(ox + cx, oy + cy, 3 * u, PALE)
        elif s == "drop":
            cv.disc(ox + x0 + 5 * u, oy + y1 - 3 * u, 1.6 * u, INK)
        elif s == "zig":
            cv.line(ox + x1 - 8 * u, oy + y0 + 3 * u, ox + x1 - 5 * u, oy + y0 + 6 * u, PALE, w)
        elif s == "rotor":
            cv.line(ox + cx - 9 * u, oy + y0 + 3 * u, ox + cx + 9 * u, oy + y0 + 3 * u, INK, w)
            cv.line(ox + cx, oy + y0 + 3 * u, ox + cx, oy + cy, INK, w)
            cv.disc(ox + cx, oy + cy + 2 * u, 3.5 * u, INK)
            cv.line(ox + cx, oy + cy + 2 * u, ox + cx + 9 * u, oy + cy, INK, w)
        elif s == "wing":
            cv.poly([(cx, cy - 5 * u), (cx + 10 * u, cy + 4 * u), (cx, cy + 2 * u), (cx - 10 * u, cy + 4 * u)], INK, ox, oy)
        elif s in ("carrier", "hull", "boat", "hover"):
            top = cy - (2 * u if s != "boat" else 0)
            cv.poly([(cx - 10 * u, top), (cx + 10 * u, top), (cx + 7 * u, top + 5 * u), (cx - 8 * u, top + 5 * u)], INK, ox, oy)
            if s == "carrier":
                cv.rect(ox + int(cx + 2 * u), oy + int(top - 4 * u), int(3 * u), int(4 * u), INK)
            if s == "hover":
                cv.rect(ox + int(cx - 9 * u), oy + int(top + 5 * u), int(18 * u), max(1, int(1.5 * u)), PALE)
        elif s in ("0", "1", "2", "3"):
            for k in range(int(s)):
                cv.rect(ox + int(cx - 6 * u + k * 4.5 * u), oy + int(cy - 6 * u), int(3 * u), int(4 * u), INK)
        elif s == "sub":
            cv.poly([(cx - 10 * u, cy - u), (cx + 8 * u, cy - u), (cx + 10 * u, cy + 1.5 * u), (cx + 8 * u, cy + 4 * u), (cx - 10 * u, cy + 4 * u)], INK, ox, oy)
            cv.rect(ox + int(cx - 2 * u), oy + int(cy - 4 * u), int(4 * u), int(3 * u), INK)
        elif s in ("cruise", "ballistic", "torpedo"):
            if s == "ballistic":
                cv.poly([(cx, cy - 8 * u), (cx + 2.5 * u, cy - 4 * u), (cx + 2.5 * u, cy + 6 * u), (cx - 2.5 * u, cy + 6 * u), (cx - 2.5 * u, cy - 4 * u)], INK, ox, oy)
                cv.poly([(cx - 2.5 * u, cy + 2 * u), (cx - 5 * u, cy + 7 * u), (cx + 5 * u, cy + 7 * u), (cx + 2.5 * u, cy + 2 * u)], INK, ox, oy)
            else:
                cv.poly([(cx - 8 * u, cy - 1.5 * u), (cx + 6 * u, cy - 1.5 * u), (cx + 9 * u, cy), (cx + 6 * u, cy + 1.5 * u), (cx - 8 * u, cy + 1.5 * u)], INK, ox, oy)
                if s == "cruise":
                    cv.poly([(cx - 2 * u, cy), (cx + 1 * u, cy), (cx - 3 * u, cy + 5 * u)], INK, ox, oy)


def icon_sheet(c, look=None):
    """4 columns x 16 rows of class icons of c pixels (icon n in column n div 16, row n mod 16)."""
    cv = Canvas(4 * c, 16 * c)
    for n, (name, frame, syms) in enumerate(ICONS):
        def icon(t, frame=frame, syms=syms):
            _symbols(t, 0, 0, c, _frame(t, 0, 0, c, frame), syms)
        in_cell(cv, (n // 16) * c, (n % 16) * c, c, c, icon)
    return cv if look is None else cv.mapped(look)


ICON_NUMBER = {name: n for n, (name, _frame, _syms) in enumerate(ICONS)}

# The 16-pixel class icon of each unit class, by the column the programs look up (the weapon's
# class icon index): classes 0-56 in the weapon data's order, then the emplaced forms of the
# classes that change into a faster form (57-63), each with the map symbol its weapons use.
# Class 18 repeats 17's name, as the weapon data's class table does.
CLASS_ICONS = [
    ("要撃機", "fighters"), ("戦闘機", "fighters"), ("戦闘攻撃機", "attack aircraft"),
    ("攻撃機", "attack aircraft"), ("VTOL", "vertical take-off aircraft"), ("爆撃機", "bombers"),
    ("電子戦機", "electronic warfare aircraft"), ("早期警戒機", "early warning aircraft"),
    ("偵察機", "reconnaissance aircraft"), ("対潜哨戒機", "seaplanes"), ("輸送機", "transport aircraft"),
    ("給油機", "tankers"), ("弾道弾迎撃機", "stealth aircraft"), ("攻撃ﾍﾘ", "attack helicopters"),
    ("兵員輸送ﾍﾘ", "transport helicopters"), ("大型輸送ﾍﾘ", "transport helicopters"),
    ("偵察ﾍﾘ", "reconnaissance helicopters"), ("対潜哨戒ﾍﾘ", "reconnaissance helicopters"),
    ("対潜哨戒ﾍﾘ", "reconnaissance helicopters"), ("主力戦車", "tanks"), ("歩兵戦闘車", "mechanised infantry"),
    ("兵員輸送車", "transport"), ("偵察車", "reconnaissance"), ("戦車駆逐車", "anti-tank"),
    ("自走砲", "self-propelled artillery"), ("牽引野砲", "artillery"), ("自走ﾛｹｯﾄ砲", "rocket artillery"),
    ("対地ﾐｻｲﾙ車両", "rocket artillery"), ("対空車両", "anti-aircraft guns"),
    ("牽引対空砲", "anti-aircraft guns"), ("自走対空ﾐｻｲﾙ", "surface-to-air missiles"),
    ("対空ﾐｻｲﾙ車両", "surface-to-air missiles"), ("対艦ﾐｻｲﾙ車両", "rocket artillery"),
    ("弾道ﾐｻｲﾙ車両", "rocket artillery"), ("弾頭", "cruise missiles"), ("ﾚｰﾀﾞｰ車両", "radar"),
    ("補給車", "supply"), ("歩兵", "infantry"), ("工作部隊", "engineers"), ("司令部", "headquarters"),
    ("戦艦", "battleships"), ("ｲｰｼﾞｽ巡洋艦", "cruisers"), ("巡洋艦", "cruisers"),
    ("ｲｰｼﾞｽ駆逐艦", "destroyers"), ("駆逐艦", "destroyers"), ("ﾌﾘｹﾞｰﾄ", "frigates"),
    ("ｺﾙﾍﾞｯﾄ", "gunboats"), ("高速ﾐｻｲﾙ艇", "patrol boats"), ("空母", "aircraft carriers"),
    ("ﾍﾘ空母", "aircraft carriers"), ("揚陸艦", "landing ships"), ("ﾎﾊﾞｰｸﾗﾌﾄ", "hovercraft"),
    ("輸送艦", "transport ships"), ("補給艦", "supply ships"), ("潜水艦", "submarines"),
    ("戦略型潜水艦", "missile submarines"), ("特殊潜航艇", "midget submarines"),
    # Emplaced forms, in the order 57-63 the programs give them.
    ("牽引野砲", "artillery"), ("対地ﾐｻｲﾙ車両", "rocket artillery"), ("牽引対空砲", "anti-aircraft guns"),
    ("対空ﾐｻｲﾙ車両", "surface-to-air missiles"), ("対艦ﾐｻｲﾙ車両", "rocket artillery"),
    ("弾道ﾐｻｲﾙ車両", "rocket artillery"), ("ﾚｰﾀﾞｰ車両", "radar"),
]

# The civilians' own class icons follow: 64 people, 65 vehicles.
CATEGORY_CIVILIANS = ("people", "vehicles")
# The face behind every class icon of category.bmp, where the map symbols are transparent: a
# slate that reads as the icon's own ground on the dark panels and on the lists' light rows.
CATEGORY_PLATE = rgb(84, 92, 106)


def category_sheet():
    """16-pixel class icons in colour rows, as the programs pick them: row 0 for the civilians
    and for no side, row 1 + s for country s. Column n is the icon of class icon index n
    (`CLASS_ICONS`); columns 64 and 65 the civilians' people and vehicles in their own colours
    on every row."""
    icons = icon_sheet(16)
    cv = Canvas((len(CLASS_ICONS) + len(CATEGORY_CIVILIANS)) * 16, (1 + len(SIDE_HUES)) * 16)
    looks = [lambda col: rotate_hue(0, col) if col in (INK, PALE) else rgb(170, 170, 170)]
    looks += [(lambda h: (lambda col: rotate_hue(h, col)))(h) for h in SIDE_HUES]
    for r, look in enumerate(looks):
        tinted = icons.mapped(look)
        for n, (_cls, symbol) in enumerate(CLASS_ICONS):
            k = ICON_NUMBER[symbol]
            cv.blit(tinted, (k // 16) * 16, (k % 16) * 16, 16, 16, n * 16, r * 16)
        for k in range(len(CATEGORY_CIVILIANS)):
            _civilian_icon16(cv, (len(CLASS_ICONS) + k) * 16, r * 16, k)
    # Every cell stands on its plate: the detail windows copy a cell as it is, the lists and
    # panels with magenta as the key, and both must show the same icon.
    cv.px = [CATEGORY_PLATE if c == MAGENTA else c for c in cv.px]
    return cv


def _civilian_icon16(cv, ox, oy, kind):
    """A civilian class icon drawn pixel by pixel: at 16 pixels the scaled pictures blur."""
    cv.rect(ox + 1, oy + 3, 14, 10, INK)
    cv.rect(ox + 2, oy + 4, 12, 8, CIV)
    if kind == 0:                      # people: two figures
        for x in (4, 10):
            cv.rect(ox + x, oy + 5, 2, 2, CIV_ACCENT)
            cv.rect(ox + x - 1, oy + 8, 4, 3, CIV_ACCENT)
    else:                              # a vehicle: body, cabin, wheels
        cv.rect(ox + 5, oy + 5, 5, 2, CIV_ACCENT)
        cv.rect(ox + 3, oy + 7, 10, 3, CIV_ACCENT)
        cv.rect(ox + 4, oy + 10, 2, 1, INK)
        cv.rect(ox + 10, oy + 10, 2, 1, INK)


# Civilian pictures: people, car, bus, lorry, boat, ferry, airliner, train.
CIVILIANS = 8
CIV = rgb(250, 250, 250)
CIV_ACCENT = rgb(230, 120, 30)


def _civilian(cv, ox, oy, c, n, picture):
    u = c / 32.0
    if not picture:
        cv.rect(ox + int(3 * u), oy + int(6 * u), int(26 * u), int(20 * u), INK)
        cv.rect(ox + int(3 * u) + 1, oy + int(6 * u) + 1, int(26 * u) - 2, int(20 * u) - 2, CIV)
    col = CIV_ACCENT if not picture else rgb(220, 110, 40)
    if n == 0:
        for dx in (-5, 0, 5):
            cv.disc(ox + (16 + dx) * u, oy + 11 * u, 2.2 * u, col)
            cv.rect(ox + int((14 + dx) * u), oy + int(14 * u), max(1, int(4 * u)), int(8 * u), col)
    elif n in (1, 2, 3):
        w = (12, 22, 18)[n - 1]
        cv.rect(ox + int((16 - w / 2) * u), oy + int(13 * u), int(w * u), int(7 * u), col)
        if n == 1:
            cv.rect(ox + int(12 * u), oy + int(10 * u), int(8 * u), int(3 * u), col)
        if n == 3:
            cv.rect(ox + int(18 * u), oy + int(10 * u), int(6 * u), int(3 * u), col)
        for dx in (-w / 2 + 3, w / 2 - 3):
            cv.disc(ox + (16 + dx) * u, oy + 21 * u, 2 * u, INK)
    elif n in (4, 5):
        w = 14 if n == 4 else 22
        cv.poly([(16 - w / 2, 16), (16 + w / 2, 16), (16 + w / 2 - 3, 21), (16 - w / 2 + 2, 21)], col, ox, oy) if False else \
            cv.poly([((16 - w / 2) * u, 16 * u), ((16 + w / 2) * u, 16 * u), ((16 + w / 2 - 3) * u, 21 * u), ((16 - w / 2 + 2) * u, 21 * u)], col, ox, oy)
        cv.rect(ox + int(13 * u), oy + int(11 * u), int((6 if n == 4 else 10) * u), int(5 * u), col)
    elif n == 6:
        _plane(cv, ox, oy, u, 16 * u, 16 * u, 1.1, col)
    else:
        cv.rect(ox + int(6 * u), oy + int(11 * u), int(20 * u), int(9 * u), col)
        cv.rect(ox + int(8 * u), oy + int(13 * u), int(16 * u), max(1, int(2 * u)), CIV if picture else INK)
        cv.rect(ox + int(4 * u), oy + int(21 * u), int(24 * u), max(1, int(u)), INK)


def minkan_sheet(c, look=None):
    """Civilian pictures: row 0 as symbols, row 1 as pictures."""
    cv = Canvas(CIVILIANS * c, 2 * c)
    for n in range(CIVILIANS):
        in_cell(cv, n * c, 0, c, c, lambda t, n=n: _civilian(t, 0, 0, c, n, False))
        in_cell(cv, n * c, c, c, c, lambda t, n=n: _civilian(t, 0, 0, c, n, True))
    return cv if look is None else cv.mapped(look)


# Unit pictures in the munit folder: one file per class, four variants each (side views).
PICTURE_CLASSES = ["tanks", "artillery", "infantry", "aircraft", "helicopters", "ships", "submarines", "missiles"]
PICTURE_CELLS = 4
BODY = rgb(80, 110, 190)
BODY_L = rgb(130, 160, 230)
BODY_D = rgb(40, 60, 130)
TRACK = rgb(60, 60, 60)
GREY = rgb(150, 150, 150)


def _picture(cv, ox, oy, c, cls, v):
    u = c / 32.0

    def R(x0, y0, x1, y1, col):
        cv.rect(ox + int(round(x0 * u)), oy + int(round(y0 * u)), max(1, int(round((x1 - x0) * u))), max(1, int(round((y1 - y0) * u))), col)

    def Pl(pts, col):
        cv.poly([(x * u, y * u) for x, y in pts], col, ox, oy)
    if cls == 0:  # tank: tracks, hull, turret, gun
        R(4, 20, 28, 25, TRACK)
        for x in range(6, 28, 4):
            cv.disc(ox + x * u, oy + 22.5 * u, 1.4 * u, GREY)
        Pl([(3, 20), (5, 15), (27, 15), (29, 20)], BODY)
        R(10 + v, 10, 21 + v, 15, BODY_L)
        R(21 + v, 11.5, 31 if v < 2 else 29, 13, BODY_D)
    elif cls == 1:  # artillery: long barrel raised
        R(4, 20, 26, 25, TRACK if v % 2 == 0 else GREY)
        Pl([(4, 20), (6, 14), (24, 14), (26, 20)], BODY)
        cv.line(ox + 16 * u, oy + 14 * u, ox + 30 * u, oy + (4 + v) * u, BODY_D, max(1, 2 * u))
        if v == 3:
            R(8, 8, 20, 14, BODY_L)
    elif cls == 2:  # infantry: soldiers
        for k in range(1 + v % 3):
            x = 10 + k * 7
            cv.disc(ox + x * u, oy + 9 * u, 2.5 * u, BODY_D)
            R(x - 2.5, 12, x + 2.5, 21, BODY)
            R(x - 2.5, 21, x - 0.5, 27, TRACK)
            R(x + 0.5, 21, x + 2.5, 27, TRACK)
            cv.line(ox + (x + 2) * u, oy + 13 * u, ox + (x + 6) * u, oy + 9 * u, TRACK, max(1, u))
    elif cls == 3:  # aircraft seen from above: fuselage, swept wings, tail
        sweep = 3 + v
        Pl([(16, 2), (18, 6), (18, 27), (16, 30), (14, 27), (14, 6)], BODY)
        Pl([(15, 10 + sweep), (2, 20 + sweep / 2), (2, 23), (15, 18 + sweep)], BODY_D)
        Pl([(17, 10 + sweep), (30, 20 + sweep / 2), (30, 23), (17, 18 + sweep)], BODY_D)
        Pl([(15, 25), (9, 30), (15, 29)], BODY_D)
        Pl([(17, 25), (23, 30), (17, 29)], BODY_D)
        R(15, 6, 17, 10, BODY_L)
    elif cls == 4:  # helicopter
        cv.disc(ox + 13 * u, oy + 17 * u, 6 * u, BODY)
        R(13, 15, 29, 18, BODY)
        R(27, 11, 29, 18, BODY_D)
        R(3, 9, 25, 10.5, TRACK)
        R(12, 10, 14, 12, TRACK)
        R(8, 24, 20, 25, TRACK)
        cv.disc(ox + 10 * u, oy + 15 * u, 2 * u, BODY_L)
    elif cls == 5:  # ships
        Pl([(2, 17), (30, 17), (27, 23), (5, 23)], BODY_D)
        R(9, 12, 21, 17, BODY)
        R(12, 7 + v, 15, 12, BODY_L)
        if v >= 2:
            R(22, 14, 27, 17, GREY)
    elif cls == 6:  # submarine
        Pl([(3, 18), (6, 15), (26, 15), (30, 18), (26, 21), (6, 21)], BODY_D)
        R(12, 10 + v // 2, 17, 15, BODY)
        R(2, 20, 32, 21, rgb(90, 140, 200))
    else:  # missiles on launchers
        Pl([(6, 16), (26, 16 - v), (29, 16.5 - v), (26, 18 - v), (6, 18)], BODY_L)
        Pl([(6, 16), (3, 13), (3, 21), (6, 18)], BODY_D)
        R(4, 22, 26, 25, TRACK)


def picture_file(cls, c):
    cv = Canvas(PICTURE_CELLS * c, c)
    for v in range(PICTURE_CELLS):
        in_cell(cv, v * c, 0, c, c, lambda t, v=v: _picture(t, 0, 0, c, cls, v))
    return cv
