"""The newspaper page of the briefing and of the ending: paper, the headline banner, column
rules and the masthead."""
from .canvas import Canvas, rgb
from . import text, words

PAPER = rgb(236, 230, 214)
PAPER_D = rgb(214, 206, 186)
INK = rgb(60, 56, 50)
BANNER = rgb(196, 188, 168)
PHOTO_RIGHT = 234  # the photo boxes of the briefing and the ending end here


def news():
    """The page under the briefing and the ending. The area a scrolling briefing shows through,
    (18, 117) to (626, 447), is plain paper: the text, photo and map move over it, so no rule
    or box may stand there."""
    cv = Canvas(640, 480, fill=PAPER)
    for y in range(0, 480, 3):  # a faint paper grain
        cv.rect(0, y, 640, 1, rgb(232, 226, 209))
    cv.rect(17, 9, 606, 68, BANNER)            # the headline banner
    cv.rect(17, 9, 606, 2, INK)
    cv.rect(17, 75, 606, 2, INK)
    # The masthead sits in the banner's lower right corner, below the headline's rectangle.
    text.draw(cv, 619 - text.width(words.NEWS_TITLE, 12), 60, words.NEWS_TITLE, INK, 12)
    cv.rect(17, 112, 404, 1, INK)              # under the subheadline
    # Above the buttons, right of the photo column: the ending's photo, (18, 302) to
    # (234, 462), reaches below this line, and the briefing's photo ends on it.
    cv.rect(PHOTO_RIGHT + 4, 448, 623 - PHOTO_RIGHT - 4, 1, INK)
    return cv


EXTRA_RED = rgb(150, 34, 30)
# The banner of the briefing and the ending lies over news.bmp's at (17, 9); the headline runs
# from x 57 to 588 of the page (40 to 571 of the banner), so the extra-edition mark keeps to
# the left of it.
NEWS2_SIZE = (606, 68)
NEWS2_MARK_RIGHT = 36


def news2():
    """news2.bmp: the headline banner of the briefing and the ending, an extra edition: warm
    paper between double rules, the red 号外 mark standing at its left end and the masthead at
    its lower right."""
    w, h = NEWS2_SIZE
    cv = Canvas(w, h, fill=rgb(222, 208, 176))
    for y in range(2, h - 2, 4):  # a coarse print grain
        cv.rect(0, y, w, 1, rgb(216, 201, 168))
    for y in (0, 3, h - 5, h - 2):
        cv.rect(0, y, w, 2 if y in (0, h - 2) else 1, INK)
    cv.rect(0, 6, NEWS2_MARK_RIGHT, h - 12, EXTRA_RED)
    for k, ch in enumerate(words.NEWS_EXTRA):
        small = Canvas(18, 18, fill=EXTRA_RED)
        text.draw(small, 1, 1, ch, rgb(250, 244, 230), 16)
        big = small.scaled(2) if h >= 76 else small
        cv.blit(big, 0, 0, big.w, big.h, (NEWS2_MARK_RIGHT - big.w) // 2, h // 2 - big.h + k * big.h)
    text.draw(cv, w - 4 - text.width(words.NEWS_TITLE, 12), h - 21, words.NEWS_TITLE, INK, 12)
    return cv


def _sheet(title):
    """An order sheet: paper with a red seal band and a title."""
    cv = Canvas(640, 480, fill=PAPER)
    for y in range(0, 480, 3):
        cv.rect(0, y, 640, 1, rgb(232, 226, 209))
    cv.rect(17, 9, 606, 96, rgb(120, 36, 32))
    cv.rect(17, 9, 606, 2, INK)
    cv.rect(17, 103, 606, 2, INK)
    small = Canvas(text.width(title, 16) + 2, 18, fill=rgb(120, 36, 32))
    text.draw(small, 0, 0, title, rgb(240, 230, 210), 16, shadow=rgb(40, 10, 10))
    big = small.scaled(2)
    cv.blit(big, 0, 0, big.w, big.h, (640 - big.w) // 2, 57 - big.h // 2)
    cv.rect(17, 112, 606, 1, INK)
    return cv


def mission1():
    """The order sheet: plain below its seal band, since a scrolling order moves over it."""
    cv = _sheet(words.ORDER_TITLE)
    cv.rect(17, 448, 606, 1, PAPER_D)
    return cv


def mission2():
    cv = _sheet(words.CONDITIONS_TITLE)
    cv.rect(17, 446, 606, 1, INK)
    cv.frame(29, 450, 168, 22, PAPER_D)
    return cv
