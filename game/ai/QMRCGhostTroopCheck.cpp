#include "game/ai/QMRCGhostTroopCheck.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "game/ai/QMRCThinkWorld.h"
#include "game/rules/board/QMRCRulesContext.h"

const char* const kGhostTroopCaption = "幽霊部隊発生！";

namespace {

void Append(std::string& out, const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    out += line;
}

std::string CountryName(const QMRCThinkWorld& world, int side) {
    if (side < 0 || side >= CountryCount) return std::string();
    const CountryRecord& record = world.state.GetCountry(side);
    return std::string(record.name, strnlen(record.name, sizeof(record.name)));
}

std::string TroopName(const TroopRecord& troop) { return std::string(troop.name, strnlen(troop.name, sizeof(troop.name))); }

int LayerOf(const QMRCThinkWorld& world, const TroopRecord& troop) {
    const WeaponRecord* weapon = world.WeaponOf(troop);
    return weapon ? weapon->altitude : -1;
}

// A troop standing on the map must be the one its hex records for its layer.
void CheckOnMap(const QMRCThinkWorld& world, int code, int country, int index, const TroopRecord& troop,
                std::string& out) {
    const int layer = LayerOf(world, troop);
    if (layer < 0 || !world.OnMap(troop.column, troop.row)) return;
    HexStackEntry entry;
    const bool held = world.game.occupancy.GetHexTroop(troop.column, troop.row, layer, entry);
    if (held && entry.code == code && entry.index == index) return;
    const std::string name = CountryName(world, country);
    if (held)
        Append(out, "%s国 No.%d %s (%d,%d) 幽霊部隊(他の部隊がいる,%d,%d)!!\n", name.c_str(), index + 1,
               TroopName(troop).c_str(), troop.column, troop.row, entry.owner, entry.index + 1);
    else
        Append(out, "%s国 No.%d %s (%d,%d) 幽霊部隊!!\n", name.c_str(), index + 1, TroopName(troop).c_str(),
               troop.column, troop.row);
}

void CheckInProduction(const QMRCThinkWorld& world, int country, int index, const TroopRecord& troop,
                       std::string& out) {
    const int layer = LayerOf(world, troop);
    if (layer < 0 || !world.OnMap(troop.column, troop.row)) return;
    HexStackEntry entry;
    const bool held = world.game.occupancy.GetHexPendingTroop(troop.column, troop.row, layer, entry);
    if (held && entry.code == country && entry.index == index) return;
    const std::string name = CountryName(world, country);
    if (held)
        Append(out, "%s国 No.%d %s (%d,%d) 生産幽霊部隊(他の生産部隊がいる,%d,%d)!!\n", name.c_str(), index + 1,
               TroopName(troop).c_str(), troop.column, troop.row, entry.owner, entry.index + 1);
    else
        Append(out, "%s国 No.%d %s (%d,%d) 生産部隊が消失!!\n", name.c_str(), index + 1, TroopName(troop).c_str(),
               troop.column, troop.row);
}

}  // namespace

std::string CollectGhostTroops(const QMRCThinkWorld& world) {
    std::string out;
    const bool storage = world.board.GetRuleOption(RuleSwitchId::Storage) != 0;
    const int missileBase = QMRCTroopTables::kMissileSideBase;
    for (int country = 0; country < CountryCount; ++country) {
        if (!world.board.TakesPart(country)) continue;
        for (int i = 0; i < world.TroopCount(country); ++i) {
            const TroopRecord* troop = world.Troop(country, i);
            if (!troop || !troop->IsOnMap()) continue;
            if (troop->HasFlag(TroopRecord::kProducing)) {
                if (!storage) CheckInProduction(world, country, i, *troop, out);
            } else if (!troop->HasFlag(TroopRecord::kNotOnOwnHex)) {
                CheckOnMap(world, country, country, i, *troop, out);
            }
        }
        for (int i = 0; i < world.TroopCount(missileBase + country); ++i) {
            const TroopRecord* missile = world.Troop(missileBase + country, i);
            if (missile && missile->IsOnMap() && !missile->HasFlag(TroopRecord::kProducing) &&
                !missile->HasFlag(TroopRecord::kNotOnOwnHex))
                CheckOnMap(world, missileBase + country, country, i, *missile, out);
        }
    }

    for (const BuildingRecord& b : world.state.mapContents.buildings) {
        for (int s = 0; s < BuildingRecord::kStorageSlots; ++s) {
            if (b.storage[s].side == 0) continue;
            const int side = b.storage[s].side - 1, index = b.storage[s].index;
            const TroopRecord* troop = world.Troop(side, index);
            const std::string name = CountryName(world, side);
            const std::string troopName = troop ? TroopName(*troop) : std::string();
            const bool there = troop && troop->IsOnMap() && troop->HasFlag(TroopRecord::kStored) &&
                               troop->column == b.column && troop->row == b.row;
            if (!there)
                Append(out, "(%d,%d)建物に 幽霊収納部隊 %s国 No.%d %s 実際の位置(%d,%d)\n", b.column, b.row,
                       name.c_str(), index + 1, troopName.c_str(), troop ? troop->column : -1,
                       troop ? troop->row : -1);
            for (int later = s + 1; later < BuildingRecord::kStorageSlots; ++later) {
                if (b.storage[later].side == b.storage[s].side && b.storage[later].index == b.storage[s].index) {
                    Append(out, "(%d,%d)建物において同一部隊の収納情報あり %s国 No.%d %s\n", b.column, b.row,
                           name.c_str(), index + 1, troopName.c_str());
                    break;
                }
            }
        }
    }

    HexStackEntry entries[QMRCHexOccupancy::kSlots];
    for (int row = 0; row < world.Height(); ++row) {
        for (int column = 0; column < world.Width(); ++column) {
            const int count = world.game.occupancy.ListHexTroops(column, row, entries);
            for (int k = 0; k < count; ++k) {
                const HexStackEntry& e = entries[k];
                const bool known = e.index >= 0 && e.index < world.TroopCount(e.code);
                const TroopRecord* troop = known ? world.Troop(e.code, e.index) : nullptr;
                if (troop && troop->IsOnMap() && !troop->HasFlag(TroopRecord::kProducing)) continue;
                Append(out, "(%d,%d)座標の部隊情報に幽霊部隊あり %s国 No.%d\n", column, row,
                       CountryName(world, e.owner).c_str(), e.index + 1);
            }
        }
    }
    return out;
}
