// The main window's floating information windows stay drawn above it: when the main window
// takes activation back (a click on the map), when a modal dialog of it begins or ends, and
// when its menu opens, every visible owned window is put on top again in its order, without
// being hidden and shown, and hidden ones stay hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/swOwnedWindowStack.h"
#include "game/info/QMRCBattleResultsWindow.h"
#include "game/info/QMRCConditionInfoWindow.h"
#include "game/info/QMRCCountryInfoWindow.h"
#include "game/info/QMRCDestroyedTroopListWindow.h"
#include "game/info/QMRCHistoryWindow.h"
#include "game/info/QMRCTroopListWindow.h"
#include "resource.h"
#include "shell_fixture.h"
#include "support/real_mouse.h"

namespace {

// The windows moved in the window list, in the order of their moves, and how often each was
// hidden or shown (a window hidden and shown again shows stale pixels until it has painted).
std::vector<HWND> g_moves;
std::map<HWND, int> g_hiddenOrShown;
LRESULT CALLBACK WatchRestacks(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && message->message == WM_WINDOWPOSCHANGED) {
        const UINT flags = reinterpret_cast<const WINDOWPOS*>(message->lParam)->flags;
        if (!(flags & SWP_NOZORDER)) g_moves.push_back(message->hwnd);
        if (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) ++g_hiddenOrShown[message->hwnd];
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
std::vector<HWND> MovedAmong(const std::vector<HWND>& among) {
    std::vector<HWND> moved;
    for (HWND w : g_moves)
        if (std::find(among.begin(), among.end(), w) != among.end()) moved.push_back(w);
    return moved;
}

struct Opened {
    const char* name;
    HWND window;
};

class OwnedWindowStackTest : public ShellTest {
protected:
    void TearDown() override {
        if (hook_) UnhookWindowsHookEx(hook_);
        ShellTest::TearDown();
    }
    // The bundled scenario in the user's action phase, with information windows of the
    // Information menu open: all of them, or only the two narrow ones, which leave room on the
    // map for a click also on a small screen.
    std::vector<Opened> OpenInformationWindows(bool all) {
        OpenMainWindow();
        StartScenario();
        EXPECT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); }));
        QMRCInfoListWindows& lists = main->InfoLists();
        lists.OpenBattleResults();
        lists.OpenDestroyedTroopList();
        if (all) {
            lists.OpenTroopList();
            lists.OpenHistory();
            lists.OpenConditionInfo();
            main->DetailWindows().OpenCountryInfo();
        }
        PumpOnce();
        std::vector<Opened> opened = {
            {"battle results", lists.BattleResults() ? lists.BattleResults()->hwnd : nullptr},
            {"destroyed troops", lists.DestroyedTroopList() ? lists.DestroyedTroopList()->hwnd : nullptr},
        };
        if (all) {
            opened.push_back({"troop list", lists.TroopList() ? lists.TroopList()->hwnd : nullptr});
            opened.push_back({"history", lists.History() ? lists.History()->hwnd : nullptr});
            opened.push_back({"status graph", lists.ConditionInfo() ? lists.ConditionInfo()->hwnd : nullptr});
            QMRCCountryInfoWindow* country = main->DetailWindows().CountryInfo();
            opened.push_back({"country information", country ? country->hwnd : nullptr});
        }
        for (const Opened& o : opened) {
            EXPECT_NE(o.window, nullptr) << o.name;
            EXPECT_TRUE(o.window && IsWindowVisible(o.window)) << o.name;
        }
        return opened;
    }
    // A floating window takes the activation (the user clicked it), nothing moves then; then
    // `activateMain` gives it back to the main window. Once the activation has settled every
    // floating window is put on top, bottommost first, so that they keep their order above
    // the main window, and none is hidden and shown again.
    void ExpectRestackedWhenTheMainWindowTakesTheActivation(const std::vector<Opened>& opened,
                                                           const std::function<void()>& activateMain) {
        std::vector<HWND> all;
        for (const Opened& o : opened) all.push_back(o.window);
        SetForegroundWindow(opened[1].window);
        PumpUntil([&] { return GetActiveWindow() == opened[1].window; });
        ASSERT_EQ(GetActiveWindow(), opened[1].window);
        Watch();
        PumpOnce();
        EXPECT_TRUE(MovedAmong(all).empty()) << "a floating window's activation moves nothing";

        const std::vector<HWND> order = swVisibleOwnedWindows(mainHwnd);
        for (HWND w : all) EXPECT_NE(std::find(order.begin(), order.end(), w), order.end());
        activateMain();
        EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == mainHwnd && !MovedAmong(all).empty(); }))
            << "the main window took the activation and a restack followed";
        PumpOnce();
        StopWatching();
        EXPECT_EQ(GetActiveWindow(), mainHwnd);
        const std::vector<HWND> bottomFirst(order.rbegin(), order.rend());
        EXPECT_EQ(MovedAmong(all), bottomFirst) << "each visible floating window is put on top once, bottommost first";
        EXPECT_TRUE(MovedAmong({mainHwnd}).empty()) << "the main window stays where it is";
        for (const Opened& o : opened) {
            EXPECT_TRUE(IsWindowVisible(o.window)) << o.name;
            EXPECT_EQ(g_hiddenOrShown[o.window], 0) << o.name << " was hidden or shown";
            EXPECT_TRUE(AboveMain(o.window)) << o.name;
        }
    }
    void Watch() {
        g_moves.clear();
        g_hiddenOrShown.clear();
        hook_ = SetWindowsHookExA(WH_CALLWNDPROCRET, WatchRestacks, nullptr, GetCurrentThreadId());
        ASSERT_NE(hook_, nullptr);
    }
    void StopWatching() {
        UnhookWindowsHookEx(hook_);
        hook_ = nullptr;
    }
    bool AboveMain(HWND window) const {
        for (HWND w = GetWindow(mainHwnd, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV))
            if (w == window) return true;
        return false;
    }
    // The main window put over `window` in the window list while it stays active, as the
    // display can show it under Wine with no window message saying so: the window's owner is
    // taken away for a moment, as nothing else in the window list allows.
    void CoverWithMain(HWND window) {
        SetWindowLongPtrA(window, GWLP_HWNDPARENT, 0);
        SetWindowPos(mainHwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SetWindowLongPtrA(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(mainHwnd));
    }
    void Leave() {
        prompts.Push(IDNO);
        EXPECT_TRUE(CloseAndWait());
    }

    HHOOK hook_ = nullptr;
};

// A point of the map window that no floating window covers, in screen coordinates.
bool UncoveredMapPoint(HWND map, const std::vector<HWND>& floating, POINT& found) {
    RECT r;
    GetWindowRect(map, &r);
    for (int y = r.top + 24; y < r.bottom - 24; y += 12) {
        for (int x = r.left + 24; x < r.right - 24; x += 12) {
            const POINT p = {x, y};
            bool covered = false;
            for (HWND w : floating) {
                RECT wr;
                GetWindowRect(w, &wr);
                covered = covered || PtInRect(&wr, p);
            }
            if (!covered) {
                found = p;
                return true;
            }
        }
    }
    return false;
}

// The places of the map and the floating windows, for a failure's message.
std::string Rects(HWND map, const std::vector<Opened>& opened) {
    auto text = [](const char* name, HWND w) {
        RECT r = {};
        GetWindowRect(w, &r);
        return std::string(name) + " " + std::to_string(r.left) + "," + std::to_string(r.top) + "-" +
               std::to_string(r.right) + "," + std::to_string(r.bottom) + "; ";
    };
    std::string all = text("map", map);
    for (const Opened& o : opened) all += text(o.name, o.window);
    return all;
}

}  // namespace

TEST_F(OwnedWindowStackTest, EveryInformationWindowIsPutAboveTheMainWindowWhenItTakesTheActivation) {
    const std::vector<Opened> opened = OpenInformationWindows(true);
    ASSERT_FALSE(HasFailure());
    ExpectRestackedWhenTheMainWindowTakesTheActivation(opened, [&] { SetActiveWindow(mainHwnd); });
    Leave();
}

// The map is a child window: a click on it activates the main window all the same.
TEST_F(OwnedWindowStackTest, AClickOnTheMapPutsTheInformationWindowsAboveTheMainWindow) {
    const std::vector<Opened> opened = OpenInformationWindows(false);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(main->mapWindow && main->mapWindow->hwnd);
    std::vector<HWND> all;
    for (const Opened& o : opened) all.push_back(o.window);
    POINT p;
    ASSERT_TRUE(UncoveredMapPoint(main->mapWindow->hwnd, all, p)) << Rects(main->mapWindow->hwnd, opened);
    ExpectRestackedWhenTheMainWindowTakesTheActivation(opened, [&] { ClickWithTheMouse(p); });
    Leave();
}

// Under Wine the main window can come over its floating windows without any window message
// saying so; a modal dialog or the menu must not leave them covered while it is up, nor after
// the dialog has gone.
TEST_F(OwnedWindowStackTest, AModalDialogOrTheMenuShowsTheFloatingWindowsAboveTheMainWindow) {
    OpenMainWindow();
    LoadScenario();
    main->InfoLists().OpenHistory();
    PumpOnce();
    ASSERT_NE(main->InfoLists().History(), nullptr);
    const HWND history = main->InfoLists().History()->hwnd;

    struct Case {
        const char* name;
        int command;  // 0: the main window's menu loop begins instead
    } cases[] = {
        {"about dialog", IDM_ABOUT},
        {"menu", 0},
    };
    for (const Case& c : cases) {
        SetActiveWindow(mainHwnd);
        PumpOnce();
        CoverWithMain(history);
        ASSERT_FALSE(AboveMain(history)) << c.name << ": the main window is over the history";
        ASSERT_EQ(GetActiveWindow(), mainHwnd) << c.name;

        bool shownDuring = false;
        if (c.command) {
            prompts.Push([&](const swCPromptRequest&) {
                shownDuring = IsWindowVisible(history) && AboveMain(history);
                CoverWithMain(history);  // and again while the dialog is up
                return IDOK;
            });
            SendMessageA(mainHwnd, WM_COMMAND, c.command, 0);
            EXPECT_EQ(prompts.Pending(), 0u) << c.name << ": the dialog was shown";
            PumpOnce();
            EXPECT_TRUE(AboveMain(history)) << c.name << ": the history is above the main window after the dialog";
        } else {
            SendMessageA(mainHwnd, WM_ENTERMENULOOP, FALSE, 0);
            shownDuring = IsWindowVisible(history) && AboveMain(history);
            SendMessageA(mainHwnd, WM_EXITMENULOOP, FALSE, 0);
        }
        EXPECT_TRUE(shownDuring) << c.name << ": the history is above the main window while it is up";
    }
}

// A topmost owned window (a battle's animation pane) lies above the main window in its own
// band: the restack leaves it alone, as a turn through the bands would take it out of its band
// (Windows clears its topmost style; Wine keeps the style but moves it all the same).
TEST_F(OwnedWindowStackTest, ATopmostOwnedWindowIsLeftInItsBand) {
    OpenMainWindow();
    HWND pane = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP, 0, 0, 40, 40, mainHwnd, nullptr, nullptr, nullptr);
    ASSERT_NE(pane, nullptr);
    SetWindowPos(pane, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    SetActiveWindow(mainHwnd);
    PumpOnce();
    ASSERT_EQ(GetWindow(pane, GW_HWNDFIRST), pane) << "the pane is first in the window list";
    Watch();
    swRestackOwnedWindowsAbove(mainHwnd);
    StopWatching();
    EXPECT_TRUE(MovedAmong({pane}).empty()) << "the pane was moved";
    EXPECT_TRUE(GetWindowLongA(pane, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(GetWindow(pane, GW_HWNDFIRST), pane);
    DestroyWindow(pane);
}
