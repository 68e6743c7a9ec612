// The strategic map on small maps, against values worked out by hand.
#include <gtest/gtest.h>

#include "ai_map_fixture.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "gamedata/QMRCMapLayers.h"

namespace {

const int kHqLand = 31;

class StrategicMap : public AiMapTest {};

TEST_F(StrategicMap, BuildingShareCountsAlliedBuildingsPerBlockWithOddBlockRowsOnTheirOwnBytes) {
    MakeMap(20, 12);  // 3 x 2 blocks; the last column of blocks is 4 hexes wide
    Ally(0, 2);
    AddBuilding(2, 2, 1);    // own
    AddBuilding(5, 5, 0);    // neutral, same block
    AddBuilding(10, 3, 2);   // country 1, not allied
    AddBuilding(17, 9, 3);   // country 2, allied
    map->Update(0);
    int width, height;
    map->GetBlockCounts(width, height);
    EXPECT_EQ(3, width);
    EXPECT_EQ(2, height);
    const int expected[2][3] = {{1 * 14 / 2 + 1, 1, 0}, {0, 0, 15}};
    for (int by = 0; by < 2; ++by)
        for (int bx = 0; bx < 3; ++bx) EXPECT_EQ(expected[by][bx], map->GetBuildingShare(bx, by)) << bx << "," << by;
}

TEST_F(StrategicMap, CapitalDistanceIsTheBlockRingPlus100OutsideTheBuildings) {
    MakeMap(40, 12);  // 5 x 2 blocks
    AddBuilding(2, 2, 1, kHqLand);
    state->GetCountry(0).hqColumn = 2;
    state->GetCountry(0).hqRow = 2;
    AddBuilding(17, 9, 0);  // the buildings span block columns 0-2
    map->Update(0);
    const int expected[2][5] = {{0, 1, 2, 103, 104}, {1, 1, 2, 103, 104}};
    for (int by = 0; by < 2; ++by)
        for (int bx = 0; bx < 5; ++bx) EXPECT_EQ(expected[by][bx], map->GetCapitalDistance(bx, by)) << bx << "," << by;
}

TEST_F(StrategicMap, WithoutBuildingsEveryBlockIsOutside) {
    MakeMap(24, 8);  // no capital building; the stored headquarters hex (12, 4), block (1, 0)
    state->GetCountry(0).hqColumn = 12;
    state->GetCountry(0).hqRow = 4;
    map->Update(0);
    EXPECT_EQ(101, map->GetCapitalDistance(0, 0));
    EXPECT_EQ(100, map->GetCapitalDistance(1, 0));
    EXPECT_EQ(101, map->GetCapitalDistance(2, 0));
}

TEST_F(StrategicMap, SightCoverageIsFifteenthsOfTheBlockSeenByTheCountryOrItsAllies) {
    MakeMap(16, 16);
    Ally(0, 2);
    QMRCCountryMaskLayers& sight = *state->sightingMap;
    for (int layer = 0; layer < 6; ++layer) sight.ZeroLayer(layer);
    for (int i = 0; i < 16; ++i) sight.SetBit(0, i % 8, i / 8, 0);  // 16 of block (0, 0)
    for (int r = 8; r < 16; ++r)
        for (int c = 8; c < 16; ++c) sight.SetBit(2, c, r, 0);  // all of block (1, 1), by the ally
    for (int c = 8; c < 16; ++c) sight.SetBit(1, c, 0, 0);   // country 1 is no ally
    map->Update(0);
    EXPECT_EQ(16 * 15 / 64, map->GetSightCoverage(0, 0, 0));
    EXPECT_EQ(15, map->GetSightCoverage(1, 1, 0));
    EXPECT_EQ(0, map->GetSightCoverage(1, 0, 0));
    EXPECT_EQ(16 * 15 / 64, map->GetSightCoverage(0, 0, 5)) << "unlayered search: every layer reads layer 0";
}

TEST_F(StrategicMap, LayeredSightCoverageReadsEachLayerOfAWideMap) {
    MakeMap(24, 16);
    QMRCCountryMaskLayers& sight = *state->sightingMap;
    sight.SetLayered(true);
    for (int layer = 0; layer < 6; ++layer) sight.ZeroLayer(layer);
    for (int r = 8; r < 16; ++r)
        for (int c = 16; c < 24; ++c) sight.SetBit(0, c, r, 3);  // all of block (2, 1), at altitude 3
    for (int c = 0; c < 8; ++c) sight.SetBit(0, c, 9, 5);        // one row of block (0, 1), at altitude 5
    map->Update(0);
    struct Case {
        int bx, by, layer, coverage;
    };
    const Case cases[] = {{2, 1, 3, 15}, {2, 1, 0, 0}, {2, 1, 5, 0}, {1, 1, 3, 0}, {2, 0, 3, 0},
                          {0, 1, 5, 8 * 15 / 64}, {0, 1, 3, 0}, {0, 0, 5, 0}, {1, 1, 5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.coverage, map->GetSightCoverage(c.bx, c.by, c.layer)) << c.bx << "," << c.by << " layer " << c.layer;
}

TEST_F(StrategicMap, TerrainSharesArePercentOfTheBlock) {
    MakeMap(16, 8);
    for (int i = 0; i < 16; ++i) SetLand(i % 8, i / 8, 29);  // table A, not table B
    map->Update(0);
    EXPECT_EQ(25, map->GetTerrainAShare(0, 0));
    EXPECT_EQ(75, map->GetTerrainBShare(0, 0));
    EXPECT_EQ(0, map->GetTerrainAShare(1, 0));
    EXPECT_EQ(100, map->GetTerrainBShare(1, 0));
}

TEST_F(StrategicMap, StrengthGoesByClassAndFollowsAMovedOrDestroyedTroop) {
    MakeMap(16, 16);
    Ally(0, 2);
    const int own = AddTroop(0, 1, 1);
    const int ally = AddTroop(2, 2, 2);
    const int enemy = AddTroop(1, 3, 3);
    QMRCTroopRules& rules = host->Context().troopRules;
    const int vOwn = (rules.GetCarrySize(0, own) + 1) / 2;
    const int vAlly = (rules.GetCarrySize(2, ally) + 1) / 2;
    const int vEnemy = world->IsTroopVisibleTo(0, 1, enemy) ? (rules.GetCarrySize(1, enemy) + 1) / 2 : 0;
    ASSERT_GT(vOwn, 0);
    map->Update(0);
    EXPECT_EQ(vOwn, map->GetAltitudeStrength(0, 0, 0, 3));
    EXPECT_EQ(vOwn + vAlly, map->GetAltitudeStrength(1, 0, 0, 3));
    EXPECT_EQ(vEnemy, map->GetAltitudeStrength(2, 0, 0, 3));
    EXPECT_EQ(vOwn, map->GetRoleStrength(0, 0, 0, 3));
    EXPECT_EQ(vOwn + vAlly, map->GetRoleStrengthAtHex(1, 7, 7, 3));

    TroopRecord* t = state->GetTroop(0, own);
    const int size = rules.GetCarrySize(0, own);
    t->column = 12;
    t->row = 12;
    map->MoveTroopStrength(0, own, 1, 1, size, 3, 3);
    EXPECT_EQ(0, map->GetAltitudeStrength(0, 0, 0, 3));
    EXPECT_EQ(vAlly, map->GetAltitudeStrength(1, 0, 0, 3));
    EXPECT_EQ(vOwn, map->GetAltitudeStrength(0, 1, 1, 3));
    EXPECT_EQ(vOwn, map->GetRoleStrength(1, 1, 1, 3));
    EXPECT_EQ(vEnemy, map->GetAltitudeStrength(2, 0, 0, 3)) << "the enemy's map is left alone";

    t->SetState(TroopRecord::kEmpty);  // destroyed by its own command
    map->MoveTroopStrength(0, own, 12, 12, size, 3, 3);
    EXPECT_EQ(0, map->GetAltitudeStrength(0, 1, 1, 3));
    EXPECT_EQ(0, map->GetRoleStrength(1, 1, 1, 3));
}

TEST_F(StrategicMap, StrengthWritersAndSumsStayWithinAByte) {
    MakeMap(16, 16);
    map->Update(0);
    map->SetAltitudeStrength(0, 1, 1, 3, 254);
    map->SetAltitudeStrength(1, 1, 1, 3, 254);
    const int own = AddTroop(0, 9, 9);
    map->MoveTroopStrength(0, own, 1, 1, 20, 3, 3);  // it came from block (0, 0)
    EXPECT_EQ(255, map->GetAltitudeStrength(0, 1, 1, 3));
    EXPECT_EQ(0, map->GetAltitudeStrength(0, 0, 0, 3)) << "never below 0";
    map->SetRoleStrength(2, 1, 0, 4, 0x1FF);
    EXPECT_EQ(0xFF, map->GetRoleStrength(2, 1, 0, 4)) << "the low byte is stored";
}

TEST_F(StrategicMap, KeyHexesAreTheCapitalsThenTheActiveTroops) {
    MakeMap(16, 16);
    AddBuilding(2, 2, 1, kHqLand);
    AddBuilding(5, 5, 1);          // a city: no capital
    AddBuilding(9, 9, 2, kHqLand);  // another country's
    AddTroop(0, 7, 7);
    AddTroop(1, 8, 8);
    std::vector<HexPos> hexes;
    EXPECT_EQ(1, world->ListCountryKeyHexes(0, hexes));
    ASSERT_EQ(2u, hexes.size());
    EXPECT_EQ((HexPos{2, 2}), hexes[0]);
    EXPECT_EQ((HexPos{7, 7}), hexes[1]);
}

// Territories along a row: own, none, allied, hostile.
class Permission : public AiMapTest {
protected:
    void SetUp() override {
        AiMapTest::SetUp();
        MakeMap(24, 8);
        Ally(0, 2);
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 24; ++c) {
                const int territory = c < 6 ? 1 : c < 12 ? 0 : c < 18 ? 3 : 2;
                state->mapContents.planes.Cell(c, r)->territory = static_cast<uint8_t>(territory);
                const bool border = c == 5 || c == 6 || c == 11 || c == 12 || c == 17 || c == 18;
                state->mapContents.planes.Occupancy(c, r)->territoryBorder = border ? 0x01 : 0;
            }
    }
};

TEST_F(Permission, AttitudeDecidesWhichTerritoriesArePermitted) {
    struct Case {
        const char* name;
        int side, attitude, player;
        bool own, none, allied, hostile, wideHostile3, wideHostile6;
    };
    const Case cases[] = {
        {"offence first", 0, 0, PlayerComputer, true, true, true, true, true, true},
        {"defence first", 0, 1, PlayerComputer, true, true, false, false, false, false},
        {"balanced", 0, 2, PlayerComputer, true, true, true, false, true, false},
        {"civilian side", 8, 1, PlayerComputer, true, true, true, true, true, true},
        {"user country", 0, 0, PlayerUser, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        state->GetCountry(0).attitude = static_cast<uint8_t>(c.attitude);
        state->GetCountry(0).player = static_cast<uint8_t>(c.player);
        map->UpdatePermissionMaps(c.side);
        EXPECT_EQ(c.own, map->IsHexAllowed(3, 3)) << c.name;
        EXPECT_EQ(c.none, map->IsHexAllowed(8, 3)) << c.name;
        EXPECT_EQ(c.allied, map->IsHexAllowed(14, 3)) << c.name;
        EXPECT_EQ(c.hostile, map->IsHexAllowed(20, 3)) << c.name;
        EXPECT_EQ(c.wideHostile3, map->IsHexAllowedWide(20, 3)) << c.name << ": 3 hexes past the border";
        EXPECT_EQ(c.wideHostile6, map->IsHexAllowedWide(23, 3)) << c.name << ": 6 hexes past the border";
    }
}

}  // namespace
