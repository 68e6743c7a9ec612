#include <gtest/gtest.h>

#include <memory>

#include "gamedata/HexGeometry.h"
#include "gamedata/QMRCHexLooks.h"
#include "gamedata/QMRCMapPlanes.h"

namespace {

// The coast a sea hex should get: bit d for the neighbour across side d that is land, asked
// of the hex geometry itself.
uint8_t ExpectedCoast(const HexCoastClass* classes, int col, int row, int width, int height) {
    uint8_t coast = 0;
    for (int d = 0; d < kHexDirections; ++d) {
        HexPos n;
        GetHexNeighbor(n, col, row, d, width, height);
        if (n.column >= 0 && classes[n.row * width + n.column] == HexCoastClass::Land)
            coast |= static_cast<uint8_t>(1 << d);
    }
    return coast;
}

}  // namespace

// Every sea hex gets the land around it, on the edges and corners as inside; land, unknown
// terrain and sea count apart; the other hexes keep the mask the load cleared. Maps of every
// shape the fast paths treat apart: one hex, narrower than three, rows that end inside a group
// of four, long runs of land between the sea, and open sea with a lone land hex here and there
// (its neighbours in every direction are sea hexes next to open sea).
TEST(HexCoasts, EverySeaHexGetsTheLandAroundIt) {
    struct Case {
        int width, height;
        int landOneIn;  // open sea with every n-th hex land; 0 for the mix
    } const cases[] = {{1, 1, 0},  {2, 3, 0},  {3, 3, 0},   {7, 5, 0},   {9, 4, 0},
                       {13, 6, 0}, {64, 3, 0}, {40, 9, 29}, {33, 12, 53}, {16, 16, 97}};
    for (const Case& c : cases) {
        auto planes = std::make_unique<QMRCMapPlanes>();
        ASSERT_TRUE(planes->SetMapSize(c.width, c.height));
        planes->ClearAll();
        QMRCHexCoasts coasts(c.width * c.height);
        HexCoastClass* classes = coasts.Classes();
        for (int k = 0; k < c.width * c.height; ++k) {
            const int pick = (k * 7 + k / 5) % 11;  // mostly sea and land, some unknown, runs of land
            classes[k] = pick < 5 ? HexCoastClass::Sea : pick < 10 ? HexCoastClass::Land : HexCoastClass::Neither;
            if ((k / 9) % 4 == 3) classes[k] = HexCoastClass::Land;
            if (c.landOneIn) classes[k] = k % c.landOneIn == 7 ? HexCoastClass::Land : HexCoastClass::Sea;
        }
        coasts.WriteCoasts(*planes);
        for (int row = 0; row < c.height; ++row)
            for (int col = 0; col < c.width; ++col) {
                const int k = row * c.width + col;
                const uint8_t expected = classes[k] == HexCoastClass::Sea
                                             ? ExpectedCoast(classes, col, row, c.width, c.height)
                                             : 0;
                EXPECT_EQ(expected, planes->Occupancy(col, row)->coastMask)
                    << c.width << "x" << c.height << " land 1 in " << c.landOneIn << " at " << col << "," << row;
            }
    }
}
