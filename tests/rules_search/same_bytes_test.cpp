// The word-at-a-time comparison of byte runs: any one differing byte is told, wherever it
// lies (the eight-word steps, the single words after them, the last bytes), and at any
// alignment.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "game/rules/board/QMRCSameBytes.h"

TEST(SameBytes, TellsEveryDifferingByteAtEveryLengthAndAlignment) {
    const size_t lengths[] = {0, 1, 3, 4, 5, 31, 32, 33, 36, 63, 64, 67, 100};
    for (size_t offset = 0; offset < 4; ++offset) {
        for (size_t length : lengths) {
            std::vector<unsigned char> a(offset + length), b(offset + length);
            for (size_t i = 0; i < a.size(); ++i) a[i] = b[i] = static_cast<unsigned char>(i * 7 + 1);
            EXPECT_TRUE(rules::SameBytes(a.data() + offset, b.data() + offset, length)) << offset << " " << length;
            for (size_t at = 0; at < length; ++at) {
                b[offset + at] ^= 0x80;
                EXPECT_FALSE(rules::SameBytes(a.data() + offset, b.data() + offset, length))
                    << "offset " << offset << ", length " << length << ", byte " << at;
                b[offset + at] ^= 0x80;
            }
        }
    }
}

TEST(SameBytes, LooksNoFurtherThanTheLength) {
    const unsigned char a[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const unsigned char b[] = {1, 2, 3, 4, 5, 6, 7, 8, 0};
    EXPECT_TRUE(rules::SameBytes(a, b, 8));
    EXPECT_FALSE(rules::SameBytes(a, b, 9));
    EXPECT_TRUE(rules::SameBytes(nullptr, nullptr, 0));
}
