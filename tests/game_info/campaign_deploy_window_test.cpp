// The campaign deployment window on the second map of a bundled campaign: its count line,
// automatic placement and withdrawal through the deployment rules, the buttons that follow
// the pool, placing by hand through the map (and what refuses it), the start request to the
// main window, and that the user cannot close it.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/swSettings.h"
#include "framework/swStripButtonFamily.h"
#include "game/info/QMRCCampaignTroopDeployWindow.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCCampaignDeployment.h"
#include "gamedata/QMRCForwardingBoard.h"
#include "gamedata/QMRCGameLoader.h"
#include "game/rules/gamestate/QMRCGameStateDeploymentRules.h"
#include "support/game_state_fixture.h"

namespace {

// The state's board before play, in turn 1, seen by country 0.
class TurnOneBoard : public QMRCForwardingBoard {
public:
    explicit TurnOneBoard(const QMRCGameState& state) : state_(state) {}
    int GetTurn() const override { return 1; }
    int GetPhase() const override { return 0; }
    int GetViewingCountry() const override { return 0; }

protected:
    const QMRCBoardQueries& Base() const override { return state_.Board(); }

private:
    const QMRCGameState& state_;
};

class RecordingHost : public QMRCInfoWindowHost {
public:
    explicit RecordingHost(QMRCGameState& state) : state_(state), board_(state) {}
    QMRCGameState& State() override { return state_; }
    // The deployment window opens as a child of the main window: a plain stand-in holds it.
    swCWindow* MainWindow() override { return mainWindow; }
    QMRCRememberedOptions& Remembered() override { return remembered; }
    const QMRCBoardQueries& Board() const override { return board_; }
    int TurnLimit() const override { return 0; }
    void ShowTroop(int, int) override {}
    void TroopRenamed(int, int) override {}
    void PostMain(UINT message, WPARAM wParam, LPARAM) override { posted.push_back({message, wParam}); }
    void TroopsPlaced() override { ++placements; }
    bool RequestTroopPlacement(int poolIndex) override {
        placementRequests.push_back(poolIndex);
        return mapTakesPlacement;
    }
    bool CanDisband(int, int) override { return false; }
    bool MapCommandBusy(int& side, int& index) override {
        side = index = -1;
        return false;
    }
    void DisbandTroop(int, int) override {}
    std::vector<std::pair<UINT, WPARAM>> posted;
    int placements = 0;
    std::vector<int> placementRequests;
    bool mapTakesPlacement = true;
    QMRCRememberedOptions remembered;
    swCWindow* mainWindow = nullptr;

private:
    QMRCGameState& state_;
    TurnOneBoard board_;
};

class DeployWindowTest : public LoadedGameTest {
protected:
    void SetUp() override {
        LoadedGameTest::SetUp();
        QMRCGameLoader loader(*state, state->loadedGame);
        ASSERT_TRUE(loader.OpenCampaign((GameFolder() + "map\\three_bridges.v2c").c_str()));
        loader.PoolPlayerTroops();
        state->loadedGame.nextCampaignMap = 1;
        ASSERT_TRUE(loader.LoadNextCampaignMap());
        loader.CompactCampaignPool();
        QMRCGameStateDeploymentRules rules(*state);
        QMRCCampaignDeployment deployment(*state, state->loadedGame, rules);
        deployment.Begin();  // as the game thread does before it asks for the window
        held = 0;
        for (int i = 0; i < state->campaignPoolCount; ++i)
            if (deployment.PoolEntry(i)->GetState() != TroopRecord::kEmpty) ++held;
        allowance = deployment.Allowance();
        ASSERT_GT(held, 1);
        ASSERT_GE(allowance, held) << "room for every carried-over troop";
        host.reset(new RecordingHost(*state));
        mainWindow = new swCWindow("DeployTestMainWindow", nullptr, 0);
        mainWindow->style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
        mainWindow->x = mainWindow->y = 0;
        mainWindow->width = 1024;
        mainWindow->height = 768;
        ASSERT_TRUE(mainWindow->Create());
        host->mainWindow = mainWindow;
        window = new QMRCCampaignTroopDeployWindow(*host);
        ASSERT_TRUE(window->Create());
        hwnd = window->hwnd;
    }
    void TearDown() override {
        if (hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);  // self-owned: deleted with it
        if (mainWindow) mainWindow->Destroy();             // likewise
        LoadedGameTest::TearDown();
    }
    void Click(int id) { SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    bool Enabled(int id) { return IsWindowEnabled(GetDlgItem(hwnd, id)) != FALSE; }
    std::string CountLine() {
        char text[128] = {};
        GetWindowTextA(GetDlgItem(hwnd, QMRCCampaignTroopDeployWindow::CountLine), text, sizeof text);
        return text;
    }
    std::string Expected(int placed) {
        QMRCDeployFigures f;
        f.held = held;
        f.placed = placed;
        f.allowance = allowance;
        return f.CountLine();
    }
    void Select(int row) {
        HWND list = GetDlgItem(hwnd, QMRCCampaignTroopDeployWindow::ListId);
        SendMessageA(list, LB_SETCURSEL, row, 0);
        SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(QMRCCampaignTroopDeployWindow::ListId, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
    }
    // The list row of the first pool entry that `fits`; -1 when none does.
    template <typename Fits>
    int RowWhere(Fits fits) {
        for (size_t r = 0; r < window->Order().size(); ++r)
            if (fits(*(reinterpret_cast<TroopRecord*>(state->campaignPool) + window->Order()[r]))) return int(r);
        return -1;
    }
    int PlacedNow() {
        QMRCGameStateDeploymentRules rules(*state);
        return DeployFiguresOf(QMRCCampaignDeployment(*state, state->loadedGame, rules), state->campaignPoolCount).placed;
    }
    std::unique_ptr<RecordingHost> host;
    swCWindow* mainWindow = nullptr;
    QMRCCampaignTroopDeployWindow* window = nullptr;
    HWND hwnd = nullptr;
    int held = 0, allowance = 0;
};

TEST_F(DeployWindowTest, PlacesAndWithdrawsThroughTheDeploymentRules) {
    using W = QMRCCampaignTroopDeployWindow;
    EXPECT_EQ(Expected(0), CountLine());
    EXPECT_FALSE(Enabled(W::CancelAll)) << "nothing placed yet";
    EXPECT_TRUE(Enabled(W::PlaceAutomatically));
    EXPECT_TRUE(Enabled(W::StartGame));

    Click(W::PlaceAutomatically);
    EXPECT_EQ(Expected(held), CountLine());
    EXPECT_EQ(1, host->placements) << "the map and lists redraw";
    EXPECT_TRUE(Enabled(W::CancelAll));

    // The first row that is a placed troop on its own (not aboard another) can be taken back.
    int row = -1;
    for (size_t r = 0; r < window->Order().size() && row < 0; ++r) {
        const TroopRecord* t = reinterpret_cast<TroopRecord*>(state->campaignPool) + window->Order()[r];
        if (t->GetState() == TroopRecord::kOnMap && !t->HasFlag(TroopRecord::kCarried)) row = static_cast<int>(r);
    }
    ASSERT_GE(row, 0);
    Select(row);
    EXPECT_TRUE(Enabled(W::CancelOne));
    Click(W::CancelOne);
    EXPECT_EQ(Expected(held - 1), CountLine());
    EXPECT_FALSE(Enabled(W::CancelOne)) << "the selected troop is back in the pool";

    Click(W::CancelAll);
    EXPECT_EQ(Expected(0), CountLine());
    EXPECT_FALSE(Enabled(W::CancelAll));
    EXPECT_EQ(3, host->placements);
}

TEST_F(DeployWindowTest, StartingAsksTheMainWindowAndClosingIsRefused) {
    using W = QMRCCampaignTroopDeployWindow;
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(hwnd)) << "the user cannot close it";
    EXPECT_TRUE(host->posted.empty());
    Click(W::StartGame);
    ASSERT_EQ(1u, host->posted.size());
    EXPECT_EQ(UINT(QMRCMainMsg::DeploymentDone), host->posted[0].first);
    EXPECT_EQ(WPARAM(1), host->posted[0].second);
}

TEST_F(DeployWindowTest, TheSerialHeaderTwiceReversesTheWholePool) {
    using W = QMRCCampaignTroopDeployWindow;
    const std::vector<int> ascending = window->Order();
    ASSERT_EQ(size_t(state->campaignPoolCount), ascending.size());
    Click(W::FirstHeader);  // the active column again: descending
    std::vector<int> reversed(ascending.rbegin(), ascending.rend());
    EXPECT_EQ(reversed, window->Order());
    Click(W::FirstHeader);
    EXPECT_EQ(ascending, window->Order());
}

// The headers are the troop list's strip buttons, the sorted one held down; the window opens
// at the main window's client corner until it is moved.
TEST_F(DeployWindowTest, TheHeadersAreStripButtonsAndTheWindowOpensAtTheClientCorner) {
    using W = QMRCCampaignTroopDeployWindow;
    auto strip = [&](int c) { return dynamic_cast<swCStripButton*>(swCWindow::FromHandle(GetDlgItem(hwnd, W::FirstHeader + c))); };
    for (int c = 0; c < 10; ++c) {
        ASSERT_NE(nullptr, strip(c)) << c;
        EXPECT_EQ(c == 0, strip(c)->alwaysPushed) << c;
    }
    Click(W::FirstHeader + 4);
    for (int c = 0; c < 10; ++c) EXPECT_EQ(c == 4, strip(c)->alwaysPushed) << c;
    // Without a remembered place (the keys gone), a new window opens at the client corner.
    DestroyWindow(hwnd);
    const std::string ini = swCSettings::IniPath();
    for (const char* key : {"WindowPosLeft", "WindowPosTop", "WindowPosRight", "WindowPosBottom"})
        WritePrivateProfileStringA("WindowInfo", (std::string(W::kClassName) + key).c_str(), nullptr, ini.c_str());
    window = new QMRCCampaignTroopDeployWindow(*host);
    ASSERT_TRUE(window->Create());
    hwnd = window->hwnd;
    RECT placed;
    GetWindowRect(hwnd, &placed);
    MapWindowPoints(nullptr, mainWindow->hwnd, reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(0, placed.left);
    EXPECT_EQ(0, placed.top);
}

TEST_F(DeployWindowTest, PlacingByHandHandsTheTroopToTheMapOrSaysWhyNot) {
    using W = QMRCCampaignTroopDeployWindow;
    enum Setup { Waiting, NoneFree, Placed, Carried, NoMap };
    struct Case {
        const char* what;
        Setup setup;
        bool doubleClick;
        bool requested;   // the map was asked to place the selected entry
        bool hidden;      // the window went away for the map's click
        const char* box;  // the message shown, or null
    };
    const Case cases[] = {
        {"a troop waiting in the pool, by the button", Waiting, false, true, true, nullptr},
        {"a troop waiting in the pool, by a double click", Waiting, true, true, true, nullptr},
        {"no troop may be placed any more", NoneFree, false, false, false, "これ以上部隊を配置することはできません。"},
        {"a troop already placed", Placed, false, false, false, nullptr},
        {"a troop aboard another one", Carried, true, false, false, nullptr},
        {"the map cannot take the request", NoMap, false, true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Click(W::CancelAll);
        state->loadedGame.deployRemaining = allowance;
        host->placementRequests.clear();
        host->mapTakesPlacement = c.setup != NoMap;
        ShowWindow(hwnd, SW_SHOWNA);
        if (c.setup == Placed) Click(W::PlaceAutomatically);
        if (c.setup == NoneFree) state->loadedGame.deployRemaining = 0;
        const int row = RowWhere([&](const TroopRecord& t) {
            return c.setup == Placed ? t.GetState() == TroopRecord::kOnMap && !t.HasFlag(TroopRecord::kCarried)
                                     : t.GetState() == TroopRecord::kInCampaignPool;
        });
        ASSERT_GE(row, 0);
        const int entry = window->Order()[row];
        TroopRecord* troop = reinterpret_cast<TroopRecord*>(state->campaignPool) + entry;
        const uint16_t flags = troop->flags;
        if (c.setup == Carried) troop->flags |= TroopRecord::kCarried;
        Select(row);
        EXPECT_EQ(c.setup == Waiting || c.setup == NoneFree || c.setup == NoMap, Enabled(W::PlaceByHand));
        if (c.box) prompts.Push(IDOK);
        const size_t asked = prompts.Prompts().size();
        if (c.doubleClick)
            SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(W::ListId, LBN_DBLCLK),
                         reinterpret_cast<LPARAM>(GetDlgItem(hwnd, W::ListId)));
        else
            Click(W::PlaceByHand);
        troop->flags = flags;
        EXPECT_EQ(c.requested ? std::vector<int>{entry} : std::vector<int>{}, host->placementRequests);
        EXPECT_EQ(c.hidden, !IsWindowVisible(hwnd));
        ASSERT_EQ(c.box ? 1u : 0u, prompts.Prompts().size() - asked);
        if (c.box) {
            EXPECT_EQ(c.box, prompts.Prompts().back().text);
            EXPECT_EQ("注意", prompts.Prompts().back().caption);
        }
        EXPECT_EQ(c.setup == Placed ? held : 0, PlacedNow())
            << "the window itself places nothing";
    }
}

// The map brings the window back after its click, with the count of what it placed.
TEST_F(DeployWindowTest, TheMapsAnswerBringsTheWindowBackRedrawn) {
    using W = QMRCCampaignTroopDeployWindow;
    const int row = RowWhere([](const TroopRecord& t) { return t.GetState() == TroopRecord::kInCampaignPool; });
    ASSERT_GE(row, 0);
    Select(row);
    Click(W::PlaceByHand);
    ASSERT_FALSE(IsWindowVisible(hwnd));
    // As the map does after a click on a deploy hex.
    QMRCGameStateDeploymentRules rules(*state);
    QMRCCampaignDeployment deployment(*state, state->loadedGame, rules);
    const int entry = window->Order()[row];
    bool placed = false;
    for (const HexPos& h : deployment.ListDeployHexes())
        if (!placed && deployment.CanStandAt(entry, h.column, h.row))
            placed = deployment.PlacePoolTroop(deployment.Player(), entry, h.column, h.row, false);
    ASSERT_TRUE(placed);
    EXPECT_EQ(Expected(0), CountLine()) << "hidden, it waits for the map's word";
    SendMessageA(hwnd, W::Redraw, 1, 0);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(Expected(1), CountLine());
    EXPECT_FALSE(Enabled(W::PlaceByHand)) << "the selected troop stands on the map";
    EXPECT_TRUE(Enabled(W::CancelOne));
}

}  // namespace
