// What the computer player reads of the game: every draw advances the game's random pool, a
// country's capital is its stored headquarters hex, and the developer's consistency report
// names the troops that hexes and buildings lose track of.
#include <gtest/gtest.h>

#include <string>

#include "action_fixture.h"
#include "game/ai/QMRCGhostTroopCheck.h"
#include "game/ai/QMRCThinkProc.h"
#include "game/rules/board/QMRCRulesAccess.h"

namespace {

const int kTank = 191;

class ThinkWorld : public AiActionTest {};

TEST_F(ThinkWorld, EveryDrawAdvancesThePool) {
    struct Case {
        int lo, hi;
    };
    const Case cases[] = {{0, 1}, {0, 0}, {5, 5}, {3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
        const int before = state->randomPool.Position();
        const int value = world->Random(c.lo, c.hi);
        EXPECT_EQ(before + 1, state->randomPool.Position());
        EXPECT_GE(value, c.lo);
        EXPECT_LE(value, std::max(c.lo, c.hi));
    }
}

TEST_F(ThinkWorld, ATargetPickedFromANearPoolOfOneStillDraws) {
    state->options.sleepTime = 0;
    SetUpCountry(2, PlayerComputer);
    state->GetCountry(2).allianceMask = 4;
    // Country 1's capital lies 3 hexes from country 0's, country 2's far away.
    const HexPos capitals[] = {{2, 2}, {5, 2}, {14, 14}};
    for (int c = 0; c < 3; ++c) {
        AddBuilding(capitals[c].column, capitals[c].row, c, rules::kLandTypeHqBuilding);
        state->GetCountry(c).hqColumn = static_cast<uint16_t>(capitals[c].column);
        state->GetCountry(c).hqRow = static_cast<uint16_t>(capitals[c].row);
    }
    QMRCThinkProc turn(*context, 0);
    const int before = state->randomPool.Position();
    turn.ChooseTargetCountry();
    EXPECT_EQ(1, state->GetCountry(0).targetCountry);
    EXPECT_EQ(before + 2, state->randomPool.Position()) << "the threshold, then the pick among one";
}

TEST_F(ThinkWorld, TheCapitalIsTheStoredHeadquartersHex) {
    struct Case {
        const char* name;
        int side;
        bool hqBuilding;
        HexPos expected;
    };
    const Case cases[] = {
        {"a headquarters building on the hex", 0, true, {3, 4}},
        {"the headquarters fell: the stored hex all the same", 0, false, {3, 4}},
        {"the civilian side: the map centre", 8, false, {8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        state->GetCountry(0).hqColumn = 3;
        state->GetCountry(0).hqRow = 4;
        if (c.hqBuilding) AddBuilding(3, 4, 0, rules::kLandTypeHqBuilding);
        const HexPos capital = world->CapitalHex(c.side);
        EXPECT_EQ(c.expected.column, capital.column);
        EXPECT_EQ(c.expected.row, capital.row);
    }
}

TEST_F(ThinkWorld, TheConsistencyReportNamesLostTroops) {
    struct Case {
        const char* name;
        int fault;  // 0 none, 1 hex slot cleared, 2 another troop in the slot, 3 a hex names a lost troop
        const char* expected;  // a part of the report; "" for an empty one
    };
    const Case cases[] = {
        {"all consistent", 0, ""},
        {"a troop its hex does not hold", 1, "幽霊部隊!!"},
        {"a troop whose hex holds another", 2, "幽霊部隊(他の部隊がいる,"},
        {"a hex naming a troop that is gone", 3, "座標の部隊情報に幽霊部隊あり"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int tank = AddTroop(0, kTank, 4, 4, 10);
        const int other = AddTroop(1, kTank, 9, 9, 10);
        const int layer = state->FindWeapon(kTank)->altitude;
        if (c.fault == 1) host->Context().occupancy.SetHexTroop(4, 4, layer, 0, 0);
        if (c.fault == 2) host->Context().occupancy.SetHexTroop(4, 4, layer, 2, other);
        if (c.fault == 3) state->GetTroop(1, other)->SetState(TroopRecord::kEmpty);
        const std::string report = CollectGhostTroops(*world);
        if (*c.expected == 0) {
            EXPECT_EQ("", report);
        } else {
            EXPECT_NE(std::string::npos, report.find(c.expected)) << report;
        }
        (void)tank;
    }
}

}  // namespace
