// Temporary bridges: an engineer takes down a bridge that carries a valuable enemy from a hex
// beside it, through the destroy command.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "gamedata/HexGeometry.h"

namespace {

const int kTank = 191;
const int kKindDemolishBridge = 44;
const int kTempBridgeLand = 53;
const int kEngineering = 0x1000;
const int kRuleBuildingDestruction = 15;

class BridgeActions : public AiActionTest {
protected:
    int AddTempBridge(HexPos at, int durability) {
        ChangeMarkerRecord marker = {};
        marker.column = at.column;
        marker.row = at.row;
        marker.durability = static_cast<uint8_t>(durability);
        state->mapContents.changeMarkers.push_back(marker);
        state->mapContents.planes.Cell(at.column, at.row)->landType = kTempBridgeLand;
        return static_cast<int>(state->mapContents.changeMarkers.size()) - 1;
    }
};

TEST_F(BridgeActions, EngineerDemolishesABridgeCarryingAnEnemy) {
    struct Case {
        const char* name;
        bool rule, enemyOnBridge;
        int durability;  // the engineer's 10 live members take down at most 10
        bool demolishes;
    };
    const Case cases[] = {
        {"enemy on the bridge", true, true, 5, true},
        {"empty bridge", true, false, 5, false},
        {"bridge too strong", true, true, 11, false},
        {"destruction off", false, true, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetRule(kRuleBuildingDestruction, c.rule);
        WeaponRecord* tank = const_cast<WeaponRecord*>(state->FindWeapon(kTank));
        tank->flags |= kEngineering;
        tank->price = 100;  // ten members make a valuable target
        const HexPos bridge{7, 6};
        const int marker = AddTempBridge(bridge, c.durability);
        if (c.enemyOnBridge) AddTroop(1, kTank, bridge.column, bridge.row, 10);
        const int engineer = AddTroop(0, kTank, 4, 6, 10);
        RunKind(kKindDemolishBridge, engineer);
        const ChangeMarkerRecord* after = state->mapContents.GetChangeMarker(marker);
        const bool weakened = !after || after->durability < c.durability;
        EXPECT_EQ(c.demolishes, weakened);
        EXPECT_EQ(c.demolishes ? 1 : 3, GetHexDistance(At(engineer), bridge));
    }
}

}  // namespace
