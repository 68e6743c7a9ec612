"""The production type windows: the slot list (500 x 480) with a header over its columns and
room for its buttons, the edit window (784 x 544) with its two list wells, the summary strip
and the labels of its filters, and the selected-row faces cut from edit_btn.bmp."""
from .canvas import Canvas, rgb
from . import text, words
from .ui import FACE_L, FACE_D, backdrop

ROW = rgb(30, 36, 44)
ROW_ALT = rgb(36, 43, 52)
TITLE = rgb(250, 214, 120)
LABEL = rgb(180, 190, 200)
SELECTED = rgb(58, 96, 150)
SELECTED_RIM = rgb(150, 190, 240)


def slot_list():
    cv = Canvas(500, 480)
    backdrop(cv, 0, 0, 500, 480)
    text.draw(cv, 12, 4, words.PRODUCT_LIST_TITLE, TITLE, 14)
    # Column heads above the rows: count at 128, layers at 172 + 40 i, price at 408.
    text.draw(cv, 116, 22, words.PRODUCT_COUNT, LABEL)
    for i, layer in enumerate(words.LAYERS_SHORT):
        text.draw(cv, 172 + 40 * i - 2, 22, layer, LABEL)
    text.draw(cv, 420, 22, words.PRODUCT_PRICE, LABEL)
    cv.rect(8, 34, 484, 1, FACE_D)
    # Every row shows the same strip of the picture, so the well is one plain colour.
    cv.rect(8, 36, 484, 400, ROW)
    cv.rect(8, 436, 484, 1, FACE_L)
    return cv


def edit_background():
    cv = Canvas(784, 544)
    backdrop(cv, 0, 0, 784, 544)
    text.draw(cv, 12, 16, words.PRODUCT_NAME, LABEL)
    cv.rect(112, 15, 112, 18, ROW)                                   # under the name field
    cv.frame(111, 14, 114, 20, FACE_D)
    text.draw(cv, 12, 42, words.PRODUCT_CLASS_FILTER, LABEL)
    # The summary strip (388, 38)-(772, 74): seven columns, counts above, prices below.
    cv.rect(388, 20, 384, 54, ROW_ALT)
    for i, head in enumerate([words.PRODUCT_TOTAL] + words.LAYERS_SHORT):
        x = 436 + 56 * i
        text.draw(cv, x - 24, 22, head, LABEL)
    text.draw(cv, 392, 38, words.PRODUCT_COUNT_SHORT, LABEL)
    text.draw(cv, 392, 62, words.PRODUCT_PRICE_SHORT, LABEL)
    text.draw(cv, 8, 100, words.PRODUCT_CANDIDATES, TITLE, 14)
    text.draw(cv, 438, 100, words.PRODUCT_MEMBERS, TITLE, 14)
    # The list wells: rows take the picture under them, so these are the lists' faces.
    cv.rect(8, 140, 378, 360, ROW)
    cv.rect(438, 140, 334, 360, ROW)
    cv.frame(7, 139, 380, 362, FACE_D)
    cv.frame(437, 139, 336, 362, FACE_D)
    return cv


def selections(cv):
    """The selected rows' faces on edit_btn.bmp: members 318 x 18 at (0, 144), candidates
    362 x 18 at (0, 162), the slot list 464 x 20 at (0, 280)."""
    for (x, y, w, h) in ((0, 144, 318, 18), (0, 162, 362, 18), (0, 280, 464, 20)):
        cv.rect(x, y, w, h, SELECTED)
        cv.frame(x, y, w, h, SELECTED_RIM)
