// The nearest destination search gives, for every centre and radius, the hex the destination
// search gives on the same range, among zones of control, known mines, own troops on reachable
// hexes, hexes the caller rules out and ties of ring and cost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCNearestDestinationSearch.h"
#include "game/rules/search/QMRCRangeHexSearches.h"
#include "destination_world.h"

using namespace fixture;

TEST(NearestDestination, FindsWhatTheDestinationSearchFindsForEveryCentreAndRadius) {
    RulesWorld world(PatchworkRows());
    const std::vector<int> movers = SetUpDestinationWorld(world);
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
                    ComputeDestinations(searched, mover, movePoints, false);
                    const Question questions[] = {{10000, false}, {movePoints / 2, false}, {10000, true}};
                    for (int row = -1; row <= 12; ++row)
                        for (int column = -1; column <= 24; ++column)
                            for (int radius : {-1, 0, 1, 3, 7})
                                for (const Question& q : questions) {
                                    // A fresh range for each question: one on demand goes on
                                    // only as far as the question needs.
                                    ComputeDestinations(asked, mover, movePoints, onDemand);
                                    QMRCDestinationSearch search(searched, false);
                                    QMRCNearestDestinationSearch nearest(asked);
                                    search.allowZone = nearest.allowZone = allowZone;
                                    search.costLimit = nearest.costLimit = q.costLimit;
                                    if (q.someRuledOut) search.hexAllowed = nearest.hexAllowed = allowed;
                                    search.Run(column, row, radius);
                                    nearest.Run(column, row, radius);
                                    ASSERT_EQ(HexText(search.resultColumn, search.resultRow),
                                              HexText(nearest.resultColumn, nearest.resultRow))
                                        << "centre " << HexText(column, row) << " radius " << radius << " limit "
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
