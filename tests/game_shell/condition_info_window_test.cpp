// The status graph window repaints its graph page whenever it changes its place among the
// windows, so a window that was over it leaves no stale pixels on the graph.
#include <gtest/gtest.h>
#include <windows.h>

#include "game/info/QMRCConditionInfoWindow.h"
#include "game/info/QMRCInfoListWindows.h"
#include "shell_fixture.h"

namespace {

class ConditionInfoWindowTest : public ShellTest {};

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

}  // namespace
