// The screen of a drawing device: the window's area of the primary surface and the
// back buffer drawn off-screen; without DirectDraw a plain bitmap back buffer.
#pragma once
#include <windows.h>
#include <ddraw.h>

#include "framework/swBitmap.h"

class swCSurface;
class swCWindow;

class swCScreen {
public:
    swCScreen() = default;
    ~swCScreen();
    swCScreen(const swCScreen&) = delete;
    swCScreen& operator=(const swCScreen&) = delete;

    // With a DirectDraw object: primary surface, back buffer and clipper (code 2 when one
    // cannot be made); with none: a bitmap back buffer.
    void Create(IDirectDraw7* directDraw, swCWindow* window, int tag, int width, int height);
    void Release();
    void Restore();  // code 8 when the surfaces cannot be restored

    void Present();
    void PresentRect(const RECT& source);  // stretched over the whole window
    void BlitToWindow(const RECT& destination, const RECT& source);

    HDC GetDC();  // null when none can be had
    void ReleaseDC(HDC dc);
    HRESULT Lock(RECT* rect, DDSURFACEDESC2* description);  // E_FAIL without a back buffer
    void Unlock();

    int DrawSurface(POINT at, swCSurface* surface, const RECT& rect, DWORD flags);
    void SaveToSurface(POINT at, swCSurface* surface, const RECT& rect, DWORD flags);

    bool UsesDirectDraw() const { return backBuffer_ != nullptr; }
    IDirectDrawSurface7* BackBuffer() const { return backBuffer_; }
    swCBitmap& FallbackBitmap() { return fallback_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    RECT& WindowRect() { return windowRect_; }

private:
    HWND Window() const;

    swCWindow* window_ = nullptr;
    IDirectDrawSurface7* primary_ = nullptr;
    IDirectDrawSurface7* backBuffer_ = nullptr;
    IDirectDrawClipper* clipper_ = nullptr;
    int width_ = 0, height_ = 0, tag_ = 0;
    swCBitmap fallback_;
    HGDIOBJ savedBitmap_ = nullptr;
    RECT windowRect_ = {};
    RECT lockedRect_ = {};
    bool lockedWhole_ = false;
};
