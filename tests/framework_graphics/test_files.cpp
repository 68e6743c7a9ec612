#include "test_files.h"

#include <cstdio>

std::string Write(const TempFolder& folder, const char* name, const Bytes& bytes) {
    std::string path = folder.Path(name);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file) {
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

void Put16(Bytes& bytes, size_t at, uint32_t value) {
    bytes[at] = value & 0xFF;
    bytes[at + 1] = (value >> 8) & 0xFF;
}

void Put32(Bytes& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = (value >> (8 * i)) & 0xFF;
}

void Append16(Bytes& bytes, uint32_t value) {
    bytes.push_back(value & 0xFF);
    bytes.push_back((value >> 8) & 0xFF);
}

void Append32(Bytes& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back((value >> (8 * i)) & 0xFF);
}

void AppendText(Bytes& bytes, const char* text) {
    while (*text) bytes.push_back(static_cast<uint8_t>(*text++));
}

namespace {
Bytes Row(const BmpPicture& p, int y) {
    const int stride = ((p.bits * p.width + 31) / 32) * 4;
    Bytes row(stride, 0);
    for (int x = 0; x < p.width; ++x) {
        uint32_t v = p.pixels[y * p.width + x];
        switch (p.bits) {
        case 1: row[x / 8] |= (v & 1) << (7 - x % 8); break;
        case 4: row[x / 2] |= (v & 15) << (x % 2 ? 0 : 4); break;
        case 8: row[x] = static_cast<uint8_t>(v); break;
        case 16: {
            uint32_t r = (v >> 19) & 31, g = (v >> 11) & 31, b = (v >> 3) & 31;
            Put16(row, x * 2, (r << 10) | (g << 5) | b);
            break;
        }
        case 24:
            row[x * 3] = v & 0xFF;
            row[x * 3 + 1] = (v >> 8) & 0xFF;
            row[x * 3 + 2] = (v >> 16) & 0xFF;
            break;
        case 32: Put32(row, x * 4, v & 0xFFFFFF); break;
        }
    }
    return row;
}
}  // namespace

Bytes MakeBmp(const BmpPicture& p) {
    Bytes out;
    const size_t headerAt = p.fileHeader ? 14 : 0;
    if (p.fileHeader) {
        AppendText(out, "BM");
        Append32(out, 0);  // file size, filled below
        Append32(out, 0);
        Append32(out, 0);  // pixel offset, filled below
    }
    const int stride = ((p.bits * p.width + 31) / 32) * 4;
    if (p.coreHeader) {
        Append32(out, 12);
        Append16(out, p.width);
        Append16(out, p.height);
        Append16(out, 1);
        Append16(out, p.bits);
    } else {
        Append32(out, 40);
        Append32(out, p.width);
        Append32(out, p.topDown ? -p.height : p.height);
        Append16(out, 1);
        Append16(out, p.bits);
        Append32(out, 0);
        Append32(out, p.declaredImageSize >= 0 ? p.declaredImageSize : stride * p.height);
        Append32(out, 2835);
        Append32(out, 2835);
        Append32(out, p.declaredColours >= 0 ? p.declaredColours : p.palette.size());
        Append32(out, 0);
    }
    std::vector<COLORREF> palette = p.palette;
    // A core header has no colour count: its table is always full.
    if (p.coreHeader && p.bits <= 8) palette.resize(size_t(1) << p.bits, RGB(1, 2, 3));
    for (COLORREF c : palette) {
        out.push_back(GetBValue(c));
        out.push_back(GetGValue(c));
        out.push_back(GetRValue(c));
        if (!p.coreHeader) out.push_back(0);
    }
    const size_t pixelsAt = out.size();
    for (int i = 0; i < p.height; ++i) {
        Bytes row = Row(p, p.topDown ? i : p.height - 1 - i);
        out.insert(out.end(), row.begin(), row.end());
    }
    if (p.fileHeader) {
        Put32(out, 2, out.size());
        Put32(out, 10, pixelsAt);
    }
    (void)headerAt;
    return out;
}

Bytes MakeWave(const Bytes& samples, const Bytes& chunksBeforeData) {
    Bytes out;
    AppendText(out, "RIFF");
    Append32(out, 0);
    AppendText(out, "WAVE");
    AppendText(out, "fmt ");
    Append32(out, 16);
    Append16(out, WAVE_FORMAT_PCM);
    Append16(out, 1);      // mono
    Append32(out, 8000);   // samples a second
    Append32(out, 8000);   // bytes a second
    Append16(out, 1);      // block
    Append16(out, 8);      // bits
    out.insert(out.end(), chunksBeforeData.begin(), chunksBeforeData.end());
    AppendText(out, "data");
    Append32(out, samples.size());
    out.insert(out.end(), samples.begin(), samples.end());
    Put32(out, 4, out.size() - 8);
    return out;
}

COLORREF PixelOf(HBITMAP bitmap, int x, int y) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    COLORREF colour = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return colour;
}
