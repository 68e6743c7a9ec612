// Bridge-laying positions: one-hex bridges before longer ones, landings that a vehicle
// cannot enter after those it can.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCRoadLinkSearch.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

const int kBridgeable = 0x20;

struct Unpacked {
    HexPos first, second;
};
Unpacked Unpack(int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    return Unpacked{{int(v & 0xFF), int((v >> 8) & 0xFF)}, {int((v >> 16) & 0xFF), int((v >> 24) & 0xFF)}};
}

// A tank on the north bank at (2,0); the first row is region 1, the last region 2.
void RunOver(const std::vector<std::string>& rows, RulesWorld& world, std::vector<HexSearchHit>& hits) {
    world.Land(kWater).flags |= kBridgeable;
    const int tank = world.AddTroop(0, kTank, 2, 0);
    QMRCMoveRange range(world.Game());
    range.InitForTroop(0, tank);
    range.movePoints = 6;
    range.Compute();
    const int last = static_cast<int>(rows.size()) - 1;
    QMRCRoadLinkSearch search(world.Game(), range, 1, range,
                              [last](int, int row) { return row == 0 ? 1 : row == last ? 2 : 0; });
    search.Run(2, 0, 6);
    for (int i = 0; i < search.GetHitCount(); ++i) hits.push_back(search.GetHit(i));
}

TEST(RoadLinkSearch, OneHexBridgesSortByWhetherAVehicleCanLand) {
    const std::vector<std::string> rows = {".....", "~~~~~", "..s.."};
    RulesWorld world(rows);
    std::vector<HexSearchHit> hits;
    RunOver(rows, world, hits);
    ASSERT_FALSE(hits.empty());
    bool sawSwampLanding = false;
    for (size_t i = 0; i < hits.size(); ++i) {
        const Unpacked u = Unpack(hits[i].value);
        EXPECT_EQ(0, hits[i].row);          // from the north bank
        EXPECT_EQ(1, u.first.row);          // across one river hex
        EXPECT_EQ(2, u.second.row);         // onto the south bank
        const bool swamp = u.second.column == 2;
        EXPECT_EQ(swamp ? 1 : 0, hits[i].extra);
        sawSwampLanding |= swamp;
        if (i > 0) {
            EXPECT_LE(hits[i - 1].extra, hits[i].extra);
        }
    }
    EXPECT_TRUE(sawSwampLanding);
}

TEST(RoadLinkSearch, AWiderRiverNeedsTwoBridgeHexes) {
    const std::vector<std::string> rows = {".....", "~~~~~", "~~~~~", "....."};
    RulesWorld world(rows);
    std::vector<HexSearchHit> hits;
    RunOver(rows, world, hits);
    ASSERT_FALSE(hits.empty());
    for (const HexSearchHit& hit : hits) {
        const Unpacked u = Unpack(hit.value);
        EXPECT_EQ(2, hit.extra);
        EXPECT_EQ(1, u.first.row);
        EXPECT_EQ(2, u.second.row);
    }
}

}  // namespace
