// What the environment dialog changed takes effect at once in a running game: the info
// panel moves to its new side with the map beside it, and the map's tiles follow the night
// display switch, without a restart.
#include <gtest/gtest.h>

#include "game/panels/QMRCInfoPanelWindow.h"
#include "game/shell/QMRCMapWindow.h"
#include "shell_fixture.h"

namespace {

class EnvironmentApplyTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        state->options.fixedInfoPanel = true;
        state->options.leftInfoPanel = true;
        state->options.stageNight = false;
        ASSERT_NO_FATAL_FAILURE(OpenMainWindow());
        LoadScenario();
        state->gameRunning = true;
        SendMessageA(main->mapWindow->hwnd, WM_USER + 105, 0, 0);  // the map's view of the game
    }
    void TearDown() override {
        state->gameRunning = false;
        ShellTest::TearDown();
    }
    int LeftOf(HWND window) {
        RECT r;
        GetWindowRect(window, &r);
        MapWindowPoints(nullptr, mainHwnd, reinterpret_cast<POINT*>(&r), 2);
        return r.left;
    }
    QMRCMapWindow& Map() { return *static_cast<QMRCMapWindow*>(main->mapWindow); }
};

TEST_F(EnvironmentApplyTest, ThePanelSideChangesAtOnce) {
    RECT client;
    GetClientRect(mainHwnd, &client);
    const int panel = QMRCInfoPanelWindow::Width;
    struct Case {
        const char* name;
        bool fixed, left;
        int panelLeft, mapLeft;
    };
    const Case cases[] = {
        {"to the right", true, false, static_cast<int>(client.right) - panel, 0},
        {"back to the left", true, true, 0, panel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QMRCGameOptions before = state->options;
        state->options.fixedInfoPanel = c.fixed;
        state->options.leftInfoPanel = c.left;
        main->ApplyEnvironmentChanges(before, false, true);
        PumpOnce();
        EXPECT_EQ(c.panelLeft, LeftOf(main->infoPanel->hwnd));
        EXPECT_EQ(c.mapLeft, LeftOf(main->mapWindow->hwnd));
        EXPECT_TRUE(IsWindowVisible(main->infoPanel->hwnd));
    }
}

TEST_F(EnvironmentApplyTest, TheNightDisplayChangesTheTilesAtOnce) {
    state->GetActiveRules().Set(RuleSwitchId::DayNight, 1);
    state->dayNightPeriod = 1;
    state->startsAtNight = 0;
    state->turn = 2;  // a night turn
    struct Case {
        const char* name;
        bool stageNight, nightTiles;
    };
    const Case cases[] = {
        {"switched on", true, true},
        {"switched off", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QMRCGameOptions before = state->options;
        state->options.stageNight = c.stageNight;
        main->ApplyEnvironmentChanges(before, false, true);
        PumpOnce();
        EXPECT_EQ(c.nightTiles, Map().View().NightTiles());
    }
}

}  // namespace
