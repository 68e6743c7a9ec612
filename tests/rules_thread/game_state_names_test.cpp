// The rules as the windows reach them on the play state: through the host the starter has in
// play, a new one after a reset, and plain answers when there is none.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/commands/QMRCProductionSlots.h"
#include "playable_game_fixture.h"

namespace {

const int kTank = 191;
const int kInfantry = 371;
const int kMapWidth = 9, kMapHeight = 7;

class GameStateNames : public PlayableGameTest {
protected:
    void SetUp() override {
        PlayableGameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakePlainMap(kMapWidth, kMapHeight));
        for (int c = 0; c < 2; ++c) {
            SetUpCountry(c);
            state->GetCountry(c).troopLimit = 100;
            state->GetCountry(c).allianceMask = static_cast<uint8_t>(1 << c);
        }
    }

    int AddTroop(int side, int weaponId, int column, int row) {
        TroopWeapon w;
        EXPECT_TRUE(state->GetTroopWeapon(weaponId, w)) << weaponId;
        const int index = state->mapContents.troops.AddTroop(side, MakeTroop(weaponId, column, row));
        starter->Host().Context().occupancy.SetHexTroop(column, row, w.altitude, side + 1, index);
        return index;
    }

    void ActionPhase() {
        QMRCGameStateThreadHost& host = starter->Host();
        host.Turn().turn = 1;
        host.Turn().phase = PhaseAction;
        host.Turn().currentCountry = 0;
        host.Turn().viewingCountry = 0;
        host.PrepareCountryTurn(0);
    }
};

TEST_F(GameStateNames, TheRulesInPlayAreTheHostInPlayAndTheNewOneAfterAReset) {
    EXPECT_EQ(nullptr, state->Rules().Host());
    MakeStarter();
    const int tank = AddTroop(0, kTank, 2, 3);
    EXPECT_EQ(&starter->Host(), state->Rules().Host());
    auto add = [&] {
        state->Rules().Do([&](QMRCGameStateThreadHost& rules) { rules.Commands().Selection().AddTroopSelection(0, tank); });
    };
    auto held = [&] {
        return state->Rules().Ask(
            [&](QMRCGameStateThreadHost& rules) { return rules.Commands().Selection().IsTroopInSelection(tank); });
    };

    add();
    EXPECT_TRUE(starter->Host().Commands().Selection().IsTroopInSelection(tank));

    starter->ResetForNewGame();
    ASSERT_EQ(&starter->Host(), state->Rules().Host());
    // The new host's selection starts empty; the action changes that one, not the old one's.
    EXPECT_FALSE(held());
    add();
    EXPECT_TRUE(starter->Host().Commands().Selection().IsTroopInSelection(tank));
    EXPECT_TRUE(held());

    starter.reset();
    EXPECT_EQ(nullptr, state->Rules().Host());
    EXPECT_FALSE(held());
}

// With no rules in play a question answers plainly without reaching any rules, and an
// action changes nothing.
TEST_F(GameStateNames, WithNoRulesInPlayQuestionsAnswerPlainlyAndActionsDoNothing) {
    const int tank = state->mapContents.troops.AddTroop(0, MakeTroop(kTank, 2, 3));
    const QMRCRulesInPlay rules = state->Rules();
    ASSERT_EQ(nullptr, rules.Host());
    int reached = 0;

    struct Case {
        const char* name;
        std::function<int()> ask;
        int plain;
    };
    const Case cases[] = {
        {"a yes/no question", [&] { return rules.Ask([&](QMRCGameStateThreadHost&) { return ++reached > 0; }) ? 1 : 0; }, 0},
        {"a mask", [&] {
             return static_cast<int>(rules.Ask([&](QMRCGameStateThreadHost&) { return uint32_t{0xFF} + ++reached; }));
         }, 0},
        {"an index", [&] { return rules.Ask([&](QMRCGameStateThreadHost&) { return ++reached; }, -1); }, -1},
        {"a hex", [&] {
             return rules.Ask([&](QMRCGameStateThreadHost&) { return HexPos{++reached, 0}; }, HexPos{-1, -1}).column;
         }, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.plain, c.ask()) << c.name;

    std::vector<HexStackEntry> entries(1);
    rules.Do([&](QMRCGameStateThreadHost& host) { host.Context().occupancy.ListHexTroops(2, 3, entries); });
    EXPECT_EQ(1u, entries.size());  // left as it was
    rules.Do([&](QMRCGameStateThreadHost& host) {
        ++reached;
        host.Commands().Selection().SelectTroop(0, tank, false);
    });
    EXPECT_EQ(0, reached);
    EXPECT_TRUE(state->GetTroop(0, tank)->IsOnMap());
}

// With rules in play a question gets the rules' answer even where the caller names another
// for none.
TEST_F(GameStateNames, AQuestionWithRulesInPlayGetsTheRulesAnswer) {
    MakeStarter();
    const QMRCRulesInPlay rules = state->Rules();
    EXPECT_EQ(-1, rules.Ask([](QMRCGameStateThreadHost& host) { return host.Context().occupancy.FindPillboxAt(2, 3); }, 7));
}

TEST_F(GameStateNames, TheActingRangeIsRedrawnOnTheMarkLayer) {
    MakeStarter();
    const int tank = AddTroop(0, kTank, 2, 3);
    ActionPhase();
    QMRCCommandSelection& selection = starter->Host().Commands().Selection();
    selection.SelectTroop(0, tank, false);
    ASSERT_TRUE(selection.HasHexMarkB(3, 3));
    selection.ClearHexMarks(kMarkRangeBits);
    ASSERT_FALSE(selection.HasHexMarkB(3, 3));
    selection.RecomputeActingRange(0);
    EXPECT_TRUE(selection.HasHexMarkB(3, 3));  // a neighbour on plain land is in reach
}

TEST_F(GameStateNames, TheTroopTablesAnswerWithOrWithoutRules) {
    EXPECT_TRUE(state->AllTroopsHeld());  // no troops at all
    TroopRecord stored = MakeTroop(kTank, 2, 3);
    stored.serial = 3;
    stored.flags |= TroopRecord::kStored;
    const int s = state->mapContents.troops.AddTroop(0, stored);
    EXPECT_TRUE(state->AllTroopsHeld());
    TroopRecord standing = MakeTroop(kInfantry, 5, 1);
    standing.serial = 1;
    state->mapContents.troops.AddTroop(0, standing);
    EXPECT_FALSE(state->AllTroopsHeld());
    state->mapContents.troops.GetTroop(0, s)->flags &= static_cast<uint16_t>(~TroopRecord::kStored);
    EXPECT_FALSE(state->AllTroopsHeld());

    state->GetCountry(0).troopLimit = 5;
    state->GetCountry(1).troopLimit = 4;
    std::vector<int> free = {99};
    AssignFreeSerials(state->mapContents.troops, 0, state->GetTroopLimit(0), free);
    EXPECT_EQ((std::vector<int>{99, 2, 4, 5}), free);
    free.clear();
    AssignFreeSerials(state->mapContents.troops, 1, state->GetTroopLimit(1), free);  // a side without troops
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), free);
}

// A reinforcement that has not arrived yet will stand on the map by itself: as long as one
// waits, the troops are not all held (the stacking switch stays locked for it).
TEST_F(GameStateNames, AWaitingReinforcementIsNotHeld) {
    const struct {
        const char* what;
        uint16_t flags;
        bool held;
    } cases[] = {
        {"on its own", 0, false},
        {"aboard a carrier", TroopRecord::kCarried, true},
        {"stored in a building", TroopRecord::kStored, true},
    };
    TroopRecord waiting = MakeTroop(kTank, 2, 3);
    waiting.serial = 1;
    waiting.SetState(TroopRecord::kInCampaignPool);
    TroopRecord& troop = *state->mapContents.troops.GetTroop(1, state->mapContents.troops.AddTroop(1, waiting));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        troop.flags = c.flags;
        EXPECT_EQ(c.held, state->AllTroopsHeld());
    }
}

TEST_F(GameStateNames, TheMapCellsAnswerWithOrWithoutRules) {
    state->mapContents.planes.Cell(4, 2)->river = 0x04;
    state->mapContents.planes.Cell(1, 5)->river = 1 << MapCellRecord::kRiverKindShift;  // a kind, no sides
    EXPECT_TRUE(state->HexHasSpecialLand(4, 2));
    EXPECT_FALSE(state->HexHasSpecialLand(1, 5));
    EXPECT_FALSE(state->HexHasSpecialLand(kMapWidth, 0));  // off the map

    state->mapContents.planes.Cell(6, 1)->flags |= 1;
    state->mapContents.planes.Cell(2, 4)->flags |= 1;
    state->mapContents.planes.Cell(3, 4)->flags |= 2;
    std::vector<HexPos> marked = {{0, 0}};
    state->ListMarkedHexes(marked);
    ASSERT_EQ(3u, marked.size());
    EXPECT_EQ(6, marked[1].column);
    EXPECT_EQ(1, marked[1].row);
    EXPECT_EQ(2, marked[2].column);
    EXPECT_EQ(4, marked[2].row);
}

TEST_F(GameStateNames, APauseIsAskedWhileTheGameRunsAndAnsweredOnce) {
    state->RequestPause();
    EXPECT_FALSE(state->IsPauseRequested());  // no game running
    state->gameRunning = true;
    EXPECT_TRUE(state->IsPauseRequested());
    state->ReleasePause(3);
    EXPECT_FALSE(state->IsPauseRequested());
    EXPECT_EQ(3, state->pause.answer.load());
    state->gameRunning = false;
}

}  // namespace
