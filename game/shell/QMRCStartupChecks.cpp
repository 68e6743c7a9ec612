#include "game/shell/QMRCStartupChecks.h"

#include <ddraw.h>

#include <cstring>

#include "game/shell/QMRCMainWindow.h"

const char* const kGameMutexName = "VH2004_MAINWINDOW_CNAME";

const char* const kDirectXTooOldText = "DirectXのバージョンを新しくしてください。";

bool IsRestartCommandLine(const char* wholeCommandLine) {
    return wholeCommandLine && std::strcmp(wholeCommandLine, "restart") == 0;
}

bool BringRunningGameToFront() { return BringRunningWindowToFront(QMRCMainWindow::ClassName); }

void GetDirectXVersion(DWORD& version, DWORD& platform) {
    version = 0;
    platform = 0;
    OSVERSIONINFOA os = {};
    os.dwOSVersionInfoSize = sizeof os;
    if (!GetVersionExA(&os)) return;
    platform = os.dwPlatformId == VER_PLATFORM_WIN32_NT ? 2 : 1;
    if (platform == 2 && os.dwMajorVersion < 4) {
        platform = 0;
        return;
    }
    if (platform == 2 && os.dwMajorVersion == 4) {
        version = 0x200;
        if (HMODULE input = LoadLibraryA("DINPUT.DLL")) {
            if (GetProcAddress(input, "DirectInputCreateA")) version = 0x300;
            FreeLibrary(input);
        }
        return;
    }
    // DirectX 6 brought the IDirectDrawSurface4 generation: that is what the game needs.
    HMODULE library = LoadLibraryA("DDRAW.DLL");
    if (!library) {
        platform = 0;
        return;
    }
    typedef HRESULT(WINAPI * Create)(GUID*, LPDIRECTDRAW*, IUnknown*);
    Create create = reinterpret_cast<Create>(reinterpret_cast<void*>(GetProcAddress(library, "DirectDrawCreate")));
    IDirectDraw* draw = nullptr;
    if (!create || FAILED(create(nullptr, &draw, nullptr)) || !draw) {
        platform = 0;
        FreeLibrary(library);
        return;
    }
    version = 0x100;
    IDirectDraw2* draw2 = nullptr;
    if (SUCCEEDED(draw->QueryInterface(IID_IDirectDraw2, reinterpret_cast<void**>(&draw2))) && draw2) {
        draw2->Release();
        version = 0x300;
        if (SUCCEEDED(draw->SetCooperativeLevel(nullptr, DDSCL_NORMAL))) {
            DDSURFACEDESC desc = {};
            desc.dwSize = sizeof desc;
            desc.dwFlags = DDSD_CAPS;
            desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
            IDirectDrawSurface* surface = nullptr;
            if (SUCCEEDED(draw->CreateSurface(&desc, &surface, nullptr)) && surface) {
                IDirectDrawSurface3* surface3 = nullptr;
                if (SUCCEEDED(surface->QueryInterface(IID_IDirectDrawSurface3, reinterpret_cast<void**>(&surface3)))) {
                    surface3->Release();
                    version = 0x500;
                    IDirectDrawSurface4* surface4 = nullptr;
                    if (SUCCEEDED(surface->QueryInterface(IID_IDirectDrawSurface4,
                                                          reinterpret_cast<void**>(&surface4)))) {
                        surface4->Release();
                        version = 0x600;
                    }
                }
                surface->Release();
            } else {
                version = 0;
            }
        } else {
            version = 0;
        }
    }
    draw->Release();
    FreeLibrary(library);
}
