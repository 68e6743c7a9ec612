// The scene renderers of the battle animation, one per family of drawing kinds. Each draws
// the side's background and figures for one frame; by the side's scene script entry the
// figures fire, or the other side's shots arrive, strike and bring figures down.
#include "game/battle/QMRCBattleScenes.h"

#include <algorithm>
#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

int Mod(int a, int n) { return ((a % n) + n) % n; }

// The first strike on a side that landed critical hits: the other pane's captions blink from
// the next frame on.
void MarkCriticalMoment(BattleSideState& side, int f) {
    if (side.criticalMoment == 0) side.criticalMoment = f + 1;
}

uint16_t Rgb15(int r, int g, int b) { return static_cast<uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3)); }

// The colour of a background whose picture is missing: sky, underwater, sea or land, so that
// the figures never smear over the previous frame.
uint16_t PlainBackground(int number) {
    if (number == BattleCodes::kSky || number == BattleCodes::kSkyVariant) return Rgb15(90, 140, 210);
    if (number == BattleCodes::kUnderwater) return Rgb15(10, 40, 90);
    if (number >= 53) return Rgb15(30, 80, 150);
    return Rgb15(90, 120, 60);
}

struct Scene {
    BattleDrawContext& c;
    int s, f, scene, entry, local;
    BattleSideState& st;
    BattleSideState& other;
    BattleSideSlots& sl;
    BattleCanvas& cv;
    bool joined;

    Scene(BattleDrawContext& context, int side, int frame)
        : c(context),
          s(side),
          f(frame),
          scene(BattlePlan::SceneOf(frame)),
          entry(context.plan->script[side][BattlePlan::SceneOf(frame)]),
          local(frame - BattlePlan::kSceneFrames * BattlePlan::SceneOf(frame)),
          st(context.plan->side[side]),
          other(context.plan->side[1 - side]),
          sl(context.slots[side]),
          cv(context.canvas[side]),
          joined(context.plan->joined[side]) {}

    const ClashreelImage* Figure() const { return c.Image(sl.figure); }
    bool Firing() const { return entry == SceneFire && st.armamentCode != 0; }
    bool Struck() const { return entry == SceneStruck && other.armamentCode != 0; }

    // Background slot k of this side (0-2), or slot -k of the other side; a side without that
    // background (slot -1) leaves the pane as it is.
    void Background(bool scroll, bool sea, int k = 0) {
        const int slot = k >= 0 ? sl.background[k] : c.slots[1 - s].background[-k];
        if (slot == -1) return;
        if (slot < 0 || slot >= BattleDrawContext::kBackgrounds || !c.backgrounds[slot]) {
            FillPaneRect(cv, 0, 0, cv.width, BattleCanvas::kHeight, PlainBackground(k == 0 ? st.background : 55));
            return;
        }
        CopyBackground(cv, *c.backgrounds[slot], c.backgroundNumbers[slot], f, scroll, sea, joined, s, st.jitterA[0]);
    }

    // The other side's shots at figure `fig` arriving at (tx, ty); an impact takes the shot's
    // hit points, records the hit frame (of the figure, or of the shooter's place where
    // `byShooter`) and sounds the strike.
    // With `missesFirst` the shots that do not hit are drawn before those that do.
    void Incoming(int fig, int tx, int ty, int type, bool byShooter = false, int delay = 0,
                  const int* atX = nullptr, const int* atY = nullptr, bool missesFirst = false) {
        int order[BattleSideState::kPlaces], n = 0;
        if (missesFirst)
            for (int i = 0; i < BattleSideState::kPlaces; ++i)
                if (other.shotHits[i] == 0) order[n++] = i;
        for (int i = 0; i < BattleSideState::kPlaces; ++i)
            if (!missesFirst || other.shotHits[i] != 0) order[n++] = i;
        for (int i : order) {
            if (other.target[i] != fig) continue;
            const int t = f - BattlePlan::kSceneFrames * scene - st.jitterA[i] % 30 - delay;
            const int x = atX ? atX[i] : tx, y = atY ? atY[i] : ty;
            if (!DrawIncomingEffect(c, t, s, x, y, type, other.shotHits[i], i) || other.struck[i]) continue;
            MarkCriticalMoment(st, f);
            other.struck[i] = 1;
            if (st.hitPoints[fig] > 0) {
                st.hitPoints[fig] -= other.shotHits[i];
                st.hitFrame[byShooter ? i : fig] = f;
            }
            c.PlaySlot(s, 4);
        }
    }

    int LatestHit() const {
        int latest = -1;
        for (int h : st.hitFrame) latest = std::max(latest, h);
        return latest;
    }
};

// Eight cells of an effect sheet's column, one every `step` frames.
void Burst(BattleCanvas& cv, const ClashreelImage* sheet, int t, int step, int x, int y, int w, int h) {
    if (t < 0 || t / step >= 8) return;
    BlitMaskedSprite(cv, sheet, x, y, w, h, 0, (t / step) * h);
}

// Hit bursts of the three sizes: sheet index 0 or 1 of the side's two effect sheets.
void HitBurst(Scene& sc, int t, int x, int y, int sheet, int size) {
    static const int kCells[3][2][2] = {{{140, 160}, {110, 120}}, {{110, 120}, {70, 70}}, {{200, 120}, {152, 95}}};
    const int* cell = kCells[size][sheet ? 1 : 0];
    Burst(sc.cv, sc.c.Image(sc.sl.effect[sheet ? 1 : 0]), t, 3, x, y, cell[0], cell[1]);
}
enum { kBurstNormal = 0, kBurstSmall = 1, kBurstLarge = 2 };

void ExplosionBurst(Scene& sc, int t, int x, int y) {
    Burst(sc.cv, sc.c.Image(sc.sl.effect[0]), t, 4, x, y, 136, 110);
}

// Ten bursts scattered round (x, y), each starting elsewhere in its sequence.
void ScatteredExplosion(Scene& sc, int t, int x, int y) {
    for (int i = 0; i < BattleSideState::kPlaces; ++i) {
        const int index = (i + sc.st.jitterA[i] % 15 + t) / 4;
        if (t < 0 || index >= 8) continue;
        BlitMaskedSprite(sc.cv, sc.c.Image(sc.sl.effect[0]), x + 2 * sc.st.jitterB[i] - 100,
                         y + sc.st.jitterC[i] - 50, 136, 110, 0, index * 110);
    }
}

void SteppedBurst(Scene& sc, int t, int x, int y) {
    static const int kEnds[8] = {4, 8, 12, 16, 21, 26, 31, 36};
    if (t < 0) return;
    for (int i = 0; i < 8; ++i)
        if (t < kEnds[i]) {
            BlitMaskedSprite(sc.cv, sc.c.Image(sc.sl.effect[0]), x, y, 76, 105, 0, i * 105);
            return;
        }
}

void WideBurst(Scene& sc, int t, int x, int y) { Burst(sc.cv, sc.c.Image(sc.sl.effect[0]), t, 3, x, y, 156, 88); }

// An object dropped on a ship from above, slowing down, with a burst where it meets the water.
void FallingObject(Scene& sc, int t, int x, bool heavy) {
    if (t < 0) return;
    const BattleSideSlots& shooter = sc.c.slots[1 - sc.s];
    int y = -40, speed = heavy ? 23 : 15;
    for (int u = 0; u < t; ++u) {
        y += speed;
        if (u % 5 == 4 && u / 5 < 7) --speed;
    }
    const ClashreelImage* object = sc.c.Image(shooter.extra[3]);
    if (y <= 240) {
        BlitMaskedSprite(sc.cv, object, x, y, 40, 40, 0, (y > 0 ? y / 46 : 0) * 40, false);
    } else if (y <= 270) {
        BlitMaskedSprite(sc.cv, object, x, y, 40, y - 240, 0, (y < 256 ? 5 : 6) * 40, false);
    } else {
        BlitMaskedSprite(sc.cv, object, x, 270, 40, 40, 0, (y <= 310 ? 7 : 8) * 40, false);
    }
    if (t >= 30) Burst(sc.cv, sc.c.Image(shooter.extra[2]), t - 30, 2, x + 9, 252, 28, 28);
}

// ---- Groups of figures ------------------------------------------------------------------------

struct GroupLayout {
    int types[10];
    BattleCell cells[4];
    int burst[4][2];
    int pos[10][2];
    const int (*joinedStart)[2];
    const int (*joinedEnd)[2];
};

const int kJoinedStartA[10][2] = {{1316, 162}, {1084, 146}, {1268, 144}, {1238, 129}, {1036, 128},
                                  {1000, 113}, {1352, 62},  {1288, 48},  {1056, 46},  {992, 32}};
const int kJoinedEndA[10][2] = {{-160, 162}, {-400, 146}, {-130, 144}, {-160, 129}, {-360, 128},
                                {-390, 113}, {-88, 62},   {-160, 48},  {-380, 46},  {-440, 32}};
const int kJoinedStartB[10][2] = {{776, 162}, {564, 146}, {748, 144}, {718, 129}, {516, 128},
                                  {496, 113}, {836, 62},  {772, 48},  {604, 46},  {540, 32}};

const GroupLayout kLayoutA = {
    {0, 0, 1, 1, 2, 2, 3, 3, 3, 3},
    {{0, 0, 160, 80}, {160, 0, 136, 68}, {160, 68, 112, 56}, {0, 80, 88, 44}},
    {{28, -32}, {18, -42}, {-2, -50}, {0, -40}},
    {{320, 162}, {88, 146}, {272, 144}, {242, 129}, {40, 128}, {10, 113}, {360, 62}, {296, 48}, {128, 46}, {64, 32}},
    kJoinedStartA,
    kJoinedEndA};
const GroupLayout kLayoutB = {
    {0, 0, 1, 1, 2, 2, 3, 3, 3, 3},
    {{0, 0, 220, 80}, {220, 0, 188, 68}, {220, 68, 154, 56}, {0, 80, 122, 44}},
    {{28, -32}, {18, -42}, {-2, -50}, {0, -40}},
    {{280, 162}, {68, 146}, {252, 144}, {222, 129}, {20, 128}, {0, 113}, {340, 62}, {276, 48}, {108, 46}, {44, 32}},
    kJoinedStartB,
    nullptr};  // joined end: the positions
const GroupLayout kHovering = {
    {0, 0, 0, 0, 1, 1, 2, 2, 3, 3},
    {{0, 0, 160, 80}, {160, 0, 136, 68}, {160, 272, 112, 56}, {0, 320, 88, 44}},
    {{28, -15}, {18, -24}, {20, -6}, {12, -19}},
    {{320, 150}, {88, 134}, {272, 118}, {232, 104}, {40, 102}, {0, 88}, {352, 77}, {296, 69}, {120, 66}, {64, 58}},
    nullptr,
    nullptr};
const GroupLayout kVessels[4] = {
    {{0, 0, 0, 1, 1, 1, 1, 1, 1, 1},
     {{0, 0, 160, 80}, {160, 0, 136, 68}},
     {{0, -40}, {0, -27}},
     {{16, 186}, {320, 186}, {176, 180}, {304, 168}, {48, 162}, {184, 152}, {330, 138}, {24, 135}, {136, 127}, {280, 120}},
     nullptr,
     nullptr},
    {{0, 0, 0, 1, 1, 1, 1, 1, 1, 1},
     {{0, 0, 160, 160}, {160, 0, 136, 136}},
     {{0, 40}, {0, 30}},
     {{16, 112}, {176, 108}, {336, 104}, {60, 100}, {304, 100}, {184, 100}, {360, 88}, {24, 80}, {136, 72}, {280, 64}},
     nullptr,
     nullptr},
    {{0, 0, 0, 1, 1, 1, 1, 1, 1, 1},
     {{0, 0, 220, 80}, {220, 0, 188, 68}},
     {{30, -40}, {26, -27}},
     {{-10, 186}, {294, 186}, {150, 180}, {278, 168}, {22, 162}, {158, 152}, {304, 138}, {-2, 135}, {110, 127}, {254, 120}},
     nullptr,
     nullptr},
    {{0, 0, 0, 1, 1, 1, 1, 1, 1, 1},
     {{0, 0, 220, 160}, {220, 0, 188, 136}},
     {{30, 40}, {26, 30}},
     {{0, 112}, {160, 108}, {320, 104}, {44, 100}, {288, 100}, {168, 100}, {344, 88}, {8, 80}, {120, 72}, {264, 64}},
     nullptr,
     nullptr},
};

// The up-and-down motion of a ground figure: a slow wave now and then.
int Bob(const BattleSideState& st, int place, int f) {
    const int p = st.hitPoints[place] > 0 ? f - 2 * st.jitterB[place] : st.hitFrame[place] + st.jitterB[place];
    const int g = p % 270;  // a negative phase gives no bob
    if (g <= 0 || g >= 150) return 0;
    const double angle = g * 2 * kPi / 150;
    int v = 0;
    switch (4 * g / 150) {
    case 0: v = static_cast<int>(6 * std::sin(angle)); break;
    case 1: v = 6; break;
    case 2: v = static_cast<int>(-6 * std::cos(angle)); break;
    default: v = 0; break;
    }
    return st.jitterC[place] % 2 == 0 ? -v : v;
}

int Sway(const BattleSideState& st, int place, int f) {
    const int n = Mod(st.hitPoints[place] > 0 ? f + st.jitterB[place] : st.hitFrame[place] + st.jitterB[place], 120);
    if (n <= 60 || n > 105) return 0;
    const int v = static_cast<int>(3 * std::sin(((n - 60) % 45) * 2 * kPi / 45));
    return st.jitterC[place] % 2 == 0 ? -v : v;
}

enum class GroupStyle { Ground, Hovering, Vessels };

// How far the flash weapon's pane is whitened at frame f (percent; 0 or less: not at all):
// rising to full white at frame 74, then fading back until frame 131.
int FlashWhitening(int f) {
    if (f < 19) return 0;
    if (f < 75) return (100 * f - 1800) / 57;
    return (7500 - 100 * f) / 57 + 100;
}

void DrawGroup(Scene& sc, const GroupLayout& layout, GroupStyle style) {
    BattleSideState& st = sc.st;
    const bool ground = style == GroupStyle::Ground;
    sc.Background(ground, false);
    const int kind = st.drawingKind;
    // Flash weapon: the attacker's figures pass out of sight while the pane whitens; from frame
    // 75 they are gone, but shots answering them still arrive, strike and burst.
    const bool flash = style == GroupStyle::Vessels && sc.s == 0 && st.armamentCode == BattleCodes::kFlashWeapon;
    const bool figuresShown = !flash || sc.f < 75;
    const int flashShift = flash && sc.f >= 19 ? (100 * sc.f - 1800) / 57 : 0;
    int alternate = 0;
    if (style == GroupStyle::Vessels) {
        const int code = st.armamentCode;
        if (kind == 12 && sc.other.background == BattleCodes::kSky &&
            (code == 23 || code == 27 || (code >= 36 && code <= 45)))
            alternate = 1;
        if ((kind == 13 || kind == 15) && (code == 22 || code == 31 || code == 32 || code == 51 || code == 52))
            alternate = 1;
    }
    const bool lowHull = style == GroupStyle::Vessels && (st.background == 28 || st.background == 29);
    for (int place = BattleSideState::kPlaces - 1; place >= 0; --place) {
        const int type = layout.types[place];
        BattleCell cell = layout.cells[type];
        if (alternate) cell.y += cell.h;
        if (style == GroupStyle::Hovering) cell.y += cell.h * ((sc.f + st.jitterA[place]) % 4);
        if (lowHull) cell.h -= type == 0 ? 20 : 17;
        int x = layout.pos[place][0], y = layout.pos[place][1];
        if (sc.joined && layout.joinedStart) {
            const int* a = layout.joinedStart[place];
            const int* b = layout.joinedEnd ? layout.joinedEnd[place] : layout.pos[place];
            x = a[0] + (b[0] - a[0]) * (sc.f % 150) / 150;
            y = a[1] + (b[1] - a[1]) * (sc.f % 150) / 150;
        }
        x -= flashShift;
        if (ground) y += Bob(st, place, sc.f);
        if (style == GroupStyle::Hovering) y += Sway(st, place, sc.f);
        const bool alive = st.hitPoints[place] > 0;
        const ClashreelImage* figure = sc.Figure();
        if (alive && figuresShown) BlitMaskedSprite(sc.cv, figure, x, y, cell.w, cell.h, cell.x, cell.y);
        if (sc.Firing() && alive)
            DrawFireEffect(sc.c, sc.f - BattlePlan::kSceneFrames * sc.scene - st.jitterA[place] % 30, sc.s, x, y, type,
                           place);
        if (sc.entry != SceneStruck) continue;
        if (sc.Struck()) sc.Incoming(place, x + cell.w / 2, y + cell.h / 2, type);
        const int hit = st.hitFrame[place];
        if (hit < 0) continue;
        int dx = 0, dy = 0;
        if (st.hitPoints[place] <= 0) {
            if (ground) {
                dx = 8 * std::max(0, sc.f - hit - 8);
                dy = 4 * std::max(0, sc.f - hit - 8);
            }
            const int mode = hit + 16 - sc.f;
            if (mode >= 1 && mode <= 16 && figuresShown)
                BlitBlendedSprite(sc.cv, figure, x + dx, y + dy, cell.w, cell.h, cell.x, cell.y, mode);
        }
        const int bx = x + dx + layout.burst[type][0], by = y + dy + layout.burst[type][1];
        if (style == GroupStyle::Ground) HitBurst(sc, sc.f - hit, bx, by, type / 3, kBurstNormal);
        if (style == GroupStyle::Hovering) HitBurst(sc, sc.f - hit, bx, by, type / 2, kBurstSmall);
        if (style == GroupStyle::Vessels) HitBurst(sc, sc.f - hit, bx, by, type, kBurstLarge);
    }
    if (flash && sc.f >= 19) WhitenPane(sc.cv, FlashWhitening(sc.f));
}

// ---- One large figure ---------------------------------------------------------------------------

void DrawLargeFigure(Scene& sc) {
    BattleSideState& st = sc.st;
    int x = 80;
    if (sc.joined) x = 1000 - (sc.f % 150) * 1320 / 150;
    if (st.armamentCode == BattleCodes::kScreenEffect) {  // a fast pass
        if (sc.entry != SceneFire) {
            sc.Background(false, false);
            return;
        }
        x = 500 - sc.f * 820 / 75;
    }
    sc.Background(true, false);
    const int bob = Bob(st, 0, sc.f);
    const int y = 75 + bob;
    const ClashreelImage* figure = sc.Figure();
    if (st.hitPoints[0] > 0) BlitMaskedSprite(sc.cv, figure, x, y, 320, 120, 0, 0);
    if (sc.Firing() && st.hitPoints[0] > 0) {
        const bool fromCentre = st.armamentCode == 16 || st.armamentCode == 17 || st.armamentCode == BattleCodes::kBeam;
        for (int k = 0; k < BattleSideState::kPlaces; ++k) {
            const int fx = fromCentre ? x : x + st.jitterB[k] % 10 - 5;
            const int fy = fromCentre ? 75 + bob : 70 + bob + st.jitterC[k] % 10;
            DrawFireEffect(sc.c, sc.f - BattlePlan::kSceneFrames * sc.scene - st.jitterA[k] % 30, sc.s, fx, fy, 0, k);
        }
    }
    // A play against a beam is one scene long and never reaches the struck entry: the beams
    // cut the figure down while it fires.
    const bool beamOnShip = sc.other.armamentCode == BattleCodes::kBeam && st.drawingKind == 8;
    if (sc.entry != SceneStruck && !(beamOnShip && sc.entry == SceneFire)) return;
    if (sc.Struck() || beamOnShip) {
        int ax[10], ay[10];
        for (int i = 0; i < BattleSideState::kPlaces; ++i) {
            ax[i] = x + 150 + st.jitterB[i] % 20;
            ay[i] = beamOnShip ? 135 + bob + st.jitterC[i] % 30 : 125 + bob + st.jitterC[i] % 20;
        }
        sc.Incoming(0, 0, 0, 0, beamOnShip, 0, ax, ay);
    }
    const int hit = beamOnShip ? sc.LatestHit() : st.hitFrame[0];
    if (hit < 0) return;
    const int slide = st.hitPoints[0] <= 0 ? std::max(0, sc.f - hit - 8) : 0;
    if (st.hitPoints[0] <= 0) {
        const int mode = hit + 16 - sc.f;
        if (mode >= 1 && mode <= 16) BlitBlendedSprite(sc.cv, figure, x + 6 * slide, y + slide, 320, 120, 0, 0, mode);
    }
    if (beamOnShip) {
        for (int i = 0; i < BattleSideState::kPlaces; ++i)
            if (st.hitFrame[i] >= 0)
                HitBurst(sc, sc.f - st.hitFrame[i], x + 80 + st.jitterB[i] % 50 + 6 * slide,
                         65 + bob + st.jitterC[i] % 20 + slide, 0, kBurstNormal);
        return;
    }
    HitBurst(sc, sc.f - hit, x + 105 + 6 * slide, 75 + bob + slide, 0, kBurstNormal);
}

// ---- Ships --------------------------------------------------------------------------------------

int ShipX(const Scene& sc) {
    if (sc.st.drawingKind == 22) return 80;
    if (sc.c.plan->totalFrames <= 150) return 140 - (140 * sc.f + 10500) / 300;
    return 140 - 140 * sc.f / 300;
}

bool IsTorpedoCode(int code) { return code == 13 || code == 72 || code == 73 || code == 76 || code == 77; }

void DrawShip(Scene& sc) {
    BattleSideState& st = sc.st;
    const int x = ShipX(sc), y = 100;
    const bool facing = !(st.drawingKind == 23 && sc.s == 0);  // kind 23 turns round in the attacker's pane
    const ClashreelImage* figure = sc.Figure();
    sc.Background(false, true);
    const int latest = sc.LatestHit();
    if (st.hitPoints[0] > 0) {
        BlitMaskedSprite(sc.cv, figure, x, y, 360, 160, 0, 0, facing);
    } else if (sc.entry == SceneStruck && latest >= 0) {
        const int mode = latest + 16 - sc.f;
        if (mode >= 1 && mode <= 16) BlitBlendedSprite(sc.cv, figure, x, y, 360, 160, 0, 0, mode, facing);
    }
    if (sc.Firing() && st.hitPoints[0] > 0)
        DrawFireEffect(sc.c, sc.f - BattlePlan::kSceneFrames * sc.scene - st.jitterA[0] % 30, sc.s, x, y, 0, 0);
    if (!sc.Struck()) return;
    int ax[10], ay[10];
    for (int i = 0; i < BattleSideState::kPlaces; ++i) {
        ax[i] = x + 2 * st.jitterB[i] + 12;
        ay[i] = 206;
    }
    sc.Incoming(0, 0, 0, 0, true, 0, ax, ay, true);
    const bool stepped = IsTorpedoCode(sc.other.armamentCode) && st.drawingKind != 22;
    for (int i = 0; i < BattleSideState::kPlaces; ++i) {
        if (st.hitFrame[i] < 0) continue;
        if (stepped)
            SteppedBurst(sc, sc.f - st.hitFrame[i], x + 2 * st.jitterB[i] + 68, 154);
        else
            WideBurst(sc, sc.f - st.hitFrame[i], x + 2 * st.jitterB[i] - 60, 160);
    }
}

void DrawLaunchShip(Scene& sc) {
    BattleSideState& st = sc.st;
    const int x = ShipX(sc), y = 80;
    const int sourceY = st.armamentCode == BattleCodes::kGroundHarbourBoom ? 160 : 0;
    const int code = st.armamentCode, otherCode = sc.other.armamentCode;
    const ClashreelImage* figure = sc.Figure();
    bool shipShown = true;
    if (sc.entry == SceneFire) {
        if (((code == 74 || code == 78 || code == 79 || code == 80) && sc.local >= 40) || (code == 75 && sc.local >= 22)) {
            sc.Background(false, false, code == 75 && sc.local >= 45 ? 2 : 1);
            shipShown = false;
        }
    }
    const bool dropped = otherCode == 72 || otherCode == 73 || otherCode == 75;
    const bool dropping = (sc.entry == SceneStruck || sc.entry == SceneAfterStrike) && dropped && sc.local < 30;
    if (dropping) {
        sc.Background(false, false, -1);
        shipShown = false;
        FallingObject(sc, sc.local, 220, otherCode == 75);
        int& flags = sc.c.slots[1 - sc.s].effectFlags[0];
        if (!(flags & BattleSideSlots::kSecondSound)) {
            flags |= BattleSideSlots::kSecondSound;
            sc.c.PlaySlot(1 - sc.s, 2);  // the dropped object's sound belongs to the weapon that drops it
        }
    }
    if (shipShown) {
        sc.Background(false, false);
        const int latest = sc.LatestHit();
        if (st.hitPoints[0] > 0) {
            BlitMaskedSprite(sc.cv, figure, x, y, 360, 160, 0, sourceY);
        } else if (latest >= 0) {
            const int mode = latest + 16 - sc.f;
            if (mode >= 1 && mode <= 16) BlitBlendedSprite(sc.cv, figure, x, y, 360, 160, 0, sourceY, mode);
        }
    }
    if (sc.Firing()) DrawFireEffect(sc.c, sc.f - BattlePlan::kSceneFrames * sc.scene - st.jitterA[0] % 30, sc.s, x, y, 0, 0);
    if (sc.entry != SceneStruck && sc.entry != SceneAfterStrike) return;
    if (dropping) return;
    if (sc.entry == SceneStruck && otherCode != 0) {
        int ax[10], ay[10];
        for (int i = 0; i < BattleSideState::kPlaces; ++i) {
            ax[i] = x + 4 * (sc.other.jitterB[i] % 40) - 8;
            ay[i] = 3 * (sc.other.jitterC[i] % 10 + 57);
        }
        sc.Incoming(0, 0, 0, 0, true, dropped ? 30 : 0, ax, ay);
    }
    const int latest = sc.LatestHit();
    if (st.hitPoints[0] <= 0) {
        if (latest >= 0) ScatteredExplosion(sc, sc.f - latest, x + 112, 180);
        return;
    }
    for (int i = 0; i < BattleSideState::kPlaces; ++i) {
        if (st.hitFrame[i] < 0) continue;
        const int t = sc.other.jitterB[i] % 40;
        ExplosionBurst(sc, sc.f - st.hitFrame[i], x + 4 * t - 8, 136 + t);
    }
}

void DrawFixedFigure(Scene& sc) {
    BattleSideState& st = sc.st;
    const ClashreelImage* figure = sc.Figure();
    sc.Background(false, false);
    const int hit = st.hitFrame[0];
    if (st.hitPoints[0] > 0) {
        BlitMaskedSprite(sc.cv, figure, 60, 62, 360, 160, 0, 0);
    } else if (sc.entry == SceneStruck && hit >= 0) {
        const int mode = hit + 16 - sc.f;
        if (mode >= 1 && mode <= 16) BlitBlendedSprite(sc.cv, figure, 60, 62, 360, 160, 0, 0, mode);
    }
    if (sc.Firing() && st.hitPoints[0] > 0)
        DrawFireEffect(sc.c, sc.f - BattlePlan::kSceneFrames * sc.scene - st.jitterA[0] % 30, sc.s, 60, 62, 0, 0);
    if (!sc.Struck()) return;
    int ax[10], ay[10];
    for (int i = 0; i < BattleSideState::kPlaces; ++i) {
        ax[i] = 2 * st.jitterB[i] + 72;
        ay[i] = 168;
    }
    // Unlike a ship, the figure keeps one hit frame, whichever place fired: the last strike
    // while it stood, so that it fades from the one that brought it down.
    sc.Incoming(0, 0, 0, 0, false, 0, ax, ay);
    if (st.hitFrame[0] >= 0) WideBurst(sc, sc.f - st.hitFrame[0], 2 * st.jitterB[0], 134);
}

// ---- Missile salvo ------------------------------------------------------------------------------

// A missile hit by shot k of the other side: the shot's hit points come off, the missile
// tumbles from this frame on, the strike sounds and the critical moment is marked.
void StrikeMissile(Scene& sc, int i, int k) {
    MarkCriticalMoment(sc.st, sc.f);
    sc.other.struck[k] = 1;
    if (sc.st.hitPoints[i] > 0) {
        sc.st.hitPoints[i] -= sc.other.shotHits[k];
        sc.st.hitFrame[i] = sc.f;
    }
    sc.c.PlaySlot(sc.s, 4);
}

// The first of the other side's places aiming at missile i, -1 when none does.
int FirstShooterAt(const Scene& sc, int i) {
    for (int k = 0; k < BattleSideState::kPlaces; ++k)
        if (sc.other.target[k] == i) return k;
    return -1;
}

void DrawMissileSalvo(Scene& sc) {
    static const int kStart[10][2] = {{360, 0}, {280, 0}, {320, 0}, {240, 0}, {420, 0},
                                      {200, 0}, {480, 0}, {120, 0}, {160, 0}, {480, 60}};
    static const int kMeet[10] = {3, 5, 4, 4, 4, 4, 3, 2, 3, 2};
    // Against a beam the missiles are still coming in while the beams cut them down: each
    // reaches its beam's height d' frames into its flight.
    static const int kBeamMeet[10] = {6, 3, 4, 4, 4, 4, 3, 2, 3, 2};
    BattleSideState& st = sc.st;
    sc.Background(true, false);
    const bool unarmedOther = sc.other.armamentCode == 0;
    const bool beam = sc.other.armamentCode == BattleCodes::kBeam;
    const bool flying = beam ? sc.entry == SceneFire
                             : (unarmedOther && sc.entry == SceneFire) || (!unarmedOther && sc.entry == SceneStruck);
    if (!flying) return;
    const ClashreelImage* figure = sc.Figure();
    const int sceneStart = BattlePlan::kSceneFrames * sc.scene;
    for (int i = BattleSideState::kPlaces - 1; i >= 0; --i) {
        int u;
        if (beam) {
            const int k = FirstShooterAt(sc, i);
            u = kBeamMeet[i] + sc.f - sceneStart - st.jitterA[k >= 0 ? k : i] % 30 - 16;
        } else {
            u = unarmedOther ? sc.f - st.jitterA[i] % 30 : sc.f - sceneStart - st.jitterA[i] % 20 - 10;
        }
        int x = kStart[i][0] - 24 * u, y = kStart[i][1] + 24 * u;
        if (st.hitPoints[i] > 0 && y > 0) BlitMaskedSprite(sc.cv, figure, x, y, 18, 18, 0, 0);
        if (beam) {
            const int beamY = kStart[i][1] + 24 * kBeamMeet[i];
            for (int k = 0; k < BattleSideState::kPlaces; ++k) {
                if (sc.other.target[k] != i) continue;
                const int t = sc.f - sceneStart - st.jitterA[k] % 30;
                if (DrawIncomingEffect(sc.c, t, sc.s, 0, beamY, 3, sc.other.shotHits[k], k) && !sc.other.struck[k])
                    StrikeMissile(sc, i, k);
            }
        } else if (!unarmedOther) {
            const int mx = kStart[i][0] - 24 * kMeet[i], my = kStart[i][1] + 24 * kMeet[i];
            for (int k = 0; k < BattleSideState::kPlaces; ++k) {
                if (sc.other.target[k] != i) continue;
                if (DrawIncomingEffect(sc.c, u - kMeet[i] + 1, sc.s, mx, my, 3, sc.other.shotHits[k], k) &&
                    !sc.other.struck[k])
                    StrikeMissile(sc, i, k);
            }
        }
        const int h = st.hitFrame[i];
        if (h < 0) continue;
        const int o = 3 * (sc.f - h) * (st.jitterB[i] % 6 + 2) + 12, m = 3 * (sc.f - h) * (st.jitterC[i] % 4 + 4) + 12;
        if (st.hitPoints[i] <= 0) {
            const int mode = h + 16 - sc.f;
            if (mode >= 1 && mode <= 16) BlitBlendedSprite(sc.cv, figure, x + o, y - m, 18, 18, 0, 0, mode);
        }
        HitBurst(sc, sc.f - h, x + o - 44, y - m - 83, 0, kBurstNormal);
    }
}

}  // namespace

bool DrawSideScene(BattleDrawContext& context, int side, int frame) {
    Scene sc(context, side, frame);
    const int kind = sc.st.drawingKind;
    switch (kind) {
    case 0: case 4: case 6: DrawGroup(sc, kLayoutA, GroupStyle::Ground); return true;
    case 3: DrawGroup(sc, kLayoutB, GroupStyle::Ground); return true;
    case 5: DrawGroup(sc, kHovering, GroupStyle::Hovering); return true;
    case 1: case 2: case 7: case 8: case 9: case 36: case 37: DrawLargeFigure(sc); return true;
    case 10: case 12: case 13: DrawGroup(sc, kVessels[0], GroupStyle::Vessels); return true;
    case 11: DrawGroup(sc, kVessels[1], GroupStyle::Vessels); return true;
    case 14: case 15: DrawGroup(sc, kVessels[2], GroupStyle::Vessels); return true;
    case 16: DrawGroup(sc, kVessels[3], GroupStyle::Vessels); return true;
    case 20: case 22: case 23: case 24: case 25: case 26: DrawShip(sc); return true;
    case 21: case 27: case 28: case 29: DrawLaunchShip(sc); return true;
    case 30: case 32: DrawFixedFigure(sc); return true;
    case 31: DrawMissileSalvo(sc); return true;
    default: return false;
    }
}
