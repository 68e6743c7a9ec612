// The rules' services as the windows reach them on the game state: through the host the
// starter has in play, a new one after a reset, and plain answers when there is none.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/supply/QMRCServeNeighbour.h"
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

TEST_F(GameStateNames, TheNamesReachTheHostInPlayAndTheNewOneAfterAReset) {
    EXPECT_EQ(nullptr, state->RulesInPlay());
    MakeStarter();
    const int tank = AddTroop(0, kTank, 2, 3);
    EXPECT_EQ(&starter->Host(), state->RulesInPlay());

    state->AddTroopSelection(0, tank);
    EXPECT_TRUE(starter->Host().Commands().Selection().IsTroopInSelection(tank));

    starter->ResetForNewGame();
    ASSERT_EQ(&starter->Host(), state->RulesInPlay());
    // The new host's selection starts empty; the name changes that one, not the old one's.
    EXPECT_FALSE(state->IsTroopInSelection(tank));
    state->AddTroopSelection(0, tank);
    EXPECT_TRUE(starter->Host().Commands().Selection().IsTroopInSelection(tank));
    EXPECT_TRUE(state->IsTroopInSelection(tank));

    starter.reset();
    EXPECT_EQ(nullptr, state->RulesInPlay());
    EXPECT_FALSE(state->IsTroopInSelection(tank));
}

// With no rules in play every name answers plainly and changes nothing.
TEST_F(GameStateNames, WithNoRulesInPlayTheNamesAnswerPlainly) {
    const int tank = state->mapContents.troops.AddTroop(0, MakeTroop(kTank, 2, 3));
    ASSERT_EQ(nullptr, state->RulesInPlay());

    struct Case {
        const char* name;
        std::function<int()> ask;
        int plain;
    };
    const Case cases[] = {
        {"CanTroopAct", [&] { return state->CanTroopAct(0, tank, true) ? 1 : 0; }, 0},
        {"GetCommandMaskInPlace", [&] { return static_cast<int>(state->GetCommandMaskInPlace(0, tank, 2, 3)); }, 0},
        {"HasHexTroop", [&] { return state->HasHexTroop(2, 3, 3) ? 1 : 0; }, 0},
        {"FindPillboxAt", [&] { return state->FindPillboxAt(2, 3); }, -1},
        {"GetDistanceFromCapital", [&] { return state->GetDistanceFromCapital(0, 0, 2, 3); }, -1},
        {"GetResultCountry", [&] { return state->GetResultCountry(); }, -1},
        {"LaunchMissileFromBuilding", [&] { return state->LaunchMissileFromBuilding(2, 3); }, -1},
        {"ProduceTroop", [&] { return state->ProduceTroop(2, 3, 0, kTank, 1, false, -1); }, -1},
        {"UndoWaypoint", [&] { return state->UndoWaypoint().column; }, -1},
        {"GetCapitalHex", [&] {
             int column = 0, row = 0;
             state->GetCapitalHex(0, column, row);
             return column;
         }, -1},
        {"GetSelectionCount", [&] { return state->GetSelectionCount(); }, 0},
        {"GetSelectedTroop", [&] {
             int index = 5;
             return state->GetSelectedTroop(0, index) ? 100 : index;
         }, -1},
        {"HexHasServingTroop", [&] { return state->HexHasServingTroop(0, tank, 2, 3, 2, 3) ? 1 : 0; }, 0},
        {"WaitPauseEnd", [&] { return state->WaitPauseEnd(); }, 1},  // no thread to wait in
    };
    for (const Case& c : cases) EXPECT_EQ(c.plain, c.ask()) << c.name;

    std::vector<HexStackEntry> entries(1);
    EXPECT_EQ(0, state->ListHexTroops(2, 3, entries));
    EXPECT_EQ(1u, entries.size());  // left as it was
    state->SelectTroop(0, tank, false);
    state->DestroyTroop(0, tank);
    state->EndTroopAction();
    state->ShowActingRange();
    state->ClearRouteMarks();
    state->RequestShowHex(2, 3);
    state->RequestMapViewUpdate(2, 3);
    EXPECT_TRUE(state->GetTroop(0, tank)->IsOnMap());
    EXPECT_EQ(state->mapContents.troops.CountTroops(0), state->CountTroops(0));
}

// The game state's answers are the rules' own, over troops and hexes where they differ.
TEST_F(GameStateNames, TheNamesAnswerAsTheRulesThatOwnThem) {
    MakeStarter();
    const int tank = AddTroop(0, kTank, 2, 3);
    const int infantry = AddTroop(0, kInfantry, 5, 1);
    AddTroop(1, kTank, 4, 1);
    ActionPhase();
    QMRCGameStateThreadHost& host = starter->Host();
    QMRCGameCommands& commands = host.Commands();
    const QMRCHexOccupancy& hexes = host.Context().occupancy;

    struct Case {
        const char* name;
        std::function<int(int index, int column, int row)> names;
        std::function<int(int index, int column, int row)> rules;
    };
    const Case cases[] = {
        {"CanTroopAct", [&](int i, int, int) { return state->CanTroopAct(0, i, false); },
         [&](int i, int, int) { return commands.Availability().CanTroopAct(0, i, false); }},
        {"GetCommandMask",
         [&](int i, int c, int r) { return static_cast<int>(state->GetCommandMask(0, i, c, r, false)); },
         [&](int i, int c, int r) { return static_cast<int>(commands.Availability().GetCommandMask(0, i, c, r, false)); }},
        {"CanOccupy", [&](int i, int c, int r) { return state->CanOccupy(0, i, c, r); },
         [&](int i, int c, int r) { return commands.Availability().CanDoCommand(0, i, c, r, kCommandOccupy, false); }},
        {"HexHasEnemy", [&](int, int c, int r) { return state->HexHasEnemy(c, r, 0); },
         [&](int, int c, int r) { return hexes.HexHasEnemy(c, r, 0); }},
        {"HasAlliedNeighbour", [&](int, int c, int r) { return state->HasAlliedNeighbour(c, r, 1); },
         [&](int, int c, int r) { return hexes.HasAlliedNeighbour(c, r, 1); }},
        {"IsTroopSeenAt", [&](int i, int c, int r) { return state->IsTroopSeenAt(1, 0, i, c, r); },
         [&](int i, int c, int r) { return QMRCFogOfWar::IsTroopSeenAt(host.Context(), 1, 0, i, c, r); }},
        {"GetDistanceFromCapital", [&](int, int c, int r) { return state->GetDistanceFromCapital(0, 0, c, r); },
         [&](int, int c, int r) { return rules::DistanceFromCapital(host.Context(), 0, 0, c, r); }},
        {"HexHasServingTroop", [&](int i, int c, int r) { return state->HexHasServingTroop(0, i, 5, 1, c, r); },
         [&](int i, int c, int r) { return rules::HexHasServingTroop(host.Context(), 0, i, 5, 1, c, r); }},
    };
    const struct {
        int index, column, row;
    } places[] = {{tank, 2, 3}, {tank, 3, 2}, {infantry, 5, 1}, {infantry, 1, 5}, {tank, 4, 1}, {tank, 1, 4}};
    int differing = 0;
    for (const Case& c : cases) {
        for (const auto& p : places) {
            EXPECT_EQ(c.rules(p.index, p.column, p.row), c.names(p.index, p.column, p.row))
                << c.name << " at " << p.column << "," << p.row;
            differing += c.rules(p.index, p.column, p.row) != c.rules(places[0].index, places[0].column, places[0].row);
        }
    }
    EXPECT_GT(differing, 0);  // the places give the rules different answers to tell apart
}

TEST_F(GameStateNames, TheSelectionListIsReadByPosition) {
    MakeStarter();
    const int tank = AddTroop(0, kTank, 2, 3);
    const int infantry = AddTroop(0, kInfantry, 5, 1);
    ActionPhase();
    state->AddTroopSelection(0, infantry);
    state->AddTroopSelection(0, tank);
    ASSERT_EQ(2, state->GetSelectionCount());
    const struct {
        int position;
        bool held;
        int index;
    } cases[] = {{0, true, infantry}, {1, true, tank}, {2, false, -1}, {-1, false, -1}};
    for (const auto& c : cases) {
        int index = 77;
        EXPECT_EQ(c.held, state->GetSelectedTroop(c.position, index)) << c.position;
        EXPECT_EQ(c.index, index) << c.position;
    }
}

TEST_F(GameStateNames, RouteMarksAndTheRangeAreRedrawnOnTheMarkLayer) {
    MakeStarter();
    const int tank = AddTroop(0, kTank, 2, 3);
    ActionPhase();
    QMRCCommandSelection& selection = starter->Host().Commands().Selection();
    state->SelectTroop(0, tank, false);
    ASSERT_TRUE(state->HasHexMarkB(3, 3));
    state->ClearHexMarks(kMarkRangeBits);
    ASSERT_FALSE(state->HasHexMarkB(3, 3));
    state->ShowActingRange();
    EXPECT_TRUE(state->HasHexMarkB(3, 3));  // a neighbour on plain land is in reach

    state->SetHexMark(6, 5, kMarkAutoRoute | kMarkAutoLegEnd | kMarkSelected);
    state->ClearRouteMarks();
    EXPECT_EQ(kMarkSelected, selection.GetHexMark(6, 5));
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
    state->ListFreeSerials(0, free);
    EXPECT_EQ((std::vector<int>{99, 2, 4, 5}), free);
    free.clear();
    state->ListFreeSerials(1, free);  // a side without troops
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), free);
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
