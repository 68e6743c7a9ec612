// The frame and the editor's list windows: the tool window's list buttons open and close
// the lists and stay held exactly while a list exists, whichever way it opened or closed;
// the auto-move window follows the placement mode and holds the tool window's mode buttons
// off while a route is set.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "editor/lists/QMRMECAutoMoveWindow.h"
#include "editor/lists/QMRMECLabelListWindow.h"
#include "editor/lists/QMRMECTroopListWindow.h"
#include "editor/mapview/QMRMECToolWindow.h"
#include "editor/mapview/QMRMECTroopPalette.h"
#include "game/info/QMRCDetailWindows.h"
#include "editor/shell/QMRMECFloatingWindows.h"
#include "editor/shell/QMRMECListWindows.h"
#include "resource.h"
#include "shell_fixture.h"

namespace {
using F = QMRMECFloatingWindows;

struct ListCase {
    const char* name;
    int command;
    int toolButton;
};
const ListCase kLists[] = {
    {"troop list", IDM_ED_TROOP_LIST, QMRMECToolWindow::TroopListButton},
    {"terrain label list", IDM_ED_LABEL_LIST, QMRMECToolWindow::LabelListButton},
    {"troop label list", IDM_ED_TROOP_LABEL_LIST, QMRMECToolWindow::TroopLabelListButton},
    {"terrain list", IDM_ED_LAND_LIST, QMRMECToolWindow::LandInfoButton},
    {"movement table", IDM_ED_LAND_MOVE_LIST, QMRMECToolWindow::LandMoveButton},
    {"evasion table", IDM_ED_LAND_AVOID_LIST, QMRMECToolWindow::LandAvoidButton},
    {"transport table", IDM_ED_LAND_TRANSPORT_LIST, QMRMECToolWindow::TransportLandButton},
    {"weapon list", IDM_ED_WEAPON_LIST, QMRMECToolWindow::WeaponListButton},
};

class ListWindowsFrameTest : public EditorShellTest {
protected:
    void SetUp() override {
        swCSettings("ShowToolWin").WriteBool(false);
        EditorShellTest::SetUp();
        Command(IDM_ED_TOOL_WINDOW);
        ASSERT_NE(Tool(), nullptr);
    }
    void TearDown() override {
        EditorShellTest::TearDown();
        swCSettings("ShowToolWin").WriteBool(false);
        swCSettings("ShowTroopPaletteWin").WriteBool(false);
    }
    QMRMECToolWindow* Tool() {
        return dynamic_cast<QMRMECToolWindow*>(swCWindow::FromHandle(main->Floating().Window(F::Tool)));
    }
    void Click(HWND window, int button) {
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        Pump();
    }
    bool ModeButtonEnabled(int mode) {
        return IsWindowEnabled(GetDlgItem(Tool()->hwnd, QMRMECToolWindow::FirstModeButton + mode)) != 0;
    }
    HWND AutoMove() { return main->Lists().WindowOf(IDM_ED_AUTO_MOVE); }
};
}  // namespace

TEST_F(ListWindowsFrameTest, TheToolButtonFollowsEveryWayAListOpensAndCloses) {
    for (const ListCase& c : kLists) {
        // The tool window's button opens it and closes it.
        Click(Tool()->hwnd, c.toolButton);
        HWND list = main->Lists().WindowOf(c.command);
        ASSERT_NE(list, nullptr) << c.name;
        EXPECT_TRUE(Tool()->IsHeldDown(c.toolButton)) << c.name;
        EXPECT_TRUE(main->IsCommandChecked(c.command)) << c.name;
        Click(Tool()->hwnd, c.toolButton);
        EXPECT_FALSE(IsWindow(list)) << c.name;
        EXPECT_FALSE(Tool()->IsHeldDown(c.toolButton)) << c.name;

        // The menu opens it; its own close box closes it.
        Command(c.command);
        list = main->Lists().WindowOf(c.command);
        ASSERT_NE(list, nullptr) << c.name;
        EXPECT_TRUE(Tool()->IsHeldDown(c.toolButton)) << c.name << ": opened by the menu";
        SendMessageA(list, WM_CLOSE, 0, 0);
        Pump();
        EXPECT_FALSE(IsWindow(list)) << c.name;
        EXPECT_EQ(main->Lists().WindowOf(c.command), nullptr) << c.name;
        EXPECT_FALSE(Tool()->IsHeldDown(c.toolButton)) << c.name << ": closed by its close box";

        // The menu opens and closes it.
        Command(c.command);
        EXPECT_TRUE(Tool()->IsHeldDown(c.toolButton)) << c.name;
        Command(c.command);
        EXPECT_EQ(main->Lists().WindowOf(c.command), nullptr) << c.name;
        EXPECT_FALSE(Tool()->IsHeldDown(c.toolButton)) << c.name << ": closed by the menu";
    }
}

TEST_F(ListWindowsFrameTest, WithoutAMapTheMapsListsOpenAllTheSame) {
    // The troop list and the label lists are always offered: without a map they show nothing.
    doc->mapLoaded = 0;
    for (const ListCase& c : kLists) {
        if (c.command != IDM_ED_TROOP_LIST && c.command != IDM_ED_LABEL_LIST && c.command != IDM_ED_TROOP_LABEL_LIST)
            continue;
        EXPECT_TRUE(main->IsCommandEnabled(c.command)) << c.name;
        Click(Tool()->hwnd, c.toolButton);
        EXPECT_NE(main->Lists().WindowOf(c.command), nullptr) << c.name;
        EXPECT_TRUE(Tool()->IsHeldDown(c.toolButton)) << c.name;
        Click(Tool()->hwnd, c.toolButton);
        EXPECT_EQ(main->Lists().WindowOf(c.command), nullptr) << c.name;
    }
    doc->mapLoaded = 1;
}

TEST_F(ListWindowsFrameTest, TheAutoMoveWindowIsShownOnlyInTheTroopModes) {
    Command(IDM_ED_MODE_TROOP);
    EXPECT_EQ(AutoMove(), nullptr) << "the mode alone makes no window";
    Command(IDM_ED_AUTO_MOVE);
    HWND window = AutoMove();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window));
    doc->mapHeader.turnLimit = 10;  // reinforcements can be placed
    struct ModeCase {
        int command;
        bool shown;
    } cases[] = {
        {IDM_ED_MODE_TERRAIN, false}, {IDM_ED_MODE_REINFORCEMENT, true}, {IDM_ED_MODE_LABEL, false},
        {IDM_ED_MODE_MINE, false},    {IDM_ED_MODE_TROOP, true},
    };
    for (const ModeCase& c : cases) {
        Command(c.command);
        EXPECT_EQ(AutoMove(), window) << c.command << ": hidden, not closed";
        EXPECT_EQ(IsWindowVisible(window) != 0, c.shown) << c.command;
    }
    // A mode chosen in the tool window reaches the frame the same way.
    Click(Tool()->hwnd, QMRMECToolWindow::FirstModeButton + kPlaceTerrain);
    EXPECT_FALSE(IsWindowVisible(window));
    Click(Tool()->hwnd, QMRMECToolWindow::FirstModeButton + kPlaceTroop);
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(ListWindowsFrameTest, TheToolWindowsModesWaitWhileARouteIsSet) {
    Command(IDM_ED_MODE_TROOP);
    Command(IDM_ED_AUTO_MOVE);
    ASSERT_NE(AutoMove(), nullptr);
    ASSERT_TRUE(ModeButtonEnabled(kPlaceTerrain));
    Click(AutoMove(), QMRMECAutoMoveWindow::SelectButton);
    ASSERT_TRUE(doc->IsAutoMoveEditing());
    for (int mode = kPlaceTerrain; mode <= kPlaceArea; ++mode) EXPECT_FALSE(ModeButtonEnabled(mode)) << mode;
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Tool()->hwnd, QMRMECToolWindow::PlaceTroopButton)));
    Click(AutoMove(), QMRMECAutoMoveWindow::CancelButton);
    ASSERT_FALSE(doc->IsAutoMoveEditing());
    for (int mode = kPlaceTerrain; mode <= kPlaceArea; ++mode) EXPECT_TRUE(ModeButtonEnabled(mode)) << mode;
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Tool()->hwnd, QMRMECToolWindow::PlaceTroopButton)));

    // Closing the window ends the selection and frees the modes too.
    Click(AutoMove(), QMRMECAutoMoveWindow::SelectButton);
    ASSERT_FALSE(ModeButtonEnabled(kPlaceTerrain));
    SendMessageA(AutoMove(), WM_CLOSE, 0, 0);
    Pump();
    EXPECT_EQ(AutoMove(), nullptr);
    EXPECT_FALSE(doc->IsAutoMoveEditing());
    EXPECT_TRUE(ModeButtonEnabled(kPlaceTerrain));
}

TEST_F(ListWindowsFrameTest, WeaponDetailOpensFromTheTroopPaletteAndClosesByItsCloseBox) {
    state->BuildProducibleWeaponList(state->producibleType);
    const std::vector<int> weapons = state->GetProducibleWeapons();
    ASSERT_GE(weapons.size(), 3u);
    QMRCDetailWindows& details = main->Lists().Details();

    // A double click in the troop palette's weapon list asks the frame for that weapon.
    doc->tool.placementMode = kPlaceTroop;
    Command(IDM_ED_TROOP_PALETTE);
    HWND palette = main->Floating().Window(F::TroopPalette);
    ASSERT_NE(palette, nullptr);
    HWND list = GetDlgItem(palette, QMRMECTroopPaletteWindow::WeaponList);
    ASSERT_GT(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    SendMessageA(palette, WM_COMMAND, MAKEWPARAM(QMRMECTroopPaletteWindow::WeaponList, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    SendMessageA(palette, WM_COMMAND, MAKEWPARAM(QMRMECTroopPaletteWindow::WeaponList, LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(list));
    Pump();
    ASSERT_EQ(details.WeaponInfoCount(), 1);
    EXPECT_EQ(details.WeaponInfoAt(0)->ShownWeapon(), static_cast<int>(SendMessageA(list, LB_GETITEMDATA, 0, 0)));
    EXPECT_TRUE(IsWindowVisible(details.WeaponInfoAt(0)->hwnd));
    details.CloseWeaponInfo(details.WeaponInfoAt(0)->Slot());

    // The frame's own message: the same weapon raises its window, a third is refused.
    for (int weapon : {weapons[0], weapons[0], weapons[1]}) {
        PostMessageA(hwnd, 1148, static_cast<WPARAM>(weapon), 0);
        Pump();
    }
    ASSERT_EQ(details.WeaponInfoCount(), 2);
    prompts.Push(IDOK);
    PostMessageA(hwnd, 1148, static_cast<WPARAM>(weapons[2]), 0);
    Pump();
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_EQ(prompts.Prompts()[0].text, "これ以上兵器詳細ウィンドウを開くことはできません。");
    EXPECT_EQ(details.WeaponInfoCount(), 2);

    // Its close box goes through the frame, which closes it and frees its slot.
    HWND first = details.WeaponInfoAt(0)->hwnd;
    const int secondWeapon = details.WeaponInfoAt(1)->ShownWeapon();
    SendMessageA(first, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(first));
    ASSERT_EQ(details.WeaponInfoCount(), 1);
    EXPECT_EQ(details.WeaponInfoAt(0)->ShownWeapon(), secondWeapon);
}

TEST_F(ListWindowsFrameTest, ADoubleClickInTheWeaponListOpensThatWeaponsDetail) {
    state->BuildProducibleWeaponList(0);  // as the editor's start-up does
    state->SortProducibleWeaponList(0, false);
    Command(IDM_ED_WEAPON_LIST);
    HWND window = main->Lists().WindowOf(IDM_ED_WEAPON_LIST);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window));
    const int kListId = 1000;
    HWND list = GetDlgItem(window, kListId);
    const std::vector<int> weapons = state->GetProducibleWeapons();
    ASSERT_GE(SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
    ASSERT_EQ(static_cast<size_t>(SendMessageA(list, LB_GETCOUNT, 0, 0)), weapons.size());
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(kListId, LBN_DBLCLK), reinterpret_cast<LPARAM>(list));
    Pump();
    QMRCDetailWindows& details = main->Lists().Details();
    ASSERT_EQ(details.WeaponInfoCount(), 1);
    EXPECT_EQ(details.WeaponInfoAt(0)->ShownWeapon(), weapons[1]);
    details.CloseWeaponInfo(details.WeaponInfoAt(0)->Slot());
}

namespace {
// The windows whose destruction is watched, and those still remembered by the editor when
// they went (a record left behind would point at a freed object).
struct DestroyWatch {
    QMRMECListWindows* lists = nullptr;
    std::vector<HWND> watched;
    std::vector<HWND> destroyed, stillRecorded;
};
DestroyWatch g_watch;

bool StillRecorded(QMRMECListWindows& lists, HWND window) {
    for (int command : {IDM_ED_LAND_LIST, IDM_ED_LAND_MOVE_LIST, IDM_ED_LAND_AVOID_LIST, IDM_ED_LAND_TRANSPORT_LIST})
        if (lists.WindowOf(command) == window) return true;
    QMRCDetailWindows& details = lists.Details();
    for (int i = 0; i < details.WeaponInfoCount(); ++i)
        if (details.WeaponInfoAt(i)->hwnd == window) return true;
    return false;
}

LRESULT CALLBACK WatchDestroy(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_DESTROYWND) {
        HWND window = reinterpret_cast<HWND>(wParam);
        for (HWND w : g_watch.watched)
            if (w == window) {
                g_watch.destroyed.push_back(window);
                if (StillRecorded(*g_watch.lists, window)) g_watch.stillRecorded.push_back(window);
            }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
}  // namespace

TEST_F(ListWindowsFrameTest, ClosingTheEditorForgetsTheTerrainWindowsBeforeTheyGo) {
    state->BuildProducibleWeaponList(state->producibleType);
    const std::vector<int> weapons = state->GetProducibleWeapons();
    ASSERT_FALSE(weapons.empty());
    Command(IDM_ED_LAND_LIST);
    Command(IDM_ED_LAND_MOVE_LIST);
    PostMessageA(hwnd, 1148, static_cast<WPARAM>(weapons[0]), 0);  // a weapon's detail
    Pump();
    QMRCDetailWindows& details = main->Lists().Details();
    ASSERT_EQ(details.WeaponInfoCount(), 1);
    g_watch = DestroyWatch{};
    g_watch.lists = &main->Lists();
    g_watch.watched = {main->Lists().WindowOf(IDM_ED_LAND_LIST), main->Lists().WindowOf(IDM_ED_LAND_MOVE_LIST),
                       details.WeaponInfoAt(0)->hwnd};
    for (HWND w : g_watch.watched) ASSERT_NE(w, nullptr);

    HHOOK hook = SetWindowsHookExA(WH_CBT, WatchDestroy, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    SendMessageA(hwnd, WM_CLOSE, 0, 0);  // nothing changed: the editor ends without a question
    Pump();
    UnhookWindowsHookEx(hook);

    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(g_watch.destroyed.size(), 3u) << "every terrain window went with the editor";
    EXPECT_TRUE(g_watch.stillRecorded.empty())
        << g_watch.stillRecorded.size() << " window(s) were still remembered when they were destroyed";
    EXPECT_TRUE(prompts.Prompts().empty());
}

namespace {
// Times the auto-move window was moved in the window list (a restack puts it on top again).
HWND g_restackWatched = nullptr;
int g_restacks = 0;
LRESULT CALLBACK WatchRestack(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && message->hwnd == g_restackWatched && message->message == WM_WINDOWPOSCHANGED &&
        !(reinterpret_cast<const WINDOWPOS*>(message->lParam)->flags & SWP_NOZORDER))
        ++g_restacks;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
}  // namespace

TEST_F(ListWindowsFrameTest, TheAutoMoveWindowIsRestackedAboveTheFrameWhenTheFrameTakesActivationBack) {
    Command(IDM_ED_MODE_TROOP);
    Command(IDM_ED_AUTO_MOVE);
    const HWND window = AutoMove();
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* name;
        int mode;          // the placement mode while the frame takes activation
        bool toolTakesIt;  // the tool window, not the frame, takes activation
        bool restacked, shown;
    } cases[] = {
        {"the frame takes it back", IDM_ED_MODE_TROOP, false, true, true},
        {"hidden in terrain mode", IDM_ED_MODE_TERRAIN, false, false, false},
        {"another window takes it", IDM_ED_MODE_TROOP, true, false, true},
    };
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROCRET, WatchRestack, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    g_restackWatched = window;
    for (const Case& c : cases) {
        Command(c.mode);
        SetActiveWindow(window);  // as a click on one of its buttons does
        Pump();
        SetActiveWindow(c.toolTakesIt ? Tool()->hwnd : hwnd);
        g_restacks = 0;  // what the activation itself moved is not counted
        Pump();  // the restack is posted: it waits until the activation has settled
        EXPECT_EQ(g_restacks > 0, c.restacked) << c.name;
        EXPECT_EQ(IsWindowVisible(window) != 0, c.shown) << c.name;
        EXPECT_EQ(GetActiveWindow(), c.toolTakesIt ? Tool()->hwnd : hwnd) << c.name << ": activation stays";
        if (!c.shown) continue;
        HWND above = GetWindow(hwnd, GW_HWNDPREV);
        while (above && above != window) above = GetWindow(above, GW_HWNDPREV);
        EXPECT_EQ(above, window) << c.name << ": above the frame";
    }
    UnhookWindowsHookEx(hook);
    g_restackWatched = nullptr;
}

TEST_F(ListWindowsFrameTest, AChosenTroopLetsTheRouteBeLaidAfterTheFramesRefresh) {
    Command(IDM_ED_MODE_TROOP);
    Command(IDM_ED_AUTO_MOVE);
    const HWND window = AutoMove();
    ASSERT_NE(window, nullptr);
    ScenarioCellRecord* cell = doc->CellA(2, 2);  // plain land
    cell->land = 1;
    cell->image = state->FindLand(1)->image;
    doc->tool.placementMode = kPlaceTroop;
    doc->tool.members = 10;
    const int slot = doc->PlaceTroop(2, 2, 0, 191, false);  // a tank
    ASSERT_GE(slot, 0);
    auto enabled = [&](int id) { return IsWindowEnabled(GetDlgItem(window, id)) != 0; };
    Click(window, QMRMECAutoMoveWindow::SelectButton);
    ASSERT_TRUE(doc->IsAutoMoveEditing());
    EXPECT_FALSE(enabled(QMRMECAutoMoveWindow::RouteButton)) << "no troop chosen yet";

    // A click on the troop: the document tells the window, then the map asks the frame to
    // refresh everything, in that order.
    doc->AddAutoMoveTroop(0, slot);
    main->Lists().RefreshAutoMove();
    Pump();
    EXPECT_TRUE(enabled(QMRMECAutoMoveWindow::RouteButton)) << "the route can be started";
    Click(window, QMRMECAutoMoveWindow::RouteButton);
    EXPECT_EQ(doc->AutoMoveStage(), 1);
    EXPECT_TRUE(enabled(QMRMECAutoMoveWindow::ApplyButton));
    EXPECT_FALSE(enabled(QMRMECAutoMoveWindow::RouteButton)) << "held while the route is laid";
}

namespace {
// An infantry troop on plain land at (col, row) of the side, as a reinforcement of the turn
// (turn 1: placed at the start); its slot.
int PlaceInfantry(QMRMECDocument& doc, const QMRCGameState& state, int col, int row, int turn) {
    ScenarioCellRecord* cell = doc.CellA(col, row);
    cell->land = 1;
    cell->image = state.FindLand(1)->image;
    doc.tool.side = 0;
    doc.tool.weaponId = 371;
    doc.tool.members = 10;
    if (turn > 1) doc.SetReinforcementTurn(turn);
    return turn > 1 ? doc.PlaceToolTroop(col, row, false) : doc.PlaceTroop(col, row, 0, 371, false);
}
}  // namespace

// Picking a turn-5 reinforcement in the troop list shows turn 5 on the map and in the troop
// palette, whose troops are then placed at that turn.
TEST_F(ListWindowsFrameTest, AReinforcementPickedInTheTroopListSetsThePalettesTurn) {
    doc->mapHeader.turnLimit = 10;
    Command(IDM_ED_MODE_REINFORCEMENT);
    if (!main->Floating().IsOpen(F::TroopPalette)) Command(IDM_ED_TROOP_PALETTE);
    HWND palette = main->Floating().Window(F::TroopPalette);
    ASSERT_NE(palette, nullptr);
    ASSERT_GE(PlaceInfantry(*doc, *state, 4, 4, 5), 0);
    doc->SetReinforcementTurn(2);
    Command(IDM_ED_TROOP_LIST);
    QMRMECTroopListWindow* list = main->Lists().TroopList();
    ASSERT_NE(list, nullptr);
    PostMessageA(list->hwnd, QMRMECTroopListWindow::RebuildMsg, 0, 0);
    Pump();
    auto paletteTurn = [&] {
        return static_cast<int>(SendDlgItemMessageA(palette, QMRMECTroopPaletteWindow::TurnUpDown, UDM_GETPOS32, 0, 0));
    };
    ASSERT_EQ(paletteTurn(), 2);
    HWND rows = GetDlgItem(list->hwnd, QMRMECTroopListWindow::ListBox);
    SendMessageA(rows, LB_SETCURSEL, 0, 0);  // the one troop sorts first
    SendMessageA(list->hwnd, WM_COMMAND, MAKEWPARAM(QMRMECTroopListWindow::ListBox, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(rows));
    Pump();
    EXPECT_EQ(doc->tool.reinforcementTurn, 5);
    EXPECT_EQ(paletteTurn(), 5);
    EXPECT_EQ(GetDlgItemInt(palette, QMRMECTroopPaletteWindow::TurnEdit, nullptr, FALSE), 5u);
    // The turn typed into the palette does not come back to it; the map shows that turn.
    SetDlgItemInt(palette, QMRMECTroopPaletteWindow::TurnEdit, 7, FALSE);
    Pump();
    EXPECT_EQ(doc->tool.reinforcementTurn, 7);
    EXPECT_EQ(paletteTurn(), 7);
}

// Disbanding or deleting from the troop list takes the troops off the troop label list too.
TEST_F(ListWindowsFrameTest, TroopListDeletionsRefreshTheTroopLabelList) {
    const struct Case {
        const char* name;
        int button;
    } cases[] = {
        {"disband", QMRMECTroopListWindow::DisbandButton},
        {"delete all", QMRMECTroopListWindow::DeleteAllButton},
    };
    Command(IDM_ED_MODE_TROOP);
    Command(IDM_ED_TROOP_LIST);
    Command(IDM_ED_TROOP_LABEL_LIST);
    QMRMECTroopListWindow* list = main->Lists().TroopList();
    QMRMECLabelListWindow* labels = main->Lists().LabelList(QMRMECLabelListKind::Troop);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(labels, nullptr);
    for (const Case& c : cases) {
        const int slot = PlaceInfantry(*doc, *state, 3, 3, 1);
        ASSERT_GE(slot, 0) << c.name;
        doc->Troop(0, slot)->condition = 0x01;  // a troop the victory conditions name
        PostMessageA(list->hwnd, QMRMECTroopListWindow::RebuildMsg, 0, 0);
        PostMessageA(labels->hwnd, QMRMECLabelListWindow::Refresh, 0, 0);
        Pump();
        ASSERT_EQ(labels->Order().Entries().size(), 1u) << c.name;
        HWND rows = GetDlgItem(list->hwnd, QMRMECTroopListWindow::ListBox);
        SendMessageA(rows, LB_SETCURSEL, 0, 0);
        SendMessageA(list->hwnd, WM_COMMAND, MAKEWPARAM(QMRMECTroopListWindow::ListBox, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(rows));
        prompts.Push(IDYES);
        Click(list->hwnd, c.button);
        EXPECT_EQ(doc->GetUsedTroopCount(0), 0) << c.name;
        EXPECT_EQ(labels->Order().Entries().size(), 0u) << c.name;
    }
}

// A new, opened or imported map: the troop palette takes the chosen side's production type.
TEST_F(ListWindowsFrameTest, ANewMapGivesTheTroopPaletteTheSidesProductionType) {
    Command(IDM_ED_MODE_TROOP);
    if (!main->Floating().IsOpen(F::TroopPalette)) Command(IDM_ED_TROOP_PALETTE);
    HWND palette = main->Floating().Window(F::TroopPalette);
    ASSERT_NE(palette, nullptr);
    HWND types = GetDlgItem(palette, QMRMECTroopPaletteWindow::ProductionList);
    ASSERT_GT(SendMessageA(types, CB_GETCOUNT, 0, 0), 2);
    SendMessageA(types, CB_SETCURSEL, 2, 0);  // another type chosen by hand
    const LRESULT chosenByHand = SendMessageA(types, CB_GETITEMDATA, 2, 0);
    doc->changesSaved = 1;
    Command(IDM_ED_NEW);
    const LRESULT shown = SendMessageA(types, CB_GETITEMDATA, SendMessageA(types, CB_GETCURSEL, 0, 0), 0);
    EXPECT_NE(shown, chosenByHand);
    EXPECT_EQ(static_cast<int>(shown), static_cast<int>(doc->sides[0].productionType));
}
