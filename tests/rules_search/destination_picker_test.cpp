// The destination picker gives, for every centre and radius, the hex a destination search run
// there on the same range gives, among zones of control, known mines and ties of ring and cost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCRangeHexSearches.h"
#include "gamedata/HexGeometry.h"
#include "destination_world.h"

using namespace fixture;

TEST(DestinationPicker, PicksWhatTheSearchFindsForEveryCentreAndRadius) {
    RulesWorld world(PatchworkRows());
    const std::vector<int> movers = SetUpDestinationWorld(world);
    world.AddTroop(0, kRifles, 13, 6);  // an own troop on a hex next to a mover
    world.AddTroop(1, kTank, 15, 5);
    world.AddTroop(1, kFighter, 19, 8);

    struct Mode {
        bool safe;
        bool allowZone;
    };
    const Mode modes[] = {{false, true}, {false, false}, {true, false}};
    int found = 0, none = 0;
    for (int mover : movers)
        for (int movePoints : {4, 14})
            for (const Mode& mode : modes)
                for (bool onDemand : {false, true}) {
                    SCOPED_TRACE("troop " + std::to_string(mover) + ", " + std::to_string(movePoints) + " points, " +
                                 (mode.safe ? "safe" : "") + (mode.allowZone ? "zones allowed" : "") +
                                 (onDemand ? ", on demand" : ""));
                    QMRCMoveRange searched(world.Game()), picked(world.Game());
                    ComputeDestinations(searched, mover, movePoints, false);
                    ComputeDestinations(picked, mover, movePoints, onDemand);
                    QMRCDestinationPicker picker(picked, mode.safe, mode.allowZone);
                    for (int row = -1; row <= 12; ++row)
                        for (int column = -1; column <= 24; ++column)
                            for (int radius : {-1, 0, 1, 3, 7, 30}) {
                                if (radius == 30 && (row + column) % 7 != 0) continue;
                                QMRCDestinationSearch search(searched, mode.safe);
                                search.allowZone = mode.allowZone;
                                search.Run(column, row, radius);
                                const HexPos pick = picker.Pick(column, row, radius);
                                ASSERT_EQ(HexText(search.resultColumn, search.resultRow), HexText(pick.column, pick.row))
                                    << "centre " << HexText(column, row) << " radius " << radius;
                                ++(search.resultColumn < 0 ? none : found);
                            }
                }
    // Both answers came up often.
    EXPECT_GT(found, 1000);
    EXPECT_GT(none, 1000);
}

TEST(DestinationPicker, NoHexCountsBeyondTheReachAndTheRadius) {
    RulesWorld world(std::vector<std::string>(6, std::string(40, '.')));
    const int tank = world.AddTroop(0, kTank, 2, 2);
    QMRCMoveRange range(world.Game());
    ComputeDestinations(range, tank, 5, true);
    const int reach = 5 + 2;  // the budget and the range's margin
    struct Case {
        int column;
        int radius;
        bool mayReach;
    };
    const Case cases[] = {{2 + reach + 4, 4, true}, {2 + reach + 5, 4, false}, {2 + reach, 0, true},
                          {2 + reach + 1, 0, false}, {2 + reach + 1, -3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(HexText(c.column, c.radius));
        EXPECT_EQ(c.mayReach, range.MayReachNear(c.column, 2, c.radius));
    }
    QMRCDestinationPicker picker(range, false, true);
    EXPECT_EQ(HexText(-1, -1), HexText(picker.Pick(2 + reach + 5, 2, 4).column, picker.Pick(2 + reach + 5, 2, 4).row));
    // Nearer, the start's own row is reached at the radius's edge.
    QMRCDestinationSearch search(range, false);
    search.allowZone = true;
    search.Run(2 + 5 + 4, 2, 4);
    ASSERT_GE(search.resultColumn, 0);
    EXPECT_EQ(HexText(search.resultColumn, search.resultRow),
              HexText(picker.Pick(2 + 5 + 4, 2, 4).column, picker.Pick(2 + 5 + 4, 2, 4).row));
}
