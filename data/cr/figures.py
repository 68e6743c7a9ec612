"""Side views of the ground troops for the battle animation, facing left (shots leave toward
smaller x). Each is drawn at about the size of the largest cell it is scaled into (160 x 80),
with light from above: a lit top edge, a shaded lower side, dark outlines, road wheels and
track links, a few paint patches, so that a figure reads as a vehicle and not as a flat
shape when the engine scales it into its four cells."""
from artgen.canvas import Canvas, mix, rgb

OUTLINE = rgb(28, 30, 24)
TRACK = rgb(46, 46, 42)
TRACK_L = rgb(86, 86, 78)
WHEEL = rgb(104, 106, 98)
HUB = rgb(58, 60, 54)
GLASS = rgb(150, 190, 210)
SKIN = rgb(206, 164, 124)
# Paint by the seed: olive, sand and grey, each with its patch colour.
PAINTS = [(rgb(104, 118, 72), rgb(78, 90, 54)), (rgb(150, 132, 92), rgb(112, 98, 66)),
          (rgb(110, 118, 122), rgb(80, 88, 92))]


def _tones(seed):
    body, patch = PAINTS[seed % len(PAINTS)]
    return body, mix(body, rgb(255, 255, 240), 0.35), mix(body, rgb(0, 0, 0), 0.4), patch


def _outline(cv, pts):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        cv.line(x0, y0, x1, y1, OUTLINE, width=1.4)


def _recolour(cv, x0, y0, x1, y1, old, new):
    for y in range(max(0, y0), min(cv.h, y1)):
        for x in range(max(0, int(x0)), min(cv.w, int(x1))):
            if cv.get(x, y) == old:
                cv.set(x, y, new)


def _shaded(cv, pts, body, light, dark, top, bottom, lit=3, shade=4):
    """A polygon in its paint, lit along its top edge and shaded along its foot."""
    cv.poly(pts, body)
    xs = [x for x, _ in pts]
    left, right = min(xs), max(xs)
    _recolour(cv, left, top, right + 1, top + lit, body, light)
    _recolour(cv, left, bottom - shade, right + 1, bottom, body, dark)
    _outline(cv, pts)


def _wheel(cv, x, y, r):
    cv.disc(x, y, r, OUTLINE)
    cv.disc(x, y, r - 1, WHEEL)
    cv.disc(x, y, max(1, r // 2), HUB)
    cv.disc(x - r // 3, y - r // 3, max(1, r // 4), mix(WHEEL, rgb(255, 255, 255), 0.4))


def tank(seed):
    cv = Canvas(150, 72)
    body, light, dark, patch = _tones(seed)
    # The track run: links along its top and foot, road wheels, idler in front, sprocket behind.
    track = [(12, 50), (136, 50), (144, 58), (136, 70), (16, 70), (6, 60)]
    cv.poly(track, TRACK)
    for x in range(10, 142, 5):
        cv.rect(x, 50, 2, 2, TRACK_L)
        cv.rect(x + 2, 68, 2, 2, TRACK_L)
    _outline(cv, track)
    for x in range(30, 126, 16):
        _wheel(cv, x, 61, 7)
    _wheel(cv, 14, 59, 5)
    _wheel(cv, 135, 59, 6)
    # Hull with its sloped front and the skirt over the upper track.
    hull = [(4, 46), (22, 34), (140, 34), (146, 44), (142, 52), (10, 52)]
    _shaded(cv, hull, body, light, dark, 34, 52)
    cv.rect(20, 47, 120, 2, dark)
    for x, w in ((48, 18), (96, 22)):
        cv.poly([(x, 38), (x + w, 36), (x + w + 6, 44), (x + 4, 46)], patch)
    # Turret, its mantlet and gun with a muzzle brake, the commander's hatch and a machine gun.
    turret = [(46, 34), (54, 20), (104, 18), (118, 24), (120, 34)]
    _shaded(cv, turret, body, light, dark, 18, 34, 3, 3)
    cv.poly([(70, 22), (92, 21), (96, 28), (74, 30)], patch)
    cv.rect(40, 24, 12, 10, dark)
    cv.rect(0, 26, 44, 4, mix(body, rgb(0, 0, 0), 0.25))
    cv.rect(0, 26, 44, 1, light)
    cv.rect(0, 24, 7, 8, OUTLINE)
    cv.rect(18, 25, 6, 6, mix(body, rgb(0, 0, 0), 0.3))
    cv.rect(88, 12, 14, 7, dark)
    cv.rect(88, 12, 14, 2, light)
    cv.rect(78, 14, 12, 2, OUTLINE)
    cv.rect(108, 10, 2, 9, OUTLINE)  # the antenna stub
    return cv


def truck(seed):
    cv = Canvas(150, 72)
    body, light, dark, patch = _tones(seed)
    # Chassis, cab (facing left) with its window, and the canvas-covered load with its ribs.
    cv.rect(8, 50, 136, 6, TRACK)
    cab = [(6, 52), (8, 30), (16, 20), (40, 20), (42, 52)]
    _shaded(cv, cab, body, light, dark, 20, 52)
    cv.poly([(14, 32), (19, 24), (36, 24), (36, 32)], GLASS)
    cv.rect(14, 31, 22, 1, OUTLINE)
    cv.rect(2, 44, 8, 6, dark)  # bumper
    cv.rect(4, 38, 4, 4, rgb(230, 220, 150))  # lamp
    canvas = [(46, 50), (46, 16), (52, 10), (140, 10), (146, 16), (146, 50)]
    cover = mix(body, rgb(200, 190, 150), 0.3)
    _shaded(cv, canvas, cover, mix(cover, rgb(255, 255, 240), 0.3), mix(cover, rgb(0, 0, 0), 0.35), 10, 50)
    for x in range(62, 140, 18):
        cv.rect(x, 12, 2, 37, mix(cover, rgb(0, 0, 0), 0.25))
    cv.poly([(70, 24), (96, 22), (100, 34), (74, 36)], patch)
    for x in (24, 96, 124):
        _wheel(cv, x, 60, 10)
    return cv


def gun(seed):
    cv = Canvas(150, 72)
    body, light, dark, patch = _tones(seed)
    # A towed howitzer: the long barrel raised to the left, its shield, recoil cradle, one
    # wheel of the pair and the split trail resting on the ground behind.
    cv.line(20, 18, 86, 44, OUTLINE, width=7)
    cv.line(20, 18, 86, 44, body, width=5)
    cv.line(21, 16, 84, 41, light, width=1.2)
    cv.line(10, 14, 22, 19, OUTLINE, width=9)  # muzzle brake
    shield = [(62, 26), (84, 22), (92, 52), (70, 54)]
    _shaded(cv, shield, body, light, dark, 22, 54)
    cv.poly([(70, 32), (82, 30), (86, 44), (74, 46)], patch)
    cv.line(88, 50, 146, 66, OUTLINE, width=6)
    cv.line(88, 50, 146, 66, dark, width=4)
    cv.rect(138, 64, 10, 6, OUTLINE)
    _wheel(cv, 84, 58, 12)
    return cv


def infantry(seed):
    cv = Canvas(90, 72)
    body, light, dark, patch = _tones(seed)
    # Three soldiers in stride, helmets and packs, rifles held toward the enemy.
    for k, (x, y) in enumerate(((10, 22), (40, 10), (62, 26))):
        stride = 3 if k % 2 else -3
        cv.poly([(x + 4, y + 26), (x + 9, y + 26), (x + 8 + stride, y + 44), (x + 3 + stride, y + 44)], dark)
        cv.poly([(x + 9, y + 26), (x + 14, y + 26), (x + 15 - stride, y + 44), (x + 10 - stride, y + 44)], dark)
        cv.rect(x + 2 + stride, y + 43, 7, 3, OUTLINE)
        cv.rect(x + 9 - stride, y + 43, 7, 3, OUTLINE)
        torso = [(x + 3, y + 10), (x + 15, y + 10), (x + 16, y + 27), (x + 3, y + 27)]
        _shaded(cv, torso, body, light, dark, y + 10, y + 27, 2, 3)
        cv.rect(x + 13, y + 11, 6, 12, patch)  # the pack
        cv.rect(x + 3, y + 18, 13, 2, OUTLINE)  # the belt
        cv.disc(x + 9, y + 6, 4, SKIN)
        cv.poly([(x + 3, y + 5), (x + 5, y + 1), (x + 13, y + 1), (x + 16, y + 6)], mix(body, rgb(0, 0, 0), 0.2))
        cv.rect(x - 9, y + 14, 18, 3, OUTLINE)  # rifle pointing left
        cv.rect(x + 5, y + 13, 5, 5, SKIN)
    return cv
