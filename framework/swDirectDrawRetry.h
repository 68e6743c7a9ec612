// The rule every blit and back-buffer DC request of the framework follows on a
// DirectDraw result: done, skip the frame, restore lost surfaces and try again, or fail.
#pragma once
#include <windows.h>
#include <ddraw.h>

#include "framework/swError.h"

enum swDirectDrawCall { swBlitCall, swDCCall };

// Calls call() until it is done; restore() brings back lost surfaces. Returns false when
// the operation is given up (a busy surface, or no DC to be had); any other failure
// throws swCDirectDrawError code 7. A surface that stays lost does not loop for ever.
template <typename Call, typename Restore>
bool swRetryDirectDraw(swDirectDrawCall kind, Call call, Restore restore) {
    const int kMaxRestores = 16;
    int restores = 0;
    for (;;) {
        HRESULT result = call();
        switch (result) {
        case DD_OK: return true;
        case DDERR_SURFACEBUSY: return false;
        case DDERR_WASSTILLDRAWING: Sleep(0); continue;
        case DDERR_SURFACELOST:
            if (++restores > kMaxRestores) throw swCDirectDrawError(7);
            restore();
            continue;
        case DDERR_CANTCREATEDC:
            if (kind == swDCCall) return false;
            throw swCDirectDrawError(7);
        default: throw swCDirectDrawError(7);
        }
    }
}

// Lock repeats only while the surface is still drawing and hands back any other result.
template <typename Call>
HRESULT swLockDirectDraw(Call call) {
    HRESULT result;
    while ((result = call()) == DDERR_WASSTILLDRAWING) Sleep(0);
    return result;
}
