// The tool window in a plain parent: which buttons it shows, enables and presses, and what
// a click asks of the main window.
#include <utility>
#include <vector>

#include "framework/swWindow.h"
#include "game/panels/QMRCRuleDisplay.h"
#include "game/panels/QMRCToolWindow.h"
#include "game/uikit/QMRCMessageIds.h"
#include "panel_support.h"
#include "support/fixture_board.h"

namespace {

class FakeToolHost : public QMRCToolWindowHost {
public:
    FakeToolHost() { board.gamePhase = PhaseAction; }
    int MapCellSize() const override { return cell; }
    bool HexFramesShown() const override { return false; }
    bool BorderLinesShown() const override { return true; }
    bool IsInfoWindowOpen(QMRCToolInfoWindow) const override { return false; }
    const QMRCBoardQueries& Board() const override { return board; }
    bool IsCommandActive() const override { return commandActive; }
    void PlayButtonSound() override {}
    void PostToMain(UINT message, WPARAM wParam) override { posted.push_back({message, wParam}); }

    int cell = 32;
    FixtureBoard board;  // in the action phase
    bool commandActive = false;
    std::vector<std::pair<UINT, WPARAM>> posted;
};

class ToolWindowTest : public LoadedGameTest {
protected:
    void SetUp() override {
        LoadedGameTest::SetUp();
        parent.style = WS_POPUP | WS_VISIBLE;
        parent.x = parent.y = 0;
        parent.width = 800;
        parent.height = 600;
        ASSERT_TRUE(parent.Create());
    }
    void TearDown() override {
        state->gameRunning = state->waitingForUser = false;
        if (parent.hwnd) DestroyWindow(parent.hwnd);  // the palette goes with it
        LoadedGameTest::TearDown();
    }
    QMRCToolWindow* Open() {
        auto* tool = new QMRCToolWindow(&parent, *state, host);
        EXPECT_TRUE(tool->Create());
        return tool;
    }
    void Click(QMRCToolWindow* tool, int id) { SendMessageA(tool->hwnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    void SetRule(RuleSwitchId id, bool on) { state->GetActiveRules().switches[RuleSwitchIndex(id)] = on ? 1 : 0; }

    swCWindow parent{"HexfrontToolTestParent", nullptr, 0};
    FakeToolHost host;
};

// The palette is 176 x 224 pixels, its shadow included: the face, and at its right and bottom
// an 8-pixel shadow of which every other pixel shows what lies beneath (the troop command
// window's shape).
TEST_F(ToolWindowTest, ThePaletteIs176By224WithACheckeredSeeThroughShadow) {
    QMRCToolWindow* tool = Open();
    RECT client = {};
    GetClientRect(tool->hwnd, &client);
    EXPECT_EQ(176, client.right);
    EXPECT_EQ(224, client.bottom);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(ERROR, GetWindowRgn(tool->hwnd, region));
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {
        {0, 0, true},     {167, 215, true},  // the face's corners
        {168, 0, false},  {175, 7, false},   // above the right shadow
        {168, 8, true},   {169, 8, false},   // the right shadow, x + y even only
        {0, 216, false},  {7, 223, false},   // left of the bottom shadow
        {8, 216, true},   {9, 216, false},  {175, 223, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.inside, PtInRegion(region, c.x, c.y) != 0) << c.x << "," << c.y;
    DeleteObject(region);
    EXPECT_TRUE(GetWindowLongA(tool->hwnd, GWL_STYLE) & WS_CLIPCHILDREN);
}

TEST_F(ToolWindowTest, CurrentZoomIsPressedAndCannotBeClicked) {
    host.cell = 48;
    QMRCToolWindow* tool = Open();
    const int zooms[3] = {1006, 1007, 1008};
    for (int id : zooms) {
        EXPECT_EQ(id == 1008, tool->IsPressed(id)) << id;
        EXPECT_EQ(id != 1008, tool->IsEnabled(id)) << id;
    }
    Click(tool, 1006);
    ASSERT_EQ(1u, host.posted.size());
    EXPECT_EQ(static_cast<UINT>(QMRCMainMsg::MapScale), host.posted[0].first);
    EXPECT_EQ(16u, host.posted[0].second);
    host.cell = 16;
    SendMessageA(tool->hwnd, ToolZoomButtons, 0, 0);
    EXPECT_TRUE(tool->IsPressed(1006));
    EXPECT_FALSE(tool->IsEnabled(1006));
    EXPECT_FALSE(tool->IsPressed(1008));
}

TEST_F(ToolWindowTest, EndButtonFollowsTheProductionRuleAndDisablesItself) {
    state->gameRunning = state->waitingForUser = true;
    struct Case {
        bool production;
        int shownButton, hiddenButton;
        UINT posted;
    } const cases[] = {
        {true, 1015, 1016, QMRCMainMsg::EndActionPhase},   // production follows the action phase
        {false, 1016, 1015, QMRCMainMsg::EndActionPhase},  // the turn ends with the action phase
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.production ? "production" : "no production");
        SetRule(RuleSwitchId::Production, c.production);
        host.posted.clear();
        QMRCToolWindow* tool = Open();
        EXPECT_TRUE(tool->IsShown(c.shownButton));
        EXPECT_FALSE(tool->IsShown(c.hiddenButton));
        EXPECT_TRUE(tool->IsEnabled(c.shownButton));
        host.commandActive = true;  // a unit is being commanded: the click waits
        Click(tool, c.shownButton);
        EXPECT_TRUE(host.posted.empty());
        host.commandActive = false;
        Click(tool, c.shownButton);
        ASSERT_EQ(1u, host.posted.size());
        EXPECT_EQ(c.posted, host.posted[0].first);
        EXPECT_FALSE(tool->IsEnabled(c.shownButton));  // no second click before the answer
        DestroyWindow(tool->hwnd);
    }
}

TEST_F(ToolWindowTest, SupplyLineButtonOnlyWithItsRuleAndNothingToEndOutsideTheUsersTurn) {
    SetRule(RuleSwitchId::SupplyLine, false);
    QMRCToolWindow* tool = Open();
    EXPECT_FALSE(tool->IsShown(1014));
    EXPECT_FALSE(tool->IsEnabled(1016));
    EXPECT_FALSE(tool->IsEnabled(1000));
    DestroyWindow(tool->hwnd);
    SetRule(RuleSwitchId::SupplyLine, true);
    tool = Open();
    EXPECT_TRUE(tool->IsShown(1014));
}

TEST_F(ToolWindowTest, ToggleFlipsItsOwnButtonAndAsksTheMainWindow) {
    QMRCToolWindow* tool = Open();
    EXPECT_FALSE(tool->IsPressed(1011));
    Click(tool, 1011);
    EXPECT_TRUE(tool->IsPressed(1011));
    ASSERT_EQ(1u, host.posted.size());
    EXPECT_EQ(static_cast<UINT>(QMRCMainMsg::ToggleHexFrames), host.posted[0].first);
    SendMessageA(tool->hwnd, ToolFlipHexFrames, 0, 0);  // the menu changed it back
    EXPECT_FALSE(tool->IsPressed(1011));
}

}  // namespace
