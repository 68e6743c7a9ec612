#include "game/rules/movement/QMRCHexTroopIndex.h"

#include <algorithm>

#include "game/rules/board/QMRCRulesAccess.h"
#include "gamedata/QMRCTroopTables.h"
#include "gamedata/TroopRecord.h"

using namespace rules;

namespace {

// The table codes in the order the counts are kept: the sides, then the missiles.
int TableCode(int table) {
    return table < QMRCTroopTables::kSides ? table : QMRCTroopTables::kMissileSideBase + table - QMRCTroopTables::kSides;
}

}  // namespace

bool QMRCHexTroopIndex::Stands(const TroopRecord& troop) {
    const uint16_t notCounted = TroopRecord::kProducing | TroopRecord::kNotOnOwnHex;
    return troop.GetState() == TroopRecord::kOnMap && (troop.flags & notCounted) == 0;
}

QMRCHexTroopIndex::QMRCHexTroopIndex(const QMRCRulesContext& game)
    : width_(MapWidth(game)), height_(MapHeight(game)) {
    blocksWide_ = (width_ + (1 << kBlockShift) - 1) >> kBlockShift;
    blocksHigh_ = (height_ + (1 << kBlockShift) - 1) >> kBlockShift;
    const int blocks = blocksWide_ * blocksHigh_;
    first_.assign(blocks + 1, 0);

    struct Filed {
        int block;
        Entry entry;
    };
    std::vector<Filed> filed;
    std::vector<int> zoneOfWeapon[kLayers];  // -1 until read
    for (int table = 0; table < kTables; ++table) {
        const int code = TableCode(table);
        const int slots = TroopSlotCount(game, code);
        usedCounts_[table] = slots;
        for (int index = 0; index < slots; ++index) {
            const TroopRecord* troop = Troop(game, code, index);
            if (!troop || !Stands(*troop) || troop->column >= width_ || troop->row >= height_) continue;
            const int block = (troop->column >> kBlockShift) + (troop->row >> kBlockShift) * blocksWide_;
            filed.push_back(Filed{block, Entry{static_cast<int16_t>(code), static_cast<int16_t>(index),
                                               static_cast<int16_t>(troop->column), static_cast<int16_t>(troop->row)}});
            ++first_[block + 1];
            if (code >= QMRCTroopTables::kSides) continue;  // missiles make no interception zone
            const int weapon = troop->weaponId;
            if (weapon >= static_cast<int>(zoneOfWeapon[0].size()))
                for (std::vector<int>& zones : zoneOfWeapon) zones.resize(weapon + 1, -1);
            if (zoneOfWeapon[0][weapon] < 0) {
                const WeaponSearchValues values = WeaponSearch(game, weapon);
                for (int layer = 0; layer < kLayers; ++layer) zoneOfWeapon[layer][weapon] = values.intercept[layer];
            }
            for (int layer = 0; layer < kLayers; ++layer)
                widestZone_[layer] = std::max(widestZone_[layer], zoneOfWeapon[layer][weapon]);
        }
    }
    for (int block = 0; block < blocks; ++block) first_[block + 1] += first_[block];
    entries_.resize(filed.size());
    std::vector<int> next(first_.begin(), first_.end() - 1);
    for (const Filed& f : filed) entries_[next[f.block]++] = f.entry;
}

bool QMRCHexTroopIndex::Fits(const QMRCRulesContext& game) const {
    if (MapWidth(game) != width_ || MapHeight(game) != height_) return false;
    for (int table = 0; table < kTables; ++table)
        if (TroopSlotCount(game, TableCode(table)) != usedCounts_[table]) return false;
    return true;
}
