// The hit list of the hex area searches: the first places kept in the list itself, growth in
// fixed steps that keeps every earlier hit, and unwritten places reading as zero.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/rules/search/QMRCHexSearchHitList.h"

namespace {

bool Inside(const QMRCHexSearchHitList& list, const HexSearchHit* at) {
    const auto* begin = reinterpret_cast<const unsigned char*>(&list);
    const auto* p = reinterpret_cast<const unsigned char*>(at);
    return p >= begin && p < begin + sizeof(list);
}

HexSearchHit Numbered(int i) {
    return HexSearchHit{static_cast<int16_t>(i), static_cast<int16_t>(i + 1), i * 3, -i};
}

TEST(HexSearchHitList, FirstPlacesNeedNoHeap) {
    QMRCHexSearchHitList list;
    EXPECT_EQ(QMRCHexSearchHitList::kInitial, list.Capacity());
    EXPECT_TRUE(Inside(list, list.Data()));
    list.Grow();
    EXPECT_FALSE(Inside(list, list.Data()));
}

TEST(HexSearchHitList, GrowthKeepsHitsAndZeroesNewPlaces) {
    struct Case {
        int grows;
        int written;
    };
    const Case cases[] = {{0, 0}, {0, 10}, {1, 10}, {1, 15}, {2, 20}, {3, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grows << " grows, " << c.written << " written");
        QMRCHexSearchHitList list;
        int written = 0;
        for (int g = 0; g <= c.grows; ++g) {
            // Fill what the list holds so far (up to the case's count), then grow.
            for (; written < c.written && written < list.Capacity(); ++written) list[written] = Numbered(written);
            if (g < c.grows) list.Grow();
        }
        ASSERT_EQ(QMRCHexSearchHitList::kInitial + c.grows * QMRCHexSearchHitList::kGrowth, list.Capacity());
        for (int i = 0; i < list.Capacity(); ++i) {
            const HexSearchHit expected = i < written ? Numbered(i) : HexSearchHit{0, 0, 0, 0};
            EXPECT_EQ(expected.column, list[i].column) << i;
            EXPECT_EQ(expected.row, list[i].row) << i;
            EXPECT_EQ(expected.value, list[i].value) << i;
            EXPECT_EQ(expected.extra, list[i].extra) << i;
        }
    }
}

}  // namespace
