// A small plain map with two computer countries in country 0's action phase, and the
// doctrine runner's way of running one action kind for one troop.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include <memory>

#include "game/ai/actions/QMRCThinkActions.h"
#include "game/ai/QMRCThinkRanges.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "support/game_state_fixture.h"

class AiActionTest : public LoadedGameTest {
protected:
    void SetUp() override {
        LoadedGameTest::SetUp();
        restoreOptions = true;
        ASSERT_NO_FATAL_FAILURE(MakePlainMap(mapSide, mapSide));
        SeedRandom(3);
        state->randomPool.Fill();
        for (int c = 0; c < 2; ++c) {
            SetUpCountry(c, PlayerComputer);
            state->GetCountry(c).allianceMask = static_cast<uint8_t>(1 << c);
            state->GetCountry(c).funds = 100000;
        }
        SetRule(kRuleStorage, 0);
        SetRule(kRuleSearch, 0);
        SetRule(kRuleReplenish, 0);
        SetRule(kRuleRepair, 0);
        host.reset(new QMRCGameStateThreadHost(*state));
        host->Turn().turn = 2;
        host->Turn().phase = PhaseAction;
        host->Turn().currentCountry = 0;
        world.reset(new QMRCThinkWorld(*state, host->Context()));
        world->turn = &host->Turn();
        world->commands = &host->Commands();
        map.reset(new QMRCStrategicMap(*world));
        context.reset(new QMRCThinkContext(*world, *map));
        context->pause = [this](int milliseconds) { pauses.push_back(milliseconds); };
    }
    void TearDown() override {
        context.reset();
        map.reset();
        world.reset();
        host.reset();
        LoadedGameTest::TearDown();
    }
    int mapSide = 16;  // a fixture's constructor may ask for a larger map
    static const int kRuleStorage = 6, kRuleSearch = 3, kRuleReplenish = 29, kRuleRepair = 48;

    void SetRule(int number, int on) { state->GetActiveRules().switches[number] = static_cast<uint8_t>(on); }
    int AddBuilding(int column, int row, int country, int landType) {
        BuildingRecord b = {};
        b.landType = static_cast<uint8_t>(landType);
        b.owner = static_cast<uint8_t>(country + 1);
        b.column = column;
        b.row = row;
        b.flags = BuildingRecord::kOnOwnersSupplyLine;
        state->mapContents.buildings.push_back(b);
        state->mapContents.planes.Occupancy(column, row)->building =
            static_cast<uint16_t>(state->mapContents.buildings.size());
        state->mapContents.planes.Cell(column, row)->landType = static_cast<uint8_t>(landType);
        return static_cast<int>(state->mapContents.buildings.size()) - 1;
    }
    int AddTroop(int side, int weaponId, int column, int row, int members) {
        const WeaponRecord* w = state->FindWeapon(weaponId);
        TroopRecord t = {};
        t.SetState(TroopRecord::kOnMap);
        t.weaponId = static_cast<uint16_t>(weaponId);
        t.column = static_cast<uint8_t>(column);
        t.row = static_cast<uint8_t>(row);
        for (int m = 0; m < members; ++m) t.members[m] = w->memberStrength;
        const int index = state->mapContents.troops.AddTroop(side, t);
        host->Context().troopRules.SetWeaponMode(side, index, w->defaultMode);
        state->GetTroop(side, index)->fuel = w->modes[w->defaultMode].fuel;
        host->Context().occupancy.SetHexTroop(column, row, w->altitude, side + 1, index);
        return index;
    }
    // A troop with its armaments' full load (supplies and engineering stock included).
    int AddStocked(int side, int weaponId, int column, int row) {
        const int index = AddTroop(side, weaponId, column, row, 1);
        const WeaponRecord* w = state->FindWeapon(weaponId);
        TroopRecord* t = state->GetTroop(side, index);
        for (int a = 0; a < kArmamentSlots; ++a)
            t->ammo[a] = static_cast<uint8_t>(w->modes[w->defaultMode].ammunition[a]);
        return index;
    }
    // A ground engineer weapon whose engineering armament starts with at least `stock`; -1 none.
    int FindEngineer(int stock) {
        const int kEngineeringWeapon = 0x1000;
        for (int p = 0; p < state->GetWeaponCount(); ++p) {
            const WeaponRecord& w = state->GetWeaponAt(p);
            if (w.altitude != 3 || !(w.flags & kEngineeringWeapon)) continue;
            for (int i = 0; i < 5; ++i)
                if (w.HasArmament(*state, i) && w.GetArmamentKind(*state, i) == ArmamentEngineering &&
                    w.modes[w.defaultMode].ammunition[i] >= stock)
                    return w.id;
        }
        return -1;
    }
    // Puts the troop aboard the carrier of country 0, on the carrier's hex.
    void PutAboard(int troop, int carrier) {
        TroopRecord* t = state->GetTroop(0, troop);
        const WeaponRecord* w = state->FindWeapon(t->weaponId);
        host->Context().occupancy.SetHexTroop(t->column, t->row, w->altitude, 0, 0);
        ASSERT_TRUE(host->Context().troopRules.LoadTroop(0, carrier, 0, troop));
        host->Context().troopRules.BoardCarrier(0, troop, 0, carrier);
        t->column = state->GetTroop(0, carrier)->column;
        t->row = state->GetTroop(0, carrier)->row;
    }
    // Runs one action of the kind for the troop, as the doctrine runner does.
    void RunKind(int kind, int troop, int attitude = 2) {
        map->Update(0);
        QMRCThinkRanges ranges(*context, 0, troop);
        context->returnBaseState = QMRCThinkProcAction::ComputeReturnBaseState(*world, 0, troop, ranges);
        std::unique_ptr<QMRCThinkProcAction> action(CreateThinkAction(kind, *context, 0, troop, attitude));
        ASSERT_TRUE(action);
        action->SetRanges(&ranges);
        lastFinished = action->Run();
    }
    bool lastFinished = false;  // what the last RunKind answered the runner: the troop is done
    QMRCThinkTask Task(int troop) { return QMRCThinkTask::Read(*state->GetTroop(0, troop)); }
    HexPos At(int troop) { return HexPos{state->GetTroop(0, troop)->column, state->GetTroop(0, troop)->row}; }

    std::unique_ptr<QMRCGameStateThreadHost> host;
    std::unique_ptr<QMRCThinkWorld> world;
    std::unique_ptr<QMRCStrategicMap> map;
    std::unique_ptr<QMRCThinkContext> context;
    std::vector<int> pauses;  // the computer player's sleeps asked for, in milliseconds
};
