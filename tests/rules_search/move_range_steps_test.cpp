// The neighbour steps and the row of a hex index the movement range's passes use.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "game/rules/movement/QMRCMoveRangeSteps.h"

// The row found by multiplication is the quotient for every index of maps narrow and wide,
// and still at the top of the indexes it holds for.
TEST(MoveRangeSteps, RowOfAnIndexIsItsQuotientByTheWidth) {
    struct Map {
        int width, height;
    };
    const Map maps[] = {{1, 300}, {2, 200}, {3, 100}, {7, 90}, {40, 40}, {64, 64}, {127, 130},
                        {128, 128}, {255, 64}, {256, 256}, {300, 5}, {1000, 1000}};
    for (const Map& map : maps) {
        SCOPED_TRACE(map.width);
        const uint32_t reciprocal = movesteps::RowReciprocal(map.width);
        for (int index = 0; index < map.width * map.height; ++index)
            ASSERT_EQ(index / map.width, movesteps::RowOf(index, reciprocal)) << index;
        const int top = static_cast<int>((uint32_t{1} << 31) / static_cast<uint32_t>(map.width)) - 1;
        EXPECT_EQ(top / map.width, movesteps::RowOf(top, reciprocal));
    }
}

// Away from the edges each side's step moves the index as Step moves the position, from even
// and odd rows alike.
TEST(MoveRangeSteps, IndexStepsMatchTheStepsOfThePosition) {
    const int widths[] = {3, 8, 127};
    for (const int width : widths) {
        for (int row = 1; row <= 2; ++row) {
            const int column = 1;
            for (int side = 0; side < 6; ++side) {
                SCOPED_TRACE(testing::Message() << "width " << width << " row " << row << " side " << side);
                int nc, nr;
                movesteps::Step(column, row, side, nc, nr);
                EXPECT_EQ(nc + nr * width, column + row * width + movesteps::IndexStep(side, row & 1, width));
            }
        }
    }
}
