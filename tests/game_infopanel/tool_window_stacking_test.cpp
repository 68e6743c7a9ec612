// The tool window under another child window of the main window (the computer's progress
// window stands where the palette opens): whatever the palette draws, its buttons included,
// stays under the window above it.
#include <vector>

#include "framework/swWindow.h"
#include "game/panels/QMRCToolWindow.h"
#include "panel_support.h"
#include "support/fixture_board.h"

namespace {

class QuietToolHost : public QMRCToolWindowHost {
public:
    QuietToolHost() { board.gamePhase = PhaseAction; }
    int MapCellSize() const override { return 32; }
    bool HexFramesShown() const override { return false; }
    bool BorderLinesShown() const override { return true; }
    bool IsInfoWindowOpen(QMRCToolInfoWindow) const override { return false; }
    const QMRCBoardQueries& Board() const override { return board; }
    bool IsCommandActive() const override { return false; }
    void PlayButtonSound() override {}
    void PostToMain(UINT, WPARAM) override {}
    FixtureBoard board;
};

const COLORREF kCover = RGB(255, 0, 0);

// A plain child window filled with one colour, as a window laid over the palette.
HWND CreateCover(HWND parent, RECT at) {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA c = {};
        c.lpfnWndProc = DefWindowProcA;
        c.hInstance = GetModuleHandleA(nullptr);
        c.hbrBackground = CreateSolidBrush(kCover);
        c.lpszClassName = "HexfrontToolCover";
        RegisterClassA(&c);
        registered = true;
    }
    return CreateWindowExA(0, "HexfrontToolCover", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, at.left, at.top,
                           at.right - at.left, at.bottom - at.top, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

void Pump() {
    for (int round = 0; round < 20; ++round) {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
        Sleep(10);
    }
}

class ToolStackingTest : public LoadedGameTest {
protected:
    void SetUp() override {
        LoadedGameTest::SetUp();
        parent.style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
        parent.x = parent.y = 0;
        parent.width = 800;
        parent.height = 600;
        ASSERT_TRUE(parent.Create());
    }
    void TearDown() override {
        state->gameRunning = state->waitingForUser = false;
        if (parent.hwnd) DestroyWindow(parent.hwnd);
        LoadedGameTest::TearDown();
    }
    QMRCToolWindow* OpenTool() {
        auto* tool = new QMRCToolWindow(&parent, *state, host);
        EXPECT_TRUE(tool->Create());
        return tool;
    }
    // The screen's colour at the middles of the palette's top four buttons.
    std::vector<COLORREF> ButtonMiddles(QMRCToolWindow* tool) {
        std::vector<COLORREF> seen;
        HDC screen = GetDC(nullptr);
        for (POINT p : {POINT{44, 16}, POINT{124, 16}, POINT{64, 44}, POINT{44, 68}}) {
            ClientToScreen(tool->hwnd, &p);
            seen.push_back(GetPixel(screen, p.x, p.y));
        }
        ReleaseDC(nullptr, screen);
        return seen;
    }
    // Everything that makes the palette draw: its phase buttons, each enabling, a repaint.
    void Stir(QMRCToolWindow* tool) {
        state->gameRunning = state->waitingForUser = true;
        SendMessageA(tool->hwnd, ToolPhaseButtons, 0, 0);
        SendMessageA(tool->hwnd, ToolDisableAll, 0, 0);
        state->waitingForUser = false;
        SendMessageA(tool->hwnd, WM_TIMER, 1, 0);
        SendMessageA(tool->hwnd, ToolZoomButtons, 0, 0);
        RedrawWindow(tool->hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Pump();
    }

    swCWindow parent{"HexfrontToolStackParent", nullptr, 0};
    QuietToolHost host;
};

TEST_F(ToolStackingTest, AWindowAboveThePaletteKeepsItsButtonsUnder) {
    struct Case {
        const char* what;
        bool coverFirst;
    };
    const Case cases[] = {{"the palette opened first", false}, {"the palette opened under the window", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QMRCToolWindow* tool = nullptr;
        HWND cover = nullptr;
        RECT area = {0, 0, 400, 300};
        if (c.coverFirst) cover = CreateCover(parent.hwnd, area);
        tool = OpenTool();
        ASSERT_NE(nullptr, tool);
        RECT place;
        GetWindowRect(tool->hwnd, &place);
        MapWindowPoints(nullptr, parent.hwnd, reinterpret_cast<POINT*>(&place), 2);
        if (!cover) cover = CreateCover(parent.hwnd, place);
        SetWindowPos(cover, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // The window over the palette is raised as the progress window raises itself.
        SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        UpdateWindow(cover);
        Stir(tool);
        for (COLORREF seen : ButtonMiddles(tool)) EXPECT_EQ(kCover, seen) << std::hex << seen;
        DestroyWindow(tool->hwnd);
        DestroyWindow(cover);
    }
}

}  // namespace
