// Supply lines: an engineer in a region with an own depot heads out to join a cut-off own
// building (one in ruins too) to the supply line, only while supply lines are in play.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "gamedata/HexGeometry.h"

namespace {

const int kKindLinkSupplyLine = 33;
const int kDepotLand = 32, kSmallCityLand = 34;
const int kRuleSupplyLine = 38;

class SupplyLineActions : public AiActionTest {};

TEST_F(SupplyLineActions, EngineerSetsOutToJoinACutOffBuilding) {
    struct Case {
        const char* name;
        int rule;
        bool cutOff;
        bool ruined;
        bool sets;
    };
    const Case cases[] = {
        {"cut-off city", 1, true, false, true},
        {"cut-off city in ruins", 1, true, true, true},
        {"city on the line", 1, false, false, false},
        {"supply lines off", 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int engineerWeapon = FindEngineer(1);
        ASSERT_GE(engineerWeapon, 0);
        SetRule(kRuleSupplyLine, c.rule);
        AddBuilding(2, 8, 0, kDepotLand);
        const int city = AddBuilding(12, 8, 0, kSmallCityLand);
        if (c.cutOff) state->mapContents.buildings[city].flags = 0;
        if (c.ruined) state->mapContents.buildings[city].destroyed = 1;
        const int engineer = AddTroop(0, engineerWeapon, 4, 8, 3);
        RunKind(kKindLinkSupplyLine, engineer);
        const QMRCThinkTask task = Task(engineer);
        EXPECT_EQ(c.sets ? kTaskLinkSupplyLine : 0, task.kind);
        if (c.sets) { EXPECT_EQ(city + 1, task.key); }
    }
}

// Once set out, the engineer ends its action every turn: it walks to the start of the route
// and from there builds the road on toward the cut-off building.
TEST_F(SupplyLineActions, EngineerWalksToTheRouteThenBuildsTowardTheBuilding) {
    const int engineerWeapon = FindEngineer(1);
    ASSERT_GE(engineerWeapon, 0);
    SetRule(kRuleSupplyLine, 1);
    AddBuilding(2, 8, 0, kDepotLand);
    const int city = AddBuilding(12, 8, 0, kSmallCityLand);
    state->mapContents.buildings[city].flags = 0;
    const int engineer = AddStocked(0, engineerWeapon, 4, 8);
    RunKind(kKindLinkSupplyLine, engineer);
    const QMRCThinkTask planned = Task(engineer);
    ASSERT_EQ(kTaskLinkSupplyLine, planned.kind);
    const HexPos start{planned.column, planned.row};
    bool reachedStart = false;
    for (int turn = 0; turn < 8 && !reachedStart; ++turn) {
        SCOPED_TRACE(turn);
        state->GetTroop(0, engineer)->flags &= ~TroopRecord::kActed;
        RunKind(kKindLinkSupplyLine, engineer);
        EXPECT_TRUE(state->GetTroop(0, engineer)->HasFlag(TroopRecord::kActed));
        EXPECT_TRUE(lastFinished) << "the runner counts the engineer done";
        reachedStart = Task(engineer).value == 1;
    }
    ASSERT_TRUE(reachedStart);
    // Standing on the start it went on building toward the city, and goes on the next turn.
    const HexPos cityHex{12, 8};
    const int after = GetHexDistance(At(engineer), cityHex);
    EXPECT_LT(after, GetHexDistance(start, cityHex));
    state->GetTroop(0, engineer)->flags &= ~TroopRecord::kActed;
    RunKind(kKindLinkSupplyLine, engineer);
    EXPECT_TRUE(state->GetTroop(0, engineer)->HasFlag(TroopRecord::kActed));
    EXPECT_TRUE(lastFinished);
    EXPECT_LT(GetHexDistance(At(engineer), cityHex), after);
}

}  // namespace
