// Terrain types from small land.dat files: rows, special types and the road rule.
#include <gtest/gtest.h>

#include <string>

#include "data_folder_fixture.h"
#include "gamedata/LandRiverFlag.h"
#include "gamedata/QMRCGameState.h"
#include "master_lines.h"
#include "support/prompt_answers.h"

namespace {
// A land.dat line: name, kind and the cost for movement type 3.
CsvLine LandLine(const std::string& name, const std::string& kind, int cost3 = 0) {
    CsvLine line(108);
    line.Set(0, name).Set(1, 0).Set(2, kind).Set(3 + 3, cost3);
    return line;
}

class LandData : public testing::Test {
protected:
    void Load(const std::string& text) {
        folder_.Write("land.dat", text);
        state_.AllocateTables();
        state_.LoadLandData();
    }
    ScratchFolder folder_;
    QMRCGameState state_;
    CurrentGameState current_{state_, folder_.Path()};
};
}  // namespace

TEST_F(LandData, RowsAndSpecialTypes) {
    std::string text;
    text += LandLine("平地", "基本地形", 0).Text();          // 0
    text += ",空の名前\r\n";                                   // no row
    text += LandLine("道路甲", "道路", 3).Text();             // 1
    text += LandLine("道路乙", "道路", 2).Text();             // 2: the road type
    text += LandLine("未知", "存在しない種別", 5).Text();      // 3: kind 0
    text += LandLine("都市", "首都").Set(3 + 3, 0).Text();     // 4
    text += LandLine("川", "河川", 7).Text();                 // 5
    text += LandLine("橋", "橋").Set(97, 41).Text();          // 6
    text += "短い,3\r\n";                                      // 7: a short line
    Load(text);
    ASSERT_EQ(state_.GetLandCount(), 8);
    const SpecialLandTypes& s = state_.GetSpecialLands();
    EXPECT_EQ(s.road, 2);
    EXPECT_EQ(s.river, 5);
    EXPECT_EQ(s.bridge, 6);
    EXPECT_EQ(s.bridgeImage, 41);
    EXPECT_EQ(s.largeCity, -1);
    EXPECT_EQ(s.sea, 0);
    EXPECT_EQ(state_.FindLand(3)->kind, 0);
    EXPECT_EQ(state_.FindLand(7)->order, 3);
    EXPECT_EQ(state_.FindLand(8), nullptr);
    EXPECT_EQ(state_.FindLand(-1), nullptr);

    const struct {
        int type;
        bool road;
        int expected;
    } costs[] = {
        {0, true, 2},   // impassable open terrain opened by the road
        {3, true, 2},   // a road is never slower
        {3, false, 5},
        {5, true, 2},   // a river with a road
        {4, true, 0},   // a building is not open terrain
        {99, true, 0},  // no such type
    };
    for (const auto& c : costs) EXPECT_EQ(state_.GetLandMoveCost(c.type, c.road, 3), c.expected) << c.type;
    text = LandLine("平地", "基本地形", 0).Text() + LandLine("道路", "道路", 2).Text() +
           LandLine("荒れ地", "基本地形", 1).Text();
    QMRCGameState other;
    CurrentGameState current(other, folder_.Path());
    folder_.Write("land.dat", text);
    other.AllocateTables();
    other.LoadLandData();
    EXPECT_EQ(other.GetLandMoveCost(2, true, 3), 1);
}

TEST_F(LandData, ColumnsOfOneRecord) {
    CsvLine line = LandLine("とても長い地形の名前", "空港", 4);
    line.Set(29 + 3, 30);  // defence of movement type 3
    line.Set(55, 120).Set(56, 160).Set(57, 25);
    for (int cat : {0, 2}) line.Set(58 + cat, "○");  // fuel: fixed-wing, helicopter
    line.Set(64 + 3, "○").Set(82 + 5, "○");           // ammunition ground, production hovercraft
    line.Set(88, 3).Set(93, 1).Set(94, 8).Set(95, 300).Set(96, 12).Set(97, 13);
    line.Set(98, "○").Set(99, "○").Set(105, "○").Set(107, "○").Set(100, "o");
    Load(line.Text());
    const LandRecord* r = state_.FindLand(0);
    EXPECT_STREQ(r->name, "とても長い地");  // cut whole within 13 bytes
    EXPECT_EQ(r->kind, LandKindAirport);
    EXPECT_EQ(r->moveCost[3], 4);
    EXPECT_EQ(r->defence[3], 30);
    EXPECT_EQ(r->durability, 120);
    EXPECT_EQ(r->reinforcedDurability, 160);
    EXPECT_EQ(r->captureDurability, 25);
    EXPECT_EQ(r->fuelMask, 0x05);
    EXPECT_EQ(r->ammunitionMask, 0x08);
    EXPECT_EQ(r->productionMask, 0x20);
    EXPECT_EQ(r->searchRange[0], 3);
    EXPECT_EQ(r->searchRange[5], 1);
    EXPECT_EQ(r->storage, 8);
    EXPECT_EQ(r->income, 300);
    EXPECT_EQ(r->previewTile, 12);
    EXPECT_EQ(r->image, 13);
    EXPECT_EQ(r->flags, LandFlagConcealing | LandFlagAirfield | LandFlagRoadAllowed);
    EXPECT_EQ(r->mineFlags, SeaMineAllowed);
}

TEST_F(LandData, NoRiverJoinIsTheLastColumn) {
    // A file written before the column existed reads as if no row had the flag.
    Load(LandLine("川", "河川", 4).Set(103, "○").Set(108, "○").Text() +
         LandLine("湖", "基本地形", 4).Set(103, "○").Text());
    EXPECT_EQ(state_.FindLand(0)->mineFlags, LandNoRiverJoin);
    EXPECT_EQ(state_.FindLand(0)->flags, LandFlagBridgeable);
    EXPECT_EQ(state_.FindLand(1)->mineFlags, 0);
}

TEST_F(LandData, RowsBeyondAByteAreRefused) {
    std::string text;
    for (int i = 0; i < 300; ++i) text += LandLine("地" + std::to_string(i), "基本地形", 1).Text();
    Load(text);
    EXPECT_EQ(state_.GetLandCount(), 256);  // a map cell stores the type in one byte
}

TEST_F(LandData, CellsCountAsTheirRiver) {
    Load(LandLine("平地", "基本地形", 1).Text() + LandLine("川", "河川", 6).Text() +
         LandLine("深い川", "深い河", 0).Text() + LandLine("氷の川", "凍結河川", 3).Text() +
         LandLine("道", "道路", 2).Text());
    MapCellRecord cell = {};
    cell.landType = 0;
    EXPECT_EQ(state_.GetEffectiveLandType(cell), 0);
    EXPECT_EQ(state_.GetMoveCost(cell, 3), 1);
    const struct {
        int kind, type, cost, costWithRoad;
    } rivers[] = {{0, 1, 6, 2}, {1, 2, 0, 2}, {2, 3, 3, 2}, {3, 1, 6, 2}};
    for (const auto& r : rivers) {
        cell.river = static_cast<uint16_t>(0x09 | (r.kind << MapCellRecord::kRiverKindShift));
        cell.roadLinks = 0;
        EXPECT_EQ(state_.GetEffectiveLandType(cell), r.type) << r.kind;
        EXPECT_EQ(state_.GetMoveCost(cell, 3), r.cost) << r.kind;
        cell.roadLinks = 0x09;
        EXPECT_EQ(state_.GetMoveCost(cell, 3), r.costWithRoad) << r.kind;
    }
}
