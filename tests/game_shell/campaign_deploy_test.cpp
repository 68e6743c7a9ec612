// The deployment before the first turn of a follow-up campaign map, as the game thread asks
// for it: a carried-over troop placed by hand goes from the deployment window to the map
// window, is placed there by a click on a deploy hex, and the window comes back counting it;
// taking it back and starting the game answer the waiting thread.
#include <gtest/gtest.h>

#include "framework/swSettings.h"
#include "game/info/QMRCCampaignTroopDeployWindow.h"
#include "game/info/QMRCInfoListWindows.h"
#include "game/rules/gamestate/QMRCGameStateDeploymentRules.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowMessages.h"
#include "gamedata/QMRCCampaignDeployment.h"
#include "gamedata/QMRCGameLoader.h"
#include "shell_fixture.h"
#include "game/rules/services/QMRCGameWindows.h"

namespace {

class CampaignDeployTest : public ShellTest {
protected:
    // The bundled campaign's second map with the first map's troops carried over.
    void LoadFollowUpMap() {
        QMRCGameLoader loader(*state, state->loadedGame);
        ASSERT_TRUE(loader.OpenCampaign((GameFolder() + "map\\three_bridges.v2c").c_str()));
        loader.PoolPlayerTroops();
        state->loadedGame.nextCampaignMap = 1;
        ASSERT_TRUE(loader.LoadNextCampaignMap());
        loader.CompactCampaignPool();
        ASSERT_GT(state->campaignPoolCount, 0);
    }
    QMRCCampaignTroopDeployWindow* DeployWindow() { return main->InfoLists().Deployment(); }
    HWND DeployHwnd() {
        QMRCCampaignTroopDeployWindow* w = DeployWindow();
        return w && w->hwnd && IsWindow(w->hwnd) ? w->hwnd : nullptr;
    }
    void Click(int id) { SendMessageA(DeployHwnd(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    std::string CountLine() {
        char text[128] = {};
        GetWindowTextA(GetDlgItem(DeployHwnd(), QMRCCampaignTroopDeployWindow::CountLine), text, sizeof text);
        return text;
    }
    void Select(int row) {
        HWND list = GetDlgItem(DeployHwnd(), QMRCCampaignTroopDeployWindow::ListId);
        SendMessageA(list, LB_SETCURSEL, row, 0);
        SendMessageA(DeployHwnd(), WM_COMMAND, MAKEWPARAM(QMRCCampaignTroopDeployWindow::ListId, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
    }
    int PlacedCount() {
        QMRCGameStateDeploymentRules rules(*state);
        return DeployFiguresOf(QMRCCampaignDeployment(*state, state->loadedGame, rules), state->campaignPoolCount).placed;
    }
    // A real left click on the hex, brought into view first.
    void ClickHex(QMRCMapWindow& map, int column, int row) {
        SendMessageA(map.hwnd, MapMsgScrollTo, QMRCGameWindows::PackHex(column, row), 0);
        const POINT p = map.View().Geometry().HexToPoint(column, row);
        const int half = map.View().Cell() / 2;
        SendMessageA(map.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x + half, p.y + half));
        SendMessageA(map.hwnd, WM_LBUTTONUP, 0, MAKELPARAM(p.x + half, p.y + half));
    }
};

// The window lives in the main window's client area, as the other palettes do: a child of
// the main window, opened at its client area's corner when no place was kept.
TEST_F(CampaignDeployTest, TheWindowIsAChildOfTheMainWindowAtTheClientCorner) {
    for (const char* key : {"WindowPosLeft", "WindowPosTop", "WindowPosRight", "WindowPosBottom"})
        swCSettings("WindowInfo", (std::string("QMRC_CAMPAIGNTROOPDEPLOYWINDOW_CNAME") + key).c_str()).WriteString(nullptr);
    OpenMainWindow();
    LoadFollowUpMap();
    ASSERT_TRUE(main->StartLoadedGame(TurnState::kKindCampaign));
    ASSERT_TRUE(PumpUntil([&] { return DeployHwnd() != nullptr; })) << "the game thread asks for the deployment";
    const HWND w = DeployHwnd();
    EXPECT_TRUE(GetWindowLongA(w, GWL_STYLE) & WS_CHILD);
    EXPECT_FALSE(GetWindowLongA(w, GWL_STYLE) & WS_POPUP);
    EXPECT_EQ(mainHwnd, GetParent(w));
    EXPECT_TRUE(IsWindowVisible(w));
    RECT r;
    GetWindowRect(w, &r);
    POINT corner = {r.left, r.top};
    ScreenToClient(mainHwnd, &corner);
    EXPECT_EQ(0, corner.x);
    EXPECT_EQ(0, corner.y);
    Click(QMRCCampaignTroopDeployWindow::StartGame);
    EXPECT_TRUE(PumpUntil([&] { return DeployHwnd() == nullptr; }));
}

// A short pool gets a list no taller than its rows, whatever height the window was left at.
TEST_F(CampaignDeployTest, TheListIsNoTallerThanThePoolsRows) {
    swCSettings("WindowInfo", "QMRC_CAMPAIGNTROOPDEPLOYWINDOW_CNAMEWindowPosLeft").WriteInt(0);
    swCSettings("WindowInfo", "QMRC_CAMPAIGNTROOPDEPLOYWINDOW_CNAMEWindowPosTop").WriteInt(0);
    swCSettings("WindowInfo", "QMRC_CAMPAIGNTROOPDEPLOYWINDOW_CNAMEWindowPosRight").WriteInt(760);
    swCSettings("WindowInfo", "QMRC_CAMPAIGNTROOPDEPLOYWINDOW_CNAMEWindowPosBottom").WriteInt(560);
    OpenMainWindow();
    LoadFollowUpMap();
    state->campaignPoolCount = 2;
    ASSERT_TRUE(main->StartLoadedGame(TurnState::kKindCampaign));
    ASSERT_TRUE(PumpUntil([&] { return DeployHwnd() != nullptr; })) << "the game thread asks for the deployment";
    RECT list;
    GetWindowRect(GetDlgItem(DeployHwnd(), QMRCCampaignTroopDeployWindow::ListId), &list);
    EXPECT_LE(list.bottom - list.top, 2 * GetSystemMetrics(SM_CYBORDER) + 18 * 2);
    EXPECT_GT(list.bottom - list.top, 18 * 2 - 1) << "both rows show";
    Click(QMRCCampaignTroopDeployWindow::StartGame);
    EXPECT_TRUE(PumpUntil([&] { return DeployHwnd() == nullptr; }));
    for (const char* key : {"WindowPosLeft", "WindowPosTop", "WindowPosRight", "WindowPosBottom"})
        swCSettings("WindowInfo", (std::string("QMRC_CAMPAIGNTROOPDEPLOYWINDOW_CNAME") + key).c_str()).WriteString(nullptr);
}

// The deployment belongs to the game waiting for it: a game stopped meanwhile takes its window
// along, and no button of it reaches the next game.
TEST_F(CampaignDeployTest, AGameStoppedDuringTheDeploymentTakesTheWindowAlong) {
    OpenMainWindow();
    LoadFollowUpMap();
    ASSERT_TRUE(main->StartLoadedGame(TurnState::kKindCampaign));
    ASSERT_TRUE(PumpUntil([&] { return DeployHwnd() != nullptr; })) << "the game thread asks for the deployment";
    main->StopGameForGood();
    main->ResetDisplays(true);
    EXPECT_TRUE(PumpUntil([&] { return DeployHwnd() == nullptr; }));
}

TEST_F(CampaignDeployTest, ATroopPlacedByHandOnTheMapIsCountedAndTheThreadGoesOnWhenStarted) {
    using W = QMRCCampaignTroopDeployWindow;
    OpenMainWindow();
    LoadFollowUpMap();
    ASSERT_TRUE(main->StartLoadedGame(TurnState::kKindCampaign));
    ASSERT_TRUE(PumpUntil([&] { return DeployHwnd() != nullptr; })) << "the game thread asks for the deployment";
    auto* map = static_cast<QMRCMapWindow*>(main->mapWindow);
    ASSERT_NE(nullptr, map);
    const std::string before = CountLine();

    // The first troop waiting in the pool, selected and handed to the map.
    const std::vector<int>& order = DeployWindow()->Order();
    const TroopRecord* pool = reinterpret_cast<const TroopRecord*>(state->campaignPool);
    int row = -1;
    for (size_t r = 0; r < order.size() && row < 0; ++r)
        if (pool[order[r]].GetState() == TroopRecord::kInCampaignPool && !pool[order[r]].HasFlag(TroopRecord::kCarried))
            row = static_cast<int>(r);
    ASSERT_GE(row, 0);
    const int entry = order[row];
    Select(row);
    Click(W::PlaceByHand);
    EXPECT_FALSE(IsWindowVisible(DeployHwnd())) << "out of the way of the map";
    ASSERT_TRUE(PumpUntil([&] { return map->IsPlacing(); })) << "the map takes the placement";

    // A click on a deploy hex where the troop may stand.
    HexPos target{-1, -1};
    {
        QMRCGameStateDeploymentRules rules(*state);
        QMRCCampaignDeployment deployment(*state, state->loadedGame, rules);
        for (const HexPos& h : deployment.ListDeployHexes())
            if (target.column < 0 && deployment.CanStandAt(entry, h.column, h.row) &&
                !deployment.CanDeployIntoBuilding(entry, h.column, h.row))
                target = h;
    }
    ASSERT_GE(target.column, 0);
    ClickHex(*map, target.column, target.row);
    EXPECT_FALSE(map->IsPlacing());
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(DeployHwnd()) != FALSE; })) << "the window comes back";
    EXPECT_EQ(1, PlacedCount());
    EXPECT_NE(TroopRecord::kInCampaignPool, pool[entry].GetState());
    EXPECT_NE(before, CountLine()) << "the count line shows the placed troop";
    EXPECT_NE(WAIT_OBJECT_0, WaitForSingleObject(state->campaignDeploy.event->handle, 0)) << "the thread still waits";

    // Taken back, it is in the pool again; the start button lets the thread go on.
    Select(row);
    Click(W::CancelOne);
    EXPECT_EQ(0, PlacedCount());
    EXPECT_EQ(before, CountLine());
    Click(W::StartGame);
    EXPECT_TRUE(PumpUntil([&] { return DeployHwnd() == nullptr; })) << "starting ends the window";
    EXPECT_EQ(1, state->campaignDeploy.answer);
}

}  // namespace
