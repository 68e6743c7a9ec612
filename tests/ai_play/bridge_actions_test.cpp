// Temporary bridges: an engineer takes down a bridge that carries a valuable enemy from a hex
// beside it, through the destroy command.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "gamedata/HexGeometry.h"

namespace {

const int kTank = 191;
const int kKindDemolishBridge = 44, kKindBombBridge = 45;
const int kTempBridgeLand = 53;
const int kEngineering = 0x1000;
const int kRuleBuildingDestruction = 15, kRuleSupplyCosts = 8;

class BridgeActions : public AiActionTest {
protected:
    // A bridge's shape (the cell's image) gives its open sides; -1 keeps the plain land's.
    int AddTempBridge(HexPos at, int durability, int shape = -1) {
        ChangeMarkerRecord marker = {};
        marker.column = at.column;
        marker.row = at.row;
        marker.durability = static_cast<uint8_t>(durability);
        state->mapContents.changeMarkers.push_back(marker);
        MapCellRecord* cell = state->mapContents.planes.Cell(at.column, at.row);
        cell->landType = kTempBridgeLand;
        if (shape >= 0) cell->image = static_cast<int16_t>(shape);
        return static_cast<int>(state->mapContents.changeMarkers.size()) - 1;
    }
    // The durability of the bridge on the hex; -1 once it is gone.
    int BridgeDurabilityAt(HexPos at) const {
        for (const ChangeMarkerRecord& m : state->mapContents.changeMarkers)
            if (m.column == at.column && m.row == at.row) return m.durability;
        return -1;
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
        {
            auto tank = state->EditWeapon(kTank);
            tank->flags |= kEngineering;
            tank->price = 100;  // ten members make a valuable target
        }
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

// Kind 44 with no bridge carrying a valuable enemy: an engineer takes down a bridge whose open
// side meets a neighbour that is not open towards it, as the two hexes of a bridge laid in one
// line over a wide river do (each sees the other's side two steps round, not the facing one).
TEST_F(BridgeActions, EngineerTurnsToABridgeWithAnUnmatchedSide) {
    const int kWestEast = 2;  // open to the west and the east
    const HexPos west{7, 6}, east{8, 6}, carrying{3, 8};
    struct Case {
        const char* name;
        bool pair;  // a second bridge hex east of the first
        int durability;
        bool enemyBridge;  // a bridge beside the engineer carries a valuable enemy as well
        bool pairTakenDown, enemyBridgeTakenDown;
    };
    const Case cases[] = {
        {"two bridge hexes in a line", true, 5, false, true, false},
        {"one bridge hex between plain land", false, 5, false, false, false},
        {"two bridge hexes too strong", true, 11, false, false, false},
        {"a bridge carrying an enemy goes first", true, 5, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetRule(kRuleBuildingDestruction, 1);
        {
            auto tank = state->EditWeapon(kTank);
            tank->flags |= kEngineering;
            tank->price = 100;  // ten members make a valuable target
        }
        AddTempBridge(west, c.durability, kWestEast);
        if (c.pair) AddTempBridge(east, c.durability, kWestEast);
        if (c.enemyBridge) {
            AddTempBridge(carrying, c.durability, kWestEast);
            AddTroop(1, kTank, carrying.column, carrying.row, 10);
        }
        const int engineer = AddTroop(0, kTank, 4, 6, 10);
        RunKind(kKindDemolishBridge, engineer);
        const bool pairDown = BridgeDurabilityAt(west) < c.durability || (c.pair && BridgeDurabilityAt(east) < c.durability);
        EXPECT_EQ(c.pairTakenDown, pairDown);
        if (c.enemyBridge) {
            EXPECT_EQ(c.enemyBridgeTakenDown, BridgeDurabilityAt(carrying) < c.durability);
        }
        if (!c.pairTakenDown && !c.enemyBridgeTakenDown) {
            EXPECT_EQ((HexPos{4, 6}), At(engineer));
        }
    }
}

// Kind 45: a bomber takes down a bridge carrying a valuable enemy from a hex within its
// armament's range, through the destroy command. It looks as far as that range, and further by
// its move points only when the armament is usable while moving; not while destruction is off,
// not a bridge stronger than its bombs, and not with a dear armament while supply costs funds.
TEST_F(BridgeActions, BomberBombsABridgeCarryingAnEnemy) {
    const int kBomber = 51;
    const HexPos start{2, 6}, nextTo{3, 6}, farOff{9, 6};
    struct Case {
        const char* name;
        HexPos bridge;
        bool whileMoving;
        bool rule, enemyOnBridge, supplyCosts;
        int shotPrice;
        int extraDurability;  // above what the bomber's load takes down
        bool bombs;
    };
    const Case cases[] = {
        {"enemy on a bridge beside", nextTo, false, true, true, false, 50, 0, true},
        {"far bridge, bombs usable while moving", farOff, true, true, true, false, 50, 0, true},
        {"far bridge, bombs not usable while moving", farOff, false, true, true, false, 50, 0, false},
        {"empty bridge", nextTo, false, true, false, false, 50, 0, false},
        {"bridge too strong", nextTo, false, true, true, false, 50, 1, false},
        {"destruction off", nextTo, false, false, true, false, 50, 0, false},
        {"cheap bombs while supply costs", nextTo, false, true, true, true, 10, 0, true},
        {"dear bombs while supply costs", nextTo, false, true, true, true, 11, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetRule(kRuleBuildingDestruction, c.rule);
        SetRule(kRuleSupplyCosts, c.supplyCosts);
        state->EditWeapon(kTank)->price = 100;  // ten members make a valuable target
        const int bomber = AddStocked(0, kBomber, start.column, start.row);
        const WeaponRecord* w = state->FindWeapon(kBomber);
        const int slot = host->Commands().Values().FindUsableWeaponSlot(0, bomber, 0, 0);
        ASSERT_GE(slot, 0);
        {
            auto bomb = state->EditArmament(w->slots[slot].armament);
            bomb->shotPrice = static_cast<uint16_t>(c.shotPrice);
            bomb->flags = static_cast<uint16_t>(c.whileMoving ? bomb->flags | kArmamentWhileMoving
                                                              : bomb->flags & ~kArmamentWhileMoving);
        }
        const int load = w->GetArmamentBuildingValue(*state, slot) * state->GetTroop(0, bomber)->CountMembers();
        ASSERT_GT(load, 0);
        ASSERT_LE(load + c.extraDurability, 255);
        const int durability = load + c.extraDurability;
        const int marker = AddTempBridge(c.bridge, durability);
        if (c.enemyOnBridge) AddTroop(1, kTank, c.bridge.column, c.bridge.row, 10);
        RunKind(kKindBombBridge, bomber);
        const ChangeMarkerRecord* after = state->mapContents.GetChangeMarker(marker);
        const bool weakened = !after || after->durability < durability;
        EXPECT_EQ(c.bombs, weakened);
        if (c.bombs) {
            EXPECT_LE(GetHexDistance(At(bomber), c.bridge), w->GetArmamentRange(*state, slot));
            EXPECT_FALSE(At(bomber) == c.bridge);
        } else {
            EXPECT_EQ(start, At(bomber));
        }
    }
}

}  // namespace
