// The history window as the main window opens it: its option window within reach on screen,
// the export button usable from the start, and the drawn rows following a column that the
// list view sized to its texts.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "framework/swSettings.h"
#include "game/info/QMRCHistoryWindow.h"
#include "game/info/QMRCInfoListWindows.h"
#include "shell_fixture.h"

namespace {

const char* const kPlaceKeys[4] = {"WindowPosLeft", "WindowPosTop", "WindowPosRight", "WindowPosBottom"};

// The place a closed history window leaves for the next one.
void ForgetHistoryPlace() {
    for (const char* key : kPlaceKeys)
        swCSettings("WindowInfo", (std::string(QMRCHistoryWindow::kClassName) + key).c_str()).WriteString(nullptr);
}

int g_listPaints = 0;
HWND g_list = nullptr;
LRESULT CALLBACK CountListPaints(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && message->hwnd == g_list && message->message == WM_PAINT) ++g_listPaints;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class HistoryWindowTest : public ShellTest {
protected:
    void TearDown() override {
        if (hook_) UnhookWindowsHookEx(hook_);
        ForgetHistoryPlace();
        ShellTest::TearDown();
    }
    HWND OpenHistory() {
        main->InfoLists().OpenHistory();
        return main->InfoLists().History() ? main->InfoLists().History()->hwnd : nullptr;
    }
    HHOOK hook_ = nullptr;
};

// A history window at the right edge of the screen: its option window opens inside the work
// area instead of past the edge, where no one could reach its boxes.
TEST_F(HistoryWindowTest, TheOptionWindowOpensInsideTheWorkArea) {
    ForgetHistoryPlace();
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    OpenMainWindow();
    LoadScenario();
    const HWND history = OpenHistory();
    ASSERT_NE(history, nullptr);
    SetWindowPos(history, nullptr, work.right - 400, work.top + 20, 400, 280, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT placed;
    GetWindowRect(history, &placed);
    ASSERT_EQ(placed.right, work.right);
    // An option window opened beside it now, as one opens with the history window.
    QMRCHistoryWindow& list = *main->InfoLists().History();
    auto* option = new QMRCHistoryOptionWindow(main->InfoHost(), list);
    ASSERT_TRUE(option->Create());
    RECT r;
    GetWindowRect(option->hwnd, &r);
    EXPECT_LE(r.right, work.right);
    EXPECT_GE(r.left, work.left);
    EXPECT_GT(r.right - r.left, 142) << "the option window keeps its size";
    DestroyWindow(option->hwnd);
    list.SetOptionWindow(main->InfoLists().HistoryOption());
}

// The export button is usable when the window opens, also outside the player's own phase;
// the main window's next refresh sets it.
TEST_F(HistoryWindowTest, TheExportButtonStartsEnabled) {
    ForgetHistoryPlace();
    OpenMainWindow();
    LoadScenario();
    ASSERT_FALSE(state->waitingForUser.load());
    const HWND history = OpenHistory();
    ASSERT_NE(history, nullptr);
    const HWND button = GetDlgItem(history, 1033);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(IsWindowEnabled(button));
}

// A double click on a header divider sizes the column to its texts; the drawn rows are
// painted anew at once, and the list view's own sizing is left to run.
TEST_F(HistoryWindowTest, ADividerDoubleClickRepaintsTheList) {
    ForgetHistoryPlace();
    OpenMainWindow();
    LoadScenario();
    const HWND history = OpenHistory();
    ASSERT_NE(history, nullptr);
    g_list = GetDlgItem(history, 1000);
    ASSERT_NE(g_list, nullptr);
    PumpOnce();
    ValidateRect(g_list, nullptr);
    g_listPaints = 0;
    hook_ = SetWindowsHookExA(WH_CALLWNDPROC, CountListPaints, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook_, nullptr);
    const HWND header = reinterpret_cast<HWND>(SendMessageA(g_list, LVM_GETHEADER, 0, 0));
    NMHEADERA notice = {};
    notice.hdr.hwndFrom = header;
    notice.hdr.idFrom = 0;
    notice.hdr.code = HDN_DIVIDERDBLCLICKA;
    notice.iItem = 2;
    EXPECT_EQ(SendMessageA(history, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice)), 0) << "left unhandled";
    EXPECT_GE(g_listPaints, 1) << "the list was painted at once";
    RECT pending;
    EXPECT_FALSE(GetUpdateRect(g_list, &pending, FALSE)) << "nothing left to paint";
}

}  // namespace
