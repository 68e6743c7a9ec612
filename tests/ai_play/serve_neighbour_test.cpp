// Serving from beside: a supply truck with stock can serve an own troop on a neighbouring
// hex, and that troop has a serving neighbour; distance, an empty truck, a foreign troop
// and the hex asked about all decide.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "gamedata/HexGeometry.h"
#include "game/rules/supply/QMRCServeNeighbour.h"

namespace {

const int kSupplyTruck = 361, kTank = 191;

class ServeNeighbour : public AiActionTest {};

TEST_F(ServeNeighbour, ATruckServesOwnTroopsBesideTheHexAskedAbout) {
    struct Case {
        const char* what;
        int tankSide, tankColumn, tankRow;
        bool emptyTruck;
        int askColumn, askRow;  // where the truck is taken to stand
        bool serves;
    };
    const Case cases[] = {
        {"tank beside the truck", 0, 5, 4, false, 4, 4, true},
        {"tank two hexes away", 0, 6, 4, false, 4, 4, false},
        {"truck without stock", 0, 5, 4, true, 4, 4, false},
        {"foreign tank beside", 1, 5, 4, false, 4, 4, false},
        {"the truck asked about a hex beside the tank", 0, 6, 4, false, 5, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int truck = AddStocked(0, kSupplyTruck, 4, 4);
        ASSERT_GT(host->Context().troopRules.GetSupplyStock(0, truck), 0);
        if (c.emptyTruck) host->Context().troopRules.UseSupplyStock(0, truck, 1000000);
        const int tank = AddStocked(c.tankSide, kTank, c.tankColumn, c.tankRow);
        EXPECT_EQ(c.serves, rules::CanServeNeighbour(host->Context(), c.askColumn, c.askRow, 0, truck));
        // The tank's side of it: standing where it stands, is a truck of its own side beside it?
        const bool truckBeside = GetHexDistance(HexPos{4, 4}, HexPos{c.tankColumn, c.tankRow}) == 1;
        EXPECT_EQ(truckBeside && c.tankSide == 0 && !c.emptyTruck,
                  rules::HasServingNeighbour(host->Context(), c.tankColumn, c.tankRow, c.tankSide, tank));
    }
}

TEST_F(ServeNeighbour, ATroopNeverServesItself) {
    const int truck = AddStocked(0, kSupplyTruck, 4, 4);
    EXPECT_FALSE(rules::CanServeNeighbour(host->Context(), 4, 4, 0, truck));
    EXPECT_FALSE(rules::HasServingNeighbour(host->Context(), 5, 4, 0, truck)) << "its own hex is not a neighbour";
}

}  // namespace
