// Bridge building: an engineer beside a river that cuts the land in two lays a temporary
// bridge across it through the bridge command.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "game/rules/commands/QMRCCommandTargets.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/LandRecord.h"

namespace {

const int kKindBuildBridge = 24;
const int kTaskBuildBridge = 21;
const int kEngineering = 0x1000;
const int kTempBridgeLand = 53;

class BridgeBuilding : public AiActionTest {
protected:
    int FindEngineer() {
        for (int p = 0; p < state->GetWeaponCount(); ++p) {
            const WeaponRecord& w = state->GetWeaponAt(p);
            if (w.altitude != 3 || !(w.flags & kEngineering)) continue;
            for (int i = 0; i < 5; ++i)
                if (w.HasArmament(*state, i) && w.GetArmamentKind(*state, i) == ArmamentEngineering && w.modes[w.defaultMode].ammunition[i] >= 3)
                    return w.id;
        }
        return -1;
    }
};

TEST_F(BridgeBuilding, EngineerBridgesARiverThatCutsTheLand) {
    const int river = FindLandOfKind(LandKindDeepRiver);
    ASSERT_GE(river, 0);
    for (int row = 0; row < 16; ++row) state->mapContents.planes.Cell(8, row)->landType = static_cast<uint8_t>(river);
    ASSERT_TRUE(host->Commands().Targets().CanBridgeHex(8, 6));
    const int engineerWeapon = FindEngineer();
    ASSERT_GE(engineerWeapon, 0);
    const int engineer = AddTroop(0, engineerWeapon, 7, 6, 3);  // on the bank
    RunKind(kKindBuildBridge, engineer);
    const QMRCThinkTask task = Task(engineer);
    ASSERT_EQ(kTaskBuildBridge, task.kind);
    const int bridgeColumn = task.key & 0xFF, bridgeRow = (task.key >> 8) & 0xFF;
    EXPECT_EQ(8, bridgeColumn);
    // From the bank the bridge goes up at once; otherwise the engineer is on its way there.
    if (At(engineer) == (HexPos{task.column, task.row}))
        EXPECT_EQ(kTempBridgeLand, state->mapContents.planes.Cell(bridgeColumn, bridgeRow)->landType);
    else
        EXPECT_LT(GetHexDistance(At(engineer), HexPos{task.column, task.row}),
                  GetHexDistance(HexPos{7, 6}, HexPos{task.column, task.row}));
}

}  // namespace
