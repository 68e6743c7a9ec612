// What a country sees: the search rule, sight ranges, concealment, carried troops, night,
// and what stays seen during a country's turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "gamedata/QMRCMapLayers.h"
#include "gamedata/TroopRecord.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

struct SightCase {
    const char* name;
    bool searchRule;
    bool concealmentRule;
    bool night;
    std::string row;       // the enemy stands at its column 'E' position below
    int enemyColumn;
    int generalRadius;     // the enemy weapon's concealment radii
    int terrainRadius;
    bool seen;
};

TEST(FogOfWar, WhatCountryZeroSeesOfAnEnemyTank) {
    // Country 0's rifles stand at column 0 with sight 3 (2 at night).
    const std::vector<SightCase> cases = {
        {"search rule off: everything", false, false, false, "........", 7, 5, 0, true},
        {"inside the sight", true, false, false, "........", 3, 0, 0, true},
        {"beyond the sight", true, false, false, "........", 4, 0, 0, false},
        {"beyond the night sight", true, false, true, "........", 3, 0, 0, false},
        {"concealed: no observer within its radius", true, false, false, "........", 3, 2, 0, false},
        {"concealed, but the observer is within it", true, false, false, "........", 2, 2, 0, true},
        {"concealing woods with the rule on", true, true, false, "...w....", 3, 0, 2, false},
        {"concealing woods with the rule off", true, false, false, "...w....", 3, 0, 2, true},
        {"terrain radius on open ground", true, true, false, "........", 3, 0, 2, true},
    };
    for (const SightCase& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world({c.row});
        world.SetRule(RuleSwitchId::Search, c.searchRule);
        world.SetRule(RuleSwitchId::Concealment, c.concealmentRule);
        world.SetNight(c.night);
        world.Weapon(kRifles).sight[3] = 3;
        world.Weapon(kRifles).nightPercent = 70;
        world.WeaponSearch(kTank).detectRadius = c.generalRadius;
        world.WeaponSearch(kTank).concealedRadius = c.terrainRadius;
        world.AddTroop(0, kRifles, 0, 0);
        const int tank = world.AddTroop(1, kTank, c.enemyColumn, 0);
        QMRCFogOfWar::RebuildFogOfWar(world.Game());
        EXPECT_EQ(c.seen, QMRCFogOfWar::IsTroopVisibleTo(world.Game(), 0, 1, tank));
        EXPECT_TRUE(QMRCFogOfWar::IsTroopVisibleTo(world.Game(), 1, 1, tank));  // its own side
    }
}

TEST(FogOfWar, CarriedTroopsAreSeenOnlyByTheirSideAndAllies) {
    RulesWorld world({"...."});
    world.SetRule(RuleSwitchId::Search, true);
    world.Ally(1, 2);
    world.Weapon(kRifles).sight[3] = 3;
    world.AddTroop(0, kRifles, 0, 0);
    const int truck = world.AddTroop(1, kTruck, 1, 0);
    const int carried = world.AddTroop(1, kRifles, 1, 0);
    world.Troop(1, carried).flags |= TroopRecord::kCarried;
    QMRCFogOfWar::RebuildFogOfWar(world.Game());
    EXPECT_TRUE(QMRCFogOfWar::IsTroopVisibleTo(world.Game(), 0, 1, truck));
    EXPECT_FALSE(QMRCFogOfWar::IsTroopVisibleTo(world.Game(), 0, 1, carried));
    EXPECT_TRUE(QMRCFogOfWar::IsTroopVisibleTo(world.Game(), 2, 1, carried));
    world.SetRule(RuleSwitchId::Search, false);
    EXPECT_FALSE(QMRCFogOfWar::IsTroopVisibleTo(world.Game(), 0, 1, carried));
}

TEST(FogOfWar, BuildingsSearchAndTheCurrentCountryKeepsWhatItSaw) {
    RulesWorld world({".........."});
    world.SetRule(RuleSwitchId::Search, true);
    world.SetRule(RuleSwitchId::LayeredSearch, true);
    world.Weapon(kRifles).sight[3] = 2;
    world.LandSearch(kCity).searchRange[3] = 1;
    world.AddBuilding(kCity, 1, 9, 0);
    const int rifles = world.AddTroop(0, kRifles, 0, 0);
    const int enemy = world.AddTroop(1, kTank, 2, 0);
    const int scout = world.AddTroop(1, kRifles, 5, 0);
    world.SetCurrentCountry(0);
    QMRCFogOfWar::RebuildFogOfWar(world.Game());
    QMRCCountryMaskLayers& map = rules::SearchMap(world.Game());
    EXPECT_TRUE(map.TestBit(1, 9, 0, 3));   // the city searches its own hex...
    EXPECT_FALSE(map.TestBit(1, 1, 0, 3));  // ...and the scout its sight, no further
    EXPECT_TRUE(map.TestBit(0, 2, 0, 3));
    EXPECT_FALSE(map.TestBit(0, 2, 0, 0));  // layered: the ground layer only
    EXPECT_TRUE(QMRCFogOfWar::IsTroopVisibleTo(world.Game(), 0, 1, enemy));
    EXPECT_FALSE(QMRCFogOfWar::IsTroopVisibleTo(world.Game(), 0, 1, scout));

    // Country 0 moves its rifles away; what it saw this turn stays seen, while the enemy
    // scout that also moved is repainted where it now stands.
    world.Troop(0, rifles).column = 6;
    world.Troop(1, scout).column = 8;
    QMRCFogOfWar::UpdateSearchAfterMove(world.Game());
    EXPECT_TRUE(QMRCFogOfWar::IsTroopVisibleTo(world.Game(), 0, 1, enemy));
    EXPECT_FALSE(map.TestBit(1, 4, 0, 3));
    EXPECT_TRUE(map.TestBit(1, 7, 0, 3));

    // The next rebuild forgets it.
    QMRCFogOfWar::RebuildFogOfWar(world.Game());
    EXPECT_FALSE(QMRCFogOfWar::IsTroopVisibleTo(world.Game(), 0, 1, enemy));
}

}  // namespace

namespace {

TEST(FogOfWar, AfterJammingOnlyTheEnemiesAreRepainted) {
    RulesWorld world({".........."});
    world.SetRule(RuleSwitchId::Search, true);
    world.Weapon(kRifles).sight[3] = 3;
    const int own = world.AddTroop(0, kRifles, 0, 0);
    const int enemy = world.AddTroop(1, kRifles, 6, 0);
    world.SetCurrentCountry(0);
    QMRCFogOfWar::RebuildFogOfWar(world.Game());
    QMRCCountryMaskLayers& map = rules::SearchMap(world.Game());
    ASSERT_TRUE(map.TestBit(1, 3, 0, 0));

    world.Troop(1, enemy).jammedBy = 1 << 0;  // blinded: sees 1 hex
    world.Troop(0, own).column = 9;           // moved; what it saw stays seen
    QMRCFogOfWar::UpdateSearchForCurrent(world.Game());
    EXPECT_FALSE(map.TestBit(1, 3, 0, 0));
    EXPECT_TRUE(map.TestBit(1, 5, 0, 0));
    EXPECT_TRUE(map.TestBit(0, 2, 0, 0));
    EXPECT_FALSE(map.TestBit(0, 8, 0, 0));  // its new hex is painted as it moves, not here
}

}  // namespace

namespace {

TEST(FogOfWar, TheAttackAreaMapPaintsReachCappedByTheAttackBytes) {
    RulesWorld world(std::vector<std::string>(9, "........."));
    world.Arm(kTank, 3);
    world.WeaponSearch(kTank).intercept[3] = 2;  // caps the ground reach of 3
    world.WeaponSearch(kTank).supportRange = 1;
    const int tank = world.AddTroop(1, kTank, 4, 4);
    world.Troop(1, tank).condition |= TroopRecord::kConditionTransport;
    world.Troop(1, tank).goalColumn = 0;
    world.Troop(1, tank).goalRow = 8;
    QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);
    const QMRCDetectionLayers& layers = world.DetectionLayers();
    EXPECT_TRUE(layers.GetLayerByte(4, 4, 3) & (1 << 1));
    EXPECT_TRUE(layers.GetLayerByte(2, 4, 3) & (1 << 1));   // ring 2
    EXPECT_FALSE(layers.GetLayerByte(1, 4, 3) & (1 << 1));  // ring 3: capped
    EXPECT_EQ(0, layers.GetLayerByte(4, 4, 0));             // no attack byte for layer 0
    EXPECT_TRUE(layers.TestEnemy(1 << 0, 3, 4, 3));
    EXPECT_TRUE(world.DetectionGrid().TestBit(1, 5, 4));
    EXPECT_FALSE(world.DetectionGrid().TestBit(1, 6, 4));
    EXPECT_EQ(1 << 1, rules::Occupancy(world.Game(), 0, 8)->transportGoalOf);

    QMRCFogOfWar::UpdateSearchAreas(world.Game(), 0);  // cleared before repainting
    EXPECT_EQ(1 << 1, rules::Occupancy(world.Game(), 0, 8)->transportGoalOf);
}

}  // namespace

namespace {

TEST(FogOfWar, ATroopPaintsEachLayersSightOrOnOneLayerItsWidest) {
    // Rifles at column 0 see 2 hexes on the ground (layer 3) and 5 in the air (layer 1).
    struct Case {
        const char* name;
        bool layeredRule, layeredMap;
        int layer, farthest;  // the farthest column painted in the layer; -1 none
    };
    const Case cases[] = {
        {"layered: the ground", true, true, 3, 2},
        {"layered: the air", true, true, 1, 5},
        {"layered: a layer it does not see", true, true, 0, -1},
        {"one layer", false, false, 0, 5},
        {"one layer while the rule is layered", true, false, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world({"............"});
        world.SetRule(RuleSwitchId::Search, true);
        world.SetRule(RuleSwitchId::LayeredSearch, c.layeredRule);
        world.Weapon(kRifles).sight[3] = 2;
        world.Weapon(kRifles).sight[1] = 5;
        const int rifles = world.AddTroop(0, kRifles, 0, 0);
        QMRCCountryMaskLayers& map = rules::SearchMap(world.Game());
        for (int l = 0; l < 6; ++l) map.ZeroLayer(l);
        map.SetLayered(c.layeredMap);
        QMRCFogOfWar::PaintTroopSearchArea(world.Game(), 0, 0, 0, rifles);
        for (int column = 1; column < 12; ++column)
            EXPECT_EQ(column <= c.farthest, map.TestBit(0, column, 0, c.layer)) << "column " << column;
    }
}

}  // namespace
