#include "gamedata/LandRecord.h"

#include <cstring>

#include "gamedata/LandRiverFlag.h"
#include "gamedata/QMRCDataFiles.h"

const char* const LandKindKeywords[LandKindCount] = {
    "基本地形", "河川", "深い河", "凍結河川", "雪原", "浅瀬", "海", "トーチカ", "荒地", "道路",
    "仮設橋", "建物", "首都", "大都市", "中都市", "小都市", "空港", "港", "工場", "基地",
    "橋", "油田", "原発", "ミサイル基地", "兵器工場", "ダム", "トンネル", "要塞",
};

namespace {
// Six "○" columns in craft-category order make one mask.
uint16_t CategoryMask(const std::vector<char*>& fields, size_t first) {
    uint16_t mask = 0;
    for (int i = 0; i < 6; ++i)
        if (CsvFlag(fields, first + i)) mask |= static_cast<uint16_t>(1u << i);
    return mask;
}
}  // namespace

bool ParseLandRecord(const std::vector<char*>& fields, LandRecord& r) {
    if (CsvField(fields, 0)[0] == '\0') return false;
    std::memset(&r, 0, sizeof r);
    CopyFixedText(r.name, sizeof r.name, CsvField(fields, 0));
    r.order = static_cast<uint8_t>(CsvInt(fields, 1));
    r.kind = static_cast<uint8_t>(CsvKeyword(fields, 2, LandKindKeywords, LandKindCount));
    for (int t = 0; t < MoveTypeCount; ++t) {
        r.moveCost[t] = static_cast<uint8_t>(CsvInt(fields, 3 + t));
        r.defence[t] = static_cast<uint8_t>(CsvInt(fields, 29 + t));
    }
    r.durability = static_cast<uint8_t>(CsvInt(fields, 55));
    r.reinforcedDurability = static_cast<uint8_t>(CsvInt(fields, 56));
    r.captureDurability = static_cast<uint8_t>(CsvInt(fields, 57));
    r.fuelMask = CategoryMask(fields, 58);
    r.ammunitionMask = CategoryMask(fields, 64);
    r.replenishMask = CategoryMask(fields, 70);
    r.repairMask = CategoryMask(fields, 76);
    r.productionMask = CategoryMask(fields, 82);
    for (int layer = 0; layer < AltitudeLayerCount; ++layer)
        r.searchRange[layer] = static_cast<uint8_t>(CsvInt(fields, 88 + layer));
    r.storage = static_cast<uint8_t>(CsvInt(fields, 94));
    r.income = static_cast<uint16_t>(CsvInt(fields, 95));
    r.previewTile = static_cast<uint16_t>(CsvInt(fields, 96));
    r.image = static_cast<uint16_t>(CsvInt(fields, 97));
    for (int bit = 0; bit < 8; ++bit)
        if (CsvFlag(fields, 98 + bit)) r.flags |= static_cast<uint8_t>(1u << bit);
    if (CsvFlag(fields, 106)) r.mineFlags |= LandMineAllowed;
    if (CsvFlag(fields, 107)) r.mineFlags |= SeaMineAllowed;
    if (CsvFlag(fields, 108)) r.mineFlags |= LandNoRiverJoin;
    return true;
}
