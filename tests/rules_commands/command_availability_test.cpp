#include <gtest/gtest.h>

#include "command_world.h"
#include "game/rules/commands/QMRCArmExchangeSuppliers.h"

namespace {

CommandMask Bit(int kind) { return CommandMask(1) << kind; }

class CommandAvailability : public ::testing::Test {
protected:
    CommandMask Mask(int side, int index, bool moving) {
        const TroopRecord& t = w->T(side, index);
        return checks.GetCommandMask(side, index, t.column, t.row, moving);
    }
    std::unique_ptr<CommandWorld> w = MakeWorld();
    QMRCCommandAvailability checks{w->values, kPhaseAction};
};

TEST_F(CommandAvailability, SomeKindsNeedAMoveAndSomeForbidIt) {
    w->W(kTank).transformTarget = kInfantry + 1;
    w->game.rules.Set(RuleSwitchId::SupplyPhase, 0);
    w->game.lands[kPlain].fuelSupplyMask = 1 << kCraftGround;
    const int depot = w->AddBuilding(2, 2, kPlain, 0);
    w->map.buildings[depot].flags |= BuildingRecord::kOnOwnersSupplyLine;
    const int t = w->Add(0, kTank, 2, 2);
    w->T(0, t).fuel = 10;  // needs fuel, and the building gives it
    const CommandMask still = Mask(0, t, false);
    const CommandMask moving = Mask(0, t, true);
    for (int kind : {kCommandTransform, kCommandSupply, kCommandDisband}) {
        EXPECT_TRUE(still & Bit(kind)) << kind;
        EXPECT_FALSE(moving & Bit(kind)) << kind;
    }
    EXPECT_TRUE(still & Bit(kCommandEndAction));
    EXPECT_EQ(0u, still & 0xFC000001u);  // kind 0 and 26-31 never
}

TEST_F(CommandAvailability, RoadBuildingNeedsAMoveAlongARoute) {
    w->W(kEngineer).flags = 0x1000;
    w->game.lands[kPlain].flags |= 0x80;
    const int e = w->Add(0, kEngineer, 2, 2);
    EXPECT_FALSE(checks.CanDoCommand(0, e, 3, 2, kCommandRoad, false));
    EXPECT_FALSE(checks.CanDoCommand(0, e, 3, 2, kCommandRoad, true));  // no route
}

TEST_F(CommandAvailability, AnAirDropLeavesOnlyStoreDropAndSupply) {
    TroopWeapon& plane = w->W(kEcmPlane);
    plane.moveType = 5;
    plane.craftCategory = kCraftFixedWing;  // plain is no airfield: it cannot set down
    w->game.lands[kPlain].moveCost[5] = 0;
    plane.carry = {{0x02, 0, 0, 0, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0, 0, 0}};
    w->W(kInfantry).flags = 0x0400;
    w->game.lands[kPlain].flags |= kLandFlagAirborne;
    const int carrier = w->Add(0, kEcmPlane, 4, 4);
    const int para = w->Add(0, kInfantry, 4, 4);
    w->occupancy.SetHexTroop(4, 4, 3, 0, 0);
    w->T(0, carrier).PutCargo(para, false);
    w->T(0, para).flags |= TroopRecord::kCarried;
    w->T(0, para).carrierSide = 1;
    w->T(0, para).carrierRef = static_cast<uint16_t>(carrier + 1);
    EXPECT_TRUE(checks.CanDropFromCarrier(0, para));
    EXPECT_TRUE(checks.CanTroopAct(0, para, false));
    const CommandMask mask = Mask(0, para, false);
    EXPECT_TRUE(mask & Bit(kCommandAirDrop));
    EXPECT_EQ(0u, mask & ~CommandMask(0x42800));
    const CommandMask inPlace = checks.GetCommandMaskInPlace(0, para, 4, 4);
    EXPECT_FALSE(inPlace & Bit(kCommandAirDrop));
    EXPECT_FALSE(inPlace & Bit(kCommandLoad));
    EXPECT_TRUE(inPlace & Bit(kCommandEndAction));
}

TEST_F(CommandAvailability, WhoMayActAtAll) {
    const int t = w->Add(0, kTank, 2, 2);
    EXPECT_TRUE(checks.CanTroopAct(0, t, false));
    w->T(0, t).flags |= TroopRecord::kActed;
    EXPECT_FALSE(checks.CanTroopAct(0, t, false));
    EXPECT_TRUE(checks.CanTroopAct(0, t, true));

    // A carried tank acts where it and its truck could stand; a carried helicopter needs
    // only its own way.
    const int truck = w->Add(0, kTruck, 5, 5);
    const int cargo = w->Add(0, kTank, 5, 5);
    w->T(0, cargo).flags |= TroopRecord::kCarried;
    w->T(0, cargo).carrierSide = 1;
    w->T(0, cargo).carrierRef = static_cast<uint16_t>(truck + 1);
    EXPECT_TRUE(checks.CanTroopAct(0, cargo, false));
    w->Cell(5, 5).landType = kSea;
    EXPECT_FALSE(checks.CanTroopAct(0, cargo, false));
    w->W(kTank).carriedBy = 0x20;
    w->W(kTank).moveType = kMoveTypeShip;
    EXPECT_TRUE(checks.CanTroopAct(0, cargo, false));
}

TEST_F(CommandAvailability, FatigueBlocksAttacksOnlyUnderRule11ButMineClearingAlways) {
    w->game.attackTargetFound = true;
    w->W(kTank).flags |= 0x0001;
    w->Cell(3, 2).mineKind = MapCellRecord::kLandMine;
    const int t = w->Add(0, kTank, 2, 2);
    struct Case {
        bool rule;
        int fatigue;
        bool attack, clear;
    };
    for (const Case& c : {Case{false, 50, true, false}, Case{true, 50, false, false}, Case{true, 45, true, true},
                          Case{false, 46, true, false}}) {
        w->game.rules.Set(RuleSwitchId::Fatigue, c.rule);
        w->T(0, t).fatigue = static_cast<uint16_t>(c.fatigue);
        EXPECT_EQ(c.attack, checks.CanDoCommand(0, t, 2, 2, kCommandAttack, false)) << c.rule << c.fatigue;
        EXPECT_EQ(c.clear, checks.CanDoCommand(0, t, 2, 2, kCommandClearMines, false)) << c.rule << c.fatigue;
    }
}

// Fatigue grows to 50 at most, but a map or save may hold more: every check that asks
// whether a troop can fire gives the same answer, and above 50 it is still no.
TEST_F(CommandAvailability, EveryWeaponCheckStopsATroopAtFatigue50OrMore) {
    w->game.attackTargetFound = true;
    w->game.rules.Set(RuleSwitchId::Fatigue, 1);
    const int t = w->Add(0, kTank, 2, 2);
    const int target = w->Add(1, kTank, 3, 2);
    for (int fatigue : {49, 50, 51, 200}) {
        w->T(0, t).fatigue = static_cast<uint16_t>(fatigue);
        const bool fires = fatigue < 50;
        EXPECT_EQ(fires, w->values.Troops().CanUseWeapons(0, t)) << fatigue;
        EXPECT_EQ(fires, w->values.Troops().CanAttackClass(0, t, 3)) << fatigue;
        EXPECT_EQ(fires, checks.CanDoCommand(0, t, 2, 2, kCommandAttack, false)) << fatigue;
        EXPECT_EQ(fires, w->values.FindUsableWeaponSlot(0, t, 0, 0) >= 0) << fatigue;
        EXPECT_EQ(fires, w->values.CalcAttackStrength(0, t, 1, target, 3, 2, 0) > 0) << fatigue;
    }
}

TEST_F(CommandAvailability, OwnBuildingsAreOccupiedAgainOnlyToRefillTheirDurability) {
    w->W(kInfantry).flags = 0x0080;
    const int b = w->AddBuilding(3, 3, kPlain, 0);
    const int t = w->Add(0, kInfantry, 3, 3);
    EXPECT_FALSE(checks.CanDoCommand(0, t, 3, 3, kCommandOccupy, false));
    w->game.rules.Set(RuleSwitchId::CaptureDurability, 1);
    EXPECT_FALSE(checks.CanDoCommand(0, t, 3, 3, kCommandOccupy, false));  // already full
    w->map.buildings[b].captureDurability = 1;
    EXPECT_TRUE(checks.CanDoCommand(0, t, 3, 3, kCommandOccupy, false));
    w->map.buildings[b].owner = 3;  // an ally's
    w->game.Ally(0, 2);
    EXPECT_FALSE(checks.CanDoCommand(0, t, 3, 3, kCommandOccupy, false));
    w->game.rules.Set(RuleSwitchId::AttackAllies, 1);
    EXPECT_TRUE(checks.CanDoCommand(0, t, 3, 3, kCommandOccupy, false));
}

TEST_F(CommandAvailability, DestructionTargets) {
    w->game.rules.Set(RuleSwitchId::BuildingDestruction, 1);
    w->W(kTank).flags = 0x0100;
    w->game.Ally(0, 2);
    const int t = w->Add(0, kTank, 4, 4);
    w->AddBuilding(4, 4, kCapital, 1);
    w->AddBuilding(5, 4, kBridge, 1);    // a neighbour
    w->AddBuilding(3, 4, kPlain, 1);     // a neighbour, not a crossing
    w->AddBuilding(4, 3, kBridge, 2);    // an ally's bridge
    QMRCCommandTargets targets(w->values);
    std::vector<HexPos> list;
    ASSERT_TRUE(targets.ListBombTargets(list, 0, t, 4, 4));
    EXPECT_EQ((std::vector<HexPos>{{5, 4}}), list);  // the capital is spared without rule 34
    w->game.rules.Set(RuleSwitchId::CapitalDestroyable, 1);
    w->game.rules.Set(RuleSwitchId::AttackAllies, 1);
    list.clear();
    targets.ListBombTargets(list, 0, t, 4, 4);
    EXPECT_EQ((std::vector<HexPos>{{4, 4}, {5, 4}, {4, 3}}), list);  // the hex, then sides 0-5
}

TEST_F(CommandAvailability, MineListsFindWhereMinesMayLieOrAreKnown) {
    QMRCCommandTargets targets(w->values);
    w->Cell(5, 5).mineKind = MapCellRecord::kLandMine;
    w->Cell(5, 5).mineKnownBy = 0x01;
    w->Cell(4, 5).landType = kSea;
    std::vector<HexPos> known, possible;
    EXPECT_TRUE(targets.ListLandMineHexes(known, 0, 5, 5, true));
    EXPECT_EQ(1u, known.size());
    known.clear();
    EXPECT_FALSE(targets.ListLandMineHexes(known, 1, 5, 5, true));  // country 1 does not know it
    EXPECT_TRUE(targets.ListLandMineHexes(possible, 1, 5, 5, false));
    EXPECT_EQ(6u, possible.size());  // every land hex around, the sea hex left out
}

TEST_F(CommandAvailability, RoadStepsCountUntilBothEndsAreLinked) {
    QMRCCommandTargets targets(w->values);
    w->game.lands[kPlain].flags |= 0x80;
    const HexPos a{2, 2}, b{3, 2};  // b lies east (side 3) of a
    EXPECT_TRUE(targets.CanLinkRoadStep(a, b));
    w->Cell(2, 2).roadLinks = 1 << 3;
    w->Cell(3, 2).roadLinks = 1 << 0;
    EXPECT_FALSE(targets.CanLinkRoadStep(a, b));
    w->Cell(3, 2).roadLinks = 0;
    w->AddBuilding(3, 2, kPlain, 0);  // a building counts as linked on every side
    w->game.lands[kPlain].flags |= 0x80;
    EXPECT_FALSE(targets.CanLinkRoadStep(a, b));
    EXPECT_FALSE(targets.CanLinkRoadStep(a, HexPos{5, 5}));  // not neighbours
}

TEST_F(CommandAvailability, CiviliansAreNeverAValidAttackTargetWhenAllied) {
    QMRCCommandTargets targets(w->values);
    const int t = w->Add(0, kTank, 2, 2);
    const int civilian = w->Add(8, kInfantry, 3, 2);
    EXPECT_TRUE(targets.IsValidAttackTarget(0, t, 2, 2, 8, civilian, false, nullptr));
    w->game.civilianMask = 0x01;
    w->game.rules.Set(RuleSwitchId::AttackAllies, 1);
    EXPECT_FALSE(targets.IsValidAttackTarget(0, t, 2, 2, 8, civilian, false, nullptr));
    EXPECT_EQ(std::string("解散"), CommandRowOf(kCommandDisband).caption);
}

TEST_F(CommandAvailability, CiviliansAreTakenInOnlyByTheirAlliesAndReleasedOnlyWhenAboard) {
    const int truck = w->Add(0, kTruck, 4, 4);
    const int civilian = w->Add(8, kInfantry, 5, 4, 3);
    EXPECT_FALSE(checks.CanDoCommand(0, truck, 4, 4, kCommandTakeInCivilians, false));
    w->game.civilianMask = 0x01;
    EXPECT_TRUE(checks.CanDoCommand(0, truck, 4, 4, kCommandTakeInCivilians, false));
    EXPECT_FALSE(checks.CanDoCommand(0, truck, 4, 4, kCommandReleaseCivilians, false));
    w->state.actingCountry = 0;
    w->state.actingIndex = truck;
    w->move.DoTakeInCivilians(5, 4);
    EXPECT_TRUE(checks.CanDoCommand(0, truck, 4, 4, kCommandReleaseCivilians, false));
    (void)civilian;
}

TEST_F(CommandAvailability, ArmsAreExchangedNextToAnOwnSupplier) {
    TroopWeapon& tank = w->W(kTank);
    tank.modes[1] = tank.modes[0];
    tank.severalModes = true;
    tank.supplyFlags = 0x01;  // takes supply from supply vehicles
    TroopWeapon supplier = w->W(kTruck);
    supplier.unitClass = UnitClassSupplyVehicle;
    supplier.slots[0].present = true;
    supplier.slots[0].kind = kArmamentSupply;
    supplier.modes[0].ammunition[0] = 5;
    w->game.weapons[30] = supplier;
    w->game.weaponLayer[30] = 3;
    const int t = w->Add(0, kTank, 4, 4);
    EXPECT_FALSE(checks.CanDoCommand(0, t, 4, 4, kCommandExchangeArms, false));
    w->Add(1, 30, 5, 4);  // another country's supplier does not count
    EXPECT_FALSE(checks.CanDoCommand(0, t, 4, 4, kCommandExchangeArms, false));
    w->Add(0, 30, 3, 4);
    EXPECT_TRUE(checks.CanDoCommand(0, t, 4, 4, kCommandExchangeArms, false));
}

// A building rearms a troop in an arm exchange only for its own country (an ally's only with
// rule 42), and with storage on only when it can take the troop in afterwards: an enemy troop
// standing on a capital must not end up stored in it.
TEST(CommandAvailabilityBuildings, ABuildingRearmsOnlyItsCountrysTroopsAndOnlyWithRoomForThem) {
    struct Case {
        const char* name;
        int country;
        bool alliedWithOwner, alliesRearm, full, available;
    } const cases[] = {
        {"the owner's troop", 0, false, false, false, true},
        {"an enemy's troop", 1, false, false, false, false},
        {"an ally's troop, rule 42 off", 1, true, false, false, false},
        {"an ally's troop, rule 42 on", 1, true, true, false, true},
        {"the owner's troop, no room left", 0, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CommandWorld> w = MakeWorld();
        QMRCCommandAvailability checks{w->values, kPhaseAction};
        TroopWeapon& tank = w->W(kTank);
        tank.modes[1] = tank.modes[0];
        tank.severalModes = true;
        w->game.lands[kCapital].ammunitionSupplyMask = 1 << kCraftGround;
        w->game.rules.Set(RuleSwitchId::Storage, 1);
        const int capital = w->AddBuilding(4, 4, kCapital, 0);
        w->map.buildings[capital].flags |= BuildingRecord::kOnOwnersSupplyLine;
        w->game.countries[0].allianceMask = static_cast<uint8_t>(c.alliedWithOwner ? 0x03 : 0x01);
        w->game.countries[1].allianceMask = static_cast<uint8_t>(c.alliedWithOwner ? 0x03 : 0x02);
        w->game.rules.Set(RuleSwitchId::AmmunitionAtAllies, c.alliesRearm ? 1 : 0);
        if (c.full)
            for (auto& slot : w->map.buildings[capital].storage) slot = {9, 0};  // six civilians stored
        const int t = w->Add(c.country, kTank, 4, 4);
        EXPECT_EQ(c.available, checks.CanDoCommand(c.country, t, 4, 4, kCommandExchangeArms, false));
        bool buildingSupplies = false;
        for (const HexStackEntry& e : ListArmExchangeSuppliers(w->values, c.country, t, 4, 4, 4, 4))
            buildingSupplies = buildingSupplies || e.code == kArmSupplierBuilding;
        EXPECT_EQ(c.available, buildingSupplies);
    }
}


// Supply at a building is offered only where the supply would hand something over: at a
// building of the troop's own side (or, for ammunition under the allies rule, an ally's),
// intact and on its owner's supply line.
TEST_F(CommandAvailability, SupplyIsOfferedOnlyAtADepotThatWouldSupply) {
    struct Case {
        const char* name;
        int owner;  // -1 none
        bool ruined, cutOff, needsAmmunition, ammunitionAtAllies;
        bool offered;
    };
    const Case cases[] = {
        {"own depot", 0, false, false, false, false, true},
        {"enemy depot", 1, false, false, false, false, false},
        {"ownerless depot", -1, false, false, false, false, false},
        {"own ruin", 0, true, false, false, false, false},
        {"own depot cut off", 0, false, true, false, false, false},
        {"ally's depot, fuel", 2, false, false, false, false, true},
        {"ally's depot, ammunition", 2, false, false, true, false, false},
        {"ally's depot, ammunition, rule on", 2, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CommandWorld> v = MakeWorld();
        QMRCCommandAvailability check{v->values, kPhaseAction};
        v->game.Ally(0, 2);
        v->game.rules.Set(RuleSwitchId::SupplyPhase, 0);
        v->game.rules.Set(RuleSwitchId::AmmunitionAtAllies, c.ammunitionAtAllies ? 1 : 0);
        v->game.lands[kPlain].fuelSupplyMask = 1 << kCraftGround;
        v->game.lands[kPlain].ammunitionSupplyMask = 1 << kCraftGround;
        const int depot = v->AddBuilding(2, 2, kPlain, c.owner);
        BuildingRecord& b = v->map.buildings[depot];
        if (!c.cutOff) b.flags |= BuildingRecord::kOnOwnersSupplyLine;
        if (c.ruined) b.destroyed = 1;
        const int t = v->Add(0, kTank, 2, 2);
        if (c.needsAmmunition)
            v->T(0, t).ammo[0] = 1;
        else
            v->T(0, t).fuel = 10;
        EXPECT_EQ(c.offered, check.CanDoCommand(0, t, 2, 2, kCommandSupply, false)) << c.name;
    }
}

// A troop is stored only where the building serves its craft, its owner counts the troop's
// side as an ally, and a storage slot is free.
TEST_F(CommandAvailability, StorageFollowsTheBuildingsOwnerCraftAndRoom) {
    struct Case {
        const char* name;
        int owner;
        int craftMask;  // the building's service masks; 0 stores ground troops only
        bool allyCountsUs, full, ruined;
        bool offered;
    };
    const Case cases[] = {
        {"own", 0, 0, false, false, false, true},
        {"enemy", 1, 0, false, false, false, false},
        {"ally that counts us", 2, 0, true, false, false, true},
        {"one-way alliance of ours only", 2, 0, false, false, false, false},
        {"no room", 0, 0, false, true, false, false},
        {"ruin", 0, 0, false, false, true, false},
        {"aircraft only", 0, 1 << kCraftFixedWing, false, false, false, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CommandWorld> v = MakeWorld();
        QMRCCommandAvailability check{v->values, kPhaseAction};
        v->game.rules.Set(RuleSwitchId::Storage, 1);
        v->game.countries[0].allianceMask |= 1 << 2;  // we count country 2 as an ally
        if (c.allyCountsUs) v->game.countries[2].allianceMask |= 1 << 0;
        v->game.lands[kPlain].repairMask = c.craftMask;
        const int depot = v->AddBuilding(3, 2, kPlain, c.owner);
        BuildingRecord& b = v->map.buildings[depot];
        if (c.ruined) b.destroyed = 1;
        if (c.full)
            for (int k = 0; k < 2; ++k) b.StoreTroop(1, 40 + k, 2);
        const int t = v->Add(0, kTank, 2, 2);
        EXPECT_EQ(c.offered, check.CanDoCommand(0, t, 3, 2, kCommandStore, true)) << c.name;
    }
}

// Arms are exchanged at a depot only where it would rearm the troop, and only for a weapon
// with more than one mode.
TEST_F(CommandAvailability, ArmsAreExchangedOnlyAtADepotThatWouldRearm) {
    struct Case {
        const char* name;
        int owner;
        bool ruined, cutOff, severalModes;
        bool offered;
    };
    const Case cases[] = {
        {"own depot", 0, false, false, true, true},
        {"one mode only", 0, false, false, false, false},
        {"enemy depot", 1, false, false, true, false},
        {"ruined depot", 0, true, false, true, false},
        {"depot cut off", 0, false, true, true, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CommandWorld> v = MakeWorld();
        QMRCCommandAvailability check{v->values, kPhaseAction};
        v->W(kTank).modes[1] = v->W(kTank).modes[0];
        v->W(kTank).severalModes = c.severalModes;
        v->game.lands[kPlain].ammunitionSupplyMask = 1 << kCraftGround;
        const int depot = v->AddBuilding(4, 4, kPlain, c.owner);
        BuildingRecord& b = v->map.buildings[depot];
        if (!c.cutOff) b.flags |= BuildingRecord::kOnOwnersSupplyLine;
        if (c.ruined) b.destroyed = 1;
        const int t = v->Add(0, kTank, 4, 4);
        EXPECT_EQ(c.offered, check.CanDoCommand(0, t, 4, 4, kCommandExchangeArms, false)) << c.name;
    }
}

// A troop that counts for a victory condition, or a transport troop, keeps its record whole:
// merged into another its goal would go with its record, split off it would be doubled.
TEST_F(CommandAvailability, TroopsThatCountForVictoryNeitherMergeNorSplit) {
    struct Case {
        const char* name;
        uint8_t condition;
        bool offered;
    };
    const Case cases[] = {
        {"plain troop", 0x00, true},
        {"destruction goal (bit 0)", 0x01, false},
        {"transport troop (bit 1)", 0x02, false},
        {"further goal (bit 2)", 0x04, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CommandWorld> v = MakeWorld();
        QMRCCommandAvailability check{v->values, kPhaseAction};
        v->game.rules.Set(RuleSwitchId::Merge, 1);
        v->game.rules.Set(RuleSwitchId::Split, 1);
        v->game.countries[0].troopLimit = 50;
        v->game.actingMovePoints = 6;
        v->game.troopsMerge = true;
        const int t = v->Add(0, kInfantry, 2, 2, 6);
        v->Add(0, kInfantry, 3, 2, 4);  // the partner east of it, with room for more
        v->T(0, t).condition = c.condition;
        EXPECT_EQ(c.offered, check.CanDoCommand(0, t, 2, 2, kCommandMerge, false)) << c.name;
        EXPECT_EQ(c.offered, check.CanDoCommand(0, t, 2, 2, kCommandSplit, false)) << c.name;
    }
}

}  // namespace
