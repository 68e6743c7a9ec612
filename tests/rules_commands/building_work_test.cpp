#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "command_world.h"

namespace {

class BuildingWork : public ::testing::Test {
protected:
    void Act(int side, int index) {
        w->state.actingCountry = side;
        w->state.actingIndex = index;
    }
    std::unique_ptr<CommandWorld> w = MakeWorld();
};

// Rule 5: a troop of 3 against capture durability 5 leaves 2; the next troop of 2 takes it.
TEST_F(BuildingWork, CaptureDurabilityWearsDownBeforeTheBuildingFalls) {
    w->game.rules.Set(RuleSwitchId::CaptureDurability, 1);
    const int b = w->AddBuilding(4, 4, kPlain, 1);
    const int stored = w->Add(1, kInfantry, 4, 4);
    w->map.buildings[b].storage[0] = {2, static_cast<uint16_t>(stored)};
    const int first = w->Add(0, kInfantry, 4, 4, 3);
    Act(0, first);
    w->building.DoOccupy();
    EXPECT_EQ(2, w->map.buildings[b].captureDurability);
    EXPECT_EQ(2, w->map.buildings[b].owner);
    const int second = w->Add(0, kInfantry, 4, 4, 2);
    Act(0, second);
    w->building.DoOccupy();
    EXPECT_EQ(1, w->map.buildings[b].owner);
    EXPECT_EQ(5, w->map.buildings[b].captureDurability);  // refilled for the new owner
    EXPECT_TRUE(w->T(1, stored).IsEmpty());
    EXPECT_EQ(0, w->map.buildings[b].storage[0].side);
    EXPECT_EQ(1, w->state.supplyLinesChanged);
    EXPECT_TRUE(w->game.Shown("building 3 2>0 owner 2 land 1"));
    EXPECT_TRUE(w->game.Shown("stats 2>1 land 1 income"));
}

TEST_F(BuildingWork, ATakenCapitalBecomesACityAndTakingFromAnAllyEndsAlliances) {
    w->game.Ally(0, 1);
    w->game.Ally(0, 2);
    const int b = w->AddBuilding(4, 4, kCapital, 1);
    const int t = w->Add(0, kInfantry, 4, 4);
    Act(0, t);
    w->building.DoOccupy();
    EXPECT_EQ(1, w->map.buildings[b].owner);
    EXPECT_EQ(kCity, w->map.buildings[b].landType);
    EXPECT_EQ(kCity, w->Cell(4, 4).landType);
    EXPECT_EQ(77, w->Cell(4, 4).image);
    EXPECT_EQ(20, w->map.buildings[b].captureDurability);  // capped at the city's maximum
    EXPECT_EQ(40, w->map.buildings[b].durability);
    EXPECT_TRUE(w->state.changeFlags & kChangeBuildingOwner);
    EXPECT_EQ(0x01, w->game.countries[0].allianceMask);
}

// Destroying a bridge kills the ground troop on it, unless that is the attacker.
TEST_F(BuildingWork, ABrokenBridgeTakesItsGroundTroopDown) {
    for (bool attackerOnBridge : {false, true}) {
        w = MakeWorld();
        const int b = w->AddBuilding(4, 4, kBridge, 1);
        const int attacker = w->Add(0, kTank, attackerOnBridge ? 4 : 5, 4);
        const int victim = attackerOnBridge ? -1 : w->Add(1, kTank, 4, 4);
        Act(0, attacker);
        w->building.DoDestroy(4, 4, false);
        EXPECT_EQ(0, w->map.buildings[b].durability);
        EXPECT_EQ(1, w->map.buildings[b].destroyed);
        EXPECT_EQ(9, w->T(0, attacker).ammo[0]);
        if (attackerOnBridge) {
            EXPECT_FALSE(w->T(0, attacker).IsEmpty());
            EXPECT_EQ(0, w->T(0, attacker).CountMembers());
        } else {
            EXPECT_TRUE(w->T(1, victim).IsEmpty());
            EXPECT_FALSE(w->occupancy.HasHexTroop(4, 4, 3));
        }
    }
}

TEST_F(BuildingWork, DamageLeftStandingShrinksTheStoredTroops) {
    const int b = w->AddBuilding(4, 4, kPlain, 1);
    w->map.buildings[b].durability = 20;
    const int stored = w->Add(1, kInfantry, 4, 4, 10, 10);
    w->map.buildings[b].storage[0] = {2, static_cast<uint16_t>(stored)};
    const int attacker = w->Add(0, kTank, 5, 4, 5);  // 5 members x 1 x 1 = 5 damage
    Act(0, attacker);
    w->building.DoDestroy(4, 4, false);
    EXPECT_EQ(15, w->map.buildings[b].durability);
    EXPECT_EQ(75, w->T(1, stored).SumMemberStrength());  // 100 x 15 / 20
}

TEST_F(BuildingWork, CapitalsFallToTheDestroyerUnlessRule25) {
    for (bool unowned : {false, true}) {
        w = MakeWorld();
        w->game.rules.Set(RuleSwitchId::DefeatedBuildingsUnowned, unowned);
        const int b = w->AddBuilding(4, 4, kCapital, 1);
        w->map.buildings[b].durability = 1;
        const int attacker = w->Add(0, kTank, 5, 4);
        Act(0, attacker);
        w->building.DoDestroy(4, 4, false);
        EXPECT_EQ(kCity, w->map.buildings[b].landType);
        EXPECT_EQ(unowned ? 0 : 1, w->map.buildings[b].owner);
    }
}

TEST_F(BuildingWork, AMissileInTheMissilePhaseSparesTheAlliance) {
    for (bool missilePhase : {false, true}) {
        w = MakeWorld();
        w->game.rules.Set(RuleSwitchId::MissilePhase, missilePhase);
        w->game.Ally(0, 1);
        w->AddBuilding(4, 4, kPlain, 1);
        w->W(kMissile).unitClass = 34;
        const int m = w->Add(100, kMissile, 4, 4, 1, 50);
        Act(0, m);
        w->building.DoDestroy(4, 4, true);
        EXPECT_EQ(missilePhase ? 0x03 : 0x01, w->game.countries[0].allianceMask);
    }
}

TEST_F(BuildingWork, RepairCountsTwiceForClass38AndReinforcingUsesStock) {
    const int b = w->AddBuilding(4, 4, kPlain, 0);
    w->map.buildings[b].durability = 5;
    w->map.buildings[b].destroyed = 1;
    const int engineer = w->Add(0, kEngineer, 4, 4, 4);
    Act(0, engineer);
    w->building.DoRepairBuilding(4, 4);
    EXPECT_EQ(13, w->map.buildings[b].durability);
    w->building.DoRepairBuilding(4, 4);
    EXPECT_EQ(20, w->map.buildings[b].durability);  // the land's maximum
    EXPECT_EQ(0, w->map.buildings[b].destroyed);
    w->building.DoReinforceBuilding(4, 4);
    EXPECT_EQ(24, w->map.buildings[b].durability);  // no doubling
    EXPECT_EQ(8, w->T(0, engineer).ammo[4]);
}

// Something blown up sounds for the player who did it or whose building it was, when sound
// effects are on.
TEST_F(BuildingWork, WhatIsBlownUpSoundsForItsPlayer) {
    enum Target { kBridgeBuilding, kCapitalBuilding, kRoad };
    struct Case {
        const char* name;
        Target target;
        bool humanActing, humanOwner, soundOn;
        int sounds;
    } const cases[] = {
        {"a bridge destroyed by the player", kBridgeBuilding, true, false, true, 1},
        {"the player's bridge destroyed", kBridgeBuilding, false, true, true, 1},
        {"sound effects off", kBridgeBuilding, true, false, false, 0},
        {"between computers", kBridgeBuilding, false, false, true, 0},
        {"a capital hit but standing", kCapitalBuilding, true, false, true, 0},
        {"a road destroyed by the player", kRoad, true, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w = MakeWorld();
        w->game.human[0] = c.humanActing;
        w->game.human[1] = c.humanOwner;
        w->game.options[kOptionPlaySE] = c.soundOn;
        if (c.target == kBridgeBuilding) w->AddBuilding(4, 4, kBridge, 1);
        if (c.target == kCapitalBuilding) w->AddBuilding(4, 4, kCapital, 1);
        if (c.target == kRoad) w->Cell(4, 4).roadLinks = 0x09;
        const int attacker = w->Add(0, kTank, 5, 4);
        Act(0, attacker);
        w->building.DoDestroy(4, 4, false);
        EXPECT_EQ(c.sounds, w->game.windows.CallCount("PlaySoundEffect"));
    }
}

TEST_F(BuildingWork, PillboxesAreBuiltAndTheirRuinsCleared) {
    const int engineer = w->Add(0, kEngineer, 4, 4);
    Act(0, engineer);
    w->building.DoBuildPillbox();
    EXPECT_EQ(kPillbox, w->Cell(4, 4).landType);
    EXPECT_EQ(55, w->Cell(4, 4).image);
    ASSERT_EQ(1u, w->map.pillboxes.size());
    EXPECT_EQ(30, w->map.pillboxes[0].durability);
    EXPECT_EQ(7, w->T(0, engineer).ammo[4]);

    w->W(kTank).slots[0].buildingDamage = 10;
    const int tank = w->Add(1, kTank, 5, 4);
    Act(1, tank);
    w->building.DoDestroy(4, 4, false);
    EXPECT_EQ(kPlain, w->Cell(4, 4).landType);
    EXPECT_TRUE(w->map.pillboxes.empty());
}

// A building notice names the building's owner before the event (its owner byte), whose
// colour the gauge wears: red's building taken or hit, an own one repaired; a pillbox has none.
TEST_F(BuildingWork, NoticesNameTheOwnerBeforeTheEvent) {
    w->game.human[0] = true;
    w->game.options[kOptionShowBuildDialog] = 1;
    w->AddBuilding(4, 4, kPlain, 1);
    const int infantry = w->Add(0, kInfantry, 4, 4);
    Act(0, infantry);
    w->building.DoOccupy();
    ASSERT_EQ(1, w->map.buildings[0].owner) << "taken";

    w->AddBuilding(7, 7, kPlain, 1);
    const int tank = w->Add(0, kTank, 8, 7);
    Act(0, tank);
    w->building.DoDestroy(7, 7, false);

    const int own = w->AddBuilding(2, 7, kPlain, 0);
    w->map.buildings[own].durability = 5;
    const int engineer = w->Add(0, kEngineer, 2, 7);
    Act(0, engineer);
    w->building.DoRepairBuilding(2, 7);

    const int builder = w->Add(0, kEngineer, 4, 9);
    Act(0, builder);
    w->building.DoBuildPillbox();
    const int gunner = w->Add(0, kTank, 5, 9);
    Act(0, gunner);
    w->building.DoDestroy(4, 9, false);

    std::vector<std::string> notices;
    for (const std::string& s : w->game.shown)
        if (s.rfind("building notice", 0) == 0) notices.push_back(s);
    EXPECT_EQ((std::vector<std::string>{"building notice 3 owner 2", "building notice 12 owner 2",
                                        "building notice 1 owner 1", "building notice 12 owner 0"}),
              notices);
}

TEST_F(BuildingWork, ABridgeTakesTheShapeOfItsCrossing) {
    EXPECT_EQ(8, QMRCBuildingWork::BridgeImage(0, 2));
    EXPECT_EQ(5, QMRCBuildingWork::BridgeImage(5, 3));
    EXPECT_EQ(0, QMRCBuildingWork::BridgeImage(6, 0));
    // The engineer stands west of (4, 4) (side 0) and the far side is east (side 3).
    w->Cell(4, 4).river = 0x09;
    const int engineer = w->Add(0, kEngineer, 3, 4);
    Act(0, engineer);
    w->building.DoBuildBridge(4, 4, 5, 4);
    EXPECT_EQ(kLandTypeTemporaryBridge, w->Cell(4, 4).landType);
    EXPECT_EQ(0, w->Cell(4, 4).river);
    EXPECT_EQ(QMRCBuildingWork::BridgeImage(0, 3), w->Cell(4, 4).image);
    ASSERT_EQ(1u, w->map.changeMarkers.size());
    EXPECT_EQ(12, w->map.changeMarkers[0].durability);
    EXPECT_EQ(0x09, w->map.changeMarkers[0].formerRiver);
    EXPECT_EQ(6, w->T(0, engineer).ammo[4]);
}

}  // namespace

// The hex keeps its label's number (slot + 1): taking or wrecking a building tells the
// victory check that a condition changed exactly when its own label is a victory label,
// whatever the labels in the slots beside it are.
TEST_F(BuildingWork, OnlyTheBuildingsOwnVictoryLabelFlagsTheConditions) {
    for (bool destroy : {false, true}) {
        for (bool objective : {false, true}) {
            w = MakeWorld();
            const MapLabelRecord labels[] = {{"手前の丘", 1, 1, static_cast<uint8_t>(!objective)},
                                             {"中央駅", 4, 4, static_cast<uint8_t>(objective)},
                                             {"奥の港", 7, 7, static_cast<uint8_t>(!objective)}};
            for (int slot = 0; slot < 3; ++slot) ASSERT_EQ(slot, w->map.planes.AddMapLabel(labels[slot]));
            w->map.planes.Occupancy(4, 4)->label = 2;  // slot 1
            const int b = w->AddBuilding(4, 4, kPlain, 1);
            w->map.buildings[b].durability = 1;
            const int troop = w->Add(0, destroy ? kTank : kInfantry, destroy ? 5 : 4, 4);
            Act(0, troop);
            if (destroy)
                w->building.DoDestroy(4, 4, false);
            else
                w->building.DoOccupy();
            EXPECT_EQ(objective, (w->state.changeFlags & kChangeConditionTroopLost) != 0)
                << (destroy ? "destroyed" : "captured") << ", own label a victory label: " << objective;
        }
    }
}

namespace {

// A missile that breaks a bridge kills the ground troop on it whatever its index: the missile
// is no troop of the map, so no troop there is spared as the attacker.
TEST_F(BuildingWork, AMissileThatBreaksABridgeKillsTheTroopOnIt) {
    const int b = w->AddBuilding(4, 4, kBridge, 1);
    w->map.buildings[b].durability = 1;
    w->W(kMissile).unitClass = 34;
    const int own = w->Add(0, kTank, 4, 4);  // the missile's country's own troop, same index
    const int m = w->Add(100, kMissile, 6, 4, 1, 50);  // the missile's own hex is elsewhere
    ASSERT_EQ(own, m);
    Act(0, m);
    w->building.DoDestroy(4, 4, true);
    EXPECT_EQ(1, w->map.buildings[b].destroyed);
    EXPECT_TRUE(w->T(0, own).IsEmpty());
    EXPECT_FALSE(w->occupancy.HasHexTroop(4, 4, 3));
}

// After a building notice the main window comes to the front when the battle was shown
// through it (a computer's move, a missile), and only then.
TEST_F(BuildingWork, ABuildingNoticeLeavesTheMainWindowInFrontAfterABattleByMessage) {
    for (bool byMessage : {false, true}) {
        w = MakeWorld();
        w->game.human[0] = true;
        w->game.options[kOptionShowBuildDialog] = 1;
        w->state.battleByMessage = byMessage ? 1 : 0;
        w->AddBuilding(4, 4, kPlain, 1);
        const int t = w->Add(0, kInfantry, 4, 4);
        Act(0, t);
        w->building.DoOccupy();
        std::vector<std::string>& shown = w->game.shown;
        auto notice = std::find(shown.begin(), shown.end(), "building notice 3 owner 2");
        ASSERT_NE(shown.end(), notice) << byMessage;
        const bool front = notice + 1 != shown.end() && notice[1] == "main window to front";
        EXPECT_EQ(byMessage, front);
    }
}

}  // namespace
