// Making room: an infantry troop that can take a building this turn gets an own troop that
// stands on it to step aside first; a troop that has acted, or that could take the building
// itself, stays put.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "gamedata/LandRecord.h"

namespace {

const int kInfantry = 371, kTank = 191, kTowedGun = 251;
const int kKindCaptureInReach = 23;

class MakeRoom : public AiActionTest {};

TEST_F(MakeRoom, AnOwnTroopOnTheBuildingStepsAsideWhenItMay) {
    struct Case {
        const char* name;
        int blocker;
        bool blockerActed;
        bool stepsAside;
    };
    const Case cases[] = {
        {"a gun that may still act", kTowedGun, false, true},
        {"a gun that has acted", kTowedGun, true, false},
        {"a tank that could take the city itself", kTank, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int city = AddBuilding(6, 8, -1, FindLandOfKind(LandKindSmallCity));
        const int blocker = AddTroop(0, c.blocker, 6, 8, 10);
        if (c.blockerActed) state->GetTroop(0, blocker)->flags |= TroopRecord::kActed;
        const int infantry = AddTroop(0, kInfantry, 5, 8, 10);
        RunKind(kKindCaptureInReach, infantry);
        EXPECT_EQ(c.stepsAside, !(At(blocker) == (HexPos{6, 8})));
        EXPECT_EQ(c.stepsAside, At(infantry) == (HexPos{6, 8}));
        EXPECT_EQ(c.stepsAside ? 1 : 0, state->mapContents.buildings[city].owner);
    }
}

}  // namespace
