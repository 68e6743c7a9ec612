#include "editor/mapview/QMRMECUnderlay.h"

#include <ole2.h>
#include <olectl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>

#include "framework/swBitmap.h"

SIZE UnderlayMapPixels(int cell, int columns, int rows) {
    return SIZE{cell * columns + cell / 2, (cell * rows * 3) / 4 + cell / 4};
}

namespace {
// Each channel the mean of both, without a carry from one channel into the next.
uint32_t Blend(uint32_t a, uint32_t b) { return (((a & 0xFEFEFE) + (b & 0xFEFEFE)) >> 1) & 0xFFFFFF; }

// For each screen column (or row) the picture's column (row) it shows, -1 where none.
std::vector<int> PictureIndices(int count, int mapStart, int mapExtent, int cell, int origin, int pictureExtent,
                                bool stretched) {
    std::vector<int> out(count, -1);
    for (int i = 0; i < count; ++i) {
        const int m = mapStart + i;
        if (m < 0 || m >= mapExtent) continue;
        int p;
        if (stretched) {
            p = static_cast<int>(static_cast<int64_t>(pictureExtent) * m / mapExtent);
        } else {
            if (m < origin) continue;
            p = (m - origin) * 32 / cell;
        }
        if (p < pictureExtent) out[i] = p;
    }
    return out;
}
}  // namespace

void ComposeUnderlay(std::vector<uint32_t>& screen, int width, int height, const QMRMECUnderlayView& view,
                     const QMRMECUnderlayPicture& picture, const QMRMECUnderlayPlacement& placement, int mode) {
    if (mode == kUnderlayMapOnly || width <= 0 || height <= 0) return;
    if (screen.size() < static_cast<size_t>(width) * height) return;
    const int b = view.cell;
    const SIZE map = UnderlayMapPixels(b, view.columns, view.rows);
    const bool stretched = placement.wholeMap;
    const int ox = stretched ? 0 : b * placement.column, oy = stretched ? 0 : (b * placement.row * 3) / 4;
    // A single pixel is no picture (a placeholder, not something to trace): never drawn.
    const bool dot = picture.width <= 1 && picture.height <= 1;
    const bool has = !picture.Empty() && !dot && picture.pixels.size() >= static_cast<size_t>(picture.width) * picture.height;
    const std::vector<int> xs = has ? PictureIndices(width, view.mapX, map.cx, b, ox, picture.width, stretched)
                                    : std::vector<int>(width, -1);
    const std::vector<int> ys = has ? PictureIndices(height, view.mapY, map.cy, b, oy, picture.height, stretched)
                                    : std::vector<int>(height, -1);
    for (int y = 0; y < height; ++y) {
        uint32_t* line = screen.data() + static_cast<size_t>(y) * width;
        const int py = ys[y];
        const uint32_t* source = py >= 0 ? picture.pixels.data() + static_cast<size_t>(py) * picture.width : nullptr;
        for (int x = 0; x < width; ++x) {
            const int px = xs[x];
            if (!source || px < 0) {
                if (mode == kUnderlayOnly) line[x] = 0;
                continue;
            }
            line[x] = mode == kUnderlayOnly ? source[px] : Blend(source[px], line[x]);
        }
    }
}

bool ReadBitmapPixels(HBITMAP bitmap, QMRMECUnderlayPicture& picture) {
    return swReadPixels32(bitmap, picture.pixels, picture.width, picture.height);
}

namespace {
bool IsBitmapName(const std::string& path) {
    return path.size() >= 3 && std::tolower(static_cast<unsigned char>(path[path.size() - 3])) == 'b';
}

// JPEG and the other formats the system's picture loader reads, drawn upright at their size
// in screen pixels.
bool LoadThroughOle(const std::string& path, QMRMECUnderlayPicture& picture) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return false;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!block) return false;
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    IStream* stream = nullptr;
    IPicture* ole = nullptr;
    if (SUCCEEDED(CreateStreamOnHGlobal(block, FALSE, &stream))) {
        if (FAILED(OleLoadPicture(stream, static_cast<LONG>(bytes.size()), TRUE, IID_IPicture,
                                  reinterpret_cast<void**>(&ole))))
            ole = nullptr;
        stream->Release();
    }
    GlobalFree(block);
    if (!ole) return false;
    OLE_XSIZE_HIMETRIC hmWidth = 0;
    OLE_YSIZE_HIMETRIC hmHeight = 0;
    ole->get_Width(&hmWidth);
    ole->get_Height(&hmHeight);
    HDC screen = GetDC(nullptr);
    const int width = MulDiv(hmWidth, GetDeviceCaps(screen, LOGPIXELSX), 2540);
    const int height = MulDiv(hmHeight, GetDeviceCaps(screen, LOGPIXELSY), 2540);
    bool done = false;
    if (width > 0 && height > 0) {
        HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
        HDC dc = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(dc, bitmap);
        done = SUCCEEDED(ole->Render(dc, 0, 0, width, height, 0, hmHeight, hmWidth, -hmHeight, nullptr));
        SelectObject(dc, old);
        DeleteDC(dc);
        done = done && ReadBitmapPixels(bitmap, picture);
        DeleteObject(bitmap);
    }
    ReleaseDC(nullptr, screen);
    ole->Release();
    return done;
}
}  // namespace

bool LoadUnderlayPicture(const std::string& path, QMRMECUnderlayPicture& picture) {
    if (!IsBitmapName(path)) return LoadThroughOle(path, picture);
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    const bool done = ReadBitmapPixels(bitmap, picture);
    if (bitmap) DeleteObject(bitmap);
    return done;
}

bool ClipboardHasBitmap() { return IsClipboardFormatAvailable(CF_BITMAP) != FALSE; }

bool ReadClipboardBitmapSize(HWND owner, int& width, int& height) {
    if (!ClipboardHasBitmap() || !OpenClipboard(owner)) return false;
    BITMAP info = {};
    HBITMAP bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    const bool read = bitmap && GetObjectA(bitmap, sizeof info, &info);
    CloseClipboard();
    if (!read) return false;
    width = info.bmWidth, height = info.bmHeight;
    return true;
}

bool TakeClipboardPicture(HWND owner, QMRMECUnderlayPicture& picture) {
    if (!ClipboardHasBitmap() || !OpenClipboard(owner)) return false;
    const bool done = ReadBitmapPixels(static_cast<HBITMAP>(GetClipboardData(CF_BITMAP)), picture);
    CloseClipboard();
    return done;
}
