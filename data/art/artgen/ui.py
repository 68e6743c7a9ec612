"""Window pictures: strip buttons in their normal, pushed and disabled looks, panel and palette
backgrounds, the info panel's badge sheet and the overview colour strips."""
from .canvas import Canvas, rgb, shade, mix, split, MAGENTA
from . import font, terrain, icons, text, words, tool_icons
from .palette import side_colour, SIDE_HUES, rotate_hue, OWNER

FACE = rgb(74, 88, 104)
FACE_L = rgb(128, 146, 166)
FACE_D = rgb(34, 40, 50)
TEXT = rgb(240, 240, 240)
PANEL = rgb(44, 52, 62)
PANEL_L = rgb(70, 80, 92)


def button(cv, x, y, w, h, state, label="", size=12):
    """state: 0 normal, 1 pushed, 2 disabled, 3 focused, 4 disabled while held down."""
    face = {0: FACE, 1: shade(FACE, 0.75), 2: rgb(96, 100, 104), 3: FACE, 4: rgb(78, 82, 86)}[state]
    hi, lo = (FACE_L, FACE_D) if state not in (1, 4) else (FACE_D, FACE_L)
    cv.rect(x, y, w, h, face)
    cv.rect(x, y, w, 1, hi)
    cv.rect(x, y, 1, h, hi)
    cv.rect(x, y + h - 1, w, 1, lo)
    cv.rect(x + w - 1, y, 1, h, lo)
    if state == 3:
        cv.frame(x + 2, y + 2, w - 4, h - 4, rgb(250, 210, 80))
    if label:
        col = TEXT if state not in (2, 4) else rgb(150, 154, 158)
        off = 1 if state in (1, 4) else 0
        text.draw_centred(cv, x + 1 + off, y + 1 + off, w - 2, h - 2, label, col, size,
                          None if state in (2, 4) else FACE_D)


def strip(cv, x, w, h, rows, label="", size=12):
    """Draws one button's images at column x: rows is a list of (top, state)."""
    for (top, state) in rows:
        button(cv, x, top, w, h, state, label, size)


def _generic(width_cells, w, h, layout, labels=None, size=12):
    """layout: tuple of the state of each h-high band (0 normal, 1 pushed, 2 disabled, 3 focus)."""
    cv = Canvas(width_cells * w, len(layout) * h, fill=PANEL)
    for i in range(width_cells):
        lab = labels[i] if labels and i < len(labels) else ""
        strip(cv, i * w, w, h, [(k * h, s) for k, s in enumerate(layout)], lab, size)
    return cv


def com_btn():
    """A pictograph per command of icons.COMMANDS (normal, pushed, disabled), then the two
    72-pixel buttons, which the game finds at the strip's right end."""
    n = len(icons.COMMANDS)
    cv = _generic(n, 24, 24, (0, 1, 2))
    for k in range(n):
        icons.draw(cv, 24 * k, 0, k, rgb(245, 245, 245), rgb(255, 200, 60))
        icons.draw(cv, 24 * k + 1, 25, k, rgb(225, 225, 225), rgb(240, 180, 50))
        icons.draw(cv, 24 * k, 48, k, rgb(140, 144, 148), rgb(124, 128, 132))
    big = _generic(2, 72, 24, (0, 1, 2), words.COMMAND_WIDE)
    out = Canvas(24 * n + 144, 72, fill=PANEL)
    out.blit(cv, 0, 0, cv.w, 72, 0, 0)
    out.blit(big, 0, 0, 144, 72, 24 * n, 0)
    return out


def tool_btn():
    cv = Canvas(1400, 72, fill=PANEL)
    for i, lab in enumerate(words.TOOLS):
        strip(cv, 80 * i + (120 if i >= 2 else 0), 80, 24, [(0, 0), (24, 1), (48, 2)], lab)
    for i, lab in enumerate(words.ZOOM):
        strip(cv, 160 + 40 * i, 40, 24, [(0, 0), (24, 1), (48, 2)], lab)
    for i, lab in enumerate(words.TURN_ENDS):
        strip(cv, 1080 + 160 * i, 160, 24, [(0, 0), (24, 1), (48, 2)], lab, 14)
    return cv


# Strip files with no fixed meaning per cell: (file, cells, cell w, cell h, band states).
GENERIC = [
    ("btn24x20.bmp", 8, 24, 20, (0, 1)),
    ("btn28x20.bmp", 8, 28, 20, (0, 1)),
    ("btn32x20.bmp", 8, 32, 20, (0, 1)),
    ("btn48x16.bmp", 8, 48, 16, (0, 1, 2)),
    ("btn48x20.bmp", 8, 48, 20, (0, 1, 2)),
    ("btn68x20.bmp", 8, 68, 20, (0, 1)),
    ("btn96x20.bmp", 8, 96, 20, (0, 1)),
    ("btn100x26.bmp", 8, 100, 26, (0, 1, 2, 3)),
    ("btn228x20.bmp", 4, 228, 20, (0, 1)),
    ("btn272x20.bmp", 4, 272, 20, (0, 1)),
    ("end_btn.bmp", 3, 88, 32, (0, 1, 2)),
    # The editor's tool window toggles: normal, pushed, disabled, disabled while held down.
    ("btn16x16.bmp", tool_icons.count("btn16x16.bmp"), 16, 16, (0, 1, 2, 4)),
    ("btn20x20.bmp", tool_icons.count("btn20x20.bmp"), 20, 20, (0, 1, 2, 4)),
    ("btn26x26.bmp", tool_icons.count("btn26x26.bmp"), 26, 26, (0, 1, 2, 4)),
    # The editor's label list headers: normal, pushed (the sort column) and, for 55, disabled.
    ("btn55x20.bmp", len(words.LABEL_HEADERS_55), 55, 20, (0, 1, 2)),
    ("btn70x20.bmp", len(words.LABEL_HEADERS_70), 70, 20, (0, 1)),
    ("btn90x20.bmp", len(words.LABEL_HEADERS_90), 90, 20, (0, 1)),
    ("btn230x20.bmp", len(words.LABEL_HEADERS_230), 230, 20, (0, 1)),
]
GENERIC_LABELS = {"end_btn.bmp": (words.END_PAGES, 14), "btn100x26.bmp": (words.PAGE_BUTTONS, 14),
                  "btn55x20.bmp": (words.LABEL_HEADERS_55, 12), "btn70x20.bmp": (words.LABEL_HEADERS_70, 12),
                  "btn90x20.bmp": (words.LABEL_HEADERS_90, 12), "btn230x20.bmp": (words.LABEL_HEADERS_230, 12),
                  # the label lists take the last column of the shared header strips
                  "btn24x20.bmp": ([words.DESTROYED_HEADERS[1], words.TROOP_HEADER_TYPE, words.DESTROYED_HEADERS[0]]
                                   + [""] * 4 + [words.LABEL_HEADER_CLASS], 12),
                  "btn28x20.bmp": ([words.TROOP_HEADER_LEVEL] + [""] * 7, 12),
                  "btn32x20.bmp": (words.TROOP_HEADERS_32 + [""] * 4 + [words.LABEL_HEADER_NUMBER], 12),
                  "btn48x16.bmp": (words.TROOP_COMMANDS + [""] * 4, 12),
                  "btn48x20.bmp": ([""] + words.HQ_STYLES + ["", words.TROOP_HEADER_STATE]
                                   + [words.DESTROYED_HEADERS[2]] + [""] * 2, 12),
                  "btn228x20.bmp": ([words.TROOP_HEADER_WEAPON, words.DESTROYED_HEADERS[3], "",
                                     words.LABEL_HEADER_TROOP], 12),
                  "btn96x20.bmp": ([words.PRODUCTION_HEADERS[0]] + [""] * 7, 12),
                  "btn272x20.bmp": ([words.PRODUCTION_HEADERS[1]] + [""] * 3, 12),
                  "btn68x20.bmp": ([words.PRODUCTION_HEADERS[2]] + [""] * 7, 12)}


# The marks' words: at the smallest readable size a word's ink and its shadow take all 12 rows
# inside the cell's bevel, so the word starts on the first of them and a pushed mark moves it
# right only.
MARK_TEXT_SIZE = text.SMALLEST


def country_marks():
    """cmark18_14.bmp: a mark per country 0-7 in its side colour with the colour's name, then a
    grey one for nobody; pushed looks in the top band, normal looks below."""
    cv = Canvas(9 * 18, 28, fill=PANEL)
    for band, state in ((0, 1), (1, 0)):
        for i in range(9):
            x, y = 18 * i, 14 * band
            button(cv, x, y, 18, 14, state)
            colour = side_colour(i) if i < 8 else rgb(150, 150, 150)
            if state == 1:
                colour = shade(colour, 0.8)
            off = 1 if state == 1 else 0
            cv.rect(x + 2 + off, y + 1, 14, 12, colour)
            if i < 8:
                word = words.COUNTRY_MARKS[i]
                left, top, right, _ = text.ink_box(word, MARK_TEXT_SIZE)
                text.draw(cv, x + 2 + off + (14 - (right - left)) // 2 - left, y + 1 - top, word,
                          TEXT, MARK_TEXT_SIZE, FACE_D)
    return cv


def generic(name):
    for (f, n, w, h, layout) in GENERIC:
        if f == name:
            labels, size = GENERIC_LABELS.get(f, (None, 12))
            sheet = _generic(n, w, h, layout, labels, size)
            if f in tool_icons.STRIPS:
                tool_icons.stamp(sheet, f, layout)
            return sheet
    raise KeyError(name)


def env_btn():
    cv = Canvas(332, 48, fill=PANEL)
    for i, lab in enumerate(words.ENV):
        strip(cv, 80 * i, 80, 24, [(0, 0), (24, 1)], lab)
    strip(cv, 160, 172, 24, [(0, 0), (24, 1)], words.ENV_COLOUR)
    return cv


def info_btn():
    cv = Canvas(720, 344, fill=PANEL)
    for i in range(3):
        strip(cv, 80 * i, 80, 24, [(0, 0), (24, 1), (48, 2)], words.INFO_PAGING[i])
    for i in range(4):
        strip(cv, 344 + 48 * i, 48, 16, [(54, 0), (70, 1)], words.MODES[i])
    strip(cv, 0, 56, 24, [(72, 0), (96, 1), (120, 2)], words.INFO_LINKED)
    for i in range(4):
        strip(cv, 56 + 72 * i, 72, 24, [(72, 0), (96, 1)], words.INFO_VIEWS[i])
    rank_marks(cv, 240, 54, 16, reverse=True)
    for k, lab in enumerate(words.CARRY_CLASSES):                   # carry-class plates
        plate(cv, 240 + 56 * k, 0, 56, 18, lab, rgb(60, 110, 170))   # the weapon's own class
        plate(cv, 240 + 56 * k, 18, 56, 18, lab, rgb(70, 140, 80))   # what a slot takes
    plate(cv, 240, 36, 56, 18, words.JAMMING[0], rgb(50, 150, 80))   # jammed mark off, on
    plate(cv, 296, 36, 56, 18, words.JAMMING[1], rgb(190, 50, 40))
    for a, lab in enumerate(words.LAYERS):                           # altitude marks
        plate(cv, 352 + 56 * a, 36, 56, 18, lab, rgb(90, 90, 150))
    cv.rect(344, 86, 80, 10, rgb(250, 200, 60))                      # experience bar: full, empty
    cv.rect(344, 96, 80, 10, rgb(40, 40, 46))
    for y in (86, 96):
        cv.frame(344, y, 80, 10, rgb(20, 20, 20))
    for n, (lab, colour) in enumerate(ability_badges()):             # ability badges
        if lab:
            badge(cv, 60 * (n % 12), 144 + 24 * (n // 12), lab, colour)
    for (x, y), lab in zip(((540, 72), (600, 72), (660, 72), (540, 96)), words.ENGINEER_WORKS):
        badge(cv, x, y, lab, BADGE_WORK)
    for (x, y), lab in zip(((600, 96), (660, 96), (540, 120), (600, 120), (660, 120)), words.FIELD_WORKS):
        badge(cv, x, y, lab, BADGE_WORK)
    armament_highlights(cv, 264)
    return cv


def armament_highlights(cv, top):
    """The five 704 x 16 bars that the armament rows of an armed slot stand on."""
    for i in range(5):
        y = top + 16 * i
        cv.rect(0, y + 1, 704, 14, rgb(30, 70, 120))
        cv.rect(0, y + 1, 704, 1, rgb(80, 140, 210))
        cv.rect(0, y + 14, 704, 1, rgb(16, 36, 64))


BADGE_LEVEL = [rgb(60, 90, 150), rgb(50, 120, 90), rgb(120, 80, 150), rgb(150, 100, 50)]
BADGE_ABILITY = rgb(140, 60, 60)
BADGE_WORK = rgb(110, 110, 60)


def plate(cv, x, y, w, h, label, colour):
    cv.rect(x, y, w, h, colour)
    cv.frame(x, y, w, h, rgb(20, 20, 20))
    cv.rect(x + 1, y + 1, w - 2, 1, shade(colour, 1.4))
    text.draw_centred(cv, x + 1, y + 1, w - 2, h - 2, label, rgb(255, 255, 255))


def badge(cv, x, y, label, colour):
    plate(cv, x + 1, y + 1, 58, 22, label, colour)


def ability_badges():
    """The 60 badge cells of the weapon grid in their linear order (12 a row): the four level
    values, then the abilities; empty labels are cells no badge uses."""
    cells = [("", None)] * 60
    for n, lab in enumerate(words.NIGHT_BADGES):                    # night sight 10 % to 100 %
        cells[n] = (lab, BADGE_LEVEL[0])
    for level, base in ((1, 9), (2, 18), (3, 27)):                  # the other three, 1 to 9
        for v in range(1, 10):
            cells[base + v] = ((words.SEARCH_BADGES, words.CONCEAL_BADGES, words.DETECT_BADGES)[level - 1][v - 1], BADGE_LEVEL[level])
    for n, lab in zip(range(37, 42), words.ABILITIES_A):
        cells[n] = (lab, BADGE_ABILITY)
    for d in range(1, 10):                                           # support range 1 to 9
        cells[41 + d] = (words.SUPPORT_BADGES[d - 1], BADGE_ABILITY)
    for n, lab in zip(range(51, 60), words.ABILITIES_B):
        cells[n] = (lab, BADGE_ABILITY)
    return cells


RANK_COLOURS = [rgb(150, 150, 150), rgb(120, 200, 120), rgb(90, 170, 250), rgb(250, 200, 60), rgb(250, 120, 40), rgb(255, 230, 80)]


def rank_marks(cv, x0, y0, size, reverse):
    """Experience rank marks 0-5; reverse puts rank 5 first (cell = 5 - rank)."""
    for r in range(6):
        x = x0 + ((5 - r) if reverse else r) * size
        cv.rect(x, y0, size, size, PANEL)
        cv.disc(x + size / 2, y0 + size / 2, size / 2 - 1, rgb(20, 20, 20))
        cv.disc(x + size / 2, y0 + size / 2, size / 2 - 2, RANK_COLOURS[r])
        if r < 5:                                                   # one bar per rank
            for b in range(r):
                cv.rect(x + 4, y0 + size // 2 + 2 - 3 * b, size - 8, 2, rgb(20, 20, 20))
        else:
            from .buildings import star
            cv.poly(star(size / 2, size / 2, size / 2 - 3), rgb(255, 255, 255), x, y0)


def panel_btn():
    cv = Canvas(720, 504, fill=PANEL)
    for side in range(2):                                            # usable armament rows
        for i in range(5):
            x, y = 284 * side, 392 + 22 * i
            cv.rect(x, y, 284, 22, rgb(18, 58, 30))
            cv.frame(x, y, 284, 22, rgb(64, 190, 90))
            cv.rect(x + 1, y + 1, 282, 1, rgb(40, 110, 60))
    for i, lab in enumerate(words.OVERVIEW_PAGES):                  # overview pages
        strip(cv, 64 * i, 64, 20, [(0, 0), (20, 1)], lab)
    for i, lab in enumerate(words.LAYERS_SHORT):                    # altitude layers
        strip(cv, 192 + 30 * i, 30, 20, [(0, 0), (20, 1)], lab)
    for i in range(6):                                               # ZOC and interception toggles
        lab = (words.ZOC if i % 2 == 0 else words.INTERCEPT)
        x = 560 + 32 * (i % 2)
        y0 = 16 + 20 * (i // 2)
        button(cv, x, y0, 32, 20, 0, lab)
        button(cv, 624 + 32 * (i % 2), y0, 32, 20, 1, lab)
    strip(cv, 480, 20, 20, [(72, 0), (92, 2), (112, 1)], "+")
    for i, lab in enumerate(words.CHOOSER):
        strip(cv, 320 + 80 * i, 80, 24, [(72, 0), (96, 1), (120, 2)], lab)
    # jammed badge (off, on)
    for x, on in ((372, False), (420, True)):
        cv.rect(x, 0, 48, 16, rgb(60, 200, 90) if not on else rgb(220, 60, 50))
        cv.frame(x, 0, 48, 16, rgb(20, 20, 20))
        text.draw_centred(cv, x + 1, 1, 46, 14, words.JAMMING[on], rgb(255, 255, 255))
    for s in range(9):                                               # side bars
        col = side_colour(s) if s < 8 else rgb(230, 230, 230)
        cv.rect(468 + 20 * s, 0, 20, 12, col)
        cv.frame(468 + 20 * s, 0, 20, 12, rgb(20, 20, 20))
    cv.rect(372, 16, 28, 15, PANEL_L)
    text.draw_centred(cv, 372, 16, 28, 15, words.MOVE, TEXT)
    cv.rect(400, 16, 28, 15, PANEL_L)
    text.draw_centred(cv, 400, 16, 28, 15, words.FAST_MOVE, TEXT)
    rank_marks(cv, 464, 16, 16, reverse=True)
    cv.rect(444, 32, 64, 10, rgb(240, 170, 40))                     # capture bar
    cv.rect(444, 42, 64, 10, rgb(70, 210, 90))                      # full bar
    cv.rect(444, 52, 64, 10, rgb(50, 50, 56))                       # empty bar
    for y in (32, 42, 52):
        cv.rect(444, y, 64, 1, rgb(255, 255, 255))
    cv.rect(524, 32, 18, 18, rgb(120, 190, 250))                    # day
    cv.disc(533, 41, 6, rgb(255, 220, 60))
    cv.rect(542, 32, 18, 18, rgb(20, 30, 70))                       # night
    cv.disc(551, 41, 6, rgb(240, 240, 200))
    cv.disc(554, 39, 5, rgb(20, 30, 70))
    for i in range(9):                                              # country markers and phases
        col = side_colour(i) if i < 8 else rgb(220, 220, 220)
        if i < 8:
            for y, cur in ((48, False), (60, True)):
                cv.rect(24 * i, y, 24, 12, col if cur else shade(col, 0.55))
                cv.frame(24 * i, y, 24, 12, rgb(255, 255, 255) if cur else rgb(20, 20, 20))
        x = 40 * i if i < 8 else 500
        for p, lab in enumerate(words.PHASES, start=1):
            y = 58 + 14 * p
            cv.rect(x, y, 40, 14, shade(col, 0.6))
            cv.frame(x, y, 40, 14, col)
            text.draw_centred(cv, x + 1, y + 1, 38, 12, lab, rgb(255, 255, 255))
    for i in range(4):                                              # weapon modes
        for y, cur in ((40, False), (56, True)):
            button(cv, 192 + 40 * i, y, 40, 16, 1 if cur else 0, words.MODES[i])
    critical_label(cv, *CRITICAL_LABEL)
    destroyed_mark(cv, *DESTROYED_MARK)
    altitude_frames(cv)
    altitude_labels(cv)
    return cv


# The battle panels' marks: the critical-hit label (76 x 16) blinks over the panel's own
# background; the destroyed mark (16 x 16, keyed on magenta) lies over a lost member's icon.
CRITICAL_LABEL = (352, 56, 76, 16)
DESTROYED_MARK = (428, 56, 16, 16)
DESTROYED_INK = rgb(235, 40, 30)


def critical_label(cv, x, y, w, h):
    cv.rect(x, y, w, h, rgb(200, 30, 30))
    cv.frame(x, y, w, h, rgb(255, 220, 60))
    text.draw_centred(cv, x + 1, y + 1, w - 2, h - 2, words.CRITICAL, rgb(255, 255, 255))


def destroyed_mark(cv, x, y, w, h):
    """A red cross from corner to corner, outlined dark so that it reads over any icon."""
    cv.rect(x, y, w, h, MAGENTA)
    for ink, width in ((rgb(20, 20, 20), 4.0), (DESTROYED_INK, 2.0)):
        cv.line(x + 2, y + 2, x + w - 3, y + h - 3, ink, width)
        cv.line(x + w - 3, y + 2, x + 2, y + h - 3, ink, width)


ALTITUDE = [rgb(255, 255, 255), rgb(160, 220, 255), rgb(120, 255, 120), rgb(230, 190, 90), rgb(80, 160, 255), rgb(40, 60, 200)]


def altitude_labels(cv):
    """24 x 13 tags at (576 + 24k, 112). The info panel lays each over the lower right corner of
    its altitude's frame, where the frame's right and bottom lines reach it: a solid tag in the
    frame's own colour takes both lines in, so the frame ends in its tag instead of crossing it."""
    for k, lab in enumerate(words.LAYERS_SHORT):
        x = 576 + 24 * k
        cv.rect(x, 112, 24, 13, ALTITUDE[k])
        ink = rgb(20, 20, 20) if luminance(ALTITUDE[k]) >= 110 else rgb(255, 255, 255)
        word = Canvas(24, 13)
        text.draw_centred(word, 0, 0, 24, 13, lab, ink, 12)
        rows = [y for y in range(13) if any(word.get(i, y) != MAGENTA for i in range(24))]
        # The word's ink centred down the tag, so that no stroke touches its top or bottom edge.
        dy = (13 - (rows[-1] - rows[0] + 1)) // 2 - rows[0]
        cv.blit(word, 0, 0, 24, 13, x, 112 + dy, key=MAGENTA)


def luminance(c):
    r, g, b = split(c)
    return 0.299 * r + 0.587 * g + 0.114 * b


def altitude_frames(cv):
    """36 x 36 frames around the unit icon, one colour per altitude layer; magenta inside."""
    for k in range(6):
        x, y = (540, 112) if k == 0 else (504 + 36 * k, 76)
        cv.rect(x, y, 36, 36, ALTITUDE[k])
        cv.rect(x + 1, y + 1, 34, 34, rgb(20, 20, 20))
        cv.rect(x + 2, y + 2, 32, 32, MAGENTA)


def merge_btn():
    cv = Canvas(216, 48, fill=PANEL)
    for i in range(2):                                              # one member left, right
        strip(cv, 20 * i, 20, 20, [(0, 0), (20, 1)])
        for top, off in ((0, 0), (20, 1)):
            tip, back = (5, 14) if i == 0 else (14, 5)
            cv.poly([(tip, 10), (back, 5), (back, 15)], TEXT, 20 * i + off, top + off)
    for i, lab in enumerate(words.MERGE):
        strip(cv, 40 + 88 * i, 88, 24, [(0, 0), (24, 1)], lab)
    return cv


def change_btn():
    """The arm change sheet: the four mode plates (rows 0-192 normal, 192-384 the chosen
    mode), the armament highlight bars from row 384, and the 144 x 40 buttons in rows 480-560."""
    from . import details
    cv = Canvas(4 * 264, 560, fill=PANEL)
    backdrop(cv, 0, 0, 4 * 264, 480)
    for a in range(4):
        details.arm_plate(cv, 264 * a, 0, False, a)
        details.arm_plate(cv, 264 * a, 192, True, a)
    armament_highlights(cv, 384)
    for i, lab in enumerate(words.CHANGE):
        strip(cv, 144 * i, 144, 40, [(480, 0), (520, 1)], lab, 16)
    return cv


def edit_btn():
    cv = Canvas(640, 344, fill=PANEL)
    for i in range(6):
        strip(cv, 424 + 72 * (i % 3), 72, 24, [(72 * (i // 3), 0), (72 * (i // 3) + 24, 1), (72 * (i // 3) + 48, 2)], words.EDIT[i])
    strip(cv, 568, 72, 24, [(144, 0), (168, 1), (192, 2)], words.EDIT_COPY)
    strip(cv, 544, 96, 24, [(216, 0), (240, 1), (264, 2)], words.EDIT_EXPORT)
    for i in range(6):
        strip(cv, 48 * i, 48, 24, [(0, 0), (32, 1)], words.LAYERS[i])
    for i in range(5):
        strip(cv, 96 * i, 96, 32, [(180, 0), (212, 1), (244, 2)], words.EDIT_PAGES[i], 14)
    for k, (x, w, y0) in enumerate(((0, 118, 64), (118, 200, 64), (0, 118, 104), (118, 200, 104), (318, 44, 104), (362, 30, 104))):
        strip(cv, x, w, 20, [(y0, 0), (y0 + 20, 1)], words.EDIT_HEADERS[k])
    # The rule list's selected slot.
    from . import rulelist
    rulelist.highlight(cv, 0, 320)
    # The production type windows' selected rows.
    from . import producttypes
    producttypes.selections(cv)
    return cv


def list_weap():
    """The weapon list's header buttons (rows 0-48) and the face of one list row (rows 48-66),
    on which each weapon's row is written in black; the list's own face is its pixel (2, 50)."""
    face = rgb(236, 236, 228)
    cv = Canvas(472, 66, fill=face)
    for k, (x, w) in enumerate(((0, 120), (120, 200), (320, 40), (360, 48), (408, 64))):
        strip(cv, x, w, 24, [(0, 0), (24, 1)], words.WEAPON_HEADERS[k])
    cv.rect(0, 65, 472, 1, rgb(200, 200, 190))             # the line between rows
    for x in (119, 319, 359, 407):                         # the columns under the headers
        cv.rect(x, 49, 1, 15, rgb(214, 214, 204))
    return cv


def automove_sub():
    cv = Canvas(368, 48, fill=PANEL)
    for i in range(3):
        strip(cv, 64 * i, 64, 24, [(0, 0), (24, 1)], words.AUTOMOVE[i])
    for i in (3, 4):
        strip(cv, 88 * i - 72, 88, 24, [(0, 0), (24, 1)], words.AUTOMOVE[i])
    return cv


def automove():
    """The editor's auto-move window: the chosen troop's name box and the count of troops."""
    cv = Canvas(296, 100, fill=PANEL)
    backdrop(cv, 0, 0, 296, 100)
    cv.rect(88, 16, 194, 14, rgb(0, 0, 0))
    text.draw(cv, 90, 1, words.AUTOMOVE_WINDOW[0], TEXT, 12)
    text.draw(cv, 180, 38, words.AUTOMOVE_WINDOW[1], TEXT, 12)
    cv.rect(238, 37, 21, 15, rgb(24, 28, 34))
    text.draw(cv, 262, 38, words.AUTOMOVE_WINDOW[2], TEXT, 12)
    return cv


def backdrop(cv, x, y, w, h):
    """A panel face: dark slate with a fine diagonal texture and a light rim."""
    for yy in range(h):
        for xx in range(w):
            cv.set(x + xx, y + yy, PANEL if (xx + yy) % 6 else PANEL_L)
    cv.frame(x, y, w, h, FACE_L)
    cv.frame(x + 1, y + 1, w - 2, h - 2, FACE_D)


def panel_bg(simple):
    cv = Canvas(216, 680, fill=PANEL)
    backdrop(cv, 0, 0, 216, 680)
    cv.rect(7, 7, 130, 130, FACE_D)                                 # overview box
    cv.rect(8, 8, 128, 128, rgb(16, 20, 26))
    sections = [(172, 240), (249, 536), (546, 636)] if simple else [(196, 260), (265, 540), (546, 672)]
    for (a, b) in sections:
        cv.rect(6, a, 204, b - a, rgb(30, 36, 44))
        cv.frame(6, a, 204, b - a, FACE_L)
    text.draw(cv, 12, (180 if simple else 206), words.TURN, rgb(180, 190, 200))
    return cv


def panel_under():
    cv = Canvas(216, 16, fill=PANEL)
    backdrop(cv, 0, 0, 216, 16)
    cv.rect(0, 0, 216, 16, PANEL)
    cv.rect(0, 0, 1, 16, FACE_L)
    cv.rect(215, 0, 1, 16, FACE_D)
    return cv


def palette_bg(w, h, shadow=8):
    """A floating palette's face: the panel in all but the last `shadow` pixels to the right and
    at the bottom, which are its drop shadow (the window's shape lets every other pixel of it
    show the map beneath)."""
    cv = Canvas(w, h, fill=rgb(8, 10, 12))
    backdrop(cv, 0, 0, w - shadow, h - shadow)
    return cv


def merge_bmp():
    cv = Canvas(440, 128, fill=PANEL)
    backdrop(cv, 0, 0, 440, 128)
    cv.rect(8, 72, 160, 16, rgb(30, 36, 44))
    cv.rect(270, 72, 160, 16, rgb(30, 36, 44))
    for x in (72, 286):                                              # fuel at x, fatigue at x + 57
        text.draw(cv, x - 26, 27, words.FUEL, rgb(180, 190, 200))
        text.draw(cv, x + 30, 27, words.FATIGUE, rgb(180, 190, 200))
    return cv


def quick(h, land_y=None, troops=True):
    cv = Canvas(230, h, fill=MAGENTA)
    cv.rect(2, 0, 226, h, rgb(24, 30, 40))
    cv.rect(0, 2, 230, h - 4, rgb(24, 30, 40))
    cv.frame(1, 1, 228, h - 2, FACE_L)
    if troops:
        for g in range(6):
            cv.rect(12, 18 * g + 3, 18, 18, rgb(36, 44, 56))
    if land_y is not None:
        cv.rect(6, land_y + 19, 218, 1, FACE_L)
        for x, lab in zip((6, 76, 166), words.QUICK_LAND):          # before the marks at 34, 104, 194
            text.draw(cv, x + 26 - text.width(lab), land_y + 21, lab, rgb(170, 180, 190))
    return cv


def stparrow():
    cv = Canvas(9, 18, fill=rgb(255, 255, 255))
    cv.poly([(2, 4), (8, 9), (2, 14)], rgb(30, 30, 30))
    return cv


def bg():
    cv = Canvas(64, 64)
    for y in range(64):
        for x in range(64):
            cv.set(x, y, rgb(22, 28, 36) if (x // 8 + y // 8) % 2 else rgb(26, 32, 40))
    return cv


# Overview colours: index -> (page 0 terrain colour, pages 1-2 muted colour). A land drawn
# as a line or a work on grass (rivers, roads, bridges, pillboxes) shows in its line's colour:
# its ground colour would hide it in a miniature.
OVERVIEW_LINES = {
    "river": terrain.WATER,
    "deep river": terrain.DEEP,
    "frozen river": rgb(170, 206, 232),
    "pillbox": rgb(120, 120, 112),
    "road": rgb(176, 164, 136),
    "temporary bridge": rgb(150, 120, 80),
}
OVERVIEW = [OVERVIEW_LINES.get(terrain.BASE[i][0], terrain.BASE[i][1]) for i in range(len(terrain.BASE))]


def hq(scale):
    cv = Canvas(len(OVERVIEW) * scale, 2 * scale)
    for i, col in enumerate(OVERVIEW):
        cv.rect(i * scale, 0, scale, scale, col)
        grey = sum((col >> s) & 255 for s in (0, 8, 16)) // 3
        cv.rect(i * scale, scale, scale, scale, mix(col, rgb(grey, grey, grey), 0.7))
    return cv


def hqc(scale):
    cv = Canvas(9 * scale, scale)
    for s in range(9):
        cv.rect(s * scale, 0, scale, scale, side_colour(s) if s < 8 else rgb(200, 200, 200))
    return cv


def think():
    """The computer turn's progress window: its two backgrounds (ordinary and delegated turn),
    six animation frames, a bar fill per side, and the interrupt button in its looks."""
    import math
    cv = Canvas(680, 248, fill=PANEL)
    for (x, y, rim) in ((0, 0, FACE_L), (296, 160, rgb(230, 180, 70))):
        backdrop(cv, x, y, 296, 88)
        cv.frame(x, y, 296, 88, rim)
        cv.rect(x + 80, y + 42, 200, 16, FACE_D)
        cv.frame(x + 80, y + 42, 200, 16, FACE_L)
        text.draw_centred(cv, x + 80, y + 18, 150, 20, words.THINK_TITLES[0 if y == 0 else 1], TEXT, 14, FACE_D)
    for k in range(6):
        x = 200 + 80 * k
        cv.rect(x, 88, 80, 68, PANEL)
        cx, cy = x + 36, 88 + 34
        cv.ring(cx, cy, 28, 2, FACE_L)
        cv.ring(cx, cy, 16, 1, FACE)
        a = math.radians(60 * k - 90)
        cv.line(cx, cy, cx + 26 * math.cos(a), cy + 26 * math.sin(a), rgb(120, 230, 120), 3)
    for r in range(9):
        colour = side_colour(r) if r < 8 else rgb(170, 170, 170)
        cv.rect(0, 88 + 16 * r, 200, 16, colour)
        cv.rect(0, 88 + 16 * r, 200, 1, shade(colour, 1.3))
        cv.rect(0, 103 + 16 * r, 200, 1, shade(colour, 0.6))
    strip(cv, 200, 48, 24, [(160, 0), (184, 1)], words.THINK_BUTTONS[0])
    strip(cv, 248, 48, 24, [(160, 0), (184, 1)], words.THINK_BUTTONS[1])
    strip(cv, 200, 48, 24, [(208, 0)], words.THINK_BUTTONS[2])
    strip(cv, 248, 48, 24, [(208, 1)], words.THINK_BUTTONS[2])
    return cv
