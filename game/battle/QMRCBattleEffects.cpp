// The weapon effects of the battle animation, by armament code: the fire effect in the firing
// side's pane (shots leave toward smaller x) and the incoming effect in the struck side's pane
// (shots arrive from the left). Speeds are in tenths of a pixel a frame.
#include <algorithm>
#include <cmath>

#include "game/battle/QMRCBattleScenes.h"

namespace {

int ScaleOf(int type) {
    static const int kScale[4] = {100, 85, 70, 55};
    return kScale[std::min(std::max(type, 0), 3)];
}

int Tenths(int t, int tenths) { return t * tenths / 10; }
// An accelerating shot: the distance k x 1.3 x t, truncated, squared.
int Accelerated(int t, double k) {
    const int d = static_cast<int>(k * 1.3 * t);
    return d * d;
}
int FadeA(int t) { return t < 16 ? 16 : std::max(0, (15 - t) * 2 / 3 + 12); }
int FadeB(int t) { return t < 16 ? 16 : std::max(0, 27 - t); }
// The trail fades of the missiles: B, A, or the short fade of the long missile.
enum { kFadeB, kFadeA, kFadeShort };
int TrailFade(int fade, int t) {
    if (fade == kFadeA) return FadeA(t);
    if (fade == kFadeShort) return t < 13 ? 16 : std::max(0, 24 - t);
    return FadeB(t);
}

struct Fx {
    BattleDrawContext& c;
    int side;
    BattleCanvas& cv;
    const BattleSideState& st;
    const BattleSideSlots& sl;
    bool joined;

    Fx(BattleDrawContext& context, int s, int paneSide)
        : c(context),
          side(s),
          cv(context.canvas[paneSide]),
          st(context.plan->side[s]),
          sl(context.slots[s]),
          joined(context.plan->joined[paneSide]) {}
    const ClashreelImage* Weapon() const { return c.Image(sl.weapon); }
    const ClashreelImage* Extra(int i) const { return c.Image(sl.extra[i]); }
    const BattleSideState& Other() const { return c.plan->side[1 - side]; }
};

// An 8-cell column of a sheet played one cell every `step` frames; false once it is over.
bool Sequence(BattleCanvas& cv, const ClashreelImage* sheet, int t, int step, int x, int y, int w, int h,
              int sx = 0) {
    if (t < 0 || t / step >= 8) return false;
    BlitMaskedSprite(cv, sheet, x, y, w, h, sx, (t / step) * h);
    return true;
}

// A straight smoke trail behind a shot whose rear is at `x`, `distance` pixels from the muzzle.
void StraightTrail(Fx& f, int x, int y, int distance, int mode) {
    int length = f.st.drawingKind == 5 ? distance : distance * 2;
    length = std::min(length, 800);
    if (length <= 0) return;
    BlitBlendedSprite(f.cv, f.Extra(0), x, y, length, 13, 800 - length, 0, mode);
}

// A row of trail pieces from the muzzle to the missile, each one step further and higher.
void SegmentedTrail(Fx& f, int mx, int my, int steps, int stepX, int pieceWidth, int pieceRise, int height,
                    int sourceWidth, int mode) {
    const ClashreelImage* sheet = f.Extra(0);
    for (int j = 0; j < steps; ++j) {
        const int sx = sourceWidth - (j + 1) * pieceWidth;
        if (sx < 0) break;
        BlitBlendedSprite(f.cv, sheet, mx - (j + 1) * stepX, my - j * pieceRise - height / 2, pieceWidth, height, sx,
                          0, mode);
    }
}

// ---- Fire effects ---------------------------------------------------------------------------

struct MissileLook {
    int codes[4];
    int vx, vy;  // tenths of a pixel a frame, left and up
    int cellW, cellH, rowA, rowB;
    int pieceWidth, pieceRise, trailHeight, sourceWidth;  // segmented trail (width 0: straight)
    int fade;                                             // TrailFade of the trail
    int burstSheet, burstW, burstH, burstDx, burstDy;  // launch burst (-1: none)
};

const MissileLook kMissiles[] = {
    {{32, -1, -1, -1}, 221, 130, 80, 40, 0, 1, 17, 10, 25, 425, kFadeShort, -1, 0, 0, 0, 0},
    {{36, -1, -1, -1}, 195, 130, 80, 80, 2, 3, 20, 14, 26, 640, kFadeB, -1, 0, 0, 0, 0},
    {{40, -1, -1, -1}, 208, 104, 80, 80, 2, 3, 20, 10, 24, 700, kFadeB, -1, 0, 0, 0, 0},
    {{38, 42, -1, -1}, 234, 78, 80, 80, 2, 3, 24, 8, 20, 744, kFadeB, -1, 0, 0, 0, 0},
    {{44, -1, -1, -1}, 234, 234, 80, 80, 2, 3, 14, 14, 26, 560, kFadeB, -1, 0, 0, 0, 0},
    {{51, -1, -1, -1}, 221, 117, 80, 40, 0, 1, 20, 10, 24, 480, kFadeB, 2, 58, 60, -36, -43},
    {{53, 58, -1, -1}, 208, 104, 80, 80, 2, 3, 20, 10, 24, 700, kFadeB, -1, 0, 0, 0, 0},
    {{56, -1, -1, -1}, 208, 208, 80, 80, 2, 3, 20, 14, 24, 700, kFadeB, -1, 0, 0, 0, 0},
    {{57, 59, -1, -1}, 208, 13, 80, 80, 0, 1, 0, 0, 0, 0, kFadeA, -1, 0, 0, 0, 0},
    {{62, 66, 68, 70}, 143, 143, 60, 44, 0, 1, 14, 14, 32, 560, kFadeB, 1, 72, 75, -36, -43},
    {{72, -1, -1, -1}, 143, 143, 60, 44, 0, 1, 14, 14, 32, 560, kFadeB, 1, 72, 75, -36, -43},
};

const MissileLook* MissileOf(int code) {
    for (const MissileLook& m : kMissiles)
        for (int k : m.codes)
            if (k == code) return &m;
    return nullptr;
}

void FireMissile(Fx& f, const MissileLook& m, int t, int mx, int my, int type, bool launchBurst = true) {
    const int dx = Tenths(t, m.vx), dy = Tenths(t, m.vy);
    const int grow = std::min(m.cellW, 10 + t * 8);
    const int sx = m.cellH == 80 ? std::min(type, 1) * 80 : (m.codes[0] == 62 || m.codes[0] == 72 ? 120 + 60 * (t % 2) : 0);
    const int row = t % 2 ? m.rowB : m.rowA;
    const int sy = m.cellH == 44 ? 0 : row * m.cellH;
    if (m.pieceWidth > 0) {
        const int steps = std::max(1, dx / std::max(1, m.pieceWidth));
        // Each piece one width further and its rise higher: the trail keeps to the missile's path.
        SegmentedTrail(f, mx, my, std::min(steps, 40), m.pieceWidth, m.pieceWidth, m.pieceRise, m.trailHeight,
                       m.sourceWidth, TrailFade(m.fade, t));
    }
    const int x = mx - dx - grow, y = my - dy - m.cellH / 2;
    if (m.pieceWidth == 0) {
        const int offsetY = m.codes[0] == 57 && f.st.armamentCode == 59 ? 26 : 8;
        StraightTrail(f, x + 80, y + offsetY, dx, TrailFade(m.fade, t));
    }
    BlitMaskedSprite(f.cv, f.Weapon(), x, y, grow, m.cellH, sx, sy);
    if (launchBurst && m.burstSheet >= 0) {
        // Only the cluster missile's cloud sits further out from a smaller figure's muzzle.
        const int shift = type != 0 && m.codes[0] == 51 ? 7 : 0;
        const int ox = m.burstDx - shift, oy = m.burstDy - shift;
        Sequence(f.cv, f.Extra(m.burstSheet), t, 3, mx + ox, my + oy, m.burstW, m.burstH);
    }
}

// A missile leaving straight upward: rows 0 and 1, its height growing, a trail below it.
void FireVertical(Fx& f, int t, int mx, int my, int type, int cellW, int cellH, int speedTenths, int row0) {
    const int rise = Tenths(t, speedTenths);
    const int h = std::min(cellH, 10 + t * 10);
    const int sx = cellW == 80 ? std::min(type, 1) * 80 : 0;
    const int y = my - rise - h;
    // The large missile's smoke starts at its middle, 42 below its top, behind its flame.
    const int top = cellH == 80 ? y + std::min(h, 42) : y + h;
    const int trail = std::min(my - top, 300);
    if (trail > 0) BlitBlendedSprite(f.cv, f.Extra(0), mx - 7, top, 14, trail, 0, 0, FadeB(t));
    BlitMaskedSprite(f.cv, f.Weapon(), mx - cellW / 2, y, cellW, h, sx, (row0 + t % 2) * cellH);
}

void FireGun(Fx& f, int t, int mx, int my, int type, int rowA, double k, int cellH, int trailDy) {
    const int d = Accelerated(t, f.joined ? k * 1.5 : k);
    const int row = rowA + t % 2;
    const int x = mx - 60 - d;
    StraightTrail(f, x + 30, my + trailDy, d, FadeA(t));
    BlitMaskedSprite(f.cv, f.Weapon(), x, my - cellH / 2, 60, cellH, type * 60, row * cellH);
}

void FireFlash(Fx& f, int t, int mx, int my, int type, bool second) {
    const int w = type == 0 ? 64 : 54, h = type == 0 ? 50 : 42;
    Sequence(f.cv, f.Weapon(), t, 2, mx - w, my - h / 2, w, h, second ? 64 : 0);
}

void FireUnderwater(Fx& f, int t, int mx, int my, int fromY, int speedTenths) {
    if (f.st.background != BattleCodes::kUnderwater) return;
    const int w = std::min(40, 8 + t * 4);
    BlitMaskedSprite(f.cv, f.Weapon(), mx - 40 - Tenths(t, speedTenths) - w, my - 8, w, 16, 0, fromY);
}

// Missiles launched from below the surface: under water first, then out of the sea with a
// splash (the launching pane shows the sea background meanwhile).
void FireSurfacing(Fx& f, int t, int mx, int my, int place, int surfaceAt) {
    const int code = f.st.armamentCode;
    if (t < surfaceAt) {
        if (code == 74 || code == 80) {
            // Rising toward the surface, growing as it nears the viewer.
            const int d = Tenths(t, code == 74 ? 104 : 91);
            const int w = std::min(60, 12 + t * 2), h = std::min(44, 8 + t * 2);
            BlitMaskedSprite(f.cv, f.Weapon(), mx - d - w, my - d - h, w, h, 480, 0);
        } else if (code == 75) {
            FireUnderwater(f, t, mx, my, 60, 156);
        } else {
            FireUnderwater(f, t, mx, my, 0, 104);
        }
        return;
    }
    const int u = t - surfaceAt;
    if (code == 75 && u > 22) return;  // shown up to frame 44
    const ClashreelImage* sheet = code == 80 || code == 75 ? f.Weapon() : f.Extra(0);
    const int d = code == 75 ? u * 14 : Tenths(u, 143);
    // The heavier missile leaves the water as a square cell growing to its full size.
    const int w = code == 75 ? std::min(60, 12 + 6 * u) : 60, h = code == 75 ? w : 44;
    BlitMaskedSprite(f.cv, sheet, 230 - d - w, 240 - d - h, w, h, 120 + 60 * (u % 2), 0);
    Sequence(f.cv, code == 80 ? f.Extra(0) : f.Extra(1), u, 3, 180, 195, 100, 47);
    int& flags = f.c.slots[f.side].effectFlags[place];
    if (!(flags & BattleSideSlots::kSecondSound)) {
        flags |= BattleSideSlots::kSecondSound;
        f.c.PlaySlot(f.side, 2);
    }
}

}  // namespace

int LaunchSalvoBurstCell(int t) {
    static const int kCells[14] = {0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 4, 5, 6, 7};
    return t >= 0 && t / 3 < 14 ? kCells[t / 3] : -1;
}

void DrawFireEffect(BattleDrawContext& context, int t, int side, int x, int y, int sizeType, int place) {
    if (t < 0) return;
    Fx f(context, side, side);
    const int code = f.st.armamentCode;
    const int scale = ScaleOf(sizeType);
    int muzzleX = f.st.muzzleX, muzzleY = f.st.muzzleY;
    if (code == 27 || code == 23) {
        const bool sky = f.Other().background == BattleCodes::kSky;
        muzzleX = sky ? static_cast<int16_t>(muzzleX & 0xFFFF) : static_cast<int16_t>(muzzleX >> 16);
        muzzleY = sky ? static_cast<int16_t>(muzzleY & 0xFFFF) : static_cast<int16_t>(muzzleY >> 16);
    }
    const int mx = x + (scale * muzzleX + 50) / 100, my = y + (scale * muzzleY + 50) / 100;
    const ClashreelImage* weapon = f.Weapon();
    switch (code) {
    case 1: case 2: FireGun(f, t, mx, my, sizeType, 4, 1.3, 16, -6); break;
    case 3:
        if (t < 8)
            BlitMaskedSprite(f.cv, weapon, mx - 60, my - 8 + t * 5 / 8, 60, 16, sizeType * 60, (3 * t + 12) / 8 * 16);
        else
            FireGun(f, t - 8, mx, my + 5, sizeType, 4, 1.3, 16, -6);
        break;
    case 6: case 8:
        if (t < 16)
            BlitMaskedSprite(f.cv, weapon, mx - 60, my - 28 + t / 2, 60, 56, sizeType * 60, (3 * t + 24) / 16 * 56);
        else
            FireGun(f, t - 16, mx, my + 8, sizeType, 0, 1.0, 56, -6);
        break;
    case 7: FireGun(f, t, mx, my, sizeType, 2, 1.0, 16, -6); break;
    case 9: {
        const int d = t * (f.joined ? 38 : 32);
        const int w = std::min(60, 12 + d);
        StraightTrail(f, mx - d, my - 6, d * 13 / 10 / 2, FadeB(t));
        BlitMaskedSprite(f.cv, weapon, mx - d - w, my - 8, w, 16, 0, (1 + t % 2) * 16);
        Sequence(f.cv, f.Extra(1), t, 3, mx - 42, my - 10, 34, 29);
        break;
    }
    case 11: case 12: {
        int bx = mx - 30, by = my, row = 0;
        if (t > 20) {
            const int u = t - 20;
            bx += u;
            by += static_cast<int>(0.3 * u * u);
            row = std::min(u / 10, 2);
        }
        BlitMaskedSprite(f.cv, weapon, bx, by, 60, 44, 0, row * 44);
        break;
    }
    case 13: BlitMaskedSprite(f.cv, weapon, mx - 40, my + t * 10, 40, 16, 0, 360); break;
    case 16: case 18: case 24:
        if (t < 16) BlitMaskedSprite(f.cv, weapon, mx - 6, my - 6, 12, 12, 0, ((t / 2) % 2) * 12);
        break;
    case 17: case 25:
        if (t < 16) {
            static const int kOffset[4][2] = {{0, 0}, {-2, -2}, {-4, -4}, {-8, -7}};
            const int* o = kOffset[std::min(std::max(sizeType, 0), 3)];
            BlitMaskedSprite(f.cv, weapon, mx - 6 + o[0], my - 6 + o[1], 12, 12, 0, ((t / 2) % 2) * 12, false);
        }
        break;
    case 26:
        if (t < 6) BlitMaskedSprite(f.cv, weapon, mx - 6, my - 6, 12, 12, 12, 0);
        break;
    case 19: case 21:
        FireFlash(f, t, mx, my, sizeType, false);
        if (code == 21) BlitMaskedSprite(f.cv, f.Extra(0), mx - 4 - Tenths(t, 364), my - 2, 4, 4, 0, 0);
        break;
    case 22: case 27: case 61: case 63:
        FireFlash(f, t, mx, my, sizeType, code == 61 || context.plan->side[0].armamentCode == 63);
        break;
    case 23: {
        const bool sky = f.Other().background == BattleCodes::kSky;
        if (t < 16) BlitMaskedSprite(f.cv, weapon, mx - 6, my - 6, 12, 12, sky ? 12 : 0, ((t / 2) % 2) * 12);
        break;
    }
    case 31: {
        const int d = Tenths(t, 208);
        StraightTrail(f, mx - d, my - 6, std::min(16 * t, 800) / 2, FadeA(t));
        BlitMaskedSprite(f.cv, weapon, mx - d - 60, my - 8, 60, 16, 0, ((t / 3) % 3) * 16);
        break;
    }
    case 37: case 39: case 41: case 43: case 45: FireVertical(f, t, mx, my, sizeType, 80, 80, 260, 0); break;
    case 54: FireVertical(f, t, mx, my, sizeType, 80, 80, 260, 4); break;
    case 67: case 69: case 71: case 73:
        if (code == 73 && t >= 30) break;
        FireVertical(f, t, mx, my, sizeType, 60, 44, 208, 0);
        Sequence(f.cv, f.Extra(1), t, 3, mx - 28, my - 40, 70, 48);
        break;
    case 52: {
        // Three missiles in quick succession under one launch cloud that flares with each.
        static const int kStart[3] = {0, 9, 15};
        for (int k = 0; k < 3; ++k)
            if (t >= kStart[k]) FireMissile(f, *MissileOf(51), t - kStart[k], mx, my, sizeType, false);
        const int cell = LaunchSalvoBurstCell(t);
        if (cell >= 0) {
            const int ox = sizeType == 0 ? -36 : -43, oy = sizeType == 0 ? -43 : -50;
            BlitMaskedSprite(f.cv, f.Extra(2), mx + ox, my + oy, 58, 60, 0, cell * 60);
        }
        break;
    }
    case 74: case 78: case 79: case 80: FireSurfacing(f, t, mx, my, place, 40); break;
    case 75: FireSurfacing(f, t, mx, my, place, 22); break;
    case 76: case 77: FireUnderwater(f, t, mx, my, 0, 104); break;
    case 82:
        if (t < 32) {
            int m = t % 32;
            if (m > 16) m = 32 - m;
            BlitBlendedSprite(f.cv, weapon, 0, my - 1, mx, 3, 0, 0, m);
        }
        break;
    default:
        if (const MissileLook* m = MissileOf(code)) {
            if (code == 72 && t >= 30) break;
            FireMissile(f, *m, t, mx, my, sizeType);
        }
        break;
    }
    int& flags = context.slots[side].effectFlags[place];
    if (!(flags & BattleSideSlots::kFireSound)) {
        flags |= BattleSideSlots::kFireSound;
        context.PlaySlot(side, 1);
    }
}

// ---- Incoming effects -------------------------------------------------------------------------

namespace {

// A sprite of the shooting side's sheet flying in a straight line through the target point
// (its centre there at the arrival); it strikes once its front has passed the target, and a
// hitting shot is not drawn once its rear has passed too. A missing shot flies on.
struct Flight {
    int w, h, sx, sy;
    int vx, vy;  // tenths of a pixel a frame, right and down
    bool vertical = false;  // the front is the bottom edge (falling shots)
};

bool Fly(Fx& f, const ClashreelImage* sheet, int t, int tx, int ty, bool hits, const Flight& fl) {
    if (tx > 500) return false;  // a target beyond the plain pane's width gets no flying shot
    int cx, cy;
    if (fl.vertical || fl.vx == 0) {
        const int arrival = fl.vy > 0 ? (ty + fl.h) * 10 / fl.vy : 0;
        cx = tx;
        cy = ty - (arrival - t) * fl.vy / 10;
    } else {
        const int arrival = (tx + fl.w / 2) * 10 / fl.vx;
        cx = tx - (arrival - t) * fl.vx / 10;
        cy = ty - (arrival - t) * fl.vy / 10;
    }
    const int x = cx - fl.w / 2, y = cy - fl.h / 2;
    const bool frontPassed = fl.vertical || fl.vx == 0 ? y + fl.h >= ty : x + fl.w >= tx;
    const bool rearPassed = fl.vertical || fl.vx == 0 ? y >= ty : x >= tx;
    if (hits && rearPassed) return true;
    BlitMaskedSprite(f.cv, sheet, x, y, fl.w, fl.h, fl.sx, fl.sy, false);
    return hits && frontPassed;
}

// Thirty grey fragments raining on the target in three staggered groups, each for 20 frames.
void Fragments(BattleCanvas& cv, int t, int tx, int ty) {
    for (int j = 0; j < 30; ++j) {
        const int u = t - (j % 3) * 4;
        if (u < 0 || u >= 20) continue;
        const int x = tx - 180 + (j * 37) % 180 + u * 9, y = ty - 400 + (j * 13) % 40 + u * 20;
        FillPaneRect(cv, x, y, x + 2, y + 2, 0x6318);
    }
}

// Fragments, then a wide burst; strikes once the burst's fourth cell shows.
bool Cluster(BattleCanvas& cv, int t, int tx, int ty, int type, bool hits, const ClashreelImage* burst) {
    Fragments(cv, t, tx, ty);
    if (t < 20) return false;
    const int dx = type == 0 ? 80 : 55;
    Sequence(cv, burst, t - 20, 3, tx - dx, ty - 10, 138, 48);
    return hits && (t - 20) / 3 >= 3;
}

// Fragments bursting in the air above the sea: three small bursts side by side at height 240,
// two frames a cell; strikes once they show their fourth cell.
bool AirBursts(BattleCanvas& cv, int t, int tx, int ty, bool hits, const ClashreelImage* burst) {
    Fragments(cv, t, tx, ty);
    if (t < 20) return false;
    for (int k = 0; k < 3; ++k) Sequence(cv, burst, t - 20, 2, tx - 42 + 28 * k, 240 - 14, 28, 28);
    return hits && (t - 20) / 2 >= 3;
}

// A charge sinking from above the pane onto the target, where it strikes and bursts. One that
// misses sinks on past its target without a burst. (The strike comes as the burst begins, not
// as it ends: a slow charge would otherwise outlast the struck scene and its fall never show.)
bool SinkThenBurst(Fx& f, int t, int tx, int ty, bool hits, int w, int h, int speedTenths,
                   const ClashreelImage* burst) {
    const int top = -h + t * speedTenths / 10;
    const int arrival = ((ty + h / 2) * 10 + speedTenths - 1) / speedTenths;
    if (!hits || t < arrival) {
        BlitMaskedSprite(f.cv, f.Weapon(), tx - w / 2, top, w, h, 0, 0, false);
        return false;
    }
    Sequence(f.cv, burst, t - arrival, 3, tx - 68, ty - 55, 136, 110);
    return true;
}

}  // namespace

int FixedImpactFrame(int code) {
    if (code == 33) return 0;
    if (code == 83) return 30;
    if (code == 82) return 16;
    if ((code >= 16 && code <= 19) || (code >= 22 && code <= 27) || code == 61 || code == 63) return 10;
    return -1;
}

bool DrawIncomingEffect(BattleDrawContext& context, int t, int struckSide, int tx, int ty, int sizeType, int shotHits,
                        int place) {
    if (t < 0) return false;
    const int shooting = 1 - struckSide;
    Fx f(context, shooting, struckSide);
    const int code = f.st.armamentCode;
    const bool hits = shotHits != 0;
    const bool underwater = context.plan->side[struckSide].background == BattleCodes::kUnderwater;
    const ClashreelImage* weapon = f.Weapon();
    bool impact = false;
    const int fixed = FixedImpactFrame(code);
    switch (code) {
    case 1: case 2: case 3: impact = Fly(f, weapon, t, tx, ty + 8, hits, {60, 16, 0, (4 + t % 2) * 16, 312, 0}); break;
    case 6: case 7: case 8: case 9: {
        const int h = code == 7 ? 38 : code == 9 ? 44 : 56;
        impact = Fly(f, weapon, t, tx, ty, hits, {60, h, 0, 0, 182, 182});
        break;
    }
    case 11: case 12: {
        // Drifting 4 pixels a frame all the way, so that it comes down 30 pixels left of the
        // target when its bottom reaches the target y + 22 (13 t = ty).
        const int x = tx - 30 - 4 * (ty - 13 * t) / 13, top = 13 * t - 22;
        const bool front = top + 44 >= ty + 22;
        if (!(hits && top >= ty + 22)) BlitMaskedSprite(f.cv, weapon, x, top, 60, 44, sizeType == 0 ? 120 : 180, 132, false);
        impact = hits && front;
        break;
    }
    case 13: case 72: case 73: case 75: case 76: case 77:
        if (underwater) {
            // Codes 13, 72, 73 and 75 take the torpedo of the torpedo sheet (its row 360, below
            // the object dropped on ships); 76 and 77 their own weapon sheet's first row.
            const bool torpedoSheet = code != 76 && code != 77;
            const ClashreelImage* sheet = code == 13 || !torpedoSheet ? weapon : f.Extra(3);
            impact = Fly(f, sheet, t, tx, ty + 8, hits, {40, 16, 0, torpedoSheet ? 360 : 0, 104, 0});
        } else {
            impact = hits && t >= 10;
        }
        break;
    case 21: impact = Fly(f, f.Extra(0), t, tx, ty, hits, {4, 4, 0, 0, 364, 0}); break;
    case 31: impact = Fly(f, weapon, t, tx, ty, hits, {60, 16, 0, 0, 260, 0}); break;
    case 32: impact = Fly(f, weapon, t, tx, ty, hits, {80, 40, 0, 0, 221, 130}); break;
    case 36: case 37: impact = Fly(f, weapon, t, tx, ty, hits, {80, 80, 0, (2 + t % 2) * 80, 195, 130}); break;
    case 40: case 41: impact = Fly(f, weapon, t, tx, ty, hits, {80, 80, 0, (2 + t % 2) * 80, 208, 104}); break;
    case 38: case 39: case 42: case 43:
        impact = Fly(f, weapon, t, tx, ty, hits, {80, 80, 0, (2 + t % 2) * 80, 234, 78});
        break;
    case 44: case 45: impact = Fly(f, weapon, t, tx, ty, hits, {80, 80, 0, (2 + t % 2) * 80, 234, 234}); break;
    case 51: case 52: impact = Cluster(f.cv, t, tx, ty, sizeType, hits, f.Extra(1)); break;
    case 53: case 54: {
        Flight fall = {80, 80, 0, 0, 0, 260, true};
        impact = Fly(f, weapon, t, tx, ty, hits, fall);
        break;
    }
    case 56: case 57: impact = Fly(f, weapon, t, tx, ty, hits, {80, 80, 0, 0, 260, 130}); break;
    case 58: case 59: impact = Fly(f, weapon, t, tx, ty - 40, hits, {80, 80, 0, 0, 208, 208}); break;
    case 62:
        impact = underwater ? SinkThenBurst(f, t, tx, ty, hits, 60, 44, 78, f.Extra(2))
                            : AirBursts(f.cv, t, tx, ty, hits, f.Extra(2));
        break;
    case 64:  // a depth charge: its burst is the struck side's own underwater burst
        if (underwater)
            impact = SinkThenBurst(f, t, tx, ty, hits, 16, 16, 52, context.Image(context.slots[struckSide].effect[0]));
        break;
    case 66: case 67: impact = Fly(f, weapon, t, tx, ty, hits, {60, 44, 240, 0, 130, -130}); break;
    case 68: case 69: case 70: case 71: case 74: case 78: case 79: case 80: {
        const ClashreelImage* sheet = code == 78 || code == 79 ? f.Extra(0) : weapon;
        impact = Fly(f, sheet, t, tx, ty, hits, {60, 44, 240, 0, 130, 130});
        break;
    }
    case 81: {
        const ClashreelImage* figure = context.Image(f.sl.figure);
        impact = Fly(f, figure, t, tx, ty, hits, {18, 18, 0, 0, 240, 240});
        break;
    }
    case 82:
        if (t < 32) {
            int m = t % 32;
            if (m > 16) m = 32 - m;
            BlitBlendedSprite(f.cv, weapon, 0, ty - 1, 480, 3, 0, 0, m, false);
        }
        impact = hits && t >= fixed;
        break;
    default:
        impact = fixed >= 0 && hits && t >= fixed;
        break;
    }
    int& flags = context.slots[shooting].effectFlags[place];
    if (!(flags & BattleSideSlots::kFlightSound)) {
        flags |= BattleSideSlots::kFlightSound;
        context.PlaySlot(shooting, 3);
    }
    return impact;
}

// ---- The flash weapon's screen effect ----------------------------------------------------------

int ScreenEffectGrey(int u) {
    if (u < 39) return 0;
    if (u < 50) return std::min(31, (u - 38) * 31 / 12);
    const int g = 31 - (u - 50) * 31 / 24;
    return g > 0 ? g : -1;
}

void DrawScreenEffect(BattleDrawContext& context, int u, int struckSide) {
    if (u < 0) return;
    const int shooting = 1 - struckSide;
    BattleCanvas& cv = context.canvas[struckSide];
    const ClashreelImage* sheet = context.Image(context.slots[shooting].weapon);
    if (u < 35)
        BlitMaskedSprite(cv, sheet, u * 404 / 35 - 404, u * 270 / 35 - 149, 404, 149, 0, 0, false);
    else if (u < 50)
        BlitMaskedSprite(cv, sheet, 0, 121, 404, 149, 0, 0, false);
    const int grey = ScreenEffectGrey(u);
    if (grey <= 0 || !cv.bits) return;
    const uint16_t colour = static_cast<uint16_t>((grey << 10) | (grey << 5) | grey);
    for (int y = 0; y < BattleCanvas::kHeight; ++y) AddColourRow(cv.Row(y), cv.Row(y), colour, cv.width);
}
