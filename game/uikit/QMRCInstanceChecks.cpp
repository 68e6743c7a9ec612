#include "game/uikit/QMRCInstanceChecks.h"

const char* const kWeaponEditorMutexName = "QMRV2WE_MAINWINDOW_CNAME";

const char* const kWeaponEditorRunningText =
    "ゲーム、マップエディタは、兵器エディタと同時に起動する事は出来ません。\n"
    "兵器エディタを終了させてから、再起動してください。";
const char* const kScreenTooSmallText =
    "このゲームの実行に必要な画面サイズは、800×600以上です。\n"
    "画面サイズを800×600以上に変更してこのゲームを起動してください。";

bool NamedMutexExists(const char* name) {
    HANDLE mutex = OpenMutexA(MUTEX_ALL_ACCESS, FALSE, name);
    if (!mutex) return false;
    ReleaseMutex(mutex);
    CloseHandle(mutex);
    return true;
}

bool BringRunningWindowToFront(const char* className) {
    HWND window = FindWindowA(className, nullptr);
    if (!window) return false;
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
    return true;
}

bool IsScreenLargeEnough(int width, int height) { return width >= 800 && height >= 600; }
