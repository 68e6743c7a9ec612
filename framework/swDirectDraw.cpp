#include "framework/swDirectDraw.h"

#include "framework/swDirectDrawScreen.h"
#include "framework/swError.h"
#include "framework/swSurface.h"
#include "framework/swWindow.h"

namespace {
bool forceFallback = false;
}

void swCDirectDraw::ForceFallback(bool on) { forceFallback = on; }

swCDirectDraw::swCDirectDraw(swCWindow* window, bool emulation)
    : window_(window), emulation_(emulation) {
    comInitialised_ = SUCCEEDED(CoInitialize(nullptr));
    try {
        Init(window);
    } catch (...) {
        if (comInitialised_) CoUninitialize();
        throw;
    }
}

swCDirectDraw::~swCDirectDraw() {
    ReleaseAll();
    if (comInitialised_) CoUninitialize();
}

void swCDirectDraw::Init(swCWindow* window) {
    if (forceFallback) return;
    void* object = nullptr;
    const DWORD context = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER;
    CoCreateInstance(CLSID_DirectDraw, nullptr, context, IID_IDirectDraw7, &object);
    if (!object) throw swCDirectDrawError(0);
    directDraw_ = static_cast<IDirectDraw7*>(object);
    if (emulation_) {
        if (directDraw_->Initialize(reinterpret_cast<GUID*>(DDCREATE_EMULATIONONLY)) == E_FAIL)
            directDraw_->Initialize(nullptr);
    } else {
        directDraw_->Initialize(nullptr);
    }
    if (directDraw_->SetCooperativeLevel(window ? window->hwnd : nullptr, DDSCL_NORMAL) != DD_OK) {
        directDraw_->Release();
        directDraw_ = nullptr;
        throw swCDirectDrawError(0);
    }
}

void swCDirectDraw::ReleaseAll() {
    for (swCScreen* screen : screens_) delete screen;
    screens_.clear();
    for (swCSurface* surface : surfaces_) delete surface;
    surfaces_.clear();
    if (directDraw_) directDraw_->Release();
    directDraw_ = nullptr;
}

void swCDirectDraw::AddScreen(swCWindow* window, int tag, int width, int height, int backWidth,
                              int backHeight) {
    if (backWidth == -1) backWidth = width;
    if (backHeight == -1) backHeight = height;
    swCScreen* screen = new swCScreen;
    try {
        screen->Create(directDraw_, window, tag, backWidth, backHeight);
    } catch (const swCError&) {
        // Without a usable screen the device goes on without DirectDraw, silently.
        ReleaseAll();
        delete screen;
        screen = new swCScreen;
        screen->Create(nullptr, window, tag, backWidth, backHeight);
    }
    screens_.push_back(screen);
}

void swCDirectDraw::Present(int) {
    if (swCScreen* screen = FirstScreen()) screen->Present();
}

void swCDirectDraw::PresentRect(int, const RECT& source) {
    if (swCScreen* screen = FirstScreen()) screen->PresentRect(source);
}

HDC swCDirectDraw::GetScreenDC(int) {
    swCScreen* screen = FirstScreen();
    return screen ? screen->GetDC() : nullptr;
}

void swCDirectDraw::ReleaseScreenDC(int, HDC dc) {
    if (swCScreen* screen = FirstScreen()) screen->ReleaseDC(dc);
}

void swCDirectDraw::SetScreenPosition(int x, int y) {
    swCScreen* screen = FirstScreen();
    if (!screen) return;
    RECT& rect = screen->WindowRect();
    OffsetRect(&rect, x - rect.left, y - rect.top);
}

RECT swCDirectDraw::GetScreenRect() const {
    swCScreen* screen = FirstScreen();
    return screen ? screen->WindowRect() : RECT{0, 0, 0, 0};
}

void swCDirectDraw::SetScreenSize(int width, int height) {
    swCScreen* screen = FirstScreen();
    if (!screen) return;
    RECT& rect = screen->WindowRect();
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
}

int swCDirectDraw::FindSurface(int id) const {
    for (size_t i = 0; i < surfaces_.size(); ++i)
        if (surfaces_[i]->Id() == id) return static_cast<int>(i);
    return -1;
}

swCSurface* swCDirectDraw::Surface(int id) const {
    int index = FindSurface(id);
    return index < 0 ? nullptr : surfaces_[index];
}

void swCDirectDraw::CreateSurface(int id, int width, int height) {
    swCSurface* surface = new swCSurface;
    try {
        surface->CreateEmpty(directDraw_, id, width, height);
    } catch (...) {
        delete surface;
        throw;
    }
    surfaces_.push_back(surface);
}

void swCDirectDraw::CreateKeyedSurface(int id, int width, int height, COLORREF key) {
    CreateSurface(id, width, height);
    surfaces_.back()->SetColourKey(key);
}

void swCDirectDraw::LoadSurface(const char* fileName, int id) {
    swCSurface* surface = new swCSurface;
    try {
        surface->LoadFromFile(directDraw_, fileName, id);
    } catch (...) {
        delete surface;  // a half-made surface is not kept
        throw;
    }
    surfaces_.push_back(surface);
}

void swCDirectDraw::LoadKeyedSurface(const char* fileName, int id, COLORREF key) {
    swCSurface* surface = new swCSurface;
    try {
        surface->LoadKeyedFromFile(directDraw_, fileName, id, key);
    } catch (...) {
        delete surface;
        throw;
    }
    surfaces_.push_back(surface);
}

int swCDirectDraw::DeleteSurface(int id) {
    int index = FindSurface(id);
    if (index < 0) return -1;
    delete surfaces_[index];
    surfaces_.erase(surfaces_.begin() + index);
    return 0;
}

int swCDirectDraw::DrawSurface(int, POINT at, int id, const RECT& rect, DWORD flags) {
    swCSurface* surface = Surface(id);
    swCScreen* screen = FirstScreen();
    if (!surface || !screen) return -1;
    return screen->DrawSurface(at, surface, rect, flags);
}

void swCDirectDraw::CopySurface(int destinationId, POINT at, int sourceId, const RECT& rect,
                                DWORD flags) {
    swCSurface* destination = Surface(destinationId);
    swCSurface* source = Surface(sourceId);
    if (destination && source) destination->DrawSurface(at, source, rect, flags);
}

void swCDirectDraw::SaveScreenToSurface(int, POINT at, int id, const RECT& rect, DWORD flags) {
    swCSurface* surface = Surface(id);
    swCScreen* screen = FirstScreen();
    if (surface && screen) screen->SaveToSurface(at, surface, rect, flags);
}

HDC swCDirectDraw::GetSurfaceDC(int id) {
    swCSurface* surface = Surface(id);
    return surface ? surface->GetDC() : nullptr;
}

void swCDirectDraw::ReleaseSurfaceDC(int id, HDC dc) {
    if (swCSurface* surface = Surface(id)) surface->ReleaseDC(dc);
}
