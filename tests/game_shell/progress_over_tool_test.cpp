// The computer's progress window and the tool window both open at the top left of the main
// window's client area, one over the other: the progress window stays above, and nothing of
// the tool window (its face or its buttons) is drawn where the progress window lies, also
// after the tool window has set its buttons for a new phase.
#include <gtest/gtest.h>

#include <vector>

#include "game/ai/QMRCThinkProgressWindow.h"
#include "game/panels/QMRCToolWindow.h"
#include "game/uikit/QMRCMessageIds.h"
#include "resource.h"
#include "shell_fixture.h"

namespace {

using ProgressOverToolTest = ShellTest;

// Whether a device context of the window may draw on the screen point.
bool DrawsAt(HWND window, POINT screen) {
    HDC dc = GetDC(window);
    HRGN visible = CreateRectRgn(0, 0, 0, 0);
    const bool has = GetRandomRgn(dc, visible, SYSRGN) == 1;
    const bool inside = has && PtInRegion(visible, screen.x, screen.y);
    DeleteObject(visible);
    ReleaseDC(window, dc);
    return inside;
}

// The first of the two among the main window's children, from the top of the z-order.
HWND Upper(HWND parent, HWND a, HWND b) {
    for (HWND w = GetTopWindow(parent); w; w = GetWindow(w, GW_HWNDNEXT))
        if (w == a || w == b) return w;
    return nullptr;
}

TEST_F(ProgressOverToolTest, TheProgressWindowStaysAboveTheToolWindowAndItsButtons) {
    OpenMainWindow();
    MoveWindow(mainHwnd, 0, 0, 900, 700, TRUE);
    StartScenario();
    ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); }));
    if (!main->toolWindow) SendMessageA(mainHwnd, WM_COMMAND, IDM_TOOL_WINDOW, 0);
    ASSERT_NE(nullptr, main->toolWindow);
    const HWND tool = main->toolWindow->hwnd;
    SendMessageA(mainHwnd, MainThinkOpen, 1, 0);
    QMRCThinkProgressWindow* progress = main->ThinkProgress().Window();
    ASSERT_NE(nullptr, progress);
    RECT over;
    GetWindowRect(progress->hwnd, &over);
    RECT toolRect;
    GetWindowRect(tool, &toolRect);
    RECT both;
    ASSERT_TRUE(IntersectRect(&both, &over, &toolRect)) << "the two windows overlap";

    // What the user sees of a turn: the tool window's buttons set again for each phase.
    const UINT phases[] = {0, ToolPhaseButtons, ToolDisableAll, ToolPhaseButtons, ToolZoomButtons};
    for (UINT message : phases) {
        SCOPED_TRACE(message);
        if (message) {
            PostMessageA(tool, message, 0, 0);
            PumpOnce();
        }
        EXPECT_EQ(progress->hwnd, Upper(mainHwnd, progress->hwnd, tool));
        // Every button of the tool window under the progress window draws nothing there.
        for (HWND button = GetWindow(tool, GW_CHILD); button; button = GetWindow(button, GW_HWNDNEXT)) {
            RECT b;
            GetWindowRect(button, &b);
            RECT shared;
            if (!IsWindowVisible(button) || !IntersectRect(&shared, &b, &over)) continue;
            const POINT middle = {(shared.left + shared.right) / 2, (shared.top + shared.bottom) / 2};
            EXPECT_FALSE(DrawsAt(button, middle)) << "button " << GetDlgCtrlID(button);
        }
        const POINT middle = {(both.left + both.right) / 2, (both.top + both.bottom) / 2};
        EXPECT_FALSE(DrawsAt(tool, middle)) << "the tool window's face";
        EXPECT_TRUE(DrawsAt(progress->hwnd, middle)) << "the progress window";
    }
    main->ThinkProgress().Close();
    prompts.Push(IDNO);  // leaving: not saved
    EXPECT_TRUE(CloseAndWait());
}

}  // namespace
