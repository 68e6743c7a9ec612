// The attack-area map after a change repaints only around the troops that changed: whatever
// changed, the result equals a repaint of the whole map.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/movement/QMRCSearchAreaMemo.h"
#include "gamedata/QMRCMapLayers.h"
#include "gamedata/TroopRecord.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

const int kWidth = 20, kHeight = 14;

// Every value the update writes, hex by hex.
std::vector<int> Painted(RulesWorld& world) {
    std::vector<int> out;
    const QMRCDetectionLayers& layers = world.DetectionLayers();
    const QMRCDetectionGrid& grid = world.DetectionGrid();
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            for (int l = 0; l < 8; ++l) {
                out.push_back(layers.GetLayerByte(column, row, l));
                out.push_back(layers.GetSecondByte(column, row, l));
            }
            for (int k = 0; k < 3; ++k) out.push_back(layers.GetIntValue(column, row, k));
            int bits = 0;
            for (int c = 0; c < 8; ++c) bits |= grid.TestBit(c, column, row) ? 1 << c : 0;
            out.push_back(bits);
            out.push_back(grid.GetSecondByte(column, row));
            for (int k = 0; k < 3; ++k) out.push_back(grid.GetIntValue(column, row, k));
            out.push_back(rules::Occupancy(world.Game(), column, row)->transportGoalOf);
        }
    }
    return out;
}

struct Troops {
    int tank1, tank2, tank3, rifles;       // country 0
    int enemy1, enemy2, enemyRifles, edge;  // country 1
};

TEST(SearchAreaUpdate, AfterEachChangeEqualsAWholeMapRepaint) {
    struct Case {
        const char* name;
        std::function<void(RulesWorld&, const Troops&)> change;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [](RulesWorld&, const Troops&) {}},
        {"a tank moves away from the areas it overlapped",
         [](RulesWorld& w, const Troops& t) { w.Troop(0, t.tank2).column = 17, w.Troop(0, t.tank2).row = 1; }},
        {"a tank moves into another's area",
         [](RulesWorld& w, const Troops& t) { w.Troop(0, t.tank3).column = 5, w.Troop(0, t.tank3).row = 4; }},
        {"an enemy tank is destroyed",
         [](RulesWorld& w, const Troops& t) { w.Troop(1, t.enemy1).SetState(TroopRecord::kEmpty); }},
        {"a troop is added", [](RulesWorld& w, const Troops&) { w.AddTroop(1, kTank, 9, 3); }},
        {"a troop boards a carrier",
         [](RulesWorld& w, const Troops& t) { w.Troop(0, t.rifles).flags |= TroopRecord::kNotOnOwnHex; }},
        {"the viewer loses sight of enemies",
         [](RulesWorld& w, const Troops& t) {
             w.Troop(0, t.tank3).column = 0, w.Troop(0, t.tank3).row = 13;
             QMRCFogOfWar::RebuildFogOfWar(w.Game());
         }},
        {"one of two troops sharing a transport goal takes another",
         [](RulesWorld& w, const Troops& t) { w.Troop(1, t.enemy2).goalColumn = 4; }},
        {"the side's last slot is given up",
         [](RulesWorld& w, const Troops& t) { w.Game().map.troops.SetUsedCount(1, t.edge); }},
        {"a troop on the map's edge moves along it",
         [](RulesWorld& w, const Troops& t) { w.Troop(1, t.edge).column = 1; }},
        {"a troop's support area grows",
         [](RulesWorld& w, const Troops& t) { w.Troop(1, t.enemyRifles).weaponId = kTank; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(std::vector<std::string>(kHeight, std::string(kWidth, '.')));
        world.SetRule(RuleSwitchId::Search, true);
        world.Arm(kTank, 3);
        world.Arm(kRifles, 2);
        world.WeaponSearch(kTank).intercept[3] = 3;
        world.WeaponSearch(kTank).intercept[0] = 2;  // paints layer 0 and the kind that rides on it
        world.WeaponSearch(kTank).supportRange = 2;
        world.WeaponSearch(kRifles).intercept[3] = 2;
        world.WeaponSearch(kRifles).supportRange = 1;
        Troops t;
        t.tank1 = world.AddTroop(0, kTank, 3, 3);
        t.tank2 = world.AddTroop(0, kTank, 6, 4);
        t.tank3 = world.AddTroop(0, kTank, 10, 6);
        t.rifles = world.AddTroop(0, kRifles, 5, 8);
        t.enemy1 = world.AddTroop(1, kTank, 12, 5);
        t.enemy2 = world.AddTroop(1, kTank, 8, 8);
        t.enemyRifles = world.AddTroop(1, kRifles, 13, 9);
        t.edge = world.AddTroop(1, kRifles, 0, 0);
        for (int e : {t.enemy1, t.enemy2}) {
            world.Troop(1, e).condition |= TroopRecord::kConditionTransport;
            world.Troop(1, e).goalColumn = 2;
            world.Troop(1, e).goalRow = 2;
        }
        world.SetCurrentCountry(0);
        QMRCFogOfWar::RebuildFogOfWar(world.Game());
        QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
        ASSERT_TRUE(world.Game().searchAreas);

        c.change(world, t);
        QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
        const std::vector<int> updated = Painted(world);
        world.Game().searchAreas.reset();  // forgets what was painted: the whole map again
        QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
        EXPECT_TRUE(updated == Painted(world));
    }
}

// What each troop's areas were worked out as, side by side.
std::vector<QMRCTroopAreas> Areas(RulesWorld& world) {
    std::vector<QMRCTroopAreas> out;
    for (const std::vector<QMRCTroopAreas>& side : world.Game().searchAreas->troops)
        out.insert(out.end(), side.begin(), side.end());
    return out;
}

struct Sighting {
    int radar, rifles, city;  // country 0's
    int enemy;                // country 1's tank, concealed within two hexes
};

TEST(SearchAreaUpdate, WhetherAnEnemyIsSeenFollowsEveryChangeAroundIt) {
    // Country 0's radar searches the enemy tank's hex from afar; the tank is spotted only by a
    // country 0 troop or building within two hexes. Nothing in the tank's own record changes.
    struct Case {
        const char* name;
        std::function<void(RulesWorld&, const Sighting&)> change;
        bool seenBefore, seenAfter;
    };
    const std::vector<Case> cases = {
        {"an observer moves within the concealment radius",
         [](RulesWorld& w, const Sighting& s) { w.MoveTroop(0, s.rifles, 9, 6); },
         false, true},
        {"the observer near it is destroyed",
         [](RulesWorld& w, const Sighting& s) {
             w.MoveTroop(0, s.rifles, 9, 6);
             QMRCFogOfWar::UpdateSearchAreas(w.Game(), 0);
             w.DestroyTroop(0, s.rifles);
         },
         true, false},
        {"a building near it is captured",
         [](RulesWorld& w, const Sighting& s) { w.Building(s.city).owner = 1; }, false, true},
        {"the land under it turns concealing",
         [](RulesWorld& w, const Sighting&) {
             w.WeaponSearch(kTank).detectRadius = 0;  // hidden only in concealing land
             w.WeaponSearch(kTank).concealedRadius = 2;
             w.SetRule(RuleSwitchId::Concealment, true);
             QMRCFogOfWar::UpdateSearchAreas(w.Game(), 0);
             w.SetLand(8, 6, kWoods);
         },
         true, false},
        {"the fog closes over a spotted tank",
         [](RulesWorld& w, const Sighting& s) {
             w.MoveTroop(0, s.rifles, 9, 6);
             QMRCFogOfWar::UpdateSearchAreas(w.Game(), 0);
             for (int l = 0; l < 6; ++l) rules::SearchMap(w.Game()).ZeroLayer(l);
         },
         true, false},
        {"night shortens the observer's sight",
         [](RulesWorld& w, const Sighting& s) {
             w.MoveTroop(0, s.rifles, 10, 6);
             QMRCFogOfWar::UpdateSearchAreas(w.Game(), 0);
             w.SetNight(true);
         },
         true, false},
        {"the two countries make an alliance", [](RulesWorld& w, const Sighting&) { w.Ally(0, 1); }, false, true},
        {"the search rule is switched off",
         [](RulesWorld& w, const Sighting&) { w.SetRule(RuleSwitchId::Search, false); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(std::vector<std::string>(kHeight, std::string(kWidth, '.')));
        world.SetRule(RuleSwitchId::Search, true);
        world.Arm(kTank, 3);
        world.Arm(kRifles, 2);
        world.WeaponSearch(kTank).intercept[3] = 3;
        world.WeaponSearch(kTank).detectRadius = 2;
        world.Weapon(kTank).sight[3] = 1;
        world.Weapon(kFighter).sight[3] = 8;
        world.Weapon(kRifles).sight[3] = 3;
        world.Weapon(kRifles).nightPercent = 34;
        world.LandSearch(kCity).searchRange[3] = 2;
        Sighting s;
        s.radar = world.AddTroop(0, kFighter, 2, 6);
        s.rifles = world.AddTroop(0, kRifles, 16, 12);
        s.city = world.AddBuilding(kCity, 1, 9, 7);
        s.enemy = world.AddTroop(1, kTank, 8, 6);
        world.SetCurrentCountry(0);
        QMRCFogOfWar::RebuildFogOfWar(world.Game());
        QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
        ASSERT_TRUE(world.Game().searchAreas);

        c.change(world, s);
        EXPECT_EQ(c.seenBefore, world.Game().searchAreas->troops[1][s.enemy].seen);
        QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
        const std::vector<int> updated = Painted(world);
        const std::vector<QMRCTroopAreas> areas = Areas(world);
        world.Game().searchAreas.reset();  // works out every troop and paints the whole map
        QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
        EXPECT_EQ(c.seenAfter, world.Game().searchAreas->troops[1][s.enemy].seen);
        EXPECT_TRUE(areas == Areas(world));
        EXPECT_TRUE(updated == Painted(world));
    }
}

TEST(SearchAreaUpdate, ANeighbourWhoseAreaJustMeetsTheClearedOneIsPaintedAgain) {
    // The neighbour stands as far from the moving tank as their two reaches together, in a
    // straight line along a row or a column: one hex of its area lies in the cleared disc.
    struct Case {
        const char* name;
        int column, row;          // the neighbour, from the tank at (9, 7)
        int toColumn, toRow;      // where the tank then goes
    };
    const Case cases[] = {
        {"to the right", 1, 0, 0, 13},
        {"to the left", -1, 0, 19, 13},
        {"below", 0, 1, 19, 0},
        {"above", 0, -1, 19, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(std::vector<std::string>(kHeight, std::string(kWidth, '.')));
        world.Arm(kTank, 3);
        world.Arm(kRifles, 2);
        world.WeaponSearch(kTank).intercept[3] = 3;
        world.WeaponSearch(kRifles).intercept[3] = 2;
        const int tank = world.AddTroop(0, kTank, 9, 7);
        const int rifles = world.AddTroop(0, kRifles, 0, 0);
        QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
        const int apart = world.Game().searchAreas->troops[0][tank].Reach() +
                          world.Game().searchAreas->troops[0][rifles].Reach();
        ASSERT_EQ(5, apart);
        world.MoveTroop(0, rifles, 9 + c.column * apart, 7 + c.row * apart);
        QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);

        world.MoveTroop(0, tank, c.toColumn, c.toRow);
        QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
        const std::vector<int> updated = Painted(world);
        world.Game().searchAreas.reset();
        QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
        EXPECT_TRUE(updated == Painted(world));
    }
}

TEST(SearchAreaUpdate, EveryEnemyCountryIsLookedAtAgainWhileAlliesArePassedOver) {
    // Only the viewer's own troop moves; the search over everybody else's troops then closes.
    // The two enemy countries' troops must go unseen, the ally's stay seen.
    RulesWorld world(std::vector<std::string>(kHeight, std::string(kWidth, '.')));
    world.SetRule(RuleSwitchId::Search, true);
    world.Arm(kTank, 3);
    world.WeaponSearch(kTank).intercept[3] = 3;
    world.Weapon(kFighter).sight[3] = 8;
    world.Ally(0, 2);
    const int radar = world.AddTroop(0, kFighter, 9, 7);
    const int enemy1 = world.AddTroop(1, kTank, 6, 5);
    const int ally = world.AddTroop(2, kTank, 12, 9);
    const int enemy3 = world.AddTroop(3, kTank, 11, 4);
    world.SetCurrentCountry(0);
    QMRCFogOfWar::RebuildFogOfWar(world.Game());
    QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
    const std::vector<QMRCTroopAreas>* before = world.Game().searchAreas->troops;
    ASSERT_TRUE(before[1][enemy1].seen);
    ASSERT_TRUE(before[3][enemy3].seen);

    world.MoveTroop(0, radar, 10, 7);
    for (int l = 0; l < 6; ++l) rules::SearchMap(world.Game()).ZeroLayer(l);
    QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
    const std::vector<QMRCTroopAreas>* after = world.Game().searchAreas->troops;
    EXPECT_FALSE(after[1][enemy1].seen);
    EXPECT_FALSE(after[3][enemy3].seen);
    EXPECT_TRUE(after[2][ally].seen);
    const std::vector<int> updated = Painted(world);
    const std::vector<QMRCTroopAreas> areas = Areas(world);
    world.Game().searchAreas.reset();
    QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
    EXPECT_TRUE(areas == Areas(world));
    EXPECT_TRUE(updated == Painted(world));
}

TEST(SearchAreaUpdate, TheRecordsFindTheOneTroopThatChangedWhereverInItsRecord) {
    // Forty troops: two whole runs of sixteen records and a part run. One byte of one record
    // changes, at its start, inside it or at its very end.
    RulesWorld world(std::vector<std::string>(kHeight, std::string(kWidth, '.')));
    world.Arm(kTank, 3);
    for (int i = 0; i < 40; ++i) world.AddTroop(1, kTank, i % kWidth, i / kWidth);
    const int slots = rules::TroopSlotCount(world.Game(), 1);
    ASSERT_EQ(40, slots);
    const int bytes = static_cast<int>(sizeof(TroopRecord));
    for (int index : {0, 17, 39}) {
        for (int offset : {0, 77, bytes - 2, bytes - 1}) {
            SCOPED_TRACE("troop " + std::to_string(index) + ", byte " + std::to_string(offset));
            QMRCAreaRecords records;
            std::vector<char> changed;
            ASSERT_EQ(slots, records.CompareSide(world.Game(), 1, slots, changed));
            ASSERT_EQ(0, records.CompareSide(world.Game(), 1, slots, changed));
            unsigned char* record = reinterpret_cast<unsigned char*>(&world.Troop(1, index));
            record[offset] ^= 0x10;
            EXPECT_EQ(1, records.CompareSide(world.Game(), 1, slots, changed));
            for (int i = 0; i < slots; ++i) EXPECT_EQ(i == index, changed[i] != 0) << "troop " << i;
            record[offset] ^= 0x10;
            EXPECT_EQ(1, records.CompareSide(world.Game(), 1, slots, changed));
            EXPECT_EQ(0, records.CompareSide(world.Game(), 1, slots, changed));
        }
    }
}

TEST(SearchAreaUpdate, AnEnemyOfANewAltitudeIsLookedForInItsNewLayer) {
    // Searched layer by layer: after the enemy's weapon changes from ground to air, a search of
    // the air over its hex must reveal it, while the ground there stays unsearched.
    RulesWorld world(std::vector<std::string>(kHeight, std::string(kWidth, '.')));
    world.SetRule(RuleSwitchId::Search, true);
    world.SetRule(RuleSwitchId::LayeredSearch, true);
    world.Arm(kTank, 3);
    world.WeaponSearch(kTank).intercept[3] = 3;
    world.WeaponSearch(kFighter).intercept[3] = 3;
    const int enemy = world.AddTroop(1, kTank, 8, 6);
    world.SetCurrentCountry(0);
    QMRCFogOfWar::RebuildFogOfWar(world.Game());
    for (int l = 0; l < 6; ++l) rules::SearchMap(world.Game()).ZeroLayer(l);
    QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
    ASSERT_FALSE(world.Game().searchAreas->troops[1][enemy].seen);

    world.Troop(1, enemy).weaponId = kFighter;
    QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
    ASSERT_FALSE(world.Game().searchAreas->troops[1][enemy].seen);
    const int air = world.Game().services.GetWeaponLayer(kFighter);
    ASSERT_NE(3, air);
    rules::SearchMap(world.Game()).SetBit(0, 8, 6, air);
    QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
    EXPECT_TRUE(world.Game().searchAreas->troops[1][enemy].seen);
    const std::vector<int> updated = Painted(world);
    world.Game().searchAreas.reset();
    QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
    EXPECT_TRUE(world.Game().searchAreas->troops[1][enemy].seen);
    EXPECT_TRUE(updated == Painted(world));
}

TEST(SearchAreaUpdate, NewLayersArePaintedWhole) {
    // A memo of other layers (a new map, or layers cleared elsewhere) does not hold for these.
    RulesWorld world(std::vector<std::string>(kHeight, std::string(kWidth, '.')));
    world.Arm(kTank, 3);
    world.WeaponSearch(kTank).intercept[3] = 3;
    world.AddTroop(1, kTank, 6, 6);
    QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
    world.DetectionLayers().ClearAll();
    world.Game().searchAreas->layersSerial = 0;
    QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
    EXPECT_TRUE(world.DetectionLayers().GetLayerByte(6, 4, 3) & (1 << 1));
}

TEST(SearchAreaUpdate, TroopsOfOneWeaponPaintWhatTheirOwnAmmunitionAndWearAllow) {
    // Troops alike share their weapon's areas within an update: the second tank of each pair
    // must still paint as it would alone.
    struct Case {
        const char* name;
        void (*second)(TroopRecord&);
        bool fatigueRule;
    };
    const Case cases[] = {
        {"alike", [](TroopRecord&) {}, false},
        {"out of ammunition", [](TroopRecord& t) { t.ammo[0] = 0; }, false},
        {"worn out", [](TroopRecord& t) { t.fatigue = TroopRecord::kFullFatigue; }, true},
        {"worn out, the rule off", [](TroopRecord& t) { t.fatigue = TroopRecord::kFullFatigue; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(std::vector<std::string>(kHeight, std::string(kWidth, '.')));
        world.SetRule(RuleSwitchId::Fatigue, c.fatigueRule);
        world.Arm(kTank, 3);
        world.WeaponSearch(kTank).intercept[3] = 3;
        world.WeaponSearch(kTank).intercept[0] = 2;
        const int first = world.AddTroop(1, kTank, 4, 4);
        const int second = world.AddTroop(1, kTank, 14, 8);
        c.second(world.Troop(1, second));
        QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
        const std::vector<int> updated = Painted(world);

        // Each troop painted on its own.
        world.DetectionLayers().ClearAll();
        world.DetectionGrid().ClearAll();
        for (int troop : {first, second}) QMRCFogOfWar::PaintTroopAreas(world.Game(), 0, 1, troop);
        EXPECT_TRUE(updated == Painted(world));
    }
}

}  // namespace
