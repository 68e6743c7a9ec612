// Bridge building: an engineer beside a river that cuts the land in two lays a temporary
// bridge across it through the bridge command.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "game/rules/commands/QMRCCommandTargets.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/LandRecord.h"

namespace {

const int kKindBuildBridge = 24;
const int kTempBridgeLand = 53;

class BridgeBuilding : public AiActionTest {};

TEST_F(BridgeBuilding, EngineerBridgesARiverThatCutsTheLand) {
    const int river = FindLandOfKind(LandKindDeepRiver);
    ASSERT_GE(river, 0);
    for (int row = 0; row < 16; ++row) state->mapContents.planes.Cell(8, row)->landType = static_cast<uint8_t>(river);
    ASSERT_TRUE(host->Commands().Targets().CanBridgeHex(8, 6));
    const int engineerWeapon = FindEngineer(3);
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
