#include "framework/swSurface.h"

#include <cstring>

#include "framework/swDC.h"
#include "framework/swDirectDrawRetry.h"
#include "framework/swError.h"
#include "framework/swImageArchive.h"

namespace {
DDSURFACEDESC2 EmptyDescription() {
    DDSURFACEDESC2 description;
    std::memset(&description, 0, sizeof description);
    description.dwSize = sizeof description;
    return description;
}
}  // namespace

swCSurface::~swCSurface() { ReleaseObjects(); }

void swCSurface::ReleaseObjects() {
    if (surface_) surface_->Release();
    surface_ = nullptr;
    delete bitmap_;
    bitmap_ = nullptr;
}

void swCSurface::CreateSurface(IDirectDraw7* directDraw, int width, int height) {
    DDSURFACEDESC2 description = EmptyDescription();
    description.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    description.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    description.dwWidth = width;
    description.dwHeight = height;
    for (int attempt = 0; attempt < 2; ++attempt) {
        surface_ = nullptr;
        if (directDraw->CreateSurface(&description, &surface_, nullptr) == DD_OK && surface_)
            return;
    }
    surface_ = nullptr;
    throw swCDirectDrawError(3);
}

void swCSurface::CreateEmpty(IDirectDraw7* directDraw, int id, int width, int height) {
    if (directDraw) {
        CreateSurface(directDraw, width, height);
    } else {
        // A bitmap of its size, so drawing into a blank surface works in fallback too.
        HDC screen = ::GetDC(nullptr);
        bitmap_ = new swCBitmap(screen, width, height);
        ::ReleaseDC(nullptr, screen);
    }
    sourceName_.clear();
    id_ = id;
    width_ = width;
    height_ = height;
}

void swCSurface::LoadFromFile(IDirectDraw7* directDraw, const char* fileName, int id) {
    sourceName_ = fileName;
    id_ = id;
    swCBitmap* bitmap = new swCBitmap;
    try {
        bitmap->LoadFile(fileName, 0);
        SIZE size = bitmap->GetSize();
        if (directDraw) {
            CreateSurface(directDraw, size.cx, size.cy);
            CopyBitmapToSurface(surface_, bitmap->Handle(), 0, 0, 0, 0);
            delete bitmap;
        } else {
            bitmap_ = bitmap;
        }
        width_ = size.cx;
        height_ = size.cy;
    } catch (...) {
        if (bitmap != bitmap_) delete bitmap;
        throw;
    }
}

void swCSurface::LoadKeyedFromFile(IDirectDraw7* directDraw, const char* fileName, int id,
                                   COLORREF key) {
    LoadFromFile(directDraw, fileName, id);
    key_ = key;
    if (directDraw) SetColourKey(key);
}

void swCSurface::SetColourKey(COLORREF key) {
    key_ = key;
    if (!surface_) return;
    DWORD pixel = ColourToSurfacePixel(surface_, key);
    DDCOLORKEY colourKey = {pixel, pixel};
    if (surface_->SetColorKey(DDCKEY_SRCBLT, &colourKey) != DD_OK)
        throw swCDirectDrawError(7);
}

void swCSurface::Restore() {
    if (!surface_) return;
    if (surface_->Restore() != DD_OK) throw swCDirectDrawError(9);
    Reload();
}

void swCSurface::Reload() {
    if (sourceName_.empty() || !surface_) return;
    swCBitmap bitmap;
    if (archiveEntry_ == -1) {
        bitmap.LoadFile(sourceName_.c_str(), 0);
    } else {
        swCFlinkArchive archive(sourceName_.c_str());
        unsigned char* image = nullptr;
        int size = archive.ReadEntry(archiveEntry_, &image);
        if (size <= 0) throw swCBitmapError(0);
        bitmap.LoadImage(image, size, swCBitmap::NoColour, swCBitmap::NoColour);
    }
    CopyBitmapToSurface(surface_, bitmap.Handle(), 0, 0, 0, 0);
}

HDC swCSurface::GetDC() {
    HDC dc = nullptr;
    if (!surface_ || surface_->GetDC(&dc) != DD_OK) return nullptr;
    return dc;
}

void swCSurface::ReleaseDC(HDC dc) {
    if (surface_ && dc) surface_->ReleaseDC(dc);
}

HRESULT swCSurface::Lock(RECT* rect, DDSURFACEDESC2* description) {
    if (!surface_) return E_FAIL;
    *description = EmptyDescription();
    lockedWhole_ = rect == nullptr;
    if (rect) lockedRect_ = *rect;
    return swLockDirectDraw([&] { return surface_->Lock(rect, description, 0, nullptr); });
}

void swCSurface::Unlock() {
    if (surface_) surface_->Unlock(lockedWhole_ ? nullptr : &lockedRect_);
}

void swCSurface::DrawSurface(POINT at, swCSurface* source, const RECT& rect, DWORD flags) {
    if (surface_) {
        if (!source->surface_) return;
        RECT from = rect;
        swRetryDirectDraw(
            swBlitCall, [&] { return surface_->BltFast(at.x, at.y, source->surface_, &from, flags); },
            [&] {
                Restore();
                source->Restore();
            });
        return;
    }
    if (!bitmap_ || !source->bitmap_) return;
    if (IsKeyedCopy(flags))
        bitmap_->BlitKeyedFrom(at.x, at.y, source->bitmap_->Handle(), rect, source->key_);
    else
        bitmap_->BlitFrom(at.x, at.y, source->bitmap_->Handle(), rect);
}

void CopyBitmapToSurface(IDirectDrawSurface7* surface, HBITMAP bitmap, int x, int y, int width,
                         int height) {
    surface->Restore();
    swCMemoryDC memory;
    HGDIOBJ old = SelectObject(memory.Handle(), bitmap);
    if (width == 0 || height == 0) {
        BITMAP description = {};
        GetObjectA(bitmap, sizeof description, &description);
        width = description.bmWidth;
        height = description.bmHeight;
    }
    DDSURFACEDESC2 description = EmptyDescription();
    description.dwFlags = DDSD_HEIGHT | DDSD_WIDTH;
    surface->GetSurfaceDesc(&description);
    HDC dc = nullptr;
    if (surface->GetDC(&dc) != DD_OK) {
        SelectObject(memory.Handle(), old);
        throw swCDirectDrawError(4);
    }
    StretchBlt(dc, 0, 0, description.dwWidth, description.dwHeight, memory.Handle(), x, y, width,
               height, SRCCOPY);
    surface->ReleaseDC(dc);
    SelectObject(memory.Handle(), old);
}

DWORD ColourToSurfacePixel(IDirectDrawSurface7* surface, COLORREF colour) {
    const bool probe = colour != CLR_INVALID;
    COLORREF remembered = 0;
    HDC dc = nullptr;
    if (probe && surface->GetDC(&dc) == DD_OK) {
        remembered = GetPixel(dc, 0, 0);
        SetPixel(dc, 0, 0, colour);
        surface->ReleaseDC(dc);
    }
    DDSURFACEDESC2 description = EmptyDescription();
    DWORD pixel = CLR_INVALID;
    if (swLockDirectDraw([&] { return surface->Lock(nullptr, &description, 0, nullptr); }) ==
        DD_OK) {
        // Only the bytes of one pixel are read: a narrow surface may hold fewer than four.
        DWORD value = 0;
        DWORD bytes = (description.ddpfPixelFormat.dwRGBBitCount + 7) / 8;
        std::memcpy(&value, description.lpSurface, bytes < 4 ? bytes : 4);
        const DDPIXELFORMAT& format = description.ddpfPixelFormat;
        pixel = value & (format.dwRBitMask | format.dwGBitMask | format.dwBBitMask);
        surface->Unlock(nullptr);
    }
    if (probe && surface->GetDC(&dc) == DD_OK) {
        SetPixel(dc, 0, 0, remembered);
        surface->ReleaseDC(dc);
    }
    return pixel;
}
