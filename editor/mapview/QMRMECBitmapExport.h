// The bitmap export of the whole map: its size at a zoom and the 16-bit bitmap file.
#pragma once
#include <cstdint>
#include <vector>

struct QMRMECExportSize {
    int width = 0, height = 0;  // pixels
    int stride = 0;             // bytes of one pixel row, a multiple of 4
    uint32_t ImageBytes() const { return static_cast<uint32_t>(stride) * static_cast<uint32_t>(height); }
};

// The map's picture at the zoom (0: 16 pixels a cell, 1: 32, 2: 48).
QMRMECExportSize BitmapExportSize(int zoom, int columns, int rows);

// The file: a 14-byte file header, the 40-byte information header, four zero bytes and the
// rows as given (bottom row first, `stride` bytes each, 5 bits a colour).
std::vector<uint8_t> MakeBitmapFile(const QMRMECExportSize& size, const uint8_t* rows);
