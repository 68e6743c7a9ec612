// A main window's lone floating window is put on top again each time the main window takes
// activation back, not only the first time: the turn through the topmost band that moves it
// must leave it an ordinary window, or the next restack takes it for a topmost one and leaves
// it where the display has it (under the main window).
#include <gtest/gtest.h>

#include <vector>

#include "framework/swOwnedWindowStack.h"

#include <commctrl.h>

namespace {

std::vector<HWND> g_moved;
LRESULT CALLBACK WatchMoves(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && message->message == WM_WINDOWPOSCHANGED &&
        !(reinterpret_cast<const WINDOWPOS*>(message->lParam)->flags & SWP_NOZORDER))
        g_moved.push_back(message->hwnd);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class LoneOwnedWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "HexfrontTestStackWindow";
        RegisterClassA(&wc);
        frame_ = CreateWindowExA(0, wc.lpszClassName, "frame", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr,
                                 nullptr, wc.hInstance, nullptr);
        floating_ = CreateWindowExA(WS_EX_TOOLWINDOW, wc.lpszClassName, "floating", WS_POPUP | WS_CAPTION, 20, 20,
                                    120, 80, frame_, nullptr, wc.hInstance, nullptr);
        ASSERT_TRUE(frame_ && floating_);
        ShowWindow(frame_, SW_SHOW);
        ShowWindow(floating_, SW_SHOWNOACTIVATE);
        SetActiveWindow(frame_);
        hook_ = SetWindowsHookExA(WH_CALLWNDPROCRET, WatchMoves, nullptr, GetCurrentThreadId());
    }
    void TearDown() override {
        if (hook_) UnhookWindowsHookEx(hook_);
        if (floating_) DestroyWindow(floating_);
        if (frame_) DestroyWindow(frame_);
    }
    HWND frame_ = nullptr, floating_ = nullptr;
    HHOOK hook_ = nullptr;
};

TEST_F(LoneOwnedWindowTest, IsMovedAgainAtEveryRestackAndStaysOrdinary) {
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        g_moved.clear();
        swRestackOwnedWindowsAbove(frame_);
        int moves = 0;
        for (HWND w : g_moved) moves += w == floating_;
        EXPECT_GT(moves, 0) << "the floating window was not moved";
        EXPECT_FALSE(GetWindowLongA(floating_, GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_EQ(GetWindow(floating_, GW_HWNDFIRST), floating_);
    }
}

// A tooltip still shown from the floating window when the frame takes activation (a click on
// the map) lies above it in the topmost band, and while it shows, the floating window put on
// top is not raised on the display: the restack hides it first.
TEST_F(LoneOwnedWindowTest, HidesAToolTipLeftShownAboveTheFloatingWindow) {
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    HWND tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 30, 30, 60, 18,
                               floating_, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(tip);
    SetWindowPos(tip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ASSERT_TRUE(IsWindowVisible(tip));
    swRestackOwnedWindowsAbove(frame_);
    EXPECT_FALSE(IsWindowVisible(tip));
    HWND firstShown = GetWindow(frame_, GW_HWNDFIRST);
    while (firstShown && !IsWindowVisible(firstShown)) firstShown = GetWindow(firstShown, GW_HWNDNEXT);
    EXPECT_EQ(firstShown, floating_);
    DestroyWindow(tip);
}

}  // namespace
