// A troop's ranges are handed out again to the next row only while the board is unchanged:
// a command, or a change to the troop itself, makes them be built anew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action_fixture.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/movement/QMRCTerrainBounds.h"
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

TEST_F(RangeCache, ACommandEndingATroopsActionDropsItsRangesAndSettlesTheOthers) {
    // Nothing reads the ranges of a troop whose command ends its action, so they are not
    // settled but dropped: asked all the same, they are built on the board as it now is. The
    // other uses in progress still answer as the board was.
    const HexPos mine{6, 4};
    MapCellRecord* cell = state->mapContents.planes.Cell(mine.column, mine.row);
    cell->mineKind = MapCellRecord::kLandMine;
    cell->mineKnownBy = 0;
    const int tank = AddTroop(0, kTank, 1, 4, 10);
    const int other = AddTroop(0, kTank, 1, 5, 10);
    map->Update(0);
    int before;
    {
        QMRCThinkRanges whole(*context, 0, other);
        before = whole.Planning().GetCost(mine.column, mine.row);
    }
    ASSERT_GE(before, 0);
    context->StepThinkProgress();  // nothing kept

    QMRCThinkRanges otherUse(*context, 0, other);
    EXPECT_EQ(0, otherUse.Planning().GetCost(1, 5));
    {
        QMRCThinkRanges ending(*context, 0, tank);
        EXPECT_EQ(0, ending.Planning().GetCost(1, 4));
        context->ranges.BeforeFinalChange(&ending);
        cell->mineKnownBy = 1;
        const long built = context->stats.rangesBuilt;
        EXPECT_LT(ending.Planning().GetCost(mine.column, mine.row), 0);
        EXPECT_EQ(built + 1, context->stats.rangesBuilt);
    }
    EXPECT_EQ(before, otherUse.Planning().GetCost(mine.column, mine.row));
}

// The ranges find the troops near their start through the board's troops filed by hex, filed
// once for all the ranges built on one board. Every way the cache learns of a change must make
// them filed anew: a range given the old filing misses a troop that came near since, although
// the troop tables still hold as many troops.
class RangeCacheFiling : public RangeCache {
protected:
    RangeCacheFiling() { mapSide = 32; }  // blocks of the filing the tank's reach never reads
};

struct Announcement {
    const char* name;
    // Told before the enemy moves, with a use of the tank's ranges still in progress.
    void (*before)(QMRCThinkContext&, QMRCThinkRanges& inUse);
    void (*after)(QMRCThinkContext&);  // told after it moved
};

// The first hex whose cost or flags differ, as "column,row"; empty when none does.
std::string FirstDifference(const QMRCMoveRange& expected, const QMRCMoveRange& actual) {
    for (int row = 0; row < expected.Height(); ++row)
        for (int column = 0; column < expected.Width(); ++column)
            if (expected.GetCost(column, row) != actual.GetCost(column, row) ||
                expected.GetFlags(column, row) != actual.GetFlags(column, row))
                return std::to_string(column) + "," + std::to_string(row);
    return "";
}

const Announcement kAnnouncements[] = {
    {"a command about to run", [](QMRCThinkContext& c, QMRCThinkRanges&) { c.ranges.BeforeBoardChange(); },
     nullptr},
    {"a range asked while a command runs",
     [](QMRCThinkContext& c, QMRCThinkRanges& inUse) {
         c.ranges.BeforeBoardChange();
         c.ranges.HexTroops(c.world.game);
         inUse.Fuel();
     },
     nullptr},
    {"a troop done", nullptr, [](QMRCThinkContext& c) { c.StepThinkProgress(); }},
    {"a new turn or a building's shot", nullptr, [](QMRCThinkContext& c) { c.ranges.BoardChanged(); }},
};

TEST_F(RangeCacheFiling, RangesBuiltAfterAChangeSeeTheTroopsWhereTheyNowStand) {
    const HexPos distant{30, 30}, beside{3, 4};
    const int tank = AddTroop(0, kTank, 1, 4, 10);
    state->GetTroop(0, tank)->fuel = 2;
    const int enemy = AddTroop(1, kTank, distant.column, distant.row, 10);
    const int altitude = state->FindWeapon(kTank)->altitude;
    map->Update(0);
    for (const Announcement& a : kAnnouncements) {
        SCOPED_TRACE(a.name);
        {
            QMRCThinkRanges use(*context, 0, tank);
            use.Planning();
            use.Free();  // the second range on the board files its troops
            if (a.before) a.before(*context, use);
            host->Context().occupancy.SetHexTroop(distant.column, distant.row, altitude, 0, 0);
            host->Context().occupancy.SetHexTroop(beside.column, beside.row, altitude, 2, enemy);
            state->GetTroop(1, enemy)->column = beside.column;
            state->GetTroop(1, enemy)->row = beside.row;
            if (a.after) a.after(*context);
        }
        QMRCThinkRanges ranges(*context, 0, tank);
        QMRCThinkContext freshContext(*world, *map);  // files the board as it is now
        QMRCThinkRanges fresh(freshContext, 0, tank);
        ASSERT_LT(fresh.Planning().GetCost(beside.column, beside.row), 0);  // the enemy does bar the way
        EXPECT_EQ("", FirstDifference(fresh.Planning(), ranges.Planning()));

        // Back where it came from, for the next announcement.
        context->ranges.BeforeBoardChange();
        host->Context().occupancy.SetHexTroop(beside.column, beside.row, altitude, 0, 0);
        host->Context().occupancy.SetHexTroop(distant.column, distant.row, altitude, 2, enemy);
        state->GetTroop(1, enemy)->column = distant.column;
        state->GetTroop(1, enemy)->row = distant.row;
        context->ranges.BoardChanged();
    }
}

}  // namespace

// The terrain bounds, those of far goals and those of near goals asked with a cap, are checked
// against the terrain once per board: after a board change they are those of the terrain as
// it is, not as it was.
TEST_F(RangeCache, TerrainBoundsFollowTheTerrainFromOneBoardToTheNext) {
    const int kSeaLand = 29;
    const int moveType = state->FindWeapon(kTank)->moveType;
    const HexPos goal{0, 8};
    struct Kept {
        const char* name;
        QMRCTerrainBounds& (QMRCThinkContext::*checked)();
        int32_t cap;
    };
    const Kept cases[] = {
        {"far goals", &QMRCThinkContext::CheckedTerrainBounds, QMRCTerrainBounds::kNoCap},
        {"near goals", &QMRCThinkContext::CheckedNearBounds, 100},
    };
    std::vector<uint8_t> land;
    for (int row = 1; row < 16; ++row) land.push_back(state->mapContents.planes.Cell(8, row)->landType);
    for (const Kept& kept : cases) {
        SCOPED_TRACE(kept.name);
        for (int row = 1; row < 16; ++row) state->mapContents.planes.Cell(8, row)->landType = land[row - 1];
        context->ranges.BoardChanged();
        const int32_t* first = ((*context).*kept.checked)().To(host->Context(), moveType, goal, kept.cap);
        ASSERT_NE(nullptr, first);
        const int32_t before = first[15 + 8 * 16];
        // A sea across the map but for its top row: the way round is longer.
        for (int row = 1; row < 16; ++row) state->mapContents.planes.Cell(8, row)->landType = kSeaLand;
        context->ranges.BoardChanged();
        std::vector<int32_t> fresh;
        QMRCTerrainBounds::Compute(host->Context(), moveType, goal, fresh, kept.cap);
        EXPECT_GT(fresh[15 + 8 * 16], before);
        const int32_t* values = ((*context).*kept.checked)().To(host->Context(), moveType, goal, kept.cap);
        ASSERT_NE(nullptr, values);
        EXPECT_EQ(fresh, std::vector<int32_t>(values, values + fresh.size()));
    }
}
