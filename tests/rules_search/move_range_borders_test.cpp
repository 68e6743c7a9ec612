// Closed territory borders in movement ranges: a border either hex closes bars the crossing
// both ways, and the passes go round it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/movement/QMRCMoveRange.h"
#include "gamedata/MapCellRecord.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

const int kClosedBorder = 3;  // the border kind that closes a territory border
const int kEast = 3;

// Closes the east border of the hex, where its territory meets the next one.
void CloseEastBorder(RulesWorld& world, int column, int row) {
    world.Game().map.planes.Occupancy(column, row)->territoryBorder |= 1 << kEast;
    world.Game().map.planes.Cell(column, row)->SetBorderKind(kEast, kClosedBorder);
}

}  // namespace

TEST(MoveRangeBorders, AClosedBorderBarsTheCrossingFromEitherSide) {
    struct Case {
        const char* name;
        int rows;
        HexPos start;
        std::vector<int> expected;  // row 0's costs
    };
    // The east border of (3, 0) is closed: from the west it is the hex's own side, from the
    // east the neighbour's; with a second row open the pass goes round below.
    const Case cases[] = {
        {"from the west, one row", 1, {1, 0}, {1, 0, 1, 2, -1, -1, -1, -1}},
        {"from the east, one row", 1, {6, 0}, {-1, -1, -1, -1, 2, 1, 0, 1}},
        {"from the west, round below", 2, {1, 0}, {1, 0, 1, 2, 4, 5, 6, 7}},
        {"from the east, round below", 2, {6, 0}, {7, 6, 5, 4, 2, 1, 0, 1}},
    };
    for (const Case& test : cases) {
        RulesWorld world(std::vector<std::string>(test.rows, std::string(8, '.')));
        CloseEastBorder(world, 3, 0);
        for (const bool onDemand : {false, true}) {
            for (const bool safePass : {false, true}) {
                SCOPED_TRACE(std::string(test.name) + (onDemand ? ", on demand" : ", in full") +
                             (safePass ? ", safe pass" : ""));
                QMRCMoveRange range(world.Game());
                range.InitAtHex(0, test.start.column, test.start.row, kVehicleMove, 3);
                range.movePoints = 12;
                range.passOnDemand = onDemand ? 1 : 0;
                range.safePass = safePass ? 1 : 0;
                range.Compute();
                std::vector<int> costs;
                for (int column = 0; column < 8; ++column) costs.push_back(range.GetCost(column, 0));
                EXPECT_EQ(test.expected, costs);
            }
        }
    }
}
