#include "editor/shell/QMRMECApplication.h"

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <typeinfo>

#include "editor/document/QMRMECDocument.h"
#include "editor/document/QMRMECMasterData.h"
#include "editor/shell/QMRMECMainWindow.h"
#include "editor/shell/QMRMECShellDialogs.h"
#include "framework/swApplication.h"
#include "framework/swError.h"
#include "framework/swPrompt.h"
#include "game/panels/QMRCProductionBar.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCInstanceChecks.h"
#include "gamedata/QMRCGameState.h"
#include "resource.h"

namespace {

// Starts the editor again, with no command line, after a switch between the modes.
void StartAgain() {
    char path[MAX_PATH] = {};
    if (!theApp.GetModulePath(path)) return;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USEPOSITION | STARTF_USESIZE;
    startup.dwXSize = static_cast<DWORD>(GetSystemMetrics(SM_CXSCREEN));
    startup.dwYSize = static_cast<DWORD>(GetSystemMetrics(SM_CYSCREEN));
    PROCESS_INFORMATION process = {};
    if (CreateProcessA(path, nullptr, nullptr, nullptr, FALSE, CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup,
                       &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}

}  // namespace

void QMRMECApplication::Run() {
    if (NamedMutexExists(kWeaponEditorMutexName)) {
        swMessageBox(nullptr, kWeaponEditorRunningText, "中止", MB_OK | MB_SYSTEMMODAL | MB_ICONSTOP);
        return;
    }
    if (NamedMutexExists(QMRMECMainWindow::ClassName)) {
        BringRunningWindowToFront(QMRMECMainWindow::ClassName);
        return;
    }
    HANDLE instanceMutex = CreateMutexA(nullptr, FALSE, QMRMECMainWindow::ClassName);
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    // The master data (terrain, weapons, production types, rules) is the game's; the editor's
    // document edits one scenario over it.
    AskEditorStartModeWhenUnset();
    QMRCGameState* master = new QMRCGameState;
    theApp.document = master;
    // The windows' fonts and pictures, made for the master data; they go after the windows.
    std::unique_ptr<QMRCGamePictures> pictures(new QMRCGamePictures(*master));
    // The placement choice's expand arrow is the production bars' shared picture; it goes
    // whichever way the editor ends.
    struct ArrowRelease {
        ~ArrowRelease() { QMRCProductionBar::ReleaseArrowBitmap(); }
    } arrowRelease;
    try {
        LoadEditorMasterData(*master);
        pictures->Load();
        // The last of the shared pictures: a missing or damaged arrow stops start-up, named.
        QMRCProductionBar::LoadArrowBitmap();
    } catch (const swCError& error) {
        // The master-data loaders tell of a missing file themselves (a plain swCError follows
        // their message); any other failure, a file that cannot be opened or read or a picture
        // that is damaged, is told here, or the editor would end without a word.
        if (typeid(error) != typeid(swCError)) error.Show(nullptr, nullptr);
        theApp.document = nullptr;
        CloseHandle(instanceMutex);
        return;
    }
    if (!IsScreenLargeEnough(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN))) {
        swMessageBox(nullptr, kScreenTooSmallText, "警告", MB_OK | MB_ICONEXCLAMATION);
        theApp.document = nullptr;
        CloseHandle(instanceMutex);
        return;
    }
    master->BuildProducibleWeaponList(0);
    master->SortProducibleWeaponList(0, false);
    try {
        master->clashreelUnits->Load(0, *master);
    } catch (const swCError& error) {
        error.Show(nullptr, nullptr);
    }
    std::unique_ptr<QMRMECDocument> document(new QMRMECDocument(*master));
    theApp.LoadAccelerators(MAKEINTRESOURCEA(IDR_EDITOR_ACCELERATORS));

    QMRMECMainWindow* window = new QMRMECMainWindow(*document);
    theApp.mainWindow = window;
    if (!window->Open()) {
        delete window;  // no window: nothing deletes the object for us
        theApp.mainWindow = nullptr;
    } else {
        const HWND frame = window->hwnd;
        try {
            theApp.Run();  // the frame wrote the settings; the loop's end deletes the master data
        } catch (const swCError& error) {
            error.Show(nullptr, nullptr);
        }
        // A loop left by an error leaves the frame standing: it goes now, and with it the
        // screen-saver switch and the floating windows.
        if (IsWindow(frame)) DestroyWindow(frame);
    }
    theApp.mainWindow = nullptr;
    CloseHandle(instanceMutex);
    const bool restart = QMRCGameState::IsRestartRequested();
    document.reset();
    if (restart) StartAgain();
}
