"""The newspaper page of the briefing and of the ending: paper, the headline banner, column
rules, the photo box and the masthead."""
from .canvas import Canvas, rgb
from . import text, words

PAPER = rgb(236, 230, 214)
PAPER_D = rgb(214, 206, 186)
INK = rgb(60, 56, 50)
BANNER = rgb(196, 188, 168)


def news():
    cv = Canvas(640, 480, fill=PAPER)
    for y in range(0, 480, 3):  # a faint paper grain
        cv.rect(0, y, 640, 1, rgb(232, 226, 209))
    cv.rect(17, 9, 606, 96, BANNER)
    cv.rect(17, 9, 606, 2, INK)
    cv.rect(17, 103, 606, 2, INK)
    text.draw(cv, 622 - text.width(words.NEWS_TITLE, 12), 106, words.NEWS_TITLE, INK, 12)
    cv.rect(17, 114, 606, 1, INK)
    cv.rect(425, 118, 1, 170, PAPER_D)       # between the first column and the right box
    cv.rect(433, 122, 188, 160, PAPER_D)     # room for a map or a second picture
    cv.rect(17, 294, 606, 1, INK)
    cv.frame(17, 301, 218, 162, INK)         # the photo box
    cv.rect(238, 302, 1, 148, PAPER_D)
    return cv
