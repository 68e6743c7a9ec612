// The underlay: a picture (a scanned or drawn map) that the editor's map window shows in
// place of the map or blended with it, so that an author can trace terrain over it. The
// picture is kept as 0xRRGGBB pixels, apart from any drawing device, and lies either at the
// scale of 32-pixel cells with its top-left corner on a cell's corner, or stretched over
// the whole map.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// The document's `underlayMode` values.
enum QMRMECUnderlayMode { kUnderlayOnly = 0, kUnderlayMapOnly = 1, kUnderlayBlend = 2 };

struct QMRMECUnderlayPlacement {
    int column = 0, row = 0;  // the cell on whose corner the picture's top-left lies
    bool wholeMap = false;    // stretched over the whole map (column and row are then 0)
};

struct QMRMECUnderlayPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row from the top
    bool Empty() const { return width <= 0 || height <= 0; }
};

// What part of the map a client area shows.
struct QMRMECUnderlayView {
    int cell = 32;               // 16, 32 or 48
    int mapX = 0, mapY = 0;      // the map pixel (at this cell size) under the client's (0, 0)
    int columns = 0, rows = 0;   // the map's size in cells
};

// The map's size in pixels at a cell size: the area the underlay may cover.
SIZE UnderlayMapPixels(int cell, int columns, int rows);

// Puts the underlay into a client picture of the map (0xRRGGBB, row by row): in
// underlay-only mode every pixel becomes the picture's or black where it has none; blended,
// each channel becomes the mean of the picture's and the map's where the picture lies; in
// map-only mode nothing changes.
void ComposeUnderlay(std::vector<uint32_t>& screen, int width, int height, const QMRMECUnderlayView& view,
                     const QMRMECUnderlayPicture& picture, const QMRMECUnderlayPlacement& placement, int mode);

// Reads a picture file: a name ending in ".bmp" (any case) as a Windows bitmap, anything
// else through the system's picture loader (JPEG and the like). False when it cannot be read.
bool LoadUnderlayPicture(const std::string& path, QMRMECUnderlayPicture& picture);
// The clipboard's bitmap, if it holds one; false otherwise.
bool ClipboardHasBitmap();
bool ReadClipboardBitmapSize(HWND owner, int& width, int& height);
bool TakeClipboardPicture(HWND owner, QMRMECUnderlayPicture& picture);
// The pixels of a bitmap handle (any format the system converts); false when unreadable.
bool ReadBitmapPixels(HBITMAP bitmap, QMRMECUnderlayPicture& picture);
