// Supply, repair, replenishment and reinforcements on the real game state with the bundled
// master data: single steps on the window thread, and whole turns run by the game thread.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "game/rules/services/QMRCHeadlessWindowServices.h"
#include "game/rules/turn/QMRCGameThread.h"
#include "playable_game_fixture.h"

namespace {

const int kMapSize = 8;
// Bundled weapons: infantry (10 members of 10, four armaments), a supply vehicle and a
// tanker aircraft, each with one store of supplies.
const int kInfantry = 371;
const int kSupplyVehicle = 361;
const int kTanker = 111;

const int kHistorySupply = 4;
const int kHistoryReplenish = 5;
const int kHistoryReinforcement = 24;
const int kHistoryRepair = 25;

class SupplyFill : public PlayableGameTest {
protected:
    void SetUp() override {
        PlayableGameTest::SetUp();
        state->options.askSupply = false;
        std::memset(state->activeRules.switches, 0, sizeof state->activeRules.switches);
        capitalLand = FindLandOfKind(LandKindCapital);
        weaponsFactoryLand = FindLandOfKind(LandKindWeaponsFactory);
        ASSERT_GE(capitalLand, 0);
        ASSERT_GE(weaponsFactoryLand, 0);

        ASSERT_NO_FATAL_FAILURE(MakePlainMap(kMapSize, kMapSize));
        for (int c = 0; c < 2; ++c) SetUpCountry(c);
        MakeStarter();
    }

    void SetRule(RuleSwitchId ruleSwitch, bool on) { state->activeRules.Set(ruleSwitch, on ? 1 : 0); }

    // A troop of full members with full fuel and ammunition, on its layer's slot.
    int AddTroop(int side, int weaponId, int column, int row, int members = -1) {
        TroopWeapon weapon;
        EXPECT_TRUE(state->GetTroopWeapon(weaponId, weapon)) << weaponId;
        TroopRecord t = {};
        t.SetState(TroopRecord::kOnMap);
        t.weaponId = static_cast<uint16_t>(weaponId);
        t.column = static_cast<uint8_t>(column);
        t.row = static_cast<uint8_t>(row);
        if (members < 0) members = weapon.membersPerTroop;
        for (int m = 0; m < members; ++m) t.members[m] = static_cast<uint8_t>(weapon.strengthPerMember);
        t.fuel = static_cast<uint16_t>(weapon.modes[0].fuel);
        for (int s = 0; s < kArmamentSlots; ++s) t.ammo[s] = static_cast<uint8_t>(weapon.modes[0].ammunition[s]);
        int index = state->mapContents.troops.AddTroop(side, t);
        Hexes().SetHexTroop(column, row, weapon.altitude, side + 1, index);
        return index;
    }

    int AddBuilding(int landType, int owner, int column, int row) {
        BuildingRecord b = {};
        b.landType = static_cast<uint8_t>(landType);
        b.owner = static_cast<uint8_t>(owner + 1);
        b.column = column;
        b.row = row;
        b.flags = BuildingRecord::kOnOwnersSupplyLine;
        state->mapContents.buildings.push_back(b);
        state->mapContents.planes.Cell(column, row)->landType = static_cast<uint8_t>(landType);
        int index = static_cast<int>(state->mapContents.buildings.size()) - 1;
        state->mapContents.planes.Occupancy(column, row)->building = static_cast<uint16_t>(index + 1);
        return index;
    }

    TroopRecord& Troop(int side, int index) { return *state->GetTroop(side, index); }
    QMRCGameStateThreadHost& Host() { return starter->Host(); }
    QMRCHexOccupancy& Hexes() { return Host().Context().occupancy; }

    SupplyRequest Request(int country, int troop) {
        SupplyRequest request;
        request.country = country;
        request.troop = troop;
        Host().Context().troopRules.BuildSupplyRequest(request);
        return request;
    }

    // Runs a new game to the turn limit against the responder.
    void PlayTo(int turnLimit) {
        state->loadedGame.mapHeader.turnLimit = static_cast<uint16_t>(turnLimit);  // the thread reads the map's
        ASSERT_TRUE(starter->StartGame());
        ASSERT_TRUE(responder.PumpUntil([&] { return state->gameThread->finished.load(); }, 30000))
            << "stuck in turn " << Host().Turn().turn << " phase " << Host().Turn().phase;
        responder.PumpOnce();
    }

    int capitalLand = -1;
    int weaponsFactoryLand = -1;
};

// ---- Supply -------------------------------------------------------------------------------

TEST_F(SupplyFill, SupplyCostIsFreeWithoutTheRuleAndRoundsUpEachArmament) {
    // Infantry mode 0: 20, 4, 2 and 6 rounds at 1, 3, 8 and 1 per round for ten members.
    struct Case { int members; bool paid; int cost; };
    const Case cases[] = {{10, false, 0}, {3, false, 0}, {10, true, 20 + 12 + 16 + 6},
                          {3, true, 6 + 4 + 5 + 2}, {1, true, 2 + 2 + 2 + 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.members) + (c.paid ? " paid" : " free"));
        SetRule(RuleSwitchId::SupplyCosts, c.paid);
        int troop = AddTroop(0, kInfantry, 2, 2, c.members);
        EXPECT_EQ(c.cost, Host().Supply().CalcSupplyCost(0, troop, 0));
    }
}

TEST_F(SupplyFill, ACarrierGivesFuelAndAmmunitionButNotItsStores) {
    int cargo = AddTroop(0, kSupplyVehicle, 3, 3);
    int carrier = AddTroop(0, kSupplyVehicle, 3, 3);  // takes the hex from its cargo
    Troop(0, cargo).flags |= TroopRecord::kCarried;
    Troop(0, cargo).carrierSide = 1;
    Troop(0, cargo).carrierRef = static_cast<uint16_t>(carrier + 1);
    Troop(0, cargo).fuel = 0;
    Troop(0, cargo).ammo[0] = 0;  // its supply stores
    const int stock = Troop(0, carrier).ammo[0];

    SupplyRequest request = Request(0, cargo);
    ASSERT_TRUE(request.fuel.chosen);
    ASSERT_TRUE(request.supply.chosen);
    Host().Supply().ApplyCarrierSupply(request);

    TroopWeapon weapon;
    state->GetTroopWeapon(kSupplyVehicle, weapon);
    EXPECT_EQ(weapon.modes[0].fuel, Troop(0, cargo).fuel);
    EXPECT_EQ(0, Troop(0, cargo).ammo[0]);
    EXPECT_EQ(stock - 1, Troop(0, carrier).ammo[0]);
}

TEST_F(SupplyFill, AFlyingSupplierGivesOnlyFuelAndEverySupplierPaysOneStoreAndLearns) {
    struct Case { const char* name; int supplierWeapon; bool ammunition; };
    const Case cases[] = {{"supply vehicle", kSupplyVehicle, true}, {"tanker aircraft", kTanker, false}};
    TroopWeapon infantry;
    state->GetTroopWeapon(kInfantry, infantry);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int troop = AddTroop(0, kInfantry, 4, 4);
        int supplier = AddTroop(0, c.supplierWeapon, 5, 4);
        Troop(0, troop).fuel = 0;
        Troop(0, troop).ammo[0] = 0;
        const int stock = Troop(0, supplier).ammo[0];
        const int supplies = CountHistory(kHistorySupply);

        SupplyRequest request = Request(0, troop);
        SetRule(RuleSwitchId::Experience, true);
        Host().Supply().ApplyTroopSupply(request, supplier);

        EXPECT_EQ(infantry.modes[0].fuel, Troop(0, troop).fuel);
        EXPECT_EQ(c.ammunition ? infantry.modes[0].ammunition[0] : 0, Troop(0, troop).ammo[0]);
        EXPECT_EQ(stock - 1, Troop(0, supplier).ammo[0]);
        EXPECT_GT(Troop(0, supplier).experience, 0);
        EXPECT_EQ(supplies + 1, CountHistory(kHistorySupply));
    }
}

TEST_F(SupplyFill, OnlyAUserCountryThatWantsToBeAskedSeesTheSupplyWindow) {
    struct Case { const char* name; bool askSupply; int player; bool asked; };
    const Case cases[] = {{"user, asking", true, PlayerUser, true},
                          {"user, not asking", false, PlayerUser, false},
                          {"computer", true, PlayerComputer, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->options.askSupply = c.askSupply;
        state->GetCountry(0).player = static_cast<uint8_t>(c.player);
        int troop = AddTroop(0, kInfantry, 1, 1);
        // The supply window on the window thread, through the game's window services.
        struct SupplyWindow : QMRCHeadlessWindowServices {
            int shown = 0;
            bool RunSupplyWindow(SupplyRequest& r) override {
                ++shown;
                r.fuel.chosen = false;  // the user keeps the fuel out
                return true;
            }
        } window;
        const int& shown = window.shown;
        Host().SetWindowServices(&window);
        Troop(0, troop).fuel = 0;
        SupplyRequest request = Request(0, troop);
        Host().Supply().ConfirmSupplyRequest(request);
        EXPECT_EQ(c.asked ? 1 : 0, shown);
        EXPECT_EQ(!c.asked, request.fuel.chosen);
        Host().SetWindowServices(nullptr);
    }
}

TEST_F(SupplyFill, WholeMapTroopTestsAndMerging) {
    int a = AddTroop(0, kInfantry, 1, 1, 4);
    int b = AddTroop(0, kInfantry, 2, 1, 6);
    int full = AddTroop(0, kInfantry, 3, 1);
    int other = AddTroop(0, kSupplyVehicle, 4, 1, 2);
    int enemy = AddTroop(1, kInfantry, 5, 1, 4);
    QMRCGameStateSupply& supply = Host().Supply();
    EXPECT_TRUE(supply.CanMergeTroops(0, a, 0, b));
    EXPECT_FALSE(supply.CanMergeTroops(0, a, 0, a));      // itself
    EXPECT_FALSE(supply.CanMergeTroops(0, a, 0, full));   // nothing missing
    EXPECT_FALSE(supply.CanMergeTroops(0, a, 0, other));  // another weapon
    EXPECT_FALSE(supply.CanMergeTroops(0, a, 1, enemy));  // another country
    Troop(0, b).weaponMode = 1;
    EXPECT_FALSE(supply.CanMergeTroops(0, a, 0, b));
    Troop(0, b).weaponMode = 0;
    Troop(0, b).flags |= TroopRecord::kCarries;
    EXPECT_FALSE(supply.CanMergeTroops(0, a, 0, b));

    Troop(0, b).flags = 0;
    EXPECT_TRUE(supply.AllTroopsFree());
    EXPECT_TRUE(supply.NoTroopInBuilding());
    Troop(1, enemy).flags |= TroopRecord::kCarried;
    EXPECT_FALSE(supply.AllTroopsFree());
    EXPECT_TRUE(supply.NoTroopInBuilding());
    Troop(1, enemy).flags = TroopRecord::kStored;
    EXPECT_FALSE(supply.NoTroopInBuilding());
    Troop(1, enemy).SetState(TroopRecord::kEmpty);  // an empty record counts for nothing
    EXPECT_TRUE(supply.AllTroopsFree());
    EXPECT_TRUE(supply.NoTroopInBuilding());
}

// ---- Repair and replenishment ---------------------------------------------------------------

TEST_F(SupplyFill, ReplenishingDilutesExperienceAndIsPaidMemberByMember) {
    // Infantry costs 2 a member at price factor 100.
    struct Case { int funds; int members; int experience; int fundsAfter; };
    const Case cases[] = {{1000, 10, 500, 990}, {6, 8, 625, 0}, {1, 5, 1000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("funds " + std::to_string(c.funds));
        state->GetCountry(0).funds = c.funds;
        state->GetCountry(0).membersFielded = 0;
        int troop = AddTroop(0, kInfantry, 1, 1, 5);
        Troop(0, troop).experience = 1000;
        const int entries = CountHistory(kHistoryReplenish);
        Host().Fill().ApplyReplenish(0, troop, 5);
        EXPECT_EQ(c.members, Troop(0, troop).CountMembers());
        EXPECT_EQ(c.experience, Troop(0, troop).experience);
        EXPECT_EQ(c.fundsAfter, state->GetCountry(0).funds);
        EXPECT_EQ(c.members - 5, state->GetCountry(0).membersFielded);
        EXPECT_EQ(entries + (c.members > 5 ? 1 : 0), CountHistory(kHistoryReplenish));
    }
}

TEST_F(SupplyFill, RepairWithoutAReplenishingBuildingGetsHalfRoundedUp) {
    AddBuilding(capitalLand, 0, 1, 1);
    AddBuilding(weaponsFactoryLand, 0, 3, 1);
    int atCapital = AddTroop(0, kInfantry, 1, 1);
    int atFactory = AddTroop(0, kInfantry, 3, 1);
    for (int t : {atCapital, atFactory})
        for (int m = 0; m < 10; ++m) Troop(0, t).members[m] = 1;
    QMRCGameStateFill& fill = Host().Fill();
    ASSERT_TRUE(fill.CanRepairThere(0, atFactory));
    ASSERT_FALSE(fill.CanReplenishThere(0, atFactory));

    // The same draws for each, so only the building makes the difference.
    state->randomPool.Fill();
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const QMRCRandomPool pool = state->randomPool;
        const int full = fill.CalcRepairPoints(0, atCapital, false);
        state->randomPool = pool;
        const int halved = fill.CalcRepairPoints(0, atFactory, false);
        state->randomPool = pool;
        const int carried = fill.CalcRepairPoints(0, atFactory, true);
        EXPECT_GT(full, 0);
        EXPECT_EQ((full + 1) / 2, halved);
        EXPECT_EQ(full, carried);  // a carrier repairs in full
    }
}

TEST_F(SupplyFill, RepairIsCappedByTheFundsAndPaidByTheTenth) {
    AddBuilding(capitalLand, 0, 1, 1);
    int troop = AddTroop(0, kInfantry, 1, 1);
    for (int m = 0; m < 10; ++m) Troop(0, troop).members[m] = 1;
    // A tenth of an infantry troop costs 2: 1 fund pays for 5 points.
    state->GetCountry(0).funds = 1;
    EXPECT_EQ(5, Host().Fill().CalcRepairPoints(0, troop, false));

    const int entries = CountHistory(kHistoryRepair);
    Host().Fill().ApplyRepair(0, troop, 5, false);
    EXPECT_EQ(15, Troop(0, troop).SumMemberStrength());
    EXPECT_EQ(6, Troop(0, troop).members[0]);  // members are filled in order
    EXPECT_EQ(0, state->GetCountry(0).funds);
    EXPECT_EQ(entries + 1, CountHistory(kHistoryRepair));
}

TEST_F(SupplyFill, ACarriedTroopsRepairIsPaidFromItsCarriersStock) {
    int cargo = AddTroop(0, kInfantry, 3, 3);
    int carrier = AddTroop(0, kSupplyVehicle, 3, 3);
    Troop(0, cargo).flags |= TroopRecord::kCarried;
    Troop(0, cargo).carrierSide = 1;
    Troop(0, cargo).carrierRef = static_cast<uint16_t>(carrier + 1);
    for (int m = 0; m < 10; ++m) Troop(0, cargo).members[m] = 1;
    state->GetCountry(0).funds = 1000;
    const int stock = Troop(0, carrier).ammo[0];
    ASSERT_GT(stock, 0);

    Host().Fill().ApplyRepair(0, cargo, 5, true);
    EXPECT_EQ(15, Troop(0, cargo).SumMemberStrength());
    EXPECT_EQ(1000, state->GetCountry(0).funds) << "the funds pay nothing";
    EXPECT_EQ(stock - 1, Troop(0, carrier).ammo[0]);
}

// ---- In a running game ----------------------------------------------------------------------

class SupplyPhase : public SupplyFill {
protected:
    void SetUp() override {
        SupplyFill::SetUp();
        SetRule(RuleSwitchId::SupplyPhase, true);  // the supply phase supplies
        AddBuilding(capitalLand, 0, 1, 1);
        troop = AddTroop(0, kInfantry, 1, 1);
        AddTroop(1, kInfantry, 6, 6);
        Troop(0, troop).fuel = 0;
        Troop(0, troop).ammo[0] = 0;
        state->GetTroopWeapon(kInfantry, infantry);
    }
    int troop = -1;
    TroopWeapon infantry;
};

TEST_F(SupplyPhase, AUserNotAskingIsSuppliedWithoutAnyWindow) {
    PlayTo(1);
    EXPECT_EQ(infantry.modes[0].fuel, Troop(0, troop).fuel);
    EXPECT_EQ(infantry.modes[0].ammunition[0], Troop(0, troop).ammo[0]);
    EXPECT_EQ(0, responder.CountMain(MainSupplyWindow));
}

TEST_F(SupplyPhase, AUserAskingDecidesInTheSupplyWindow) {
    state->options.askSupply = true;
    PlayTo(1);
    EXPECT_GE(responder.CountMain(MainSupplyWindow), 1);
    EXPECT_EQ(0, Troop(0, troop).fuel);  // the responder declines the fuel
    EXPECT_EQ(infantry.modes[0].ammunition[0], Troop(0, troop).ammo[0]);
}

TEST_F(SupplyPhase, WithNoMainWindowToAskTheRequestStandsAndNothingWaits) {
    state->options.askSupply = true;
    windows.mainWindow = nullptr;
    PlayTo(1);
    EXPECT_EQ(infantry.modes[0].fuel, Troop(0, troop).fuel);
    EXPECT_EQ(infantry.modes[0].ammunition[0], Troop(0, troop).ammo[0]);
}

TEST_F(SupplyPhase, StoppingWhileTheSupplyWindowIsOpenEndsTheGame) {
    state->options.askSupply = true;
    responder.silentMain.insert(MainSupplyWindow);
    state->loadedGame.mapHeader.turnLimit = 5;
    ASSERT_TRUE(starter->StartGame());
    ASSERT_TRUE(responder.PumpUntil([&] { return responder.CountMain(MainSupplyWindow) > 0; }, 30000));
    DWORD start = GetTickCount();
    starter->ResetForNewGame();
    EXPECT_LT(GetTickCount() - start, 5000u);
    EXPECT_EQ(nullptr, state->gameThread);
}

TEST_F(SupplyFill, TheFillPhaseRepairsADamagedTroopAtItsCityAndSpendsFunds) {
    struct Case { const char* name; int player; bool userRepairs; bool repaired; int windows; };
    const Case cases[] = {{"user repairs", PlayerUser, true, true, 1},
                          {"user declines", PlayerUser, false, false, 1},
                          {"computer", PlayerComputer, false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        responder.mainRequests.clear();
        SetRule(RuleSwitchId::Repair, true);
        state->GetCountry(0).player = static_cast<uint8_t>(c.player);
        responder.fillRepairs = c.userRepairs;
        AddBuilding(capitalLand, 0, 1, 1);
        int troop = AddTroop(0, kInfantry, 1, 1);
        AddTroop(1, kInfantry, 6, 6);
        for (int m = 0; m < 10; ++m) Troop(0, troop).members[m] = 5;
        PlayTo(1);
        EXPECT_EQ(c.repaired, Troop(0, troop).SumMemberStrength() > 50);
        EXPECT_EQ(c.repaired, state->GetCountry(0).funds < 1000);
        EXPECT_EQ(c.repaired ? 1 : 0, CountHistory(kHistoryRepair));
        EXPECT_EQ(c.windows, responder.CountMain(MainFillWindow));
    }
}

TEST_F(SupplyFill, AScheduledReinforcementArrivesInItsTurn) {
    AddTroop(0, kInfantry, 1, 1);
    AddTroop(1, kInfantry, 6, 6);
    int due = AddTroop(0, kInfantry, 3, 3);
    int late = AddTroop(0, kInfantry, 4, 4);
    for (int t : {due, late}) Hexes().SetHexTroop(Troop(0, t).column, Troop(0, t).row, 3, 0, 0);  // not yet arrived
    Troop(0, due).SetState(2);
    Troop(0, late).SetState(9);
    PlayTo(2);

    EXPECT_TRUE(Troop(0, due).IsOnMap());
    EXPECT_EQ(3, Troop(0, due).column);
    EXPECT_EQ(3, Troop(0, due).row);
    EXPECT_TRUE(Hexes().SlotHoldsTroop(3, 3, 3, 0, due));
    EXPECT_FALSE(Hexes().HasHexTroop(4, 4, 3));
    EXPECT_EQ(10 + 10, state->GetCountry(0).membersFielded);  // the troop on the map and the arrival
    EXPECT_EQ(1, CountHistory(kHistoryReinforcement));
    EXPECT_EQ(9, Troop(0, late).GetState());
}

}  // namespace
