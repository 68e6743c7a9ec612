// The real editor started from the game folder: it opens its main window (after the
// start-up mode question when no mode was chosen yet), a second start only brings that
// window forward and ends, and closing the window ends the program cleanly.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "editor/shell/QMRMECMainWindow.h"
#include "support/game_folder.h"
#include "support/startup_folder.h"

namespace {

struct Found {
    DWORD processId = 0;
    HWND mainWindow = nullptr;
    HWND modeQuestion = nullptr;
    std::string captions;  // every window of the process, to tell what it showed instead
};

BOOL CALLBACK Look(HWND window, LPARAM param) {
    Found* found = reinterpret_cast<Found*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != found->processId || !IsWindowVisible(window)) return TRUE;
    char name[64] = {}, caption[256] = {};
    GetClassNameA(window, name, sizeof name);
    GetWindowTextA(window, caption, sizeof caption);
    found->captions += std::string("[") + name + "] " + caption + "\n";
    if (std::string(name) == QMRMECMainWindow::ClassName) found->mainWindow = window;
    if (std::string(caption) == "設定確認") found->modeQuestion = window;
    return TRUE;
}

bool Start(PROCESS_INFORMATION& process) {
    std::string program = GameFolder() + "vhedit.exe";
    std::string commandLine = "\"" + program + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    return CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                          GameFolder().c_str(), &startup, &process) != FALSE;
}

// Waits for the process to end while this thread keeps answering its own windows' messages:
// the editor started from here sends to the top-level windows of other programs (activation,
// bringing a window forward), and a test thread that only blocked would hold it up.
bool EndsWithin(HANDLE process, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    for (;;) {
        const DWORD spent = GetTickCount() - start;
        if (spent >= milliseconds) return WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
        const DWORD woke = MsgWaitForMultipleObjects(1, &process, FALSE, milliseconds - spent, QS_ALLINPUT);
        if (woke == WAIT_OBJECT_0) return true;
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

void Close(PROCESS_INFORMATION& process) {
    if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

TEST(EditorProgram, OpensItsWindowRefusesASecondCopyAndEndsWhenClosed) {
    PROCESS_INFORMATION first = {};
    ASSERT_TRUE(Start(first));
    Found found;
    found.processId = first.dwProcessId;
    // Wine under an emulator starts slowly: wait generously for the window itself.
    for (int i = 0; i < 1800 && !found.mainWindow; ++i) {
        if (EndsWithin(first.hProcess, 100)) break;  // ended early
        found = Found();
        found.processId = first.dwProcessId;
        EnumWindows(Look, reinterpret_cast<LPARAM>(&found));
        if (found.modeQuestion && !found.mainWindow)
            PostMessageA(found.modeQuestion, WM_COMMAND, MAKEWPARAM(1024, BN_CLICKED), 0);  // normal mode
    }
    ASSERT_NE(nullptr, found.mainWindow) << "no main window; the program showed:\n" << found.captions;
    char title[256] = {};
    GetWindowTextA(found.mainWindow, title, sizeof title);
    EXPECT_EQ(0, std::string(title).find(QMRMECMainWindow::ProductTitle)) << title;

    PROCESS_INFORMATION second = {};
    ASSERT_TRUE(Start(second));
    EXPECT_TRUE(EndsWithin(second.hProcess, 120000)) << "the second copy did not end";
    DWORD secondExit = 1;
    GetExitCodeProcess(second.hProcess, &secondExit);
    EXPECT_EQ(0u, secondExit);
    Close(second);
    EXPECT_TRUE(IsWindow(found.mainWindow));

    // A fresh map counts as saved: closing asks nothing.
    PostMessageA(found.mainWindow, WM_CLOSE, 0, 0);
    EXPECT_TRUE(EndsWithin(first.hProcess, 120000)) << "the editor did not end";
    DWORD exitCode = 1;
    GetExitCodeProcess(first.hProcess, &exitCode);
    EXPECT_EQ(0u, exitCode);
    Close(first);
}

// As the game, the editor says which file stopped its start-up before it ends: a terrain file
// it cannot open, a shared picture missing or damaged; without a word the author would see
// nothing happen.
class EditorStartupFailureTest : public ::testing::TestWithParam<StartupFailure> {};

TEST_P(EditorStartupFailureTest, TheEditorSaysWhichFileStoppedItBeforeItEnds) {
    StartupFolder folder("vhedit.exe", "vhedit.ini");
    ExpectStartupFailureTold(folder, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EditorProgram, EditorStartupFailureTest, ::testing::ValuesIn(kStartupFailures),
                         [](const ::testing::TestParamInfo<StartupFailure>& info) {
                             return std::string(info.param.name);
                         });

// The placement choice's expand arrow is the production bars' picture, loaded with the others
// when the editor starts: without it the editor does not start either, and says why.
INSTANTIATE_TEST_SUITE_P(EditorChooserArrow, EditorStartupFailureTest, ::testing::ValuesIn(kChooserArrowFailures),
                         [](const ::testing::TestParamInfo<StartupFailure>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
