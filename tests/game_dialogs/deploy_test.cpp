// The developer's placement dialog: it lists every weapon of the country's production type,
// places one full troop at no cost, and refuses what cannot stand on the hex or exceeds the
// troop limit without changing the game.
#include <gtest/gtest.h>
#include <windows.h>

#include "dialog_driver.h"
#include "game/dialogs/QMRCDeployDialog.h"
#include "game/dialogs/QMRCDeployPlacement.h"

namespace {

using D = QMRCDeployDialog;
const int kColumn = 3, kRow = 4;
const char* const kChooseFirst = "配置する兵器を選択してください。";
const char* const kCannotPlace = "この地点に兵器を配置することができませんでした。";

class DeployTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ReadyCountry();
    }
    void ReadyCountry() {
        MakePlainMap(8, 8);
        state->activeRules.Set(RuleSwitchId::Stacking, 1);  // one troop per altitude layer
        SetUpCountry(1);
        state->GetCountry(1).troopLimit = 20;
        // A ground weapon the production dialog would never offer (not producible), one
        // that is, and a land type neither can enter.
        for (int i = 0; i < state->GetWeaponCount(); ++i) {
            const WeaponRecord& w = state->GetWeaponAt(i);
            TroopWeapon tw;
            if (w.GetAltitude() != 3 || !state->GetTroopWeapon(w.id, tw) || tw.membersPerTroop < 2) continue;
            LandTraits plain;
            if (!state->GetLandTraits(1, plain) || plain.moveCost[tw.moveType] == 0) continue;
            if (!(w.flags & WeaponProducible) && unproducible < 0) unproducible = w.id;
            if ((w.flags & WeaponProducible) && producible < 0) producible = w.id;
        }
        ASSERT_GE(unproducible, 0);
        ASSERT_GE(producible, 0);
        TroopWeapon tw;
        ASSERT_TRUE(state->GetTroopWeapon(producible, tw));
        for (int t = 0; t < state->GetLandCount() && impassable < 0; ++t) {
            LandTraits land;
            if (state->GetLandTraits(t, land) && land.moveCost[tw.moveType] == 0) impassable = t;
        }
        ASSERT_GE(impassable, 0);
        ProductionTypeRecord type = {};
        type.Set(unproducible);
        type.Set(producible);
        state->SetCountryProductionType(1, type);
    }
    int RowOf(const D& dialog, int weaponId) {
        const auto& ids = dialog.Candidates();
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == weaponId) return static_cast<int>(i);
        return -1;
    }

    int unproducible = -1, producible = -1, impassable = -1;
};

TEST_F(DeployTest, PlacementIsRefusedWhereTheTroopCannotBe) {
    struct Case {
        const char* name;
        bool impassableHex;
        int troopsAlready;  // troops the country has before, far from the hex
        bool layerTaken;    // a troop of the same layer stands on the hex
        bool placed;
    };
    const Case cases[] = {
        {"plain land", false, 0, false, true},
        {"impassable land", true, 0, false, false},
        {"one below the troop limit", false, 19, false, true},
        {"troop limit reached", false, 20, false, false},
        {"layer already taken", false, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        if (c.impassableHex) state->mapContents.planes.Cell(kColumn, kRow)->landType = static_cast<uint8_t>(impassable);
        for (int i = 0; i < c.troopsAlready; ++i)
            ASSERT_GE(state->mapContents.troops.AddTroop(1, MakeTroop(producible, 0, 0)), 0);
        if (c.layerTaken) {
            const int index = state->mapContents.troops.AddTroop(1, MakeTroop(producible, kColumn, kRow));
            state->mapContents.planes.Occupancy(kColumn, kRow)->slotSide[3] = 2;
            state->mapContents.planes.Occupancy(kColumn, kRow)->slotIndex[3] = static_cast<uint16_t>(index);
        }
        const int before = state->mapContents.troops.CountTroops(1);
        const uint32_t funds = state->GetCountry(1).funds;
        const int index = PlaceNewTroop(*state, kColumn, kRow, 1, unproducible);
        EXPECT_EQ(c.placed, index >= 0);
        EXPECT_EQ(before + (c.placed ? 1 : 0), state->mapContents.troops.CountTroops(1));
        EXPECT_EQ(funds, state->GetCountry(1).funds);
        if (!c.placed) continue;
        const TroopRecord* t = state->mapContents.troops.GetTroop(1, index);
        ASSERT_NE(nullptr, t);
        TroopWeapon w;
        ASSERT_TRUE(state->GetTroopWeapon(unproducible, w));
        EXPECT_EQ(unproducible, t->weaponId);
        EXPECT_EQ(std::min(w.membersPerTroop, 10), t->CountMembers());
        EXPECT_EQ(kColumn, t->column);
        EXPECT_EQ(kRow, t->row);
        EXPECT_NE(0, t->serial);
        const HexOccupancyRecord* hex = state->mapContents.planes.Occupancy(kColumn, kRow);
        EXPECT_EQ(2, hex->slotSide[w.altitude]);
        EXPECT_EQ(index, hex->slotIndex[w.altitude]);
    }
}

TEST_F(DeployTest, DialogListsTheWholeProductionTypeAndPlacesTheChosenWeapon) {
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        EXPECT_EQ(2, SendDlgItemMessageA(d, D::WeaponList, LB_GETCOUNT, 0, 0));
        driver::Click(d, D::OkButton);  // nothing chosen yet
        EXPECT_TRUE(IsWindow(d));
        auto* dialog = static_cast<D*>(swCWindow::FromHandle(d));
        SendDlgItemMessageA(d, D::WeaponList, LB_SETCURSEL, RowOf(*dialog, unproducible), 0);
        driver::Click(d, D::OkButton);
        return 1;
    });
    prompts.Push(IDOK);
    D dialog(nullptr, *state, kColumn, kRow, 1);
    ASSERT_TRUE(dialog.ShowModal());
    EXPECT_EQ(1, dialog.result);
    ASSERT_EQ(2u, prompts.Prompts().size());
    EXPECT_EQ(kChooseFirst, prompts.Prompts()[1].text);
    EXPECT_EQ("警告", prompts.Prompts()[1].caption);
    EXPECT_EQ(1, state->mapContents.troops.CountTroops(1));
    EXPECT_EQ(1000u, state->GetCountry(1).funds);
}

// The hex's picture and the list are owner-drawn: each control has the wrapper that draws it
// (a control without one is drawn by nobody and stays empty).
TEST_F(DeployTest, TheHexPictureAndTheListHaveTheirPainters) {
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        for (int id : {D::HexPicture, D::WeaponList}) {
            SCOPED_TRACE(id);
            HWND control = GetDlgItem(d, id);
            EXPECT_NE(nullptr, control);
            EXPECT_TRUE(control && swCWindow::FromHandle(control));
        }
        driver::Click(d, D::CancelButton);
        return 0;
    });
    D dialog(nullptr, *state, kColumn, kRow, 1);
    ASSERT_TRUE(dialog.ShowModal());
    EXPECT_EQ(0, dialog.result);
}

TEST_F(DeployTest, RefusedPlacementKeepsTheDialogOpenAndCancelPlacesNothing) {
    state->mapContents.planes.Cell(kColumn, kRow)->landType = static_cast<uint8_t>(impassable);
    bool stillOpen = false;
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        SendDlgItemMessageA(d, D::WeaponList, LB_SETCURSEL, 0, 0);
        driver::Click(d, D::OkButton);
        stillOpen = IsWindow(d) != FALSE;
        driver::Click(d, D::CancelButton);
        return 0;
    });
    prompts.Push(IDOK);
    D dialog(nullptr, *state, kColumn, kRow, 1);
    ASSERT_TRUE(dialog.ShowModal());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(0, dialog.result);
    ASSERT_EQ(2u, prompts.Prompts().size());
    EXPECT_EQ(kCannotPlace, prompts.Prompts()[1].text);
    EXPECT_EQ(0, state->mapContents.troops.CountTroops(1));
}

// Escape and Return neither cancel nor place: the chosen weapon stays chosen until a button,
// the close box or a right click ends the dialog.
TEST_F(DeployTest, EscapeAndReturnLeaveTheDialogOpenWithTheChosenWeapon) {
    bool checked = false;
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        auto* dialog = static_cast<D*>(swCWindow::FromHandle(d));
        const int row = RowOf(*dialog, producible);
        SendDlgItemMessageA(d, D::WeaponList, LB_SETCURSEL, row, 0);
        for (WPARAM key : {VK_ESCAPE, VK_RETURN}) {
            SCOPED_TRACE(key);
            dialog->result = 5;
            ShowWindow(d, SW_SHOW);
            driver::PressKey(d, GetDlgItem(d, D::WeaponList), key);
            EXPECT_TRUE(IsWindow(d) && IsWindowVisible(d));
            EXPECT_EQ(5, dialog->result);
            EXPECT_EQ(row, SendDlgItemMessageA(d, D::WeaponList, LB_GETCURSEL, 0, 0));
            EXPECT_EQ(0, state->mapContents.troops.CountTroops(1));
        }
        checked = true;
        driver::Click(d, D::OkButton);
        return 1;
    });
    D dialog(nullptr, *state, kColumn, kRow, 1);
    ASSERT_TRUE(dialog.ShowModal());
    EXPECT_TRUE(checked);
    EXPECT_EQ(1, dialog.result);
    EXPECT_EQ(1, state->mapContents.troops.CountTroops(1));
}

TEST_F(DeployTest, AnEmptyProductionTypeGivesAnEmptyListAndAWarning) {
    state->SetCountryProductionType(1, ProductionTypeRecord{});
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        EXPECT_EQ(0, SendDlgItemMessageA(d, D::WeaponList, LB_GETCOUNT, 0, 0));
        driver::Click(d, D::OkButton);
        return 0;
    });
    prompts.Push(IDOK);
    D dialog(nullptr, *state, kColumn, kRow, 1);
    ASSERT_TRUE(dialog.ShowModal());
    ASSERT_EQ(2u, prompts.Prompts().size());
    EXPECT_EQ(kChooseFirst, prompts.Prompts()[1].text);
    EXPECT_EQ(0, state->mapContents.troops.CountTroops(1));
}

}  // namespace
