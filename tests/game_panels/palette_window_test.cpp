// The troop command window on its own: where it opens, what a missing face picture does,
// and what its presses and right clicks hand on.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "framework/swBitmap.h"
#include "framework/swSettings.h"
#include "framework/swStripButton.h"
#include "game/panels/QMRCTroopCommandWindow.h"
#include "game_mapview/map_view_fixture.h"
#include "support/prompt_answers.h"
#include "support/real_mouse.h"

namespace {

class RecordingSink : public QMRCTroopCommandSink {
public:
    void SendTroopCommand(CommandKind kind) override { sent.push_back(kind); }
    void EndTroopAction() override { sent.push_back(kCommandEndAction); }
    std::vector<int> sent;
};

const char* const kLeftKey = "QMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosLeft";
const char* const kTopKey = "QMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosTop";

void ForgetPlacement() {
    const std::string ini = swCSettings::IniPath();
    for (const char* key : {kLeftKey, kTopKey}) WritePrivateProfileStringA("WindowInfo", key, nullptr, ini.c_str());
}

// On the game's master data: the buttons' pictures come from the game folder.
class PaletteTest : public LoadedGameTest {
protected:
    void SetUp() override {
        LoadedGameTest::SetUp();
        ForgetPlacement();
    }
    void TearDown() override {
        if (window && IsWindow(window)) DestroyWindow(window);
        ForgetPlacement();
        LoadedGameTest::TearDown();
    }
    QMRCTroopCommandWindow* Open(POINT at, bool fixed, const char* background = nullptr) {
        QMRCTroopCommandOffer offer;
        offer.mask = CommandMask(1) << kCommandAttack | CommandMask(1) << kCommandEndAction;
        palette = QMRCTroopCommandWindow::Open(&owner.window, sink, at, offer, fixed, background);
        window = palette ? palette->hwnd : nullptr;
        return palette;
    }
    // The owner holds the activation, as the main window does while the user plays.
    void ActivateOwner() {
        SetForegroundWindow(owner.window.hwnd);
        SetActiveWindow(owner.window.hwnd);
        TakeMessages();
    }
    static void TakeMessages() {
        for (DWORD start = GetTickCount(); GetTickCount() - start < 300;) {
            MSG m;
            while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
            Sleep(10);
        }
    }
    POINT ScreenPoint(int x, int y) const {
        POINT p = {x, y};
        ClientToScreen(palette->hwnd, &p);
        return p;
    }
    RECT ScreenRect() const {
        RECT r;
        GetWindowRect(palette->hwnd, &r);
        return r;
    }

    PlainWindow owner{400, 300};
    RecordingSink sink;
    QMRCTroopCommandWindow* palette = nullptr;  // self-owned: gone with its window
    HWND window = nullptr;
};

TEST_F(PaletteTest, OpensWhereAskedOrWhereTheUserLeftIt) {
    ASSERT_NE(nullptr, Open(POINT{40, 30}, false));
    EXPECT_EQ(40, ScreenRect().left);
    EXPECT_EQ(30, ScreenRect().top);
    RECT client;
    GetClientRect(palette->hwnd, &client);
    EXPECT_EQ(kCommandPaletteWidth, client.right);
    EXPECT_EQ(kCommandPaletteHeight, client.bottom);
    // Moved by the user, closed: the place is kept (and used only with the fixed place).
    SetWindowPos(palette->hwnd, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    DestroyWindow(palette->hwnd);
    // With the fixed place it opens where it was left.
    ASSERT_NE(nullptr, Open(POINT{40, 30}, true));
    EXPECT_EQ(300, ScreenRect().left);
    EXPECT_EQ(200, ScreenRect().top);
    DestroyWindow(palette->hwnd);
    // Fixed, but nothing saved yet: where asked.
    ForgetPlacement();
    ASSERT_NE(nullptr, Open(POINT{50, 60}, true));
    EXPECT_EQ(50, ScreenRect().left);
    EXPECT_EQ(60, ScreenRect().top);
}

// The palette's own erase (when it appears) and its own paint already put every button waiting
// for its paint on the screen, as the button draws itself: the buttons' paints come long after
// the palette's under its shadow region, and their places were blank boxes meanwhile.
TEST_F(PaletteTest, ItsEraseAndPaintDrawTheButtonsStillWaitingForTheirs) {
    ASSERT_NE(nullptr, Open(POINT{10, 10}, false));
    TakeMessages();
    const COLORREF marker = RGB(255, 0, 255);
    const struct {
        const char* what;
        UINT invalidate, update;
    } cases[] = {
        {"erase alone", RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN, RDW_ERASENOW | RDW_NOCHILDREN},
        {"paint alone", RDW_INVALIDATE | RDW_ALLCHILDREN, RDW_UPDATENOW | RDW_NOCHILDREN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HDC whole = GetDCEx(palette->hwnd, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);  // buttons included
        ASSERT_NE(nullptr, whole);
        // Everything waits for its paint, and the screen under it is blank.
        RedrawWindow(palette->hwnd, nullptr, nullptr, c.invalidate);
        RECT all = {0, 0, kCommandPaletteWidth, kCommandPaletteHeight};
        HBRUSH markerBrush = CreateSolidBrush(marker);
        FillRect(whole, &all, markerBrush);
        DeleteObject(markerBrush);
        // Only the palette erases or paints.
        RedrawWindow(palette->hwnd, nullptr, nullptr, c.update);
        HDC faceDc = CreateCompatibleDC(whole);
        int checked = 0;
        for (const QMRCCommandButtonSpec& spec : palette->Buttons()) {
            SCOPED_TRACE(spec.caption);
            HWND buttonWindow = GetDlgItem(palette->hwnd, spec.id);
            const swCStripButton* button = dynamic_cast<const swCStripButton*>(swCWindow::FromHandle(buttonWindow));
            ASSERT_NE(nullptr, button);
            EXPECT_FALSE(GetUpdateRect(buttonWindow, nullptr, FALSE)) << "no paint of its own left to wait for";
            swCBitmap* face = spec.enabled ? button->NormalImage() : button->DisabledImage();
            ASSERT_NE(nullptr, face);
            const SIZE size = face->GetSize();
            HGDIOBJ oldFace = SelectObject(faceDc, face->Handle());
            for (POINT at : {POINT{1, 1}, POINT{size.cx / 2, size.cy / 2}, POINT{size.cx - 2, size.cy - 2}}) {
                const COLORREF shown = GetPixel(whole, spec.x + at.x, spec.y + at.y);
                EXPECT_NE(marker, shown) << "at " << at.x << "," << at.y;
                EXPECT_EQ(GetPixel(faceDc, at.x, at.y), shown) << "at " << at.x << "," << at.y;
                ++checked;
            }
            SelectObject(faceDc, oldFace);
        }
        EXPECT_GE(checked, 6);
        DeleteDC(faceDc);
        ReleaseDC(palette->hwnd, whole);
        TakeMessages();
    }
}

TEST_F(PaletteTest, AMissingFaceIsReportedAndTheButtonsStillWork) {
    prompts.Push(IDOK);
    ASSERT_NE(nullptr, Open(POINT{10, 10}, false, "no_such_face.bmp"));
    ASSERT_EQ(1u, prompts.Prompts().size());
    EXPECT_EQ(swPromptMessageBox, prompts.Prompts()[0].kind);
    HWND attack = GetDlgItem(palette->hwnd, kButtonAttack);
    ASSERT_NE(nullptr, attack);
    EXPECT_TRUE(IsWindowEnabled(attack));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(palette->hwnd, kButtonFire)));
    SendMessageA(palette->hwnd, WM_COMMAND, MAKEWPARAM(kButtonAttack, BN_CLICKED), reinterpret_cast<LPARAM>(attack));
    EXPECT_EQ((std::vector<int>{kCommandAttack}), sink.sent);
}

TEST_F(PaletteTest, RightClicksAndClosingCancelAndEndActionEndsTheAction) {
    ASSERT_NE(nullptr, Open(POINT{10, 10}, false));
    HWND end = GetDlgItem(palette->hwnd, kButtonEndAction);
    SendMessageA(palette->hwnd, WM_COMMAND, MAKEWPARAM(kButtonEndAction, BN_CLICKED), reinterpret_cast<LPARAM>(end));
    SendMessageA(palette->hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3, 3));  // on the face
    SendMessageA(palette->hwnd, WM_NCRBUTTONDOWN, HTCAPTION, MAKELPARAM(3, 3));
    SendMessageA(palette->hwnd, WM_PARENTNOTIFY, WM_RBUTTONDOWN, MAKELPARAM(40, 14));  // on a button
    SendMessageA(palette->hwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ((std::vector<int>{kCommandEndAction, kCommandNoCommand, kCommandNoCommand, kCommandNoCommand,
                                kCommandNoCommand}),
              sink.sent);
    EXPECT_TRUE(IsWindow(palette->hwnd)) << "closing is the map window's decision";
    EXPECT_EQ(HTCAPTION, SendMessageA(palette->hwnd, WM_NCHITTEST, 0, MAKELPARAM(ScreenRect().left + 3, ScreenRect().top + 3)))
        << "the whole face drags it";
}

// The palette floats beside the map without ever taking the activation from the main window:
// a click on its face or on a greyed button (which hands the click to the face) leaves the
// main window active, and the face still drags the palette.
TEST_F(PaletteTest, ClicksOnItNeverTakeTheActivationAndItsFaceDragsIt) {
    ASSERT_NE(nullptr, Open(POINT{40, 30}, false));
    ActivateOwner();
    ASSERT_EQ(owner.window.hwnd, GetActiveWindow());
    ASSERT_FALSE(IsWindowEnabled(GetDlgItem(palette->hwnd, kButtonFire)));
    const struct {
        const char* what;
        POINT at;
    } clicks[] = {{"a greyed button", {60 + 12, 12 + 12}}, {"the face", {4, 4}}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.what);
        ClickWithTheMouse(ScreenPoint(click.at.x, click.at.y));
        TakeMessages();
        EXPECT_EQ(owner.window.hwnd, GetActiveWindow());
        EXPECT_EQ(owner.window.hwnd, GetForegroundWindow());
        EXPECT_EQ(nullptr, GetCapture()) << "no move loop left running";
    }
    EXPECT_TRUE(sink.sent.empty()) << "a greyed button gives no command";

    // A drag on the face moves the palette by as much as the pointer, still without activating it.
    const RECT before = ScreenRect();
    const POINT from = ScreenPoint(4, 120);  // away from the last click: no double click
    const POINT to = {from.x + 50, from.y + 40};
    // The pointer moves while the button is held, as a hand does: from another thread, once
    // this one is in the move.
    auto mouse = [](POINT at, DWORD action) {
        const int w = GetSystemMetrics(SM_CXSCREEN) - 1, h = GetSystemMetrics(SM_CYSCREEN) - 1;
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dx = at.x * 65535 / w;
        input.mi.dy = at.y * 65535 / h;
        input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | action;
        SendInput(1, &input, sizeof(INPUT));
    };
    mouse(from, MOUSEEVENTF_MOVE);
    mouse(from, MOUSEEVENTF_LEFTDOWN);
    std::thread hand([&] {
        Sleep(300);
        mouse(POINT{from.x + 25, from.y + 20}, MOUSEEVENTF_MOVE);
        Sleep(100);
        mouse(to, MOUSEEVENTF_MOVE);
        Sleep(100);
        mouse(to, MOUSEEVENTF_LEFTUP);
    });
    TakeMessages();
    hand.join();
    EXPECT_EQ(before.left + 50, ScreenRect().left);
    EXPECT_EQ(before.top + 40, ScreenRect().top);
    EXPECT_EQ(owner.window.hwnd, GetActiveWindow());
}

}  // namespace
