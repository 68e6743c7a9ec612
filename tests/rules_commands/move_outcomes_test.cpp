#include <gtest/gtest.h>

#include <algorithm>

#include "command_world.h"
#include "game/rules/commands/QMRCCommandSelection.h"
#include "game/rules/supply/TroopResupply.h"

namespace {

std::vector<HexPos> East(int from, int last, int row = 1) {
    std::vector<HexPos> route;
    for (int c = from; c <= last; ++c) route.push_back(HexPos{c, row});
    return route;
}

class MoveOutcomes : public ::testing::Test {
protected:
    std::unique_ptr<CommandWorld> w = MakeWorld();
};

// A ground troop learns of the land mines beside where it stops, not of sea mines nor of
// mines beside the hexes it only passed.
TEST_F(MoveOutcomes, TheTroopSpotsLandMinesBesideWhereItStops) {
    struct Case {
        const char* what;
        int mineKind;
        int mineColumn;
        bool known;
    };
    const Case cases[] = {
        {"land mine beside the stop", MapCellRecord::kLandMine, 5, true},
        {"sea mine beside the stop", MapCellRecord::kSeaMine, 5, false},
        {"land mine beside the start only", MapCellRecord::kLandMine, 0, false},
    };
    for (const Case& c : cases) {
        w = MakeWorld();
        w->game.gameCountry = 2;
        MapCellRecord& cell = w->Cell(c.mineColumn, 1);
        cell.mineKind = static_cast<uint8_t>(c.mineKind);
        cell.mineCount = 1;
        const int mover = w->Add(2, kTank, 1, 1);
        w->Walk(2, mover, East(2, 4));
        EXPECT_EQ(c.known ? 1 << 2 : 0, cell.mineKnownBy) << c.what;
        EXPECT_TRUE(w->T(2, mover).HasFlag(TroopRecord::kActed)) << c.what;
    }
}

// A merge shows the target's experience change; jamming shows the jammer's.
TEST_F(MoveOutcomes, ExperienceChangesAskForTheLevelEffect) {
    const int source = w->Add(0, kInfantry, 4, 5, 3, 7);
    const int target = w->Add(0, kInfantry, 5, 5, 7, 9);
    w->T(0, source).experience = 1000;
    w->state.actingCountry = 0;
    w->state.actingIndex = source;
    w->move.DoMerge(0, target, 10, false, 0);
    ASSERT_EQ(1u, w->game.levels.size());
    EXPECT_EQ("0:1 0>300", w->game.levels[0]);

    w->game.rules.Set(RuleSwitchId::Experience, 1);
    TroopWeapon& plane = w->W(kEcmPlane);
    plane.slots[0].present = true;
    plane.slots[0].kind = kArmamentEcm;
    plane.slots[0].range = 2;
    plane.modes[0].ammunition[0] = 1;
    const int jammer = w->Add(3, kEcmPlane, 8, 8);
    w->state.actingCountry = 3;
    w->state.actingIndex = jammer;
    w->move.DoJam();
    ASSERT_EQ(2u, w->game.levels.size());
    EXPECT_EQ(0u, w->game.levels[1].find("3:0 0>"));
    EXPECT_NE("3:0 0>0", w->game.levels[1]);  // the gain is in the request
}

// Road building gains experience on the walk; the level effect follows at the end of the
// move, and only when the troop reached a new rank.
TEST_F(MoveOutcomes, ARankGainedOnTheRoadShowsTheLevelEffectAtTheEnd) {
    struct Case {
        int experience;
        std::vector<std::string> levels;
    };
    const Case cases[] = {
        {199, {"0:0 199>204"}},  // 200 is the next rank
        {0, {}},
    };
    for (const Case& c : cases) {
        w = MakeWorld();
        w->game.rules.Set(RuleSwitchId::Experience, 1);
        w->game.lands[kPlain].flags |= 0x80;
        const int e = w->Add(0, kEngineer, 1, 1);
        w->T(0, e).experience = static_cast<uint16_t>(c.experience);
        w->Walk(0, e, {HexPos{2, 1}, HexPos{3, 1}}, kCommandRoad);
        EXPECT_EQ(c.levels, w->game.levels) << c.experience;
        EXPECT_EQ(0, w->state.levelChanged) << c.experience;
    }
}

// Transport troops that reach their goal leave the map and count for their country, also
// when they arrive aboard a carrier; the history tells of it only while the goal is open.
TEST_F(MoveOutcomes, TransportTroopsAreDeliveredOnTheirGoal) {
    struct Case {
        const char* what;
        bool aboard;
        bool testPasses;
        int goalColumn;
        bool delivered;
    };
    const Case cases[] = {
        {"walks onto its goal", false, true, 4, true},
        {"arrives aboard a truck", true, true, 4, true},
        {"goal no longer counts", false, false, 4, true},
        {"stops short of its goal", false, true, 5, false},
    };
    for (const Case& c : cases) {
        w = MakeWorld();
        w->game.transportTestPasses = c.testPasses;
        const int cargo = w->Add(1, kInfantry, 1, 1, 4);
        TroopRecord& t = w->T(1, cargo);
        t.condition |= TroopRecord::kConditionTransport;
        t.goalColumn = static_cast<uint8_t>(c.goalColumn);
        t.goalRow = 1;
        int mover = cargo;
        if (c.aboard) {
            mover = w->Add(1, kTruck, 2, 1);
            w->Walk(1, cargo, {HexPos{2, 1}}, kCommandLoad, CommandTarget::Carrier(TroopRef{1, mover}));
            ASSERT_TRUE(w->T(1, cargo).HasFlag(TroopRecord::kCarried)) << c.what;
            w->T(1, mover).flags &= ~TroopRecord::kActed;
            w->Walk(1, mover, East(3, 4));
        } else {
            w->Walk(1, mover, East(2, 4));
        }
        EXPECT_EQ(c.delivered, w->T(1, cargo).IsEmpty()) << c.what;
        EXPECT_EQ(c.delivered ? 4 : 0, w->game.countries[1].removedMembers) << c.what;
        EXPECT_EQ(c.delivered && c.testPasses, w->game.Shown("event 31 1:0 4")) << c.what;
        EXPECT_EQ(c.delivered, (w->state.changeFlags & kChangeTransportDelivered) != 0) << c.what;
        if (c.delivered) {
            EXPECT_FALSE(w->occupancy.SlotHoldsTroop(4, 1, 3, 1, cargo)) << c.what;
        }
        if (c.aboard) {
            EXPECT_FALSE(w->T(1, mover).IsEmpty()) << c.what;
        }
    }
}

// A range along the start's row, one point a hex.
class RowRange : public QMRCActingRange {
public:
    HexPos start{0, 0};
    int points = 0;
    std::vector<int> computed;
    void InitForTroop(int, int, bool, bool) override {}
    void Compute(int p) override { computed.push_back(points = p); }
    void MarkBand(int, int, uint16_t) override {}
    void MarkDangerAndBlocked() override {}
    int GetCost(int column, int row) const override {
        const int d = column - start.column;
        return row == start.row && d >= 0 && d <= points ? d : -1;
    }
    bool TraceRoute(int column, int row, std::vector<HexPos>& route) const override {
        if (GetCost(column, row) < 0) return false;
        for (int c = start.column + 1; c <= column; ++c) route.push_back(HexPos{c, row});
        return true;
    }
    void SetStart(int column, int row) override { start = HexPos{column, row}; }
    bool IsZoc(int, int) const override { return false; }
};

// A world with a selection on a row range; a troop at (1, 1) with a stored order: one
// waypoint at (3, 1), then the target (6, 1).
struct FuelReachWorld {
    std::unique_ptr<CommandWorld> w = MakeWorld();
    RowRange range;
    QMRCCommandAvailability checks{w->values, kPhaseAction};
    QMRCCommandSelection selection{w->values, w->state, range, checks};

    uint16_t Mark(int c, int r) { return *w->map.planes.Mark(c, r); }
    int AutoMover(int fuel) {
        const int t = w->Add(0, kTank, 1, 1);
        TroopRecord& r = w->T(0, t);
        r.fuel = static_cast<uint16_t>(fuel);
        r.autoMove = 1;
        r.waypoints[0] = 3;
        r.waypoints[1] = 1;
        r.waypointCount = 1;
        r.autoTargetColumn = 6;
        r.autoTargetRow = 1;
        range.SetStart(1, 1);
        return t;
    }
};

// Each leg is traced from the previous leg's end within the fuel; a leg out of reach ends
// the drawing, and the acting range starts from the troop again afterwards.
TEST(FuelReach, TheStoredOrderIsDrawnLegByLeg) {
    struct Case {
        int fuel;
        std::vector<int> routeColumns, endColumns;
    };
    const Case cases[] = {
        {3, {2, 3, 4, 5, 6}, {3, 6}},
        {2, {2, 3}, {3}},
        {1, {}, {}},
    };
    for (const Case& c : cases) {
        FuelReachWorld f;
        const int t = f.AutoMover(c.fuel);
        f.selection.SelectTroop(0, t, false);
        for (int col = 2; col <= 7; ++col) {
            const bool onRoute = std::count(c.routeColumns.begin(), c.routeColumns.end(), col) != 0;
            const bool atEnd = std::count(c.endColumns.begin(), c.endColumns.end(), col) != 0;
            EXPECT_EQ(onRoute, (f.Mark(col, 1) & kMarkAutoRoute) != 0) << c.fuel << " at " << col;
            EXPECT_EQ(atEnd, (f.Mark(col, 1) & kMarkAutoLegEnd) != 0) << c.fuel << " at " << col;
        }
        EXPECT_EQ(1, f.range.start.column) << c.fuel;
    }
}

TEST(FuelReach, NothingIsDrawnWithoutAnOrder) {
    FuelReachWorld f;
    const int t = f.AutoMover(10);
    f.w->T(0, t).autoMove = 0;
    f.selection.SelectTroop(0, t, false);
    for (int col = 2; col <= 6; ++col) EXPECT_EQ(0, f.Mark(col, 1) & (kMarkAutoRoute | kMarkAutoLegEnd)) << col;
}

// A target troop's hex is marked only where the player may know it stands; no route to it.
TEST(FuelReach, ATargetTroopIsMarkedOnlyWhereItIsKnown) {
    struct Case {
        const char* what;
        bool allied, visible, carried, marked;
    };
    const Case cases[] = {
        {"visible enemy", false, true, false, true},
        {"hidden enemy", false, false, false, false},
        {"hidden ally", true, false, false, true},
        {"visible but carried", false, true, true, false},
    };
    for (const Case& c : cases) {
        FuelReachWorld f;
        f.w->game.seeAll = c.visible;
        if (c.allied) f.w->game.Ally(0, 1);
        const int target = f.w->Add(1, kTank, 5, 3);
        if (c.carried) f.w->T(1, target).flags |= TroopRecord::kCarried;
        const int t = f.AutoMover(10);
        TroopRecord& r = f.w->T(0, t);
        r.waypointCount = 0;
        r.autoTargetKind = 1;
        r.autoTargetColumn = 1;
        r.autoTargetRow = static_cast<uint16_t>(target);
        f.selection.SelectTroop(0, t, false);
        EXPECT_EQ(c.marked, (f.Mark(5, 3) & kMarkAutoLegEnd) != 0) << c.what;
        for (int col = 2; col <= 6; ++col) EXPECT_EQ(0, f.Mark(col, 1) & kMarkAutoRoute) << c.what;
    }
}

// Records the supply step the command asked for.
class RecordingSources : public QMRCSupplySources {
public:
    std::vector<std::string> calls;
    void ApplyCarrierSupply(SupplyRequest&) override { calls.push_back("carrier"); }
    void ApplyBuildingSupply(int building, SupplyRequest&) override {
        calls.push_back("building " + std::to_string(building));
    }
    void ApplyTroopSupply(SupplyRequest&, int supplier) override {
        calls.push_back("troop " + std::to_string(supplier));
    }
    bool ShouldWarnNoFunds(int) const override { return false; }
};

// The supply command acts in place for a free troop that has not acted, and only with a
// supplier of its own country beside it.
TEST_F(MoveOutcomes, TheSupplyCommandAsksTheSupplyRules) {
    struct Case {
        const char* what;
        bool acted;
        int supplierCountry, supplierColumn;
        bool supplied;
    };
    const Case cases[] = {
        {"own supplier beside it", false, 0, 4, true},
        {"already acted", true, 0, 4, false},
        {"supplier of another country", false, 1, 4, false},
        {"supplier two hexes away", false, 0, 5, false},
    };
    for (const Case& c : cases) {
        w = MakeWorld();
        TroopWeapon& truck = w->W(kTruck);
        truck.unitClass = UnitClassSupplyVehicle;
        truck.slots[0].present = true;
        truck.slots[0].kind = kArmamentSupply;
        truck.modes[0].ammunition[0] = 5;
        w->W(kTank).supplyFlags = 0x01;
        const int tank = w->Add(0, kTank, 3, 3);
        w->T(0, tank).fuel = 10;
        if (c.acted) w->T(0, tank).flags |= TroopRecord::kActed;
        const int supplier = w->Add(c.supplierCountry, kTruck, c.supplierColumn, 3);
        RecordingSources sources;
        QMRCTroopResupply resupply(w->troops, w->occupancy, w->map, w->game, sources);
        w->move.SetResupply(&resupply);
        w->Walk(0, tank, {}, kCommandSupply, CommandTarget::SupplyFrom(TroopRef{c.supplierCountry, supplier}));
        EXPECT_EQ(c.supplied ? std::vector<std::string>{"troop " + std::to_string(supplier)}
                             : std::vector<std::string>{},
                  sources.calls)
            << c.what;
        EXPECT_EQ(3, w->T(0, tank).column) << c.what;  // in place
    }
}

}  // namespace
