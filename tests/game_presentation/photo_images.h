// Scenario pictures as a scenario stores them: the bytes of a BMP file of one colour, in any
// of the depths the editor lets an author choose.
#pragma once
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

// A picture of `width` x `height` pixels of `colour`, `bits` per pixel (1, 4 and 8 through a
// colour table whose entry 1 is the colour, 24 and 32 directly), rows bottom up.
inline std::vector<uint8_t> PhotoOfDepth(int width, int height, COLORREF colour, int bits) {
    const int colours = bits <= 8 ? 1 << bits : 0;
    const int stride = (width * bits + 31) / 32 * 4;
    const int rowsAt = 14 + 40 + 4 * colours;
    std::vector<uint8_t> bmp(rowsAt + stride * height, 0);
    auto put32 = [&bmp](size_t at, uint32_t v) { std::memcpy(&bmp[at], &v, 4); };
    bmp[0] = 'B', bmp[1] = 'M';
    put32(2, static_cast<uint32_t>(bmp.size()));
    put32(10, static_cast<uint32_t>(rowsAt));
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    bmp[26] = 1;
    bmp[28] = static_cast<uint8_t>(bits);
    put32(46, static_cast<uint32_t>(colours));
    const uint8_t b = GetBValue(colour), g = GetGValue(colour), r = GetRValue(colour);
    if (colours) {
        uint8_t* entry = &bmp[54 + 4];  // entry 1; entry 0 stays black
        entry[0] = b, entry[1] = g, entry[2] = r;
    }
    for (int y = 0; y < height; ++y) {
        uint8_t* row = &bmp[rowsAt + y * stride];
        for (int x = 0; x < width; ++x) {
            if (bits == 24 || bits == 32) {
                uint8_t* p = row + x * (bits / 8);
                p[0] = b, p[1] = g, p[2] = r;
            } else {
                // Index 1 in the pixel's bits, the leftmost pixel in the high bits of its byte.
                const int bit = x * bits;
                row[bit / 8] |= static_cast<uint8_t>(1 << (8 - bits - bit % 8));
            }
        }
    }
    return bmp;
}
