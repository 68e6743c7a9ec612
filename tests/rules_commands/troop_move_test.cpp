#include <gtest/gtest.h>

#include "command_world.h"

namespace {

// A route along row 1 from column 2 to column `last`.
std::vector<HexPos> East(int last) {
    std::vector<HexPos> route;
    for (int c = 2; c <= last; ++c) route.push_back(HexPos{c, 1});
    return route;
}

class TroopMove : public ::testing::Test {
protected:
    bool StandsAt(int side, int index, int column, int row) {
        const TroopRecord& t = w->T(side, index);
        return t.column == column && t.row == row && w->occupancy.SlotHoldsTroop(column, row, 3, side, index);
    }
    std::unique_ptr<CommandWorld> w = MakeWorld();
};

// Zones of control: an enemy next to a hex stops the mover there.
TEST_F(TroopMove, ZoneOfControlStopsTheWalk) {
    struct Case {
        const char* what;
        bool zoc, needsWeapon, unarmed, allied;
        int stopColumn;
    };
    const Case cases[] = {
        {"enemy zone", true, false, false, false, 3},
        {"rule off", false, false, false, false, 5},
        {"an unarmed enemy with rule 2", true, true, true, false, 5},
        {"an armed enemy with rule 2", true, true, false, false, 3},
        {"an ally", true, false, false, true, 5},
    };
    for (const Case& c : cases) {
        w = MakeWorld();
        w->game.rules.Set(RuleSwitchId::Zoc, c.zoc);
        w->game.rules.Set(RuleSwitchId::ZocNeedsWeapon, c.needsWeapon);
        if (c.allied) w->game.Ally(0, 1);
        const int mover = w->Add(0, kTank, 1, 1);
        const int enemy = w->Add(1, kTank, 4, 0);  // next to (3, 1) and (4, 1)
        if (c.unarmed) w->T(1, enemy).ammo[0] = 0;
        w->Walk(0, mover, East(5));
        EXPECT_TRUE(StandsAt(0, mover, c.stopColumn, 1)) << c.what;
        EXPECT_FALSE(w->occupancy.HasHexTroop(1, 1, 3)) << c.what;
        EXPECT_TRUE(w->T(0, mover).HasFlag(TroopRecord::kActed)) << c.what;
    }
}

TEST_F(TroopMove, AZoneOnAnOccupiedHexStopsBeforeItAndMarksItSearched) {
    w->game.rules.Set(RuleSwitchId::Zoc, 1);
    const int mover = w->Add(0, kTank, 1, 1);
    w->Add(0, kTank, 2, 1);
    w->Add(1, kTank, 3, 0);  // next to (2, 1) only
    w->Walk(0, mover, East(3));
    EXPECT_TRUE(StandsAt(0, mover, 1, 1));
    EXPECT_TRUE(w->game.Shown("searched 0 2,1"));
}

TEST_F(TroopMove, ATroopPassesThroughItsOwnAndStopsBeforeOccupiedEnds) {
    const int mover = w->Add(0, kTank, 1, 1);
    w->Add(0, kTank, 3, 1);
    w->Add(0, kTank, 4, 1);
    w->Walk(0, mover, East(4));
    EXPECT_TRUE(StandsAt(0, mover, 2, 1));
    EXPECT_EQ(2u, w->move.LastWalk().size());  // the start and (2, 1): the rest is given back
}

TEST_F(TroopMove, AMineHurtsTheMoverAndIsUsedUp) {
    w->game.human[0] = true;
    MapCellRecord& cell = w->Cell(3, 1);
    cell.mineKind = MapCellRecord::kLandMine;
    cell.mineCount = 2;
    const int mover = w->Add(0, kTank, 1, 1, 10, 100);
    w->Walk(0, mover, East(5));
    EXPECT_TRUE(StandsAt(0, mover, 5, 1));  // it survived and went on
    EXPECT_TRUE(w->game.Shown("notice 15 0 0"));
    EXPECT_TRUE(w->game.Shown("land mine hit 3,1 10>10"));
    EXPECT_EQ(1, cell.mineCount);
    EXPECT_EQ(1, cell.mineKnownBy);

    // The last mine under a troop of one weak member: strength 1 minus a draw of 10.
    w = MakeWorld();
    w->Cell(3, 1).mineKind = MapCellRecord::kLandMine;
    w->Cell(3, 1).mineCount = 1;
    const int weak = w->Add(0, kTank, 1, 1, 1, 1);
    w->SeedFirstDraw(0, 10, 10);
    w->Walk(0, weak, East(5));
    EXPECT_TRUE(w->T(0, weak).IsEmpty());
    for (int c = 1; c <= 5; ++c) EXPECT_FALSE(w->occupancy.HasHexTroop(c, 1, 3)) << c;
    EXPECT_EQ(MapCellRecord::kNoMine, w->Cell(3, 1).mineKind);
}

TEST_F(TroopMove, MineDamageStaysWithinTheTenMemberPlaces) {
    w->W(kTank).membersPerTroop = 40;  // damaged weapon data
    w->Cell(2, 1).mineKind = MapCellRecord::kLandMine;
    w->Cell(2, 1).mineCount = 3;
    const int mover = w->Add(0, kTank, 1, 1, 10, 100);
    w->Walk(0, mover, East(2));
    EXPECT_TRUE(StandsAt(0, mover, 2, 1));
    EXPECT_EQ(2, w->Cell(2, 1).mineCount);
}

TEST_F(TroopMove, InterceptorsStopADestroyedMover) {
    w->game.rules.Set(RuleSwitchId::Interception, 1);
    w->W(kTank).slots[0].targetValue[3] = 250;
    const int mover = w->Add(0, kTank, 1, 1, 1, 1);
    const int guard = w->Add(1, kTank, 4, 0);
    w->game.detection.Mark(1, 3, 1, 3, 0, 0, 0);
    w->game.interceptors = {PackedTroopList::Pack(1, guard)};
    w->Walk(0, mover, East(5));
    EXPECT_TRUE(w->T(0, mover).IsEmpty());
    EXPECT_TRUE(w->state.interceptionStop);
    EXPECT_EQ(3, w->state.interceptionStopColumn);
    for (int c = 1; c <= 5; ++c) EXPECT_FALSE(w->occupancy.HasHexTroop(c, 1, 3)) << c;
    EXPECT_EQ(1 << 3, w->Cell(3, 1).layerMarks);
    EXPECT_EQ(0, w->Cell(3, 1).flags);
}

TEST_F(TroopMove, AnAmbushAfterTheMoveSkipsTheCommand) {
    w->game.seeAll = false;
    w->game.human[0] = true;
    const int site = w->AddBuilding(2, 1, kPlain, 1);
    const int mover = w->Add(0, kInfantry, 1, 1);
    w->Add(1, kTank, 3, 1);  // unseen, next to (2, 1)
    w->Walk(0, mover, East(2), kCommandOccupy);
    EXPECT_TRUE(w->game.Shown("notice 6 0 0"));
    EXPECT_LT(w->T(0, mover).SumMemberStrength(), 100);
    EXPECT_EQ(2, w->map.buildings[site].owner);  // not taken
}

// Fuel: the route's cost, doubled beyond the mode's move value; aircraft pay at least idling.
TEST_F(TroopMove, FuelPaysForTheRoute) {
    struct Case {
        const char* what;
        int weapon, hexes;
        bool lowIdle;
        int fuel;
    };
    const Case cases[] = {
        {"three hexes", kTank, 3, false, 97},
        {"beyond the move value", kTank, 7, false, 86},
        {"an aircraft idles at half its move", kEcmPlane, 1, false, 97},
        {"with rule 0 at a quarter", kEcmPlane, 1, true, 99},
    };
    for (const Case& c : cases) {
        w = MakeWorld();
        w->game.rules.Set(RuleSwitchId::LowIdleFuel, c.lowIdle);
        const int t = w->Add(0, c.weapon, 1, 1);
        w->Walk(0, t, East(1 + c.hexes));
        EXPECT_EQ(c.fuel, w->T(0, t).fuel) << c.what;
    }
}

// Fuel pays for the hexes as the movement range costs them: a road over rough open land
// costs its road cost, so a route the range prices within the move value is never charged
// double.
TEST_F(TroopMove, FuelPaysTheRoadCostOnARoad) {
    const int kRough = 30, kRoad = 31;
    struct Case {
        const char* what;
        bool road;
        int hexes, fuel;
    };
    const Case cases[] = {
        {"three rough hexes along a road", true, 3, 97},
        {"six rough hexes along a road, the whole move value", true, 6, 94},
        {"two rough hexes without a road", false, 2, 94},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w = MakeWorld();
        LandTraits rough = w->game.lands[kPlain];
        for (int& m : rough.moveCost) m = 3;
        w->game.lands[kRough] = rough;
        LandTraits road = w->game.lands[kPlain];
        for (int& m : road.moveCost) m = 1;
        w->game.lands[kRoad] = road;
        w->game.roadType = kRoad;
        for (int col = 1; col <= 1 + c.hexes; ++col) {
            w->Cell(col, 1).landType = kRough;
            if (c.road) w->Cell(col, 1).roadLinks = static_cast<uint8_t>((col > 1 ? 1 << 0 : 0) | (col <= c.hexes ? 1 << 3 : 0));
        }
        const int t = w->Add(0, kTank, 1, 1);
        w->Walk(0, t, East(1 + c.hexes));
        EXPECT_TRUE(StandsAt(0, t, 1 + c.hexes, 1));
        EXPECT_EQ(c.fuel, w->T(0, t).fuel);
    }
}

TEST_F(TroopMove, AnAircraftOutOfFuelCrashesWhereItCannotLand) {
    for (bool airfield : {false, true}) {
        w = MakeWorld();
        w->game.human[0] = true;
        if (airfield) w->game.lands[kForest].flags |= kLandFlagAirfield;
        w->Cell(2, 1).landType = kForest;
        const int plane = w->Add(0, kEcmPlane, 1, 1);
        w->T(0, plane).fuel = 2;
        w->Walk(0, plane, East(2));
        EXPECT_EQ(!airfield, w->T(0, plane).IsEmpty());
        EXPECT_EQ(!airfield, w->game.Shown("notice 0 0 0"));
        EXPECT_EQ(!airfield, w->game.Shown("event 21 0:0 0"));
    }
}

// A troop that walks out of the building it was stored in gives the building its place back,
// wherever the walk ends: a building whose places stayed taken could never store or produce again.
TEST_F(TroopMove, WalkingOutOfABuildingFreesItsStoragePlace) {
    struct Case {
        const char* what;
        int lastColumn;  // the walk goes east from the building at (2, 1)
        bool anotherBuilding;  // a building stands where the walk ends
    };
    const Case cases[] = {
        {"onto open ground", 4, false},
        {"onto another building's hex", 4, true},
        {"one hex", 3, false},
    };
    for (const Case& c : cases) {
        w = MakeWorld();
        const int site = w->AddBuilding(2, 1, kPlain, 0);
        if (c.anotherBuilding) w->AddBuilding(c.lastColumn, 1, kPlain, 0);
        const int t = w->Add(0, kInfantry, 1, 1);
        w->Walk(0, t, East(2), kCommandStore);
        ASSERT_EQ(1, w->map.buildings[site].storage[0].side) << c.what;
        w->T(0, t).flags &= static_cast<uint16_t>(~TroopRecord::kActed);
        std::vector<HexPos> route;
        for (int column = 3; column <= c.lastColumn; ++column) route.push_back(HexPos{column, 1});
        w->Walk(0, t, route);
        EXPECT_TRUE(StandsAt(0, t, c.lastColumn, 1)) << c.what;
        EXPECT_FALSE(w->T(0, t).HasFlag(TroopRecord::kStored)) << c.what;
        EXPECT_EQ(0, w->map.buildings[site].CountStoredTroops()) << c.what;
    }
}

TEST_F(TroopMove, StoringAndLoadingTakeTheTroopOffItsHex) {
    const int site = w->AddBuilding(3, 1, kPlain, 0);
    const int a = w->Add(0, kInfantry, 1, 1);
    w->Walk(0, a, East(3), kCommandStore);
    EXPECT_TRUE(w->T(0, a).HasFlag(TroopRecord::kStored));
    EXPECT_EQ(1, w->map.buildings[site].storage[0].side);
    EXPECT_FALSE(w->occupancy.HasHexTroop(3, 1, 3));

    const int truck = w->Add(0, kTruck, 5, 5);
    const int b = w->Add(0, kInfantry, 4, 5);
    w->Walk(0, b, {HexPos{5, 5}}, kCommandLoad, CommandTarget::Carrier(TroopRef{0, truck}));
    EXPECT_TRUE(w->T(0, b).HasFlag(TroopRecord::kCarried));
    EXPECT_EQ(truck + 1, w->T(0, b).carrierRef);
    EXPECT_TRUE(w->occupancy.SlotHoldsTroop(5, 5, 3, 0, truck));
    EXPECT_FALSE(w->occupancy.HasHexTroop(4, 5, 3));
    int side = 0;
    EXPECT_EQ(b + 1, w->T(0, truck).GetCargo(0, side));
}

TEST_F(TroopMove, CommandsInPlace) {
    w->game.rules.Set(RuleSwitchId::Fatigue, 1);
    w->game.rules.Set(RuleSwitchId::Experience, 1);
    w->game.human[0] = true;
    w->W(kTank).transformTarget = kInfantry + 1;
    const int t = w->Add(0, kTank, 1, 1);
    w->Walk(0, t, {}, kCommandTransform);
    EXPECT_EQ(kInfantry, w->T(0, t).weaponId);
    EXPECT_TRUE(w->game.Shown("event 2 0:0 1"));

    w->Cell(2, 1).mineKind = MapCellRecord::kLandMine;
    w->Cell(2, 1).mineCount = 3;
    w->Walk(0, t, {}, kCommandClearMines, CommandTarget::AtHex(HexPos{2, 1}));
    EXPECT_EQ(MapCellRecord::kNoMine, w->Cell(2, 1).mineKind);
    EXPECT_TRUE(w->game.Shown("notice 11 0 0"));
    EXPECT_TRUE(w->game.Shown("mine removed 2,1"));
    EXPECT_EQ(5, w->T(0, t).fatigue);
    EXPECT_EQ(10, w->T(0, t).experience);

    w->Walk(0, t, {}, kCommandDisband);
    EXPECT_TRUE(w->T(0, t).IsEmpty());
    EXPECT_FALSE(w->occupancy.HasHexTroop(1, 1, 3));
    EXPECT_TRUE(w->game.Shown("event 17 0:0 0"));
}

// A land mine cleared and a sea mine swept are two entries of the history: a sweep written as
// a land-mine removal would show the wrong event in the history window.
TEST_F(TroopMove, ClearedMinesGoIntoTheHistoryByTheirKind) {
    struct Case {
        const char* name;
        CommandKind command;
        uint8_t mine;
        const char* entry;
        const char* notEntry;
    } cases[] = {
        {"land mine", kCommandClearMines, MapCellRecord::kLandMine, "mine removed 2,1", "sea mines swept 2,1"},
        {"sea mine", kCommandSweepMines, MapCellRecord::kSeaMine, "sea mines swept 2,1", "mine removed 2,1"},
    };
    for (const Case& c : cases) {
        w = MakeWorld();
        const int t = w->Add(0, kTank, 1, 1);
        w->Cell(2, 1).mineKind = c.mine;
        w->Cell(2, 1).mineCount = 2;
        w->Walk(0, t, {}, c.command, CommandTarget::AtHex(HexPos{2, 1}));
        EXPECT_EQ(MapCellRecord::kNoMine, w->Cell(2, 1).mineKind) << c.name;
        EXPECT_TRUE(w->game.Shown(c.entry)) << c.name;
        EXPECT_FALSE(w->game.Shown(c.notEntry)) << c.name;
    }
}

TEST_F(TroopMove, CrossingIntoAPactPartnersLandBreaksThePact) {
    w->game.Pact(0, 2);
    for (int r = 0; r < 10; ++r) {
        w->Cell(3, r).territory = 3;  // country 2 holds column 3 and beyond
        w->Cell(4, r).territory = 3;
        for (int d = 0; d < 6; ++d) w->Cell(3, r).SetBorderKind(d, 2);  // a pact border
    }
    const int t = w->Add(0, kTank, 1, 1);
    w->Walk(0, t, East(4));
    EXPECT_EQ(0, w->game.countries[0].pactMask);
    EXPECT_TRUE(w->game.Shown("notice 13 0 2"));
}

}  // namespace

namespace {

// Which steps of a walk the viewer sees, by the animation setting.
TEST(MoveAnimation, ShowsOnlyVisibleStepsByTheSetting) {
    struct Case {
        int mode;
        std::vector<int> hidden;  // columns of row 1 the viewer cannot see
        std::vector<int> shown;
    };
    const Case cases[] = {
        {0, {2}, {0, 1, 3, 4, 5}},
        {1, {2}, {1, 3, 5}},
        {2, {2}, {0, 5}},
        {2, {5}, {0}},
        {1, {0, 1, 2, 3, 4, 5}, {}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CommandWorld> w = MakeWorld();
        w->game.options[kOptionTroopMoveAnim] = c.mode;
        for (int column : c.hidden) w->game.hiddenHexes.insert({column, 1});
        const int mover = w->Add(1, kTank, 0, 1);
        w->state.actingCountry = 1;
        w->state.actingIndex = mover;
        std::vector<HexPos> walked;
        for (int column = 0; column <= 5; ++column) walked.push_back(HexPos{column, 1});
        std::vector<int> shown;
        for (const HexPos& h : w->move.AnimateMoveSteps(walked, kCommandNone)) shown.push_back(h.column);
        EXPECT_EQ(c.shown, shown) << c.mode;
    }
}

}  // namespace

namespace {

// The walk's animation: every step after the start in mode 0, the mark of a moving troop or
// (in the missile phase) of a missile, kept on the last hex; with no step the sound alone.
TEST(MoveAnimation, TheMarkStepsFromTheHexAfterTheStartAndStaysOnTheLast) {
    struct Case {
        const char* name;
        int mode, phase;
        std::vector<HexPos> route;
        const char* animation;
    };
    const Case cases[] = {
        {"every step", 0, kPhaseAction, {{2, 1}, {3, 1}}, "animate 2 2 sound 9 mark 32 keep"},
        {"every second step", 1, kPhaseAction, {{2, 1}, {3, 1}}, "animate 2 2 sound 9 mark 32 keep"},
        {"the first and the last", 2, kPhaseAction, {{2, 1}, {3, 1}}, "animate 1 2 sound 9 mark 32 keep"},
        {"in the missile phase", 0, kPhaseMissile, {{2, 1}, {3, 1}}, "animate 2 2 sound 9 mark 128 keep"},
        {"no step", 0, kPhaseAction, {}, "animate - 0 sound 9 mark 32 keep"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CommandWorld> w = MakeWorld();
        w->W(kTank).moveSound = 7;
        w->game.options[kOptionTroopMoveAnim] = c.mode;
        w->game.phase = c.phase;
        const int t = w->Add(0, kTank, 1, 1);
        w->Walk(0, t, c.route);
        EXPECT_TRUE(w->game.Shown(c.animation)) << c.name;
    }
}

// The computer's acting troop is marked as selected on the map (and as moving when it stays
// where it is and the viewer sees it) before it acts, and its hex is drawn again.
TEST(ComputerMove, TheActingTroopIsMarkedBeforeItActs) {
    struct Case {
        const char* name;
        HexPos destination;
        bool seen;
        uint16_t marks;
    };
    const Case cases[] = {
        {"moving", {3, 1}, true, 0x0010},
        {"staying, seen", {1, 1}, true, 0x0030},
        {"staying, unseen", {1, 1}, false, 0x0010},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CommandWorld> w = MakeWorld();
        w->game.seeAll = c.seen;
        w->game.viewer = 1;
        const int t = w->Add(0, kTank, 1, 1);
        w->state.actingCountry = 0;
        w->state.actingIndex = t;
        uint16_t seenAtAnimation = 0;
        w->game.onAnimate = [&] { seenAtAnimation = *w->map.planes.Mark(1, 1); };
        w->move.MoveActingTroopTo(c.destination, kCommandNone, CommandTarget::None());
        EXPECT_EQ(c.marks, seenAtAnimation & 0x0030) << c.name;
        EXPECT_EQ(1u, w->game.redrawn.count({1, 1})) << c.name;
    }
}

TEST(ComputerMove, TheRouteIsCutToTheMovePointsAndTheCommandDropped) {
    std::unique_ptr<CommandWorld> w = MakeWorld();
    const int site = w->AddBuilding(9, 1, kPlain, 1);
    w->W(kTank).flags = 0x0080;
    const int t = w->Add(0, kTank, 0, 1);
    w->state.actingCountry = 0;
    w->state.actingIndex = t;
    w->move.MoveActingTroopTo(HexPos{9, 1}, kCommandOccupy, CommandTarget::None());
    EXPECT_EQ(6, w->T(0, t).column);
    EXPECT_TRUE(w->occupancy.SlotHoldsTroop(6, 1, 3, 0, t));
    EXPECT_EQ(2, w->map.buildings[site].owner);  // too far: no occupation
}

TEST(ComputerMove, AnAttackMovesFirstAndThenFires) {
    std::unique_ptr<CommandWorld> w = MakeWorld();
    w->W(kTank).slots[0].targetValue[3] = 250;
    const int t = w->Add(0, kTank, 1, 1);
    const int enemy = w->Add(1, kTank, 4, 1);
    w->state.actingCountry = 0;
    w->state.actingIndex = t;
    w->move.MoveActingTroopTo(HexPos{3, 1}, kCommandAttack, CommandTarget::Attack(TroopRef{1, enemy}, 0));
    EXPECT_EQ(3, w->T(0, t).column);
    EXPECT_LT(w->T(1, enemy).SumMemberStrength(), 100);
    EXPECT_EQ(1, w->state.pair.side[0].moving);
    EXPECT_EQ(9, w->T(0, t).ammo[0]);
}

// The computer player drops a troop's movement ranges at a walk, a capture or an attack
// instead of keeping them up to date: whatever happens on the way, the troop's action is over.
TEST(ComputerMove, AWalkACaptureOrAnAttackEndsTheTroopsAction) {
    struct Case {
        const char* what;
        int column;
        CommandKind kind;
        bool zoneOfControl;
    };
    const Case cases[] = {
        {"a walk cut to the move points", 9, kCommandNone, false},
        {"a walk to its own hex", 1, kCommandNone, false},
        {"a walk stopped by a zone of control", 5, kCommandNone, true},
        {"a capture", 2, kCommandOccupy, false},
        {"a capture out of reach", 9, kCommandOccupy, false},
        {"an attack after a walk", 3, kCommandAttack, false},
        {"an attack from its own hex", 1, kCommandAttack, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CommandWorld> w = MakeWorld();
        w->game.rules.Set(RuleSwitchId::Zoc, c.zoneOfControl);
        w->W(kTank).flags = 0x0080;  // may capture
        w->W(kTank).slots[0].targetValue[3] = 250;
        w->AddBuilding(c.column, 1, kPlain, 1);
        const int t = w->Add(0, kTank, 1, 1);
        const int enemy = c.kind == kCommandAttack ? w->Add(1, kTank, c.column + 1, 1)
                          : c.zoneOfControl        ? w->Add(1, kTank, 4, 0)
                                                   : -1;
        w->state.actingCountry = 0;
        w->state.actingIndex = t;
        w->move.MoveActingTroopTo(HexPos{c.column, 1}, c.kind,
                                  c.kind == kCommandAttack ? CommandTarget::Attack(TroopRef{1, enemy}, 0) : CommandTarget::None());
        const TroopRecord& after = w->T(0, t);
        EXPECT_TRUE(!after.IsOnMap() || after.HasFlag(TroopRecord::kActed));
    }
}

// A user's attack from the troop's own hex names only its target: the combat is set up for
// that troop and that target, even when an older combat of the same troop is still recorded.
TEST(UserMove, AnAttackFromTheOwnHexStrikesTheNamedTarget) {
    for (const bool stale : {false, true}) {
        SCOPED_TRACE(stale ? "after an older combat" : "first combat");
        std::unique_ptr<CommandWorld> w = MakeWorld();
        w->W(kTank).slots[0].targetValue[3] = 250;
        const int t = w->Add(0, kTank, 3, 1);
        const int enemy = w->Add(1, kTank, 4, 1);
        const int other = w->Add(1, kTank, 2, 1);
        w->state.actingCountry = 0;
        w->state.actingIndex = t;
        if (stale) {
            w->state.pair.SetAttackerAt(w->values, 0, t, 3, 1, false);
            w->state.pair.SetDefender(w->values, 1, other);
        }
        w->move.ExecuteTroopCommand({HexPos{3, 1}}, HexPos{3, 1}, kCommandAttack, CommandTarget::Attack(TroopRef{1, enemy}, 0));
        EXPECT_LT(w->T(1, enemy).SumMemberStrength(), 100);
        EXPECT_EQ(100, w->T(1, other).SumMemberStrength());
        EXPECT_EQ(0, w->state.pair.side[0].owner);
        EXPECT_EQ(t, w->state.pair.side[0].index);
        EXPECT_EQ(1, w->state.pair.side[1].owner);
        EXPECT_EQ(enemy, w->state.pair.side[1].index);
        EXPECT_EQ(0, w->state.pair.side[0].moving);
        EXPECT_EQ(w->T(0, t).weaponId, w->state.pair.side[0].weaponId);
    }
}

}  // namespace
