"""The environment settings picture (456 x 600): a panel with the captions and headings beside
the bare check boxes and radio buttons the dialog lays over it, and a checkered drop shadow at
the right and bottom that the dialog's window region lets show through."""
from .canvas import Canvas, rgb, MAGENTA
from . import text, words
from .ui import PANEL, FACE_L, FACE_D, backdrop

HEADING = rgb(250, 214, 120)
CAPTION = rgb(240, 240, 240)
SHADOW = rgb(16, 18, 22)

# Headings (x, y) in the order of words.ENV_HEADINGS.
_HEADINGS = [(14, 31), (14, 0), (14, 260), (14, 364), (222, 13), (222, 134), (222, 206), (222, 246),
             (222, 321), (222, 380), (222, 420), (222, 0)]
# Captions (x, y) in the order of words.ENV_LABELS; a box's caption starts 16 right of the box.
_LABELS = [(68, 49), (140, 49), (40, 67), (40, 85), (40, 103), (140, 119), (188, 119),
           (40, 137), (140, 153), (188, 153), (40, 171), (40, 189), (40, 207), (40, 225),
           (40, 278), (40, 296), (40, 314), (40, 332), (40, 350),
           (30, 382), (68, 415), (68, 433), (68, 469), (68, 487),
           (30, 508), (30, 532), (248, 31), (248, 49), (248, 67),
           (248, 87), (280, 109), (388, 109), (240, 152), (240, 170), (264, 224), (328, 224), (264, 264),
           (328, 264), (392, 264), (238, 286), (248, 339), (354, 339), (248, 359), (264, 398), (328, 398),
           (264, 438), (328, 438), (248, 460), (248, 480), (232, 502)]


def picture():
    cv = Canvas(456, 600, fill=MAGENTA)
    backdrop(cv, 0, 0, 448, 592)
    cv.set(0, 0, PANEL)  # the dialog paints its trackbars' ground in this corner's colour
    for y in range(16, 592):
        for x in range(448, 456):
            if (x + y) % 2 == 0:
                cv.set(x, y, SHADOW)
    for y in range(592, 600):
        for x in range(8, 456):
            if (x + y) % 2 == 0:
                cv.set(x, y, SHADOW)
    # The two columns, each under a frame.
    cv.frame(8, 8, 204, 544, FACE_L)
    cv.frame(216, 8, 224, 544, FACE_L)  # down to the left one's foot, round the last trackbar
    for s, (x, y) in zip(words.ENV_HEADINGS, _HEADINGS):
        if y == 0:
            continue
        text.draw(cv, x, y, s, HEADING, 12)
        cv.rect(x, y + 14, 180 if x < 216 else 200, 1, FACE_D)
    for s, (x, y) in zip(words.ENV_LABELS, _LABELS):
        text.draw(cv, x, y + 1, s, CAPTION, 12)
    return cv
