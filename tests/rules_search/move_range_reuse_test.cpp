// Movement ranges computed one after another on kept buffers answer exactly as ranges
// computed on new buffers: costs, safe costs, flags, side masks, entry costs, destinations
// and routes, over the whole map, for troops of every movement type.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "gamedata/HexGeometry.h"
#include "patchwork_map.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

struct Request {
    int country;
    int troop;
    int movePoints;
    bool markTroops;
    bool safePass;
    bool minesBlock;
};

// Everything a range answers about every hex of the map.
struct Answers {
    std::vector<int> costs, safeCosts, entryCosts, sideMasks, copied;
    std::vector<uint32_t> flags;
    std::vector<std::vector<HexPos>> routes;
    bool operator==(const Answers& o) const {
        return costs == o.costs && safeCosts == o.safeCosts && entryCosts == o.entryCosts &&
               sideMasks == o.sideMasks && copied == o.copied && flags == o.flags && routes == o.routes;
    }
};

void Compute(QMRCMoveRange& range, const Request& r) {
    range.InitForTroop(r.country, r.troop);
    range.movePoints = r.movePoints;
    range.markTroops = r.markTroops ? 1 : 0;
    range.safePass = r.safePass ? 1 : 0;
    range.minesBlock = r.minesBlock ? 1 : 0;
    range.Compute();
    range.MarkDestinations(false);
}

Answers Read(const QMRCMoveRange& range) {
    Answers a;
    const int w = range.Width(), h = range.Height();
    a.copied.assign(w * h, 7);
    std::vector<int32_t> copied(w * h, 7);
    range.CopyCosts(copied.data());
    a.copied.assign(copied.begin(), copied.end());
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column) {
            a.costs.push_back(range.GetCost(column, row));
            a.safeCosts.push_back(range.GetSafeCost(column, row));
            a.entryCosts.push_back(range.GetEntryCost(column, row));
            a.sideMasks.push_back(range.GetSideMask(column, row));
            a.flags.push_back(range.GetFlags(column, row));
            std::vector<HexPos> route;
            range.TraceRoute(column, row, route);
            a.routes.push_back(route);
        }
    return a;
}

// Ranges of the given requests on a new range object each, every one on new buffers: the
// other objects keep every spare buffer in use meanwhile.
Answers Fresh(QMRCRulesContext& game, const Request& r) {
    std::vector<std::unique_ptr<QMRCMoveRange>> holders;
    for (int i = 0; i < QMRCMoveRange::kSpareBuffers + 2; ++i) holders.emplace_back(new QMRCMoveRange(game));
    QMRCMoveRange range(game);
    Compute(range, r);
    return Read(range);
}

}  // namespace

TEST(MoveRangeReuse, RangesOnKeptBuffersMatchRangesOnNewBuffers) {
    RulesWorld world(PatchworkRows());
    world.SetRule(RuleSwitchId::Zoc, true);
    world.SetRule(RuleSwitchId::Search, true);
    world.SetRule(RuleSwitchId::Stacking, true);
    world.SetRule(RuleSwitchId::Interception, true);
    world.Weapon(kFighter).sight[3] = 5;
    world.Arm(kTank, 2);
    world.Arm(kFighter, 3);
    world.WeaponSearch(kFighter).intercept[3] = 3;
    world.WeaponSearch(kFighter).intercept[1] = 2;
    for (int c = 0; c + 1 < 24; ++c) world.JoinRoad(c, 5, c + 1, 5);
    world.Ally(0, 2);
    // Bridges of the three sides, one destroyed, and a temporary one.
    const int own = world.AddBuilding(kBridge, 0, 7, 3);
    world.Building(own).directionOrReload = 1;
    const int foreign = world.AddBuilding(kBridge, 1, 8, 7);
    world.Building(foreign).directionOrReload = 2;
    const int broken = world.AddBuilding(kBridge, -1, 8, 10);
    world.Building(broken).destroyed = 1;
    world.AddTempBridge(8, 1, 3, 5);
    world.AddBuilding(kCity, 0, 2, 5);
    world.AddBuilding(kCity, 1, 18, 5);
    world.SetMine(4, 5, 1, 1 << 0);
    world.SetMine(13, 3, 1, 1 << 0 | 1 << 1);
    world.SetMine(7, 8, 2, 1 << 0);

    std::vector<int> movers = {
        world.AddTroop(0, kRifles, 2, 2),  world.AddTroop(0, kTank, 4, 5),  world.AddTroop(0, kTruck, 3, 5),
        world.AddTroop(0, kFighter, 1, 9), world.AddTroop(0, kShip, 8, 4),  world.AddTroop(0, kTank, 12, 6),
    };
    world.AddTroop(0, kRifles, 5, 6);
    world.AddTroop(2, kTank, 11, 4);
    world.AddTroop(1, kTank, 15, 5);
    world.AddTroop(1, kRifles, 14, 2);
    world.AddTroop(1, kFighter, 19, 8);
    world.AddTroop(1, kShip, 9, 9);
    world.AddTroop(1, kTank, 22, 1);
    const int enemyTank = world.AddTroop(1, kTank, 17, 9);

    std::vector<Request> requests;
    for (int movePoints : {3, 8, 40})
        for (int settings = 0; settings < 8; ++settings)
            for (int mover : movers)
                requests.push_back(Request{0, mover, movePoints, (settings & 1) != 0, (settings & 2) != 0,
                                           (settings & 4) != 0});
    requests.push_back(Request{1, enemyTank, 6, true, true, true});

    QMRCMoveRange kept(world.Game());
    int reachedSomewhere = 0;
    for (size_t i = 0; i < requests.size(); ++i) {
        const Request& r = requests[i];
        SCOPED_TRACE("request " + std::to_string(i) + ": troop " + std::to_string(r.troop) + ", " +
                     std::to_string(r.movePoints) + " points");
        Compute(kept, r);
        const Answers reused = Read(kept);
        ASSERT_TRUE(Fresh(world.Game(), r) == reused);
        int reached = 0;
        for (int cost : reused.costs) reached += cost > 0 ? 1 : 0;
        if (reached > 3) ++reachedSomewhere;
    }
    EXPECT_GT(reachedSomewhere, static_cast<int>(requests.size()) / 2);  // the ranges went somewhere
}

TEST(MoveRangeReuse, AQueryBeyondTheReachSeesTheTroopsAndBuildingsThere) {
    RulesWorld world({"....................", "....................", "...................."});
    world.SetRule(RuleSwitchId::Zoc, true);
    const int tank = world.AddTroop(0, kTank, 0, 1);
    world.AddTroop(1, kTank, 15, 1);
    QMRCMoveRange range(world.Game());
    range.InitForTroop(0, tank);
    range.movePoints = 2;
    range.markTroops = 1;
    range.Compute();
    EXPECT_EQ(-1, range.GetCost(10, 1));
    EXPECT_TRUE(range.GetFlags(15, 1) & kRangeEnemyPresent);
    EXPECT_TRUE(range.IsZocOrAdjacent(14, 1));
    EXPECT_FALSE(range.IsZocOrAdjacent(12, 1));
    EXPECT_EQ(1, range.GetEntryCost(12, 1));
}

// A range kept from one computation to the next sees an enemy whose interception zone alone
// reaches the start (its hex is too far to matter otherwise) as a fresh range does, while the
// enemy moves, is destroyed and is placed again.
TEST(MoveRangeReuse, KeptRangesFollowEnemiesThatMoveAreDestroyedAndArePlaced) {
    RulesWorld world({"..............................", "..............................",
                      ".............................."});
    world.SetRule(RuleSwitchId::Zoc, true);
    world.SetRule(RuleSwitchId::Interception, true);
    world.Arm(kFighter, 3);
    world.WeaponSearch(kFighter).intercept[3] = 3;
    const int tank = world.AddTroop(0, kTank, 0, 1);
    const int fighter = world.AddTroop(1, kFighter, 20, 1);
    const Request request{0, tank, 2, true, false, false};

    struct Step {
        int column;      // where the enemy fighter stands, -1 destroyed
        bool zoneAtFour;  // its interception zone reaches column 4 of the tank's row
    };
    const Step steps[] = {{20, false}, {7, true}, {8, false}, {6, true}, {-1, false},
                          {5, true},   {12, false}, {7, true}, {-1, false}};
    QMRCMoveRange kept(world.Game());
    for (const Step& step : steps) {
        SCOPED_TRACE("fighter at column " + std::to_string(step.column));
        TroopRecord& record = world.Troop(1, fighter);
        if (step.column < 0) {
            record.SetState(TroopRecord::kEmpty);
        } else {
            record.SetState(TroopRecord::kOnMap);
            record.column = static_cast<uint8_t>(step.column);
        }
        Compute(kept, request);
        EXPECT_EQ(step.zoneAtFour, (kept.GetFlags(4, 1) & kRangeInterception) != 0);
        const Answers reused = Read(kept);
        ASSERT_TRUE(Fresh(world.Game(), request) == reused);
    }
}
