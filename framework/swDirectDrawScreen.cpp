#include "framework/swDirectDrawScreen.h"

#include <cstring>

#include "framework/swDC.h"
#include "framework/swDirectDrawRetry.h"
#include "framework/swError.h"
#include "framework/swSurface.h"
#include "framework/swWindow.h"

namespace {
template <typename T>
void ReleaseInterface(T*& object) {
    if (object) object->Release();
    object = nullptr;
}

DDSURFACEDESC2 Description(DWORD flags, DWORD caps, int width = 0, int height = 0) {
    DDSURFACEDESC2 description;
    std::memset(&description, 0, sizeof description);
    description.dwSize = sizeof description;
    description.dwFlags = flags;
    description.ddsCaps.dwCaps = caps;
    description.dwWidth = width;
    description.dwHeight = height;
    return description;
}

void RestoreOne(IDirectDrawSurface7* surface) {
    if (!surface) return;
    HRESULT result;
    while ((result = surface->Restore()) == DDERR_WASSTILLDRAWING) Sleep(0);
    if (result != DD_OK) throw swCDirectDrawError(8);
}
}  // namespace

swCScreen::~swCScreen() { Release(); }

HWND swCScreen::Window() const { return window_ ? window_->hwnd : nullptr; }

void swCScreen::Create(IDirectDraw7* directDraw, swCWindow* window, int tag, int width,
                       int height) {
    window_ = window;
    width_ = width;
    height_ = height;
    tag_ = tag;
    if (!directDraw) {
        swCClientDC client(Window());
        fallback_.CreateCompatible(client.Handle(), width, height);
        GetClientRect(Window(), &windowRect_);
        return;
    }
    DDSURFACEDESC2 primary = Description(DDSD_CAPS, DDSCAPS_PRIMARYSURFACE);
    if (directDraw->CreateSurface(&primary, &primary_, nullptr) != DD_OK || !primary_)
        throw swCDirectDrawError(2);
    DDSURFACEDESC2 back = Description(DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH,
                                      DDSCAPS_OFFSCREENPLAIN, width, height);
    if (directDraw->CreateSurface(&back, &backBuffer_, nullptr) != DD_OK || !backBuffer_) {
        backBuffer_ = nullptr;
        back.ddsCaps.dwCaps |= DDSCAPS_SYSTEMMEMORY;
        if (directDraw->CreateSurface(&back, &backBuffer_, nullptr) != DD_OK || !backBuffer_)
            throw swCDirectDrawError(2);
    }
    if (directDraw->CreateClipper(0, &clipper_, nullptr) != DD_OK || !clipper_ ||
        clipper_->SetHWnd(0, Window()) != DD_OK || primary_->SetClipper(clipper_) != DD_OK)
        throw swCDirectDrawError(2);
    GetClientRect(Window(), &windowRect_);
    POINT corner = {0, 0};
    ClientToScreen(Window(), &corner);
    OffsetRect(&windowRect_, corner.x, corner.y);
}

void swCScreen::Release() {
    ReleaseInterface(backBuffer_);
    ReleaseInterface(primary_);
    ReleaseInterface(clipper_);
    fallback_.Delete();
}

void swCScreen::Restore() {
    RestoreOne(primary_);
    RestoreOne(backBuffer_);
}

void swCScreen::Present() {
    RECT whole = {0, 0, width_, height_};
    BlitToWindow(windowRect_, whole);
}

void swCScreen::PresentRect(const RECT& source) { BlitToWindow(windowRect_, source); }

void swCScreen::BlitToWindow(const RECT& destination, const RECT& source) {
    if (backBuffer_) {
        RECT to = destination, from = source;
        swRetryDirectDraw(
            swBlitCall, [&] { return primary_->Blt(&to, backBuffer_, &from, 0, nullptr); },
            [&] { Restore(); });
        return;
    }
    if (!fallback_.Handle()) return;
    swCClientDC client(Window());
    client.StretchBitmap(destination, fallback_.Handle(), source);
}

HDC swCScreen::GetDC() {
    if (backBuffer_) {
        HDC dc = nullptr;
        if (!swRetryDirectDraw(
                swDCCall, [&] { return backBuffer_->GetDC(&dc); }, [&] { Restore(); }))
            return nullptr;
        return dc;
    }
    if (!fallback_.Handle()) return nullptr;
    swCClientDC client(Window());
    HDC memory = CreateCompatibleDC(client.Handle());
    savedBitmap_ = SelectObject(memory, fallback_.Handle());
    return memory;
}

void swCScreen::ReleaseDC(HDC dc) {
    if (!dc) return;
    if (backBuffer_) {
        swRetryDirectDraw(
            swDCCall, [&] { return backBuffer_->ReleaseDC(dc); }, [&] { Restore(); });
        return;
    }
    SelectObject(dc, savedBitmap_);
    DeleteDC(dc);
}

HRESULT swCScreen::Lock(RECT* rect, DDSURFACEDESC2* description) {
    if (!backBuffer_) return E_FAIL;
    std::memset(description, 0, sizeof *description);
    description->dwSize = sizeof *description;
    lockedWhole_ = rect == nullptr;
    if (rect) lockedRect_ = *rect;
    return swLockDirectDraw([&] { return backBuffer_->Lock(rect, description, 0, nullptr); });
}

void swCScreen::Unlock() {
    if (backBuffer_) backBuffer_->Unlock(lockedWhole_ ? nullptr : &lockedRect_);
}

int swCScreen::DrawSurface(POINT at, swCSurface* surface, const RECT& rect, DWORD flags) {
    if (backBuffer_) {
        if (!surface->Surface()) return 0;
        RECT from = rect;
        swRetryDirectDraw(
            swBlitCall,
            [&] { return backBuffer_->BltFast(at.x, at.y, surface->Surface(), &from, flags); },
            [&] {
                Restore();
                surface->Restore();
            });
        return 0;
    }
    if (!surface->Bitmap() || !fallback_.Handle()) return 0;
    if (IsKeyedCopy(flags))
        fallback_.BlitKeyedFrom(at.x, at.y, surface->Bitmap()->Handle(), rect, surface->Key());
    else
        fallback_.BlitFrom(at.x, at.y, surface->Bitmap()->Handle(), rect);
    return 0;
}

void swCScreen::SaveToSurface(POINT at, swCSurface* surface, const RECT& rect, DWORD flags) {
    if (backBuffer_) {
        if (!surface->Surface()) return;
        RECT from = rect;
        swRetryDirectDraw(
            swBlitCall,
            [&] { return surface->Surface()->BltFast(at.x, at.y, backBuffer_, &from, flags); },
            [&] {
                Restore();
                surface->Restore();
            });
        return;
    }
    if (!surface->Bitmap() || !fallback_.Handle()) return;
    if (IsKeyedCopy(flags))
        surface->Bitmap()->BlitKeyedFrom(at.x, at.y, fallback_.Handle(), rect, surface->Key());
    else
        surface->Bitmap()->BlitFrom(at.x, at.y, fallback_.Handle(), rect);
}
