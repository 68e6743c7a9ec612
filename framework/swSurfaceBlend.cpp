// The two software blends of the drawing device: pixels of 16, 24 and 32-bit pictures
// mixed in sixteen steps, for fades and translucent overlays.
#include <algorithm>
#include <cstring>

#include "framework/swDirectDraw.h"
#include "framework/swDirectDrawRetry.h"
#include "framework/swDirectDrawScreen.h"
#include "framework/swSurface.h"

namespace {
// The back buffer (no surface) or a surface, locked at a rectangle.
class LockedPicture {
public:
    LockedPicture(swCScreen* screen, swCSurface* surface) : screen_(screen), surface_(surface) {}
    ~LockedPicture() {
        if (!locked_) return;
        if (surface_)
            surface_->Unlock();
        else
            screen_->Unlock();
    }
    LockedPicture(const LockedPicture&) = delete;
    LockedPicture& operator=(const LockedPicture&) = delete;

    bool Lock(const RECT& rect) {
        RECT r = rect;
        HRESULT result = surface_ ? surface_->Lock(&r, &description_) : screen_->Lock(&r, &description_);
        locked_ = result == DD_OK && description_.lpSurface;
        return locked_;
    }
    unsigned char* Row(int y) const {
        return static_cast<unsigned char*>(description_.lpSurface) + y * description_.lPitch;
    }
    IDirectDrawSurface7* Object() const {
        return surface_ ? surface_->Surface() : screen_->BackBuffer();
    }

private:
    swCScreen* screen_;
    swCSurface* surface_;
    DDSURFACEDESC2 description_ = {};
    bool locked_ = false;
};

bool ReadFormat(IDirectDrawSurface7* surface, DDPIXELFORMAT& format) {
    std::memset(&format, 0, sizeof format);
    format.dwSize = sizeof format;
    return swLockDirectDraw([&] { return surface->GetPixelFormat(&format); }) == DD_OK;
}

DWORD ReadPixel(const unsigned char* p, int bytes) {
    DWORD value = 0;
    std::memcpy(&value, p, bytes);
    return value;
}

DWORD MixMasked(DWORD s, DWORD d, int level, const DDPIXELFORMAT& format) {
    DWORD out = 0;
    for (DWORD mask : {format.dwRBitMask, format.dwGBitMask, format.dwBBitMask}) {
        unsigned long long mixed =
            (static_cast<unsigned long long>(level) * (s & mask) +
             static_cast<unsigned long long>(16 - level) * (d & mask)) >> 4;
        out |= static_cast<DWORD>(mixed) & mask;
    }
    return out;
}

struct BlendJob {
    int width, height, level;
    bool pattern, skipMagenta;
    DDPIXELFORMAT format;
};

// out = mix of s (weighted by the level) and d (weighted by 16 - level), row by row.
void Blend(const BlendJob& job, LockedPicture& out, LockedPicture& d, LockedPicture& s) {
    const int bits = job.format.dwRGBBitCount;
    if (bits != 16 && bits != 24 && bits != 32) return;
    const int bytes = bits / 8;
    const DWORD magenta = job.format.dwRBitMask | job.format.dwBBitMask;
    const DWORD colourBits = job.format.dwRBitMask | job.format.dwGBitMask | job.format.dwBBitMask;
    for (int y = 0; y < job.height; ++y) {
        if (job.pattern && job.level != 16 && (job.level + y) % 4 != 0) continue;
        unsigned char* o = out.Row(y);
        const unsigned char* dp = d.Row(y);
        const unsigned char* sp = s.Row(y);
        for (int x = 0; x < job.width; ++x, o += bytes, dp += bytes, sp += bytes) {
            if (bytes == 3) {
                if (job.skipMagenta && sp[0] == 255 && sp[1] == 0 && sp[2] == 255) continue;
                for (int c = 0; c < 3; ++c)
                    o[c] = static_cast<unsigned char>((job.level * sp[c] + (16 - job.level) * dp[c]) >> 4);
                continue;
            }
            DWORD sv = ReadPixel(sp, bytes), dv = ReadPixel(dp, bytes);
            if (job.skipMagenta && (sv & colourBits) == magenta) continue;
            DWORD value = MixMasked(sv, dv, job.level, job.format);
            std::memcpy(o, &value, bytes);
        }
    }
}

int RectWidth(const RECT& r) { return r.right - r.left; }
int RectHeight(const RECT& r) { return r.bottom - r.top; }
}  // namespace

void swCDirectDraw::BlendBlt(int destinationId, const RECT& destinationRect, int sourceId,
                             const RECT& sourceRect, int level, bool pattern) {
    swCScreen* screen = FirstScreen();
    swCSurface* destination = destinationId == -1 ? nullptr : Surface(destinationId);
    swCSurface* source = Surface(sourceId);
    if (!source || (destinationId != -1 && !destination) || (!destination && !screen)) return;
    LockedPicture out(screen, destination);
    if (!out.Lock(destinationRect)) return;
    LockedPicture in(nullptr, source);
    if (!in.Lock(sourceRect)) return;
    BlendJob job;
    if (!ReadFormat(source->Surface(), job.format)) return;
    // Never past the smaller rectangle: both pictures are read over the same area.
    job.width = std::min(RectWidth(destinationRect), RectWidth(sourceRect));
    job.height = std::min(RectHeight(destinationRect), RectHeight(sourceRect));
    job.level = std::clamp(level, 0, 16);
    job.pattern = pattern;
    job.skipMagenta = true;
    Blend(job, out, out, in);
}

void swCDirectDraw::BlendInto(int outputId, const RECT& outputRect, int firstId,
                              const RECT& firstRect, int secondId, const RECT& secondRect,
                              int level, bool pattern) {
    swCScreen* screen = FirstScreen();
    swCSurface* output = outputId == -1 ? nullptr : Surface(outputId);
    swCSurface* first = Surface(firstId);
    swCSurface* second = Surface(secondId);
    if (!first || !second || (outputId != -1 && !output) || (!output && !screen)) return;
    LockedPicture out(screen, output);
    if (!out.Lock(outputRect)) return;
    LockedPicture d(nullptr, first);
    if (!d.Lock(firstRect)) return;
    LockedPicture s(nullptr, second);
    if (!s.Lock(secondRect)) return;
    BlendJob job;
    if (!ReadFormat(first->Surface(), job.format)) return;
    job.width = std::min({RectWidth(outputRect), RectWidth(firstRect), RectWidth(secondRect)});
    job.height = std::min({RectHeight(outputRect), RectHeight(firstRect), RectHeight(secondRect)});
    job.level = std::clamp(level, 0, 16);
    job.pattern = pattern;
    job.skipMagenta = false;
    Blend(job, out, d, s);
}
