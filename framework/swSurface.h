// An off-screen picture of a drawing device, known by the caller's number. It remembers
// where its picture came from, so it can reload it when DirectDraw loses the surface.
// Without DirectDraw the picture is a plain bitmap.
#pragma once
#include <windows.h>
#include <ddraw.h>

#include <string>

#include "framework/swBitmap.h"

class swCSurface {
public:
    swCSurface() = default;
    ~swCSurface();
    swCSurface(const swCSurface&) = delete;
    swCSurface& operator=(const swCSurface&) = delete;

    // A null DirectDraw object makes the fallback form. Creation failures: code 3.
    void CreateEmpty(IDirectDraw7* directDraw, int id, int width, int height);
    void LoadFromFile(IDirectDraw7* directDraw, const char* fileName, int id);
    void LoadKeyedFromFile(IDirectDraw7* directDraw, const char* fileName, int id, COLORREF key);

    void Restore();  // code 9 when the surface cannot be restored
    void Reload();   // the picture again from its source (nothing for a blank surface)
    void SetColourKey(COLORREF key);

    HDC GetDC();  // null on failure and in fallback
    void ReleaseDC(HDC dc);
    HRESULT Lock(RECT* rect, DDSURFACEDESC2* description);  // E_FAIL in fallback
    void Unlock();

    // Copies the source's rectangle to the point; flags are BltFast flags (keyed in
    // fallback when bit 0 or bit 15 is set).
    void DrawSurface(POINT at, swCSurface* source, const RECT& rect, DWORD flags);
    void ReleaseObjects();

    int Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    COLORREF Key() const { return key_; }
    IDirectDrawSurface7* Surface() const { return surface_; }
    swCBitmap* Bitmap() const { return bitmap_; }
    // An archive entry as the picture's source (the source name names the archive).

private:
    void CreateSurface(IDirectDraw7* directDraw, int width, int height);

    std::string sourceName_;
    IDirectDrawSurface7* surface_ = nullptr;
    swCBitmap* bitmap_ = nullptr;
    COLORREF key_ = 0;
    int id_ = 0, width_ = 0, height_ = 0;
    int archiveEntry_ = -1;
    RECT lockedRect_ = {};
    bool lockedWhole_ = false;
};

// Copies a rectangle of the bitmap over the whole surface (a zero width or height means
// the bitmap's own). Code 4 when the surface gives no DC.
void CopyBitmapToSurface(IDirectDrawSurface7* surface, HBITMAP bitmap, int x, int y, int width,
                         int height);
// The surface's own pixel value for a colour (-1 when the surface cannot be locked).
DWORD ColourToSurfacePixel(IDirectDrawSurface7* surface, COLORREF colour);

// True for a fallback copy that leaves out the source's key colour.
inline bool IsKeyedCopy(DWORD flags) { return (flags & 1) || (flags & 0x8000); }
