// The production dialog: what it lets a country buy never exceeds the funds, the troop
// limit, the turn's production limit or the building's storage; cancelled productions give
// back what they cost; and a stopped game buys nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <windows.h>

#include <functional>

#include "dialog_driver.h"
#include "framework/swStripButton.h"
#include "game/dialogs/QMRCProductionDesk.h"
#include "game/dialogs/QMRCProductionDialog.h"
#include "game/dialogs/QMRCWeaponListRow.h"
#include "gamedata/QMRCGameState.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/uikit/QMRCArmChooser.h"

namespace {

using P = QMRCProductionDialog;
const int kColumn = 3, kRow = 3;

// Stands in for the arm change dialog: records what it is asked and answers `answer`.
class RecordingArms : public QMRCArmChooser {
public:
    bool ChooseNewTroopMode(swCWindow*, int side, int index) override {
        troops.push_back({side, index});
        return false;
    }
    int ChooseWeaponMode(swCWindow*, int weaponId, int mode) override {
        weapons.push_back({weaponId, mode});
        return answer;
    }
    std::vector<std::pair<int, int>> troops, weapons;
    int answer = -1;
};

class ProductionTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        MakePlainMap(8, 8);
        SetUpCountry(0);
        state->currentSide = 0;
        state->turn = 2;
        state->gameRunning = true;
        // A building that produces and stores ground troops, owned by BLUE.
        for (int t = 0; t < state->GetLandCount(); ++t) {
            const LandRecord* land = state->FindLand(t);
            // Not a capital: where production may be depends on the capital's distance.
            if (land && land->IsBuilding() && land->kind != 12 && (land->productionMask & 0x08) && land->storage >= 2 &&
                land->moveCost[0] != 0) {
                buildingLand = t;
                break;
            }
        }
        ASSERT_GE(buildingLand, 0);
        AddSupplyLineBuilding(buildingLand, 0, kColumn, kRow);
        // A ground weapon that can be produced and can stand on the building.
        const LandRecord* land = state->FindLand(buildingLand);
        for (int i = 0; i < state->GetWeaponCount() && weaponId < 0; ++i) {
            const WeaponRecord& w = state->GetWeaponAt(i);
            if (w.available == 1 && (w.flags & WeaponProducible) && w.GetAltitude() == 3 && w.members >= 2 &&
                w.price > 0 && land->moveCost[w.moveType] != 0)
                weaponId = w.id;
        }
        ASSERT_GE(weaponId, 0);
        ProductionTypeRecord type = {};
        type.Set(weaponId);
        state->SetCountryProductionType(0, type);
        CountryRecord& blue = state->GetCountry(0);
        blue.troopLimit = 50;
        blue.productionLimit = 10;
        blue.producedThisTurn = 0;
        // The rules in play answer where the country may produce.
        host.reset(new QMRCGameStateThreadHost(*state));
        state->SetRulesInPlay(host.get());
    }
    void TearDown() override {
        state->SetRulesInPlay(nullptr);
        host.reset();
        DialogTest::TearDown();
    }
    // A building of the land type owned by country `owner`, on its owner's supply line.
    BuildingRecord& AddSupplyLineBuilding(int land, int owner, int column, int row) {
        BuildingRecord& b = state->mapContents.buildings[AddBuilding(land, owner, column, row)];
        b.flags |= BuildingRecord::kOnOwnersSupplyLine;
        return b;
    }
    void SetRules(bool storage, bool limit = false) {
        state->activeRules.Set(RuleSwitchId::Storage, storage ? 1 : 0);
        state->activeRules.Set(RuleSwitchId::ProductionLimit, limit ? 1 : 0);
        state->activeRules.Set(RuleSwitchId::ProductionCount, 0);
        state->activeRules.Set(RuleSwitchId::Stacking, 1);
        state->activeRules.Set(RuleSwitchId::UnlimitedProductionDistance, 1);
    }
    int FullCost() { return QMRCProductionDesk(*state, kColumn, kRow).CostOf(weaponId, 10); }

    // The ground weapons the hex may produce, in table order, except `besides`.
    std::vector<WeaponRecord*> GroundWeapons() {
        std::vector<WeaponRecord*> found;
        const LandRecord* land = state->FindLand(buildingLand);
        for (WeaponRecord& w : state->weapons)
            if (w.available == 1 && (w.flags & WeaponProducible) && w.GetAltitude() == 3 && w.price > 0 &&
                land->moveCost[w.moveType] != 0)
                found.push_back(&w);
        return found;
    }
    static int RowOf(HWND dialog, int weapon) {
        const P* p = static_cast<const P*>(swCWindow::FromHandle(dialog));
        for (int row = 0; p->WeaponOfRow(row) >= 0; ++row)
            if (p->WeaponOfRow(row) == weapon) return row;
        return -1;
    }
    static void Select(HWND dialog, int list, int row) {
        SendDlgItemMessageA(dialog, list, LB_SETCURSEL, row, 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(list, LBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(dialog, list)));
    }

    int buildingLand = -1;
    int weaponId = -1;
    RecordingArms arms;
    std::unique_ptr<QMRCGameStateThreadHost> host;
};

// A user produces where the computer player may: the rules' production mask decides, with
// the capital's distance, the supply line, allied buildings and the hexes beside the capital.
TEST_F(ProductionTest, AUserProducesWhereTheRulesProductionMaskAllows) {
    const int capitalLand = FindLandOfKind(12);
    ASSERT_GE(capitalLand, 0);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int column, row;
        bool produces;
    };
    auto rule = [&](RuleSwitchId id, int value) { state->activeRules.Set(id, static_cast<uint8_t>(value)); };
    auto ourBuilding = [&]() -> BuildingRecord& { return state->mapContents.buildings[0]; };
    const Case cases[] = {
        {"own building on the supply line", [] {}, kColumn, kRow, true},
        {"own building off the supply line", [&] { ourBuilding().flags &= ~BuildingRecord::kOnOwnersSupplyLine; },
         kColumn, kRow, false},
        {"no own capital within eight hexes", [&] { rule(RuleSwitchId::UnlimitedProductionDistance, 0); }, kColumn,
         kRow, false},
        {"own capital within eight hexes",
         [&] {
             rule(RuleSwitchId::UnlimitedProductionDistance, 0);
             AddSupplyLineBuilding(capitalLand, 0, 7, 7);
         },
         kColumn, kRow, true},
        {"an ally's building, allied production off",
         [&] {
             ourBuilding().owner = 2;
             state->GetCountry(0).allianceMask = state->GetCountry(1).allianceMask = 0x03;
         },
         kColumn, kRow, false},
        {"an ally's building, allied production on",
         [&] {
             ourBuilding().owner = 2;
             state->GetCountry(0).allianceMask = state->GetCountry(1).allianceMask = 0x03;
             rule(RuleSwitchId::ProduceAtAllies, 1);
         },
         kColumn, kRow, true},
        {"open ground beside the capital, that production off", [&] { AddSupplyLineBuilding(capitalLand, 0, 6, 6); }, 6, 5,
         false},
        {"open ground beside the capital, that production on",
         [&] {
             AddSupplyLineBuilding(capitalLand, 0, 6, 6);
             rule(RuleSwitchId::ProductionNextToCapital, 1);
         },
         6, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != &cases[0]) Restart();
        SetRules(false);
        rule(RuleSwitchId::ProduceAtAllies, 0);
        rule(RuleSwitchId::ProductionNextToCapital, 0);
        c.arrange();
        QMRCProductionDesk desk(*state, c.column, c.row);
        EXPECT_EQ(c.produces, desk.CanProduceHere());
        EXPECT_EQ(c.produces, !desk.Candidates().empty());
    }
}

TEST_F(ProductionTest, PendingProductionsStayWithinFundsLimitsAndStorage) {
    struct Case {
        const char* name;
        int fundsInCosts;  // funds as a multiple of one troop's cost
        int troopsFree;    // room below the troop limit
        bool limitRule;
        int productionsFree;
        int added;                      // productions accepted
        ProductionRefusal nextRefusal;  // what the next one meets
    };
    const Case cases[] = {
        {"funds for two", 2, 10, false, 0, 2, ProductionRefusal::NoFunds},
        {"troop limit before funds", 0, 0, false, 0, 0, ProductionRefusal::NoRoomForTroops},
        {"room for one troop", 5, 1, false, 0, 1, ProductionRefusal::NoRoomForTroops},
        {"production limit", 5, 10, true, 1, 1, ProductionRefusal::NoRoomForTroops},
        {"storage full", 50, 10, false, 0, -1, ProductionRefusal::StorageFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRules(true, c.limitRule);
        const int cost = FullCost();
        ASSERT_GT(cost, 0);
        CountryRecord& blue = state->GetCountry(0);
        blue.funds = cost * c.fundsInCosts;
        blue.troopLimit = static_cast<uint16_t>(state->mapContents.troops.CountTroops(0) + c.troopsFree);
        blue.productionLimit = static_cast<uint16_t>(c.productionsFree);
        QMRCProductionDesk desk(*state, kColumn, kRow);
        ASSERT_TRUE(desk.CanProduceHere());
        const int expected = c.added >= 0 ? c.added : desk.StorageCapacity();
        for (int i = 0; i < expected; ++i) ASSERT_EQ(ProductionRefusal::None, desk.AddPending(weaponId, 10, 0)) << i;
        EXPECT_EQ(c.nextRefusal, desk.AddPending(weaponId, 10, 0));
        EXPECT_EQ(expected, static_cast<int>(desk.Pending().size()));
        EXPECT_EQ(blue.funds - expected * cost, desk.Funds());
        EXPECT_GE(desk.Funds(), 0);
        EXPECT_EQ(cost * c.fundsInCosts, blue.funds);  // nothing spent before OK
    }
}

TEST_F(ProductionTest, CancellingRefundsWhatThePendingProductionCost) {
    SetRules(true);
    const int cost = FullCost();
    state->GetCountry(0).funds = cost * 3;
    QMRCProductionDesk desk(*state, kColumn, kRow);
    ASSERT_EQ(ProductionRefusal::None, desk.AddPending(weaponId, 10, 0));
    ASSERT_EQ(ProductionRefusal::None, desk.AddPending(weaponId, 1, 0));  // one machine costs less
    const int troops = desk.TroopCount();
    EXPECT_TRUE(desk.CancelPending(0));
    EXPECT_EQ(cost * 3 - desk.CostOf(weaponId, 1), desk.Funds());
    EXPECT_EQ(troops - 1, desk.TroopCount());
    EXPECT_FALSE(desk.CancelPending(1));  // no such pending row
    EXPECT_EQ(1, desk.Commit());
    EXPECT_EQ(cost * 3 - desk.CostOf(weaponId, 1), static_cast<int>(state->GetCountry(0).funds));
    const BuildingRecord* b = state->mapContents.GetHexBuilding(kColumn, kRow);
    EXPECT_EQ(1, b->CountStoredTroops());
}

TEST_F(ProductionTest, DirectProductionSpendsOnlyWhatTheCountryHas) {
    SetRules(false);
    const int cost = FullCost();
    CountryRecord& blue = state->GetCountry(0);
    blue.funds = cost - 1;
    ProductionRefusal refusal;
    QMRCProductionDesk poor(*state, kColumn, kRow);
    EXPECT_EQ(-1, poor.ProduceNow(weaponId, 10, refusal));
    EXPECT_EQ(ProductionRefusal::NoFunds, refusal);
    EXPECT_EQ(cost - 1, blue.funds);
    EXPECT_EQ(0, state->mapContents.troops.CountTroops(0));

    blue.funds = cost;
    QMRCProductionDesk desk(*state, kColumn, kRow);
    EXPECT_GE(desk.ProduceNow(weaponId, 10, refusal), 0);
    EXPECT_EQ(0, blue.funds);
    EXPECT_EQ(1, state->mapContents.troops.CountTroops(0));
    // The ground slot is taken now: a second troop of that layer is passed over.
    QMRCProductionDesk again(*state, kColumn, kRow);
    blue.funds = cost;
    EXPECT_EQ(ProductionRefusal::LayerTaken, again.Check(weaponId, 10));
}

TEST_F(ProductionTest, AStoppedGameBuysNothing) {
    SetRules(false);
    state->GetCountry(0).funds = FullCost() * 5;
    state->gameRunning = false;
    QMRCProductionDesk desk(*state, kColumn, kRow);
    ProductionRefusal refusal;
    EXPECT_EQ(-1, desk.ProduceNow(weaponId, 10, refusal));
    EXPECT_EQ(ProductionRefusal::NotRunning, refusal);
    EXPECT_EQ(0, state->mapContents.troops.CountTroops(0));
}

TEST_F(ProductionTest, DialogWarnsWithoutAWeaponThenProducesTheChosenOne) {
    SetRules(false);
    const int cost = FullCost();
    state->GetCountry(0).funds = cost + 5;
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        driver::Click(d, P::ProduceButton);  // nothing chosen: a warning
        SendDlgItemMessageA(d, P::WeaponList, LB_SETCURSEL, 0, 0);
        driver::Click(d, P::ProduceButton);
        return 1;
    });
    prompts.Push(IDOK);
    P dialog(nullptr, *state, kColumn, kRow, arms);
    ASSERT_TRUE(dialog.ShowModal());
    EXPECT_EQ(1, dialog.result);
    ASSERT_EQ(2u, prompts.Prompts().size());
    EXPECT_EQ("生産する兵器を選択してください。", prompts.Prompts()[1].text);
    EXPECT_EQ("警告", prompts.Prompts()[1].caption);
    EXPECT_EQ(1, state->mapContents.troops.CountTroops(0));
    EXPECT_EQ(5, static_cast<int>(state->GetCountry(0).funds));
}

// The hex picture and the weapon list are drawn by the dialog's painters, which must have found
// their controls.
TEST_F(ProductionTest, TheHexPictureAndTheListHaveTheirPainters) {
    SetRules(false);
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        for (int id : {P::HexPicture, P::WeaponList}) {
            SCOPED_TRACE(id);
            HWND control = GetDlgItem(d, id);
            EXPECT_NE(nullptr, control);
            EXPECT_TRUE(control && swCWindow::FromHandle(control));
        }
        driver::Click(d, P::CancelButton);
        return 0;
    });
    P dialog(nullptr, *state, kColumn, kRow, arms);
    dialog.ShowModal();
}

// A weapon row starts with the weapon's 16 x 16 class icon in the list's country colours; the
// unit class is written from x 16 and stops at the column line, the weapon name from x 103.
TEST_F(ProductionTest, AWeaponRowShowsItsClassIconInTheCountrysColours) {
    const swCBitmap* icons = pictures->sharedBitmaps[QMRCGamePictures::CategoryIcons].get();
    ASSERT_TRUE(icons && icons->Handle());
    const WeaponRecord& weapon = *state->FindWeapon(weaponId);
    HDC screen = GetDC(nullptr);
    HDC row = CreateCompatibleDC(screen), sheet = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, kWeaponRowWidth, kWeaponRowHeight);
    HGDIOBJ oldRow = SelectObject(row, canvas);
    HGDIOBJ oldSheet = SelectObject(sheet, icons->Handle());
    for (int country : {0, 2, 5}) {
        SCOPED_TRACE(country);
        DRAWITEMSTRUCT item = {};
        item.hDC = row;
        item.rcItem = RECT{0, 0, kWeaponRowWidth, kWeaponRowHeight};
        PaintWeaponListRow(item, *state, country, &weapon, " 1000", RGB(0, 0, 0));
        const RECT cell = WeaponRowIconCell(*state, weapon, country);
        EXPECT_EQ(16 * (country + 1), cell.top);
        EXPECT_EQ(16 * weapon.GetClassIconIndex(*state), cell.left);
        // The icon fills its 16 x 16 corner (a word alone there would leave most of it white).
        const COLORREF white = GetPixel(row, kWeaponRowWidth - 2, 4);  // the row's ground as stored
        int covered = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) covered += GetPixel(row, x, y) != white;
        EXPECT_GT(covered, 80);
        int inkInClassColumn = 0, inkPastLine = 0;
        for (int y = 1; y < 15; ++y) {
            for (int x = 16; x < kWeaponRowClassLine; ++x) inkInClassColumn += GetPixel(row, x, y) != white;
            for (int x = kWeaponRowClassLine + 1; x < 103; ++x) inkPastLine += GetPixel(row, x, y) != white;
        }
        EXPECT_GT(inkInClassColumn, 10);
        EXPECT_EQ(0, inkPastLine);
    }
    SelectObject(sheet, oldSheet);
    SelectObject(row, oldRow);
    DeleteObject(canvas);
    DeleteDC(sheet);
    DeleteDC(row);
    ReleaseDC(nullptr, screen);
}

// The cost stands centred in its column, x 368 to 436 of the row.
TEST_F(ProductionTest, AWeaponRowsCostIsCentredInItsColumn) {
    const WeaponRecord& weapon = *state->FindWeapon(weaponId);
    HDC screen = GetDC(nullptr);
    HDC row = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, kWeaponRowWidth, kWeaponRowHeight);
    HGDIOBJ oldRow = SelectObject(row, canvas);
    DRAWITEMSTRUCT item = {};
    item.hDC = row;
    item.rcItem = RECT{0, 0, kWeaponRowWidth, kWeaponRowHeight};
    PaintWeaponListRow(item, *state, 0, &weapon, "1000", RGB(0, 0, 0));
    const COLORREF white = GetPixel(row, kWeaponRowWidth - 2, 4);
    int left = kWeaponRowWidth, right = -1;
    for (int y = 1; y < 15; ++y)
        for (int x = kWeaponRowCostLine + 1; x < kWeaponRowWidth; ++x)
            if (GetPixel(row, x, y) != white) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    SelectObject(row, oldRow);
    DeleteObject(canvas);
    DeleteDC(row);
    ReleaseDC(nullptr, screen);
    ASSERT_GE(right, left) << "no cost drawn";
    EXPECT_NEAR(402, (left + right) / 2, 3) << "cost ink from x " << left << " to " << right;
}

// The sort headers are picture strips; the active one stays held down, also when clicked
// again (which reverses the order).
TEST_F(ProductionTest, TheActiveSortHeaderIsHeldDown) {
    SetRules(false);
    std::vector<std::vector<bool>> held;
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        const int ids[] = {P::SortByClass, P::SortByName, P::SortByPrice};
        auto record = [&] {
            std::vector<bool> now;
            for (int id : ids) {
                HWND header = GetDlgItem(d, id);
                EXPECT_NE(nullptr, dynamic_cast<swCStripButton*>(swCWindow::FromHandle(header))) << id;
                now.push_back((SendMessageA(header, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0);
            }
            held.push_back(now);
        };
        record();
        driver::Click(d, P::SortByName);
        record();
        driver::Click(d, P::SortByName);
        record();
        driver::Click(d, P::SortByPrice);
        record();
        driver::Click(d, P::CancelButton);
        return 0;
    });
    P dialog(nullptr, *state, kColumn, kRow, arms);
    dialog.ShowModal();
    const std::vector<std::vector<bool>> expected = {
        {true, false, false}, {false, true, false}, {false, true, false}, {false, false, true}};
    EXPECT_EQ(expected, held);
}

// A weapon with several modes has its mode asked for: a troop made at once right after it is
// made, a pending one by "Pack選択", whose choice the troop gets when the productions are made.
struct ModeCase {
    const char* what;
    bool storage, severalModes;
};
const ModeCase kModeCases[] = {
    {"made at once, several modes", false, true},
    {"made at once, one mode", false, false},
    {"stored, several modes", true, true},
    {"stored, one mode", true, false},
};

class ProductionModeTest : public ProductionTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(ProductionModeTest, AWeaponWithSeveralModesHasItsModeChosen) {
    const ModeCase& c = GetParam();
    // One ground weapon with one mode; another given a second mode when it has only one.
    const std::vector<WeaponRecord*> ground = GroundWeapons();
    ASSERT_GE(ground.size(), 2u);
    WeaponRecord* singleWeapon = nullptr;
    for (WeaponRecord* w : ground)
        if (!singleWeapon && !w->HasSeveralModes()) singleWeapon = w;
    ASSERT_NE(nullptr, singleWeapon);
    WeaponRecord* multiWeapon = ground[0] == singleWeapon ? ground[1] : ground[0];
    if (!multiWeapon->HasSeveralModes()) {
        WeaponMode& added = multiWeapon->modes[(multiWeapon->defaultMode + 1) % WeaponModeCount];
        added = multiWeapon->modes[multiWeapon->defaultMode];
        added.ammunition[0] = static_cast<uint8_t>(added.ammunition[0] + 1);
        state->NoteMasterRecordsEdited();
    }
    ASSERT_TRUE(multiWeapon->HasSeveralModes());
    const int multi = multiWeapon->id, single = singleWeapon->id;
    ProductionTypeRecord type = {};
    type.Set(multi);
    type.Set(single);
    state->SetCountryProductionType(0, type);
    const WeaponRecord* w = state->FindWeapon(multi);
    int other = -1;
    for (int m = 0; m < WeaponModeCount && other < 0; ++m)
        if (m != w->defaultMode && w->HasMode(m)) other = m;
    ASSERT_GE(other, 0);
    arms.answer = other;
    SetRules(c.storage);
    const int weapon = c.severalModes ? multi : single;
    state->GetCountry(0).funds = 1000000000;  // more than any weapon costs
    bool packEnabled = false;
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        Select(d, P::WeaponList, RowOf(d, weapon));
        driver::Click(d, P::ProduceButton);
        if (c.storage) {
            Select(d, P::StoredList, 0);
            packEnabled = IsWindowEnabled(GetDlgItem(d, P::PackButton)) != FALSE;
            // Sent even when disabled: a weapon of one mode is not asked for whatever comes.
            SendMessageA(d, WM_COMMAND, MAKEWPARAM(P::PackButton, BN_CLICKED), 0);
            driver::Click(d, P::OkButton);
        }
        return static_cast<P*>(swCWindow::FromHandle(d))->result;
    });
    P dialog(nullptr, *state, kColumn, kRow, arms);
    dialog.ShowModal();
    ASSERT_EQ(1, dialog.result);
    ASSERT_EQ(1, state->mapContents.troops.CountTroops(0));
    int troop = 0;
    while (state->GetTroop(0, troop)->IsEmpty()) ++troop;
    const TroopRecord* made = state->GetTroop(0, troop);
    EXPECT_EQ(weapon, made->weaponId);
    using Calls = std::vector<std::pair<int, int>>;
    const Calls none;
    const Calls weaponAsked = {{multi, w->defaultMode}};
    const Calls troopAsked = {{0, troop}};
    if (c.storage) {
        EXPECT_EQ(c.severalModes, packEnabled);
        EXPECT_TRUE(arms.troops.empty());
        EXPECT_EQ(c.severalModes ? weaponAsked : none, arms.weapons);
        EXPECT_EQ(c.severalModes ? other : state->FindWeapon(weapon)->defaultMode, made->weaponMode);
    } else {
        EXPECT_EQ(c.severalModes ? troopAsked : none, arms.troops);
        EXPECT_TRUE(arms.weapons.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProductionModeTest, testing::ValuesIn(kModeCases),
                         [](const testing::TestParamInfo<ModeCase>& info) { return std::to_string(info.index); });

}  // namespace

// A troop bought in the dialog is finished at once (no production turns): it has its history
// entry of a finished production and sees around itself before the next turn, as the
// computer's purchases do.
TEST_F(ProductionTest, ABoughtTroopGetsItsHistoryEntryAndItsSearchArea) {
    SetRules(false);
    state->activeRules.Set(RuleSwitchId::LayeredSearch, 0);
    state->GetCountry(0).funds = FullCost();
    ASSERT_NE(nullptr, state->sightingMap);
    state->sightingMap->ZeroLayer(0);  // nothing seen yet
    ASSERT_FALSE(state->sightingMap->TestBit(0, kColumn + 1, kRow, 0));
    const int before = state->loadedGame.history.Count();

    QMRCProductionDesk desk(*state, kColumn, kRow);
    ProductionRefusal refusal;
    const int index = desk.ProduceNow(weaponId, 10, refusal);
    ASSERT_GE(index, 0);
    ASSERT_EQ(before + 1, state->loadedGame.history.Count());
    const HistoryRecord& entry = *state->loadedGame.history.Get(before);
    EXPECT_EQ(kHistoryProduced, entry.kind);
    EXPECT_EQ(weaponId, entry.weapon0);
    EXPECT_TRUE(state->sightingMap->TestBit(0, kColumn, kRow, 0));
    EXPECT_TRUE(state->sightingMap->TestBit(0, kColumn + 1, kRow, 0));
}
