// The scenario's own victory conditions on a bundled scenario: blue (0) and yellow (3)
// against red (1) and green (2), each country's capital a victory target, and every country
// set to hold every target.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "game/rules/victory/QMRCGameStateVictoryHost.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "support/game_state_fixture.h"

namespace {

enum { kBlue = 0, kRed = 1, kGreen = 2, kYellow = 3 };
const uint8_t kDestructionTarget = 0x01, kTransportTroop = 0x02;
const uint8_t kInForce = 0x02;

class VictoryConditions : public LoadedGameTest {
public:  // the table's steps use the helpers and the state
    using LoadedGameTest::state;
    void SetUp() override {
        LoadedGameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadMap("map\\strait_crisis.v2s"));
        for (int c : {kBlue, kRed, kGreen, kYellow}) ASSERT_EQ(1, state->GetCountry(c).occupationCondition);
    }

    BuildingRecord& CapitalOf(int country) {
        for (BuildingRecord& b : state->mapContents.buildings)
            if (b.ownerAtStart == country + 1 && state->FindLand(b.landType)->kind == LandKindCapital) return b;
        ADD_FAILURE() << "no capital of " << country;
        return state->mapContents.buildings.front();
    }
    void Conditions(int country, int occupation, int destruction, int transport, int flags = 0) {
        CountryRecord& c = state->GetCountry(country);
        c.occupationCondition = static_cast<uint8_t>(occupation);
        c.destructionCondition = static_cast<uint8_t>(destruction);
        c.transportPercent = static_cast<uint8_t>(transport);
        c.conditionFlags = static_cast<uint8_t>(flags);
    }
    void ClearTargets() {
        QMRCMapPlanes& planes = state->mapContents.planes;
        for (int slot = 0; slot < planes.GetMapLabelCount(); ++slot)
            if (planes.IsMapLabelUsed(slot)) planes.GetMapLabel(slot)->objective = 0;
    }
    // Every troop of the country counts for a destruction goal.
    void MarkTroops(int country, uint8_t bits) {
        QMRCTroopTables& troops = state->mapContents.troops;
        for (int i = 0; i < troops.GetUsedCount(country); ++i)
            if (!troops.GetTroop(country, i)->IsEmpty()) troops.GetTroop(country, i)->condition |= bits;
    }
    // Destroys all but `keep` of the country's troops.
    void Destroy(int country, int keep = 0) {
        QMRCTroopTables& troops = state->mapContents.troops;
        for (int i = 0; i < troops.GetUsedCount(country); ++i) {
            TroopRecord* t = troops.GetTroop(country, i);
            if (t->IsEmpty()) continue;
            if (keep > 0) {
                --keep;
                continue;
            }
            std::memset(t, 0, sizeof(TroopRecord));
        }
    }
    TroopRecord& FirstTroop(int country) {
        QMRCTroopTables& troops = state->mapContents.troops;
        for (int i = 0; i < troops.GetUsedCount(country); ++i)
            if (troops.GetTroop(country, i)->IsOnMap()) return *troops.GetTroop(country, i);
        ADD_FAILURE() << "no troop of " << country;
        return *troops.GetTroop(country, 0);
    }
};

TEST_F(VictoryConditions, AGameIsWonWhenTheSetConditionsAreMet) {
    using Step = std::function<void(VictoryConditions&)>;
    struct Case {
        const char* name;
        Step prepare;   // before the game starts
        Step play;      // what happened since
        unsigned winners;  // countries with the conditions' result; none: the game goes on
        bool simpleMode;
    };
    auto none = [](VictoryConditions&) {};
    auto holdAll = [](VictoryConditions& t) {
        t.CapitalOf(kRed).owner = kBlue + 1;
        t.CapitalOf(kGreen).owner = kYellow + 1;
    };
    const unsigned blueSide = 1u << kBlue | 1u << kYellow;
    const Case cases[] = {
        {"nothing taken", none, none, 0, false},
        {"blue's side holds every target", none, holdAll, blueSide, false},
        {"an enemy still holds a target", none, [](VictoryConditions& t) { t.CapitalOf(kRed).owner = kBlue + 1; },
         0, false},
        {"one target is unowned",
         none,
         [](VictoryConditions& t) {
             t.CapitalOf(kRed).owner = kBlue + 1;
             t.CapitalOf(kGreen).owner = 0;
         },
         0, false},
        {"no conditions in simple mode", none, holdAll, 0, true},
        {"any enemy target taken", [](VictoryConditions& t) { t.Conditions(kBlue, 2, 0, 0); },
         [](VictoryConditions& t) { t.CapitalOf(kGreen).owner = kBlue + 1; }, blueSide, false},
        {"holding its own target is no taking",
         [](VictoryConditions& t) {
             t.Conditions(kBlue, 2, 0, 0);
             t.Conditions(kYellow, 0, 0, 0);
         },
         none, 0, false},
        {"every enemy destroyed",
         [](VictoryConditions& t) {
             t.Conditions(kBlue, 0, 1, 0);
             t.MarkTroops(kRed, kDestructionTarget);
             t.MarkTroops(kGreen, kDestructionTarget);
         },
         [](VictoryConditions& t) {
             t.Destroy(kRed);
             t.Destroy(kGreen);
         },
         blueSide, false},
        {"one enemy troop left",
         [](VictoryConditions& t) {
             t.Conditions(kBlue, 0, 1, 0);
             t.MarkTroops(kRed, kDestructionTarget);
             t.MarkTroops(kGreen, kDestructionTarget);
         },
         [](VictoryConditions& t) {
             t.Destroy(kRed);
             t.Destroy(kGreen, 1);
         },
         0, false},
        {"an enemy brought below its count",
         [](VictoryConditions& t) {
             t.Conditions(kBlue, 0, 2, 0);
             t.MarkTroops(kGreen, kDestructionTarget);
         },
         [](VictoryConditions& t) { std::memset(&t.FirstTroop(kGreen), 0, sizeof(TroopRecord)); }, blueSide, false},
        // Nothing marked to destroy or to hold: nothing is left between the country and its
        // goal, so it is met (a scenario gives its targets labels and marks).
        {"no troop marked for destruction",
         [](VictoryConditions& t) { t.Conditions(kBlue, 0, 1, 0); }, none, blueSide, false},
        {"an enemy with marked troops but none counted at the start",
         [](VictoryConditions& t) { t.Conditions(kBlue, 0, 1, 0); },
         [](VictoryConditions& t) { t.MarkTroops(kRed, kDestructionTarget); }, blueSide, false},
        {"no victory target on the map",
         [](VictoryConditions& t) {
             t.Conditions(kBlue, 1, 0, 0);
             for (int c : {kRed, kGreen, kYellow}) t.Conditions(c, 0, 0, 0);
             t.ClearTargets();
         },
         none, blueSide, false},
        {"no victory target, taking any",
         [](VictoryConditions& t) {
             t.Conditions(kBlue, 2, 0, 0);
             for (int c : {kRed, kGreen, kYellow}) t.Conditions(c, 0, 0, 0);
             t.ClearTargets();
         },
         none, 0, false},
        {"half the transport delivered",
         [](VictoryConditions& t) {
             t.Conditions(kBlue, 0, 0, 50);
             t.FirstTroop(kBlue).condition |= kTransportTroop;
         },
         [](VictoryConditions& t) {
             int members = t.FirstTroop(kBlue).CountMembers();
             t.state->sideCounters[0][kBlue] = static_cast<int16_t>((members + 1) / 2);
         },
         blueSide, false},
        {"less than half delivered",
         [](VictoryConditions& t) {
             t.Conditions(kBlue, 0, 0, 50);
             t.FirstTroop(kBlue).condition |= kTransportTroop;
             t.FirstTroop(kBlue).members[0] = 0;  // an odd count leaves no exact half
         },
         [](VictoryConditions& t) {
             int members = t.FirstTroop(kBlue).CountMembers();
             t.state->sideCounters[0][kBlue] = static_cast<int16_t>(members / 2);
         },
         0, false},
        {"cargo that left with a delivered troop is no delivery",
         [](VictoryConditions& t) {
             t.Conditions(kBlue, 0, 0, 50);
             t.FirstTroop(kBlue).condition |= kTransportTroop;
         },
         [](VictoryConditions& t) { t.state->GetCountry(kBlue).removedMembers = 1000; }, 0, false},
        {"one of two conditions met",
         [](VictoryConditions& t) {
             t.Conditions(kBlue, 1, 1, 0);
             t.Conditions(kYellow, 0, 0, 0);
             t.MarkTroops(kRed, kDestructionTarget);
         },
         holdAll, blueSide, false},
        {"one of two conditions met while all are in force",
         [](VictoryConditions& t) {
             t.Conditions(kBlue, 1, 1, 0, kInForce);
             t.Conditions(kYellow, 0, 0, 0);
             t.MarkTroops(kRed, kDestructionTarget);
         },
         holdAll, 0, false},
        {"both conditions met while all are in force",
         [](VictoryConditions& t) {
             t.Conditions(kBlue, 1, 1, 0, kInForce);
             t.Conditions(kYellow, 0, 0, 0);
             t.MarkTroops(kRed, kDestructionTarget);
         },
         [holdAll](VictoryConditions& t) {
             holdAll(t);
             t.Destroy(kRed);
         },
         blueSide, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        c.prepare(*this);
        state->StartGame();
        c.play(*this);

        QMRCTurnState turn;
        turn.currentCountry = kBlue;
        turn.phase = PhaseAction;
        turn.simpleMode = c.simpleMode;
        QMRCGameStateVictoryHost host(*state, turn);
        int flags = 0;
        const int over = CheckVictory(host, turn, flags, 0);
        EXPECT_EQ(c.winners ? 3 : 0, over);
        for (int country : {kBlue, kRed, kGreen, kYellow}) {
            int expected = c.winners >> country & 1 ? 3 : c.winners ? 103 : 0;
            EXPECT_EQ(expected, state->GetCountry(country).result) << "country " << country;
        }
    }
}

TEST_F(VictoryConditions, EveryCountryThatMetItsConditionsWinsAndTheCurrentOneComesFirst) {
    // Blue and red both take an enemy target: both meet their conditions.
    Conditions(kBlue, 2, 0, 0);
    Conditions(kRed, 2, 0, 0);
    state->StartGame();
    CapitalOf(kGreen).owner = kBlue + 1;
    CapitalOf(kYellow).owner = kRed + 1;
    for (int current : {kBlue, kRed}) {
        QMRCTurnState turn;
        turn.currentCountry = current;
        QMRCGameStateVictoryHost host(*state, turn);
        for (int c = 0; c < 4; ++c) state->GetCountry(c).result = 0;
        EXPECT_EQ(current, host.FindConditionWinner()) << current;
        EXPECT_EQ(3, state->GetCountry(kBlue).result);
        EXPECT_EQ(3, state->GetCountry(kRed).result);
    }
}

}  // namespace

namespace {

TEST_F(VictoryConditions, ACountryThatCanNoLongerDeliverItsTransportIsDefeated) {
    struct Case {
        const char* name;
        int percent;
        int delivered;     // members already delivered
        bool goalTroopLost;
        bool simpleMode;
        int result;  // blue's
    } const cases[] = {
        {"goal troop alive", 50, 0, false, false, 0},
        {"goal troop lost, nothing delivered", 50, 0, true, false, ResultTransportFailed},
        {"goal troop lost after delivering enough", 50, 100, true, false, ResultConditions},
        {"goal troop lost in simple mode", 50, 0, true, true, 0},
        {"no transport goal", 0, 0, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Conditions(kBlue, 0, 0, c.percent);
        TroopRecord& goal = FirstTroop(kBlue);
        goal.condition |= kTransportTroop;
        state->StartGame();
        state->sideCounters[0][kBlue] = static_cast<int16_t>(c.delivered);
        if (c.goalTroopLost) std::memset(&FirstTroop(kBlue), 0, sizeof(TroopRecord));

        QMRCTurnState turn;
        turn.currentCountry = kRed;
        turn.phase = PhaseAction;
        turn.simpleMode = c.simpleMode;
        QMRCGameStateVictoryHost host(*state, turn);
        int flags = ChangeTroopsMoved;
        const int over = CheckVictory(host, turn, flags, 0);
        const bool defeated = c.result == ResultTransportFailed;
        EXPECT_EQ(c.result, state->GetCountry(kBlue).result);
        EXPECT_EQ(defeated ? 2 : 1, state->GetCountry(kBlue).inGame);
        // Blue is the only user country: without it the game is over.
        EXPECT_EQ(c.result ? 3 : 0, over);
    }
}

}  // namespace
