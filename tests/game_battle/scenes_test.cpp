// The drawing of a play on plain memory: sprite, blend and colour primitives, the moving
// backgrounds, the stretched figure layouts, when each weapon's shot strikes, and whole
// seeded plays whose drawing must bring down exactly the figures the plan says.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/battle/QMRCBattleCanvas.h"
#include "game/battle/QMRCBattleScenes.h"
#include "tests/game_battle/battle_fixture.h"

namespace {

struct Pane {
    std::vector<uint16_t> bits;
    BattleCanvas canvas;
    explicit Pane(int width = 500, bool mirror = false, uint16_t fill = 0)
        : bits(static_cast<size_t>(width) * BattleCanvas::kHeight, fill) {
        canvas.bits = bits.data();
        canvas.width = width;
        canvas.mirror = mirror;
    }
    // The pixel at screen column x (the buffer's own column) and row y.
    uint16_t Screen(int x, int y) const { return bits[static_cast<size_t>(BattleCanvas::kHeight - 1 - y) * canvas.width + x]; }
};

// A picture of w x h whose colour is its column + 1 (row 0) or a fixed colour, all opaque.
ClashreelImage Picture(int w, int h, bool columns, uint16_t colour = 0x7FFF) {
    ClashreelImage image;
    image.width = w;
    image.height = h;
    image.pixels.assign(static_cast<size_t>(w) * h * 2, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.pixels[static_cast<size_t>(y) * w + x] = columns ? static_cast<uint16_t>(x + 1) : colour;
    return image;
}

TEST(BattleCanvas, SpritesLandMirroredAndClipped) {
    const ClashreelImage strip = Picture(10, 4, true);
    struct Case {
        const char* name;
        bool mirror, notMirrored;
        int x;
        int screenX;       // where the sprite's column 0 (value 1) is seen, -1: cut away
        int screenXLast;   // where its last drawn column is seen
        uint16_t lastValue;
    };
    const Case cases[] = {
        {"defender pane", false, true, 100, 100, 109, 10},
        {"defender pane, read reversed", false, false, 100, 100, 109, 1},
        {"attacker pane: mirrored on screen", true, true, 100, 399, 390, 10},
        {"attacker pane, partly left of 0: cut at the right edge", true, true, -4, -1, 494, 10},
        {"defender pane, partly right of the edge", false, true, 495, 495, 499, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pane pane(500, c.mirror);
        BlitMaskedSprite(pane.canvas, &strip, c.x, 50, 10, 4, 0, 0, c.notMirrored);
        if (c.screenX >= 0) {
            EXPECT_EQ(c.notMirrored ? 1 : 10, pane.Screen(c.screenX, 50));
        }
        EXPECT_EQ(c.lastValue, pane.Screen(c.screenXLast, 53));
        EXPECT_EQ(0, pane.Screen(c.screenXLast, 54)) << "below the sprite";
        if (c.x == -4) {
            EXPECT_EQ(5, pane.Screen(499, 50)) << "the first columns are cut away";
            EXPECT_EQ(0, pane.Screen(493, 50)) << "and never wrap round";
        }
    }
}

TEST(BattleCanvas, MaskedPixelsKeepTheBackground) {
    ClashreelImage sprite = Picture(2, 1, false, 0x001F);
    sprite.pixels[2 + 1] = 0xFFFF;  // second pixel transparent
    sprite.pixels[1] = 0;
    Pane pane(500, false, 0x3C00);
    BlitMaskedSprite(pane.canvas, &sprite, 0, 0, 2, 1, 0, 0);
    EXPECT_EQ(0x001F, pane.Screen(0, 0));
    EXPECT_EQ(0x3C00, pane.Screen(1, 0));
    // Blended the same way: transparent stays, opaque mixes by the mode.
    Pane blended(500, false, 0x0000);
    BlitBlendedSprite(blended.canvas, &sprite, 0, 0, 2, 1, 0, 0, 8);
    EXPECT_EQ(0x000F, blended.Screen(0, 0));  // half of 31, truncated
    EXPECT_EQ(0x0000, blended.Screen(1, 0));
}

TEST(BattleCanvas, BlendModesColourAdditionAndWhitening) {
    struct Case {
        const char* name;
        uint16_t sprite, destination;
        int mode;
        uint16_t expected;
    };
    const Case cases[] = {
        {"16 is opaque", 0x7FFF, 0x0000, 16, 0x7FFF},
        {"0 leaves the destination", 0x7FFF, 0x1234, 0, 0x1234},
        {"8 is half and half", 0x7C00, 0x001F, 8, 0x3C0F},
        {"4 is a quarter of the sprite", 0x7C00, 0x0000, 4, 0x1C00},
        {"12 swaps the weights of 4", 0x0000, 0x7C00, 12, 0x1C00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, BlendPixel(c.sprite, c.destination, c.mode));
    }
    const uint16_t source[3] = {0x0000, 0x7BDE, 0x4210};  // black, 30 each, 16 each
    uint16_t out[3];
    AddColourRow(out, source, 0x0842, 3);  // +2 each channel
    EXPECT_EQ(0x0842, out[0]);
    EXPECT_EQ(0x7FFF, out[1]) << "saturates at 31";
    EXPECT_EQ(0x4A52, out[2]);

    Pane half(500, false, 0x0000);
    WhitenPane(half.canvas, 50);
    EXPECT_EQ((15 << 10) | (15 << 5) | 15, half.Screen(7, 7));
    Pane full(500, false, 0x1111);
    WhitenPane(full.canvas, 100);
    EXPECT_EQ(0x7FFF, full.Screen(499, 299));
}

TEST(BattleCanvas, SeaPhasesAndScrollingStrips) {
    struct PhaseCase {
        int frame, jitter, side, phase;
    };
    const PhaseCase phases[] = {{0, 0, 0, 0}, {11, 0, 0, 0}, {12, 0, 0, 1}, {24, 0, 0, 2}, {36, 0, 0, 1},
                                {48, 0, 0, 0}, {0, 0, 1, 1}, {0, 14, 0, 1}, {0, 15, 0, 0}};
    for (const PhaseCase& c : phases)
        EXPECT_EQ(c.phase, SeaPhase(c.frame, c.jitter, c.side)) << c.frame << " " << c.jitter << " " << c.side;
    EXPECT_EQ(0, ScrollColumn(0, false, 0));
    EXPECT_EQ(20, ScrollColumn(1, false, 0));
    EXPECT_EQ(940, ScrollColumn(1, false, 1)) << "the defender's land moves the other way";
    EXPECT_EQ(5, ScrollColumn(1, true, 0));
    EXPECT_EQ(0, ScrollColumn(48, false, 0));

    // A scrolling strip wraps round; a sea strip shows its phase.
    const ClashreelImage land = Picture(960, 300, true);
    Pane pane(500);
    CopyBackground(pane.canvas, land, 3, 47, true, false, false, 0, 0);  // column 940
    EXPECT_EQ(941, pane.Screen(0, 10));
    EXPECT_EQ(1, pane.Screen(20, 10)) << "continues at the strip's start";
    const ClashreelImage sea = Picture(1500, 300, true);
    CopyBackground(pane.canvas, sea, 55, 24, false, true, false, 0, 0);
    EXPECT_EQ(1001, pane.Screen(0, 10)) << "phase 2";
    Pane mirrored(500, true);
    CopyBackground(mirrored.canvas, sea, 55, 0, false, true, false, 0, 0);
    EXPECT_EQ(1, mirrored.Screen(0, 10)) << "backgrounds are never mirrored";
}

TEST(BattleCanvas, SinglePicturesStretchIntoTheKindsLayout) {
    ClashreelImage source = Picture(4, 2, true);
    ClashreelImage out = StretchImageCells(source, 0);
    ASSERT_EQ(296, out.width);
    ASSERT_EQ(124, out.height);
    auto colour = [&](int x, int y) { return out.pixels[static_cast<size_t>(y) * out.width + x]; };
    auto mask = [&](int x, int y) { return out.Mask()[static_cast<size_t>(y) * out.width + x]; };
    EXPECT_EQ(1, colour(0, 0));
    EXPECT_EQ(4, colour(159, 79)) << "the first cell is 160 x 80";
    EXPECT_EQ(1, colour(160, 0)) << "the second cell starts at x 160";
    EXPECT_EQ(4, colour(295, 67));
    EXPECT_EQ(3, colour(160 + 70, 68 + 30)) << "third cell, 112 wide: column 70 of 112 is source column 2";
    EXPECT_EQ(0, mask(10, 10));
    EXPECT_EQ(0xFFFF, mask(295, 123)) << "outside every cell: transparent";
    ClashreelImage same = StretchImageCells(source, 33);
    EXPECT_EQ(4, same.width) << "a kind without a layout keeps its picture";
}

// ---- Effects and whole plays on memory ------------------------------------------------------

struct Drawn {
    BattlePlan plan;
    BattleSideSlots slots[2];
    Pane panes[2] = {Pane(960, true), Pane(960, false)};
    BattleDrawContext context;
    std::map<std::pair<int, int>, int> sounds;  // (side, slot) -> times played

    explicit Drawn(const BattlePlan& p) : plan(p) {
        context.plan = &plan;
        context.slots = slots;
        for (int s = 0; s < 2; ++s) {
            panes[s].canvas.width = plan.joined[s] ? 960 : 500;
            context.canvas[s] = panes[s].canvas;
        }
        context.sound = [this](int side, int slot) { ++sounds[{side, slot}]; };
    }
    void PlayAll() {
        for (int f = 0; f < plan.totalFrames; ++f)
            for (int s = 0; s < 2; ++s)
                if (plan.script[s][BattlePlan::SceneOf(f)] != SceneStatic) DrawSideScene(context, s, f);
    }
    int Fallen(int s) const {
        const BattleSideState& st = plan.side[s];
        if (IsSingleFigureKind(st.drawingKind)) return st.figureCount - std::max(st.hitPoints[0], 0);
        int fallen = 0;
        for (int i = 0; i < st.figureCount; ++i) fallen += st.hitPoints[i] <= 0;
        return fallen;
    }
};

TEST(BattleEffects, WhenEachWeaponStrikes) {
    struct Case {
        const char* name;
        int code;
        bool hits;
        int target;    // target x in the struck pane
        int firstImpact;  // first t with an impact, -1: never within 120 frames
        int background = 3;  // of the struck side
    };
    const Case cases[] = {
        {"machine gun flash: 10 frames, no flight", 19, true, 300, 10},
        {"rifle flash", 16, true, 300, 10},
        {"self-destruct: at once", 33, true, 300, 0},
        {"flash weapon: from frame 30", 83, true, 300, 30},
        {"a miss never strikes", 19, false, 300, -1},
        {"a flying shell that misses flies on", 1, false, 300, -1},
        {"shell from the left edge", 1, true, 300, 10},
        {"shell to a nearer target", 1, true, 60, 2},
        {"a code without an incoming effect", 0, true, 300, -1},
        {"depth charge under water: strikes on reaching its target", 62, true, 300, 23, BattleCodes::kUnderwater},
        {"a depth charge that misses sinks on", 62, false, 300, -1, BattleCodes::kUnderwater},
        {"fragments over the sea: the air bursts' fourth cell", 62, true, 300, 26, 55},
        {"slow charge under water", 64, true, 300, 31, BattleCodes::kUnderwater},
        {"the slow charge is only seen under water", 64, true, 300, -1, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattlePlan plan;
        plan.side[0].armamentCode = c.code;
        plan.side[1].background = c.background;
        Drawn d(plan);
        int first = -1;
        for (int t = 0; t < 120 && first < 0; ++t)
            if (DrawIncomingEffect(d.context, t, 1, c.target, 150, 0, c.hits ? 1 : 0, 0)) first = t;
        EXPECT_EQ(c.firstImpact, first);
        EXPECT_EQ(0, DrawIncomingEffect(d.context, -1, 1, c.target, 150, 0, 1, 0)) << "not begun: nothing";
    }
}

TEST(BattleEffects, FlightSoundOncePerShooterAndSecondSoundOnSurfacing) {
    BattlePlan plan;
    plan.side[0].armamentCode = 51;  // cluster: a flight sound
    plan.side[1].armamentCode = 74;  // surfacing missile: a second sound
    plan.side[1].background = BattleCodes::kUnderwater;
    Drawn d(plan);
    for (int t = -3; t < 60; ++t) {
        DrawIncomingEffect(d.context, t, 1, 200, 150, 0, 1, 2);
        DrawIncomingEffect(d.context, t, 1, 200, 150, 0, 1, 3);
        DrawFireEffect(d.context, t, 1, 200, 100, 0, 4);
    }
    EXPECT_EQ(2, (d.sounds[{0, 3}])) << "one flight sound for each of the two shooters";
    EXPECT_EQ(1, (d.sounds[{1, 1}])) << "one fire sound for the figure";
    EXPECT_EQ(1, (d.sounds[{1, 2}])) << "the second sound once the missile leaves the water";
    BattlePlan early = plan;
    Drawn before(early);
    for (int t = 0; t < 40; ++t) DrawFireEffect(before.context, t, 1, 200, 100, 0, 4);
    EXPECT_EQ(0, (before.sounds[{1, 2}])) << "not while still under water";
}

TEST(BattleEffects, ThreeMissileLaunchCloudFlaresWithEachMissile) {
    // A cloud sheet whose eight cells are plain colours 1 to 8, so the pixel tells the cell.
    ClashreelImage cloud = Picture(58, 480, false);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 58; ++x) cloud.pixels[static_cast<size_t>(y) * 58 + x] = static_cast<uint16_t>(y / 60 + 1);
    BattlePlan plan;
    plan.side[1].armamentCode = 52;
    const int kFrames[][2] = {{0, 1}, {2, 1}, {3, 2}, {9, 4}, {12, 2}, {21, 2}, {27, 4}, {30, 5}, {39, 8}, {41, 8}, {42, 0}};
    for (const auto& frame : kFrames) {
        SCOPED_TRACE("t = " + std::to_string(frame[0]));
        Drawn d(plan);
        d.context.images[0] = &cloud;
        d.slots[1].extra[2] = 0;
        DrawFireEffect(d.context, frame[0], 1, 300, 150, 0, 0);
        EXPECT_EQ(frame[1], d.panes[1].Screen(300 - 36 + 29, 150 - 43 + 30)) << "one cloud at the muzzle";
        EXPECT_EQ(0, d.panes[1].Screen(300 - 36 + 29, 150 - 43 - 6)) << "not one per missile";
    }
}

// The heavy missile's splash (code 75) shows from frame 22 to frame 44 and nothing after.
TEST(BattleEffects, TheHeavyMissilesSplashLastsUntilFrame44) {
    ClashreelImage splash = Picture(100, 376, false);
    for (int y = 0; y < 376; ++y)
        for (int x = 0; x < 100; ++x) splash.pixels[static_cast<size_t>(y) * 100 + x] = static_cast<uint16_t>(y / 47 + 1);
    BattlePlan plan;
    plan.side[1].armamentCode = 75;
    const int kFrames[][2] = {{21, 0}, {22, 1}, {43, 8}, {44, 8}, {45, 0}};
    for (const auto& frame : kFrames) {
        SCOPED_TRACE("t = " + std::to_string(frame[0]));
        Drawn d(plan);
        d.context.images[0] = &splash;
        d.slots[1].extra[1] = 0;
        DrawFireEffect(d.context, frame[0], 1, 300, 150, 0, 0);
        EXPECT_EQ(frame[1], d.panes[1].Screen(180 + 50, 195 + 20)) << "the splash's cell";
    }
}

TEST(BattleEffects, MissileTrailsKeepToThePathAndFade) {
    const uint16_t smoke = 0x7C00;
    const ClashreelImage trail = Picture(800, 32, false, smoke);
    struct Case {
        const char* name;
        int code, t;
        int dx, dy;  // the probe, from the muzzle
        int mode;    // the blend the trail shows there, 0: no trail
    };
    const Case cases[] = {
        {"long missile: the sixth piece is 50 higher than the first", 32, 14, -94, -50, 10},
        {"long missile: nothing below its path", 32, 14, -94, -25, 0},
        {"long missile: opaque while fresh", 32, 12, -94, -50, 16},
        {"level missile: trail 8 below its top (53 above the muzzle)", 57, 10, -100, -40, 16},
        {"the other level missile: 26 below", 59, 10, -100, -22, 16},
        {"the other level missile: not 8 below", 59, 10, -100, -40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattlePlan plan;
        plan.side[1].armamentCode = c.code;
        Drawn d(plan);
        d.context.images[0] = &trail;
        d.slots[1].extra[0] = 0;
        DrawFireEffect(d.context, c.t, 1, 400, 250, 0, 0);
        EXPECT_EQ(c.mode ? BlendPixel(smoke, 0, c.mode) : 0, d.panes[1].Screen(400 + c.dx, 250 + c.dy));
    }
}

TEST(BattleEffects, ScreenEffectGreyRisesThenFades) {
    const int expected[][2] = {{0, 0}, {38, 0}, {39, 2}, {45, 18}, {50, 31}, {62, 16}, {73, 2}, {74, -1}};
    for (const auto& e : expected) EXPECT_EQ(e[1], ScreenEffectGrey(e[0])) << "u = " << e[0];
}

TEST(BattleScenes, DrawnPlaysBringDownThePlannedFalls) {
    struct Case {
        const char* name;
        Side attacker, defender;
        bool counterFire;
        int defenderBackground;  // -1: as planned
    };
    auto side = [](int kind, int code, int at, int now, int hits, int altitude = 3) {
        Side s = With(1, kind, code, at, now, hits);
        s.altitude = altitude;
        return s;
    };
    const Case cases[] = {
        {"tanks, three of six fall to five hits", side(0, 1, 10, 10, 5), side(0, 1, 6, 3, 0), false, -1},
        {"guns with return fire", side(0, 6, 10, 7, 4), side(0, 1, 8, 5, 3), true, -1},
        {"machine guns on helicopters", side(0, 19, 10, 10, 4), side(5, 22, 6, 2, 0, 2), false, -1},
        {"missiles on aircraft", side(0, 36, 10, 10, 6), side(10, 40, 8, 4, 0, 1), false, -1},
        {"cluster on a helicopter group", side(0, 51, 10, 10, 6), side(14, 1, 10, 5, 0, 2), false, -1},
        {"falling warheads on a ship", side(22, 53, 10, 10, 6), side(7, 1, 10, 4, 0, 4), false, -1},
        {"bombs on ground troops", side(10, 11, 10, 10, 7), side(0, 1, 10, 3, 0), false, -1},
        {"torpedoes on a submarine", side(7, 13, 10, 10, 4), side(21, 76, 10, 6, 0, 5), false, -1},
        {"a submarine's missiles on a ship", side(21, 74, 10, 10, 5, 5), side(20, 1, 10, 5, 0, 4), false, -1},
        {"aircraft group struck by guns", side(0, 1, 10, 10, 4), side(11, 36, 6, 3, 0, 1), false, -1},
        {"fixed figure", side(0, 1, 10, 10, 3), side(30, 1, 10, 7, 0), false, -1},
        {"depth charges on a submarine", side(7, 62, 10, 10, 4, 4), side(21, 76, 10, 6, 0, 5), false, -1},
        {"slow charges on a submarine", side(7, 64, 10, 10, 4, 4), side(21, 76, 10, 6, 0, 5), false, -1},
        {"beams cut down a missile salvo", side(0, 82, 10, 10, 6), side(31, 81, 10, 4, 0, 1), false, -1},
        {"beams on a single large figure", side(0, 82, 10, 10, 3), side(8, 1, 10, 7, 0, 4), false, -1},
        {"a salvo meets the beams of the defender", side(31, 81, 10, 7, 0, 1), side(0, 82, 10, 10, 3), false, -1},
        {"a flash weapon's ships answered by guns", side(10, 33, 10, 6, 5, 4), side(0, 1, 8, 3, 4), true, -1},
    };
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            const BattlePlan plan = Battle(c.attacker, c.defender, c.counterFire).Plan(seed);
            Drawn d(plan);
            d.PlayAll();
            for (int s = 0; s < 2; ++s) {
                EXPECT_EQ(plan.CountFalls(s), d.Fallen(s)) << "side " << s;
                const BattleSideState& shooter = d.plan.side[1 - s];
                for (int i = 0; i < BattleSideState::kPlaces; ++i)
                    if (!shooter.shotHits[i]) {
                        EXPECT_EQ(0, shooter.struck[i]) << "a miss struck, place " << i;
                    }
            }
            // Every strike sounds on the struck side, once per striking shot.
            for (int s = 0; s < 2; ++s) {
                int struck = 0;
                for (int i = 0; i < BattleSideState::kPlaces; ++i) struck += d.plan.side[1 - s].struck[i];
                EXPECT_EQ(struck, (d.sounds[{s, 4}])) << "side " << s;
            }
        }
    }
}

// The first strike on a side that landed critical hits marks that side's critical moment (the
// other pane's captions blink from then on); a strike never marks the shooter's.
TEST(BattleScenes, AStrikeMarksTheStruckSidesCriticalMoment) {
    struct Case {
        const char* name;
        int code;
        int criticalSide;
        int wantMoment0, wantMoment1;  // 1: marked (a frame + 1), else the value itself
    };
    const Case cases[] = {
        {"beams, the salvo critical", 82, 1, -1, 1},
        {"guns, the salvo critical", 1, 1, -1, 1},
        {"guns, the shooter critical and never struck", 1, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Side shooter = With(1, 0, c.code, 10, 10, 6), salvo = With(2, 31, 81, 10, 4, 0);
        salvo.altitude = 1;
        Battle battle(shooter, salvo, false);
        battle.records[c.criticalSide].critical = 1;
        const BattlePlan plan = battle.Plan();
        ASSERT_EQ(0, plan.side[c.criticalSide].criticalMoment);
        Drawn d(plan);
        d.PlayAll();
        const int moments[2] = {d.plan.side[0].criticalMoment, d.plan.side[1].criticalMoment};
        const int wants[2] = {c.wantMoment0, c.wantMoment1};
        for (int s = 0; s < 2; ++s) {
            if (wants[s] == 1)
                EXPECT_GT(moments[s], 0) << "side " << s;
            else
                EXPECT_EQ(wants[s], moments[s]) << "side " << s;
        }
    }
}

// A single large figure fires ten times whatever its strength; with armament code 83 it makes a
// fast pass from the right over a pane it does not clear (no background slot: nothing drawn).
TEST(BattleScenes, ALargeFigureFiresTenTimesAndCode83Passes) {
    const ClashreelImage figure = Picture(320, 120, false, 0x7C00);
    struct Case {
        int code;
        int figureX;  // where the figure stands at frame 10
    };
    for (const Case& c : {Case{1, 80}, Case{83, 500 - 10 * 820 / 75}}) {
        SCOPED_TRACE(c.code);
        Drawn d(Battle(With(1, 0, 1, 10, 10, 0), With(2, 1, 1, 10, 10, 0), false).Plan());
        BattleSideState& st = d.plan.side[1];
        st.drawingKind = 1;
        st.armamentCode = c.code;
        st.hitPoints[0] = 3;
        for (int& h : st.hitFrame) h = -1;
        d.plan.script[1][0] = SceneFire;
        d.context.images[0] = &figure;
        d.slots[1].figure = 0;
        std::fill(d.panes[1].bits.begin(), d.panes[1].bits.end(), 0x1234);
        ASSERT_TRUE(DrawSideScene(d.context, 1, 10));
        EXPECT_EQ(0x7C00, d.panes[1].Screen(c.figureX + 4, 135)) << "the figure";
        EXPECT_EQ(0x1234, d.panes[1].Screen(c.figureX == 80 ? 420 : 60, 135)) << "no background drawn";
        for (int f = 0; f < BattlePlan::kSceneFrames; ++f) DrawSideScene(d.context, 1, f);
        EXPECT_EQ(10, (d.sounds[{1, 1}])) << "one fire sound for each of the ten fire effects";
    }
}

// A bomb (codes 11 and 12) falls with its top at 13t - 22; a target beyond x 500 gets no flying
// shot at all.
TEST(BattleEffects, ABombFallsFromItsTopAt13tMinus22) {
    const ClashreelImage sheet = Picture(240, 176, false, 0x03E0);
    for (int code : {11, 12}) {
        SCOPED_TRACE(code);
        Drawn d(Battle(With(1, 10, code, 10, 10, 0), With(2, 0, 1, 10, 10, 0), false).Plan());
        d.plan.side[0].armamentCode = code;
        d.context.images[1] = &sheet;
        d.slots[0].weapon = 1;
        const int t = 4, tx = 250, ty = 200, x = tx - 30 - 4 * (ty - 13 * t) / 13, top = 13 * t - 22;
        std::fill(d.panes[1].bits.begin(), d.panes[1].bits.end(), 0);
        DrawIncomingEffect(d.context, t, 1, tx, ty, 0, 0, 0);
        EXPECT_EQ(0x03E0, d.panes[1].Screen(x + 30, top)) << "the bomb's top row";
        EXPECT_EQ(0, d.panes[1].Screen(x + 30, top - 1)) << "above the bomb";
        EXPECT_EQ(0x03E0, d.panes[1].Screen(x + 30, top + 43)) << "the bomb's bottom row";

        std::fill(d.panes[1].bits.begin(), d.panes[1].bits.end(), 0);
        d.plan.side[0].armamentCode = 1;  // a gun's shell flies from the left
        d.panes[1].canvas.width = 960;
        d.context.canvas[1].width = 960;
        DrawIncomingEffect(d.context, 20, 1, 600, 150, 0, 0, 0);
        for (int x2 = 0; x2 < 960; x2 += 7)
            for (int y2 = 0; y2 < BattleCanvas::kHeight; y2 += 5) ASSERT_EQ(0, d.panes[1].Screen(x2, y2)) << x2 << "," << y2;
    }
}

// A fixed figure that falls fades from the strike that brought it down, whichever of the
// shooting places fired it.
TEST(BattleScenes, AFixedFigureFadesFromTheStrikeThatBringsItDown) {
    const ClashreelImage figure = Picture(360, 160, false, 0x7C00);
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Drawn d(Battle(With(1, 0, 1, 10, 10, 6), With(2, 30, 1, 10, 0, 0), false).Plan(seed));
        d.context.images[0] = &figure;
        d.slots[1].figure = 0;
        int fell = -1;
        for (int f = 0; f < d.plan.totalFrames && fell < 0; ++f) {
            for (int s = 0; s < 2; ++s)
                if (d.plan.script[s][BattlePlan::SceneOf(f)] != SceneStatic) DrawSideScene(d.context, s, f);
            if (d.plan.side[1].hitPoints[0] <= 0) fell = f;
        }
        ASSERT_GE(fell, 0) << "the figure falls";
        for (int after = 1; after <= 15; ++after) {
            std::fill(d.panes[1].bits.begin(), d.panes[1].bits.end(), 0);
            DrawSideScene(d.context, 1, fell + after);
            EXPECT_NE(0, d.panes[1].Screen(60 + 180, 62 + 80)) << after << " frames after its fall: fading";
        }
        std::fill(d.panes[1].bits.begin(), d.panes[1].bits.end(), 0);
        DrawSideScene(d.context, 1, fell + 16);
        EXPECT_EQ(0, d.panes[1].Screen(60 + 180, 62 + 80)) << "gone once faded";
    }
}

// A bomb drifts right 4 pixels a frame all the way down, so that whatever the target's height
// it comes down 30 pixels left of the target (its left edge there, its middle on the target).
TEST(BattleEffects, ABombComesDownOnItsTargetFromAnyHeight) {
    const ClashreelImage sheet = Picture(240, 176, false, 0x03E0);
    const int tx = 250;
    for (int ty : {65, 104, 195, 260}) {
        SCOPED_TRACE("target y " + std::to_string(ty));
        Drawn d(Battle(With(1, 10, 11, 10, 10, 0), With(2, 0, 1, 10, 10, 0), false).Plan());
        d.plan.side[0].armamentCode = 11;
        d.context.images[1] = &sheet;
        d.slots[0].weapon = 1;
        const int arrival = ty / 13;  // its bottom reaches the target y + 22
        for (int t : {arrival - 4, arrival}) {
            SCOPED_TRACE("t = " + std::to_string(t));
            std::fill(d.panes[1].bits.begin(), d.panes[1].bits.end(), 0);
            DrawIncomingEffect(d.context, t, 1, tx, ty, 0, 0, 0);
            const int left = tx - 30 - 4 * (arrival - t), top = 13 * t - 22;
            EXPECT_EQ(0x03E0, d.panes[1].Screen(left, top + 20)) << "the bomb's left column";
            EXPECT_EQ(0, d.panes[1].Screen(left - 1, top + 20)) << "left of the bomb";
            EXPECT_EQ(0x03E0, d.panes[1].Screen(left + 59, top + 20)) << "the bomb's right column";
        }
    }
}

TEST(BattleScenes, KindWithoutRendererKeepsThePicture) {
    const BattlePlan plan = Battle(With(1, 0, 1, 10, 10, 0), With(2, 34, 1, 10, 10, 0), false).Plan();
    Drawn d(plan);
    std::fill(d.panes[1].bits.begin(), d.panes[1].bits.end(), 0x1234);
    EXPECT_FALSE(DrawSideScene(d.context, 1, 10));
    EXPECT_EQ(0x1234, d.panes[1].Screen(250, 150));
    EXPECT_TRUE(DrawSideScene(d.context, 0, 10));
}

}  // namespace
