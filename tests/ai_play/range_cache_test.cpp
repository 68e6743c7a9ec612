// A troop's ranges are handed out again to the next row only while the board is unchanged:
// a command, or a change to the troop itself, makes them be built anew.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "gamedata/MapCellRecord.h"

namespace {

const int kTank = 191;
const int kSupplyVehicle = 361;
const int kKindSupplyRun = 30;

class RangeCache : public AiActionTest {
protected:
    // One row's use of the troop's ranges: asks for the planning and the free range.
    void UseRanges(int troop) {
        QMRCThinkRanges ranges(*context, 0, troop);
        ranges.Planning();
        ranges.Free();
    }
};

TEST_F(RangeCache, TheNextRowReusesTheRangesWhileNoCommandHasRun) {
    const int tank = AddTroop(0, kTank, 3, 3, 10);
    UseRanges(tank);
    EXPECT_EQ(2, context->stats.rangesBuilt);
    UseRanges(tank);
    EXPECT_EQ(2, context->stats.rangesBuilt);
    EXPECT_EQ(2, context->stats.rangesReused);
}

TEST_F(RangeCache, ACommandOrAChangedTroopMakesThemBuiltAnew) {
    const int tank = AddTroop(0, kTank, 3, 3, 10);
    const int other = AddTroop(0, kTank, 8, 8, 10);
    UseRanges(tank);
    context->StepThinkProgress();  // another troop acted
    UseRanges(tank);
    EXPECT_EQ(4, context->stats.rangesBuilt);

    state->GetTroop(0, tank)->fuel -= 1;  // refuelled or moved: another troop now
    UseRanges(tank);
    EXPECT_EQ(6, context->stats.rangesBuilt);

    UseRanges(other);  // a troop of its own, not the tank's ranges
    EXPECT_EQ(8, context->stats.rangesBuilt);
    EXPECT_EQ(0, context->stats.rangesReused);
}

TEST_F(RangeCache, AtMostSixteenTroopsAreKept) {
    std::vector<int> troops;
    for (int i = 0; i < QMRCThinkRangeCache::kEntries + 1; ++i) troops.push_back(AddTroop(0, kTank, i % 14 + 1, i / 14 * 4 + 1, 10));
    for (int t : troops) UseRanges(t);
    EXPECT_EQ(static_cast<size_t>(QMRCThinkRangeCache::kEntries), context->ranges.Size());
    const long built = context->stats.rangesBuilt;
    UseRanges(troops.front());  // the oldest was dropped
    EXPECT_EQ(built + 2, context->stats.rangesBuilt);
    UseRanges(troops.back());
    EXPECT_EQ(built + 2, context->stats.rangesBuilt);
}

TEST_F(RangeCache, ATroopMarkedActedWithoutACommandDropsTheKeptRanges) {
    // A supply troop that stays by a needy tank is marked acted without a command, and so
    // spots the land mine beside it: the mine lies on the way of another tank whose ranges
    // were kept before.
    const HexPos mine{3, 4};
    MapCellRecord* cell = state->mapContents.planes.Cell(mine.column, mine.row);
    cell->mineKind = MapCellRecord::kLandMine;
    cell->mineKnownBy = 0;
    const int needy = AddTroop(0, kTank, 5, 4, 10);
    state->GetTroop(0, needy)->fuel = 10;
    const int supplier = AddTroop(0, kSupplyVehicle, 4, 4, 3);
    const int tank = AddTroop(0, kTank, 1, 4, 10);
    map->Update(0);
    {
        QMRCThinkRanges ranges(*context, 0, tank);
        ASSERT_GE(ranges.Planning().GetCost(mine.column, mine.row), 0);
    }
    RunKind(kKindSupplyRun, supplier);
    ASSERT_TRUE(state->GetTroop(0, supplier)->HasFlag(TroopRecord::kActed));
    ASSERT_NE(0, cell->mineKnownBy & 1);

    const long built = context->stats.rangesBuilt;
    QMRCThinkRanges ranges(*context, 0, tank);
    EXPECT_LT(ranges.Planning().GetCost(mine.column, mine.row), 0);
    EXPECT_EQ(built + 1, context->stats.rangesBuilt);
}

TEST_F(RangeCache, RangesInUseAnswerAsBuiltWhenAskedAfterTheBoardChanged) {
    // The ranges take their hexes as they are asked: a use asked only about its start before
    // a mine on its way becomes known still answers as the board was when it was built.
    const HexPos mine{6, 4};
    MapCellRecord* cell = state->mapContents.planes.Cell(mine.column, mine.row);
    cell->mineKind = MapCellRecord::kLandMine;
    cell->mineKnownBy = 0;
    const int tank = AddTroop(0, kTank, 1, 4, 10);
    map->Update(0);
    int before;
    {
        QMRCThinkRanges whole(*context, 0, tank);
        before = whole.Planning().GetCost(mine.column, mine.row);
    }
    ASSERT_GE(before, 0);
    context->StepThinkProgress();  // nothing kept: the next use builds its own

    QMRCThinkRanges ranges(*context, 0, tank);
    EXPECT_EQ(0, ranges.Planning().GetCost(1, 4));
    context->ranges.BeforeBoardChange();
    cell->mineKnownBy = 1;
    EXPECT_EQ(before, ranges.Planning().GetCost(mine.column, mine.row));
    QMRCThinkRanges fresh(*context, 0, tank);
    EXPECT_LT(fresh.Planning().GetCost(mine.column, mine.row), 0);  // the change did matter
}

}  // namespace
