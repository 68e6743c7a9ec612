#include "game/shell/QMRCApplication.h"

#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>

#include "framework/swApplication.h"
#include "framework/swError.h"
#include "framework/swPrompt.h"
#include "game/panels/QMRCProductionBar.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/shell/QMRCStartupChecks.h"
#include "game/rules/gamestate/QMRCPlayState.h"
#include "resource.h"

namespace {

// Starts this program again with exactly "restart" as its command line.
void StartAgainInOtherMode() {
    char path[MAX_PATH] = {};
    if (!GetModuleFileNameA(nullptr, path, MAX_PATH)) return;
    char commandLine[] = "restart";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USEPOSITION | STARTF_USESIZE;
    startup.dwX = 0;
    startup.dwY = 0;
    startup.dwXSize = static_cast<DWORD>(GetSystemMetrics(SM_CXSCREEN));
    startup.dwYSize = static_cast<DWORD>(GetSystemMetrics(SM_CYSCREEN));
    PROCESS_INFORMATION process = {};
    if (CreateProcessA(path, commandLine, nullptr, nullptr, FALSE, CREATE_NEW_PROCESS_GROUP, nullptr, nullptr,
                       &startup, &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}

}  // namespace

void QMRCApplication::Run() {
    if (NamedMutexExists(kWeaponEditorMutexName)) {
        swMessageBox(nullptr, kWeaponEditorRunningText, "中止", MB_OK | MB_SYSTEMMODAL | MB_ICONSTOP);
        return;
    }
    if (NamedMutexExists(kGameMutexName)) {
        BringRunningGameToFront();
        return;
    }
    HANDLE instanceMutex = CreateMutexA(nullptr, FALSE, kGameMutexName);
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    QMRCPlayState* state = new QMRCPlayState;
    theApp.document = state;
    // The windows' fonts and pictures, made for this game state; they go after its windows.
    std::unique_ptr<QMRCGamePictures> pictures(new QMRCGamePictures(*state));
    try {
        state->Initialize();
        pictures->Load();
        // The chooser arrow that every production bar shares, the last of the shared pictures.
        QMRCProductionBar::LoadArrowBitmap();
    } catch (const swCError& error) {
        // The master-data loaders tell of a missing file themselves (a plain swCError follows
        // their message); any other failure, a file that cannot be opened or read or a picture
        // that is damaged, is told here, or the program would end without a word.
        if (typeid(error) != typeid(swCError)) error.Show(nullptr, nullptr);
        theApp.document = nullptr;
        // Nothing was played: the settings are not written back.
        CloseHandle(instanceMutex);
        return;
    }
    state->BuildProducibleWeaponList(0);
    state->SortProducibleWeaponList(0, false);

    DWORD version = 0, platform = 0;
    GetDirectXVersion(version, platform);
    bool refused = false;
    if (version < 0x600) {
        swMessageBox(nullptr, kDirectXTooOldText, "警告", MB_OK | MB_ICONEXCLAMATION);
        refused = true;
    } else if (!IsScreenLargeEnough(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN))) {
        swMessageBox(nullptr, kScreenTooSmallText, "警告", MB_OK | MB_ICONEXCLAMATION);
        refused = true;
    }
    if (refused) {
        // The game state is left as it is, so that its settings are not written back.
        theApp.document = nullptr;
        CloseHandle(instanceMutex);
        return;
    }
    try {
        state->clashreelUnits->Load(0, *state);
    } catch (const swCError& error) {
        error.Show(nullptr, nullptr);
    }
    theApp.LoadAccelerators(MAKEINTRESOURCEA(IDR_ACCELERATORS));

    QMRCMainWindow* window = new QMRCMainWindow(*state);
    theApp.mainWindow = window;
    const bool restart = IsRestartCommandLine(GetCommandLineA());
    if (!window->Create(restart)) {
        // No window: the object is not self-deleting through a window; end here.
        delete window;
        theApp.mainWindow = nullptr;
    } else {
        try {
            theApp.Run();
        } catch (const swCError& error) {
            error.Show(nullptr, nullptr);
        }
    }
    theApp.mainWindow = nullptr;
    QMRCProductionBar::ReleaseArrowBitmap();  // production bar
    CloseHandle(instanceMutex);
    if (QMRCGameState::IsRestartRequested()) StartAgainInOtherMode();
}
