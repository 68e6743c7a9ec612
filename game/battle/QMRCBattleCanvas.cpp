#include "game/battle/QMRCBattleCanvas.h"

#include <algorithm>

namespace {

const uint16_t kHalves = 0x3DEF, kQuarters = 0x1CE7, kEighths = 0x0C63, kSixteenths = 0x0421;

// The share weight / 16 of a pixel, built from shifted parts (no multiplication).
uint16_t Part(uint16_t p, int weight) {
    uint16_t sum = 0;
    if (weight & 8) sum += (p >> 1) & kHalves;
    if (weight & 4) sum += (p >> 2) & kQuarters;
    if (weight & 2) sum += (p >> 3) & kEighths;
    if (weight & 1) sum += (p >> 4) & kSixteenths;
    return sum;
}

// Clips a w x h sprite at (x, y) of a picture to the pane and the picture; false: nothing left.
bool Clip(const BattleCanvas& canvas, const ClashreelImage& image, int& x, int& y, int& w, int& h, int& sx, int& sy,
          bool notMirrored) {
    if (sx < 0 || sy < 0 || sx >= image.width || sy >= image.height) return false;
    w = std::min({w, image.width, image.width - sx});
    h = std::min({h, image.height, image.height - sy});
    if (x < 0) {
        w += x;
        if (notMirrored) sx -= x;  // read from the right end: the cut columns are the last ones
        x = 0;
    }
    if (x + w > canvas.width) {
        if (!notMirrored) sx += x + w - canvas.width;
        w = canvas.width - x;
    }
    if (y < 0) {
        h += y;
        sy -= y;
        y = 0;
    }
    if (y + h > BattleCanvas::kHeight) h = BattleCanvas::kHeight - y;
    return w > 0 && h > 0;
}

template <typename Combine>
void Blit(BattleCanvas& canvas, const ClashreelImage* image, int x, int y, int w, int h, int sx, int sy,
          bool notMirrored, Combine combine) {
    if (!image || image->width <= 0 || image->pixels.empty() || !canvas.bits) return;
    if (!Clip(canvas, *image, x, y, w, h, sx, sy, notMirrored)) return;
    const uint16_t* colour = image->Colour();
    const uint16_t* mask = image->Mask();
    for (int row = 0; row < h; ++row) {
        const size_t line = static_cast<size_t>(sy + row) * image->width;
        for (int col = 0; col < w; ++col) {
            const size_t i = line + (notMirrored ? sx + col : sx + w - 1 - col);
            uint16_t& d = canvas.At(x + col, y + row);
            d = combine(d, colour[i], mask[i]);
        }
    }
}

}  // namespace

void BlitMaskedSprite(BattleCanvas& canvas, const ClashreelImage* image, int x, int y, int w, int h, int sx, int sy,
                      bool notMirrored) {
    Blit(canvas, image, x, y, w, h, sx, sy, notMirrored,
         [](uint16_t d, uint16_t c, uint16_t m) { return static_cast<uint16_t>((d & m) + c); });
}

uint16_t BlendPixel(uint16_t sprite, uint16_t destination, int mode) {
    if (mode >= 16) return sprite;
    if (mode <= 0) return destination;
    return static_cast<uint16_t>(Part(sprite, mode) + Part(destination, 16 - mode));
}

void BlitBlendedSprite(BattleCanvas& canvas, const ClashreelImage* image, int x, int y, int w, int h, int sx, int sy,
                       int mode, bool notMirrored) {
    if (mode <= 0) return;
    if (mode >= 16) {
        BlitMaskedSprite(canvas, image, x, y, w, h, sx, sy, notMirrored);
        return;
    }
    Blit(canvas, image, x, y, w, h, sx, sy, notMirrored,
         [mode](uint16_t d, uint16_t c, uint16_t m) { return m ? d : BlendPixel(c, d, mode); });
}

void FillPaneRect(BattleCanvas& canvas, int left, int top, int right, int bottom, uint16_t colour) {
    if (!canvas.bits) return;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, canvas.width);
    bottom = std::min(bottom, BattleCanvas::kHeight);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) canvas.At(x, y) = colour;
}

void AddColourRow(uint16_t* destination, const uint16_t* source, uint16_t colour, int count) {
    for (int i = 0; i < count; ++i) {
        const uint16_t s = source[i];
        uint16_t out = 0;
        for (int shift = 0; shift <= 10; shift += 5) {
            const int c = ((s >> shift) & 31) + ((colour >> shift) & 31);
            out |= static_cast<uint16_t>(std::min(c, 31) << shift);
        }
        destination[i] = out;
    }
}

void WhitenPane(BattleCanvas& canvas, int percent) {
    if (!canvas.bits || percent <= 0) return;
    percent = std::min(percent, 100);
    const size_t n = static_cast<size_t>(canvas.width) * BattleCanvas::kHeight;
    for (size_t i = 0; i < n; ++i) {
        const uint16_t p = canvas.bits[i];
        uint16_t out = 0;
        for (int shift = 0; shift <= 10; shift += 5) {
            const int c = (p >> shift) & 31;
            out |= static_cast<uint16_t>((c + (31 - c) * percent / 100) << shift);
        }
        canvas.bits[i] = out;
    }
}

int SeaPhase(int frame, int jitterA0, int side) {
    static const int kPhases[4] = {0, 1, 2, 1};
    const int step = (frame + jitterA0 % 15 + 12 * side) / 12;
    return kPhases[((step % 4) + 4) % 4];
}

int ScrollColumn(int frame, bool joined, int side) {
    const int s = (frame * (joined ? 5 : 20)) % 960;
    return side == 0 ? s : (960 - s) % 960;
}

bool IsSeaBackground(int number) { return (number >= 53 && number <= 57) || number == 63; }

void CopyBackground(BattleCanvas& canvas, const ClashreelImage& picture, int number, int frame, bool scroll, bool sea,
                    bool joined, int side, int jitterA0) {
    if (!canvas.bits || picture.width <= 0 || picture.pixels.empty()) return;
    const int rows = std::min(picture.height, BattleCanvas::kHeight);
    int start = 0;
    bool wrap = false;
    if (sea && IsSeaBackground(number) && picture.width >= 1500) {
        start = 500 * SeaPhase(frame, jitterA0, side);
    } else if (scroll && picture.width >= 960) {
        start = ScrollColumn(frame, joined, side);
        wrap = true;
    }
    const int strip = wrap ? 960 : picture.width;
    for (int y = 0; y < rows; ++y) {
        uint16_t* out = canvas.Row(y);  // unmirrored
        const uint16_t* in = picture.Colour() + static_cast<size_t>(y) * picture.width;
        for (int x = 0; x < canvas.width; ++x) {
            int from = start + x;
            if (wrap) from %= strip;
            if (from < picture.width) out[x] = in[from];
        }
    }
}

bool StandardCellLayout(int kind, int& sheetWidth, int& sheetHeight, std::vector<BattleCell>& cells) {
    cells.clear();
    switch (kind) {
    case 0: case 6:
        sheetWidth = 296, sheetHeight = 124;
        cells = {{0, 0, 160, 80}, {160, 0, 136, 68}, {160, 68, 112, 56}, {0, 80, 88, 44}};
        return true;
    case 1: case 2: case 7: case 9:
        sheetWidth = 320, sheetHeight = 120;
        cells = {{0, 0, 320, 120}};
        return true;
    case 5:
        sheetWidth = 296, sheetHeight = 496;
        for (int i = 0; i < 4; ++i) cells.push_back({0, 80 * i, 160, 80});
        for (int i = 0; i < 4; ++i) cells.push_back({160, 68 * i, 136, 68});
        for (int i = 0; i < 4; ++i) cells.push_back({160, 272 + 56 * i, 112, 56});
        for (int i = 0; i < 4; ++i) cells.push_back({0, 320 + 44 * i, 88, 44});
        return true;
    case 10:
        sheetWidth = 296, sheetHeight = 80;
        cells = {{0, 0, 160, 80}, {160, 0, 136, 68}};
        return true;
    case 11:
        sheetWidth = 296, sheetHeight = 160;
        cells = {{0, 0, 160, 160}, {160, 0, 136, 136}};
        return true;
    case 14:
        sheetWidth = 408, sheetHeight = 80;
        cells = {{0, 0, 220, 80}, {220, 0, 188, 68}};
        return true;
    case 16:
        sheetWidth = 408, sheetHeight = 160;
        cells = {{0, 0, 220, 160}, {220, 0, 188, 136}};
        return true;
    case 20: case 21: case 22: case 23: case 30: case 32:
        sheetWidth = 360, sheetHeight = 160;
        cells = {{0, 0, 360, 160}};
        return true;
    case 31:
        sheetWidth = 18, sheetHeight = 18;
        cells = {{0, 0, 18, 18}};
        return true;
    default:
        return false;
    }
}

ClashreelImage StretchImageCells(const ClashreelImage& source, int kind) {
    int width = 0, height = 0;
    std::vector<BattleCell> cells;
    if (!StandardCellLayout(kind, width, height, cells) || source.width <= 0 || source.height <= 0) return source;
    ClashreelImage out;
    out.width = width;
    out.height = height;
    const size_t plane = static_cast<size_t>(width) * height;
    out.pixels.assign(plane * 2, 0);
    std::fill(out.pixels.begin() + plane, out.pixels.end(), 0xFFFF);  // outside every cell: transparent
    for (const BattleCell& cell : cells)
        for (int row = 0; row < cell.h; ++row) {
            const int sr = row * source.height / cell.h;
            for (int col = 0; col < cell.w; ++col) {
                const int sc = col * source.width / cell.w;
                const size_t from = static_cast<size_t>(sr) * source.width + sc;
                const size_t to = static_cast<size_t>(cell.y + row) * width + cell.x + col;
                out.pixels[to] = source.Colour()[from];
                out.pixels[plane + to] = source.Mask()[from];
            }
        }
    return out;
}
