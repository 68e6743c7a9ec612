// The small rules of the shell: dragged windows kept within reach, the screen-size check,
// the phase announcement's switch, the web address check and the screen-saver switch.
#include <gtest/gtest.h>

#include "framework/swSettings.h"
#include "game/shell/QMRCShellDialogs.h"
#include "game/shell/QMRCStartupChecks.h"
#include "game/shell/QMRCWebPages.h"
#include "game/uikit/QMRCMessageBox.h"
#include "game/uikit/QMRCWorkArea.h"
#include "resource.h"
#include "shell_fixture.h"

namespace {

TEST(ClampToWorkArea, MovesWithoutResizing) {
    const RECT work = {0, 0, 1280, 1000};
    struct Case {
        RECT in, out;
    } cases[] = {
        {{100, 100, 300, 200}, {100, 100, 300, 200}},      // inside: untouched
        {{100, 1200, 300, 1300}, {100, 980, 300, 1080}},   // below: top 20 above the bottom
        {{100, -300, 300, -100}, {100, -180, 300, 20}},    // above: bottom at 20
        {{1500, 100, 1700, 200}, {1260, 100, 1460, 200}},  // right: left 20 from the right
        {{-400, 100, -200, 200}, {-170, 100, 30, 200}},    // left: right edge at 30
    };
    for (const Case& c : cases) {
        RECT r = c.in;
        ClampToWorkArea(r, work);
        EXPECT_TRUE(EqualRect(&r, &c.out)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
}

TEST(StartupChecks, BothSidesOfTheScreenMustBeLargeEnough) {
    EXPECT_FALSE(IsScreenLargeEnough(1024, 480));
    EXPECT_FALSE(IsScreenLargeEnough(640, 768));
    EXPECT_TRUE(IsScreenLargeEnough(800, 600));
}

TEST(WebPages, OnlyPlainWebAddressesAreOpened) {
    EXPECT_TRUE(IsWebAddress("https://example.org/hexfront/"));
    EXPECT_TRUE(IsWebAddress("http://example.org"));
    for (const char* bad : {"", "C:\\Windows\\system32\\calc.exe", "file:///C:/x.html", "https://a b",
                            "https://x\" -evil", "javascript:alert(1)", "https://"})
        EXPECT_FALSE(IsWebAddress(bad)) << bad;
}

class ShellDialogTest : public ShellTest {};

TEST_F(ShellDialogTest, CheckingAndUncheckingTheAnnouncementSwitchLeavesItOn) {
    swCSettings("FaseSupply").WriteBool(true);
    prompts.Push([](const swCPromptRequest& request) {
        HWND box = GetDlgItem(request.dialog, IDC_ANNOUNCE_HIDE);
        SendMessageA(box, BM_CLICK, 0, 0);
        EXPECT_FALSE(swCSettings("FaseSupply").ReadBool(true));  // written at once
        SendMessageA(box, BM_CLICK, 0, 0);
        return 1;
    });
    QMRCPhaseAnnounceDialog(nullptr, 3).ShowModal();
    EXPECT_TRUE(swCSettings("FaseSupply").ReadBool(false));
    EXPECT_STREQ("補給フェイズ", QMRCPhaseAnnounceDialog::Caption(3));
    EXPECT_STREQ("", QMRCPhaseAnnounceDialog::Text(7));
}

TEST_F(ShellDialogTest, MessageBoxesPauseHoverInformationAndRestoreIt) {
    for (bool before : {true, false}) {
        state->inputAllowed = before;
        prompts.Push([&](const swCPromptRequest&) {
            EXPECT_FALSE(state->inputAllowed);
            return IDOK;
        });
        ShowMessageBox(nullptr, "x", "y", MB_OK);
        EXPECT_EQ(before, state->inputAllowed);
    }
}

TEST_F(ShellDialogTest, AboutDialogNamesTheProductVersionAndNotice) {
    OpenMainWindow();
    std::string texts;
    prompts.Push([&](const swCPromptRequest& request) {
        char buffer[256];
        for (int id : {IDC_ABOUT_NAME, IDC_ABOUT_VERSION, IDC_ABOUT_NOTICE}) {
            GetDlgItemTextA(request.dialog, id, buffer, sizeof buffer);
            texts += buffer;
            texts += "|";
        }
        return 0;
    });
    SendMessageA(mainHwnd, WM_COMMAND, IDM_ABOUT, 0);
    EXPECT_EQ("Hexfront|Version 1.02|作者たちによるフリーソフトウェアです。|", texts);
}

TEST_F(ShellDialogTest, TheScreenSaverSwitchComesBackWhenTheWindowGoes) {
    for (BOOL before : {TRUE, FALSE}) {
        SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, before, nullptr, 0);
        OpenMainWindow();
        BOOL during = TRUE;
        SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &during, 0);
        EXPECT_FALSE(during);
        DestroyWindow(mainHwnd);
        mainHwnd = nullptr;
        BOOL after = !before;
        SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &after, 0);
        EXPECT_EQ(before, after);
    }
}

}  // namespace
