// Scouting: a scout watches a neutral building from a post while nothing else of its kind is
// near and enemies keep showing up, and otherwise looks at the blocks its country sees poorly.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "game/ai/actions/QMRCThinkActionsScout.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/LandRecord.h"

namespace {

const int kScoutVehicle = 221, kTank = 191;
const int kKindScout = 1;
const int kTurn = 10;

class ScoutActions : public AiActionTest {
protected:
    void SetUp() override {
        AiActionTest::SetUp();
        host->Turn().turn = kTurn;
    }
    int City() { return FindLandOfKind(LandKindSmallCity); }
};

TEST_F(ScoutActions, ScoutKeepsItsPostWhileItIsNeeded) {
    struct Case {
        const char* name;
        bool otherScoutNear;
        int lastSighting;  // the task's value
        bool enemyInSight;
        bool keeps;
        int valueAfter;
    };
    const Case cases[] = {
        {"just arrived", false, 0, false, true, kTurn},
        {"another scout two hexes away", true, 0, false, false, 0},
        {"two quiet turns", false, kTurn - 2, false, true, kTurn - 2},
        {"three quiet turns", false, kTurn - 3, false, false, 0},
        {"an enemy in sight after quiet turns", false, kTurn - 3, true, true, kTurn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        host->Turn().turn = kTurn;
        const int city = AddBuilding(8, 8, -1, City());
        const int scout = AddTroop(0, kScoutVehicle, 8, 5, 4);
        QMRCThinkTask post;
        post.kind = kTaskWatchBuilding;
        post.column = 8, post.row = 5, post.key = city + 1, post.value = c.lastSighting;
        post.Write(*state->GetTroop(0, scout));
        if (c.otherScoutNear) AddTroop(0, kScoutVehicle, 10, 5, 4);
        if (c.enemyInSight) AddTroop(1, kTank, 8, 2, 10);
        RunKind(kKindScout, scout);
        const QMRCThinkTask after = Task(scout);
        const bool kept = after.kind == kTaskWatchBuilding && after.column == 8 && after.row == 5 &&
                          At(scout) == (HexPos{8, 5});
        EXPECT_EQ(c.keeps, kept);
        if (c.keeps) { EXPECT_EQ(c.valueAfter, after.value); }
    }
}

TEST_F(ScoutActions, ScoutGoesToWatchANeutralBuildingOrElseToAPoorlySeenBlock) {
    for (bool building : {true, false}) {
        SCOPED_TRACE(building ? "a neutral city in another block" : "no building");
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int city = building ? AddBuilding(13, 13, -1, City()) : -1;
        const int scout = AddTroop(0, kScoutVehicle, 2, 2, 4);
        RunKind(kKindScout, scout);
        const QMRCThinkTask task = Task(scout);
        if (building) {
            EXPECT_EQ(kTaskWatchBuilding, task.kind);
            EXPECT_EQ(city + 1, task.key);
            EXPECT_GE(GetHexDistance(HexPos{task.column, task.row}, HexPos{13, 13}), 2);
            EXPECT_LT(GetHexDistance(At(scout), HexPos{13, 13}), GetHexDistance(HexPos{2, 2}, HexPos{13, 13}));
        } else {
            EXPECT_EQ(kTaskScoutBlock, task.kind);
            EXPECT_FALSE(task.key == 0 && task.value == 0);  // not its own block
            EXPECT_FALSE(At(scout) == (HexPos{2, 2}));
        }
    }
}

}  // namespace
