// Mine clearing: a troop clears a known mine beside it from where it stands, or heads for the
// nearest known mine and clears it from a neighbour, through the mine clearing command.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "gamedata/HexGeometry.h"

namespace {

const int kTank = 191;
const int kKindClearHere = 38, kKindGoClear = 39;
const int kClearsLandMines = 0x0001, kSweepsSeaMines = 0x0002;

class MineActions : public AiActionTest {
protected:
    void GiveWeaponFlags(int flags) {
        auto w = state->EditWeapon(kTank);
        w->flags = static_cast<uint16_t>((w->flags & ~(kClearsLandMines | kSweepsSeaMines)) | flags);
    }
    void LayMine(HexPos at, int kind, bool known) {
        MapCellRecord* cell = state->mapContents.planes.Cell(at.column, at.row);
        cell->mineKind = static_cast<uint8_t>(kind);
        cell->mineCount = 1;
        cell->mineKnownBy = known ? 1 : 0;
    }
    // The move cost of one plain hex for the troop.
    int PlainStepCost(int troop) {
        QMRCMoveRange range(host->Context());
        range.InitForTroop(0, troop);
        range.movePoints = 1000;
        range.Compute();
        const HexPos from = At(troop);
        const int cost = range.GetCost(from.column + 1, from.row);
        EXPECT_GT(cost, 0);
        return cost;
    }
    int MineAt(HexPos at) { return state->mapContents.planes.Cell(at.column, at.row)->mineKind; }
    HexPos Neighbour(HexPos h, int direction) {
        HexPos n;
        GetHexNeighbor(n, h.column, h.row, direction, 16, 16);
        return n;
    }
};

// The clearer works from its own hex: of known mines beside it the lowest direction goes
// first, the mine under it last; a mine it does not know of is left alone.
TEST_F(MineActions, ClearsTheKnownMineBesideItInDirectionOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, bool>> mines;  // direction (6 = own hex), known
        int cleared;                              // direction cleared, -1 none
    };
    const Case cases[] = {
        {"west before east", {{3, true}, {0, true}}, 0},
        {"neighbour before own hex", {{6, true}, {4, true}}, 4},
        {"own hex alone", {{6, true}}, 6},
        {"unknown mine left alone", {{2, false}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        GiveWeaponFlags(kClearsLandMines);
        const HexPos home{6, 6};
        auto hexOf = [&](int d) { return d == 6 ? home : Neighbour(home, d); };
        for (const auto& m : c.mines) LayMine(hexOf(m.first), MapCellRecord::kLandMine, m.second);
        const int t = AddTroop(0, kTank, home.column, home.row, 3);
        RunKind(kKindClearHere, t);
        for (const auto& m : c.mines)
            EXPECT_EQ(m.first == c.cleared ? 0 : MapCellRecord::kLandMine, MineAt(hexOf(m.first))) << m.first;
        EXPECT_EQ(home, At(t));
    }
}

// A land-mine clearer looks as far as its fuel, a sea-mine sweeper half as far (fuel counts
// in move cost: ten plain steps' worth here).
TEST_F(MineActions, SearchesAsFarAsItsFuelOrHalfForASweeper) {
    struct Case {
        const char* name;
        int flags, mineKind, distance;
        bool chosen;
    };
    const Case cases[] = {
        {"clearer within its fuel", kClearsLandMines, MapCellRecord::kLandMine, 8, true},
        {"clearer beyond its fuel", kClearsLandMines, MapCellRecord::kLandMine, 12, false},
        {"sweeper within half its fuel", kSweepsSeaMines, MapCellRecord::kSeaMine, 4, true},
        {"sweeper beyond half its fuel", kSweepsSeaMines, MapCellRecord::kSeaMine, 8, false},
        {"no clearing ability", 0, MapCellRecord::kLandMine, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        GiveWeaponFlags(c.flags);
        const HexPos mine{2 + c.distance, 6};
        LayMine(mine, c.mineKind, true);
        const int t = AddTroop(0, kTank, 2, 6, 3);
        state->GetTroop(0, t)->fuel = static_cast<uint16_t>(10 * PlainStepCost(t));
        RunKind(kKindGoClear, t);
        const QMRCThinkTask task = Task(t);
        EXPECT_EQ(c.chosen, task.kind == kTaskClearMine);
        if (c.chosen) { EXPECT_EQ(mine, (HexPos{task.key, task.value})); }
    }
}

// It walks next to the mine and clears it; a neighbour where it may stop wins over a cheaper
// one that another troop holds.
TEST_F(MineActions, WalksBesideTheMineAndClearsIt) {
    for (bool blockCheapest : {false, true}) {
        SCOPED_TRACE(blockCheapest ? "cheapest neighbour held" : "open approach");
        Restart();
        GiveWeaponFlags(kClearsLandMines);
        const HexPos mine{7, 6};
        LayMine(mine, MapCellRecord::kLandMine, true);
        if (blockCheapest) AddTroop(0, kTank, 6, 6, 3);
        const int t = AddTroop(0, kTank, 3, 6, 3);
        RunKind(kKindGoClear, t);
        EXPECT_EQ(0, MineAt(mine));
        EXPECT_EQ(1, GetHexDistance(At(t), mine));
        if (blockCheapest) { EXPECT_FALSE(At(t) == (HexPos{6, 6})); }
    }
}

// The approach is first sought among neighbours where the clearer may end its action: a town
// another own troop stands in is passed over, though with storage on the clearer could move
// in and be stored there.
TEST_F(MineActions, PassesOverANeighbourAnotherOwnTroopHolds) {
    SetRule(kRuleStorage, 1);
    GiveWeaponFlags(kClearsLandMines);
    const HexPos mine{7, 6}, town{6, 6};  // the town is the neighbour first in direction order
    LayMine(mine, MapCellRecord::kLandMine, true);
    const int townLand = FindLandOfKind(LandKindSmallCity);
    ASSERT_GE(townLand, 0);
    const int building = AddBuilding(town.column, town.row, 0, townLand);
    ASSERT_TRUE(host->Context().troopRules.CanStore(state->mapContents.buildings[building], 0,
                                                    state->FindWeapon(kTank)->GetCraftCategory()));
    const int holder = AddTroop(0, kTank, town.column, town.row, 3);
    const int t = AddTroop(0, kTank, 3, 6, 3);
    RunKind(kKindGoClear, t);
    EXPECT_EQ(0, MineAt(mine));
    EXPECT_EQ(1, GetHexDistance(At(t), mine));
    EXPECT_FALSE(At(t) == town);
    EXPECT_FALSE(state->GetTroop(0, t)->HasFlag(TroopRecord::kStored));
    EXPECT_EQ(town, At(holder));
}

}  // namespace
