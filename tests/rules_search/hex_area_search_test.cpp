// The ring walk, its gates and the hit list of the hex area search base, and the hex queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/search/QMRCHexAreaSearch.h"
#include "game/rules/search/QMRCHexQueue.h"

namespace {

typedef std::pair<int, int> Hex;

// Records every visit with the ring, side and step it came in.
class RecordingSearch : public QMRCHexAreaSearch {
public:
    RecordingSearch(int width, int height) : QMRCHexAreaSearch(width, height) {}
    std::vector<Hex> visits;
    std::vector<int> rings;
    int stopAfter = -1;           // stop at this visit number
    int continueInRing = -1;      // ring-gated: only visits of rings up to this one continue

protected:
    void Visit(int column, int row) override {
        visits.push_back(Hex(column, row));
        rings.push_back(Ring());
        if (static_cast<int>(visits.size()) == stopAfter) Stop();
        if (Ring() <= continueInRing) ContinueRings();
    }
};

// Cube distance on offset rows shifted right, independent of the walk.
int Distance(Hex a, Hex b) {
    auto cube = [](Hex h, int& x, int& z) {
        x = h.first - (h.second - (h.second & 1)) / 2;
        z = h.second;
    };
    int ax, az, bx, bz;
    cube(a, ax, az);
    cube(b, bx, bz);
    const int dx = ax - bx, dz = az - bz, dy = -dx - dz;
    return (std::abs(dx) + std::abs(dy) + std::abs(dz)) / 2;
}

struct WalkCase {
    const char* name;
    Hex centre;
    int radius;
    std::vector<Hex> expected;
};

TEST(HexAreaSearchWalk, VisitsRingsClockwiseFromTheWestInFixedOrder) {
    const std::vector<WalkCase> cases = {
        {"odd row, radius 2", {5, 5}, 2,
         {{5, 5},
          {4, 5}, {5, 4}, {6, 4}, {6, 5}, {6, 6}, {5, 6},
          {4, 6}, {3, 5}, {4, 4}, {4, 3}, {5, 3}, {6, 3},
          {7, 4}, {7, 5}, {7, 6}, {6, 7}, {5, 7}, {4, 7}}},
        {"even row, radius 1", {4, 4}, 1,
         {{4, 4}, {3, 4}, {3, 3}, {4, 3}, {5, 4}, {4, 5}, {3, 5}}},
        {"top-left corner keeps the order of the on-map part", {0, 0}, 2,
         {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {1, 2}, {0, 2}}},
        {"radius 0 visits only the centre", {3, 3}, 0, {{3, 3}}},
        {"a centre off the map still walks its rings", {-1, 3}, 1, {{0, 2}, {0, 3}, {0, 4}}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSearch search(11, 11);
        search.Run(c.centre.first, c.centre.second, c.radius);
        EXPECT_EQ(c.expected, search.visits);
        for (size_t i = 0; i < search.visits.size(); ++i)
            EXPECT_EQ(search.rings[i], Distance(c.centre, search.visits[i])) << i;
    }
}

TEST(HexAreaSearchWalk, RadiusTwoInTheMiddleVisitsNineteenDistinctHexes) {
    RecordingSearch search(20, 20);
    search.Run(10, 10, 2);
    ASSERT_EQ(19u, search.visits.size());
    std::vector<Hex> sorted = search.visits;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted.end(), std::adjacent_find(sorted.begin(), sorted.end()));
    EXPECT_EQ(Hex(9, 10), search.visits[1]);   // first of ring 1: the west neighbour
    EXPECT_EQ(Hex(9, 11), search.visits[6]);   // last of ring 1: the south-west neighbour
}

TEST(HexAreaSearchWalk, MinimumRingStopAndRingGate) {
    {
        SCOPED_TRACE("minimum ring 1 skips the centre");
        RecordingSearch search(11, 11);
        search.SetMinimumRing(1);
        search.Run(5, 5, 1);
        EXPECT_EQ(6u, search.visits.size());
        EXPECT_EQ(Hex(4, 5), search.visits[0]);
    }
    {
        SCOPED_TRACE("minimum ring above the radius visits nothing but walks the rings");
        RecordingSearch search(11, 11);
        search.SetMinimumRing(3);
        search.Run(5, 5, 2);
        EXPECT_TRUE(search.visits.empty());
        EXPECT_EQ(2, search.GetRingsBegun());
    }
    {
        SCOPED_TRACE("a stop on the first visit ends the scan");
        RecordingSearch search(11, 11);
        search.stopAfter = 1;
        search.Run(5, 5, 3);
        EXPECT_EQ(1u, search.visits.size());
    }
    {
        SCOPED_TRACE("a stop inside a ring ends it there");
        RecordingSearch search(11, 11);
        search.stopAfter = 4;
        search.Run(5, 5, 3);
        EXPECT_EQ(4u, search.visits.size());
    }
    {
        SCOPED_TRACE("ring-gated: the first ring without a continue is the last walked");
        RecordingSearch search(11, 11);
        search.SetRingGated(true);
        search.continueInRing = 1;
        search.Run(5, 5, 4);
        EXPECT_EQ(1u + 6 + 12, search.visits.size());
        EXPECT_EQ(2, search.GetRingsBegun());
    }
}

// Hands out scripted draws and records the bounds asked for.
struct ScriptedRandom {
    std::vector<int> answers;
    std::vector<std::pair<int, int>> asked;
    size_t next = 0;
    QMRCHexAreaSearch::RandomDraw Bind() {
        return [this](int lo, int hi) {
            asked.push_back(std::make_pair(lo, hi));
            return next < answers.size() ? answers[next++] : lo;
        };
    }
};

std::vector<int> Values(const QMRCHexAreaSearch& s) {
    std::vector<int> v;
    for (int i = 0; i < s.GetHitCount(); ++i) v.push_back(s.GetHit(i).value);
    return v;
}
std::vector<int> Columns(const QMRCHexAreaSearch& s) {
    std::vector<int> v;
    for (int i = 0; i < s.GetHitCount(); ++i) v.push_back(s.GetHit(i).column);
    return v;
}

TEST(HexAreaSearchHits, GrowInStepsOfTenKeepingEarlierHits) {
    QMRCHexAreaSearch search(10, 10);
    EXPECT_EQ(10, search.GetHitCapacity());
    for (int i = 0; i < 21; ++i) {
        search.AddHit(i, i + 1, i * 2, -i);
        if (i == 10) {
            EXPECT_EQ(20, search.GetHitCapacity());
        }
    }
    EXPECT_EQ(30, search.GetHitCapacity());
    ASSERT_EQ(21, search.GetHitCount());
    for (int i = 0; i < 21; ++i) {
        int c = -1, r = -1;
        ASSERT_TRUE(search.GetHitHex(i, c, r));
        EXPECT_EQ(i, c);
        EXPECT_EQ(i + 1, r);
        EXPECT_EQ(i * 2, search.GetHit(i).value);
        EXPECT_EQ(-i, search.GetHit(i).extra);
    }
    int c, r;
    EXPECT_FALSE(search.GetHitHex(21, c, r));
}

TEST(HexAreaSearchHits, SortsPutTheLastOfEqualKeysFirstAndCompareValuesUnsigned) {
    {
        QMRCHexAreaSearch s(10, 10);
        s.AddHit(0, 0, 3, 0);
        s.AddHit(1, 0, 1, 0);
        s.AddHit(2, 0, 1, 0);
        s.SortHitsByValue();
        EXPECT_EQ((std::vector<int>{2, 1, 0}), Columns(s));
    }
    {
        QMRCHexAreaSearch s(10, 10);
        s.AddHit(0, 0, -1, 0);
        s.AddHit(1, 0, 5, 0);
        s.AddHit(2, 0, 0, 0);
        s.SortHitsByValue();
        EXPECT_EQ((std::vector<int>{0, 5, -1}), Values(s));
        s.SortHitsByValueAlt();
        EXPECT_EQ((std::vector<int>{-1, 5, 0}), Values(s));
    }
    {
        QMRCHexAreaSearch s(10, 10);  // extra is compared signed
        s.AddHit(0, 0, 0, 4);
        s.AddHit(1, 0, 0, -2);
        s.AddHit(2, 0, 0, 4);
        s.AddHit(3, 0, 0, 1);
        s.SortHitsByExtra();
        EXPECT_EQ((std::vector<int>{1, 3, 0, 2}), Columns(s));
        EXPECT_EQ(1, s.CountLeadingTies());
    }
}

TEST(HexAreaSearchHits, ShufflesDrawFromThePoolInTheirOrder) {
    {
        SCOPED_TRACE("leading ties 5, 5, 5 then 7");
        QMRCHexAreaSearch s(10, 10);
        ScriptedRandom random;
        random.answers = {2, 1, 0};
        s.SetRandom(random.Bind());
        for (int v : {7, 5, 5, 5}) s.AddHit(v, 0, v, 0);
        s.SortHitsByValue();
        s.ShuffleLeadingTies();
        EXPECT_EQ((std::vector<std::pair<int, int>>(3, std::make_pair(0, 2))), random.asked);
        EXPECT_EQ(7, s.GetHit(3).value);
    }
    {
        SCOPED_TRACE("no tie: no draw");
        QMRCHexAreaSearch s(10, 10);
        ScriptedRandom random;
        s.SetRandom(random.Bind());
        s.AddHit(0, 0, 5, 0);
        s.AddHit(1, 0, 7, 0);
        s.SortAndShuffleTiesAscending();
        EXPECT_TRUE(random.asked.empty());
    }
    {
        SCOPED_TRACE("partial shuffle: 1 in 4 chance, then the partner");
        QMRCHexAreaSearch s(10, 10);
        ScriptedRandom random;
        random.answers = {0, 2, 1, 3};  // swap 0 with 2; no swap for 1; 3 not 0 for 2
        s.SetRandom(random.Bind());
        for (int v : {30, 10, 20}) s.AddHit(v, 0, v, 0);
        s.ShuffleSomeHits();
        EXPECT_EQ((std::vector<int>{30, 20, 10}), Values(s));
        EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 3}, {0, 2}, {0, 3}, {0, 3}}), random.asked);
    }
    {
        SCOPED_TRACE("full shuffle: one draw per hit");
        QMRCHexAreaSearch s(10, 10);
        ScriptedRandom random;
        random.answers = {1, 1, 0};
        s.SetRandom(random.Bind());
        for (int v : {1, 2, 3}) s.AddHit(v, 0, v, 0);
        s.ShuffleAllHits();
        EXPECT_EQ((std::vector<int>{3, 1, 2}), Values(s));
        EXPECT_EQ(3u, random.asked.size());
    }
}

TEST(HexQueue, KeepsFifoOrderAcrossTheWrapAndWhenMoreThanTheRingIsPending) {
    QMRCHexQueue queue;
    EXPECT_TRUE(queue.IsEmpty());
    // Move the indexes near the end of the ring so that the later pushes wrap.
    for (int i = 0; i < QMRCHexQueue::kInitialEntries - 3; ++i) {
        queue.Push(i, 0);
        queue.Pop();
    }
    const int pending = QMRCHexQueue::kInitialEntries + 500;
    for (int i = 0; i < pending; ++i) queue.Push(i % 256, i / 256);
    EXPECT_EQ(pending, queue.Count());
    for (int i = 0; i < pending; ++i) {
        ASSERT_FALSE(queue.IsEmpty());
        ASSERT_EQ(i % 256, queue.Front().column) << i;
        ASSERT_EQ(i / 256, queue.Front().row) << i;
        queue.Pop();
    }
    EXPECT_TRUE(queue.IsEmpty());
}

}  // namespace

namespace {

// Visits only the hexes it is given, as a search whose Visit passes over all others.
class ListedHexSearch : public RecordingSearch {
public:
    using RecordingSearch::RecordingSearch;
    std::vector<Hex> listed;

protected:
    void Visit(int column, int row) override {
        if (std::find(listed.begin(), listed.end(), Hex(column, row)) != listed.end())
            RecordingSearch::Visit(column, row);
    }
};

}  // namespace

// Handed only some hexes, the walk visits them as the whole walk would: same hexes, same
// order, each once, with the same minimum ring; hexes off the map or beyond the radius are
// passed over.
TEST(HexAreaSearchWalk, WalkingOverListedHexesKeepsTheWholeWalksOrder) {
    const Hex centres[] = {{5, 5}, {6, 4}, {0, 0}, {11, 8}, {0, 7}, {11, 0}, {-2, 3}, {13, 9}};
    unsigned seed = 99u;
    for (const Hex& centre : centres)
        for (int radius : {0, 1, 2, 5, 14})
            for (int minimumRing : {0, 1, 3})
                for (int share : {100, 30, 5}) {
                    SCOPED_TRACE("centre " + std::to_string(centre.first) + "," + std::to_string(centre.second) +
                                 " radius " + std::to_string(radius) + " minimum ring " +
                                 std::to_string(minimumRing) + " share " + std::to_string(share));
                    std::vector<Hex> listed;
                    for (int row = -2; row < 12; ++row)
                        for (int column = -2; column < 14; ++column) {
                            seed = seed * 1103515245u + 12345u;
                            if (static_cast<int>((seed >> 8) % 100) < share) listed.push_back(Hex(column, row));
                        }
                    std::vector<Hex> given = listed;
                    if (!given.empty()) given.push_back(given.front());  // the same hex twice
                    std::reverse(given.begin(), given.end());

                    ListedHexSearch whole(12, 10), over(12, 10);
                    whole.listed = over.listed = listed;
                    whole.SetMinimumRing(minimumRing);
                    over.SetMinimumRing(minimumRing);
                    whole.Run(centre.first, centre.second, radius);
                    over.RunOver(centre.first, centre.second, radius, given);
                    EXPECT_EQ(whole.visits, over.visits);
                    EXPECT_EQ(whole.GetRingsBegun(), over.GetRingsBegun());
                }
}

// The place of a hex in the walk: the centre first, then ring after ring, each ring from the
// hex north-west of its south-west corner round to that corner.
TEST(HexAreaSearchWalk, WalkOrderCountsTheWalksVisits) {
    for (const Hex& centre : {Hex(6, 5), Hex(6, 4)}) {
        RecordingSearch walk(40, 40);
        walk.Run(centre.first + 14, centre.second + 14, 6);
        for (size_t i = 0; i < walk.visits.size(); ++i) {
            int ring = -1;
            EXPECT_EQ(static_cast<int>(i), QMRCHexAreaSearch::WalkOrder(centre.first + 14, centre.second + 14,
                                                                        walk.visits[i].first, walk.visits[i].second,
                                                                        &ring));
            EXPECT_EQ(Distance(walk.visits[i], Hex(centre.first + 14, centre.second + 14)), ring);
        }
    }
}
