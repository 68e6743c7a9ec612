// Whether two runs of bytes are alike, eight words a step. The C library's comparison goes
// byte by byte here, which tells a whole map or table apart far more slowly.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace rules {

inline uint32_t WordAt(const unsigned char* p) {
    uint32_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

inline bool SameBytes(const void* a, const void* b, size_t bytes) {
    const unsigned char* p = static_cast<const unsigned char*>(a);
    const unsigned char* q = static_cast<const unsigned char*>(b);
    uint32_t differ = 0;
    size_t k = 0;
    for (; k + 32 <= bytes; k += 32)
        differ |= (WordAt(p + k) ^ WordAt(q + k)) | (WordAt(p + k + 4) ^ WordAt(q + k + 4)) |
                  (WordAt(p + k + 8) ^ WordAt(q + k + 8)) | (WordAt(p + k + 12) ^ WordAt(q + k + 12)) |
                  (WordAt(p + k + 16) ^ WordAt(q + k + 16)) | (WordAt(p + k + 20) ^ WordAt(q + k + 20)) |
                  (WordAt(p + k + 24) ^ WordAt(q + k + 24)) | (WordAt(p + k + 28) ^ WordAt(q + k + 28));
    for (; k + 4 <= bytes; k += 4) differ |= WordAt(p + k) ^ WordAt(q + k);
    for (; k < bytes; ++k) differ |= static_cast<uint32_t>(p[k] ^ q[k]);
    return differ == 0;
}

}  // namespace rules
