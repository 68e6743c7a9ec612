// The status graph window repaints its graph page whenever it changes its place among the
// windows, so a window that was over it leaves no stale pixels on the graph; and it follows
// the alliances a command changes.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "game/info/QMRCConditionInfoWindow.h"
#include "game/info/QMRCInfoListWindows.h"
#include "game/rules/services/QMRCWindowServices.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "shell_fixture.h"

namespace {

class ConditionInfoWindowTest : public ShellTest {
protected:
    // The window's graph page, which holds the country buttons.
    static HWND PageOf(HWND window) {
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char name[64] = {};
            GetClassNameA(child, name, sizeof name);
            if (lstrcmpA(name, "QMRC_CONDITIONINFOPAGEWINDOW_CNAME") == 0) return child;
        }
        return nullptr;
    }
    void SetAllied(int a, int b, bool allied) {
        for (const int c : {a, b}) {
            const int other = c == a ? b : a;
            uint8_t& mask = state->GetCountry(c).allianceMask;
            mask = static_cast<uint8_t>(allied ? mask | 1 << other : mask & ~(1 << other));
        }
    }
};

TEST_F(ConditionInfoWindowTest, AChangeOfStackingRepaintsThePage) {
    OpenMainWindow();
    LoadScenario();
    main->InfoLists().OpenConditionInfo();
    ASSERT_NE(main->InfoLists().ConditionInfo(), nullptr);
    const HWND window = main->InfoLists().ConditionInfo()->hwnd;
    HWND graph = nullptr;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64] = {};
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpA(name, "QMRC_CONDITIONINFOPAGEWINDOW_CNAME") == 0) graph = child;
    }
    ASSERT_NE(graph, nullptr);
    struct Case {
        const char* name;
        HWND after;
        UINT flags;
        bool repainted;
    } cases[] = {
        {"brought to the top", HWND_TOP, 0, true},
        {"put at the bottom", HWND_BOTTOM, 0, true},
        {"moved without a change of stacking", nullptr, SWP_NOZORDER | SWP_NOSIZE, false},
    };
    for (const Case& c : cases) {
        PumpOnce();
        ValidateRect(graph, nullptr);
        RECT r;
        GetWindowRect(window, &r);
        SetWindowPos(window, c.after, r.left + 1, r.top, 0, 0, c.flags | SWP_NOSIZE | SWP_NOACTIVATE |
                                                               (c.flags & SWP_NOZORDER ? 0 : SWP_NOMOVE));
        RECT pending;
        EXPECT_EQ(GetUpdateRect(graph, &pending, FALSE) != FALSE, c.repainted) << c.name;
    }
}

// Without the disclosure rule the graph shows the viewer's allies only. An alliance that a
// command ends (a fire order that breaks a pact, a side leaving) takes the former ally's
// button and line away with the command's refreshes, not only at the next turn.
TEST_F(ConditionInfoWindowTest, AnAllianceEndedByACommandLeavesTheGraphAtOnce) {
    OpenMainWindow();
    LoadScenario();
    state->activeRules.Set(RuleSwitchId::OpenCountryInfo, 0);
    int viewer = -1, ally = -1;
    for (int c = 0; c < CountryCount && ally < 0; ++c) {
        if (state->GetCountry(c).player == PlayerNone) continue;
        (viewer < 0 ? viewer : ally) = c;
    }
    ASSERT_GE(ally, 0);
    main->Starter().Host().Turn().viewingCountry = viewer;
    SetAllied(viewer, ally, true);
    main->InfoLists().OpenConditionInfo();
    QMRCConditionInfoWindow* table = main->InfoLists().ConditionInfo();
    ASSERT_NE(table, nullptr);
    const HWND button = GetDlgItem(PageOf(table->hwnd), QMRCConditionInfoWindow::FirstCountryButton + ally);
    ASSERT_NE(button, nullptr);
    QMRCWindowServices& services = main->Starter().WindowServices();
    struct Case {
        const char* what;
        std::function<void()> refresh;
    } cases[] = {
        {"a command of the user", [&] { services.PostCommandRefreshes(false, false); }},
        {"an action of the computer or a missile", [&] { services.RefreshAfterAction(false, false, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetAllied(viewer, ally, true);
        SendMessageA(table->hwnd, QMRCConditionInfoWindow::Renew, 0, 0);
        ASSERT_TRUE(table->Visible() >> ally & 1);
        ASSERT_TRUE(IsWindowVisible(button));
        SetAllied(viewer, ally, false);
        c.refresh();
        PumpOnce();
        EXPECT_FALSE(table->Visible() >> ally & 1) << "the former ally's line";
        EXPECT_FALSE(IsWindowVisible(button)) << "the former ally's button";
        EXPECT_TRUE(table->Visible() >> viewer & 1);
    }
}

}  // namespace
