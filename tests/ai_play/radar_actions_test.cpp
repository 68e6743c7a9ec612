// Radar posts: a radar vehicle picks a post near an own building and goes there; at its post
// (in its post form) it stays while enemy aircraft came into sight within the last six turns,
// then changes back to move on.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "gamedata/HexGeometry.h"

namespace {

const int kFighter = 11;
const int kKindRadarPost = 21;
const int kRadarClass = 35;
const int kCapitalLand = 12;
const int kTravelForm = 191, kPostForm = 371;

class RadarActions : public AiActionTest {
protected:
    // A radar vehicle in its travel form and its post form, which sees farther up high (two
    // bundled ground weapons made into one here).
    bool FindRadar(int& travel, int& post) {
        travel = kTravelForm, post = kPostForm;
        auto t = state->EditWeapon(travel);
        auto p = state->EditWeapon(post);
        if (!t || !p) return false;
        t->unitClass = p->unitClass = kRadarClass;
        t->transformTarget = static_cast<uint16_t>(post + 1);
        p->transformTarget = static_cast<uint16_t>(travel + 1);
        t->sight[1] = 2;
        p->sight[1] = 8;
        return true;
    }
};

TEST_F(RadarActions, ChoosesAPostNearAnOwnBuildingAndHeadsThere) {
    int travel, post;
    ASSERT_TRUE(FindRadar(travel, post));
    const int capital = AddBuilding(10, 8, 0, kCapitalLand);
    const int radar = AddTroop(0, travel, 3, 8, 1);
    RunKind(kKindRadarPost, radar);
    const QMRCThinkTask task = Task(radar);
    ASSERT_EQ(kTaskRadarPost, task.kind);
    EXPECT_EQ(capital + 1, task.key);
    EXPECT_EQ(post, task.third);
    EXPECT_LE(GetHexDistance(HexPos{task.column, task.row}, HexPos{10, 8}), 4);
    EXPECT_LT(GetHexDistance(At(radar), HexPos{task.column, task.row}),
              GetHexDistance(HexPos{3, 8}, HexPos{task.column, task.row}));
}

TEST_F(RadarActions, StaysAtItsPostWhileEnemyAircraftComeIntoSight) {
    struct Case {
        const char* name;
        int settledTurnsAgo;
        bool enemyAircraft;
        bool stays;
    };
    const Case cases[] = {
        {"aircraft in sight after a long quiet", 10, true, true},
        {"six quiet turns", 6, false, true},
        {"seven quiet turns", 7, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        int travel, post;
        ASSERT_TRUE(FindRadar(travel, post));
        host->Turn().turn = 20;
        const int capital = AddBuilding(10, 8, 0, kCapitalLand);
        if (c.enemyAircraft) AddTroop(1, kFighter, 9, 6, 3);
        const int radar = AddTroop(0, post, 8, 8, 1);
        QMRCThinkTask task;
        task.kind = kTaskRadarPost;
        task.column = 8, task.row = 8;
        task.key = capital + 1;
        task.value = 20 - c.settledTurnsAgo;
        task.third = post;
        task.Write(*state->GetTroop(0, radar));
        RunKind(kKindRadarPost, radar);
        EXPECT_EQ(c.stays ? post : travel, state->GetTroop(0, radar)->weaponId);
        if (c.enemyAircraft) { EXPECT_EQ(20, Task(radar).value); }
        EXPECT_TRUE(At(radar) == (HexPos{8, 8}));
    }
}

}  // namespace
