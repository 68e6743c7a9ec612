#include "framework/swApplication.h"

#include <cstdlib>
#include <new>

#include "framework/swDialog.h"
#include "framework/swPrompt.h"

swCApplication theApp;

const char* const swWindowLookupMutexName = "ZUR_MUT_GETWIN";

swCApplication::swCApplication() {
    windowLookupMutex_ = CreateMutexA(nullptr, FALSE, swWindowLookupMutexName);
}

swCApplication::~swCApplication() {
    delete document;
    document = nullptr;
    if (windowLookupMutex_) CloseHandle(windowLookupMutex_);
}

void swCApplication::Init(HINSTANCE inst, HINSTANCE previous, LPSTR cmdLine, int show) {
    instance = inst;
    previousInstance = previous;
    commandLine = cmdLine;
    showCommand = show;
    document = nullptr;
    accelerators = nullptr;
    std::set_new_handler(&swCApplication::NewHandler);
    SeedRandom();
}

void swCApplication::Run() {
    MSG msg;
    for (;;) {
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) break;
        if (got == -1) continue;
        if (accelerators && mainWindow && mainWindow->hwnd &&
            TranslateAcceleratorA(mainWindow->hwnd, accelerators, &msg))
            continue;
        bool taken = false;
        for (swCDialog* d = modelessChain; d; d = d->nextModeless) {
            if (d->hwnd && IsWindow(d->hwnd) && IsDialogMessageA(d->hwnd, &msg)) {
                taken = true;
                break;
            }
        }
        if (taken) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    exitCode = static_cast<int>(msg.wParam);
    delete document;
    document = nullptr;
}

void swCApplication::AddModelessDialog(swCDialog* dialog) {
    dialog->nextModeless = modelessChain;
    modelessChain = dialog;
}

void swCApplication::RemoveModelessDialog(swCDialog* dialog) {
    for (swCDialog** link = &modelessChain; *link; link = &(*link)->nextModeless) {
        if (*link == dialog) {
            *link = dialog->nextModeless;
            dialog->nextModeless = nullptr;
            return;
        }
    }
}

void swCApplication::SetCursor(HCURSOR c) {
    cursor = c;
    ::SetCursor(c);
}

void swCApplication::SetWaitCursor() { SetCursor(::LoadCursor(nullptr, IDC_WAIT)); }

HACCEL swCApplication::LoadAccelerators(LPCSTR resourceName) {
    accelerators = ::LoadAcceleratorsA(instance, resourceName);
    return accelerators;
}

int swCApplication::GetModulePath(char* path) {
    DWORD n = GetModuleFileNameA(instance, path, MAX_PATH - 1);
    path[n] = '\0';
    return static_cast<int>(n);
}

HWND swCApplication::MessageOwner() const {
    const HWND main = mainWindow ? mainWindow->hwnd : nullptr;
    if (!main || !IsWindow(main)) return nullptr;
    return GetWindowThreadProcessId(main, nullptr) == GetCurrentThreadId() ? main : nullptr;
}

void swCApplication::GetModuleFolder(char* folder) {
    char path[MAX_PATH];
    char drive[_MAX_DRIVE];
    char dir[_MAX_DIR];
    GetModulePath(path);
    _splitpath(path, drive, dir, nullptr, nullptr);
    lstrcpynA(folder, drive, MAX_PATH);
    lstrcpynA(folder + lstrlenA(folder), dir, MAX_PATH - lstrlenA(folder));
}

int swCApplication::OnOutOfMemory(size_t) {
    int answer = swMessageBox(nullptr,
                              "メモリが足りません。\nいくつかのアプリケーションを終了するか、\n"
                              "このプログラムの実行をキャンセルしてください。",
                              nullptr, MB_TASKMODAL | MB_RETRYCANCEL);
    if (answer == IDRETRY) return 1;
    ExitProcess(static_cast<UINT>(-1));
}

void swCApplication::NewHandler() {
    OnOutOfMemory(0);  // returns only when the allocation is to be tried again
}

// Random numbers --------------------------------------------------------------------------

namespace {
thread_local unsigned int randomState = 1;
}

void SeedRandom(unsigned int seed) { randomState = seed; }

void SeedRandom() { SeedRandom(GetTickCount()); }

int RandomRange(int a, int b) {
    randomState = randomState * 214013u + 2531011u;
    unsigned int value = (randomState >> 16) & 0x7FFF;
    unsigned int n = static_cast<unsigned int>(b) - static_cast<unsigned int>(a) + 1u;
    if (n == 0) n = 65535;  // b = a - 1
    return a + static_cast<int>(value % n);
}

void RandomLowBytes(uint8_t* out, int n) {
    unsigned int state = randomState;
    for (int i = 0; i < n; ++i) {
        state = state * 214013u + 2531011u;
        out[i] = static_cast<uint8_t>(state >> 16);  // the low byte of the 15-bit value
    }
    randomState = state;
}

int swProgramEntry(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show,
                   void (*run)()) {
    theApp.Init(instance, previous, commandLine, show);
    run();
    return theApp.exitCode;
}
