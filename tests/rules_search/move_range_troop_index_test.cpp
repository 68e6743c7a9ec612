// A movement range that finds the troops near its start through the index of troops by hex
// answers exactly as one that walks the troop tables, for the board the index was built on,
// after troops moved, were destroyed, loaded, unloaded or placed; an index that no longer
// fits the tables is not used.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/movement/QMRCHexTroopIndex.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/TroopRecord.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

// Everything a range answers about every hex of the map.
struct Answers {
    std::vector<int> costs, safeCosts;
    std::vector<uint32_t> flags;
    std::vector<std::vector<HexPos>> routes;
    bool operator==(const Answers& o) const {
        return costs == o.costs && safeCosts == o.safeCosts && flags == o.flags && routes == o.routes;
    }
};

// The board: the movers of side 0 (one of every movement type), their ally, side 1's troops
// around them and a civilian. Side 1's rifles ride in its truck; its tank is still being built.
struct Board {
    RulesWorld world{{
        "..ff..........~~~~~~~~..................",
        ".f..s.........~~~~~~~~..................",
        "...ff.........~~~~~~~~..................",
        "..............~~~~~~~~..................",
        "..ss.....f....~~~~~~~~..................",
        "..............~~~~~~~~..................",
        ".ww...........~~~~~~~~..................",
        "..............~~~~~~~~..................",
        "..f...........~~~~~~~~..................",
        "..............~~~~~~~~..................",
        "...s..........~~~~~~~~..................",
        "..............~~~~~~~~..................",
    }};
    std::vector<int> movers;
    int enemyTank, enemyFighter, enemyRifles, enemyTruck, carried, producing, ally;

    Board() {
        world.SetRule(RuleSwitchId::Zoc, true);
        world.SetRule(RuleSwitchId::Search, true);
        world.SetRule(RuleSwitchId::Stacking, true);
        world.SetRule(RuleSwitchId::Interception, true);
        world.Weapon(kFighter).sight[3] = 9;
        world.Weapon(kShip).sight[3] = 9;
        world.Weapon(kRifles).sight[3] = 9;
        world.Arm(kFighter, 3);
        world.Arm(kTank, 2);
        world.WeaponSearch(kFighter).intercept[3] = 3;
        world.WeaponSearch(kFighter).intercept[1] = 2;
        world.WeaponSearch(kFighter).intercept[4] = 2;
        world.Ally(0, 2);
        movers = {world.AddTroop(0, kRifles, 4, 5), world.AddTroop(0, kTank, 6, 8), world.AddTroop(0, kFighter, 8, 3),
                  world.AddTroop(0, kTruck, 3, 9), world.AddTroop(0, kShip, 16, 6)};
        enemyTank = world.AddTroop(1, kTank, 38, 11);  // far from every mover
        enemyFighter = world.AddTroop(1, kFighter, 10, 9);
        enemyRifles = world.AddTroop(1, kRifles, 7, 5);
        enemyTruck = world.AddTroop(1, kTruck, 8, 7);
        carried = world.AddTroop(1, kRifles, 8, 7);
        world.Troop(1, carried).flags |= TroopRecord::kCarried;
        producing = world.AddTroop(1, kTank, 5, 3);
        world.Troop(1, producing).flags |= TroopRecord::kProducing;
        ally = world.AddTroop(2, kTank, 22, 10);
        world.AddTroop(1, kShip, 20, 2);
    }
};

void Compute(QMRCMoveRange& range, int mover, const QMRCHexTroopIndex* hexTroops, int movePoints) {
    range.InitForTroop(0, mover);
    range.movePoints = movePoints;
    range.markTroops = 1;
    range.safePass = 1;
    range.hexTroops = hexTroops;
    range.Compute();
    range.MarkDestinations(false);
}

Answers RangeOf(QMRCRulesContext& game, int mover, const QMRCHexTroopIndex* hexTroops, int movePoints = 6) {
    QMRCMoveRange range(game);
    Compute(range, mover, hexTroops, movePoints);
    Answers a;
    for (int row = 0; row < range.Height(); ++row)
        for (int column = 0; column < range.Width(); ++column) {
            a.costs.push_back(range.GetCost(column, row));
            a.safeCosts.push_back(range.GetSafeCost(column, row));
            a.flags.push_back(range.GetFlags(column, row));
            std::vector<HexPos> route;
            range.TraceRoute(column, row, route);
            a.routes.push_back(route);
        }
    return a;
}

struct Change {
    const char* name;
    std::function<void(Board&)> make;
};

}  // namespace

TEST(MoveRangeTroopIndex, RangesThroughTheIndexMatchRangesThatWalkTheTables) {
    const Change changes[] = {
        {"nothing changed", [](Board&) {}},
        {"an enemy moved from afar next to the rifles",
         [](Board& b) {
             b.world.Troop(1, b.enemyTank).column = 5;
             b.world.Troop(1, b.enemyTank).row = 5;
         }},
        {"an enemy moved away", [](Board& b) { b.world.Troop(1, b.enemyRifles).column = 23; }},
        {"an enemy fighter moved its zone over the tank",
         [](Board& b) {
             b.world.Troop(1, b.enemyFighter).column = 3;
             b.world.Troop(1, b.enemyFighter).row = 11;
         }},
        {"an enemy destroyed", [](Board& b) { b.world.Troop(1, b.enemyRifles).SetState(TroopRecord::kEmpty); }},
        {"an enemy fighter destroyed", [](Board& b) { b.world.Troop(1, b.enemyFighter).SetState(TroopRecord::kEmpty); }},
        {"an enemy loaded", [](Board& b) { b.world.Troop(1, b.enemyRifles).flags |= TroopRecord::kCarried; }},
        {"an enemy unloaded next to its truck",
         [](Board& b) {
             TroopRecord& rifles = b.world.Troop(1, b.carried);
             rifles.flags &= static_cast<uint16_t>(~TroopRecord::kCarried);
             rifles.column = 7;
             rifles.row = 6;
         }},
        {"an enemy placed in a destroyed troop's slot",
         [](Board& b) {
             b.world.Troop(1, b.enemyTank).SetState(TroopRecord::kEmpty);
             const int placed = b.world.AddTroop(1, kTank, 5, 7);
             EXPECT_EQ(b.enemyTank, placed);  // the same slot, the table's count unchanged
         }},
        {"an enemy placed at the end of its table", [](Board& b) { b.world.AddTroop(1, kFighter, 6, 10); }},
        {"an enemy built during the turn", [](Board& b) {
             b.world.Troop(1, b.producing).flags &= static_cast<uint16_t>(~TroopRecord::kProducing);
         }},
        {"a civilian placed", [](Board& b) { b.world.AddTroop(8, kRifles, 5, 4); }},
        {"a missile launched", [](Board& b) { b.world.AddTroop(100 + 1, kRifles, 15, 7); }},
        {"an ally moved onto the tank's way", [](Board& b) {
             b.world.Troop(2, b.ally).column = 7;
             b.world.Troop(2, b.ally).row = 9;
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Board board;
        QMRCRulesContext& game = board.world.Game();
        // The movers' side sees every enemy near it, before and after the change.
        QMRCFogOfWar::RebuildFogOfWar(game);
        std::vector<Answers> before;
        for (int mover : board.movers) before.push_back(RangeOf(game, mover, nullptr));
        change.make(board);
        QMRCFogOfWar::RebuildFogOfWar(game);
        const QMRCHexTroopIndex hexTroops(game);
        bool bears = false;  // the change shows in some mover's range
        for (size_t m = 0; m < board.movers.size(); ++m) {
            SCOPED_TRACE("mover " + std::to_string(m));
            const Answers walked = RangeOf(game, board.movers[m], nullptr);
            EXPECT_TRUE(RangeOf(game, board.movers[m], &hexTroops) == walked);
            bears = bears || !(walked == before[m]);
        }
        if (std::string(change.name) != "nothing changed") { EXPECT_TRUE(bears); }
    }
}

// An index built before troops were added at the end of a table, or for a map of another
// size, no longer fits: the range walks the tables and sees the new troops.
TEST(MoveRangeTroopIndex, AnIndexThatNoLongerFitsTheTablesIsNotUsed) {
    Board board;
    QMRCRulesContext& game = board.world.Game();
    QMRCFogOfWar::RebuildFogOfWar(game);
    const QMRCHexTroopIndex before(game);
    EXPECT_TRUE(before.Fits(game));
    board.world.AddTroop(1, kTank, 5, 5);
    QMRCFogOfWar::RebuildFogOfWar(game);
    EXPECT_FALSE(before.Fits(game));
    const Answers walked = RangeOf(game, board.movers[0], nullptr);
    EXPECT_TRUE(RangeOf(game, board.movers[0], &before) == walked);
    EXPECT_TRUE(walked.flags[5 + 5 * 40] & kRangeEnemyPresent);

    RulesWorld small({"........", "........"});
    EXPECT_FALSE(before.Fits(small.Game()));
}

// An enemy fighter on every hex of the map in turn, its interception zone reaching the start
// from farther than its hex or its zone of control could.
TEST(MoveRangeTroopIndex, AnInterceptionZoneFromAfarIsFoundThroughTheIndex) {
    const int size = 20;
    RulesWorld world(std::vector<std::string>(size, std::string(size, '.')));
    world.SetRule(RuleSwitchId::Zoc, true);
    world.SetRule(RuleSwitchId::Interception, true);
    world.Arm(kFighter, 3);
    world.WeaponSearch(kFighter).intercept[3] = 3;
    const int tank = world.AddTroop(0, kTank, 2, 2);
    const int fighter = world.AddTroop(1, kFighter, 0, 0);
    int zonesAtStart = 0;
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column) {
            SCOPED_TRACE("fighter at " + std::to_string(column) + "," + std::to_string(row));
            world.Troop(1, fighter).column = static_cast<uint8_t>(column);
            world.Troop(1, fighter).row = static_cast<uint8_t>(row);
            const QMRCHexTroopIndex hexTroops(world.Game());
            const Answers walked = RangeOf(world.Game(), tank, nullptr, 1);
            ASSERT_TRUE(RangeOf(world.Game(), tank, &hexTroops, 1) == walked);
            zonesAtStart += (walked.flags[2 + 2 * size] & kRangeInterception) ? 1 : 0;
        }
    EXPECT_GT(zonesAtStart, 0);
}
