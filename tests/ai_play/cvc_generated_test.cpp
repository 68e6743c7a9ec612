// The harness's generated scenario is one the computer can play in full: each country owns
// buildings that produce and pay an income beside its capital, has funds, fields supply
// vehicles, and faces an enemy capital near enough to meet; nothing lies off the map.
#include <gtest/gtest.h>

#include <string>

#include "CvcGame.h"
#include "CvcScenario.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/LandRecord.h"
#include "gamedata/LandTraits.h"
#include "support/game_state_fixture.h"

namespace {

class CvcGenerated : public LoadedGameTest {};

struct LayoutCase {
    int size;
    int troopsPerSide;
    int mostCapitalDistance;
};

TEST_F(CvcGenerated, EachCountryProducesSuppliesAndFacesItsEnemy) {
    const LayoutCase cases[] = {{16, 8, 15}, {32, 8, 31}, {128, 200, 40}, {256, 40, 40}};
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.size);
        Restart();
        CvcGeneratedMap generated;
        generated.size = c.size;
        generated.troopsPerSide = c.troopsPerSide;
        std::string error;
        ASSERT_TRUE(GenerateCvcScenario(*state, generated, error)) << error;

        int factories[2] = {}, airports[2] = {}, towns[2] = {};
        HexPos capital[2] = {{-1, -1}, {-1, -1}};
        for (const BuildingRecord& b : state->mapContents.buildings) {
            ASSERT_TRUE(b.column >= 0 && b.row >= 0 && b.column < c.size && b.row < c.size) << b.column << "," << b.row;
            EXPECT_EQ(b.landType, state->mapContents.planes.Cell(b.column, b.row)->landType);
            const int owner = b.owner - 1;
            if (owner < 0 || owner > 1) continue;
            LandTraits land;
            ASSERT_TRUE(state->GetLandTraits(b.landType, land));
            if (land.kind == LandKindCapital) capital[owner] = HexPos{b.column, b.row};
            if (land.kind == LandKindFactory) ++factories[owner];
            if (land.kind == LandKindAirport) ++airports[owner];
            if (land.kind == LandKindSmallCity || land.kind == LandKindMediumCity) ++towns[owner];
        }
        ASSERT_GE(capital[0].column, 0);
        ASSERT_GE(capital[1].column, 0);
        EXPECT_LE(GetHexDistance(capital[0], capital[1]), c.mostCapitalDistance);
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(side);
            EXPECT_GE(factories[side], 1);
            EXPECT_GE(airports[side], 1);
            EXPECT_GE(towns[side], 1);
            const CountryRecord& country = state->GetCountry(side);
            EXPECT_GT(country.funds, 0);
            EXPECT_GT(country.productionLimit, 0);
            EXPECT_EQ(side, country.productionType);
            int troops = 0, suppliers = 0;
            for (int i = 0; i < state->mapContents.troops.GetUsedCount(side); ++i) {
                const TroopRecord* t = state->mapContents.troops.GetTroop(side, i);
                if (!t || !t->IsOnMap()) continue;
                ++troops;
                const WeaponRecord* w = state->FindWeapon(t->weaponId);
                ASSERT_NE(w, nullptr);
                if (w->unitClass == UnitClassSupplyVehicle) ++suppliers;
            }
            EXPECT_EQ(c.troopsPerSide, troops);
            EXPECT_EQ(c.troopsPerSide / 20, suppliers);
        }
    }
}

}  // namespace
