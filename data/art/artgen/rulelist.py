"""The rule list picture (248 x 480): a title, twenty slot rows the window writes the rule
sets' names, dates and times onto, and room for its two buttons."""
from .canvas import Canvas, rgb
from . import text, words
from .ui import FACE_L, FACE_D, backdrop

ROW = rgb(30, 36, 44)
ROW_ALT = rgb(36, 43, 52)
TITLE = rgb(250, 214, 120)


def picture():
    cv = Canvas(248, 480)
    backdrop(cv, 0, 0, 248, 480)
    text.draw(cv, 12, 12, words.RULE_LIST_TITLE, TITLE, 14)
    cv.rect(8, 34, 232, 1, FACE_D)
    for i in range(20):
        cv.rect(8, 36 + 20 * i, 232, 20, ROW if i % 2 == 0 else ROW_ALT)
    cv.rect(8, 436, 232, 1, FACE_L)
    return cv


def highlight(cv, x, y):
    """The selected slot's face, 232 x 20."""
    cv.rect(x, y, 232, 20, rgb(58, 96, 150))
    cv.frame(x, y, 232, 20, rgb(150, 190, 240))
