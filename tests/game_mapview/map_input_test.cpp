// The map window takes every click the user makes, the second of two quick ones too; it lies
// under the other windows of its parent; a new size drops the quick information.
#include "framework/swApplication.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/uikit/QMRCModalInputGuard.h"
#include "map_window_fixture.h"
#include "resource.h"
#include "support/real_mouse.h"

namespace {

class MapInputTest : public MapWindowTest {
protected:
    POINT ScreenPointOf(int column, int row) const {
        POINT p = map->View().Geometry().HexToPoint(column, row);
        const int half = map->View().Cell() / 2;
        p.x += half, p.y += half;
        ClientToScreen(map->hwnd, &p);
        return p;
    }
    // Two clicks of the mouse itself on the hex, one right after the other (well within the
    // double-click time), then the messages they make.
    void TwoQuickClicks(int column, int row, MouseButton button) {
        SetForegroundWindow(parent->window.hwnd);
        const POINT p = ScreenPointOf(column, row);
        ASSERT_EQ(map->hwnd, WindowFromPoint(p)) << "the map itself is under the pointer";
        ClickWithTheMouse(p, button);
        ClickWithTheMouse(p, button);
        for (DWORD start = GetTickCount(); GetTickCount() - start < 500;) {
            MSG m;
            while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
            Sleep(10);
        }
    }
};

// Select, then act on the own hex: the second click opens the command window. Right: step back
// from the chosen destination, then let the troop go.
TEST_F(MapInputTest, TheSecondOfTwoQuickClicksCountsToo) {
    const int tank = AddTroop(0, kTank, 4, 4);
    AddTroop(1, kTank, 14, 10);
    QMRCGameCommands& commands = ActionPhase();

    ASSERT_NO_FATAL_FAILURE(TwoQuickClicks(4, 4, MouseButton::Left));
    EXPECT_TRUE(map->IsCommandActive()) << "the first click selected the tank";
    EXPECT_EQ(tank, commands.State().actingIndex);
    EXPECT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode()) << "the second chose its hex";
    EXPECT_EQ(1, peers.commandWindowOpened);

    ASSERT_NO_FATAL_FAILURE(TwoQuickClicks(4, 4, MouseButton::Right));
    EXPECT_FALSE(map->IsCommandActive()) << "back to the route, then the tank let go";
    EXPECT_FALSE(commands.State().actingUnitSet);
}

// However its place or size changes, the map window stays under its parent's other windows
// (the info panel, the palettes).
TEST_F(MapInputTest, ItStaysUnderItsParentsOtherWindows) {
    HWND other = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 10, 10, 50, 50,
                                 parent->window.hwnd, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, other);
    struct Case {
        const char* what;
        HWND after;
    };
    const Case cases[] = {{"raised to the top", HWND_TOP}, {"put above the other", other}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWindowPos(map->hwnd, c.after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        EXPECT_EQ(nullptr, GetWindow(map->hwnd, GW_HWNDNEXT)) << "nothing lies under the map";
        EXPECT_EQ(other, GetTopWindow(parent->window.hwnd));
    }
    DestroyWindow(other);
}

// A new size of the parent drops the quick information, which was placed for the old one.
// The right-button drag shows the program's own drag cursor, and gives back the one before.
TEST_F(MapInputTest, ADragShowsTheProgramsDragCursor) {
    ActionPhase();
    const HCURSOR drag = LoadCursorA(theApp.instance, MAKEINTRESOURCEA(IDC_MAP_DRAG));
    ASSERT_NE(nullptr, drag) << "the program carries its drag cursor";
    const HCURSOR before = theApp.cursor;
    SendMessageA(map->hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(40, 40));
    EXPECT_EQ(drag, theApp.cursor);
    SendMessageA(map->hwnd, WM_RBUTTONUP, 0, MAKELPARAM(40, 40));
    EXPECT_EQ(before, theApp.cursor);
}

TEST_F(MapInputTest, ANewSizeDropsTheQuickInformation) {
    state->options.showQuickTroop = true;
    state->options.showQuickLand = true;
    AddTroop(0, kTank, 4, 4);
    ActionPhase();
    POINT p = map->View().Geometry().HexToPoint(4, 4);
    p.x += 16, p.y += 16;
    POINT screen = p;
    ClientToScreen(map->hwnd, &screen);
    SetCursorPos(screen.x, screen.y);
    SendMessageA(map->hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
    SendMessageA(map->hwnd, WM_TIMER, MapTimerHover, 0);
    ASSERT_TRUE(map->IsQuickInfoShown());
    map->Resize(kWidth - 40, kHeight - 40);
    EXPECT_FALSE(map->IsQuickInfoShown());
    EXPECT_FALSE(IsWindowVisible(map->QuickInfoWindow()));
}

}  // namespace

// The arrow keys leave the map where it is while an attack is carried out, and while a modal
// window is open; afterwards they move it again.
TEST_F(MapInputTest, ArrowKeysWaitWhileAnAttackRunsOrAModalWindowIsOpen) {
    ActionPhase();
    SendMessageA(map->hwnd, MapMsgZoom, 2, 0);  // zoomed in the map can scroll
    const QMRCMapViewGeometry& g = map->View().Geometry();
    auto press = [&](WPARAM key) {
        const int column = g.originColumn, row = g.originRow;
        SendMessageA(map->hwnd, MapMsgArrowKey, key, 0);
        const bool moved = g.originColumn != column || g.originRow != row;
        SendMessageA(map->hwnd, MapMsgArrowKey, VK_LEFT, 0);  // back again
        return moved;
    };
    QMRCAttackRequests& attack = starter->Host().Commands().State().attack;
    attack.Begin();
    EXPECT_FALSE(press(VK_RIGHT)) << "the map scrolled under a running attack";
    attack.End();
    {
        QMRCModalInputGuard modal(*state);
        EXPECT_FALSE(press(VK_RIGHT)) << "the map scrolled under a modal window";
    }
    EXPECT_TRUE(press(VK_RIGHT)) << "the keys move the map again";
}
