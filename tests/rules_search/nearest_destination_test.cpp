// The nearest destination search gives, for every centre and radius, the hex the destination
// search gives on the same range, among zones of control, known mines, own troops on reachable
// hexes, hexes the caller rules out and ties of ring and cost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCNearestDestinationSearch.h"
#include "game/rules/search/QMRCRangeHexSearches.h"
#include "patchwork_map.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

void Compute(QMRCMoveRange& range, int troop, int movePoints, bool onDemand) {
    range.InitForTroop(0, troop);
    range.movePoints = movePoints;
    range.markTroops = 1;
    range.safePass = 1;
    range.passOnDemand = onDemand ? 1 : 0;
    range.Compute();
    range.MarkDestinations(false);
}

std::string Text(int column, int row) { return std::to_string(column) + "," + std::to_string(row); }

}  // namespace

TEST(NearestDestination, FindsWhatTheDestinationSearchFindsForEveryCentreAndRadius) {
    RulesWorld world(PatchworkRows());
    MakeSwampAndWoodsCostly(world);
    world.SetRule(RuleSwitchId::Zoc, true);
    world.SetRule(RuleSwitchId::Interception, true);
    world.Arm(kTank, 2);
    world.Arm(kFighter, 3);
    world.WeaponSearch(kFighter).intercept[3] = 3;
    world.SetMine(4, 5, 1, 1 << 0);
    world.SetMine(13, 3, 1, 1 << 0);
    const std::vector<int> movers = {world.AddTroop(0, kRifles, 2, 2), world.AddTroop(0, kTank, 12, 6),
                                     world.AddTroop(0, kTank, 4, 5), world.AddTroop(0, kFighter, 1, 9)};
    // Own troops on hexes the movers reach: reachable, yet no destination.
    world.AddTroop(0, kRifles, 13, 6);
    world.AddTroop(0, kRifles, 3, 3);
    world.AddTroop(0, kRifles, 5, 6);
    world.AddTroop(1, kTank, 15, 5);
    world.AddTroop(1, kFighter, 19, 8);

    const auto allowed = [](int column, int row) { return (column + 2 * row) % 5 != 0; };
    struct Question {
        int costLimit;
        bool someRuledOut;
    };
    int found = 0, none = 0, passedOver = 0;
    for (int mover : movers)
        for (int movePoints : {4, 14})
            for (bool allowZone : {true, false})
                for (bool onDemand : {false, true}) {
                    SCOPED_TRACE("troop " + std::to_string(mover) + ", " + std::to_string(movePoints) + " points" +
                                 (allowZone ? ", zones allowed" : "") + (onDemand ? ", on demand" : ""));
                    QMRCMoveRange searched(world.Game()), asked(world.Game());
                    Compute(searched, mover, movePoints, false);
                    const Question questions[] = {{10000, false}, {movePoints / 2, false}, {10000, true}};
                    for (int row = -1; row <= 12; ++row)
                        for (int column = -1; column <= 24; ++column)
                            for (int radius : {-1, 0, 1, 3, 7})
                                for (const Question& q : questions) {
                                    // A fresh range for each question: one on demand goes on
                                    // only as far as the question needs.
                                    Compute(asked, mover, movePoints, onDemand);
                                    QMRCDestinationSearch search(searched, false);
                                    QMRCNearestDestinationSearch nearest(asked);
                                    search.allowZone = nearest.allowZone = allowZone;
                                    search.costLimit = nearest.costLimit = q.costLimit;
                                    if (q.someRuledOut) search.hexAllowed = nearest.hexAllowed = allowed;
                                    search.Run(column, row, radius);
                                    nearest.Run(column, row, radius);
                                    ASSERT_EQ(Text(search.resultColumn, search.resultRow),
                                              Text(nearest.resultColumn, nearest.resultRow))
                                        << "centre " << Text(column, row) << " radius " << radius << " limit "
                                        << q.costLimit << (q.someRuledOut ? ", some hexes ruled out" : "");
                                    ++(search.resultColumn < 0 ? none : found);
                                    // A reachable centre that is no destination was passed over.
                                    if (search.resultColumn >= 0 && searched.GetCost(column, row) >= 0 &&
                                        !searched.IsMarked(column, row))
                                        ++passedOver;
                                }
                }
    // Both answers came up often, and a reachable hex that is no destination too.
    EXPECT_GT(found, 1000);
    EXPECT_GT(none, 1000);
    EXPECT_GT(passedOver, 10);
}
