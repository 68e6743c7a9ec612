"""Weapon and effect sheets for the armament codes no bundled weapon fires, so that a scenario
author's weapon with any code the battle animation knows shows its shot. Each sheet is cut by
the engine's effects into the cells noted beside it (x, y, width, height); shots point left
(the incoming effects draw them reversed)."""
import math

from artgen.canvas import MAGENTA, Canvas, in_cell, mix, rgb

WHITE, HOT, FLAME, SMOKE = rgb(255, 255, 235), rgb(255, 220, 90), rgb(255, 140, 40), rgb(150, 150, 150)
STEEL, DARK = rgb(225, 228, 232), rgb(60, 62, 66)


def _shell(c, x, y, length, flicker):
    h = max(2, length // 6)
    c.rect(x, y - h // 2, length // 3, h, WHITE)
    c.rect(x + length // 3, y - h // 4 - 1, length * 2 // 3, max(1, h // 2) + 1, HOT if flicker else FLAME)


def _missile(c, x, y, length, flicker, angle=0.0):
    """A missile whose nose is at (x, y) pointing left and `angle` upward (0: level, pi/2: up,
    negative: nose down); its body and flame trail behind it to the lower right."""
    dx, dy = math.cos(angle), math.sin(angle)  # from the nose toward the tail: right and down
    tx, ty = x + dx * length, y + dy * length
    w = max(2.0, length / 8.0)
    c.line(x, y, tx, ty, STEEL, width=w)
    c.line(x, y, x + dx * w, y + dy * w, rgb(200, 60, 50), width=w)
    fx, fy = tx + dx * length / 3, ty + dy * length / 3
    c.line(tx, ty, fx, fy, HOT if flicker else FLAME, width=max(1.0, w / 2))


def _flash(c, cx, cy, r, step, colour=HOT):
    c.disc(cx, cy, r, colour)
    c.disc(cx, cy, max(1, r * (2 + step % 2) // 5), WHITE)


def gun(scale_of_shell):
    """Codes 1-3: columns by figure size (60 wide), rows 0-3 the muzzle, 4-5 the shell: 240 x 96."""
    cv = Canvas(240, 96)
    for col, scale in enumerate((100, 85, 70, 55)):
        for row in range(6):
            if row < 4:
                in_cell(cv, col * 60, row * 16, 60, 16,
                        lambda c, r=row, s=scale: _flash(c, 52, 8, max(2, 7 * s // 100 - r), r), True)
            else:
                in_cell(cv, col * 60, row * 16, 60, 16,
                        lambda c, r=row, s=scale: _shell(c, 2, 8, scale_of_shell * s // 100, r == 4), True)
    return cv


def howitzer():
    """Code 8: 60 x 56 cells by figure size, row 0 the shell, rows 1-4 the firing: 240 x 280."""
    cv = Canvas(240, 280)
    for col, scale in enumerate((100, 85, 70, 55)):
        in_cell(cv, col * 60, 0, 60, 56, lambda c, s=scale: _shell(c, 4, 28, 46 * s // 100, False), True)
        for row in range(1, 5):
            def fire(c, r=row, s=scale):
                _flash(c, 50, 28, max(3, (16 - 2 * r) * s // 100), r)
                c.disc(38 - 4 * r, 22 - 2 * r, 4 + 2 * r, rgb(180, 175, 170))
            in_cell(cv, col * 60, row * 56, 60, 56, fire, True)
    return cv


def light_shells():
    """Codes 7 and 31: shells 60 x 16 in four rows by figure size; the incoming shell of code 7
    (60 x 38 at the origin) shows the first rows together, a burst of shells: 240 x 64."""
    cv = Canvas(240, 64)
    for col, scale in enumerate((100, 85, 70, 55)):
        for row in range(4):
            in_cell(cv, col * 60, row * 16, 60, 16,
                    lambda c, r=row, s=scale: _shell(c, 4 + 6 * (r % 2), 8, 30 * s // 100, r % 2 == 0), True)
    return cv


def rocket():
    """Code 9: rows 0-2 of 16, a rocket with its flame, growing from the left: 60 x 48."""
    cv = Canvas(60, 48)
    for row in range(3):
        in_cell(cv, 0, row * 16, 60, 16, lambda c, r=row: _missile(c, 2, 8, 34, r % 2 == 1), True)
    return cv


def bombs():
    """Codes 11 and 12: rows 0-2 a bomb tipping over (60 x 44), falling bombs at x 120 and 180,
    row 132: 240 x 176."""
    cv = Canvas(240, 176)
    body = rgb(84, 88, 80)
    for row in range(3):
        in_cell(cv, 0, row * 44, 60, 44, lambda c, r=row: _missile(c, 8, 18 + 6 * r, 40, False, -0.3 * r), True)
    for x in (120, 180):
        in_cell(cv, x, 132, 60, 44, lambda c: (c.disc(30, 32, 8, body), c.rect(26, 6, 8, 24, body),
                                              c.rect(22, 4, 16, 3, DARK)), True)
    return cv


def torpedo_sheet():
    """Codes 13, 72, 73 and 75: rows 0-8 of 40 an object dropped on a ship (falling, meeting the
    water, sinking), the torpedo at (0, 360): 40 x 376."""
    cv = Canvas(40, 376)
    barrel = rgb(70, 74, 66)
    for row in range(9):
        def draw(c, r=row):
            if r <= 4:  # falling, turning over
                a = r * 0.35
                c.line(20 - 12 * math.cos(a), 20 - 12 * math.sin(a), 20 + 12 * math.cos(a), 20 + 12 * math.sin(a),
                       barrel, width=10)
            elif r <= 6:  # meeting the water: only its top shows above the foam
                c.rect(12, 0, 16, 14, barrel)
                c.disc(20, 14, 10 + 2 * (r - 5), rgb(220, 236, 250))
            else:  # under water among bubbles
                c.rect(14, 4, 12, 20, barrel)
                for k in range(4):
                    c.disc(8 + 8 * k, 30 - 4 * ((k + r) % 3), 2, rgb(200, 225, 245))
        in_cell(cv, 0, row * 40, 40, 40, draw, True)
    cv.poly([(0, 368), (6, 364), (34, 364), (38, 368), (34, 372), (6, 372)], DARK)
    cv.rect(36, 365, 4, 6, rgb(90, 90, 90))
    return cv


def small_flashes(width):
    """Codes 16-18 and 23-26: muzzle flashes 12 x 12, rows 0 and 1 flickering; a second look
    at column 12 (24 wide)."""
    cv = Canvas(width, 24)
    for col in range(width // 12):
        for row in range(2):
            colour = HOT if col == 0 else rgb(200, 230, 255)
            in_cell(cv, col * 12, row * 12, 12, 12, lambda c, r=row, k=colour: _flash(c, 8, 6, 4 + r, r, k), True)
    return cv


def machine_gun():
    """Codes 19, 21, 22, 27, 61 and 63: eight flashes down two columns at x 0 and 64 (cut 64 x 50
    for a large figure, 54 x 42 for the others), the flash at the right edge: 128 x 400."""
    cv = Canvas(128, 400)
    for col, colour in enumerate((HOT, rgb(255, 170, 200))):
        for cell in range(8):
            def draw(c, i=cell, k=colour):
                r = (14, 18, 12, 16, 10, 14, 8, 6)[i]
                for y in (16, 30):
                    _flash(c, 52 - r // 2, y, r // 2 + 2, i, k)
                    c.line(52 - r * 2, y, 52, y, k, width=2)
            in_cell(cv, col * 64, cell * 50, 64, 50, draw, True)
    return cv


def tracer():
    """Code 21's tracer: 4 x 4."""
    cv = Canvas(4, 4)
    cv.rect(0, 1, 4, 2, HOT)
    cv.rect(1, 0, 2, 4, WHITE)
    return cv


def long_missile():
    """Codes 32 and 52 (and 51's look): missiles 80 x 40, rows 0 and 1: 80 x 80."""
    cv = Canvas(80, 80)
    for row in range(2):
        in_cell(cv, 0, row * 40, 80, 40, lambda c, r=row: _missile(c, 4, 14, 52, r == 0, 0.2), True)
    return cv


def missiles(level_first_rows):
    """Codes 36-45 and 56-59: 80 x 80 cells in two columns by figure size; rows 2-3 flying left and
    up, 4-5 upward, rows 0-1 upward or (codes 56-59) level: 160 x 480."""
    cv = Canvas(160, 480)
    for col, scale in enumerate((100, 80)):
        n = 56 * scale // 100
        for row in range(6):
            if row in (2, 3):
                angle = 0.5
            elif row < 2 and level_first_rows:
                angle = 0.0
            else:
                angle = math.pi / 2
            nose = (4, 26) if angle < 1 else (40, 4)
            in_cell(cv, col * 80, row * 80, 80, 80,
                    lambda c, a=angle, p=nose, r=row: _missile(c, p[0], p[1], n, r % 2 == 0, a), True)
    return cv


def air_missiles(with_sinking):
    """Codes 62 and 66-73: cells 60 x 44; at x 0 rows 0 and 1 a missile leaving upward (or, for
    code 62, a charge sinking nose down), at x 120 and 180 flying left and up, at 240 the
    arriving missile: 300 x 88."""
    cv = Canvas(300, 88)
    for row in range(2):
        if with_sinking:
            in_cell(cv, 0, row * 44, 60, 44, lambda c, r=row: (c.rect(22, 4, 16, 30, DARK), c.poly(
                [(22, 34), (38, 34), (30, 42)], DARK), c.rect(18, 2, 24, 4, rgb(110, 110, 110)),
                c.disc(14 + 30 * r, 10, 2, rgb(200, 225, 245))), True)
        else:
            in_cell(cv, 0, row * 44, 60, 44, lambda c, r=row: _missile(c, 30, 2, 30, r == 0, math.pi / 2), True)
    for x, flicker in ((120, True), (180, False), (240, True)):
        in_cell(cv, x, 0, 60, 44, lambda c, f=flicker: _missile(c, 6, 4, 40, f, 0.75), True)
    return cv


def depth_charge():
    """Code 64: a small charge sinking, 16 x 16."""
    cv = Canvas(16, 16)
    cv.rect(4, 1, 8, 13, DARK)
    cv.rect(3, 1, 10, 2, rgb(120, 120, 120))
    cv.disc(12, 13, 1, rgb(200, 225, 245))
    return cv


def surfacing(capsule):
    """Codes 74, 75 and 80: the missile flying at x 120 and 180, arriving at 240; under water at
    (480, 0) rising (codes 74 and 80, 540 wide) or, for code 75, a capsule 40 x 16 at (0, 60)."""
    cv = Canvas(300, 76) if capsule else Canvas(540, 44)
    for x, flicker in ((120, True), (180, False), (240, True)):
        in_cell(cv, x, 0, 60, 44, lambda c, f=flicker: _missile(c, 4, 6, 44, f, 0.6), True)
    if capsule:
        cv.blit(underwater_capsule(), 0, 0, 40, 16, 0, 60, key=MAGENTA)
    else:
        in_cell(cv, 480, 0, 60, 44, lambda c: (_missile(c, 4, 6, 44, False, 0.6),
                                              c.disc(50, 36, 5, rgb(200, 220, 240))), True)
    return cv


def underwater_capsule():
    """Codes 77-79: the missile's capsule under water, 40 x 16."""
    cv = Canvas(40, 16)
    cv.poly([(0, 8), (8, 3), (36, 3), (40, 8), (36, 13), (8, 13)], rgb(74, 80, 92))
    cv.rect(14, 6, 10, 4, rgb(200, 200, 120))
    return cv


def beam():
    """Code 82: a beam strip 3 high across the widest pane: 960 x 3."""
    cv = Canvas(960, 3)
    cv.rect(0, 0, 960, 3, rgb(120, 220, 255))
    cv.rect(0, 1, 960, 1, WHITE)
    return cv


def flash_object():
    """Code 83: what sweeps over the struck pane before the light, 404 x 149."""
    cv = Canvas(404, 149)
    for r in range(70, 0, -5):
        cv.disc(300, 74, r, mix(rgb(255, 240, 200), WHITE, 1 - r / 70.0))
    cv.poly([(0, 60), (240, 40), (240, 108), (0, 88)], rgb(255, 250, 225))
    return cv


# File name -> drawing, for every weapon sheet of the engine's table no bundled weapon draws.
WEAPON_SHEETS = {
    "wp02.dat": lambda: gun(40), "wp03.dat": lambda: gun(44), "wp25.dat": howitzer, "wp12.dat": light_shells,
    "wp04.dat": rocket, "wp06.dat": bombs, "wp22.dat": lambda: small_flashes(24),
    "wp28.dat": lambda: small_flashes(12), "wp29.dat": machine_gun, "wp23.dat": machine_gun,
    "wp24.dat": machine_gun, "wp27.dat": long_missile, "wp14.dat": long_missile,
    "wp11.dat": lambda: missiles(False), "wp30.dat": lambda: missiles(True), "wp31.dat": lambda: missiles(True),
    "wp26.dat": lambda: air_missiles(True), "wp18.dat": lambda: air_missiles(False),
    "wp19.dat": lambda: air_missiles(False), "wp20.dat": lambda: air_missiles(False),
    "wp21.dat": lambda: air_missiles(False), "wp40.dat": depth_charge, "wp35.dat": lambda: surfacing(False),
    "wp38.dat": lambda: surfacing(True), "wp17.dat": underwater_capsule, "wp36.dat": beam,
    "wp39.dat": flash_object, "wp16.dat": torpedo_sheet, "wp34.dat": tracer,
}


def vertical_trail():
    """Effect sheet ef02b: the smoke below a missile leaving upward, dense at its top: 16 x 320."""
    cv = Canvas(16, 320)
    for y in range(320):
        t = y / 319.0
        w = int(6 + 8 * t)
        colour = mix(rgb(245, 245, 240), rgb(170, 170, 175), t)
        for x in range(8 - w // 2, 8 + (w + 1) // 2):
            if (x * 13 + y * 7) % 5 or t < 0.2:
                cv.set(x, y, colour)
    return cv


# Burst columns (8 cells) of the effect sheets no bundled weapon uses: name -> cell size, look.
MORE_BURSTS = {"ef03a.dat": (34, 29, "fire"), "ef03b.dat": (34, 29, "fire"), "ef03c.dat": (34, 29, "fire"),
               "ef03d.dat": (70, 48, "fire"), "ef03e.dat": (72, 75, "fire"), "ef05b.dat": (156, 88, "water"),
               "ef09b.dat": (138, 48, "fire"), "ef11.dat": (28, 28, "fire")}
MORE_TRAILS = {"ef02g.dat": rgb(238, 232, 222)}
