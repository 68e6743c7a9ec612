// The whole-map buffers movement ranges keep: handed on to the next range objects, and read
// up to the edges of maps of every shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/rules/movement/QMRCMoveRange.h"
#include "gamedata/HexGeometry.h"
#include "rules_fixture.h"

using namespace fixture;

// The computer player keeps three ranges for each of the last sixteen troops it looked at:
// once they are dropped together, the ranges built next find every set of buffers kept.
TEST(MoveRangeBuffers, RangesDroppedTogetherLeaveEverySetForTheNext) {
    const int kKeptTogether = 3 * 16;
    RulesWorld world({"..........", ".........."});
    std::vector<std::unique_ptr<QMRCMoveRange>> ranges;
    for (int i = 0; i < kKeptTogether; ++i) {
        ranges.emplace_back(new QMRCMoveRange(world.Game()));
        ranges.back()->InitAtHex(0, i % 10, i % 2, kVehicleMove, 3);
        ranges.back()->movePoints = 3;
        ranges.back()->Compute();
    }
    const int before = QMRCMoveRange::SpareBuffersKept();
    ranges.clear();
    const int kept = QMRCMoveRange::SpareBuffersKept();
    EXPECT_EQ(std::min(before + kKeptTogether, static_cast<int>(QMRCMoveRange::kSpareBuffers)), kept);
    EXPECT_GE(kept, kKeptTogether);

    for (int i = 0; i < kKeptTogether; ++i) ranges.emplace_back(new QMRCMoveRange(world.Game()));
    EXPECT_EQ(kept - kKeptTogether, QMRCMoveRange::SpareBuffersKept());
}

// On open plain every hex costs its distance from the start, up to the budget: up to the
// edges of maps narrow, wide and tall, computed in full and taken on demand.
TEST(MoveRangeBuffers, EveryHexOfOpenPlainCostsItsDistanceOnMapsOfEveryShape) {
    struct Shape {
        const char* name;
        int width, height;
        HexPos start;
        int movePoints;
    };
    const Shape shapes[] = {
        {"one column", 1, 40, {0, 20}, 12},
        {"one row", 40, 1, {39, 0}, 50},
        {"wider than a troop's column can say", 300, 5, {290, 2}, 14},
        {"at the far corner of a wide map", 300, 3, {299, 2}, 9},
        {"tall", 6, 300, {3, 280}, 11},
    };
    for (const Shape& shape : shapes) {
        RulesWorld world(std::vector<std::string>(shape.height, std::string(shape.width, '.')));
        for (const bool onDemand : {false, true}) {
            SCOPED_TRACE(std::string(shape.name) + (onDemand ? ", on demand" : ", in full"));
            QMRCMoveRange range(world.Game());
            range.InitAtHex(0, shape.start.column, shape.start.row, kVehicleMove, 3);
            range.movePoints = shape.movePoints;
            range.passOnDemand = onDemand ? 1 : 0;
            range.Compute();
            int reached = 0;
            for (int row = 0; row < shape.height; ++row)
                for (int column = 0; column < shape.width; ++column) {
                    const int distance = GetHexDistance(shape.start, HexPos{column, row});
                    const int expected = distance <= shape.movePoints ? distance : -1;
                    ASSERT_EQ(expected, range.GetCost(column, row)) << column << "," << row;
                    reached += expected >= 0 ? 1 : 0;
                }
            EXPECT_GE(reached, 10);  // the pass went somewhere
        }
    }
}
