#include "framework/swRegion.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "framework/swBitmap.h"

namespace {
const size_t kRectsPerChunk = 1000;

HRGN ChunkRegion(const RECT* rects, size_t count) {
    std::vector<char> buffer(sizeof(RGNDATAHEADER) + count * sizeof(RECT));
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    RECT bound = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (size_t i = 0; i < count; ++i) {
        bound.left = std::min(bound.left, rects[i].left);
        bound.top = std::min(bound.top, rects[i].top);
        bound.right = std::max(bound.right, rects[i].right);
        bound.bottom = std::max(bound.bottom, rects[i].bottom);
    }
    data->rdh.dwSize = sizeof(RGNDATAHEADER);
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = static_cast<DWORD>(count);
    data->rdh.nRgnSize = static_cast<DWORD>(count * sizeof(RECT));
    data->rdh.rcBound = bound;
    std::memcpy(data->Buffer, rects, count * sizeof(RECT));
    return ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()), data);
}
}  // namespace

HRGN swRegionFromRects(const std::vector<RECT>& rects) {
    HRGN total = nullptr;
    for (size_t start = 0; start < rects.size(); start += kRectsPerChunk) {
        HRGN part = ChunkRegion(&rects[start], std::min(kRectsPerChunk, rects.size() - start));
        if (!part) {
            if (total) DeleteObject(total);
            return nullptr;  // half a shape is worse than the old one
        }
        if (!total) {
            total = part;
        } else {
            CombineRgn(total, total, part, RGN_OR);
            DeleteObject(part);
        }
    }
    return total;
}

HRGN swRegionWithoutColour(HBITMAP picture, COLORREF key) {
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    if (!swReadPixels32(picture, pixels, w, h)) return nullptr;
    // A 32-bit DIB holds blue in the low byte, a COLORREF red.
    const uint32_t keyPixel = (GetRValue(key) << 16) | (GetGValue(key) << 8) | GetBValue(key);
    std::vector<RECT> runs;
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = &pixels[static_cast<size_t>(y) * w];
        for (int x = 0; x < w;) {
            if (row[x] == keyPixel) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < w && row[x] != keyPixel) ++x;
            runs.push_back(RECT{start, y, x, y + 1});
        }
    }
    return swRegionFromRects(runs);
}
