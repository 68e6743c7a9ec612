// Going to the front: a troop reinforces the block where the enemy gathers; with no enemy in
// sight the middle of the nearest block with buildings still to be won; a troop approaches a
// foreign building where its side is weak, as many troops per building as its attitude allows.
#include <atomic>
#include <gtest/gtest.h>

#include <vector>

#include "action_fixture.h"
#include "game/ai/actions/QMRCThinkActionsFront.h"
#include "game/rules/services/QMRCComputerPlayer.h"
#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "gamedata/HexGeometry.h"

namespace {

const int kTank = 191;
const int kKindReinforce = 5;
const int kKindApproach = 11;
const int kCapitalLand = 31;
const int kTurn = 10;

// Country 0 has country 1 as its target; its searches measure toward country 1's capital.
class TargetsCountryOne : public QMRCComputerPlayer {
public:
    int PlayActionPhase(int, const std::atomic<bool>*) override { return 0; }
    void PlanProduction(int) override {}
    void UpdateStrategicMap(int) override {}
    int GetTargetCountry(int country) const override { return country == 0 ? 1 : 0; }
};
const int kSmallCityLand = 34;

class FrontActions : public AiActionTest {};

TEST_F(FrontActions, TroopReinforcesTheBlockWhereTheEnemyGathers) {
    for (int i = 0; i < 3; ++i) AddTroop(1, kTank, 12 + i, 12, 10);
    const int tank = AddTroop(0, kTank, 3, 3, 10);
    RunKind(kKindReinforce, tank);
    ASSERT_EQ(kTaskReinforce, Task(tank).kind);
    EXPECT_EQ(1 * 256 + 1, Task(tank).key);  // block (1, 1)
    EXPECT_LT(GetHexDistance(At(tank), HexPos{12, 12}), GetHexDistance(HexPos{3, 3}, HexPos{12, 12}));
}

// No enemy troop anywhere: the troop reinforces the nearest block with buildings still to
// be won, at the block's middle (here (11, 11)), not at the building in its corner.
struct NoFrontCase {
    const char* name;
    int owner;        // the far building's owner: -1 neutral
    bool reinforces;  // whether a task is written
};

class NoFrontInSight : public FrontActions, public ::testing::WithParamInterface<NoFrontCase> {};

TEST_P(NoFrontInSight, TroopReinforcesTheMiddleOfTheNearestBlockWithBuildingsToWin) {
    const NoFrontCase& c = GetParam();
    AddBuilding(3, 3, 0, kSmallCityLand);  // the troop's home city, in its own block
    const HexPos foreign{15, 15};
    AddBuilding(foreign.column, foreign.row, c.owner, kSmallCityLand);
    const int tank = AddTroop(0, kTank, 3, 3, 10);
    RunKind(kKindReinforce, tank);
    if (c.reinforces) {
        ASSERT_EQ(kTaskReinforce, Task(tank).kind);
        EXPECT_EQ(1 * 256 + 1, Task(tank).key);  // block (1, 1)
        EXPECT_LE(GetHexDistance(HexPos{Task(tank).column, Task(tank).row}, HexPos{11, 11}), 1);
    } else {
        EXPECT_NE(kTaskReinforce, Task(tank).kind);
        EXPECT_EQ((HexPos{3, 3}), At(tank));
    }
}

INSTANTIATE_TEST_SUITE_P(FrontActions, NoFrontInSight,
                         ::testing::Values(NoFrontCase{"NeutralCity", -1, true},
                                           NoFrontCase{"EnemyCity", 1, true},
                                           NoFrontCase{"OwnCity", 0, false}),
                         [](const ::testing::TestParamInfo<NoFrontCase>& info) { return info.param.name; });

// An enemy city within twice the move points; some own troops already approach it.
struct ApproachCase {
    const char* name;
    int attitude;
    int alreadyApproaching;
    bool approaches;
};

class Approach : public FrontActions {
protected:
    void SetUp() override {
        FrontActions::SetUp();
        host->SetComputerPlayer(&player);
        host->Turn().turn = kTurn;
        AddBuilding(14, 14, 1, kCapitalLand);
        state->GetCountry(1).hqColumn = 14;
        state->GetCountry(1).hqRow = 14;
        // With the search rule off the whole map is seen, as at the start of a country's turn.
        if (state->sightingMap) QMRCFogOfWar::RebuildFogOfWar(host->Context());
    }
    void TearDown() override {
        host->SetComputerPlayer(nullptr);
        FrontActions::TearDown();
    }
    TargetsCountryOne player;
};

class ApproachBuilding : public Approach, public ::testing::WithParamInterface<ApproachCase> {};

TEST_P(ApproachBuilding, TroopsApproachUpToTheAttitudesLimit) {
    const ApproachCase& c = GetParam();
    const HexPos city{9, 4};
    const int building = AddBuilding(city.column, city.row, 1, kSmallCityLand);
    for (int i = 0; i < c.alreadyApproaching; ++i) {
        const int other = AddTroop(0, kTank, 1 + i, 12, 10);
        QMRCThinkTask task;
        task.kind = kTaskApproach;
        task.key = building + 1;
        task.value = kTurn;
        task.Write(*state->GetTroop(0, other));
    }
    const int tank = AddTroop(0, kTank, 3, 4, 10);
    RunKind(kKindApproach, tank, c.attitude);
    if (c.approaches) {
        ASSERT_EQ(kTaskApproach, Task(tank).kind);
        EXPECT_EQ(building + 1, Task(tank).key);
        EXPECT_EQ(kTurn, Task(tank).value);  // the turn it was set
        EXPECT_LT(GetHexDistance(At(tank), city), GetHexDistance(HexPos{3, 4}, city));
    } else {
        EXPECT_FALSE(Task(tank).kind == kTaskApproach && Task(tank).key == building + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(FrontActions, ApproachBuilding,
                         ::testing::Values(ApproachCase{"Alone", 0, 0, true},
                                           ApproachCase{"OffenceBelowItsLimit", 0, 1, true},
                                           ApproachCase{"OffenceAtItsLimit", 0, 2, false},
                                           ApproachCase{"DefenceBelowItsLimit", 1, 3, true},
                                           ApproachCase{"BalancedAtItsLimit", 2, 6, false}),
                         [](const ::testing::TestParamInfo<ApproachCase>& info) { return info.param.name; });

// The troop sets out for a city that has room for it, whichever the search lists first; a
// lone city far from the enemy capital is taken as well.
TEST_F(Approach, TroopSetsOutForACityWithRoomForIt) {
    const struct {
        const char* name;
        HexPos tank;
        std::vector<HexPos> cities;
        int full;  // the city with no room left, and then the capital neither; -1 none
        int chosen;
    } cases[] = {
        {"first of two full", {3, 4}, {{9, 4}, {9, 6}}, 0, 1},
        {"second of two full", {3, 4}, {{9, 4}, {9, 6}}, 1, 0},
        {"lone city", {1, 0}, {{6, 0}}, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        std::vector<int> buildings;
        for (const HexPos& city : c.cities) buildings.push_back(AddBuilding(city.column, city.row, 1, kSmallCityLand));
        std::vector<int> fullKeys;
        // The enemy capital is the fixture's first building.
        if (c.full >= 0) fullKeys = {1, buildings[c.full] + 1};
        for (size_t k = 0; k < fullKeys.size(); ++k)
            for (int i = 0; i < QMRCThinkActionApproachBuilding::Limit(0); ++i) {
                const int other = AddTroop(0, kTank, 1 + i, 11 + static_cast<int>(k), 10);
                QMRCThinkTask task;
                task.kind = kTaskApproach;
                task.key = fullKeys[k];
                task.value = kTurn;
                task.Write(*state->GetTroop(0, other));
            }
        const int tank = AddTroop(0, kTank, c.tank.column, c.tank.row, 10);
        RunKind(kKindApproach, tank, 0);
        EXPECT_EQ(kTaskApproach, Task(tank).kind);
        EXPECT_EQ(buildings[c.chosen] + 1, Task(tank).key);
    }
}

// A task lasts four turns for an offensive country; then the troop turns to another building
// (here the enemy capital).
TEST_F(Approach, AnApproachLastsItsTurnsOnly) {
    const struct {
        int age;
        bool kept;
    } cases[] = {{1, true}, {3, true}, {4, false}};
    for (const auto& c : cases) {
        const int building = AddBuilding(9, 4 + c.age, 1, kSmallCityLand);
        const int tank = AddTroop(0, kTank, 3, 4 + c.age, 10);
        QMRCThinkTask task;
        task.kind = kTaskApproach;
        task.key = building + 1;
        task.value = kTurn - c.age;  // the turn it was set
        task.Write(*state->GetTroop(0, tank));
        RunKind(kKindApproach, tank, 0);
        const QMRCThinkTask after = Task(tank);
        EXPECT_EQ(c.kept, after.key == building + 1 && after.value == kTurn - c.age) << "set " << c.age << " turns ago";
        EXPECT_EQ(kTaskApproach, after.kind);
    }
}

}  // namespace
