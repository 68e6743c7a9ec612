// A click of the mouse on a floating window while the frame is active acts at once: the
// window takes the activation and the click both, as with any other window (a user clicking
// a palette's tab or a tool button after working on the map must not have to click twice).
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>

#include "editor/mapview/QMRMECHqWindow.h"
#include "editor/mapview/QMRMECToolWindow.h"
#include "editor/shell/QMRMECFloatingWindows.h"
#include "resource.h"
#include "shell_fixture.h"
#include "support/real_mouse.h"

namespace {
using F = QMRMECFloatingWindows;

const char* const kRemembered[] = {"ShowToolWin", "ShowHq", "ShowLandPaletteWin"};

// The centre of a client rectangle of `window`, on the screen.
POINT ScreenCentre(HWND window, RECT client) {
    POINT p = {(client.left + client.right) / 2, (client.top + client.bottom) / 2};
    ClientToScreen(window, &p);
    return p;
}

class FirstClickTest : public EditorShellTest {
protected:
    void SetUp() override {
        for (const char* key : kRemembered) swCSettings(key).WriteBool(false);
        EditorShellTest::SetUp();
        ShowWindow(hwnd, SW_SHOWNORMAL);
    }
    void TearDown() override {
        EditorShellTest::TearDown();
        for (const char* key : kRemembered) swCSettings(key).WriteBool(false);
    }
    // One floating window alone (none covers another), by its menu command.
    HWND Open(int command, F::Kind kind) {
        Command(command);
        HWND window = main->Floating().Window(kind);
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window && IsWindowVisible(window));
        return window;
    }
    // The frame takes the activation, as after a click on the map.
    void ActivateFrame() {
        SetForegroundWindow(hwnd);
        SetActiveWindow(hwnd);
        Pump();
        ASSERT_EQ(GetActiveWindow(), hwnd);
    }
    // Clicks the screen point with the mouse while the frame is active, then takes the
    // messages until `acted` holds (or gives up after a few seconds).
    bool ClickActs(HWND target, POINT p, const std::function<bool()>& acted) {
        ActivateFrame();
        EXPECT_NE(GetActiveWindow(), GetAncestor(target, GA_ROOT)) << "the floating window is inactive";
        EXPECT_EQ(WindowFromPoint(p), target) << "the point is the control's own, not covered";
        ClickWithTheMouse(p);
        for (DWORD start = GetTickCount(); !acted() && GetTickCount() - start < 3000;) {
            Pump();
            Sleep(10);
        }
        Pump();
        return acted();
    }
};
}  // namespace

TEST_F(FirstClickTest, AClickOnAnInactiveToolWindowButtonActs) {
    HWND tool = Open(IDM_ED_TOOL_WINDOW, F::Tool);
    ASSERT_NE(tool, nullptr);
    doc->tool.drawKind = 0;
    PostMessageA(tool, QMRMECToolWindow::ToolMsgDrawKind, 0, 0);
    Pump();
    HWND line = GetDlgItem(tool, QMRMECToolWindow::LineButton);
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(IsWindowEnabled(line));
    RECT client;
    GetClientRect(line, &client);
    EXPECT_TRUE(ClickActs(line, ScreenCentre(line, client), [&] { return doc->tool.drawKind == 1; }))
        << "the first click chooses 線";
    EXPECT_EQ(GetActiveWindow(), tool) << "and the tool window takes the activation";
}

TEST_F(FirstClickTest, AClickOnAnInactiveLandPaletteTabActs) {
    HWND palette = Open(IDM_ED_LAND_PALETTE, F::LandPalette);
    ASSERT_NE(palette, nullptr);
    HWND tabs = FindWindowExA(palette, nullptr, WC_TABCONTROLA, nullptr);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 0);
    RECT tab;
    ASSERT_TRUE(SendMessageA(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab)));
    EXPECT_TRUE(ClickActs(tabs, ScreenCentre(tabs, tab), [&] { return SendMessageA(tabs, TCM_GETCURSEL, 0, 0) == 1; }))
        << "the first click shows 建物Ａ";
}

TEST_F(FirstClickTest, AClickOnAnInactiveOverviewLookButtonActs) {
    HWND hq = Open(IDM_ED_HQ_WINDOW, F::Hq);
    ASSERT_NE(hq, nullptr);
    auto* overview = dynamic_cast<QMRMECHqWindow*>(swCWindow::FromHandle(hq));
    ASSERT_NE(overview, nullptr);
    const int before = overview->Style();
    const int other = before == 0 ? QMRMECHqWindow::StyleMuted : QMRMECHqWindow::StyleTerrain;
    HWND button = GetDlgItem(hq, other);
    ASSERT_NE(button, nullptr);
    RECT client;
    GetClientRect(button, &client);
    EXPECT_TRUE(ClickActs(button, ScreenCentre(button, client), [&] { return overview->Style() != before; }))
        << "the first click changes the overview's look";
}
