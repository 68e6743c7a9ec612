// The real program refuses to start beside the weapon editor, with its message.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "game/shell/QMRCStartupChecks.h"
#include "support/game_folder.h"

namespace {

struct MessageBoxFound {
    HWND window = nullptr;
};

BOOL CALLBACK FindStopBox(HWND window, LPARAM param) {
    char caption[32] = {};
    GetWindowTextA(window, caption, sizeof caption);
    if (std::string(caption) == "中止") {
        reinterpret_cast<MessageBoxFound*>(param)->window = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK CollectText(HWND child, LPARAM param) {
    char text[512] = {};
    GetWindowTextA(child, text, sizeof text);
    *reinterpret_cast<std::string*>(param) += text;
    return TRUE;
}

TEST(Startup, TheGameRefusesToStartWhileTheWeaponEditorRuns) {
    HANDLE editor = CreateMutexA(nullptr, FALSE, kWeaponEditorMutexName);
    ASSERT_NE(nullptr, editor);
    std::string program = GameFolder() + "vhgame.exe";
    std::string commandLine = "\"" + program + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                               GameFolder().c_str(), &startup, &process))
        << program;
    MessageBoxFound found;
    for (int i = 0; i < 300 && !found.window; ++i) {
        Sleep(100);
        EnumWindows(FindStopBox, reinterpret_cast<LPARAM>(&found));
    }
    ASSERT_NE(nullptr, found.window) << "no stop message";
    std::string text;
    EnumChildWindows(found.window, CollectText, reinterpret_cast<LPARAM>(&text));
    char message[512] = {};
    SendDlgItemMessageA(found.window, 0xFFFF, WM_GETTEXT, sizeof message, reinterpret_cast<LPARAM>(message));
    text += message;
    EXPECT_NE(std::string::npos, text.find("兵器エディタを終了させてから、再起動してください。")) << text;
    PostMessageA(found.window, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.hProcess, 10000));
    if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(editor);
}

}  // namespace
