"""An RGB canvas (one 0xRRGGBB int per pixel) with the few shapes the art needs."""
import math

MAGENTA = 0xFF00FF
BLACK = 0x000000
WHITE = 0xFFFFFF


def rgb(r, g, b):
    return (max(0, min(255, int(r))) << 16) | (max(0, min(255, int(g))) << 8) | max(0, min(255, int(b)))


def split(c):
    return (c >> 16) & 255, (c >> 8) & 255, c & 255


def mix(a, b, t):
    ar, ag, ab = split(a)
    br, bg, bb = split(b)
    return rgb(ar + (br - ar) * t, ag + (bg - ag) * t, ab + (bb - ab) * t)


def shade(c, f):
    """Scales a colour's brightness by f (>1 lightens towards white)."""
    r, g, b = split(c)
    if f <= 1:
        return rgb(r * f, g * f, b * f)
    return mix(c, WHITE, min(1.0, f - 1))


class Canvas:
    def __init__(self, w, h, fill=MAGENTA):
        self.w, self.h = w, h
        self.px = [fill] * (w * h)

    def get(self, x, y):
        return self.px[y * self.w + x]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = c

    def rect(self, x, y, w, h, c):
        x0, y0, x1, y1 = max(0, x), max(0, y), min(self.w, x + w), min(self.h, y + h)
        if x1 <= x0:
            return
        run = [c] * (x1 - x0)
        for yy in range(y0, y1):
            o = yy * self.w
            self.px[o + x0:o + x1] = run

    def frame(self, x, y, w, h, c):
        self.rect(x, y, w, 1, c)
        self.rect(x, y + h - 1, w, 1, c)
        self.rect(x, y, 1, h, c)
        self.rect(x + w - 1, y, 1, h, c)

    def fill_where(self, x, y, w, h, inside, colour_at):
        """Paints colour_at(px, py) on every pixel of the box for which inside(px, py) holds
        (coordinates relative to the box, sampled at pixel centres)."""
        for yy in range(h):
            for xx in range(w):
                if inside(xx + 0.5, yy + 0.5):
                    c = colour_at(xx, yy)
                    if c is not None:
                        self.set(x + xx, y + yy, c)

    def poly(self, pts, c, ox=0, oy=0):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        x0, x1 = int(math.floor(min(xs))), int(math.ceil(max(xs)))
        y0, y1 = int(math.floor(min(ys))), int(math.ceil(max(ys)))
        n = len(pts)
        for yy in range(y0, y1 + 1):
            py = yy + 0.5
            cross = []
            for i in range(n):
                ax, ay = pts[i]
                bx, by = pts[(i + 1) % n]
                if (ay <= py < by) or (by <= py < ay):
                    cross.append(ax + (py - ay) * (bx - ax) / (by - ay))
            cross.sort()
            for i in range(0, len(cross) - 1, 2):
                xa = int(math.ceil(cross[i] - 0.5))
                xb = int(math.floor(cross[i + 1] - 0.5))
                for xx in range(max(xa, x0), min(xb, x1) + 1):
                    self.set(ox + xx, oy + yy, c)

    def disc(self, cx, cy, r, c, ox=0, oy=0):
        for yy in range(int(cy - r) - 1, int(cy + r) + 2):
            for xx in range(int(cx - r) - 1, int(cx + r) + 2):
                if (xx + 0.5 - cx) ** 2 + (yy + 0.5 - cy) ** 2 <= r * r:
                    self.set(ox + xx, oy + yy, c)

    def ring(self, cx, cy, r, width, c, ox=0, oy=0):
        for yy in range(int(cy - r) - 1, int(cy + r) + 2):
            for xx in range(int(cx - r) - 1, int(cx + r) + 2):
                d = math.hypot(xx + 0.5 - cx, yy + 0.5 - cy)
                if r - width <= d <= r:
                    self.set(ox + xx, oy + yy, c)

    def line(self, x0, y0, x1, y1, c, width=1.0, ox=0, oy=0):
        """A thick line with round ends (distance test against the segment)."""
        hw = width / 2.0
        minx, maxx = int(min(x0, x1) - hw) - 1, int(max(x0, x1) + hw) + 1
        miny, maxy = int(min(y0, y1) - hw) - 1, int(max(y0, y1) + hw) + 1
        dx, dy = x1 - x0, y1 - y0
        ll = dx * dx + dy * dy
        for yy in range(miny, maxy + 1):
            for xx in range(minx, maxx + 1):
                px, py = xx + 0.5, yy + 0.5
                t = 0.0 if ll == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / ll))
                qx, qy = x0 + t * dx, y0 + t * dy
                if (px - qx) ** 2 + (py - qy) ** 2 <= hw * hw:
                    self.set(ox + xx, oy + yy, c)

    def blit(self, src, sx, sy, w, h, dx, dy, key=None):
        for yy in range(h):
            if not (0 <= sy + yy < src.h and 0 <= dy + yy < self.h):
                continue
            so = (sy + yy) * src.w
            do = (dy + yy) * self.w
            if key is None:
                x0 = max(0, -dx, -sx)
                x1 = min(w, self.w - dx, src.w - sx)
                if x1 > x0:
                    self.px[do + dx + x0:do + dx + x1] = src.px[so + sx + x0:so + sx + x1]
            else:
                for xx in range(w):
                    if 0 <= dx + xx < self.w and 0 <= sx + xx < src.w:
                        c = src.px[so + sx + xx]
                        if c != key:
                            self.px[do + dx + xx] = c

    def sub(self, x, y, w, h):
        out = Canvas(w, h)
        out.blit(self, x, y, w, h, 0, 0)
        return out

    def mapped(self, fn, keep=(MAGENTA,)):
        """A copy with every colour passed through fn, except the colours in keep."""
        cache = {k: k for k in keep}
        out = Canvas(self.w, self.h)
        px = []
        for c in self.px:
            v = cache.get(c)
            if v is None:
                v = cache[c] = fn(c)
            px.append(v)
        out.px = px
        return out

    def scaled(self, f):
        out = Canvas(self.w * f, self.h * f)
        for y in range(self.h):
            row = []
            for c in self.px[y * self.w:(y + 1) * self.w]:
                row.extend([c] * f)
            for k in range(f):
                o = (y * f + k) * out.w
                out.px[o:o + out.w] = row
        return out


def in_cell(cv, x, y, w, h, draw, keyed=False):
    """Runs draw(tmp) on a fresh w x h canvas and copies it to (x, y), so that nothing a drawing
    does can spill into the neighbouring cells of a sheet."""
    tmp = Canvas(w, h)
    draw(tmp)
    cv.blit(tmp, 0, 0, w, h, x, y, key=MAGENTA if keyed else None)
