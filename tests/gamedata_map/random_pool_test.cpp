#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/swApplication.h"
#include "framework/swError.h"
#include "framework/swFile.h"
#include "gamedata/QMRCRandomPool.h"

namespace {

std::vector<int> Draws(QMRCRandomPool& pool, int count, int lo, int hi) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(pool.Draw(0, lo, hi));
    return out;
}

uint32_t Combine(const uint8_t* b, int o0, int o1, int o2, int o3) {
    return (uint32_t(b[o0]) << 24) | (uint32_t(b[o1]) << 16) | (uint32_t(b[o2]) << 8) | b[o3];
}

class RandomPoolFile : public ::testing::Test {
protected:
    void TearDown() override { std::remove(path_.c_str()); }
    std::string path_ = "random_pool_test.bin";
};

TEST(RandomPool, SameSeedGivesTheSameDraws) {
    QMRCRandomPool a, b;
    SeedRandom(1234);
    a.Fill();
    SeedRandom(1234);
    b.Fill();
    EXPECT_EQ(Draws(a, 200, 1, 100), Draws(b, 200, 1, 100));
    SeedRandom(99);
    b.Fill();
    EXPECT_NE(Draws(a, 50, 0, 1 << 30), Draws(b, 50, 0, 1 << 30));
}

TEST(RandomPool, DrawCombinesFourBytesInTheRowsOrder) {
    QMRCRandomPool pool;
    SeedRandom(7);
    pool.Fill();
    const uint8_t* bytes = pool.Bytes();
    // n = 0 wraps to 0xFFFF: lo + v mod 65535.
    EXPECT_EQ(int(Combine(bytes, 0, 1, 2, 3) % 65535u), pool.Draw(0, 0, -1));
    EXPECT_EQ(5 + int(Combine(bytes + 4, 0, 1, 2, 3) % 3u), pool.Draw(0, 5, 7));
    EXPECT_EQ(5, pool.Draw(0, 5, 5));  // still advances
    EXPECT_EQ(3, pool.Position());
    Draws(pool, QMRCRandomPool::kDrawsPerRow - 3, 0, 10);
    EXPECT_EQ(0, pool.Position());
    EXPECT_EQ(1, pool.Row());
    EXPECT_EQ(int(Combine(bytes, 0, 1, 3, 2) % 65535u), pool.Draw(0, 0, -1));
    // After all 24 rows the sequence starts over.
    Draws(pool, QMRCRandomPool::kDrawsPerRow * 23 - 1, 0, 10);
    EXPECT_EQ(0, pool.Row());
    EXPECT_EQ(0, pool.Position());
}

TEST(RandomPool, UnfilledPoolDrawsFromTheRuntimeGenerator) {
    QMRCRandomPool pool;
    SeedRandom(42);
    const int first = RandomRange(0, 32767);
    SeedRandom(42);
    EXPECT_EQ(10 + first % 6, pool.Draw(0, 10, 15));
    EXPECT_EQ(0, pool.Position());
}

TEST_F(RandomPoolFile, ReadPositionSurvivesARoundTrip) {
    QMRCRandomPool pool;
    SeedRandom(5);
    pool.Fill();
    Draws(pool, 4100, 0, 1000);
    {
        swCFile file(path_.c_str(), swCFile::ModeCreate);
        pool.Save(file, 0);
        pool.Save(file, 0);
    }
    const std::vector<int> expected = Draws(pool, 20, 0, 1000);
    QMRCRandomPool loaded;
    swCFile file(path_.c_str(), swCFile::ModeRead);
    EXPECT_EQ(1u + 16384u + 16u, file.GetSize() / 2);
    loaded.Skip(file, 0);
    loaded.Load(file, 0);
    EXPECT_EQ(4, loaded.Position());
    EXPECT_EQ(1, loaded.Row());
    EXPECT_EQ(expected, Draws(loaded, 20, 0, 1000));
}

TEST_F(RandomPoolFile, InvalidPoolStoresOneByteAndLoadsCleared) {
    QMRCRandomPool empty, loaded;
    SeedRandom(3);
    loaded.Fill();
    {
        swCFile file(path_.c_str(), swCFile::ModeCreate);
        empty.Save(file, 0);
    }
    swCFile file(path_.c_str(), swCFile::ModeRead);
    EXPECT_EQ(1u, file.GetSize());
    loaded.Load(file, 0);
    EXPECT_FALSE(loaded.IsValid());
    EXPECT_EQ(0, loaded.Bytes()[0] | loaded.Bytes()[16383]);
}

TEST_F(RandomPoolFile, TruncatedPoolFailsAndKeepsTheOldPool) {
    {
        swCFile file(path_.c_str(), swCFile::ModeCreate);
        const unsigned char valid = 1;
        file.Write(&valid, 1);
        std::vector<unsigned char> part(100, 0xAB);
        file.Write(part.data(), 100);
    }
    QMRCRandomPool pool;
    SeedRandom(11);
    pool.Fill();
    const uint8_t first = pool.Bytes()[0];
    swCFile file(path_.c_str(), swCFile::ModeRead);
    bool failed = false;
    try {
        pool.Load(file, 0);
    } catch (const swCError&) {
        failed = true;
    }
    ASSERT_TRUE(failed);
    EXPECT_TRUE(pool.IsValid());
    EXPECT_EQ(first, pool.Bytes()[0]);
}

}  // namespace
