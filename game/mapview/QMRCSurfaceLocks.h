// Surfaces held locked through one redraw, so that a picture copy is a loop over pixels of
// our own instead of a call into DirectDraw (or, without DirectDraw, three GDI copies):
// under Wine each such call costs about as much as copying a whole 16-pixel cell. Without
// DirectDraw the pictures are DIB sections, whose rows need no lock. The keyed copy makes the device's own test (the source
// pixel's colour bits against the source's key range), so the picture stays the same to
// the pixel. Only 32-bit surfaces are copied here; the caller hands anything else (and a
// surface that will not lock) to the device.
#pragma once
#include <windows.h>
#include <ddraw.h>

#include <cstdint>
#include <cstring>
#include <vector>

class swCBitmap;
class swCScreen;
class swCSurface;

class QMRCSurfaceLocks {
public:
    // Entries 0 .. count-1 are the caller's surface numbers; one more is the back buffer.
    explicit QMRCSurfaceLocks(int count);
    ~QMRCSurfaceLocks() { ReleaseAll(); }
    QMRCSurfaceLocks(const QMRCSurfaceLocks&) = delete;
    QMRCSurfaceLocks& operator=(const QMRCSurfaceLocks&) = delete;

    struct Pixels {
        uint8_t* bits = nullptr;
        int pitch = 0, width = 0, height = 0;
        uint32_t colourMask = 0;  // the format's colour bits, which the key test looks at
        bool hasKey = false;
        uint32_t keyLow = 0, keyHigh = 0;
    };

    // The pixels of a surface (or of the back buffer), locked at the first call until
    // ReleaseAll; null when they cannot be had, and then for the rest of the redraw.
    // A redraw asks for the same pixels at every copy: those already held are answered here.
    const Pixels* Surface(int number, swCSurface* surface) {
        if (number >= 0 && number + 1 < static_cast<int>(entries_.size())) {
            const Entry& entry = entries_[static_cast<size_t>(number)];
            if (entry.state == State::Locked && entry.surface == surface && surface) return &entry.pixels;
        }
        return LockSurface(number, surface);
    }
    const Pixels* BackBuffer(swCScreen* screen) {
        const Entry& entry = entries_.back();
        if (entry.state == State::Locked && entry.screen == screen && screen) return &entry.pixels;
        return LockBackBuffer(screen);
    }
    // The same for a DIB section (number -1: the back buffer's) whose pixels of the key
    // colour are left out of keyed copies; null when it is no 32-bit section.
    const Pixels* Section(int number, const swCBitmap* bitmap, COLORREF key) {
        if (number >= -1 && number + 1 < static_cast<int>(entries_.size())) {
            const Entry& entry = number < 0 ? entries_.back() : entries_[static_cast<size_t>(number)];
            if (entry.state == State::Locked && entry.bitmap == bitmap && bitmap) return &entry.pixels;
        }
        return TakeSection(number, bitmap, key);
    }
    // Unlocks everything (before the device or a device context touches a surface).
    void ReleaseAll();

    // Copies the source rectangle to (x, y); keyed copies leave out the source's key
    // colours. False, with nothing copied, when the rectangle does not lie wholly inside
    // both or a keyed copy's source has no key: the caller lets the device do it.
    static bool Copy(const Pixels& target, int x, int y, const Pixels& source, const RECT& rect, bool keyed);

    // A keyed picture whose drawn pixels lie in one run per row (a hex picture) is measured
    // once and then copied a row at a time, with no key test per pixel. Runs holds, per row
    // of the area, the first drawn column and the one past the last, from the area's left
    // edge (0, 0: none drawn); false, with runs unusable, when a row's drawn pixels are not one run.
    static bool MeasureRuns(const Pixels& source, const RECT& area, uint8_t* runs);
    // Copies the rectangle, which lies in the measured area (left, top), row by row along its
    // runs: the same pixels as a keyed Copy. False, with nothing copied, as for Copy.
    static bool CopyRuns(const Pixels& target, int x, int y, const Pixels& source, const RECT& rect, const uint8_t* runs,
                         int left, int top);

    // Copies one row of pixels. A hex's rows are a few dozen pixels, for which a call into the
    // C library's memcpy (through the emulator) costs more than the copy: they go here.
    // A row of 4 to 16 pixels (most rows of a 16-pixel hex) is two fixed blocks that overlap
    // as much as they must: no loop, whose every turn costs a jump under the emulator.
    static void CopyRow(uint8_t* to, const uint8_t* from, int pixels) {
        uint32_t* d = reinterpret_cast<uint32_t*>(to);
        const uint32_t* s = reinterpret_cast<const uint32_t*>(from);
        if (static_cast<unsigned>(pixels - 8) <= 8) {
            CopyBlock<8>(d, s);
            CopyBlock<8>(d + (pixels - 8), s + (pixels - 8));
            return;
        }
        if (static_cast<unsigned>(pixels - 4) < 4) {
            CopyBlock<4>(d, s);
            CopyBlock<4>(d + (pixels - 4), s + (pixels - 4));
            return;
        }
        if (pixels > kLongRow) {
            std::memcpy(to, from, 4 * static_cast<size_t>(pixels));
            return;
        }
        for (; pixels >= 4; pixels -= 4, d += 4, s += 4) {
            const uint32_t a = s[0], b = s[1], c = s[2], e = s[3];
            d[0] = a, d[1] = b, d[2] = c, d[3] = e;
        }
        for (; pixels > 0; --pixels) *d++ = *s++;
    }

private:
    static constexpr int kLongRow = 64;
    template <int kPixels>
    static void CopyBlock(uint32_t* d, const uint32_t* s) {
        for (int i = 0; i < kPixels; ++i) d[i] = s[i];
    }
    enum class State : uint8_t { Unlocked, Locked, Unusable };
    struct Entry {
        State state = State::Unlocked;
        Pixels pixels;
        swCSurface* surface = nullptr;
        swCScreen* screen = nullptr;
        const swCBitmap* bitmap = nullptr;
    };
    const Pixels* LockSurface(int number, swCSurface* surface);
    const Pixels* LockBackBuffer(swCScreen* screen);
    const Pixels* TakeSection(int number, const swCBitmap* bitmap, COLORREF key);
    const Pixels* Take(Entry& entry, HRESULT locked, const DDSURFACEDESC2& description,
                       IDirectDrawSurface7* keySource);
    void ReleaseOne(Entry& entry);

    std::vector<Entry> entries_;
    int locked_ = 0;
};
