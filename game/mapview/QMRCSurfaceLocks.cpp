#include "game/mapview/QMRCSurfaceLocks.h"

#include <algorithm>
#include <cstring>

#include "framework/swBitmap.h"
#include "framework/swDirectDrawScreen.h"
#include "framework/swSurface.h"

QMRCSurfaceLocks::QMRCSurfaceLocks(int count) : entries_(static_cast<size_t>(count) + 1) {}

const QMRCSurfaceLocks::Pixels* QMRCSurfaceLocks::LockSurface(int number, swCSurface* surface) {
    if (number < 0 || number + 1 >= static_cast<int>(entries_.size()) || !surface || !surface->Surface()) return nullptr;
    Entry& entry = entries_[static_cast<size_t>(number)];
    if (entry.state == State::Locked && entry.surface == surface) return &entry.pixels;
    if (entry.state != State::Unlocked) return nullptr;
    DDSURFACEDESC2 description;
    const HRESULT result = surface->Lock(nullptr, &description);
    entry.surface = surface;
    return Take(entry, result, description, surface->Surface());
}

const QMRCSurfaceLocks::Pixels* QMRCSurfaceLocks::LockBackBuffer(swCScreen* screen) {
    if (!screen || !screen->UsesDirectDraw()) return nullptr;
    Entry& entry = entries_.back();
    if (entry.state == State::Locked && entry.screen == screen) return &entry.pixels;
    if (entry.state != State::Unlocked) return nullptr;
    DDSURFACEDESC2 description;
    const HRESULT result = screen->Lock(nullptr, &description);
    entry.screen = screen;
    return Take(entry, result, description, nullptr);
}

const QMRCSurfaceLocks::Pixels* QMRCSurfaceLocks::TakeSection(int number, const swCBitmap* bitmap, COLORREF key) {
    if (number < -1 || number + 1 >= static_cast<int>(entries_.size()) || !bitmap) return nullptr;
    Entry& entry = number < 0 ? entries_.back() : entries_[static_cast<size_t>(number)];
    if (entry.state == State::Locked && entry.bitmap == bitmap) return &entry.pixels;
    if (entry.state != State::Unlocked) return nullptr;
    entry.bitmap = bitmap;
    int pitch = 0, width = 0, height = 0;
    unsigned char* rows = bitmap->PixelRows(pitch, width, height);
    if (!rows) {
        entry.state = State::Unusable;
        return nullptr;
    }
    entry.state = State::Locked;  // nothing to unlock
    ++locked_;
    Pixels& p = entry.pixels;
    p = Pixels{};
    p.bits = rows;
    p.pitch = pitch;
    p.width = width;
    p.height = height;
    // The device contexts' keyed copy leaves out the key's exact colour.
    p.colourMask = 0xFFFFFF;
    p.hasKey = true;
    p.keyLow = p.keyHigh = static_cast<uint32_t>(GetRValue(key)) << 16 | static_cast<uint32_t>(GetGValue(key)) << 8 |
                           GetBValue(key);
    return &p;
}

const QMRCSurfaceLocks::Pixels* QMRCSurfaceLocks::Take(Entry& entry, HRESULT locked,
                                                      const DDSURFACEDESC2& description,
                                                      IDirectDrawSurface7* keySource) {
    if (locked != DD_OK) {
        entry.state = State::Unusable;
        return nullptr;
    }
    entry.state = State::Locked;
    ++locked_;
    const DDPIXELFORMAT& format = description.ddpfPixelFormat;
    if (!description.lpSurface || !(format.dwFlags & DDPF_RGB) || format.dwRGBBitCount != 32) {
        ReleaseOne(entry);
        entry.state = State::Unusable;
        return nullptr;
    }
    Pixels& p = entry.pixels;
    p = Pixels{};
    p.bits = static_cast<uint8_t*>(description.lpSurface);
    p.pitch = static_cast<int>(description.lPitch);
    p.width = static_cast<int>(description.dwWidth);
    p.height = static_cast<int>(description.dwHeight);
    p.colourMask = format.dwRBitMask | format.dwGBitMask | format.dwBBitMask;
    DDCOLORKEY key;
    if (keySource && keySource->GetColorKey(DDCKEY_SRCBLT, &key) == DD_OK) {
        p.hasKey = true;
        p.keyLow = key.dwColorSpaceLowValue;
        p.keyHigh = key.dwColorSpaceHighValue < key.dwColorSpaceLowValue ? key.dwColorSpaceLowValue
                                                                          : key.dwColorSpaceHighValue;
    }
    return &p;
}

void QMRCSurfaceLocks::ReleaseOne(Entry& entry) {
    if (entry.state != State::Locked) return;
    if (entry.screen)
        entry.screen->Unlock();
    else if (entry.surface)
        entry.surface->Unlock();
    entry.state = State::Unlocked;
    --locked_;
}

void QMRCSurfaceLocks::ReleaseAll() {
    for (Entry& entry : entries_) {
        ReleaseOne(entry);
        entry = Entry{};  // a surface that would not lock may lock in the next redraw
    }
    locked_ = 0;
}

bool QMRCSurfaceLocks::MeasureRuns(const Pixels& source, const RECT& area, uint8_t* runs) {
    const int w = area.right - area.left, h = area.bottom - area.top;
    if (w <= 0 || h <= 0 || w > 255 || !source.hasKey) return false;
    if (area.left < 0 || area.top < 0 || area.right > source.width || area.bottom > source.height) return false;
    const uint32_t mask = source.colourMask, low = source.keyLow, span = source.keyHigh - source.keyLow;
    const uint8_t* from = source.bits + static_cast<ptrdiff_t>(area.top) * source.pitch + 4 * area.left;
    for (int row = 0; row < h; ++row, from += source.pitch) {
        const uint32_t* s = reinterpret_cast<const uint32_t*>(from);
        int first = 0;
        while (first < w && (s[first] & mask) - low <= span) ++first;  // the key: not drawn
        int end = first;
        while (end < w && (s[end] & mask) - low > span) ++end;
        for (int i = end; i < w; ++i)
            if ((s[i] & mask) - low > span) return false;  // a second run
        runs[2 * row] = static_cast<uint8_t>(first < w ? first : 0);
        runs[2 * row + 1] = static_cast<uint8_t>(first < w ? end : 0);
    }
    return true;
}

bool QMRCSurfaceLocks::CopyRuns(const Pixels& target, int x, int y, const Pixels& source, const RECT& rect,
                                const uint8_t* runs, int left, int top) {
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    if (w <= 0 || h <= 0) return true;
    if (rect.left < 0 || rect.top < 0 || rect.right > source.width || rect.bottom > source.height) return false;
    if (x < 0 || y < 0 || x + w > target.width || y + h > target.height) return false;
    if (rect.left < left || rect.top < top) return false;
    const uint8_t* from = source.bits + static_cast<ptrdiff_t>(rect.top) * source.pitch;
    uint8_t* to = target.bits + static_cast<ptrdiff_t>(y) * target.pitch + 4 * (x - (rect.left - left));
    const int cutLeft = rect.left - left, cutRight = rect.right - left;
    const uint8_t* run = runs + 2 * (rect.top - top);
    for (int row = 0; row < h; ++row, from += source.pitch, to += target.pitch, run += 2) {
        const int first = std::max<int>(run[0], cutLeft), end = std::min<int>(run[1], cutRight);
        if (end > first) CopyRow(to + 4 * first, from + 4 * (left + first), end - first);
    }
    return true;
}

bool QMRCSurfaceLocks::Copy(const Pixels& target, int x, int y, const Pixels& source, const RECT& rect, bool keyed) {
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    if (w <= 0 || h <= 0) return true;
    if (rect.left < 0 || rect.top < 0 || rect.right > source.width || rect.bottom > source.height) return false;
    if (x < 0 || y < 0 || x + w > target.width || y + h > target.height) return false;
    if (keyed && !source.hasKey) return false;
    const uint8_t* from = source.bits + static_cast<ptrdiff_t>(rect.top) * source.pitch + 4 * rect.left;
    uint8_t* to = target.bits + static_cast<ptrdiff_t>(y) * target.pitch + 4 * x;
    if (!keyed) {
        for (int row = 0; row < h; ++row, from += source.pitch, to += target.pitch)
            CopyRow(to, from, w);
        return true;
    }
    const uint32_t mask = source.colourMask, low = source.keyLow, span = source.keyHigh - source.keyLow;
    for (int row = 0; row < h; ++row, from += source.pitch, to += target.pitch) {
        const uint32_t* s = reinterpret_cast<const uint32_t*>(from);
        uint32_t* d = reinterpret_cast<uint32_t*>(to);
        for (int i = 0; i < w; ++i) {
            const uint32_t pixel = s[i];
            if ((pixel & mask) - low > span) d[i] = pixel;  // outside [low, high]
        }
    }
    return true;
}
