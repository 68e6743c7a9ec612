"""Words on the faces, drawn from IPA Gothic with Pillow, one bit per pixel (no antialiasing),
so that 12- to 16-pixel text stays crisp on the small buttons and survives the colour table."""
import functools
import glob
import os

from PIL import Image, ImageDraw, ImageFont

from .canvas import Canvas, MAGENTA

SMALLEST, LARGEST = 12, 16  # pixel sizes a face may use; smaller Japanese text is unreadable
_FONT_FILES = ("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
               "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf")

# Every string drawn into a picture, so that the checks can read what the faces say.
DRAWN = []


@functools.lru_cache(maxsize=None)
def font_file():
    for path in _FONT_FILES + tuple(sorted(glob.glob("/usr/share/fonts/**/ipag.ttf", recursive=True))):
        if os.path.isfile(path):
            return path
    raise SystemExit("IPA Gothic (ipag.ttf, package fonts-ipafont-gothic) is not installed")


@functools.lru_cache(maxsize=None)
def _font(size):
    if not SMALLEST <= size <= LARGEST:
        raise ValueError("text size %d outside %d-%d pixels" % (size, SMALLEST, LARGEST))
    return ImageFont.truetype(font_file(), size)


def width(s, size=12):
    return int(round(_font(size).getlength(s)))


@functools.lru_cache(maxsize=None)
def _mask(s, size):
    """The text's pixels as (x, y) offsets from the em box's top-left corner."""
    f = _font(size)
    w, h = width(s, size) + size, size * 2
    im = Image.new("1", (w, h), 0)
    d = ImageDraw.Draw(im)
    d.fontmode = "1"
    ascent = f.getmetrics()[0]
    # The em box: IPA Gothic's ideographs fill 0.88 of it above the baseline.
    top = ascent - round(size * 0.88)
    d.text((0, size // 2 - top), s, font=f, fill=1)
    px = im.load()
    return tuple((x, y - size // 2) for y in range(h) for x in range(w) if px[x, y])


def draw(cv, x, y, s, colour, size=12, shadow=None, record=True):
    """Draws s with its em box's top-left corner at (x, y)."""
    if record:
        DRAWN.append(s)
    pts = _mask(s, size)
    if shadow is not None:
        for (dx, dy) in pts:
            cv.set(x + dx + 1, y + dy + 1, shadow)
    for (dx, dy) in pts:
        cv.set(x + dx, y + dy, colour)


def _ink(s, size):
    """Left and right ends (exclusive) of the text's pixels."""
    xs = [x for (x, _) in _mask(s, size)]
    return (min(xs), max(xs) + 1) if xs else (0, 0)


def ink_box(s, size):
    """Left, top, right and bottom ends (the last two exclusive) of the text's pixels, from the
    em box's top-left corner."""
    pts = _mask(s, size)
    if not pts:
        return (0, 0, 0, 0)
    xs, ys = [x for (x, _) in pts], [y for (_, y) in pts]
    return (min(xs), min(ys), max(xs) + 1, max(ys) + 1)


def fitting_size(s, w, h, size):
    """The largest size up to size at which the ink of s fits a w x h face with a pixel of
    room on either side where it can."""
    def ink_w(sz):
        a, b = _ink(s, sz)
        return b - a
    while size > SMALLEST and (ink_w(size) > w - 4 or size > h - 2):
        size -= 1
    if ink_w(size) > w or size > h + 1:
        raise ValueError("%r does not fit %d x %d at %d pixels" % (s, w, h, size))
    return size


def draw_centred(cv, x, y, w, h, s, colour, size=12, shadow=None):
    """Centres the ink of s across the w x h box and its em box down it; nothing spills out."""
    size = fitting_size(s, w, h, size)
    a, b = _ink(s, size)
    tmp = Canvas(w, h)
    draw(tmp, (w - (b - a)) // 2 - a, (h - size) // 2, s, colour, size, shadow)
    cv.blit(tmp, 0, 0, w, h, x, y, key=MAGENTA)
