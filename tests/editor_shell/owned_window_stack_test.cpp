// The frame's floating windows stay drawn above it: when the frame takes activation back,
// every visible owned window (palettes, tool window, lists, detail windows, the auto-move
// window) is put on top again in its order, without being hidden and shown (which leaves
// stale pixels until it has painted again), and hidden ones stay hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "editor/shell/QMRMECFloatingWindows.h"
#include "editor/shell/QMRMECListWindows.h"
#include "framework/swOwnedWindowStack.h"
#include "game/info/QMRCDetailWindows.h"
#include "resource.h"
#include "shell_fixture.h"

namespace {
using F = QMRMECFloatingWindows;

// What was done to the windows: the windows moved in the window list, in the order of their
// moves, and how often each was hidden or shown (a window hidden and shown again must paint
// itself whole, and shows stale pixels until then).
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
// The windows of `among` that were moved, in the order of their moves.
std::vector<HWND> MovedAmong(const std::vector<HWND>& among) {
    std::vector<HWND> moved;
    for (HWND w : g_moves)
        if (std::find(among.begin(), among.end(), w) != among.end()) moved.push_back(w);
    return moved;
}

const char* const kRemembered[] = {"ShowToolWin", "ShowHq", "ShowBuildCnt", "ShowLandPaletteWin", "ShowTroopPaletteWin"};

class OwnedWindowStackTest : public EditorShellTest {
protected:
    void SetUp() override {
        for (const char* key : kRemembered) swCSettings(key).WriteBool(false);
        EditorShellTest::SetUp();
    }
    void TearDown() override {
        EditorShellTest::TearDown();
        for (const char* key : kRemembered) swCSettings(key).WriteBool(false);
    }
    bool AboveFrame(HWND window) const {
        for (HWND w = GetWindow(hwnd, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV))
            if (w == window) return true;
        return false;
    }
};

struct ClassSearch {
    const char* name;
    HWND found;
};
BOOL CALLBACK MatchClass(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<ClassSearch*>(lParam);
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, search->name) == 0) search->found = window;
    return search->found ? FALSE : TRUE;
}
// This thread's top-level window of the class, null when there is none.
HWND ThreadWindowOfClass(const char* className) {
    ClassSearch search{className, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), MatchClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

struct Opened {
    std::string name;
    HWND window;
    bool shown;  // in the terrain mode the frame is in while it takes activation
};
}  // namespace

TEST_F(OwnedWindowStackTest, EveryVisibleFloatingWindowIsRestackedAboveTheFrame) {
    state->BuildProducibleWeaponList(state->producibleType);
    const std::vector<int> weapons = state->GetProducibleWeapons();
    ASSERT_FALSE(weapons.empty());

    // The troop modes' windows, hidden again by the terrain mode.
    Command(IDM_ED_MODE_TROOP);
    Command(IDM_ED_TROOP_PALETTE);
    Command(IDM_ED_AUTO_MOVE);
    std::vector<Opened> opened = {
        {"troop palette", main->Floating().Window(F::TroopPalette), false},
        {"auto-move window", main->Lists().WindowOf(IDM_ED_AUTO_MOVE), false},
    };
    Command(IDM_ED_MODE_TERRAIN);

    struct FloatingCase {
        const char* name;
        int command;
        F::Kind kind;
    } floating[] = {
        {"tool window", IDM_ED_TOOL_WINDOW, F::Tool},
        {"overview", IDM_ED_HQ_WINDOW, F::Hq},
        {"build counts", IDM_ED_BUILD_COUNT, F::BuildCount},
        {"land palette", IDM_ED_LAND_PALETTE, F::LandPalette},
    };
    for (const FloatingCase& c : floating) {
        Command(c.command);
        opened.push_back({c.name, main->Floating().Window(c.kind), true});
    }
    struct ListCase {
        const char* name;
        int command;
    } lists[] = {
        {"troop list", IDM_ED_TROOP_LIST},         {"terrain label list", IDM_ED_LABEL_LIST},
        {"troop label list", IDM_ED_TROOP_LABEL_LIST}, {"terrain list", IDM_ED_LAND_LIST},
        {"movement table", IDM_ED_LAND_MOVE_LIST}, {"weapon list", IDM_ED_WEAPON_LIST},
    };
    for (const ListCase& c : lists) {
        Command(c.command);
        opened.push_back({c.name, main->Lists().WindowOf(c.command), true});
    }
    main->Lists().ShowTroopListOption(true);
    Pump();
    ASSERT_TRUE(main->Lists().IsOptionShown());
    opened.push_back({"troop list option", ThreadWindowOfClass("QMRC_TROOPLISTOPTIONWINDOW_CNAME"), true});
    PostMessageA(hwnd, 1148, static_cast<WPARAM>(weapons[0]), 0);  // a weapon's detail window
    Pump();
    QMRCDetailWindows& details = main->Lists().Details();
    ASSERT_EQ(details.WeaponInfoCount(), 1);
    opened.push_back({"weapon detail", details.WeaponInfoAt(0)->hwnd, true});
    for (const Opened& o : opened) {
        ASSERT_NE(o.window, nullptr) << o.name;
        ASSERT_EQ(IsWindowVisible(o.window) != 0, o.shown) << o.name;
    }

    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROCRET, WatchRestacks, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    std::vector<HWND> all;
    for (const Opened& o : opened) all.push_back(o.window);
    // A floating window taking activation moves nothing afterwards.
    SetActiveWindow(main->Lists().WindowOf(IDM_ED_WEAPON_LIST));
    g_moves.clear();
    Pump();
    EXPECT_TRUE(MovedAmong(all).empty()) << "the frame was not activated";

    // The frame taking it back (a click on its title bar or on the map) restacks them all once
    // the activation has settled: each put on top, bottommost first, so that they keep their
    // order above the frame; none is hidden and shown again.
    SetActiveWindow(hwnd);
    const std::vector<HWND> order = swVisibleOwnedWindows(hwnd);
    g_moves.clear();
    g_hiddenOrShown.clear();
    Pump();  // the restack is posted
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(GetActiveWindow(), hwnd) << "the frame keeps the activation";
    const std::vector<HWND> bottomFirst(order.rbegin(), order.rend());
    EXPECT_EQ(MovedAmong(all), bottomFirst) << "each visible floating window is put on top once, bottommost first";
    EXPECT_TRUE(MovedAmong({hwnd}).empty()) << "the frame stays where it is";
    for (const Opened& o : opened) {
        EXPECT_EQ(IsWindowVisible(o.window) != 0, o.shown) << o.name;
        EXPECT_EQ(g_hiddenOrShown[o.window], 0) << o.name << " was hidden or shown";
        if (o.shown) {
            EXPECT_TRUE(AboveFrame(o.window)) << o.name;
        }
    }
    const auto shown = std::count_if(opened.begin(), opened.end(), [](const Opened& o) { return o.shown; });
    EXPECT_EQ(static_cast<long>(order.size()), static_cast<long>(shown))
        << "every visible floating window is found, the hidden ones are not";
    EXPECT_TRUE(prompts.Prompts().empty());
}

// Under Wine the frame can come over its floating windows without any window message saying
// so (seen after a modal dialog closed); the next modal dialog or menu must not leave them
// covered while it is up. The frame is put over the tool window here by taking the tool
// window's owner away for a moment, as nothing else in the window list allows.
TEST_F(OwnedWindowStackTest, AModalDialogOrAMenuOfTheFrameShowsTheFloatingWindowsAboveIt) {
    Command(IDM_ED_TOOL_WINDOW);
    const HWND tool = main->Floating().Window(F::Tool);
    ASSERT_NE(tool, nullptr);
    doc->scenarioHeader.endingShown = 1;  // the ending preview has an ending to show

    struct Case {
        const char* name;
        int command;  // 0: the frame's menu loop begins instead
    } cases[] = {
        {"map check", IDM_ED_MAP_CHECK},
        {"ending preview", IDM_ED_ENDING_PREVIEW},
        {"menu", 0},
    };
    for (const Case& c : cases) {
        SetActiveWindow(hwnd);
        Pump();
        SetWindowLongPtrA(tool, GWLP_HWNDPARENT, 0);
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SetWindowLongPtrA(tool, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(hwnd));
        ASSERT_FALSE(AboveFrame(tool)) << c.name << ": the frame is over the tool window";
        ASSERT_EQ(GetActiveWindow(), hwnd) << c.name;

        bool toolShown = false;
        if (c.command) {
            prompts.Push([&](const swCPromptRequest&) {
                toolShown = IsWindowVisible(tool) && AboveFrame(tool);
                return IDOK;
            });
            Command(c.command);
            EXPECT_EQ(prompts.Pending(), 0u) << c.name << ": the dialog was shown";
        } else {
            SendMessageA(hwnd, WM_ENTERMENULOOP, FALSE, 0);
            toolShown = IsWindowVisible(tool) && AboveFrame(tool);
            SendMessageA(hwnd, WM_EXITMENULOOP, FALSE, 0);
        }
        EXPECT_TRUE(toolShown) << c.name << ": the tool window is above the frame while it is up";
    }
}
