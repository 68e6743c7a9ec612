// The troop command window on its own: where it opens, what a missing face picture does,
// and what its presses and right clicks hand on.
#include <gtest/gtest.h>

#include <vector>

#include "framework/swSettings.h"
#include "game/panels/QMRCTroopCommandWindow.h"
#include "game_mapview/map_view_fixture.h"
#include "support/prompt_answers.h"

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

}  // namespace
