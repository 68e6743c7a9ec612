// A device-dependent bitmap made from BMP pictures (a file, a rectangle of a file, or a
// BMP image in memory), mirrored, flipped and tinted on the way. Subclasses may rewrite
// the colour table of each picture through the load hooks (the colour filter does).
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class swCFile;

// A packed DIB: a 40-byte info header (size, image size and colour count always
// filled), the colour table (4-byte entries) and the pixel rows, bottom row first.
typedef std::vector<unsigned char> swCPackedDib;

inline BITMAPINFOHEADER* DibHeader(swCPackedDib& dib) {
    return reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
}

// Colours of a header's table: the declared count of a 40-byte header when non-zero,
// else 2, 16 or 256 for 1, 4 or 8 bits per pixel, else 0.
unsigned int DibColourCount(const BITMAPINFOHEADER& header);
// Bytes of one pixel row, padded to a multiple of 4.
long long DibStride(int bitsPerPixel, int width);

// The header of a 32-bit picture of the size, top row first.
BITMAPINFO swTopDownInfo32(int width, int height);
// The picture's pixels as 0x00RRGGBB values, top row first. False, with nothing changed,
// when the picture cannot be read.
bool swReadPixels32(HBITMAP picture, std::vector<uint32_t>& pixels, int& width, int& height);

class swCBitmap {
public:
    enum Flags { Mirror = 1, Flip = 2 };
    // Palette-relative black: passed as key and tint when neither is wanted.
    static const COLORREF NoColour = 0x2000000;

    swCBitmap() = default;
    swCBitmap(HDC dc, int width, int height);
    virtual ~swCBitmap();
    swCBitmap(const swCBitmap&) = delete;
    swCBitmap& operator=(const swCBitmap&) = delete;

    HBITMAP Handle() const { return bitmap_; }
    void Delete();  // deletes the held bitmap, if any
    void CreateCompatible(HDC dc, int width, int height);
    SIZE GetSize() const;

    // Loaders throw swCFileError and swCBitmapError; on failure the held bitmap stays.
    void LoadFile(const char* fileName, int flags);
    // Keeps the rectangle as seen on screen (from the top-left corner), then applies flags.
    void LoadFilePart(const char* fileName, int left, int top, int right, int bottom, int flags);
    // A BMP file image of the given length in memory; the pixel rows follow the colour table.
    void LoadImage(const void* image, size_t length, COLORREF key, COLORREF tint);

    // Makes the held picture a 32-bit top-down DIB section with the same pixels, so that
    // its memory can be read and written directly; false, and unchanged, when the screen
    // has another depth (the copies would change its colours) or the section cannot be made.
    bool MakePixelSection();
    // The pixel rows of a 32-bit DIB section: the first row, with the bytes from one row to
    // the next (negative when the rows are stored bottom-up); null for any other bitmap.
    // Drawing through a device context must be flushed (GdiFlush) before the rows are read.
    unsigned char* PixelRows(int& pitch, int& width, int& height) const;

    void BlitFrom(int x, int y, HBITMAP source, const RECT& rect);
    void BlitKeyedFrom(int x, int y, HBITMAP source, const RECT& rect, COLORREF key);

    // The packed DIB of the BMP at the file's position; empty when there is none.
    // Headers and rows that do not fit the file throw swCBitmapError.
    static swCPackedDib ReadDib(swCFile& file);
    // The bitmap of a packed DIB (whose colour table may be tinted and hooked in place).
    HBITMAP CreateDib(swCPackedDib& dib, UINT usage, int flags, COLORREF key, COLORREF tint);
    // Colour-table entries that differ from the key are scaled by the tint's channels.
    static void TintColourTable(BITMAPINFOHEADER* dib, COLORREF key, COLORREF tint);

protected:
    // Called with each DIB after the tint and before the bitmap is made; may change the
    // colour table in place.
    virtual void OnLoadBits(BITMAPINFOHEADER* dib);
    virtual void OnLoadBits2(BITMAPINFOHEADER* dib);

private:
    void Replace(HBITMAP bitmap);
    HBITMAP CreateDibOfRect(swCPackedDib& dib, int width, int height);

    HBITMAP bitmap_ = nullptr;
    // The held bitmap when MakePixelSection made it, with its rows.
    HBITMAP section_ = nullptr;
    unsigned char* sectionRows_ = nullptr;
    SIZE sectionSize_ = {};
};
