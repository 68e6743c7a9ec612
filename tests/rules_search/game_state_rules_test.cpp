// These rules on the game state itself: its answers, and the fog of war wired into the
// troop rules' visibility hook.
#include <gtest/gtest.h>

#include <memory>

#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/gamestate/QMRCGameStateRulesServices.h"
#include "game/rules/gamestate/QMRCGameStateServices.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "gamedata/QMRCGameState.h"

namespace {

TEST(GameStateRulesServices, AnswerFromTheCountriesLandsAndWeapons) {
    std::unique_ptr<QMRCGameState> state(new QMRCGameState);
    state->AllocateTables();
    state->countries[2].player = PlayerComputer;
    state->countries[2].inGame = 1;
    state->countries[3].player = PlayerComputer;
    state->countries[3].inGame = 2;  // eliminated
    state->countries[2].hqColumn = 7;
    state->countries[2].hqRow = 4;
    LandRecord land = {};
    land.searchRange[3] = 4;
    land.defence[9] = 25;
    state->lands.push_back(land);
    WeaponRecord weapon = {};
    weapon.id = 12;
    weapon.detectRadius = 2;
    weapon.intercept[1] = 5;
    weapon.ecmRadius = 3;
    state->weapons.push_back(weapon);
    state->weaponMap[12] = 1;

    QMRCGameStateRulesServices services(*state);
    const QMRCBoardQueries& board = state->Board();
    EXPECT_TRUE(board.TakesPart(2));
    EXPECT_FALSE(board.TakesPart(3));
    EXPECT_FALSE(board.TakesPart(8));
    int column = -1, row = -1;
    ASSERT_TRUE(services.GetStoredHqHex(2, column, row));
    EXPECT_EQ(7, column);
    EXPECT_EQ(4, row);
    WeaponSearchValues w;
    ASSERT_TRUE(services.GetWeaponSearchValues(12, w));
    EXPECT_EQ(2, w.detectRadius);
    EXPECT_EQ(5, w.intercept[1]);
    EXPECT_EQ(3, w.supportRange);
    EXPECT_FALSE(services.GetWeaponSearchValues(13, w));
    LandSearchValues l;
    ASSERT_TRUE(services.GetLandSearchValues(0, l));
    EXPECT_EQ(4, l.searchRange[3]);
    EXPECT_EQ(25, l.defence[9]);
    EXPECT_FALSE(services.GetLandSearchValues(1, l));
    EXPECT_EQ(-1, services.GetTargetCountry(2));
}

TEST(GameStateRulesServices, TheFogOfWarAnswersTheTroopRulesVisibility) {
    std::unique_ptr<QMRCGameState> state(new QMRCGameState);
    state->AllocateTables();
    state->mapContents.planes.SetMapSize(6, 1);
    state->mapContents.planes.ClearAll();
    state->CreateMapLayers();
    state->activeRules.Set(RuleSwitchId::Search, 1);  // search
    WeaponRecord tank = {};
    tank.id = 12;
    tank.altitude = 3;
    state->weapons.push_back(tank);
    state->weaponMap[12] = 1;
    QMRCGameStateServices services(*state);
    QMRCGameStateRulesServices extras(*state);
    QMRCRulesContext context(state->mapContents, services, extras);
    services.troopVisible = [&context](int country, int code, int index) {
        return QMRCFogOfWar::IsTroopVisibleTo(context, country, code, index);
    };
    QMRCFogOfWar::RebuildFogOfWar(context);
    // Nobody searches anything: an enemy is unseen, an own troop seen, through either door.
    TroopRecord troop = {};
    troop.SetState(TroopRecord::kOnMap);
    troop.column = 3;
    troop.weaponId = 12;
    const int enemy = state->mapContents.troops.AddTroop(1, troop);
    EXPECT_FALSE(services.IsTroopVisibleTo(0, 1, enemy));
    EXPECT_TRUE(services.IsTroopVisibleTo(1, 1, enemy));
    state->activeRules.Set(RuleSwitchId::Search, 0);
    QMRCFogOfWar::RebuildFogOfWar(context);
    EXPECT_TRUE(services.IsTroopVisibleTo(0, 1, enemy));
}

}  // namespace
