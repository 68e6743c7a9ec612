#include <gtest/gtest.h>
#include <windows.h>

#include <set>

#include "framework/swApplication.h"

TEST(RandomRange, FollowsTheLinearCongruentialSequence) {
    SeedRandom(1);
    // state' = state * 214013 + 2531011; value = bits 16..30.
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724};
    for (int value : expected) EXPECT_EQ(RandomRange(0, 32767), value);
}

TEST(RandomRange, LowBytesAreThoseOfSingleDrawsAndLeaveTheSameState) {
    for (unsigned int seed : {1u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        SeedRandom(seed);
        int single[300];
        for (int& value : single) value = RandomRange(0, 32767) & 0xFF;
        const int after = RandomRange(0, 32767);
        SeedRandom(seed);
        uint8_t batch[300];
        RandomLowBytes(batch, 300);
        for (int i = 0; i < 300; ++i) ASSERT_EQ(batch[i], single[i]) << "seed " << seed << ", value " << i;
        EXPECT_EQ(RandomRange(0, 32767), after) << "seed " << seed;
    }
}

TEST(RandomRange, StaysInItsRange) {
    SeedRandom(12345);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(RandomRange(5, 5), 5);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        int v = RandomRange(0, 99);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 99);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 100u);
    for (int i = 0; i < 1000; ++i) {
        int v = RandomRange(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
    }
}

TEST(RandomRange, EmptyRangeTakesModulus65535) {
    SeedRandom(1);
    EXPECT_EQ(RandomRange(3, 2), 3 + 41);  // b = a - 1: value mod 65535 is the value itself
    SeedRandom(1);
    EXPECT_EQ(RandomRange(10, 0), 10 + 41);  // b < a - 1: the unsigned modulus keeps the value
}

namespace {
DWORD WINAPI DrawUnseeded(void* out) {
    *static_cast<int*>(out) = RandomRange(0, 32767);
    return 0;
}
}  // namespace

TEST(RandomRange, EachThreadHasItsOwnSequence) {
    SeedRandom(999);
    int first = RandomRange(0, 32767);
    int other = -1;
    HANDLE thread = CreateThread(nullptr, 0, &DrawUnseeded, &other, 0, nullptr);
    ASSERT_TRUE(thread);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    EXPECT_EQ(other, 41);  // a thread never seeded starts from state 1
    SeedRandom(999);
    EXPECT_EQ(RandomRange(0, 32767), first);  // untouched by the other thread
}
