// A small hand-made map for the computer player's maps: plain land, buildings and troops
// placed by the test, the game's rules built on it.
#pragma once
#include <cstdlib>
#include <memory>

#include "game/ai/maps/QMRCStrategicMap.h"
#include "game/ai/QMRCThinkWorld.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "support/game_state_fixture.h"

class AiMapTest : public LoadedGameTest {
protected:
    void MakeMap(int width, int height) {
        Forget();
        ASSERT_NO_FATAL_FAILURE(MakePlainMap(width, height));
        SeedRandom(1);
        state->randomPool.Fill();  // draws come from the pool, not the runtime's generator
        host.reset(new QMRCGameStateThreadHost(*state));
        world.reset(new QMRCThinkWorld(*state, host->Context()));
        map.reset(new QMRCStrategicMap(*world));
        for (int c = 0; c < 3; ++c) {
            SetUpCountry(c, PlayerComputer);
            state->GetCountry(c).allianceMask = static_cast<uint8_t>(1 << c);
        }
    }
    // The maps and rules let go of the game state (before a Restart).
    void Forget() {
        map.reset();
        world.reset();
        host.reset();
    }
    void TearDown() override {
        Forget();
        LoadedGameTest::TearDown();
    }
    void Ally(int a, int b) {
        state->GetCountry(a).allianceMask |= static_cast<uint8_t>(1 << b);
        state->GetCountry(b).allianceMask |= static_cast<uint8_t>(1 << a);
    }
    // owner: side + 1, 0 neutral.
    int AddBuilding(int column, int row, int owner, int landType = -1) {
        if (landType < 0) landType = FindLandOfKind(LandKindSmallCity);
        BuildingRecord b = {};
        b.landType = static_cast<uint8_t>(landType);
        b.owner = static_cast<uint8_t>(owner);
        b.column = column;
        b.row = row;
        state->mapContents.buildings.push_back(b);
        state->mapContents.planes.Occupancy(column, row)->building =
            static_cast<uint16_t>(state->mapContents.buildings.size());
        state->mapContents.planes.Cell(column, row)->landType = static_cast<uint8_t>(landType);
        return static_cast<int>(state->mapContents.buildings.size()) - 1;
    }
    void SetLand(int column, int row, int landType) {
        state->mapContents.planes.Cell(column, row)->landType = static_cast<uint8_t>(landType);
    }
    int GroundWeapon() const {
        for (int p = 0; p < state->GetWeaponCount(); ++p)
            if (state->GetWeaponAt(p).members > 0 && state->GetWeaponAt(p).altitude == 3 &&
                state->GetWeaponAt(p).GetRoleGroup() == 3)
                return state->GetWeaponAt(p).id;
        return -1;
    }
    int AddTroop(int side, int column, int row) {
        TroopRecord t = {};
        t.SetState(TroopRecord::kOnMap);
        t.weaponId = static_cast<uint16_t>(GroundWeapon());
        t.column = static_cast<uint8_t>(column);
        t.row = static_cast<uint8_t>(row);
        for (int m = 0; m < 5; ++m) t.members[m] = 10;
        const int index = state->mapContents.troops.AddTroop(side, t);
        HexOccupancyRecord* hex = state->mapContents.planes.Occupancy(column, row);
        const int slot = state->GetRuleOption(RuleSwitchId::Stacking) ? 3 : 0;  // with stacking off, one slot
        hex->slotSide[slot] = static_cast<uint16_t>(side + 1);
        hex->slotIndex[slot] = static_cast<uint16_t>(index);
        return index;
    }

    std::unique_ptr<QMRCGameStateThreadHost> host;
    std::unique_ptr<QMRCThinkWorld> world;
    std::unique_ptr<QMRCStrategicMap> map;
};
