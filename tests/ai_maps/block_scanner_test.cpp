// The block scanners and collectors on small maps.
#include <gtest/gtest.h>

#include "ai_map_fixture.h"
#include "game/ai/maps/QMRCBlockScanners.h"
#include "game/rules/movement/QMRCMoveRange.h"

namespace {

class BlockScanners : public AiMapTest {};

TEST_F(BlockScanners, AnEdgeBlockTakesTheMiddleOfTheDistanceTable) {
    MakeMap(20, 12);  // block (2, 0) has the 4 columns 16-19: table columns 2-5
    map->Update(0);
    const int a = AddBuilding(19, 0, 0);  // table [0][5] = 3
    const int b = AddBuilding(16, 3, 0);  // table [3][2] = 1
    const int c = AddBuilding(18, 7, 0);  // table [7][4] = 4
    AddBuilding(17, 5, 2);                // another country's: not accepted
    QMRCBlockBuildingCollector collector(*world, *map, 0);
    collector.acceptNeutral = true;
    ASSERT_EQ(3, collector.Run(2, 0));
    const int expectedKey[] = {b + 1, a + 1, c + 1};
    const int expectedScore[] = {1, 3, 4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(expectedKey[i], collector.items[i].key) << i;
        EXPECT_EQ(expectedScore[i], collector.items[i].score) << i;
    }
    EXPECT_EQ(16, collector.items[0].Column());
    EXPECT_EQ(3, collector.items[0].Row());
}

TEST_F(BlockScanners, ReachableHexesCollectNothingUnreachableAndStopPastTheFirstRing) {
    MakeMap(16, 8);
    map->Update(0);
    TroopWeapon weapon;
    ASSERT_TRUE(state->GetTroopWeapon(GroundWeapon(), weapon));
    QMRCMoveRange range(host->Context());
    range.InitAtHex(0, 12, 3, weapon.moveType, 3);
    range.movePoints = 0;  // only its own hex, in block (1, 0)
    range.Compute();
    QMRCBlockReachableHexCollector nothing(*world, *map, 0, range);
    EXPECT_EQ(0, nothing.Run(0, 0));

    QMRCBlockReachableHexCollector one(*world, *map, 0, range);
    ASSERT_EQ(1, one.Run(1, 0));
    EXPECT_EQ(12, one.items[0].Column());
    EXPECT_EQ(0 + 1000 * 1, one.items[0].score) << "hex (4, 3) of the block: table distance 1";
}

TEST_F(BlockScanners, RingScanStopsAtTheCentreWhenAskedAndKeysItemsByRing) {
    MakeMap(32, 32);  // 4 x 4 blocks
    AddBuilding(10, 10, 0);  // block (1, 1)
    AddBuilding(26, 26, 0);  // block (3, 3)
    map->Update(0);
    QMRCBlockBuildingBandCollector stopping(*world, *map, 1, 14);
    stopping.stopWhenFound = true;
    EXPECT_EQ(1, stopping.Run(1, 1, 0, 100));
    QMRCBlockBuildingBandCollector all(*world, *map, 1, 14);
    ASSERT_EQ(2, all.Run(1, 1, 0, 100));
    EXPECT_EQ(0, all.items[0].key);
    EXPECT_EQ(2, all.items[1].key);
    EXPECT_EQ(3, all.items[1].Column());
    QMRCBlockBuildingBandCollector outer(*world, *map, 1, 14);
    EXPECT_EQ(1, outer.Run(1, 1, 1, 100)) << "the centre is skipped from ring 1 on";
}

TEST_F(BlockScanners, WeakFrontListsBlocksWhereTheOwnRoleIsAtMostTwiceTheEnemy) {
    MakeMap(16, 16);
    map->Update(0);
    map->SetAltitudeStrength(2, 0, 0, 3, 5);
    map->SetRoleStrength(1, 0, 0, 3, 4);
    map->SetAltitudeStrength(2, 1, 1, 3, 2);
    map->SetRoleStrength(1, 1, 1, 3, 5);  // more than twice
    QMRCBlockWeakFrontCollector front(*world, *map, 3);
    ASSERT_EQ(1, front.Run(1, 1, 0, 10));
    EXPECT_EQ(0, front.items[0].Column());
    EXPECT_EQ(-1, front.items[0].score);
    EXPECT_EQ(1, front.items[0].key);
}

TEST(ScanItemSort, UnsignedScoresAndTheLaterOfEqualItemsFirst) {
    std::vector<QMRCScanItem> items = {{1, 5, 0}, {2, -1, 0}, {3, 2, 0}, {4, 5, 0}, {5, 2, 0}};
    SortScanItemsByScore(items);
    const int expected[] = {5, 3, 1, 4, 2};  // -1 is the largest unsigned score; swaps move equal items
    for (int i = 0; i < 5; ++i) EXPECT_EQ(expected[i], items[i].cell) << i;
    EXPECT_TRUE(CompareScanItemsByScore({0, 7, 0}, {0, -7, 0}));
}

TEST_F(BlockScanners, TieShuffleDrawsOnlyForRunsOfEqualKeys) {
    MakeMap(16, 16);
    std::vector<QMRCScanItem> distinct = {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}};
    const int before = state->randomPool.Position();
    ShuffleScanItemTies(distinct, *world);
    EXPECT_EQ(before, state->randomPool.Position());
    EXPECT_EQ(1, distinct[0].cell);
    std::vector<QMRCScanItem> tied = {{1, 0, 1}, {2, 0, 1}, {3, 0, 2}};
    ShuffleScanItemTies(tied, *world);
    EXPECT_NE(before, state->randomPool.Position()) << "a run of two draws from the game's pool";
    EXPECT_EQ(3, tied[2].cell);
}

}  // namespace
