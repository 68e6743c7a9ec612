// Release of drawing objects (fonts, brushes, pens, bitmaps) held in members.
#pragma once
#include <windows.h>

struct swCGdiHandle {
    // Deletes the object when one is held and clears the place; 0 when nothing was held.
    template <typename Handle>
    static BOOL Delete(Handle& place) {
        if (!place) return 0;
        BOOL result = DeleteObject(place);
        place = nullptr;
        return result;
    }
};
