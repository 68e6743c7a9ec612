#include "framework/swBitmap.h"

#include <cstring>

#include "framework/swBitmapReader.h"
#include "framework/swDC.h"
#include "framework/swError.h"
#include "framework/swFile.h"

namespace {
// The screen's DC for one scope.
class ScreenDC {
public:
    ScreenDC() : dc_(GetDC(nullptr)) {}
    ~ScreenDC() { ReleaseDC(nullptr, dc_); }
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    HDC Handle() const { return dc_; }

private:
    HDC dc_;
};

// Deletes a bitmap unless it was handed on.
class BitmapGuard {
public:
    explicit BitmapGuard(HBITMAP bitmap) : bitmap_(bitmap) {}
    ~BitmapGuard() {
        if (bitmap_) DeleteObject(bitmap_);
    }
    BitmapGuard(const BitmapGuard&) = delete;
    BitmapGuard& operator=(const BitmapGuard&) = delete;
    HBITMAP Get() const { return bitmap_; }

private:
    HBITMAP bitmap_;
};

// Pixel i of a row at 1 or 4 bits per pixel (the leftmost pixel in the high bits).
unsigned int SmallPixel(const unsigned char* row, int bits, int i) {
    int bit = i * bits;
    int shift = 8 - bits - bit % 8;
    return (row[bit / 8] >> shift) & ((1u << bits) - 1);
}

void SetSmallPixel(unsigned char* row, int bits, int i, unsigned int value) {
    int bit = i * bits;
    int shift = 8 - bits - bit % 8;
    row[bit / 8] = static_cast<unsigned char>(row[bit / 8] | (value << shift));
}

void MirrorRow(const unsigned char* source, unsigned char* destination, int bits, int width) {
    if (bits < 8) {
        // Pixel by pixel, so the row's padding bits stay at its end.
        for (int i = 0; i < width; ++i)
            SetSmallPixel(destination, bits, width - 1 - i, SmallPixel(source, bits, i));
        return;
    }
    const int bytes = bits / 8;
    for (int i = 0; i < width; ++i)
        std::memcpy(destination + (width - 1 - i) * bytes, source + i * bytes, bytes);
}
}  // namespace

swCBitmap::swCBitmap(HDC dc, int width, int height) { CreateCompatible(dc, width, height); }

swCBitmap::~swCBitmap() { Delete(); }

void swCBitmap::Delete() {
    if (bitmap_) DeleteObject(bitmap_);
    bitmap_ = nullptr;
    section_ = nullptr;
    sectionRows_ = nullptr;
}

void swCBitmap::Replace(HBITMAP bitmap) {
    Delete();
    bitmap_ = bitmap;
}

void swCBitmap::CreateCompatible(HDC dc, int width, int height) {
    Replace(CreateCompatibleBitmap(dc, width, height));
}

bool swCBitmap::MakePixelSection() {
    if (!bitmap_) return false;
    if (bitmap_ == section_) return true;
    ScreenDC screen;
    if (GetDeviceCaps(screen.Handle(), BITSPIXEL) != 32) return false;
    const SIZE size = GetSize();
    if (size.cx <= 0 || size.cy <= 0) return false;
    BITMAPINFO info = swTopDownInfo32(size.cx, size.cy);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(screen.Handle(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!section || !bits) {
        if (section) DeleteObject(section);
        return false;
    }
    HDC from = CreateCompatibleDC(screen.Handle()), to = CreateCompatibleDC(screen.Handle());
    HGDIOBJ oldFrom = SelectObject(from, bitmap_), oldTo = SelectObject(to, section);
    BitBlt(to, 0, 0, size.cx, size.cy, from, 0, 0, SRCCOPY);
    SelectObject(from, oldFrom);
    SelectObject(to, oldTo);
    DeleteDC(from);
    DeleteDC(to);
    GdiFlush();
    Replace(section);
    // Kept rather than asked of the section: what GetObject reports of a section's
    // orientation differs between systems.
    section_ = section;
    sectionRows_ = static_cast<unsigned char*>(bits);
    sectionSize_ = size;
    return true;
}

unsigned char* swCBitmap::PixelRows(int& pitch, int& width, int& height) const {
    if (!bitmap_ || bitmap_ != section_) return nullptr;
    width = sectionSize_.cx;
    height = sectionSize_.cy;
    pitch = 4 * width;
    return sectionRows_;
}

SIZE swCBitmap::GetSize() const {
    BITMAP description = {};
    if (bitmap_) GetObjectA(bitmap_, sizeof description, &description);
    return SIZE{description.bmWidth, description.bmHeight};
}

void swCBitmap::OnLoadBits(BITMAPINFOHEADER*) {}
void swCBitmap::OnLoadBits2(BITMAPINFOHEADER*) {}

void swCBitmap::TintColourTable(BITMAPINFOHEADER* dib, COLORREF key, COLORREF tint) {
    RGBQUAD* table = reinterpret_cast<RGBQUAD*>(reinterpret_cast<unsigned char*>(dib) + dib->biSize);
    const unsigned int count = DibColourCount(*dib);
    for (unsigned int i = 0; i < count; ++i) {
        RGBQUAD& entry = table[i];
        if (entry.rgbRed == GetRValue(key) && entry.rgbGreen == GetGValue(key) &&
            entry.rgbBlue == GetBValue(key))
            continue;
        entry.rgbRed = static_cast<BYTE>(entry.rgbRed * GetRValue(tint) / 255);
        entry.rgbGreen = static_cast<BYTE>(entry.rgbGreen * GetGValue(tint) / 255);
        entry.rgbBlue = static_cast<BYTE>(entry.rgbBlue * GetBValue(tint) / 255);
    }
}

HBITMAP swCBitmap::CreateDib(swCPackedDib& dib, UINT usage, int flags, COLORREF key,
                             COLORREF tint) {
    if (dib.empty()) return nullptr;
    BITMAPINFOHEADER* header = DibHeader(dib);
    const int bits = header->biBitCount, width = header->biWidth, height = header->biHeight;
    const long long stride = DibStride(bits, width);
    if (header->biSizeImage == 0) header->biSizeImage = static_cast<DWORD>(stride * height);
    const size_t rowsAt = header->biSize + DibColourCount(*header) * 4;

    ScreenDC screen;
    if (key != tint) TintColourTable(header, key, tint);
    OnLoadBits(header);
    OnLoadBits2(header);
    const BITMAPINFO* info = reinterpret_cast<const BITMAPINFO*>(header);
    HBITMAP bitmap;
    if (flags == 0) {
        bitmap = CreateDIBitmap(screen.Handle(), header, CBM_INIT, dib.data() + rowsAt, info, usage);
    } else {
        const unsigned char* rows = dib.data() + rowsAt;
        std::vector<unsigned char> copy(header->biSizeImage);
        for (int r = 0; r < height; ++r) {
            const unsigned char* source = rows + r * stride;
            unsigned char* destination = copy.data() + ((flags & Flip) ? height - 1 - r : r) * stride;
            if (flags & Mirror)
                MirrorRow(source, destination, bits, width);
            else
                std::memcpy(destination, source, stride);
        }
        bitmap = CreateDIBitmap(screen.Handle(), header, CBM_INIT, copy.data(), info, usage);
    }
    if (!bitmap) throw swCBitmapError(0);
    return bitmap;
}

HBITMAP swCBitmap::CreateDibOfRect(swCPackedDib& dib, int width, int height) {
    // The hooks see every DIB a bitmap is made from; the contents are drawn over at once,
    // so the bitmap itself needs no rows (the picture's rows would not fit the size).
    OnLoadBits(DibHeader(dib));
    OnLoadBits2(DibHeader(dib));
    if (width <= 0 || height <= 0) throw swCBitmapError(0);
    ScreenDC screen;
    HBITMAP bitmap = CreateCompatibleBitmap(screen.Handle(), width, height);
    if (!bitmap) throw swCBitmapError(0);
    return bitmap;
}

void swCBitmap::LoadFile(const char* fileName, int flags) {
    swCPackedDib dib;
    {
        swCFile file(fileName, swCFile::ModeRead);
        dib = ReadDib(file);
    }
    Replace(CreateDib(dib, DIB_RGB_COLORS, flags, NoColour, NoColour));
}

void swCBitmap::LoadFilePart(const char* fileName, int left, int top, int right, int bottom,
                             int flags) {
    swCPackedDib dib;
    {
        swCFile file(fileName, swCFile::ModeRead);
        dib = ReadDib(file);
    }
    if (dib.empty()) {
        Replace(nullptr);
        return;
    }
    BitmapGuard whole(CreateDib(dib, DIB_RGB_COLORS, flags, NoColour, NoColour));
    BITMAP size = {};
    GetObjectA(whole.Get(), sizeof size, &size);
    HBITMAP part = CreateDibOfRect(dib, right - left, bottom - top);
    RECT moved = {left, top, right, bottom};
    if (flags & Flip) {
        moved.top = size.bmHeight - bottom;
        moved.bottom = size.bmHeight - top;
    }
    if (flags & Mirror) {
        moved.left = size.bmWidth - right;
        moved.right = size.bmWidth - left;
    }
    Replace(part);
    BlitFrom(0, 0, whole.Get(), moved);
}

namespace {
class MemorySource : public swCDibSource {
public:
    MemorySource(const unsigned char* data, size_t length) : data_(data), length_(length) {}
    int Read(void* buffer, int count) override {
        long long left = static_cast<long long>(length_) - position_;
        int n = count < left ? count : static_cast<int>(left);
        if (n <= 0) return 0;
        std::memcpy(buffer, data_ + position_, n);
        position_ += n;
        return n;
    }
    long long Position() override { return position_; }
    void SeekTo(long long position) override { position_ = position; }
    long long End() override { return static_cast<long long>(length_); }

private:
    const unsigned char* data_;
    size_t length_;
    long long position_ = 0;
};
}  // namespace

void swCBitmap::LoadImage(const void* image, size_t length, COLORREF key, COLORREF tint) {
    if (!image || length < 14) throw swCBitmapError(0);
    // The file header is not read: the rows follow the colour table directly.
    MemorySource source(static_cast<const unsigned char*>(image) + 14, length - 14);
    swCPackedDib dib = swReadDibBody(source, -1);
    Replace(CreateDib(dib, DIB_RGB_COLORS, 0, key, tint));
}

void swCBitmap::BlitFrom(int x, int y, HBITMAP source, const RECT& rect) {
    swCMemoryDC memory;
    HGDIOBJ old = SelectObject(memory.Handle(), bitmap_);
    memory.DrawBitmap(x, y, source, rect);
    SelectObject(memory.Handle(), old);
}

void swCBitmap::BlitKeyedFrom(int x, int y, HBITMAP source, const RECT& rect, COLORREF key) {
    swCMemoryDC memory;
    HGDIOBJ old = SelectObject(memory.Handle(), bitmap_);
    memory.DrawBitmapKeyed(x, y, source, rect, key);
    SelectObject(memory.Handle(), old);
}
