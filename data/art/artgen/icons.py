"""Pictographs of the troop commands, drawn on 24 x 24 button faces."""
import math
from .canvas import rgb

# Command cells of com_btn.bmp in cell order.
COMMANDS = ["attack", "fire", "self-destruct", "destroy", "exchange arms", "capture", "repair", "reinforce",
            "store", "transform", "build pillbox", "build bridge", "build road", "supply", "jam",
            "clear mines", "sweep sea mines", "load", "airborne drop", "take in civilians",
            "release civilians", "merge", "split", "disband"]


def _arrow(cv, x0, y0, x1, y1, col, w, ox, oy):
    cv.line(x0, y0, x1, y1, col, w, ox, oy)
    a = math.atan2(y1 - y0, x1 - x0)
    for s in (2.5, -2.5):
        cv.line(x1, y1, x1 - 4 * math.cos(a + s / 4 * 1.0), y1 - 4 * math.sin(a + s / 4 * 1.0), col, w, ox, oy)


def _person(cv, x, y, col, ox, oy):
    cv.disc(ox + x, oy + y - 4, 2, col)
    cv.rect(ox + int(x - 2), oy + int(y - 2), 4, 6, col)


def _mine(cv, x, y, col, ox, oy):
    cv.disc(ox + x, oy + y, 3.5, col)
    for a in range(0, 360, 45):
        r = math.radians(a)
        cv.line(x, y, x + 5.5 * math.cos(r), y + 5.5 * math.sin(r), col, 1.2, ox, oy)


def draw(cv, ox, oy, k, ink, accent):
    """Command pictograph k at (ox, oy) of a 24-pixel cell."""
    L = lambda x0, y0, x1, y1, col=ink, w=2.0: cv.line(x0, y0, x1, y1, col, w, ox, oy)
    name = COMMANDS[k]
    if name == "attack":
        L(5, 5, 18, 18); L(18, 5, 5, 18)
        L(4, 15, 8, 19, accent); L(19, 15, 15, 19, accent)
    elif name == "fire":
        cv.ring(12, 12, 7, 1.6, ink, ox, oy)
        L(12, 2, 12, 8); L(12, 16, 12, 22); L(2, 12, 8, 12); L(16, 12, 22, 12)
        cv.disc(ox + 12, oy + 12, 1.5, accent)
    elif name == "self-destruct":
        pts = [(12 + (9 if i % 2 == 0 else 4) * math.cos(i * math.pi / 6), 12 + (9 if i % 2 == 0 else 4) * math.sin(i * math.pi / 6)) for i in range(12)]
        cv.poly(pts, accent, ox, oy)
        cv.disc(ox + 12, oy + 12, 2.5, ink)
    elif name == "destroy":
        L(6, 18, 15, 9, ink, 2.2)
        cv.poly([(12, 5), (19, 12), (16, 15), (9, 8)], accent, ox, oy)
    elif name == "exchange arms":
        _arrow(cv, 4, 8, 19, 8, ink, 1.8, ox, oy)
        _arrow(cv, 19, 16, 4, 16, accent, 1.8, ox, oy)
    elif name == "capture":
        L(7, 4, 7, 20)
        cv.poly([(8, 4), (19, 7), (8, 11)], accent, ox, oy)
        L(4, 20, 12, 20)
    elif name == "repair":
        L(6, 18, 15, 9, ink, 2.4)
        cv.ring(16.5, 7.5, 4, 2, ink, ox, oy)
        cv.disc(ox + 18.5, oy + 5.5, 1.6, rgb(74, 88, 104))
    elif name == "reinforce":
        cv.poly([(5, 5), (19, 5), (19, 12), (12, 20), (5, 12)], ink, ox, oy)
        L(12, 8, 12, 16, accent); L(8, 12, 16, 12, accent)
    elif name == "store":
        cv.rect(ox + 5, oy + 12, 14, 8, ink)
        _arrow(cv, 12, 3, 12, 11, accent, 2, ox, oy)
    elif name == "transform":
        cv.ring(12, 12, 7, 2, ink, ox, oy)
        cv.rect(ox + 4, oy + 10, 6, 4, rgb(74, 88, 104))
        cv.poly([(3, 8), (9, 8), (6, 12)], accent, ox, oy)
        cv.rect(ox + 14, oy + 10, 6, 4, rgb(74, 88, 104))
        cv.poly([(15, 16), (21, 16), (18, 12)], accent, ox, oy)
    elif name == "build pillbox":
        cv.poly([(4, 18), (6, 9), (18, 9), (20, 18)], ink, ox, oy)
        cv.rect(ox + 8, oy + 12, 8, 2, rgb(30, 30, 30))
        L(15, 4, 19, 4, accent); L(17, 2, 17, 6, accent)
    elif name == "build bridge":
        L(3, 16, 21, 16, ink, 2.2)
        for x in (7, 12, 17):
            L(x, 16, x, 20, ink, 1.4)
        cv.rect(ox + 3, oy + 19, 18, 2, accent)
    elif name == "build road":
        cv.poly([(9, 4), (15, 4), (20, 20), (4, 20)], ink, ox, oy)
        for y in (6, 11, 16):
            cv.rect(ox + 11, oy + y, 2, 3, accent)
    elif name == "supply":
        cv.rect(ox + 6, oy + 7, 12, 13, ink)
        cv.rect(ox + 9, oy + 4, 6, 3, ink)
        cv.rect(ox + 8, oy + 11, 8, 2, accent)
        cv.rect(ox + 11, oy + 8, 2, 8, accent)
    elif name == "jam":
        cv.poly([(13, 2), (6, 13), (11, 13), (9, 22), (18, 9), (13, 9)], accent, ox, oy)
    elif name == "clear mines":
        _mine(cv, 12, 13, ink, ox, oy)
        L(4, 4, 20, 20, accent); L(20, 4, 4, 20, accent)
    elif name == "sweep sea mines":
        _mine(cv, 12, 10, ink, ox, oy)
        L(3, 19, 7, 17, accent, 1.5); L(7, 17, 11, 19, accent, 1.5); L(11, 19, 15, 17, accent, 1.5); L(15, 17, 19, 19, accent, 1.5)
    elif name == "load":
        cv.rect(ox + 3, oy + 13, 18, 6, ink)
        cv.disc(ox + 7, oy + 20, 2, ink); cv.disc(ox + 17, oy + 20, 2, ink)
        _arrow(cv, 12, 3, 12, 11, accent, 2, ox, oy)
    elif name == "airborne drop":
        cv.disc(ox + 12, oy + 9, 7, ink)
        cv.rect(ox + 4, oy + 9, 16, 8, rgb(74, 88, 104))
        L(5, 9, 12, 17, ink, 1); L(19, 9, 12, 17, ink, 1)
        _person(cv, 12, 20, accent, ox, oy)
    elif name == "take in civilians":
        _person(cv, 16, 14, ink, ox, oy)
        _arrow(cv, 3, 12, 11, 12, accent, 1.8, ox, oy)
    elif name == "release civilians":
        _person(cv, 7, 14, ink, ox, oy)
        _arrow(cv, 12, 12, 20, 12, accent, 1.8, ox, oy)
    elif name == "merge":
        _arrow(cv, 4, 5, 11, 12, ink, 1.8, ox, oy)
        _arrow(cv, 4, 19, 11, 12, ink, 1.8, ox, oy)
        L(11, 12, 20, 12, accent)
    elif name == "split":
        L(4, 12, 12, 12, accent)
        _arrow(cv, 12, 12, 19, 5, ink, 1.8, ox, oy)
        _arrow(cv, 12, 12, 19, 19, ink, 1.8, ox, oy)
    elif name == "disband":
        _person(cv, 8, 13, ink, ox, oy); _person(cv, 16, 13, ink, ox, oy)
        L(4, 4, 20, 20, rgb(230, 60, 50)); L(20, 4, 4, 20, rgb(230, 60, 50))
