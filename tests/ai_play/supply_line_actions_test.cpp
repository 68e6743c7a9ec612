// Supply lines: an engineer in a region with an own depot heads out to join a cut-off own
// building to the supply line, only while supply lines are in play.
#include <gtest/gtest.h>

#include "action_fixture.h"

namespace {

const int kKindLinkSupplyLine = 33;
const int kTaskLinkSupplyLine = 29;
const int kDepotLand = 32, kSmallCityLand = 34;
const int kEngineering = 0x1000;
const int kRuleSupplyLine = 38;

class SupplyLineActions : public AiActionTest {
protected:
    int FindEngineer() {
        for (int p = 0; p < state->GetWeaponCount(); ++p) {
            const WeaponRecord& w = state->GetWeaponAt(p);
            if (w.altitude != 3 || !(w.flags & kEngineering)) continue;
            for (int i = 0; i < 5; ++i)
                if (w.HasArmament(*state, i) && w.GetArmamentKind(*state, i) == ArmamentEngineering && w.modes[w.defaultMode].ammunition[i] > 0)
                    return w.id;
        }
        return -1;
    }
};

TEST_F(SupplyLineActions, EngineerSetsOutToJoinACutOffBuilding) {
    struct Case {
        const char* name;
        int rule;
        bool cutOff;
        bool sets;
    };
    const Case cases[] = {
        {"cut-off city", 1, true, true},
        {"city on the line", 1, false, false},
        {"supply lines off", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int engineerWeapon = FindEngineer();
        ASSERT_GE(engineerWeapon, 0);
        SetRule(kRuleSupplyLine, c.rule);
        AddBuilding(2, 8, 0, kDepotLand);
        const int city = AddBuilding(12, 8, 0, kSmallCityLand);
        if (c.cutOff) state->mapContents.buildings[city].flags = 0;
        const int engineer = AddTroop(0, engineerWeapon, 4, 8, 3);
        RunKind(kKindLinkSupplyLine, engineer);
        const QMRCThinkTask task = Task(engineer);
        EXPECT_EQ(c.sets ? kTaskLinkSupplyLine : 0, task.kind);
        if (c.sets) EXPECT_EQ(city + 1, task.key);
    }
}

}  // namespace
