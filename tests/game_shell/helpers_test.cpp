// The small rules of the shell: dragged windows kept within reach, the screen-size check,
// the phase announcement's switch, the web address check and the screen-saver switch.
#include <gtest/gtest.h>

#include "framework/swSettings.h"
#include "game/shell/QMRCShellDialogs.h"
#include "game/shell/QMRCStartupChecks.h"
#include "game/shell/QMRCWebPages.h"
#include "game/uikit/QMRCFileDialog.h"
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

// Only a start whose whole command line is "restart" (the mode switch's own) skips the
// title; the word typed after the program's name does not.
TEST(StartupChecks, OnlyTheWholeCommandLineRestartSkipsTheTitle) {
    struct Case {
        const char* line;
        bool restart;
    } const cases[] = {
        {"restart", true},
        {"vhgame.exe restart", false},
        {"\"Z:\\game\\vhgame.exe\" restart", false},
        {"restart ", false},
        {"", false},
        {nullptr, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.restart, IsRestartCommandLine(c.line)) << (c.line ? c.line : "(none)");
}

// The open dialog's check of a confirmed name, with a stand-in for the common dialog that
// answers the chosen path: a missing file is named in the game's words, under the dialog's
// caption, and the OK refused; an existing file passes without a word.
std::string gChosenPath;
LRESULT CALLBACK FakeFileBox(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == CDM_GETFILEPATH) {
        lstrcpynA(reinterpret_cast<char*>(lParam), gChosenPath.c_str(), static_cast<int>(wParam));
        return static_cast<LRESULT>(gChosenPath.size() + 1);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(OpenFileHook, AMissingFileIsNamedAndRefusedAnExistingOnePasses) {
    WNDCLASSA c = {};
    c.lpfnWndProc = FakeFileBox;
    c.hInstance = GetModuleHandleA(nullptr);
    c.lpszClassName = "HexfrontFakeFileBox";
    RegisterClassA(&c);
    HWND box = CreateWindowExA(0, c.lpszClassName, "ユーザ定義生産タイプ読込", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               c.hInstance, nullptr);
    ASSERT_NE(nullptr, box);
    HWND dialog = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 1, 1, box, nullptr, c.hInstance, nullptr);
    char module[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    struct Case {
        std::string path;
        bool refused;
    } const cases[] = {{module, false}, {std::string(module) + ".missing.upd", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        PromptAnswers prompts;
        if (c.refused) prompts.Push(IDOK);
        gChosenPath = c.path;
        OFNOTIFYA note = {};
        note.hdr.hwndFrom = box;
        note.hdr.code = CDN_FILEOK;
        EXPECT_EQ(c.refused ? 1u : 0u, OpenFileHookProc(dialog, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&note)));
        ASSERT_EQ(c.refused ? 1u : 0u, prompts.Prompts().size());
        if (c.refused) {
            EXPECT_EQ(c.path + "\nファイルが見つかりません。\n指定したファイル名が正しいかどうか確認してください。",
                      prompts.Prompts()[0].text);
            EXPECT_EQ("ユーザ定義生産タイプ読込", prompts.Prompts()[0].caption);
        }
    }
    DestroyWindow(box);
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
