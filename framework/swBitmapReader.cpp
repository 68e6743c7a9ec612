#include "framework/swBitmapReader.h"

#include <climits>
#include <cstring>

#include "framework/swError.h"
#include "framework/swFile.h"

namespace {
const unsigned int kCoreHeaderSize = 12;
const unsigned int kInfoHeaderSize = 40;

[[noreturn]] void Refuse() { throw swCBitmapError(0); }

unsigned int Le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
unsigned int Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<unsigned int>(p[3]) << 24);
}

bool IsKnownDepth(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// The 40-byte header of the raw header bytes (a core header is widened); returns the
// size of the header in the source, or 0 for a header this reader does not take: another
// header size, or rows stored top row first.
unsigned int ParseHeader(const unsigned char* raw, int got, BITMAPINFOHEADER& header) {
    if (got < 4) Refuse();
    unsigned int size = Le32(raw);
    std::memset(&header, 0, sizeof header);
    header.biSize = kInfoHeaderSize;
    if (size == kCoreHeaderSize) {
        if (got < static_cast<int>(kCoreHeaderSize)) Refuse();
        header.biWidth = Le16(raw + 4);
        header.biHeight = Le16(raw + 6);
        header.biPlanes = Le16(raw + 8);
        header.biBitCount = Le16(raw + 10);
        header.biClrUsed = DibColourCount(header);
        header.biClrImportant = header.biClrUsed;
    } else if (size == kInfoHeaderSize) {
        if (got < static_cast<int>(kInfoHeaderSize)) Refuse();
        std::memcpy(&header, raw, kInfoHeaderSize);
        if (header.biClrUsed == 0) header.biClrUsed = DibColourCount(header);
    } else {
        return 0;
    }
    if (header.biHeight < 0) return 0;
    // The compression is left to the system's bitmap maker, which refuses what it cannot make.
    if (header.biWidth <= 0 || header.biHeight == 0) Refuse();
    if (!IsKnownDepth(header.biBitCount)) Refuse();
    return size;
}
}  // namespace

unsigned int DibColourCount(const BITMAPINFOHEADER& header) {
    if (header.biSize == kInfoHeaderSize && header.biClrUsed != 0) return header.biClrUsed;
    switch (header.biBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

long long DibStride(int bitsPerPixel, int width) {
    return ((static_cast<long long>(bitsPerPixel) * width + 31) / 32) * 4;
}

BITMAPINFO swTopDownInfo32(int width, int height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down: the first row comes first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

bool swReadPixels32(HBITMAP picture, std::vector<uint32_t>& pixels, int& width, int& height) {
    BITMAP shape = {};
    if (!picture || !GetObjectA(picture, sizeof shape, &shape) || shape.bmWidth <= 0 || shape.bmHeight == 0)
        return false;
    const int w = shape.bmWidth, h = shape.bmHeight < 0 ? -shape.bmHeight : shape.bmHeight;
    BITMAPINFO info = swTopDownInfo32(w, h);
    std::vector<uint32_t> read(static_cast<size_t>(w) * h);
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, picture, 0, h, read.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (rows != h) return false;
    for (uint32_t& p : read) p &= 0xFFFFFF;  // the fourth byte means nothing here
    pixels.swap(read);
    width = w, height = h;
    return true;
}

swCPackedDib swReadDibBody(swCDibSource& source, long long pixelStart) {
    const long long headerStart = source.Position();
    const long long end = source.End();
    unsigned char raw[kInfoHeaderSize];
    int got = source.Read(raw, sizeof raw);
    BITMAPINFOHEADER header;
    unsigned int headerSize = ParseHeader(raw, got, header);
    if (headerSize == 0) return swCPackedDib();  // not a picture this program shows
    source.SeekTo(headerStart + headerSize);

    const int height = header.biHeight;
    const long long stride = DibStride(header.biBitCount, header.biWidth);
    const long long imageSize = stride * height;
    const unsigned int count = header.biClrUsed;
    const unsigned int entryBytes = headerSize == kCoreHeaderSize ? 3 : 4;
    const long long tableBytes = static_cast<long long>(count) * entryBytes;
    if (tableBytes > end - source.Position()) Refuse();
    if (imageSize > end - headerStart || imageSize > INT_MAX) Refuse();
    header.biSizeImage = static_cast<DWORD>(imageSize);

    const size_t rowsAt = kInfoHeaderSize + static_cast<size_t>(count) * 4;
    swCPackedDib dib(rowsAt);
    std::memcpy(dib.data(), &header, sizeof header);
    unsigned char* table = dib.data() + kInfoHeaderSize;
    if (source.Read(table, static_cast<int>(tableBytes)) != tableBytes) Refuse();
    if (entryBytes == 3) {
        // Widen from the last entry down so nothing is overwritten before it is moved.
        for (unsigned int i = count; i-- > 0;) {
            unsigned char b = table[i * 3], g = table[i * 3 + 1], r = table[i * 3 + 2];
            table[i * 4] = b;
            table[i * 4 + 1] = g;
            table[i * 4 + 2] = r;
            table[i * 4 + 3] = 0;
        }
    }

    if (pixelStart >= 0) {
        if (pixelStart > end) Refuse();
        source.SeekTo(pixelStart);
    }
    if (imageSize > end - source.Position()) Refuse();
    // Zeros behind the rows: a header that asks for colour masks (bit fields) finds them inside
    // the block even when the rows are shorter than the three masks.
    const size_t maskRoom = header.biCompression == BI_RGB ? 0 : 12;
    dib.resize(rowsAt + static_cast<size_t>(imageSize) + maskRoom);
    unsigned char* rows = dib.data() + rowsAt;
    if (source.Read(rows, static_cast<int>(imageSize)) != imageSize) Refuse();
    return dib;
}

namespace {
class FileSource : public swCDibSource {
public:
    explicit FileSource(swCFile& file) : file_(file) {}
    int Read(void* buffer, int count) override { return file_.Read(buffer, count); }
    long long Position() override { return static_cast<unsigned int>(file_.Seek(0, 1)); }
    void SeekTo(long long position) override { file_.Seek(static_cast<int>(position), 0); }
    long long End() override {
        long long here = Position();
        long long end = static_cast<unsigned int>(file_.Seek(0, 2));
        SeekTo(here);
        return end;
    }

private:
    swCFile& file_;
};
}  // namespace

swCPackedDib swCBitmap::ReadDib(swCFile& file) {
    FileSource source(file);
    const long long start = source.Position();
    unsigned char fileHeader[14];
    if (source.Read(fileHeader, sizeof fileHeader) < static_cast<int>(sizeof fileHeader)) Refuse();
    long long pixelStart = -1;
    if (fileHeader[0] == 'B' && fileHeader[1] == 'M') {
        unsigned int offset = Le32(fileHeader + 10);
        if (offset != 0) pixelStart = start + offset;
    } else {
        source.SeekTo(start);  // a DIB without file header
    }
    return swReadDibBody(source, pixelStart);
}
