"""The figures of the detail windows' weapon pictures: one side view per unit class, drawn at
the picture's own size (352 x 152) so that a tank, an infantry fighting vehicle, a truck, each
kind of aircraft and ship, a SAM launcher, an anti-aircraft gun, a rocket launcher, a
self-propelled gun and civilians each look like what they are.

Every figure is drawn by `draw(cv, unit_class, name, paint)` into a canvas that already holds
the setting (sky, ground or water); ground vehicles stand on GROUND, ships float on WATER.
Colours are few and flat: the pictures are 8-bit."""
from .canvas import rgb, split

GROUND = 124          # where wheels and tracks touch the ground
WATER = 106           # the ships' waterline
CENTRE = 176

TRACK = rgb(46, 46, 44)
WHEEL = rgb(30, 30, 30)
HUB = rgb(120, 120, 112)
GLASS = rgb(120, 170, 210)
METAL = rgb(96, 100, 104)
DARK = rgb(40, 42, 44)
HULL_RED = rgb(120, 40, 36)
SHIP_GREY = rgb(150, 156, 160)
SHIP_DARK = rgb(96, 102, 108)
SHIP_LIGHT = rgb(196, 200, 204)
DECK = rgb(80, 84, 86)
MISSILE = rgb(226, 226, 218)
MISSILE_TIP = rgb(170, 60, 50)
FLAME = rgb(250, 190, 70)
ROTOR = rgb(36, 36, 36)
SKIN = rgb(226, 180, 140)
HAIR = rgb(60, 40, 30)
CLOTHES = [rgb(180, 60, 60), rgb(60, 110, 170), rgb(230, 200, 90), rgb(90, 140, 80), rgb(200, 200, 196)]


class Paint:
    """The body colour of a figure and its lit and shaded forms."""

    def __init__(self, base):
        r, g, b = split(base)
        self.base = base
        self.light = rgb(r * 1.3, g * 1.3, b * 1.3)
        self.dark = rgb(r * 0.62, g * 0.62, b * 0.62)


# Ground vehicles ---------------------------------------------------------------------------

def tracks(cv, x0, x1, p, height=22):
    """A track run from x0 to x1 standing on the ground, with its road wheels."""
    top = GROUND - height
    cv.poly([(x0 + 8, GROUND), (x1 - 8, GROUND), (x1, top + 6), (x1 - 4, top), (x0 + 4, top), (x0, top + 6)], TRACK)
    n = max(3, int((x1 - x0 - 16) / 22))
    step = (x1 - x0 - 24) / (n - 1)
    for k in range(n):
        cx = x0 + 12 + step * k
        cv.disc(cx, GROUND - height / 2 + 1, height / 2 - 3, METAL)
        cv.disc(cx, GROUND - height / 2 + 1, 3, DARK)
    cv.rect(x0 + 4, top - 3, x1 - x0 - 8, 4, p.dark)  # the track guard


def wheels(cv, xs, r=12):
    for x in xs:
        cv.disc(x, GROUND - r, r, WHEEL)
        cv.disc(x, GROUND - r, r * 0.45, HUB)


def barrel(cv, x0, y0, x1, y1, width, colour, muzzle=True):
    cv.line(x0, y0, x1, y1, colour, width)
    if muzzle:
        cv.line(x1 - (x1 - x0) * 0.06, y1 - (y1 - y0) * 0.06, x1, y1, colour, width + 3)


def missile(cv, x0, y0, x1, y1, width):
    """A missile from its tail (x0, y0) to its nose (x1, y1), with fins at the tail."""
    cv.line(x0, y0, x1, y1, MISSILE, width)
    dx, dy = x1 - x0, y1 - y0
    cv.line(x1 - dx * 0.12, y1 - dy * 0.12, x1, y1, MISSILE_TIP, width)
    nx, ny = -dy, dx
    ll = (nx * nx + ny * ny) ** 0.5 or 1
    nx, ny = nx / ll * width * 1.2, ny / ll * width * 1.2
    cv.poly([(x0, y0), (x0 + dx * 0.12 + nx, y0 + dy * 0.12 + ny), (x0 + dx * 0.18, y0 + dy * 0.18),
             (x0 + dx * 0.12 - nx, y0 + dy * 0.12 - ny)], METAL)


def tank(cv, p):
    tracks(cv, 50, 300, p)
    cv.poly([(44, GROUND - 24), (64, GROUND - 46), (286, GROUND - 46), (306, GROUND - 30), (300, GROUND - 22),
             (52, GROUND - 22)], p.base)
    cv.poly([(120, GROUND - 46), (132, GROUND - 70), (220, GROUND - 72), (240, GROUND - 62), (244, GROUND - 46)],
            p.light)
    cv.rect(150, GROUND - 80, 22, 9, p.dark)                                  # commander's hatch
    barrel(cv, 130, GROUND - 60, 18, GROUND - 64, 6, p.dark)                   # long gun to the front (left)
    cv.rect(236, GROUND - 66, 20, 14, p.dark)                                  # turret bustle


def tank_destroyer(cv, p):
    wheels(cv, [80, 128, 222, 270], 15)
    cv.poly([(52, GROUND - 26), (70, GROUND - 52), (292, GROUND - 52), (306, GROUND - 28), (290, GROUND - 20),
             (60, GROUND - 20)], p.base)
    cv.poly([(150, GROUND - 52), (160, GROUND - 72), (240, GROUND - 72), (250, GROUND - 52)], p.light)
    barrel(cv, 160, GROUND - 63, 20, GROUND - 66, 5, p.dark)


def ifv(cv, p):
    tracks(cv, 56, 296, p, 20)
    cv.poly([(50, GROUND - 24), (76, GROUND - 60), (300, GROUND - 60), (300, GROUND - 22), (56, GROUND - 22)],
            p.base)
    cv.rect(282, GROUND - 56, 14, 30, p.dark)                                 # the rear door of the squad
    cv.poly([(140, GROUND - 60), (146, GROUND - 78), (196, GROUND - 78), (204, GROUND - 60)], p.light)
    barrel(cv, 150, GROUND - 70, 74, GROUND - 74, 4, DARK)                     # slim autocannon
    for x in (220, 244, 268):                                                  # firing ports
        cv.rect(x, GROUND - 46, 8, 6, p.dark)


def apc(cv, p):
    wheels(cv, [86, 134, 226, 274], 14)
    cv.poly([(54, GROUND - 30), (80, GROUND - 66), (300, GROUND - 66), (304, GROUND - 26), (60, GROUND - 24)],
            p.base)
    cv.rect(200, GROUND - 78, 30, 12, p.light)
    barrel(cv, 206, GROUND - 73, 176, GROUND - 73, 3, DARK, False)
    cv.rect(94, GROUND - 58, 22, 10, GLASS)


def recon_car(cv, p):
    wheels(cv, [104, 248], 16)
    cv.poly([(70, GROUND - 32), (96, GROUND - 58), (286, GROUND - 58), (292, GROUND - 30), (78, GROUND - 26)],
            p.base)
    cv.poly([(150, GROUND - 58), (158, GROUND - 76), (210, GROUND - 76), (218, GROUND - 58)], p.light)
    barrel(cv, 160, GROUND - 68, 96, GROUND - 70, 4, DARK)
    cv.line(250, GROUND - 76, 262, GROUND - 110, DARK, 2)                       # radio mast


def truck_chassis(cv, p, length=230, axles=3, cab_left=True):
    """A cab at the front (left) and a flat bed behind it; returns the bed's (x0, x1, top)."""
    x0 = CENTRE - length // 2
    x1 = x0 + length
    xs = [x0 + 30] + [x1 - 30 - 40 * k for k in range(axles - 1)][::-1]
    wheels(cv, xs, 14)
    cv.rect(x0 + 4, GROUND - 38, length - 8, 10, DARK)                         # frame
    cv.poly([(x0, GROUND - 30), (x0 + 6, GROUND - 78), (x0 + 56, GROUND - 78), (x0 + 60, GROUND - 30)], p.base)
    cv.poly([(x0 + 9, GROUND - 74), (x0 + 38, GROUND - 74), (x0 + 38, GROUND - 54), (x0 + 6, GROUND - 54)], GLASS)
    return x0 + 64, x1, GROUND - 40


def supply_truck(cv, p):
    bx0, bx1, top = truck_chassis(cv, p)
    cv.poly([(bx0, top), (bx0, top - 40), (bx0 + 6, top - 48), (bx1 - 6, top - 48), (bx1, top - 40), (bx1, top)],
            p.light)
    for x in range(bx0 + 24, bx1, 30):                                        # the cover's hoops
        cv.rect(x, top - 46, 2, 46, p.dark)


def civilian_bus(cv, p):
    wheels(cv, [90, 262], 15)
    cv.poly([(50, GROUND - 26), (50, GROUND - 84), (60, GROUND - 94), (302, GROUND - 94), (306, GROUND - 84),
             (306, GROUND - 26)], rgb(222, 216, 196))
    cv.rect(50, GROUND - 50, 256, 8, rgb(60, 130, 90))                        # the stripe
    for x in range(66, 300, 30):
        cv.rect(x, GROUND - 84, 24, 24, GLASS)
    cv.rect(54, GROUND - 84, 8, 40, GLASS)


def command_vehicle(cv, p):
    bx0, bx1, top = truck_chassis(cv, p, 240, 3)
    cv.rect(bx0, top - 52, bx1 - bx0, 52, p.light)
    cv.rect(bx0 + 16, top - 40, 20, 14, GLASS)
    for x, h in ((bx0 + 60, 70), (bx0 + 120, 56), (bx1 - 20, 80)):            # radio masts
        cv.line(x, top - 52, x, top - 52 - h, DARK, 2)
        cv.disc(x, top - 52 - h, 3, DARK)
    cv.rect(bx1 - 60, top - 60, 28, 8, DARK)                                   # generator


def engineer(cv, p):
    tracks(cv, 70, 290, p)
    cv.poly([(70, GROUND - 26), (84, GROUND - 60), (286, GROUND - 60), (292, GROUND - 26)], p.base)
    cv.poly([(20, GROUND), (40, GROUND - 48), (52, GROUND - 48), (44, GROUND)], p.dark)   # dozer blade
    cv.line(52, GROUND - 30, 84, GROUND - 40, DARK, 4)
    cv.line(240, GROUND - 60, 300, GROUND - 110, p.dark, 7)                    # crane arm
    cv.line(300, GROUND - 110, 300, GROUND - 80, DARK, 2)
    cv.rect(294, GROUND - 82, 12, 6, DARK)
    cv.rect(110, GROUND - 74, 40, 14, p.light)


def radar_vehicle(cv, p):
    bx0, bx1, top = truck_chassis(cv, p, 230, 3)
    cv.rect(bx0 + 6, top - 20, bx1 - bx0 - 12, 20, p.light)
    cx = (bx0 + bx1) // 2 + 10
    cv.line(cx, top - 20, cx, top - 48, DARK, 4)
    cv.poly([(cx - 56, top - 84), (cx + 56, top - 96), (cx + 56, top - 58), (cx - 56, top - 46)], p.light)  # the array
    for k in range(1, 6):
        cv.line(cx - 56 + 18.6 * k, top - 84 - 2 * k, cx - 56 + 18.6 * k, top - 46 - 2 * k, p.dark, 1)


def spaag(cv, p):
    tracks(cv, 56, 296, p)
    cv.poly([(50, GROUND - 24), (66, GROUND - 48), (292, GROUND - 48), (302, GROUND - 24)], p.base)
    cv.poly([(130, GROUND - 48), (136, GROUND - 80), (236, GROUND - 80), (244, GROUND - 48)], p.light)
    for dy in (0, 10):                                                          # twin guns raised high
        barrel(cv, 150, GROUND - 66 - dy, 96, GROUND - 112 - dy, 4, DARK)
    cv.line(226, GROUND - 80, 226, GROUND - 96, DARK, 3)
    cv.poly([(206, GROUND - 112), (250, GROUND - 104), (246, GROUND - 94), (204, GROUND - 100)], p.light)  # radar


def towed_aa(cv, p):
    cv.poly([(60, GROUND - 4), (120, GROUND - 30), (240, GROUND - 30), (300, GROUND - 4), (292, GROUND),
             (68, GROUND)], p.dark)                                             # outriggers on the ground
    wheels(cv, [150, 206], 15)
    cv.poly([(140, GROUND - 30), (150, GROUND - 62), (210, GROUND - 62), (220, GROUND - 30)], p.base)
    for dx in (0, 14):                                                          # twin barrels pointing at the sky
        barrel(cv, 168 + dx, GROUND - 56, 124 + dx, GROUND - 112, 4, DARK)
    cv.rect(188, GROUND - 80, 18, 18, p.light)                                  # the gunner's seat and sight


def field_gun(cv, p):
    wheels(cv, [170], 22)
    cv.poly([(170, GROUND - 26), (300, GROUND - 2), (296, GROUND + 2), (160, GROUND - 20)], p.dark)   # trail
    cv.poly([(140, GROUND - 60), (190, GROUND - 66), (190, GROUND - 24), (140, GROUND - 24)], p.base)  # shield
    barrel(cv, 190, GROUND - 48, 40, GROUND - 92, 6, p.dark)
    cv.rect(176, GROUND - 56, 30, 14, p.light)                                  # recoil block


def sp_gun(cv, p):
    tracks(cv, 50, 306, p)
    cv.poly([(44, GROUND - 24), (60, GROUND - 48), (300, GROUND - 48), (310, GROUND - 24)], p.base)
    cv.poly([(172, GROUND - 48), (178, GROUND - 92), (296, GROUND - 92), (302, GROUND - 48)], p.light)  # big rear turret
    barrel(cv, 184, GROUND - 76, 22, GROUND - 112, 7, p.dark)
    cv.rect(230, GROUND - 100, 24, 8, p.dark)


def rocket_launcher(cv, p):
    bx0, bx1, top = truck_chassis(cv, p, 250, 3)
    # The launcher box tilted up towards the front, its tube ends shown on the raised face.
    pivot_x, pivot_y = bx1 - 20, top - 6
    front_x, front_y = bx0 + 6, top - 74
    cv.poly([(pivot_x, pivot_y), (pivot_x, pivot_y - 34), (front_x, front_y - 34), (front_x, front_y)], p.light)
    cv.line(pivot_x, pivot_y - 17, front_x, front_y - 17, p.dark, 1)
    for r in range(2):
        for c in range(3):
            cv.disc(front_x + 5 + 8 * c, front_y - 8 - 16 * r, 4, DARK)
    cv.line((pivot_x + front_x) / 2, top, (pivot_x + front_x) / 2 + 6, (pivot_y + front_y) / 2, DARK, 5)


def sam_launcher(cv, p, tracked):
    if tracked:
        tracks(cv, 56, 296, p)
        cv.poly([(50, GROUND - 24), (66, GROUND - 52), (292, GROUND - 52), (302, GROUND - 24)], p.base)
        top = GROUND - 52
        cv.rect(80, GROUND - 72, 50, 20, p.light)
    else:
        _, _, top = truck_chassis(cv, p, 260, 3)
    cv.rect(170, top - 16, 60, 16, p.dark)                                       # turntable
    for k in range(3):                                                           # missiles on their rails
        y = top - 28 - 14 * k
        cv.line(176, y + 6, 296 - 20 * k, y - 34 - 2 * k, METAL, 3)
        missile(cv, 168 + 6 * k, y + 8, 292 - 20 * k, y - 38 - 2 * k, 7)


def canister_launcher(cv, p):
    """Anti-ship missiles: two long canisters, gently raised, on a four-axle truck."""
    bx0, bx1, top = truck_chassis(cv, p, 260, 4)
    for k in range(2):
        y = top - 12 - 18 * k
        cv.poly([(bx1 - 6, y), (bx1 - 6, y - 16), (bx0 + 10, y - 48), (bx0 + 10, y - 32)], p.light)
        cv.disc(bx0 + 12, y - 40, 7, DARK)


def cruise_launcher(cv, p):
    """Land-attack missiles: a square box of four tubes raised steeply on a three-axle truck,
    one missile leaving it."""
    bx0, bx1, top = truck_chassis(cv, p, 240, 3)
    px, py = bx1 - 24, top - 4
    fx, fy = bx0 + 70, top - 46
    cv.poly([(px, py), (px + 16, py - 22), (fx + 16, fy - 22), (fx, fy)], p.light)
    for r in range(2):
        for c in range(2):
            cv.disc(fx + 4 + 9 * c, fy - 6 - 9 * r, 4, DARK)
    missile(cv, fx - 4, fy - 10, fx - 56, fy - 30, 8)
    cv.poly([(fx - 4, fy - 10), (fx + 14, fy - 2), (fx + 8, fy - 12)], FLAME)


def ballistic_launcher(cv, p):
    bx0, bx1, top = truck_chassis(cv, p, 280, 4)
    cv.line(bx1 - 30, top, bx1 - 12, top - 20, DARK, 6)                          # erector
    missile(cv, bx1 - 10, top - 6, bx0 + 60, top - 70, 16)


def soldiers(cv, p, civilians=False):
    for k, x in enumerate((112, 176, 240)):
        y = GROUND - 2
        colour = CLOTHES[k] if civilians else p.base
        legs = rgb(70, 70, 90) if civilians else p.dark
        cv.rect(x - 9, y - 34, 7, 34, legs)
        cv.rect(x + 2, y - 34, 7, 34, legs)
        cv.poly([(x - 13, y - 34), (x - 11, y - 76), (x + 11, y - 76), (x + 13, y - 34)], colour)
        cv.disc(x, y - 88, 11, SKIN)
        if civilians:
            cv.poly([(x - 11, y - 92), (x - 9, y - 100), (x + 9, y - 100), (x + 11, y - 92)], HAIR)
            if k == 1:                                                          # one carries a bag
                cv.rect(x + 14, y - 56, 14, 18, rgb(120, 80, 50))
                cv.line(x + 12, y - 70, x + 20, y - 56, rgb(120, 80, 50), 2)
        else:
            cv.poly([(x - 14, y - 90), (x - 12, y - 102), (x + 12, y - 102), (x + 14, y - 90)], p.dark)  # helmet
            cv.rect(x - 10, y - 72, 20, 10, p.dark)                                                     # webbing
            cv.line(x - 24, y - 60, x + 26, y - 76, DARK, 4)                                           # rifle
    if civilians:                                                               # and a child
        x, y = 290, GROUND - 2
        cv.rect(x - 6, y - 22, 5, 22, rgb(70, 70, 90))
        cv.rect(x + 1, y - 22, 5, 22, rgb(70, 70, 90))
        cv.poly([(x - 9, y - 22), (x - 8, y - 50), (x + 8, y - 50), (x + 9, y - 22)], CLOTHES[3])
        cv.disc(x, y - 58, 8, SKIN)
        cv.poly([(x - 8, y - 60), (x - 6, y - 67), (x + 6, y - 67), (x + 8, y - 60)], HAIR)


# Aircraft (side views, nose to the left) ------------------------------------------------------

def fuselage(cv, p, x0, x1, y, h, nose=40):
    cv.poly([(x0, y), (x0 + nose, y - h / 2), (x1 - 20, y - h / 2), (x1, y - h / 2 + 4), (x1, y + h / 2 - 2),
             (x1 - 30, y + h / 2), (x0 + nose, y + h / 2)], p.base)


def jet(cv, p, kind):
    y = 78
    fuselage(cv, p, 36, 300, y, 26, 56)
    cv.poly([(70, y - 12), (90, y - 24), (120, y - 22), (128, y - 12)], GLASS)             # canopy
    cv.poly([(262, y - 12), (286, y - 60), (304, y - 60), (300, y - 12)], p.dark)             # fin
    if kind == "delta":
        cv.poly([(140, y + 4), (280, y + 4), (280, y + 10), (200, y + 10)], p.dark)
    else:
        cv.poly([(150, y + 2), (236, y + 2), (250, y + 10), (180, y + 10)], p.dark)          # wing root
        cv.poly([(256, y + 2), (296, y + 2), (300, y + 8), (268, y + 8)], p.dark)            # tailplane
    cv.rect(300, y - 8, 10, 16, DARK)                                                         # nozzle
    if kind == "bombs":
        for x in (170, 210):
            cv.poly([(x, y + 14), (x + 30, y + 14), (x + 34, y + 20), (x + 30, y + 26), (x, y + 26), (x - 4, y + 20)],
                    DARK)
    else:
        for x in (160, 206):
            missile(cv, x + 40, y + 18, x, y + 18, 5)
    if kind == "vtol":
        cv.poly([(150, y + 12), (168, y + 12), (160, y + 32), (142, y + 32)], DARK)          # swivelling nozzles
        cv.poly([(216, y + 12), (234, y + 12), (226, y + 32), (208, y + 32)], DARK)
    if kind == "ew":
        cv.poly([(118, y - 13), (200, y - 20), (240, y - 13)], p.light)                        # antenna fairing
        cv.rect(286, y - 70, 26, 12, p.light)                                                   # fin-tip pod
    if kind == "interceptor":
        cv.poly([(36, y), (20, y + 1), (36, y + 2)], DARK)                                      # pitot boom
        missile(cv, 250, y + 22, 150, y + 22, 7)


def straight_wing_attack(cv, p):
    y = 80
    fuselage(cv, p, 40, 300, y, 24, 40)
    cv.poly([(64, y - 12), (80, y - 22), (104, y - 20), (110, y - 12)], GLASS)
    cv.rect(210, y - 30, 54, 16, p.light)                                                      # engines high at the rear
    cv.poly([(266, y - 12), (280, y - 52), (300, y - 52), (300, y - 12)], p.dark)
    cv.rect(120, y + 6, 100, 8, p.dark)
    for x in (124, 160, 196):
        cv.poly([(x, y + 16), (x + 26, y + 16), (x + 28, y + 22), (x + 26, y + 28), (x, y + 28)], DARK)


def airliner(cv, p, extra):
    y = 86
    fuselage(cv, p, 24, 318, y, 34, 36)
    for x in range(60, 280, 14):
        cv.rect(x, y - 9, 6, 5, GLASS)
    cv.poly([(40, y - 8), (54, y - 14), (60, y - 8)], GLASS)
    cv.poly([(280, y - 17), (302, y - 64), (320, y - 64), (318, y - 17)], p.dark)
    cv.poly([(130, y + 10), (210, y + 10), (226, y + 18), (150, y + 18)], p.dark)
    for x in (150, 190):
        cv.rect(x, y + 18, 30, 12, p.light)                                                     # engines under the wing
    if extra == "rotodome":
        cv.line(190, y - 17, 196, y - 40, DARK, 4)
        cv.line(230, y - 17, 224, y - 40, DARK, 4)
        cv.poly([(160, y - 40), (260, y - 40), (252, y - 54), (168, y - 54)], p.light)
        cv.rect(164, y - 48, 92, 3, p.dark)
    if extra == "boom":
        cv.line(300, y + 14, 340, y + 40, DARK, 4)
        cv.poly([(318, y + 26), (330, y + 22), (334, y + 32)], p.dark)
    if extra == "mad":
        cv.poly([(318, y - 4), (346, y - 1), (318, y + 4)], DARK)                               # the tail sting
        for x in (120, 144, 212, 236):
            cv.disc(x, y + 4, 14, ROTOR)                                                         # turboprop discs


def bomber(cv, p):
    y = 80
    fuselage(cv, p, 14, 330, y, 30, 60)
    cv.poly([(54, y - 12), (72, y - 20), (100, y - 18), (104, y - 12)], GLASS)
    cv.poly([(290, y - 15), (306, y - 62), (326, y - 62), (330, y - 15)], p.dark)
    cv.poly([(120, y + 8), (260, y + 8), (282, y + 16), (150, y + 16)], p.dark)
    for x in (150, 184, 220, 250):
        cv.rect(x, y + 16, 26, 10, p.light)
    cv.rect(120, y + 14, 90, 6, DARK)                                                            # bomb bay


def transport(cv, p):
    y = 84
    cv.poly([(30, y + 10), (52, y - 22), (270, y - 24), (320, y - 30), (320, y - 16), (280, y + 16), (60, y + 26)],
            p.base)
    cv.poly([(44, y - 4), (56, y - 16), (76, y - 16), (76, y - 4)], GLASS)
    cv.poly([(290, y - 28), (300, y - 70), (320, y - 70), (320, y - 28)], p.dark)
    cv.poly([(286, y - 74), (330, y - 74), (330, y - 68), (286, y - 68)], p.dark)                 # T-tail
    cv.rect(110, y - 30, 130, 8, p.dark)                                                         # high wing
    for x in (130, 196):
        cv.disc(x, y - 20, 18, ROTOR)
        cv.rect(x - 4, y - 28, 30, 12, p.light)
    cv.rect(150, y + 20, 40, 10, p.dark)                                                         # undercarriage fairing


def recon_plane(cv, p):
    y = 80
    fuselage(cv, p, 50, 290, y, 18, 50)
    cv.poly([(80, y - 9), (96, y - 16), (116, y - 14), (120, y - 9)], GLASS)
    cv.rect(60, y + 4, 250, 4, p.dark)                                                           # very long straight wing
    cv.poly([(262, y - 9), (276, y - 46), (290, y - 46), (290, y - 9)], p.dark)
    cv.rect(150, y - 16, 60, 8, p.light)                                                          # sensor hump


def helicopter(cv, p, kind):
    y = 90
    if kind == "tandem":
        cv.poly([(50, y + 16), (60, y - 26), (300, y - 26), (310, y - 40), (320, y - 40), (316, y + 16)], p.base)
        cv.poly([(60, y - 12), (70, y - 22), (96, y - 22), (96, y - 10)], GLASS)
        for x in (80, 300):
            cv.rect(x - 10, y - 48, 20, 10, p.dark)
            cv.rect(x - 80, y - 52, 160, 4, ROTOR)
        wheels(cv, [], 0)
        cv.rect(90, y + 16, 14, 10, DARK)
        cv.rect(260, y + 16, 14, 10, DARK)
        return
    slim = kind in ("attack", "scout")
    body_top = y - (22 if slim else 34)
    cv.poly([(60, y + 14), (70, body_top), (200, body_top), (210, y - 8), (330, y - 14), (330, y - 4), (200, y + 14)],
            p.base)
    cv.poly([(316, y - 40), (330, y - 40), (334, y - 4), (324, y - 4)], p.dark)                  # tail fin
    cv.disc(328, y - 18, 12, ROTOR)                                                              # tail rotor
    cv.rect(120, body_top - 14, 24, 14, p.dark)                                                  # rotor head
    cv.rect(30, body_top - 18, 200, 4, ROTOR)
    if kind == "attack":
        cv.poly([(74, y - 10), (86, y - 30), (104, y - 30), (104, y - 8)], GLASS)
        cv.poly([(110, y - 12), (120, y - 32), (140, y - 32), (140, y - 10)], GLASS)             # tandem seats
        cv.rect(130, y + 6, 60, 5, p.dark)                                                       # stub wing
        for x in (136, 166):
            cv.rect(x, y + 11, 22, 10, DARK)                                                     # rocket pods
        barrel(cv, 86, y + 16, 60, y + 22, 3, DARK, False)
    elif kind == "scout":
        cv.poly([(70, y + 10), (76, y - 20), (120, y - 20), (120, y + 8)], GLASS)
        cv.disc(132, body_top - 26, 8, p.light)                                                   # mast sight
    else:
        cv.poly([(66, y + 4), (74, body_top + 4), (108, body_top + 4), (108, y)], GLASS)
        cv.rect(130, y - 24, 40, 30, p.dark)                                                     # cabin door
        if kind == "asw":
            cv.rect(150, y + 14, 40, 8, DARK)                                                    # torpedo
            cv.line(100, y + 14, 100, y + 40, DARK, 2)
            cv.rect(94, y + 40, 12, 10, METAL)                                                   # dipping sonar
    cv.rect(80, y + 18, 120, 3, DARK)                                                            # skids
    for x in (96, 180):
        cv.line(x, y + 12, x, y + 18, DARK, 2)


# Ships (bow to the left) ---------------------------------------------------------------------

def hull(cv, x0, x1, freeboard, bow=34, colour=SHIP_GREY):
    cv.poly([(x0, WATER - freeboard), (x1, WATER - freeboard + 4), (x1 - 6, WATER + 12), (x0 + bow, WATER + 12)],
            colour)
    cv.poly([(x0 + bow * 0.7, WATER + 4), (x1 - 4, WATER + 4), (x1 - 6, WATER + 12), (x0 + bow, WATER + 12)],
            HULL_RED)


def gun_turret(cv, x, deck, size=1.0, facing=-1):
    w, h = 24 * size, 12 * size
    cv.poly([(x - w / 2, deck), (x - w / 2 + 3, deck - h), (x + w / 2, deck - h), (x + w / 2, deck)], SHIP_DARK)
    cv.line(x, deck - h / 2, x + facing * 30 * size, deck - h / 2 - 2, SHIP_DARK, 3 * size)


def mast(cv, x, deck, h):
    cv.line(x, deck, x, deck - h, SHIP_DARK, 3)
    cv.line(x - 10, deck - h + 12, x + 10, deck - h + 12, SHIP_DARK, 2)


def warship(cv, kind):
    spec = {"battleship": (12, 340, 30), "cruiser": (22, 330, 24), "aegis_cruiser": (22, 330, 24),
            "destroyer": (36, 316, 22), "aegis_destroyer": (36, 316, 22), "frigate": (56, 296, 20),
            "corvette": (80, 272, 18)}[kind]
    x0, x1, fb = spec
    hull(cv, x0, x1, fb)
    deck = WATER - fb + 2
    mid = (x0 + x1) // 2
    if kind == "battleship":
        cv.rect(mid - 50, deck - 30, 100, 30, SHIP_GREY)
        cv.rect(mid - 30, deck - 56, 50, 26, SHIP_LIGHT)
        cv.rect(mid - 14, deck - 78, 20, 22, SHIP_GREY)
        cv.rect(mid + 24, deck - 46, 18, 16, SHIP_DARK)                                           # funnel
        for x in (x0 + 70, x0 + 110, x1 - 60):
            gun_turret(cv, x, deck, 1.6, -1 if x < mid else 1)
        mast(cv, mid - 4, deck - 78, 24)
        return
    sup_w = (x1 - x0) // 3
    if kind.startswith("aegis"):
        cv.rect(mid - sup_w // 2, deck - 44, sup_w, 44, SHIP_LIGHT)                               # the block
        cv.poly([(mid - sup_w // 2 + 8, deck - 36), (mid - sup_w // 2 + 26, deck - 36), (mid - sup_w // 2 + 30, deck - 22),
                 (mid - sup_w // 2 + 17, deck - 12), (mid - sup_w // 2 + 4, deck - 22)], SHIP_DARK)   # phased array
        mast(cv, mid + 6, deck - 44, 30)
        cv.rect(x0 + 70, deck - 6, 40, 6, SHIP_DARK)                                               # vertical launchers
        cv.rect(x1 - 80, deck - 6, 40, 6, SHIP_DARK)
    else:
        cv.rect(mid - sup_w // 2, deck - 30, sup_w, 30, SHIP_LIGHT)
        cv.rect(mid - sup_w // 2 + 6, deck - 48, sup_w // 3, 18, SHIP_GREY)
        cv.rect(mid + 6, deck - 40, 16, 10, SHIP_DARK)                                              # funnel
        mast(cv, mid - sup_w // 2 + 14, deck - 48, 30)
        for k in range(2 if kind != "corvette" else 1):                                            # missile canisters
            cv.poly([(x1 - 70 + 22 * k, deck), (x1 - 64 + 22 * k, deck - 14), (x1 - 48 + 22 * k, deck - 14),
                     (x1 - 54 + 22 * k, deck)], SHIP_DARK)
    gun_turret(cv, x0 + 50, deck, 1.0)
    if kind in ("cruiser", "aegis_cruiser"):
        gun_turret(cv, x1 - 40, deck, 1.0, 1)
    for x in range(x0 + 20, x1 - 10, 40):
        cv.rect(x, WATER + 4, 20, 2, rgb(230, 240, 250))                                            # wash


def carrier(cv, helicopters):
    hull(cv, 10, 342, 26)
    deck = WATER - 26
    cv.poly([(6, deck - 8), (346, deck - 8), (342, deck + 2), (14, deck + 2)], DECK)                 # flight deck
    cv.rect(250 if not helicopters else 230, deck - 50, 40, 42, SHIP_LIGHT)                        # island
    mast(cv, 268 if not helicopters else 248, deck - 50, 26)
    if helicopters:
        for x in (60, 130):
            cv.rect(x, deck - 16, 40, 8, SHIP_DARK)
            cv.rect(x - 10, deck - 20, 60, 2, ROTOR)
    else:
        for x in (50, 110, 170):                                                                   # jets on deck
            cv.poly([(x, deck - 10), (x + 10, deck - 16), (x + 40, deck - 16), (x + 44, deck - 26),
                     (x + 48, deck - 26), (x + 48, deck - 10)], SHIP_DARK)


def amphibious(cv):
    hull(cv, 20, 336, 34)
    deck = WATER - 34
    cv.rect(60, deck - 40, 120, 40, SHIP_LIGHT)                                                     # big superstructure
    mast(cv, 110, deck - 40, 28)
    cv.rect(300, deck + 6, 30, 28, SHIP_DARK)                                                      # the stern gate
    cv.rect(190, deck - 12, 100, 12, SHIP_GREY)
    cv.rect(210, deck - 22, 40, 10, SHIP_DARK)                                                     # landing craft


def cargo_ship(cv, tanker):
    hull(cv, 24, 332, 24, 40, rgb(70, 90, 110))
    deck = WATER - 24
    cv.rect(270, deck - 44, 44, 44, SHIP_LIGHT)                                                     # bridge aft
    cv.rect(290, deck - 60, 12, 16, SHIP_DARK)
    if tanker:
        for x in (100, 170, 240):                                                                   # replenishment rigs
            cv.line(x, deck, x, deck - 44, SHIP_DARK, 3)
            cv.line(x + 20, deck, x + 20, deck - 44, SHIP_DARK, 3)
            cv.line(x, deck - 44, x + 20, deck - 44, SHIP_DARK, 3)
        cv.rect(70, deck - 8, 190, 8, SHIP_GREY)
    else:
        for k, colour in enumerate([rgb(170, 70, 50), rgb(60, 110, 160), rgb(190, 160, 60), rgb(80, 130, 80)]):
            cv.rect(70 + 46 * k, deck - 24, 42, 24, colour)                                          # containers
        cv.line(120, deck, 140, deck - 56, SHIP_DARK, 3)                                             # crane


def missile_boat(cv):
    hull(cv, 80, 270, 16, 40)
    deck = WATER - 16
    cv.rect(140, deck - 22, 50, 22, SHIP_LIGHT)
    mast(cv, 160, deck - 22, 20)
    for k in range(2):
        cv.poly([(206 + 26 * k, deck), (212 + 26 * k, deck - 14), (232 + 26 * k, deck - 14), (226 + 26 * k, deck)],
                SHIP_DARK)
    gun_turret(cv, 110, deck, 0.8)
    cv.poly([(60, WATER + 10), (90, WATER - 2), (100, WATER + 10)], rgb(230, 240, 250))            # bow wave
    for x in range(270, 350, 12):
        cv.rect(x, WATER + 2, 8, 3, rgb(230, 240, 250))


def hovercraft(cv):
    cv.poly([(50, WATER + 6), (60, WATER - 14), (300, WATER - 14), (310, WATER + 6)], DARK)          # skirt
    cv.rect(64, WATER - 44, 232, 30, SHIP_GREY)
    cv.rect(84, WATER - 58, 60, 14, SHIP_LIGHT)
    for x in (230, 276):
        cv.ring(x, WATER - 70, 22, 5, SHIP_DARK)                                                     # ducted propellers
        cv.line(x, WATER - 44, x, WATER - 50, SHIP_DARK, 4)
    for x in range(40, 330, 14):
        cv.rect(x, WATER + 6, 8, 3, rgb(230, 240, 250))


def submarine(cv, kind):
    y = 82
    length = {"sub": 260, "ssbn": 310, "midget": 150}[kind]
    x0 = CENTRE - length // 2
    x1 = x0 + length
    r = 22 if kind != "midget" else 14
    cv.disc(x0 + r, y, r, SHIP_DARK)
    cv.rect(x0 + r, y - r, length - 2 * r - 30, 2 * r, SHIP_DARK)
    cv.poly([(x1 - r - 30, y - r), (x1, y - 3), (x1, y + 3), (x1 - r - 30, y + r)], SHIP_DARK)
    sail = x0 + length // 4
    cv.poly([(sail, y - r), (sail + 6, y - r - 28), (sail + 40, y - r - 28), (sail + 44, y - r)], SHIP_GREY)
    cv.rect(sail + 14, y - r - 40, 3, 12, DARK)                                                     # periscope
    if kind == "ssbn":
        cv.rect(sail + 50, y - r - 10, 110, 10, SHIP_GREY)                                           # the missile deck
        for k in range(6):
            cv.rect(sail + 56 + 18 * k, y - r - 8, 10, 3, DARK)
    cv.poly([(x1 - 10, y - 16), (x1 + 2, y - 26), (x1 + 2, y + 26), (x1 - 10, y + 16)], DARK)       # rudder
    for k in range(4):
        cv.disc(x0 + 40 + k * (length - 60) / 3, y - r - 40 - (k * 7) % 20, 3, rgb(200, 220, 240))    # bubbles


def warhead(cv, p):
    missile(cv, 300, 110, 60, 50, 18)
    cv.poly([(300, 110), (340, 128), (330, 114), (346, 112)], FLAME)


# Which figure each unit class is drawn with ----------------------------------------------------

def _figure(unit_class, civilian):
    ground = {
        "主力戦車": tank, "戦車駆逐車": tank_destroyer, "歩兵戦闘車": ifv, "偵察車": recon_car,
        "補給車": supply_truck, "司令部": command_vehicle, "工作部隊": engineer, "ﾚｰﾀﾞｰ車両": radar_vehicle,
        "対空車両": spaag, "牽引対空砲": towed_aa, "牽引野砲": field_gun, "自走砲": sp_gun,
        "自走ﾛｹｯﾄ砲": rocket_launcher, "自走対空ﾐｻｲﾙ": lambda cv, p: sam_launcher(cv, p, True),
        "対空ﾐｻｲﾙ車両": lambda cv, p: sam_launcher(cv, p, False), "対艦ﾐｻｲﾙ車両": canister_launcher,
        "対地ﾐｻｲﾙ車両": cruise_launcher, "弾道ﾐｻｲﾙ車両": ballistic_launcher,
    }
    if unit_class == "歩兵":
        return lambda cv, p: soldiers(cv, p, civilian)
    if unit_class == "兵員輸送車":
        return (lambda cv, p: civilian_bus(cv, p)) if civilian else apc
    if unit_class in ground:
        return ground[unit_class]
    air = {
        "戦闘機": "swept", "要撃機": "interceptor", "弾道弾迎撃機": "delta", "戦闘攻撃機": "bombs",
        "VTOL": "vtol", "電子戦機": "ew",
    }
    if unit_class in air:
        return lambda cv, p, k=air[unit_class]: jet(cv, p, k)
    if unit_class == "攻撃機":
        return straight_wing_attack
    if unit_class == "爆撃機":
        return bomber
    if unit_class == "輸送機":
        return transport
    if unit_class == "偵察機":
        return recon_plane
    big = {"早期警戒機": "rotodome", "給油機": "boom", "対潜哨戒機": "mad"}
    if unit_class in big:
        return lambda cv, p, k=big[unit_class]: airliner(cv, p, k)
    heli = {"攻撃ﾍﾘ": "attack", "偵察ﾍﾘ": "scout", "兵員輸送ﾍﾘ": "utility", "対潜哨戒ﾍﾘ": "asw",
            "大型輸送ﾍﾘ": "tandem"}
    if unit_class in heli:
        return lambda cv, p, k=heli[unit_class]: helicopter(cv, p, k)
    ships = {"戦艦": "battleship", "巡洋艦": "cruiser", "ｲｰｼﾞｽ巡洋艦": "aegis_cruiser", "駆逐艦": "destroyer",
             "ｲｰｼﾞｽ駆逐艦": "aegis_destroyer", "ﾌﾘｹﾞｰﾄ": "frigate", "ｺﾙﾍﾞｯﾄ": "corvette"}
    if unit_class in ships:
        return lambda cv, p, k=ships[unit_class]: warship(cv, k)
    others = {
        "空母": lambda cv, p: carrier(cv, False), "ﾍﾘ空母": lambda cv, p: carrier(cv, True),
        "揚陸艦": lambda cv, p: amphibious(cv), "輸送艦": lambda cv, p: cargo_ship(cv, False),
        "補給艦": lambda cv, p: cargo_ship(cv, True), "高速ﾐｻｲﾙ艇": lambda cv, p: missile_boat(cv),
        "ﾎﾊﾞｰｸﾗﾌﾄ": lambda cv, p: hovercraft(cv), "潜水艦": lambda cv, p: submarine(cv, "sub"),
        "戦略型潜水艦": lambda cv, p: submarine(cv, "ssbn"), "特殊潜航艇": lambda cv, p: submarine(cv, "midget"),
        "弾頭": warhead,
    }
    return others.get(unit_class)


def has_figure(unit_class):
    return _figure(unit_class, False) is not None


def is_civilian(name):
    return name.startswith("民間")


def draw(cv, unit_class, name, paint):
    """Draws the class's figure; False when the class has none (the caller draws its own)."""
    figure = _figure(unit_class, is_civilian(name))
    if figure is None:
        return False
    figure(cv, Paint(paint))
    return True
