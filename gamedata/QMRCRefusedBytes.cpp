#include "gamedata/QMRCRefusedBytes.h"

#include "gamedata/QMRCOnePageLoop.h"

// Within one page of code (about 500 bytes).
HEXFRONT_ONE_PAGE_LOOP(512)
bool AnyRefusedByte(const uint8_t* first, size_t stride, size_t count, const uint8_t (&refused)[256]) {
    uint8_t any = 0;
    size_t k = 0;
    for (; k + 4 <= count; k += 4, first += 4 * stride)
        any |= refused[first[0]] | refused[first[stride]] | refused[first[2 * stride]] | refused[first[3 * stride]];
    for (; k < count; ++k, first += stride) any |= refused[*first];
    return any != 0;
}
