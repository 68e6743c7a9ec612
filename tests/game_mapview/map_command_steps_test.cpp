// The map's steps outside the plain click-and-command loop: placing a campaign troop (with
// the place-or-store question), exchanging arms with a supplier (the target step, the price
// and the refusals), firing a missile base, and where the troop command window opens.
#include "map_window_fixture.h"

#include "framework/swApplication.h"
#include "game/rules/commands/QMRCArmExchangeSuppliers.h"
#include "game/rules/gamestate/QMRCGameStateDeploymentRules.h"
#include "game/shell/QMRCCommandPalettePlace.h"
#include "game/shell/QMRCPlaceOrStoreDialog.h"
#include "gamedata/QMRCCampaignDeployment.h"
#include "gamedata/QMRCTroopTables.h"
#include "gamedata/RuleSwitchId.h"

namespace {

void ClickControl(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

class MapStepsTest : public MapWindowTest {
protected:
    void SetRule(RuleSwitchId id, int value) { state->GetActiveRules().switches[RuleSwitchIndex(id)] = value; }
    std::string LastPrompt() const { return prompts.Prompts().empty() ? "" : prompts.Prompts().back().text; }
};

// ---- Campaign placement --------------------------------------------------------------------

class PlacementTest : public MapStepsTest {
protected:
    void SetUp() override {
        MapStepsTest::SetUp();
        state->loadedGame.gameHeader.campaignPlayer = 0;
        state->loadedGame.deployRemaining = 5;
        // The pool holds one tank; the deployment area is the map's left half.
        TroopRecord entry = MakeTroop(kTank, 0, 0);
        entry.SetState(TroopRecord::kInCampaignPool);
        *state->GetPoolTroop(0) = entry;
        state->campaignPoolCount = 1;
    }
    // The deployment comes before the first turn opens, and a turn's opening clears the cells'
    // marks: the area is marked once the turn is set up.
    QMRCGameCommands& ActionPhase() {
        QMRCGameCommands& commands = MapStepsTest::ActionPhase();
        for (int row = 0; row < 12; ++row)
            for (int column = 0; column < 8; ++column) state->mapContents.planes.Cell(column, row)->flags |= 1;
        return commands;
    }
    // Where the pool tank went: -1 nowhere, else its troop index of country 0.
    int PlacedTank() const {
        for (int i = 0; i < state->mapContents.troops.GetUsedCount(0); ++i) {
            const TroopRecord* t = state->GetTroop(0, i);
            if (t && !t->IsEmpty() && t->weaponId == kTank && t->IsOnMap()) return i;
        }
        return -1;
    }
    void StartPlacement() { SendMessageA(map->hwnd, MapMsgStartPlacement, 0, 0); }
};

TEST_F(PlacementTest, ATroopStandsOrIsStoredAsTheHexAndTheAnswerAllow) {
    enum Where { OnMap, Stored, Nowhere };
    struct Case {
        const char* what;
        bool city, storageRule;
        int button;  // the question's button the user presses; 0: no question expected
        Where where;
    };
    const Case cases[] = {
        {"open land: it stands, nothing asked", false, true, 0, OnMap},
        {"own city without the storage rule: it stands", true, false, 0, OnMap},
        {"own city, the user places it", true, true, QMRCPlaceOrStoreDialog::kPlace, OnMap},
        {"own city, the user stores it", true, true, QMRCPlaceOrStoreDialog::kStore, Stored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != &cases[0]) Restart();
        peers.placementsEnded.clear();
        SetRule(RuleSwitchId::Storage, c.storageRule);
        const int city = c.city ? AddBuilding(state->specialLands.largeCity, 0, 3, 3) : -1;
        ActionPhase();
        StartPlacement();
        ASSERT_TRUE(map->IsPlacing());
        EXPECT_TRUE(MarkAt(3, 3) & 0x0001);
        EXPECT_FALSE(MarkAt(10, 3) & 0x0001) << "outside the deployment area";
        if (c.button) {
            prompts.Push([&](const swCPromptRequest& request) {
                EXPECT_EQ(QMRCPlaceOrStoreDialog::kTemplate, request.templateId);
                EXPECT_FALSE(state->inputAllowed);
                ClickControl(request.dialog, c.button);
                return static_cast<QMRCPlaceOrStoreDialog*>(swCWindow::FromHandle(request.dialog))->result;
            });
        }
        const size_t asked = prompts.Prompts().size();
        Click(3, 3);
        EXPECT_EQ(c.button ? 1u : 0u, prompts.Prompts().size() - asked);
        EXPECT_FALSE(map->IsPlacing());
        ASSERT_EQ(std::vector<bool>{true}, peers.placementsEnded);
        EXPECT_EQ(0, MarkAt(3, 3) & 0x0001) << "the marks go with the placement";
        const int tank = PlacedTank();
        ASSERT_GE(tank, 0);
        const TroopRecord* placed = state->GetTroop(0, tank);
        EXPECT_EQ(3, placed->column);
        EXPECT_EQ(c.where == Stored, placed->HasFlag(TroopRecord::kStored));
        HexStackEntry standing;
        const bool onHex = starter->Host().Context().occupancy.GetHexTroop(3, 3, 3, standing);
        EXPECT_EQ(c.where == OnMap, onHex && standing.index == tank);
        if (city >= 0) {
            EXPECT_EQ(c.where == Stored, state->mapContents.buildings[city].CountStoredTroops() == 1);
        }
    }
}

TEST_F(PlacementTest, ClicksOutsideTheMarksWaitAndARightClickEndsWithoutPlacing) {
    ActionPhase();
    StartPlacement();
    Click(10, 3);  // outside the deployment area
    EXPECT_TRUE(map->IsPlacing());
    EXPECT_TRUE(peers.placementsEnded.empty());
    RightClick();
    EXPECT_FALSE(map->IsPlacing());
    EXPECT_EQ(std::vector<bool>{false}, peers.placementsEnded);
    EXPECT_LT(PlacedTank(), 0);
    EXPECT_EQ(TroopRecord::kInCampaignPool, state->GetPoolTroop(0)->GetState());
}

TEST_F(PlacementTest, AHexThatFillsUpMeanwhileEndsThePlacementWithoutPlacing) {
    ActionPhase();
    StartPlacement();
    ASSERT_TRUE(MarkAt(4, 4) & 0x0001);
    AddTroop(0, kTank, 4, 4);  // the hex was free when it was marked
    Click(4, 4);
    EXPECT_FALSE(map->IsPlacing());
    EXPECT_EQ(std::vector<bool>{true}, peers.placementsEnded) << "told as a click, though nothing was placed";
    EXPECT_EQ(TroopRecord::kInCampaignPool, state->GetPoolTroop(0)->GetState());
}

TEST_F(PlacementTest, PlacementWorksOutsideTheUsersTurn) {
    ActionPhase();
    starter->Host().Turn().currentCountry = 1;  // the deployment comes before anybody's turn
    state->waitingForUser = false;
    StartPlacement();
    Click(2, 2);
    EXPECT_GE(PlacedTank(), 0);
}

// Only its two buttons end the question: the close box, Alt+F4 and Escape do not.
TEST_F(MapStepsTest, ThePlaceOrStoreQuestionEndsOnlyByItsButtons) {
    for (int button : {QMRCPlaceOrStoreDialog::kPlace, QMRCPlaceOrStoreDialog::kStore}) {
        SCOPED_TRACE(button);
        QMRCPlaceOrStoreDialog question(map);
        prompts.Push([&](const swCPromptRequest& request) {
            auto* dialog = static_cast<QMRCPlaceOrStoreDialog*>(swCWindow::FromHandle(request.dialog));
            dialog->result = -5;
            SendMessageA(request.dialog, WM_CLOSE, 0, 0);
            SendMessageA(request.dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
            ClickControl(request.dialog, IDCANCEL);
            EXPECT_EQ(-5, dialog->result) << "nothing answered yet";
            EXPECT_TRUE(GetMenuState(GetSystemMenu(request.dialog, FALSE), SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED);
            ClickControl(request.dialog, button);
            return dialog->result;
        });
        const int choice = question.Ask();
        EXPECT_EQ(button == QMRCPlaceOrStoreDialog::kPlace ? QMRCPlaceOrStoreDialog::kChoicePlace
                                                          : QMRCPlaceOrStoreDialog::kChoiceStore,
                  choice);
    }
}

// The keyboard answers the question as in any dialog: Return and Space press the button
// that has the focus, 配置 at first, 収納 after a Tab; Escape answers nothing. The keys go
// through the dialog manager as the modal loop hands them on.
TEST_F(MapStepsTest, ThePlaceOrStoreQuestionAnswersTheFocusedButtonsKeys) {
    const int place = QMRCPlaceOrStoreDialog::kChoicePlace, store = QMRCPlaceOrStoreDialog::kChoiceStore;
    const struct {
        const char* keys;
        std::vector<WPARAM> presses;
        int answer;
    } cases[] = {
        {"Return", {VK_RETURN}, place},
        {"Space", {VK_SPACE}, place},
        {"Tab, Return", {VK_TAB, VK_RETURN}, store},
        {"Tab, Tab, Return", {VK_TAB, VK_TAB, VK_RETURN}, place},
        {"Escape, Return", {VK_ESCAPE, VK_RETURN}, place},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        QMRCPlaceOrStoreDialog question(map);
        int answered = -5;
        prompts.Push([&](const swCPromptRequest& request) {
            auto* dialog = static_cast<QMRCPlaceOrStoreDialog*>(swCWindow::FromHandle(request.dialog));
            dialog->result = -5;
            EXPECT_EQ(GetDlgItem(request.dialog, QMRCPlaceOrStoreDialog::kPlace), GetFocus()) << "配置 first";
            for (size_t i = 0; i < c.presses.size(); ++i) {
                EXPECT_EQ(-5, dialog->result) << "answered before the last key";
                for (UINT kind : {WM_KEYDOWN, WM_KEYUP}) {
                    const LPARAM flags = kind == WM_KEYUP ? LPARAM(0xC0000001) : 1;
                    MSG key = {GetFocus(), kind, c.presses[i], flags, 0, {}};
                    if (!IsDialogMessageA(request.dialog, &key)) DispatchMessageA(&key);
                }
            }
            answered = dialog->result;
            return answered;
        });
        question.Ask();
        EXPECT_EQ(c.answer, answered);
    }
}

// ---- Arm exchange --------------------------------------------------------------------------

class ArmExchangeTest : public MapStepsTest {
protected:
    const int kSupplyTruck = 361;

    void SetUp() override {
        MapStepsTest::SetUp();
        SetRule(RuleSwitchId::SupplyCosts, 1);
    }
    // The tank at (4, 4) holds its hex in mode 1 (no ammunition); the user asks for mode 0.
    int AddEmptyTank() {
        const int tank = AddTroop(0, kTank, 4, 4);
        TroopRecord* t = state->GetTroop(0, tank);
        t->weaponMode = 1;
        for (uint8_t& a : t->ammo) a = 0;
        return tank;
    }
    void StartExchange(int tank) {
        Click(4, 4);
        Click(4, 4);
        ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
        peers.armamentAnswer = 0;
        Command(kCommandExchangeArms);
        (void)tank;
    }
    int SupplyStock(int index) { return starter->Host().Commands().Values().Troops().GetSupplyStock(0, index); }
};

TEST_F(ArmExchangeTest, AnOwnSupplierBesideItRearmsTheTroopForNothing) {
    const int tank = AddEmptyTank();
    const int truck = AddTroop(0, kSupplyTruck, 5, 4);
    const int stock = SupplyStock(truck);
    ASSERT_GT(stock, 0);
    ActionPhase();
    const uint32_t funds = state->GetCountry(0).funds;
    StartExchange(tank);
    ASSERT_EQ(1u, peers.armamentAsked.size()) << "one supplier: the dialog at once";
    EXPECT_EQ(std::make_pair(0, tank), peers.armamentAsked[0]);
    EXPECT_FALSE(map->IsCommandActive());
    EXPECT_EQ(0, state->GetTroop(0, tank)->weaponMode);
    EXPECT_GT(state->GetTroop(0, tank)->ammo[0], 0);
    EXPECT_EQ(stock - 1, SupplyStock(truck));
    EXPECT_EQ(funds, state->GetCountry(0).funds);
}

TEST_F(ArmExchangeTest, TwoSuppliersWaitForTheClickOnOne) {
    const int tank = AddEmptyTank();
    const int east = AddTroop(0, kSupplyTruck, 5, 4);
    const int west = AddTroop(0, kSupplyTruck, 3, 4);
    const int stock = SupplyStock(east);
    ActionPhase();
    StartExchange(tank);
    ASSERT_EQ(MapTargetMode(kCommandExchangeArms), map->CommandMode());
    EXPECT_TRUE(peers.armamentAsked.empty());
    EXPECT_TRUE(MarkAt(5, 4) & 0x0800);
    EXPECT_TRUE(MarkAt(3, 4) & 0x0800);
    Click(8, 8);  // not a supplier's hex
    EXPECT_EQ(MapTargetMode(kCommandExchangeArms), map->CommandMode());
    Click(3, 4);
    ASSERT_EQ(1u, peers.armamentAsked.size());
    EXPECT_EQ(0, state->GetTroop(0, tank)->weaponMode);
    EXPECT_EQ(stock - 1, SupplyStock(west)) << "the clicked supplier paid";
    EXPECT_EQ(stock, SupplyStock(east));
}

// A building rearms for the price of the new arms; without the funds nothing changes and the
// command window comes back with the marks gone.
TEST_F(ArmExchangeTest, ABuildingChargesTheArmsAndRefusesWithoutFunds) {
    struct Case {
        const char* what;
        bool rich;
        int answer;  // the arm change dialog's pick
        bool changed;
        const char* notice;
    };
    const Case cases[] = {
        {"funds enough", true, 0, true, nullptr},
        {"funds short", false, 0, false, "軍資金が不足しています。"},
        {"the same mode again", true, 1, false, nullptr},
        {"nothing picked", true, -1, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != &cases[0]) Restart();
        peers.armamentAsked.clear();
        AddBuilding(state->specialLands.largeCity, 0, 4, 4);
        const int tank = AddEmptyTank();
        ActionPhase();
        const int cost = starter->Host().Commands().Values().Host().GetModeSupplyCost(0, tank, 0);
        ASSERT_GT(cost, 0);
        state->GetCountry(0).funds = c.rich ? cost + 100 : cost - 1;
        const uint32_t funds = state->GetCountry(0).funds;
        Click(4, 4);
        Click(4, 4);
        ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
        peers.armamentAnswer = c.answer;
        if (c.notice) prompts.Push(IDOK);
        Command(kCommandExchangeArms);
        EXPECT_EQ(0u, prompts.Pending());
        if (c.notice) { EXPECT_EQ(c.notice, LastPrompt()); }
        EXPECT_EQ(c.changed ? 0 : 1, state->GetTroop(0, tank)->weaponMode);
        EXPECT_EQ(c.changed ? funds - cost : funds, state->GetCountry(0).funds);
        EXPECT_EQ(!c.changed, map->IsCommandActive());
        if (!c.changed) {
            EXPECT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode()) << "back to the command window";
            EXPECT_EQ(0, MarkAt(4, 4) & 0x0C04);
        }
    }
}

TEST_F(ArmExchangeTest, SuppliersAreOwnStockHoldersOnTheHexOrBesideIt) {
    const int tank = AddEmptyTank();
    AddTroop(0, kSupplyTruck, 5, 4);
    AddTroop(1, kSupplyTruck, 3, 4);  // another country's
    AddTroop(0, kSupplyTruck, 7, 4);  // too far
    ActionPhase();
    QMRCCombatValues& values = starter->Host().Commands().Values();
    struct Case {
        int column, row;
        size_t suppliers;
    };
    const Case cases[] = {{5, 4, 1}, {3, 4, 0}, {7, 4, 0}, {4, 4, 0}, {-1, 4, 0}, {99, 99, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
        EXPECT_EQ(c.suppliers, ListArmExchangeSuppliers(values, 0, tank, c.column, c.row, 4, 4).size());
    }
}

// ---- Missile base --------------------------------------------------------------------------

class MissileBaseTest : public MapStepsTest {
protected:
    const int kMissile = 4342;
    const int kBaseMissile = 4500;  // missile bases name weapons from 4000 on
    const unsigned kStrikingPoolSeed = 1;  // its pool's draws cost the struck infantry men

    // reach: the missile's range in move points, -1 for the copied missile's own.
    int AddBase(int column, int row, int reach = -1) {
        // The bundled weapons have none so numbered: the base fires a copy of a missile.
        const WeaponRecord* missile = state->FindWeapon(kMissile);
        EXPECT_NE(nullptr, missile);
        if (!missile) return -1;
        WeaponRecord copy = *missile;
        copy.id = static_cast<uint16_t>(kBaseMissile);
        if (reach >= 0) copy.modes[0].fuel = static_cast<uint16_t>(reach);
        state->weapons.push_back(copy);
        state->weapons.back().position = static_cast<uint16_t>(state->weapons.size());
        state->weaponMap[kBaseMissile] = static_cast<uint16_t>(state->weapons.size());
        state->NoteMasterRecordsEdited();
        const int base = AddBuilding(state->specialLands.missileBase, 0, column, row);
        BuildingRecord& b = state->mapContents.buildings[base];
        b.weapon = static_cast<uint16_t>(kBaseMissile + 1);
        b.missileStock = 2;
        b.reloadTime = 3;
        return base;
    }
};

TEST_F(MissileBaseTest, ABaseThatCannotFireSaysWhyAndStaysIdle) {
    struct Case {
        const char* what;
        int reload;
        bool enemyOnBase;
        int reach;
        const char* notice;
    };
    const Case cases[] = {
        {"reloading", 2, false, -1, "射撃可能まで、後 2 ターン必要です。"},
        {"an enemy on it", 0, true, -1, "敵部隊が存在しているため、射撃不可能です。"},
        {"no hex in reach but its own", 0, false, 0, "射撃可能な地点がありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != &cases[0]) Restart();
        SetRule(RuleSwitchId::BuildingDestruction, 1);
        const int base = AddBase(4, 4, c.reach);
        state->mapContents.buildings[base].directionOrReload = static_cast<uint8_t>(c.reload);
        AddBuilding(state->specialLands.largeCity, 1, 7, 4);
        if (c.enemyOnBase) AddTroop(1, kInfantry, 4, 4);
        // The hex offers the base and the enemy on it: the user picks the base.
        peers.choose = [](const std::vector<uint32_t>& offered) -> int64_t {
            for (uint32_t ref : offered)
                if ((ref & 0xFFFF) == 200) return ref;
            return -1;
        };
        ActionPhase();
        prompts.Push(IDOK);
        Click(4, 4);
        EXPECT_EQ(0u, prompts.Pending());
        EXPECT_EQ(c.notice, LastPrompt());
        EXPECT_FALSE(map->IsCommandActive());
        EXPECT_FALSE(starter->Host().Commands().State().actingUnitSet);
        EXPECT_EQ(2, state->mapContents.buildings[base].missileStock);
    }
}

TEST_F(MissileBaseTest, ABaseFiresAtAMarkedHexOrIsLetGoByARightClick) {
    for (bool fire : {true, false}) {
        SCOPED_TRACE(fire ? "fire" : "right click");
        if (!fire) Restart();
        SetRule(RuleSwitchId::BuildingDestruction, 1);
        const int base = AddBase(4, 4);
        const int city = AddBuilding(state->specialLands.largeCity, 1, 7, 4);
        const int durability = state->mapContents.buildings[city].durability;
        AddTroop(0, kInfantry, 8, 8);  // an own troop's hex is no target
        ActionPhase();
        Click(4, 4);
        ASSERT_TRUE(map->IsCommandActive());
        EXPECT_EQ(MapCommandMode{MapStage::MissileLaunch}, map->CommandMode());
        EXPECT_TRUE(MarkAt(7, 4) & 0x0004) << "the enemy city is a target";
        EXPECT_EQ(200, starter->Host().Commands().State().actingCountry);
        if (fire) {
            Click(8, 8);  // no target: nothing
            ASSERT_TRUE(map->IsCommandActive());
            Click(7, 4);
        } else {
            RightClick();
        }
        EXPECT_FALSE(map->IsCommandActive());
        EXPECT_FALSE(starter->Host().Commands().State().actingUnitSet);
        EXPECT_EQ(0, MarkAt(7, 4) & 0x0004);
        const BuildingRecord& b = state->mapContents.buildings[base];
        EXPECT_EQ(fire ? 1 : 2, b.missileStock);
        EXPECT_EQ(fire ? 3 : 0, b.directionOrReload) << "reloading after a shot";
        if (fire) { EXPECT_LT(state->mapContents.buildings[city].durability, durability); }
        EXPECT_EQ(PhaseAction, starter->Host().Turn().phase) << "the phase goes on";
    }
}

// A base aims as a launcher's 射撃 does: without the bombing rule too, every hex its missile
// reaches is marked but its own; the shot at an enemy troop strikes it at once (no missile phase).
TEST_F(MissileBaseTest, ABaseAimsAtEveryHexItsMissileReaches) {
    SetRule(RuleSwitchId::BuildingDestruction, 0);
    SetRule(RuleSwitchId::MissilePhase, 0);
    const int base = AddBase(4, 4);
    const int enemy = AddTroop(1, kInfantry, 7, 4);
    const int strength = state->GetTroop(1, enemy)->SumMemberStrength();
    // The strike's losses are drawn from the game's pool, filled from the tick count as the
    // game loads: a few pools in a hundred leave the infantry whole. A pool from a fixed
    // seed draws the same losses in every run.
    SeedRandom(kStrikingPoolSeed);
    state->randomPool.Fill();
    ActionPhase();
    Click(4, 4);
    ASSERT_EQ(MapCommandMode{MapStage::MissileLaunch}, map->CommandMode()) << LastPrompt();
    EXPECT_TRUE(MarkAt(7, 4) & 0x0004) << "the enemy's hex";
    EXPECT_TRUE(MarkAt(6, 7) & 0x0004) << "open ground";
    EXPECT_EQ(0, MarkAt(4, 4) & 0x0004) << "its own hex";
    Click(7, 4);
    EXPECT_FALSE(map->IsCommandActive());
    EXPECT_EQ(1, state->mapContents.buildings[base].missileStock);
    EXPECT_LT(state->GetTroop(1, enemy)->SumMemberStrength(), strength) << "struck";
}

// ---- Supply from beside ----------------------------------------------------------------------

// A troop out of ammunition asks for supply: with one supplying troop beside it, that one
// serves at once; with two, the user clicks the one that is to serve.
TEST_F(ArmExchangeTest, SupplyWithTwoServingNeighboursWaitsForTheClickOnOne) {
    struct Case {
        const char* what;
        bool second;  // a second supply truck beside the tank
    };
    const Case cases[] = {{"one beside it: at once", false}, {"two beside it: the user picks", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != &cases[0]) Restart();
        SetRule(RuleSwitchId::SupplyPhase, 0);
        SetRule(RuleSwitchId::SupplyCosts, 0);
        const int tank = AddTroop(0, kTank, 4, 4);
        for (uint8_t& a : state->GetTroop(0, tank)->ammo) a = 0;
        const int east = AddTroop(0, kSupplyTruck, 5, 4);
        const int west = c.second ? AddTroop(0, kSupplyTruck, 3, 4) : -1;
        const int stock = SupplyStock(east);
        ActionPhase();
        Click(4, 4);
        Click(4, 4);
        ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
        Command(kCommandSupply);
        if (c.second) {
            ASSERT_EQ(MapTargetMode(kCommandSupply), map->CommandMode());
            EXPECT_TRUE(MarkAt(5, 4) & 0x0800);
            EXPECT_TRUE(MarkAt(3, 4) & 0x0800);
            EXPECT_FALSE(MarkAt(4, 5) & 0x0800) << "no supplier there";
            EXPECT_EQ(0, state->GetTroop(0, tank)->ammo[0]) << "nothing supplied before the click";
            Click(8, 8);  // not a serving hex
            EXPECT_EQ(MapTargetMode(kCommandSupply), map->CommandMode());
            Click(3, 4);
        }
        EXPECT_FALSE(map->IsCommandActive());
        EXPECT_GT(state->GetTroop(0, tank)->ammo[0], 0);
        if (c.second) {
            EXPECT_LT(SupplyStock(west), stock) << "the clicked truck served";
            EXPECT_EQ(stock, SupplyStock(east));
        } else {
            EXPECT_LT(SupplyStock(east), stock);
        }
    }
}

// ---- A ground point as a target (rule 46) ----------------------------------------------------

TEST_F(MapStepsTest, UnderTheGroundTargetRuleOpenGroundInReachIsATarget) {
    const int kGun = 241;  // a self-propelled gun: indirect fire over more than one hex
    struct Case {
        const char* what;
        bool rule;
        bool enemy;  // an enemy troop on the aimed hex too
    };
    const Case cases[] = {
        {"rule off: no ground target", false, false},
        {"rule on: the hex itself, at once", true, false},
        {"rule on, an enemy holding the hex: the troop, not the ground", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != &cases[0]) Restart();
        SetRule(RuleSwitchId::IndirectGroundTarget, c.rule ? 1 : 0);
        const int gun = AddTroop(0, kGun, 4, 4);
        AddTroop(1, kTank, 14, 10);  // an enemy far away: the game goes on
        if (c.enemy) AddTroop(1, kInfantry, 6, 4);
        QMRCGameCommands& commands = ActionPhase();
        ASSERT_GT(commands.Values().Troops().GetBestAttackRange(0, gun, 3, 0, 0, 0), 1);
        Click(4, 4);
        Click(4, 4);
        ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
        Command(kCommandAttack);
        ASSERT_EQ(MapTargetMode(kCommandAttack), map->CommandMode());
        EXPECT_EQ(c.rule || c.enemy, (MarkAt(6, 4) & 0x0004) != 0) << "two hexes away";
        EXPECT_EQ(c.rule, (MarkAt(4, 6) & 0x0004) != 0) << "open ground two hexes away";
        EXPECT_FALSE(MarkAt(5, 4) & 0x0004) << "beside it: no ground point";
        Click(6, 4);
        EXPECT_TRUE(peers.offered.empty()) << "one target: no chooser";
        EXPECT_EQ(!c.rule && !c.enemy, map->IsCommandActive()) << "attacked at once";
        EXPECT_EQ(c.rule || c.enemy, state->GetTroop(0, gun)->HasFlag(TroopRecord::kActed));
    }
}

// ---- Destroy: what the troop's direct fire reaches -------------------------------------------

TEST_F(MapStepsTest, DestroyTargetsLieWithinTheTroopsDirectRange) {
    const int kMissileInfantry = 131;  // anti-tank missiles: direct fire two hexes far
    SetRule(RuleSwitchId::BuildingDestruction, 1);
    const int troop = AddTroop(0, kMissileInfantry, 4, 4);
    AddTroop(1, kTank, 14, 10);
    struct Case {
        const char* what;
        int column, row;
        bool target;
    };
    const Case cases[] = {
        {"a building beside it", 5, 4, true},
        {"a building two hexes away", 6, 4, true},
        {"a building three hexes away", 4, 7, false},
    };
    for (const Case& c : cases) AddBuilding(state->specialLands.largeCity, 1, c.column, c.row);
    QMRCGameCommands& commands = ActionPhase();
    ASSERT_EQ(2, commands.Values().GetBestDirectRange(0, troop, false));
    Click(4, 4);
    Click(4, 4);
    ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
    Command(kCommandDestroy);
    ASSERT_EQ(MapTargetMode(kCommandDestroy), map->CommandMode());
    for (const Case& c : cases) EXPECT_EQ(c.target, (MarkAt(c.column, c.row) & 0x0004) != 0) << c.what;
}

// ---- Disband --------------------------------------------------------------------------------

TEST_F(MapStepsTest, DisbandingAsksAboutTheLastTroopFirst) {
    struct Case {
        const char* what;
        bool second, condition;
        const char* question;
    };
    const Case cases[] = {
        {"the last troop, with a victory condition", false, true, "部隊を解散します。\n最後の部隊ですがよろしいですか？"},
        {"one of two, with a victory condition", true, true, "部隊を解散します。\n勝敗条件が設定されていますがよろしいですか？"},
        {"one of two", true, false, "部隊を解散します。\nよろしいですか？"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != &cases[0]) Restart();
        const int tank = AddTroop(0, kTank, 4, 4);
        if (c.condition) state->GetTroop(0, tank)->condition = 1;
        if (c.second) AddTroop(0, kTank, 8, 8);
        AddTroop(1, kTank, 14, 10);
        ActionPhase();
        Click(4, 4);
        Click(4, 4);
        ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
        prompts.Push(IDNO);
        Command(kCommandDisband);
        EXPECT_EQ(c.question, LastPrompt());
        EXPECT_TRUE(map->IsCommandActive()) << "a no keeps the troop";
    }
}

// ---- Jamming: the covered hexes shown while asking --------------------------------------------

TEST_F(MapStepsTest, TheJammingQuestionShowsTheHexesItWouldCover) {
    const int kRadarVehicle = 351;  // jams three hexes around it
    const int radar = AddTroop(0, kRadarVehicle, 6, 6);
    AddTroop(1, kTank, 14, 10);
    ActionPhase();
    Click(6, 6);
    Click(6, 6);
    ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
    std::vector<uint16_t> asked;
    prompts.Push([&](const swCPromptRequest&) {
        asked = {MarkAt(6, 6), MarkAt(9, 6), MarkAt(10, 6)};
        return IDNO;
    });
    Command(kCommandJam);
    ASSERT_EQ(3u, asked.size()) << "the question came";
    EXPECT_TRUE(asked[0] & 0x0800) << "its own hex";
    EXPECT_TRUE(asked[1] & 0x0800) << "three hexes away";
    EXPECT_FALSE(asked[2] & 0x0800) << "four hexes away";
    EXPECT_FALSE(MarkAt(9, 6) & 0x0800) << "the marks go with the question";
    EXPECT_TRUE(map->IsCommandActive());
    (void)radar;
}

// ---- Command window place ------------------------------------------------------------------

// A cell above the hex and right of it, or 152 pixels left of it at the work area's right
// edge; near the bottom or the top edge it is still asked for a cell above the hex (the
// window keeps itself inside the work area), never flipped above the hex.
TEST(CommandPalettePlace, ItIsAskedForACellAboveTheHexBesideIt) {
    const RECT work{0, 0, 1024, 740};
    const int palette = 176;
    struct Case {
        const char* what;
        POINT cell;
        POINT expected;
    };
    const Case cases[] = {
        {"room right and below", {100, 100}, {132, 68}},
        {"room for the shift only", {840, 100}, {872, 68}},
        {"at the right edge: 152 left of the hex", {841, 100}, {689, 68}},
        {"at the bottom: still a cell above", {100, 700}, {132, 668}},
        {"bottom right corner", {990, 700}, {838, 668}},
        {"at the top: a cell above is off the area", {100, 10}, {132, -22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const POINT at = PlaceCommandPalette(c.cell, 32, work);
        EXPECT_EQ(c.expected.x, at.x);
        EXPECT_EQ(c.expected.y, at.y);
        // The body (the palette less its 8-pixel shadow) never reaches past the hex's middle.
        EXPECT_TRUE(at.x >= c.cell.x + 16 || at.x + palette - 8 <= c.cell.x + 16) << "the palette covers the hex";
    }
}

// ---- A shot that cannot be fired ------------------------------------------------------------

TEST_F(MapStepsTest, AFireCommandWithoutAShotSaysWhy) {
    const int kLauncher = 331;
    struct Case {
        const char* what;
        int reload, ammo;
        const char* notice;
    };
    const Case cases[] = {
        {"reloading", 2, 1, "射撃可能まで、後 2 ターン必要です。"},
        {"nothing left to fire", 0, 0, "射撃可能な武装がありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != &cases[0]) Restart();
        const int launcher = AddTroop(0, kLauncher, 4, 4);
        TroopRecord* t = state->GetTroop(0, launcher);
        t->reloadCountdown[0] = static_cast<uint8_t>(c.reload);
        t->ammo[0] = static_cast<uint8_t>(c.ammo);
        ActionPhase();
        Click(4, 4);
        Click(4, 4);
        ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
        prompts.Push(IDOK);
        Command(kCommandFire);
        EXPECT_EQ(0u, prompts.Pending());
        EXPECT_EQ(c.notice, LastPrompt());
        EXPECT_EQ(MapCommandMode{MapStage::Route}, map->CommandMode()) << "the command step is stepped back";
        EXPECT_FALSE(state->GetTroop(0, launcher)->HasFlag(TroopRecord::kActed));
    }
}

// The launcher's 射撃 marks the hexes its missile can aim at; the shot at one sends the
// missile there: one round spent, the troop done, the missile on its way to that hex (it
// waits for the missile phase).
TEST_F(MapStepsTest, ALauncherSendsItsMissileToTheChosenHex) {
    const int kLauncher = 331, kMissile = 4342;
    SetRule(RuleSwitchId::MissilePhase, 1);
    const int launcher = AddTroop(0, kLauncher, 4, 4);
    AddTroop(1, kInfantry, 8, 4);
    const int rounds = state->GetTroop(0, launcher)->ammo[0];
    ActionPhase();
    Click(4, 4);
    Click(4, 4);
    Command(kCommandFire);
    ASSERT_EQ(MapTargetMode(kCommandFire), map->CommandMode());
    EXPECT_TRUE(MarkAt(8, 4) & 0x0004) << "the enemy's hex is marked";
    EXPECT_TRUE(MarkAt(6, 7) & 0x0004) << "so is open ground in reach";
    Click(8, 4);
    EXPECT_FALSE(map->IsCommandActive());
    const TroopRecord* t = state->GetTroop(0, launcher);
    EXPECT_EQ(rounds - 1, t->ammo[0]);
    EXPECT_TRUE(t->HasFlag(TroopRecord::kActed));
    const int table = QMRCTroopTables::kMissileSideBase + 0;
    ASSERT_EQ(1, state->mapContents.troops.GetUsedCount(table));
    const TroopRecord* missile = state->GetTroop(table, 0);
    EXPECT_EQ(kMissile, missile->weaponId);
    EXPECT_EQ(8, missile->missileTargetColumn);
    EXPECT_EQ(4, missile->missileTargetRow);
}

}  // namespace
