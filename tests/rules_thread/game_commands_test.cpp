// Commands and combat on the real game state: the bundled master data, a small map set up
// by hand, and the command objects the game's thread host assembles for it. The action
// history is the game's own log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/commands/QMRCTroopRemoval.h"
#include "game/rules/history/QMRCHistoryFormat.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/victory/QMRCVictory.h"
#include "playable_game_fixture.h"

namespace {

// Bundled weapons and terrain the tests use.
const int kTank = 191;      // direct fire at range 1
const int kInfantry = 371;  // may occupy buildings
const int kLauncher = 331;  // fires the ballistic missile 4342
const int kMissile = 4342;
const int kMapWidth = 12, kMapHeight = 8;

class GameCommands : public PlayableGameTest {
protected:
    void SetUp() override {
        PlayableGameTest::SetUp();
        capitalLand = FindLandOfKind(LandKindCapital);
        ASSERT_GE(capitalLand, 0);
        MakeMap();
        MakeStarter();
    }

    // Plain land; countries 0 and 1 played by users and enemies of each other.
    void MakeMap() {
        ASSERT_NO_FATAL_FAILURE(MakePlainMap(kMapWidth, kMapHeight));
        for (int c = 0; c < 2; ++c) {
            SetUpCountry(c);
            CountryRecord& country = state->GetCountry(c);
            country.troopLimit = 100;
            country.allianceMask = static_cast<uint8_t>(1 << c);
        }
    }

    // A full troop of the weapon with the ammunition and fuel of its default mode.
    int AddTroop(int side, int weaponId, int column, int row) {
        TroopWeapon w;
        EXPECT_TRUE(state->GetTroopWeapon(weaponId, w)) << weaponId;
        const int index = state->mapContents.troops.AddTroop(side, MakeTroop(weaponId, column, row));
        starter->Host().Context().occupancy.SetHexTroop(column, row, w.altitude, side + 1, index);
        return index;
    }

    // Country 0's action phase of turn 1, with the fog of war built.
    QMRCGameCommands& ActionPhase() {
        QMRCGameStateThreadHost& host = starter->Host();
        host.Turn().turn = 1;
        host.Turn().phase = PhaseAction;
        host.Turn().currentCountry = 0;
        host.Turn().viewingCountry = 0;
        host.PrepareCountryTurn(0);
        return host.Commands();
    }

    int capitalLand = -1;
};

const int kHistoryBattle = 14;
const int kHistoryMissileHit = 11;
const int kHistoryMissileLaunch = 19;

// What the combat rules read of the bundled master data (weapon.csv, armament.csv, land.csv).
TEST_F(GameCommands, TheMasterDataGivesTheCombatRulesTheirValues) {
    TroopWeapon tank, launcher, jet;
    ASSERT_TRUE(state->GetTroopWeapon(kTank, tank));
    ASSERT_TRUE(state->GetTroopWeapon(kLauncher, launcher));
    ASSERT_TRUE(state->GetTroopWeapon(21, jet));
    EXPECT_EQ(10, tank.slots[0].hitDamage);  // the 120 mm gun
    EXPECT_EQ(1, tank.slots[0].shots);
    EXPECT_EQ(4, tank.slots[0].buildingDamage);
    EXPECT_EQ(0, tank.slots[0].missileWeapon);
    EXPECT_EQ(kMissile, launcher.slots[0].missileWeapon);
    EXPECT_EQ(5, launcher.slots[0].reload);
    EXPECT_EQ(0, jet.moveGroup);  // aircraft
    EXPECT_NE(0, tank.moveGroup);
    EXPECT_EQ(state->GetWeapon(kTank)->GetTargetClass(), tank.targetClass);
    EXPECT_EQ(state->GetWeapon(kTank)->defence[3], tank.defence[3]);

    LandTraits capital;
    ASSERT_TRUE(state->GetLandTraits(capitalLand, capital));
    EXPECT_EQ(200, capital.durability);
    EXPECT_EQ(40, capital.captureDurability);
    EXPECT_EQ(state->FindLand(capitalLand)->image, capital.image);
}

TEST_F(GameCommands, ATankAttacksAnEnemyAndTheHistoryRecordsTheBattle) {
    const int tank = AddTroop(0, kTank, 2, 2);
    const int enemy = AddTroop(1, kInfantry, 3, 2);
    QMRCGameCommands& commands = ActionPhase();
    QMRCMoveRange range(starter->Host().Context());
    range.InitForTroop(0, tank);
    range.movePoints = 10;
    range.Compute();
    commands.Selection().SetMoveSelection(0, tank, range);

    commands.Move().MoveActingTroopTo(HexPos{2, 2}, kCommandAttack, CommandTarget::Attack(TroopRef{1, enemy}, 0));
    commands.EndTroopActionDirect();

    ASSERT_EQ(1, CountHistory(kHistoryBattle));
    const HistoryRecord& line = *state->loadedGame.history.Get(0);
    EXPECT_EQ(0, line.side0);
    EXPECT_EQ(kTank, line.weapon0);
    EXPECT_EQ(1, line.side1);
    EXPECT_EQ(kInfantry, line.weapon1);
    EXPECT_EQ(3, line.column);
    EXPECT_EQ(2, line.row);
    const TroopRecord* defender = state->GetTroop(1, enemy);
    int strength = 0;
    for (uint8_t m : defender->members) strength += m;
    EXPECT_LT(strength, 100);  // 10 members of 10 before the gun hit
    EXPECT_EQ(9, state->GetTroop(0, tank)->ammo[0]);        // one round of the gun
    EXPECT_TRUE(state->GetTroop(0, tank)->HasFlag(TroopRecord::kActed));
}

TEST_F(GameCommands, TakingTheLastEnemyCapitalEndsTheGame) {
    const int infantry = AddTroop(0, kInfantry, 4, 5);
    AddTroop(1, kTank, 9, 1);
    AddBuilding(capitalLand, 1, 5, 5);
    state->capitalCountryMask = 0x02;  // country 1 falls with its capital
    QMRCGameCommands& commands = ActionPhase();
    commands.Selection().SelectTroop(0, infantry, false);
    ASSERT_TRUE(commands.Availability().CanDoCommand(0, infantry, 5, 5, kCommandOccupy, true));

    commands.Selection().ExecuteAlongWaypoints(commands.Move(), HexPos{5, 5}, kCommandOccupy, CommandTarget::None(), false);
    commands.Selection().EndTroopAction();

    EXPECT_EQ(1, starter->Host().Turn().gameOver);  // by the loss of a capital
    EXPECT_EQ(111, state->GetCountry(1).result);
    EXPECT_EQ(2, state->GetCountry(1).inGame);
    EXPECT_EQ(1, state->GetCountry(0).result);
    EXPECT_EQ(0, state->mapContents.troops.GetUsedCount(1));
    EXPECT_EQ(5, state->GetTroop(0, infantry)->column);
}

TEST_F(GameCommands, NoVictoryWhileTheEnemyKeepsAnotherCapital) {
    const int infantry = AddTroop(0, kInfantry, 4, 5);
    AddTroop(1, kTank, 9, 1);
    AddBuilding(capitalLand, 1, 5, 5);
    AddBuilding(capitalLand, 1, 10, 6);
    state->capitalCountryMask = 0x02;
    QMRCGameCommands& commands = ActionPhase();
    QMRCTurnStats& stats = starter->Host().Turn().stats;
    stats.Push(TurnStatsRecord{});
    commands.Selection().SelectTroop(0, infantry, false);
    commands.Selection().ExecuteAlongWaypoints(commands.Move(), HexPos{5, 5}, kCommandOccupy, CommandTarget::None(), false);
    commands.Selection().EndTroopAction();

    EXPECT_EQ(1, state->mapContents.buildings[0].owner);  // taken
    EXPECT_EQ(0, starter->Host().Turn().gameOver);
    EXPECT_EQ(0, state->GetCountry(1).result);
    // The building changed hands in the turn's statistics too (a capital turns into a city).
    const TurnStatsRecord latest = stats.Get(stats.GetCount() - 1);
    EXPECT_EQ(1, latest.country[0].buildings);
    EXPECT_EQ(-1, latest.country[1].buildings);
}

// A user's surrender gives up the capital that play started with, and the victory check,
// which reads the same capital mask, then defeats the country: it plays no further phase.
TEST_F(GameCommands, ASurrenderGivesUpTheCapitalAndDefeatsTheCountry) {
    AddTroop(0, kTank, 2, 2);
    AddTroop(1, kTank, 9, 1);
    const int capital = AddBuilding(capitalLand, 0, 5, 5);
    AddBuilding(capitalLand, 1, 10, 6);
    state->GetCountry(0).hqColumn = 5;
    state->GetCountry(0).hqRow = 5;
    state->UpdateHqAndCapitalMasks();  // as play starts
    ActionPhase();
    QMRCGameCommands& commands = starter->Host().Commands();
    QMRCTroopRemoval(commands.Values(), commands.State()).Surrender(0);

    const BuildingRecord& b = state->mapContents.buildings[capital];
    EXPECT_EQ(state->specialLands.largeCity, b.landType);
    EXPECT_EQ(0, b.owner);
    EXPECT_EQ(2, state->GetCountry(0).inGame) << "the country that gave up is out of the game";
    EXPECT_EQ(111, state->GetCountry(0).result);
    EXPECT_EQ(1, starter->Host().Turn().gameOver) << "its only enemy is left";
}

TEST_F(GameCommands, TheVictoryCheckHandsALostCapitalToTheMissileOrTheLastAttacker) {
    struct Case { const char* name; int phase; int current; int acting; int lastAttacker; };
    const Case cases[] = {{"country 0's missile in its missile phase", PhaseMissile, 0, 0, 255},
                          {"country 1's own phase after country 0 attacked", PhaseAction, 1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AddTroop(0, kTank, 2, 2);
        AddTroop(1, kTank, 9, 1);
        const int capital = AddBuilding(capitalLand, 1, 5, 5);
        state->capitalCountryMask = 0x02;
        QMRCGameCommands& commands = ActionPhase();
        starter->Host().Turn().phase = c.phase;
        starter->Host().Turn().currentCountry = c.current;
        state->mapContents.buildings[capital].destroyed = 1;
        commands.State().actingCountry = c.acting;
        commands.State().lastAttacker = static_cast<uint8_t>(c.lastAttacker);
        commands.State().changeFlags = kChangeBuildingOwner;

        commands.Host().CheckVictory(1);

        EXPECT_EQ(ResultCapitalLost, state->GetCountry(1).result);
        EXPECT_EQ(1, state->mapContents.buildings[capital].owner);  // country 0 took it
    }
}

// The tank stands at (2, 2); its gun reaches one hex.
TEST_F(GameCommands, AttackAndDestroyChecksReachOnlyTargetsInRange) {
    struct Case {
        const char* what;
        CommandKind kind;
        int targetColumn;
        bool available;
    };
    const Case cases[] = {
        {"an enemy troop next to it", kCommandAttack, 3, true},
        {"an enemy troop three hexes away", kCommandAttack, 5, false},
        {"an enemy building next to it", kCommandDestroy, 3, true},
        {"an enemy building three hexes away", kCommandDestroy, 5, false},
    };
    for (const Case& c : cases) {
        Restart();
        state->activeRules.Set(RuleSwitchId::BuildingDestruction, 1);  // bombing: buildings may be destroyed
        const int tank = AddTroop(0, kTank, 2, 2);
        if (c.kind == kCommandAttack)
            AddTroop(1, kInfantry, c.targetColumn, 2);
        else
            AddBuilding(state->specialLands.largeCity, 1, c.targetColumn, 2);
        QMRCGameCommands& commands = ActionPhase();
        EXPECT_EQ(c.available, commands.Availability().CanDoCommand(0, tank, 2, 2, c.kind, false)) << c.what;
    }
}

TEST_F(GameCommands, ALauncherMayFireAtHexesItsMissileReaches) {
    const int launcher = AddTroop(0, kLauncher, 1, 1);
    AddTroop(1, kInfantry, 9, 5);
    QMRCGameCommands& commands = ActionPhase();
    EXPECT_TRUE(commands.Availability().CanDoCommand(0, launcher, 1, 1, kCommandFire, false));
    state->GetTroop(0, launcher)->ammo[0] = 0;
    EXPECT_FALSE(commands.Availability().CanDoCommand(0, launcher, 1, 1, kCommandFire, false));
}

// The supply command reaches the game's supply rules: a tank low on fuel in its own city
// fills up there.
TEST_F(GameCommands, TheSupplyCommandFillsUpAtAnOwnCity) {
    const int tank = AddTroop(0, kTank, 3, 3);
    AddBuilding(state->specialLands.largeCity, 0, 3, 3);
    TroopRecord& t = *state->GetTroop(0, tank);
    const int full = t.fuel;
    t.fuel = 5;
    QMRCGameCommands& commands = ActionPhase();
    commands.Selection().SetActingTroop(0, tank);
    ASSERT_TRUE(commands.Availability().CanDoCommand(0, tank, 3, 3, kCommandSupply, false));

    commands.Move().ExecuteTroopCommand({}, HexPos{3, 3}, kCommandSupply, CommandTarget::None());

    EXPECT_EQ(full, state->GetTroop(0, tank)->fuel);
}

// An infantry troop walks onto its transport goal; the delivery is written into the history
// only while the country can still reach its transport goal.
TEST_F(GameCommands, ADeliveryIsRecordedWhileTheTransportGoalCanBeMet) {
    const int kHistoryTransportDone = 31;
    for (bool reachable : {true, false}) {
        Restart();
        const int infantry = AddTroop(0, kInfantry, 4, 3);
        TroopRecord& t = *state->GetTroop(0, infantry);
        t.condition |= TroopRecord::kConditionTransport;
        t.goalColumn = 5;
        t.goalRow = 3;
        state->GetCountry(0).transportPercent = 100;
        state->goalMemberCount[0] = reachable ? 10 : 50;  // members to deliver
        QMRCGameCommands& commands = ActionPhase();
        commands.Selection().SelectTroop(0, infantry, false);

        commands.Selection().ExecuteAlongWaypoints(commands.Move(), HexPos{5, 3}, kCommandNone, CommandTarget::None(), false);

        EXPECT_TRUE(state->GetTroop(0, infantry)->IsEmpty()) << reachable;
        EXPECT_EQ(10, state->GetCountry(0).removedMembers) << reachable;  // counted as delivered
        EXPECT_EQ(reachable ? 1 : 0, CountHistory(kHistoryTransportDone)) << reachable;
    }
}

// With the missile-phase rule a launched missile waits; the running thread's missile phase
// of its owner flies it to the target, where it strikes.
TEST_F(GameCommands, AMissileLaunchedForTheMissilePhaseFliesInTheThread) {
    state->activeRules.Set(RuleSwitchId::MissilePhase, 1);
    const int launcher = AddTroop(0, kLauncher, 1, 1);
    const int enemy = AddTroop(1, kInfantry, 9, 5);
    QMRCGameCommands& commands = ActionPhase();
    commands.Selection().SetActingTroop(0, launcher);
    commands.Move().ExecuteTroopCommand({}, HexPos{9, 5}, kCommandFire, CommandTarget::Fire(HexPos{9, 5}, kMissile));

    const int missileTable = QMRCTroopTables::kMissileSideBase + 0;
    ASSERT_EQ(1, state->mapContents.troops.GetUsedCount(missileTable));
    const TroopRecord* missile = state->GetTroop(missileTable, 0);
    ASSERT_TRUE(missile->IsOnMap());
    EXPECT_EQ(1, CountHistory(kHistoryMissileLaunch));
    EXPECT_EQ(0, CountHistory(kHistoryMissileHit));  // not yet: it waits for the missile phase
    EXPECT_EQ(10, state->GetTroop(1, enemy)->members[0]);

    starter->Host().Turn().turn = 0;  // a new game: the thread starts at turn 1
    starter->Host().Turn().turnLimit = 1;
    state->turn = 0;
    state->phase = 0;
    ASSERT_TRUE(starter->StartGame());
    ASSERT_TRUE(responder.PumpUntil([&] { return state->gameThread->finished.load(); }, 30000))
        << "stuck in turn " << starter->Host().Turn().turn << " phase " << starter->Host().Turn().phase;

    EXPECT_TRUE(state->GetTroop(missileTable, 0)->IsEmpty());  // it struck
    EXPECT_EQ(1, CountHistory(kHistoryMissileHit));
}

// Country 0's attack helicopter waits idle beside country 1's anti-aircraft vehicle; after
// country 0's action phase the thread lets the vehicle fire at it when interception is on.
TEST_F(GameCommands, TheInterceptionPassRunsAfterTheActionPhase) {
    for (bool interception : {true, false}) {
        Restart();
        state->activeRules.Set(RuleSwitchId::Interception, interception ? 1 : 0);
        AddTroop(0, 131, 4, 3);
        AddTroop(1, 281, 5, 3);
        starter->Host().Turn().turnLimit = 1;
        ASSERT_TRUE(starter->StartGame());
        ASSERT_TRUE(responder.PumpUntil([&] { return state->gameThread->finished.load(); }, 30000)) << interception;

        int fights = 0;
        for (int i = 0; i < state->loadedGame.history.Count(); ++i) {
            const HistoryRecord& r = *state->loadedGame.history.Get(i);
            fights += r.kind == kHistoryBattle && r.side0 == 1 && r.weapon0 == 281 && r.side1 == 0;
        }
        EXPECT_EQ(interception, fights > 0) << interception;
    }
}

// Country 0's tank at (1, 1), with 8 move points on plain land costing 2 a hex, has an
// order through (3, 1) to a final hex.
TEST_F(GameCommands, AnAutoMoveOrderWalksItsLegs) {
    struct Case {
        const char* what;
        int targetColumn, targetRow;
        int column, row;  // where the first move ends
        bool done;
    };
    const Case cases[] = {
        {"the whole order within one move", 3, 2, 3, 2, true},
        {"the order goes on next turn", 9, 1, 5, 1, false},
    };
    for (const Case& c : cases) {
        Restart();
        const int tank = AddTroop(0, kTank, 1, 1);
        TroopRecord& t = *state->GetTroop(0, tank);
        t.autoMove = 1;
        t.waypoints[0] = 3;
        t.waypoints[1] = 1;
        t.waypointCount = 1;
        t.autoTargetColumn = static_cast<uint16_t>(c.targetColumn);
        t.autoTargetRow = static_cast<uint16_t>(c.targetRow);
        QMRCGameCommands& commands = ActionPhase();

        commands.RunAutoMoves();

        const TroopRecord* after = state->GetTroop(0, tank);
        EXPECT_EQ(c.column, after->column) << c.what;
        EXPECT_EQ(c.row, after->row) << c.what;
        bool passedWaypoint = false;
        for (int i = 0; i < commands.GetWaypointCount(); ++i) {
            int column, row;
            ASSERT_TRUE(commands.GetWaypoint(i, column, row));
            passedWaypoint |= column == 3 && row == 1;
        }
        EXPECT_TRUE(passedWaypoint) << c.what;
        EXPECT_TRUE(after->HasFlag(TroopRecord::kActed)) << c.what;
        EXPECT_EQ(c.done ? 0 : 1, after->autoMove) << c.what;
        if (c.done) continue;

        // The waypoint passed is no longer part of the order: next turn it heads on.
        EXPECT_EQ(0, after->waypointCount) << c.what;
        state->GetTroop(0, tank)->flags &= ~TroopRecord::kActed;
        commands.RunAutoMoves();
        EXPECT_EQ(c.targetColumn, state->GetTroop(0, tank)->column) << c.what;
        EXPECT_EQ(c.targetRow, state->GetTroop(0, tank)->row) << c.what;
    }
}

// The tank follows a troop of country 1 standing far away, which it sees only while the
// search rule is off or the two are allied.
TEST_F(GameCommands, AnAutoMoveTowardsATroopItCannotSeeIsCancelled) {
    struct Case {
        const char* what;
        bool searchRule;
        bool allied;
        bool cancelled;
    };
    const Case cases[] = {
        {"hidden enemy", true, false, true},
        {"hidden ally", true, true, false},
        {"visible enemy", false, false, false},
    };
    for (const Case& c : cases) {
        Restart();
        state->activeRules.Set(RuleSwitchId::Search, c.searchRule ? 1 : 0);
        if (c.allied) {
            state->GetCountry(0).allianceMask |= 0x02;
            state->GetCountry(1).allianceMask |= 0x01;
        }
        const int tank = AddTroop(0, kTank, 1, 1);
        const int target = AddTroop(1, kInfantry, 10, 6);
        TroopRecord& t = *state->GetTroop(0, tank);
        t.autoMove = 1;
        t.autoTargetKind = 1;
        t.autoTargetColumn = 1;
        t.autoTargetRow = static_cast<uint16_t>(target);
        QMRCGameCommands& commands = ActionPhase();

        commands.RunAutoMoves();

        const TroopRecord& after = *state->GetTroop(0, tank);
        EXPECT_EQ(c.cancelled ? 0 : 1, after.autoMove) << c.what;
        EXPECT_EQ(c.cancelled, after.column == 1 && after.row == 1) << c.what;
    }
}

}  // namespace

namespace {

// Window services whose main window is shown, keeping the game-end notices.
struct NoticeWindows : QMRCHeadlessWindowServices {
    bool shown = true;
    std::vector<std::pair<int, int>> notices;  // country, reason
    bool IsMainWindowShown() const override { return shown; }
    void ShowGameEndNotice(int country, int reason) override { notices.push_back({country, reason}); }
};

// A lost capital is told to the players over a shown main window, and only when the check
// was asked with notices.
TEST_F(GameCommands, ALostCapitalIsToldOverTheShownMainWindow) {
    struct Case {
        const char* name;
        bool mainShown;
        int notices;
        bool told;
    } const cases[] = {
        {"shown, with notices", true, 1, true},
        {"minimised", false, 1, false},
        {"checked without notices", true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        NoticeWindows notices;
        notices.shown = c.mainShown;
        starter->SetWindowServices(&notices);
        SetUpCountry(2);
        AddTroop(0, kTank, 2, 2);
        AddTroop(1, kTank, 9, 1);
        AddTroop(2, kTank, 9, 6);
        const int capital = AddBuilding(capitalLand, 1, 5, 5);
        state->capitalCountryMask = 0x02;
        QMRCGameCommands& commands = ActionPhase();
        state->mapContents.buildings[capital].destroyed = 1;
        commands.State().changeFlags = kChangeBuildingOwner;

        commands.Host().CheckVictory(c.notices);

        EXPECT_EQ(ResultCapitalLost, state->GetCountry(1).result);
        std::vector<std::pair<int, int>> expected;
        if (c.told) expected.push_back({1, GameEndCapitalLost});
        EXPECT_EQ(expected, notices.notices);
        starter->SetWindowServices(nullptr);
    }
}

// Both per-hex mark bytes (the interception and ambush marks, and the byte the scenario's
// deployment area and destroyed marks arrive in) last until a country's turn opens: a mover
// meets a zone in either, so neither may outlast the turn.
TEST_F(GameCommands, ATurnOpensWithTheHexMarksCleared) {
    for (int row = 0; row < kMapHeight; row += 3) {
        MapCellRecord* cell = state->mapContents.planes.Cell(row, row);
        cell->flags = 0x03;
        cell->layerMarks = 0x0A;
    }
    ActionPhase();
    for (int row = 0; row < kMapHeight; ++row)
        for (int column = 0; column < kMapWidth; ++column) {
            const MapCellRecord* cell = state->mapContents.planes.Cell(column, row);
            EXPECT_EQ(0, cell->flags) << column << "," << row;
            EXPECT_EQ(0, cell->layerMarks) << column << "," << row;
        }
}

}  // namespace

namespace {

// A country that loses its capital is out: its capital and its other buildings change
// hands in the turn statistics too.
TEST_F(GameCommands, ADefeatedCountrysBuildingsMoveInTheTurnStatistics) {
    SetUpCountry(2);
    AddTroop(0, kTank, 2, 2);
    AddTroop(1, kTank, 9, 1);
    AddTroop(2, kTank, 9, 6);
    const int capital = AddBuilding(capitalLand, 1, 5, 5);
    const int city = AddBuilding(FindLandOfKind(LandKindMediumCity), 1, 7, 5);
    state->capitalCountryMask = 0x02;
    QMRCGameCommands& commands = ActionPhase();
    QMRCTurnStats& stats = starter->Host().Turn().stats;
    stats.Push(TurnStatsRecord{});
    state->mapContents.buildings[capital].destroyed = 1;
    commands.State().changeFlags = kChangeBuildingOwner;

    commands.Host().CheckVictory(0);

    ASSERT_EQ(ResultCapitalLost, state->GetCountry(1).result);
    const TurnStatsRecord latest = stats.Get(stats.GetCount() - 1);
    EXPECT_EQ(1, state->mapContents.buildings[city].owner);
    EXPECT_EQ(2, latest.country[0].buildings);  // both taken by the acting country
    EXPECT_EQ(-2, latest.country[1].buildings);
}

}  // namespace

namespace {

// A missile's strike is written into the history whatever it hits: a troop, a building or
// open ground; without a troop the entry names the hex.
TEST_F(GameCommands, EveryMissileStrikeIsWrittenIntoTheHistory) {
    enum Target { kTroopThere, kBuildingThere, kNothingThere };
    for (Target target : {kTroopThere, kBuildingThere, kNothingThere}) {
        SCOPED_TRACE(target);
        Restart();
        const int launcher = AddTroop(0, kLauncher, 1, 1);
        AddTroop(1, kInfantry, 2, 6);
        if (target == kTroopThere) AddTroop(1, kInfantry, 9, 5);
        if (target == kBuildingThere) AddBuilding(state->specialLands.largeCity, 1, 9, 5);
        QMRCGameCommands& commands = ActionPhase();
        commands.Selection().SetActingTroop(0, launcher);
        commands.Move().ExecuteTroopCommand({}, HexPos{9, 5}, kCommandFire,
                                            CommandTarget::Fire(HexPos{9, 5}, kMissile));

        ASSERT_EQ(1, CountHistory(kHistoryMissileHit));
        const QMRCHistoryLog& log = state->loadedGame.history;
        for (int i = 0; i < log.Count(); ++i) {
            const HistoryRecord& r = *log.Get(i);
            if (r.kind != kHistoryMissileHit) continue;
            EXPECT_EQ(0, r.side0);
            EXPECT_EQ(target == kTroopThere ? 0 : kHistoryHexTarget, r.flags);
            if (target != kTroopThere) {
                std::string line;
                FormatHistoryLine(r, 0, *state, line);
                EXPECT_NE(std::string::npos, line.find("  9,  5")) << line;
            }
        }
    }
}

}  // namespace

namespace {

// Window services keeping the refreshes asked after an action.
struct RefreshWindows : QMRCHeadlessWindowServices {
    std::vector<std::string> refreshes;
    void RefreshAfterAction(bool gauge, bool battleResults, const std::atomic<bool>* stop) override {
        refreshes.push_back(std::string("after action") + (gauge ? " gauge" : "") + (battleResults ? " battle" : "") +
                            (stop ? " waits" : ""));
    }
    void RequestMapRefresh() override { refreshes.push_back("map only"); }
};

// A computer's troop action ends with every display refreshed, not the map alone; away from
// the game thread nothing waits for the map view.
TEST_F(GameCommands, TheComputersActionRefreshesEveryDisplay) {
    struct Case {
        const char* name;
        uint8_t changeFlags;
        std::string expected;
    } const cases[] = {
        {"nothing changed", 0, "after action gauge"},
        {"a troop was lost", kChangeTroopsLost, "after action gauge battle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        RefreshWindows windows;
        starter->SetWindowServices(&windows);
        const int tank = AddTroop(0, kTank, 2, 2);
        AddTroop(1, kTank, 9, 6);
        QMRCGameCommands& commands = ActionPhase();
        commands.Selection().SetActingTroop(0, tank);
        commands.State().changeFlags = c.changeFlags;

        commands.EndComputerAction();

        EXPECT_EQ(std::vector<std::string>{c.expected}, windows.refreshes);
        starter->SetWindowServices(nullptr);
    }
}

}  // namespace
