#include <gtest/gtest.h>

#include "gamedata/QMRCHistoryLog.h"

namespace {

HistoryRecord Numbered(int i) {
    HistoryRecord r = {};
    r.kind = static_cast<uint8_t>(i % 32);
    r.turn = static_cast<uint16_t>(i);
    r.value = i * 7;
    r.value2 = -i;
    return r;
}

}  // namespace

TEST(HistoryLog, GrowsByAThousandKeepingItsRecords) {
    QMRCHistoryLog log;
    EXPECT_EQ(0, log.Capacity());
    for (int i = 0; i < 1000; ++i) log.Append(Numbered(i));
    EXPECT_EQ(1000, log.Capacity());
    EXPECT_EQ(1001, log.Append(Numbered(1000)));
    EXPECT_EQ(2000, log.Capacity());
    for (int i : {0, 999, 1000}) EXPECT_EQ(i, log.Get(i)->turn);
    EXPECT_EQ(nullptr, log.Get(1001));
}

TEST(HistoryLog, SaveAndLoadGiveTheSameBytes) {
    QMRCHistoryLog log;
    for (int i = 0; i < 1500; ++i) log.Append(Numbered(i));
    QMRCByteWriter out;
    log.Save(out);
    ASSERT_EQ(8u + 1500 * 96, out.Size());

    QMRCHistoryLog loaded;
    QMRCByteReader in(out.Bytes().data(), out.Size());
    ASSERT_TRUE(loaded.Load(in));
    EXPECT_EQ(1500, loaded.Count());
    EXPECT_EQ(2000, loaded.Capacity());
    QMRCByteWriter again;
    loaded.Save(again);
    EXPECT_EQ(out.Bytes(), again.Bytes());
}

TEST(HistoryLog, EmptyBlockLeavesNoArray) {
    QMRCHistoryLog log;
    log.Append(Numbered(1));
    QMRCByteWriter out;
    QMRCHistoryLog().Save(out);
    EXPECT_EQ(8u, out.Size());
    QMRCByteReader in(out.Bytes().data(), out.Size());
    ASSERT_TRUE(log.Load(in));
    EXPECT_EQ(0, log.Count());
    EXPECT_EQ(0, log.Capacity());
}

TEST(HistoryLog, OtherRecordSizesAreTakenOneByOne) {
    for (int size : {80, 100}) {
        QMRCByteWriter out;
        out.WriteInt32(size);
        out.WriteInt32(2);
        for (int i = 0; i < 2; ++i)
            for (int b = 0; b < size; ++b) out.Write("\x11", 1);
        QMRCHistoryLog log;
        QMRCByteReader in(out.Bytes().data(), out.Size());
        ASSERT_TRUE(log.Load(in)) << size;
        EXPECT_EQ(in.Size(), in.Position()) << size;  // the extra bytes were skipped
        const uint8_t* second = reinterpret_cast<const uint8_t*>(log.Get(1));
        int kept = size < 96 ? size : 96;
        for (int b = 0; b < 96; ++b) ASSERT_EQ(b < kept ? 0x11 : 0, second[b]) << size << "/" << b;
    }
}

TEST(HistoryLog, ABlockThatLiesIsRefusedAndTheLogKept) {
    struct Case { int size, count, recordsPresent; } cases[] = {
        {96, 3, 2}, {96, -1, 0}, {0, 5, 5}, {-96, 1, 1}, {96, 0x7FFFFFFF, 1},
    };
    for (const Case& c : cases) {
        QMRCByteWriter out;
        out.WriteInt32(c.size);
        out.WriteInt32(c.count);
        out.WriteZeros(static_cast<size_t>(c.recordsPresent) * 96);
        QMRCHistoryLog log;
        log.Append(Numbered(5));
        QMRCByteReader in(out.Bytes().data(), out.Size());
        EXPECT_FALSE(log.Load(in)) << c.size << "/" << c.count;
        EXPECT_EQ(1, log.Count());
        EXPECT_EQ(5, log.Get(0)->turn);
    }
}
