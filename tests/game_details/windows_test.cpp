// The detail windows driven by messages as clicks would: the weapon detail window's paging
// and the limit of two, the troop detail and arm change dialogs, the terrain list's columns,
// the change of players, and a missing picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "details_fixture.h"
#include "game/info/QMRCArmChangeChooser.h"
#include "game/info/QMRCArmChangeDialog.h"
#include "game/info/QMRCChangePlayerDialog.h"
#include "game/info/QMRCCountryInfoWindow.h"
#include "game/info/QMRCCountryTable.h"
#include "game/info/QMRCDestroyedTroopListWindow.h"
#include "game/info/QMRCDetailWindows.h"
#include "framework/swStripButtonFamily.h"
#include "game/info/QMRCLandColumns.h"
#include "game/info/QMRCLandListWindow.h"
#include "game/info/QMRCLandTableWindow.h"
#include "game/info/QMRCTroopDetailDialog.h"
#include "game/info/QMRCTroopNameDialog.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCDataFiles.h"
#include "support/game_folder.h"
#include "support/temp_folder.h"

namespace {

using DetailWindowsTest = DetailsTest;

// A key pressed while the control has the focus, as the dialog manager takes it.
void PressKey(HWND dialog, HWND focus, WPARAM key) {
    SetFocus(focus);
    MSG press = {focus, WM_KEYDOWN, key, 0x00010001, 0, {}};
    if (!IsDialogMessageA(dialog, &press)) DispatchMessageA(&press);
    drive::Pump();
}

// The rename dialog ends only by its buttons (or the close box, or a right click on it):
// Return does not store a half-typed name, Escape does not drop it. The field takes the
// record's 32 bytes, all of which OK stores.
TEST_F(DetailWindowsTest, TheTroopNameEndsOnlyByItsButtonsAndTakesAFullField) {
    TroopRecord troop = {};
    std::strcpy(troop.name, "Old");
    const std::string full(32, 'n');
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        HWND edit = GetDlgItem(d, QMRCTroopNameDialog::kNameId);
        EXPECT_EQ(32, SendMessageA(edit, EM_GETLIMITTEXT, 0, 0));
        SetWindowTextA(edit, "Half");
        auto* dialog = static_cast<swCDialog*>(swCWindow::FromHandle(d));
        for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
            SCOPED_TRACE(key);
            dialog->result = 5;
            ShowWindow(d, SW_SHOW);
            PressKey(d, edit, key);
            EXPECT_TRUE(IsWindowVisible(d));
            EXPECT_EQ(5, dialog->result);
            EXPECT_STREQ("Old", troop.name);
        }
        SetWindowTextA(edit, full.c_str());
        drive::Press(d, QMRCTroopNameDialog::kOkId);
        return 1;
    });
    EXPECT_TRUE(RunTroopNameDialog(nullptr, *state, troop));
    EXPECT_EQ(full, std::string(troop.name, sizeof troop.name));
}

TEST_F(DetailWindowsTest, WeaponDetailPagesThroughTheWeaponListAndOpensAtMostTwo) {
    state->BuildProducibleWeaponList(state->producibleType);
    const std::vector<int> list = state->GetProducibleWeapons();
    ASSERT_GE(list.size(), 3u);
    QMRCDetailWindows windows(host);
    windows.OpenWeaponInfo(list[0]);
    ASSERT_EQ(windows.WeaponInfoCount(), 1);
    QMRCWeaponInfoWindow* first = windows.WeaponInfoAt(0);
    EXPECT_FALSE(drive::Shown(first->hwnd, QMRCWeaponInfoWindow::kPrevious)) << "the first weapon has no previous";
    EXPECT_TRUE(drive::Shown(first->hwnd, QMRCWeaponInfoWindow::kNext));
    drive::Press(first->hwnd, QMRCWeaponInfoWindow::kNext);
    EXPECT_EQ(first->ShownWeapon(), list[1]);
    EXPECT_TRUE(drive::Shown(first->hwnd, QMRCWeaponInfoWindow::kPrevious));
    // The owner keeps the page the window shows: opening that weapon raises the window.
    windows.OpenWeaponInfo(list[1]);
    EXPECT_EQ(windows.WeaponInfoCount(), 1);
    windows.OpenWeaponInfo(list[2]);
    ASSERT_EQ(windows.WeaponInfoCount(), 2);
    EXPECT_EQ(windows.WeaponInfoAt(1)->Slot(), 1);
    prompts.Push(IDOK);
    windows.OpenWeaponInfo(list[0]);
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_EQ(prompts.Prompts()[0].text, "これ以上兵器詳細ウィンドウを開くことはできません。");
    EXPECT_EQ(windows.WeaponInfoCount(), 2);
    // Its close button asks the owner, which closes it; the freed slot is used again.
    drive::Press(first->hwnd, QMRCWeaponInfoWindow::kClose);
    ASSERT_FALSE(host.posted.empty());
    EXPECT_EQ(host.posted.back().first, static_cast<UINT>(QMRCMainMsg::CloseWeaponInfo));
    windows.CloseWeaponInfo(static_cast<int>(host.posted.back().second));
    ASSERT_EQ(windows.WeaponInfoCount(), 1);
    windows.OpenWeaponInfo(list[0]);
    ASSERT_EQ(windows.WeaponInfoCount(), 2);
    EXPECT_EQ(windows.WeaponInfoAt(1)->Slot(), 0);
    windows.DestroyAll();
    EXPECT_EQ(windows.WeaponInfoCount(), 0);
}

TEST_F(DetailWindowsTest, TroopDetailPagesOwnTroopsButNotAnotherCountrys) {
    const int ground = FindWeapon([](const WeaponRecord& w) { return w.GetAltitude() == 3 && w.CountCarrySlots() == 0; });
    ASSERT_GE(ground, 0);
    for (int i = 0; i < 3; ++i) AddTroop(0, ground, 2 + i, 3);
    struct Case {
        int viewer;
        bool paging;
    } cases[] = {{0, true}, {1, false}};
    for (const Case& c : cases) {
        host.viewer = c.viewer;
        bool next = false, cargoButton = true;
        int paged = -1;
        prompts.Push([&](const swCPromptRequest& request) {
            EXPECT_EQ(request.templateId, +QMRCTroopDetailDialog::kTemplate);
            next = drive::Shown(request.dialog, QMRCTroopDetailDialog::kNext);
            cargoButton = drive::Shown(request.dialog, QMRCTroopDetailDialog::kCargoView);
            drive::Press(request.dialog, QMRCTroopDetailDialog::kNext);
            auto* dialog = static_cast<QMRCTroopDetailDialog*>(swCWindow::FromHandle(request.dialog));
            paged = dialog ? dialog->Troop() : -1;
            return 0;
        });
        RunTroopDetailDialog(host, nullptr, 0, 0);
        EXPECT_EQ(next, c.paging) << "viewer " << c.viewer;
        EXPECT_FALSE(cargoButton) << "a weapon without carry slots has no cargo view";
        EXPECT_EQ(paged, c.paging ? 1 : 0) << "viewer " << c.viewer;
    }
    EXPECT_EQ(prompts.Pending(), 0u);
}

class ArmChangeDialogTest : public DetailsTest {
protected:
    void SetUp() override {
        DetailsTest::SetUp();
        weapon = FindWeapon([](const WeaponRecord& w) { return w.HasMode(0) && w.HasMode(1); });
        ASSERT_GE(weapon, 0);
        TroopRecord t = MakeTroop(weapon, 4, 4);
        t.weaponMode = 0;
        troop = state->mapContents.troops.AddTroop(0, t);
    }
    // Runs the dialog, pressing the buttons in order; the result and the chosen mode.
    std::pair<int, int> Run(std::vector<int> presses, int phase, bool* cancelShown = nullptr) {
        state->phase = static_cast<int16_t>(phase);
        QMRCArmChangeDialog dialog(nullptr, *state, 0, troop, -1);
        prompts.Push([&](const swCPromptRequest& request) {
            if (cancelShown) *cancelShown = GetDlgItem(request.dialog, QMRCArmChangeDialog::kCancel) != nullptr;
            EXPECT_FALSE(state->inputAllowed) << "the map takes no clicks while the dialog is up";
            for (int id : presses) drive::Press(request.dialog, id);
            return dialog.result;
        });
        dialog.ShowModal();
        return {dialog.result, dialog.CurrentMode()};
    }
    int weapon = -1, troop = -1;
};

TEST_F(ArmChangeDialogTest, ConfirmsOnlyAChangedMode) {
    const int kPhaseAction = 5;
    struct Case {
        const char* what;
        std::vector<int> presses;
        int result, mode;
    } cases[] = {
        {"another mode confirmed", {1005, 1001}, 1, 1},
        {"own mode confirmed", {1001}, 0, 0},
        {"there and back", {1005, 1004, 1001}, 0, 0},
        {"cancelled", {1005, 1002}, 0, 1},
    };
    for (const Case& c : cases) {
        const std::pair<int, int> r = Run(c.presses, kPhaseAction);
        EXPECT_EQ(r.first, c.result) << c.what;
        EXPECT_EQ(r.second, c.mode) << c.what;
        EXPECT_TRUE(state->inputAllowed) << "given back: " << c.what;
    }
}

// The production dialog's chooser: a new troop takes a confirmed mode with that mode's full
// ammunition; a weapon type waiting to be made has only its mode chosen.
TEST_F(ArmChangeDialogTest, TheProductionChooserAppliesOnlyAConfirmedChange) {
    const int kPhaseProduction = 6;
    state->phase = kPhaseProduction;
    QMRCArmChangeChooser chooser(*state);
    auto press = [&](std::vector<int> presses) {
        prompts.Push([presses](const swCPromptRequest& request) {
            for (int id : presses) drive::Press(request.dialog, id);
            return static_cast<swCDialog*>(swCWindow::FromHandle(request.dialog))->result;
        });
    };
    const WeaponRecord* w = state->FindWeapon(weapon);
    struct Case {
        const char* what;
        std::vector<int> presses;
        bool changed;
        int mode;
    } troopCases[] = {
        {"another mode confirmed", {1005, 1001}, true, 1},
        {"own mode confirmed", {1001}, false, 0},
        {"closed by a right click", {1005}, false, 0},
    };
    for (const Case& c : troopCases) {
        SCOPED_TRACE(c.what);
        TroopRecord* t = state->mapContents.troops.GetTroop(0, troop);
        t->weaponMode = 0;
        for (int i = 0; i < 5; ++i) t->ammo[i] = static_cast<uint8_t>(w->modes[0].ammunition[i]);
        std::vector<int> presses = c.presses;
        if (presses.back() != 1001) presses.push_back(0);  // 0: the right click below
        prompts.Push([presses](const swCPromptRequest& request) {
            for (int id : presses) {
                if (id) drive::Press(request.dialog, id);
                else SendMessageA(request.dialog, WM_RBUTTONDOWN, 0, 0);
            }
            return static_cast<swCDialog*>(swCWindow::FromHandle(request.dialog))->result;
        });
        EXPECT_EQ(c.changed, chooser.ChooseNewTroopMode(nullptr, 0, troop));
        EXPECT_EQ(c.mode, t->weaponMode);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(w->modes[c.mode].ammunition[i], t->ammo[i]) << "slot " << i;
    }
    const struct {
        const char* what;
        int from;
        std::vector<int> presses;
        int chosen;
    } weaponCases[] = {
        {"another mode", 0, {1005, 1001}, 1},
        {"the same mode", 1, {1001}, -1},
        {"back to the first", 1, {1004, 1001}, 0},
    };
    for (const auto& c : weaponCases) {
        SCOPED_TRACE(c.what);
        press(c.presses);
        EXPECT_EQ(c.chosen, chooser.ChooseWeaponMode(nullptr, weapon, c.from));
    }
    EXPECT_EQ(0u, prompts.Pending());
}

// Escape does not throw the chosen arms away (nor does Return confirm them), in the action
// phase and in production: only the buttons, the close box and a right click end the dialog.
TEST_F(ArmChangeDialogTest, EscapeAndReturnLeaveTheChoiceOpen) {
    for (int phase : {5, 6}) {
        SCOPED_TRACE(phase);
        state->phase = static_cast<int16_t>(phase);
        QMRCArmChangeDialog dialog(nullptr, *state, 0, troop, -1);
        bool open = false;
        int mode = -1;
        prompts.Push([&](const swCPromptRequest& request) {
            HWND d = request.dialog;
            drive::Press(d, 1005);
            ShowWindow(d, SW_SHOW);
            for (WPARAM key : {VK_ESCAPE, VK_RETURN}) PressKey(d, d, key);
            open = IsWindowVisible(d) != FALSE;
            mode = dialog.CurrentMode();
            drive::Press(d, 1001);
            return dialog.result;
        });
        dialog.ShowModal();
        EXPECT_TRUE(open);
        EXPECT_EQ(1, mode);
        EXPECT_EQ(1, dialog.result);
    }
}

TEST_F(ArmChangeDialogTest, ProductionPhaseHasNoCancelAndAStoppedGameChangesNothing) {
    bool cancelShown = true;
    Run({}, 6, &cancelShown);
    EXPECT_FALSE(cancelShown);
    state->gameRunning = false;
    const std::pair<int, int> r = Run({1005, 1001}, 5);
    EXPECT_EQ(r.first, 0) << "the buttons do nothing once the game has stopped";
}

// The destroyed-troop list's four sort headers are strip buttons from the shared header strips,
// their pictures carrying the captions; the active key's button stays pushed.
TEST_F(DetailWindowsTest, DestroyedTroopHeadersAreStripButtonsAndTheActiveOneStaysPushed) {
    auto* window = new QMRCDestroyedTroopListWindow(host);
    ASSERT_TRUE(window->Create());
    using W = QMRCDestroyedTroopListWindow;
    const struct {
        int left, width;
        bool (*ofItsStrip)(swCWindow*);
    } headers[] = {{0, 24, [](swCWindow* b) { return dynamic_cast<swCButton24x20*>(b) != nullptr; }},
                   {24, 24, [](swCWindow* b) { return dynamic_cast<swCButton24x20*>(b) != nullptr; }},
                   {48, 48, [](swCWindow* b) { return dynamic_cast<swCButton48x20*>(b) != nullptr; }},
                   {96, 228, [](swCWindow* b) { return dynamic_cast<swCButton228x20*>(b) != nullptr; }}};
    swCStripButton* strips[4] = {};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        HWND button = GetDlgItem(window->hwnd, W::FirstHeader + k);
        ASSERT_NE(nullptr, button);
        strips[k] = dynamic_cast<swCStripButton*>(swCWindow::FromHandle(button));
        ASSERT_NE(nullptr, strips[k]);
        RECT r;
        GetWindowRect(button, &r);
        MapWindowPoints(nullptr, window->hwnd, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(headers[k].left, r.left);
        EXPECT_EQ(0, r.top);
        EXPECT_EQ(headers[k].width, r.right - r.left);
        EXPECT_EQ(20, r.bottom - r.top);
        EXPECT_TRUE(headers[k].ofItsStrip(strips[k]));
    }
    for (int click : {3, 3, 1}) {
        drive::Press(window->hwnd, W::FirstHeader + click);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(k == click, strips[k]->alwaysPushed) << "after " << click << ", " << k;
    }
    DestroyWindow(window->hwnd);
}

TEST_F(DetailWindowsTest, TerrainListShowsTheChosenColumnsOfTheRunningGame) {
    EXPECT_EQ(GetLandListWidth(0xFFFF), 820);
    EXPECT_EQ(GetLandListWidth(0), 96);
    state->options.landListOption = -1;
    SetRule(RuleSwitchId::Storage, false);
    SetRule(RuleSwitchId::Search, true);
    const int mask = GetLandListColumnMask(*state, -1);
    EXPECT_FALSE(mask & (1 << 4)) << "storage is off in this game";
    EXPECT_TRUE(mask & (1 << 1));
    state->gameRunning = false;
    EXPECT_TRUE(GetLandListColumnMask(*state, -1) & (1 << 4)) << "outside a game every column is offered";
    state->gameRunning = true;

    QMRCLandListWindow* list = new QMRCLandListWindow(host);
    ASSERT_TRUE(list->Create());
    EXPECT_EQ(list->RowCount(), state->GetLandCount());
    for (int r = 1; r < list->RowCount(); ++r)
        EXPECT_LE(state->FindLand(list->RowLandType(r - 1))->order, state->FindLand(list->RowLandType(r))->order);
    RECT before, after;
    GetWindowRect(list->hwnd, &before);
    QMRCLandListOptionWindow* option = new QMRCLandListOptionWindow(host, *list);
    ASSERT_TRUE(option->Create());
    list->SetOptionWindow(option);
    EXPECT_EQ(GetDlgItem(option->hwnd, QMRCLandListOptionWindow::kFirstBox + 4), nullptr) << "storage is not offered";
    HWND income = GetDlgItem(option->hwnd, QMRCLandListOptionWindow::kFirstBox + 0);
    ASSERT_NE(income, nullptr);
    SendMessageA(income, BM_CLICK, 0, 0);  // unchecks income
    drive::Pump();
    EXPECT_FALSE(state->options.landListOption & 1);
    GetWindowRect(list->hwnd, &after);
    EXPECT_EQ(after.right, before.right) << "the list shrinks to the left";
    EXPECT_EQ(before.left + GetLandColumn(0).width, after.left);
    DestroyWindow(option->hwnd);
    DestroyWindow(list->hwnd);
}

// A terrain list at the right edge of the screen: its option window opens inside the work area,
// where its boxes can be reached, and on top of the windows there.
TEST_F(DetailWindowsTest, TheTerrainListsOptionWindowOpensInsideTheWorkArea) {
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    QMRCLandListWindow* list = new QMRCLandListWindow(host);
    ASSERT_TRUE(list->Create());
    RECT placed;
    GetWindowRect(list->hwnd, &placed);
    const int width = placed.right - placed.left;
    SetWindowPos(list->hwnd, nullptr, work.right - width, work.top + 20, width, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    GetWindowRect(list->hwnd, &placed);
    ASSERT_EQ(placed.right, work.right);
    QMRCLandListOptionWindow* option = new QMRCLandListOptionWindow(host, *list);
    ASSERT_TRUE(option->Create());
    RECT r;
    GetWindowRect(option->hwnd, &r);
    EXPECT_LE(r.right, work.right) << r.left << ".." << r.right << " in " << work.left << ".." << work.right;
    EXPECT_GE(r.left, work.left);
    EXPECT_GT(r.right - r.left, 86) << "the option window keeps its size";
    bool above = false;
    for (HWND w = GetWindow(option->hwnd, GW_HWNDNEXT); w && !above; w = GetWindow(w, GW_HWNDNEXT)) above = w == list->hwnd;
    EXPECT_TRUE(above) << "the option window is brought to the top, over the list";
    DestroyWindow(option->hwnd);
    DestroyWindow(list->hwnd);
}

// The sight column shows the six per-layer values while layered search is in force, which
// outside a running game it always is; in a game with the rule off it shows the largest.
TEST_F(DetailWindowsTest, TheSightColumnIsLayeredOutsideAGameOrWithTheRule) {
    int building = -1;
    for (int i = 0; i < state->GetLandCount() && building < 0; ++i) {
        const int type = i;  // a terrain type is its row of the table
        if (GetLandListCell(*state, type, 1, QMRCDialogBuild::Game) != "-") building = type;
    }
    ASSERT_GE(building, 0);
    const struct {
        bool running, rule, layered;
    } cases[] = {{false, false, true}, {false, true, true}, {true, true, true}, {true, false, false}};
    for (const auto& c : cases) {
        state->gameRunning = c.running;
        SetRule(RuleSwitchId::LayeredSearch, c.rule);
        const std::string cell = GetLandListCell(*state, building, 1, QMRCDialogBuild::Game);
        EXPECT_EQ(c.layered, std::count(cell.begin(), cell.end(), '/') == 5) << c.running << c.rule << " " << cell;
    }
    state->gameRunning = true;
}

// A map loaded for play may bring other rules: the terrain list's option window is made anew
// for them and keeps whether it was shown.
TEST_F(DetailWindowsTest, ALoadedMapRebuildsTheTerrainListOptionForItsRules) {
    state->options.landListOption = -1;
    SetRule(RuleSwitchId::Storage, false);
    QMRCDetailWindows windows(host);
    windows.OpenLandList();
    ASSERT_NE(windows.LandListOption(), nullptr);
    const int storageBox = QMRCLandListOptionWindow::kFirstBox + 4;
    EXPECT_EQ(GetDlgItem(windows.LandListOption()->hwnd, storageBox), nullptr);
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "option shown" : "option hidden");
        if (windows.IsLandListOptionVisible() != shown) windows.ToggleLandListOption();
        SetRule(RuleSwitchId::Storage, true);
        windows.RefreshLandWindows(QMRCLandListWindow::Redraw);
        windows.RefreshLandWindows(QMRCLandListWindow::Refresh);
        drive::Pump();
        ASSERT_NE(windows.LandListOption(), nullptr);
        EXPECT_NE(GetDlgItem(windows.LandListOption()->hwnd, storageBox), nullptr) << "storage is offered now";
        EXPECT_EQ(windows.IsLandListOptionVisible(), shown);
        SetRule(RuleSwitchId::Storage, false);
        windows.RefreshLandWindows(QMRCLandListWindow::Refresh);
        EXPECT_EQ(GetDlgItem(windows.LandListOption()->hwnd, storageBox), nullptr) << "and gone with the rule";
    }
    windows.DestroyAll();
}

TEST_F(DetailWindowsTest, TerrainTablesCells) {
    const int plain = 1;
    const LandRecord* land = state->FindLand(plain);
    ASSERT_NE(land, nullptr);
    int blocked = -1;
    for (int m = 0; m < MoveTypeCount && blocked < 0; ++m)
        if (land->moveCost[m] == 0) blocked = m;
    if (blocked >= 0) {
        EXPECT_EQ(GetLandTableCell(*state, LandTableMove, plain, blocked), "-");
        EXPECT_EQ(GetLandTableCell(*state, LandTableEvasion, plain, blocked), "-") << "whatever its evasion value";
    }
    EXPECT_EQ(GetLandTableCell(*state, LandTableMove, plain, 14), std::to_string(land->moveCost[14]));
    EXPECT_EQ(GetLandTableCell(*state, LandTableTransport, 0, 0), "×");
    const int owned = FindLandOfKind(LandKindAirport);
    if (owned >= 0 && owned < 54 && GetLandTransportCell(*state, owned, 1) != "×") {
        SetRule(RuleSwitchId::CarryAtAnyBuilding, true);
        EXPECT_EQ(GetLandTransportCell(*state, owned, 1), "全");
        SetRule(RuleSwitchId::CarryAtAnyBuilding, false);
        EXPECT_EQ(GetLandTransportCell(*state, owned, 1), "味");
    }
    EXPECT_EQ(GetLandTransportCell(*state, 60, 1), "×") << "beyond the fixed table";
    QMRCLandTableWindow* table = new QMRCLandTableWindow(host, LandTableMove);
    ASSERT_TRUE(table->Create());
    EXPECT_EQ(table->ColumnCount(), state->GetLandCount());
    RECT client;
    GetClientRect(table->hwnd, &client);
    EXPECT_EQ(client.right, +QMRCLandTableWindow::kDefaultClientWidth);
    DestroyWindow(table->hwnd);
}

TEST_F(DetailWindowsTest, ChangePlayerChangesOnlyLivingCountriesAndOnlyOnOk) {
    SetUpCountry(2, PlayerComputer);
    state->GetCountry(2).inGame = 2;  // destroyed
    struct Case {
        const char* what;
        int press;
        PlayerKind blue, red;
    } cases[] = {{"OK", QMRCChangePlayerDialog::kOk, PlayerComputer, PlayerUser},
                 {"cancel", QMRCChangePlayerDialog::kCancel, PlayerUser, PlayerUser}};
    for (const Case& c : cases) {
        state->GetCountry(0).player = PlayerUser;
        bool destroyedLocked = false, absentLocked = false;
        prompts.Push([&](const swCPromptRequest& request) {
            HWND blue = GetDlgItem(request.dialog, QMRCChangePlayerDialog::kFirstList);
            SendMessageA(blue, CB_SETCURSEL, 1, 0);  // "COMP"
            destroyedLocked = !IsWindowEnabled(GetDlgItem(request.dialog, QMRCChangePlayerDialog::kFirstList + 2));
            absentLocked = !IsWindowEnabled(GetDlgItem(request.dialog, QMRCChangePlayerDialog::kFirstList + 5));
            drive::Press(request.dialog, c.press);
            return 0;
        });
        RunChangePlayerDialog(nullptr, *state);
        EXPECT_EQ(state->GetCountry(0).player, c.blue) << c.what;
        EXPECT_EQ(state->GetCountry(1).player, c.red) << c.what;
        EXPECT_EQ(state->GetCountry(2).player, PlayerComputer) << c.what;
        EXPECT_TRUE(destroyedLocked && absentLocked) << c.what;
    }
}

TEST_F(DetailWindowsTest, AMissingPictureIsReportedOnceAndTheWindowStillGetsACanvas) {
    prompts.Push(IDOK);
    std::unique_ptr<swCBitmap> first = MakeDetailCanvas(nullptr, "no_such_picture.bmp", 40, 30);
    std::unique_ptr<swCBitmap> second = MakeDetailCanvas(nullptr, "no_such_picture.bmp", 40, 30);
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_NE(prompts.Prompts()[0].text.find("no_such_picture.bmp"), std::string::npos);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->GetSize().cx, 40);
}

// Without its picture the country table opens as a plain window, without a table and without a
// word: no prompt, and the window's own light grey brush shows where the table would be.
TEST_F(DetailWindowsTest, WithoutItsPictureTheCountryTableOpensEmptyAndSilent) {
    TempFolder empty;
    SetDataFolderOverride(empty.Path().c_str());
    auto* window = new QMRCCountryInfoWindow(host);
    const bool created = window->Create();
    SetDataFolderOverride(GameFolder().c_str());
    ASSERT_TRUE(created);
    EXPECT_TRUE(prompts.Prompts().empty()) << prompts.Prompts()[0].text;
    EXPECT_TRUE(IsWindowVisible(window->hwnd));
    RedrawWindow(window->hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    HDC dc = GetDC(window->hwnd);
    const COLORREF table = GetPixel(dc, 300, 100), corner = GetPixel(dc, 10, 10);
    ReleaseDC(window->hwnd, dc);
    EXPECT_EQ(table, RGB(192, 192, 192));
    EXPECT_EQ(corner, RGB(192, 192, 192));
    DestroyWindow(window->hwnd);
}

// Music picked in the country table as a country's anthem is kept by its name with the game:
// a save and a load, with the music list reordered since, still give that music.
TEST_F(DetailWindowsTest, MusicChosenAsAnAnthemInPlaySurvivesASaveAndLoad) {
    LoadMap("map\\bay32.v2m");  // BLUE a user, RED the computer
    state->GetCountry(1).inGame = 1;
    state->musicNames = {"march.mid", "storm.wav", "dawn.mid"};
    state->GetCountry(1).anthem = 0;
    auto* window = new QMRCCountryInfoWindow(host);
    ASSERT_TRUE(window->Create());
    const int red = 1;
    window->OnLeftClick(CountryTableColumnX(red) + 10, 193 + 5);
    const HWND list = GetDlgItem(window->hwnd, QMRCCountryInfoWindow::kAnthemList);
    ASSERT_TRUE(IsWindowVisible(list));
    const int count = static_cast<int>(SendMessageA(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (SendMessageA(list, CB_GETITEMDATA, i, 0) == 52) SendMessageA(list, CB_SETCURSEL, i, 0);  // dawn.mid
    window->CommitAnthem();
    DestroyWindow(window->hwnd);
    ASSERT_EQ(52, state->GetCountry(red).anthem);

    TempFolder folder;
    const std::string path = folder.Path("anthem.v4s");
    ASSERT_TRUE(state->WriteSaveGame(path.c_str(), false));
    state->GetCountry(red).anthem = 0;
    state->musicNames = {"dawn.mid", "march.mid"};  // storm.wav gone, dawn.mid moved to the front
    ASSERT_TRUE(state->ReadSaveGame(path.c_str()));
    EXPECT_EQ(50, state->GetCountry(red).anthem);
}

}  // namespace
