// Missile troops: a troop with a missile armament fires it, through the fire command, at an
// enemy in its missile's reach on some of its turns, and never without a target.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "gamedata/HexGeometry.h"
#include "game/rules/commands/QMRCCommandSelection.h"
#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/services/QMRCHeadlessWindowServices.h"

namespace {

const int kBallisticMissileVehicle = 331, kGroundMissileVehicle = 271, kTank = 191;
const int kKindLaunchMissile = 37;
const int kTries = 12;  // one chance in three each: all twelve miss about once in 130

int Ammunition(const TroopRecord& t) {
    int sum = 0;
    for (int slot = 0; slot < 5; ++slot) sum += t.ammo[slot];
    return sum;
}

class MissileActions : public AiActionTest {
protected:
    void SeeEverything() {
        // With the search rule off the whole map is seen, as at the start of a country's turn.
        if (state->sightingMap) QMRCFogOfWar::RebuildFogOfWar(host->Context());
    }
    // Runs the kind on fresh turns until the launcher's ammunition falls; answers the tries.
    int TriesUntilFired(int launcher) {
        const int before = Ammunition(*state->GetTroop(0, launcher));
        for (int i = 1; i <= kTries; ++i) {
            state->GetTroop(0, launcher)->flags &= ~TroopRecord::kActed;
            SeeEverything();
            RunKind(kKindLaunchMissile, launcher);
            if (Ammunition(*state->GetTroop(0, launcher)) < before) return i;
        }
        return 0;
    }
};

// Four enemy ground troops together are worth a missile.
TEST_F(MissileActions, FiresAtEnemiesGatheredInReachOnSomeTurns) {
    const int launcher = AddTroop(0, kBallisticMissileVehicle, 3, 8, 4);
    AddTroop(1, kTank, 9, 8, 10);
    for (int d = 0; d < 3; ++d) {
        HexPos n;
        GetHexNeighbor(n, 9, 8, d, 16, 16);
        AddTroop(1, kTank, n.column, n.row, 10);
    }
    ASSERT_GT(Ammunition(*state->GetTroop(0, launcher)), 0);
    EXPECT_GT(TriesUntilFired(launcher), 0);
}

// The marks on one hex whenever the rules had a hex redrawn or a move animated.
class HexMarkWatch : public QMRCHeadlessWindowServices {
public:
    HexMarkWatch(const QMRCGameState& state, HexPos hex) : state_(state), hex_(hex) {}
    void RedrawHex(int column, int row) override {
        Look();
        QMRCHeadlessWindowServices::RedrawHex(column, row);
    }
    void AnimateMove(const std::vector<HexPos>& hexes, int sound, uint16_t mark, bool keepMark) override {
        Look();
        QMRCHeadlessWindowServices::AnimateMove(hexes, sound, mark, keepMark);
    }
    uint16_t seen = 0;

private:
    void Look() { seen |= *const_cast<QMRCGameState&>(state_).mapContents.planes.Mark(hex_.column, hex_.row); }
    const QMRCGameState& state_;
    HexPos hex_;
};

// The launch is a command in place: the launcher is not highlighted as a troop setting out,
// neither while its missile flies nor after.
TEST_F(MissileActions, ALaunchLeavesTheLaunchersHexUnmarked) {
    const int launcher = AddTroop(0, kBallisticMissileVehicle, 3, 8, 4);
    AddTroop(1, kTank, 9, 8, 10);
    for (int d = 0; d < 3; ++d) {
        HexPos n;
        GetHexNeighbor(n, 9, 8, d, 16, 16);
        AddTroop(1, kTank, n.column, n.row, 10);
    }
    HexMarkWatch watch(*state, HexPos{3, 8});
    host->SetWindowServices(&watch);
    ASSERT_GT(TriesUntilFired(launcher), 0);
    host->SetWindowServices(nullptr);
    const uint16_t launchMarks = kMarkSelected | kMarkRouteStart;
    EXPECT_EQ(0, watch.seen & launchMarks) << std::hex << watch.seen;
    EXPECT_EQ(0, *state->mapContents.planes.Mark(3, 8) & launchMarks);
}

// Without a target worth it (a lone enemy), or with only a direct-fire missile (that one
// fights through the attack command).
TEST_F(MissileActions, HoldsFireWithoutATargetOrAMissileThatFlies) {
    const int launcher = AddTroop(0, kBallisticMissileVehicle, 3, 8, 4);
    AddTroop(1, kTank, 9, 8, 10);
    ASSERT_GT(Ammunition(*state->GetTroop(0, launcher)), 0);
    EXPECT_EQ(0, TriesUntilFired(launcher));

    const int direct = AddTroop(0, kGroundMissileVehicle, 3, 12, 4);
    AddTroop(1, kTank, 6, 12, 10);
    ASSERT_GT(Ammunition(*state->GetTroop(0, direct)), 0);
    EXPECT_EQ(0, TriesUntilFired(direct));
}

}  // namespace
