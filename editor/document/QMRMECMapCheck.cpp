// The map check: what would make a map or scenario unplayable or inconsistent. It changes
// nothing in the document.
#include <cstdio>
#include <cstring>

#include "editor/document/QMRMECDocument.h"
#include "gamedata/QMRCGameState.h"

namespace {

const char* MessageOf(int kind) {
    switch (kind) {
    case 1: return "中立の首都が存在しています(%d個存在)。";
    case 3: return "%s の首都の数が多すぎます(%d個存在)。";
    case 4: return "不参戦陣営 %s の首都が存在しています(%d個存在)。";
    case 5: return "参戦陣営がありません。";
    case 6: return "参戦陣営が１陣営しか存在していません。";
    case 8: return "不参戦陣営 %s の建物が存在しています(%d個存在)。";
    case 9: return "不参戦陣営 %s の国境線が存在しています。";
    case 12: return "不参戦陣営 %s の部隊が存在しています(%d部隊存在)。";
    case 13: return "移動不可能な地形に部隊がいます。%s No.%d (%d,%d)";
    case 14: return "収納不可能な地形に部隊がいます。%s No.%d (%d,%d)";
    case 15: return "マップに配置されていない部隊がいます。%s No.%d (%d,%d)";
    case 16: return "%s 陣営の配置部隊数がオーバーしています(%d部隊存在)。";
    case 17: return "輸送目標がマップ外に設定されています。%s No.%d (%d,%d)";
    case 18: return "空白地形が輸送目標に指定されています。%s No.%d (%d,%d)";
    case 19: return "移動不可能な地形が輸送目標に指定されています。%s No.%d (%d,%d)";
    case 20: return "民間人陣営避難目標がマップ外に設定されています。(%d,%d)";
    case 22: return "敵陣営部隊に輸送勝利条件が設定されています。%s No.%d (%d,%d)";
    case 25: return "同盟陣営部隊に輸送勝利条件が設定されています。%s No.%d (%d,%d)";
    case 27: return "%s の首都または司令部が存在しません。";
    case 29: return "搭載元部隊が存在していません。%s No.%d (%d,%d)";
    case 30: return "参加陣営 %s に建物勝利条件が設定されていますが、\r\n    敵中立陣営に勝利条件建物は存在しません。";
    case 31: return "参加陣営 %s に部隊勝利条件が設定されていますが、\r\n    敵陣営に勝利条件部隊は存在しません。";
    case 32: return "参加陣営 %s に輸送勝利条件が設定されていますが、\r\n    自陣営または民間人陣営に輸送条件部隊は存在しません。";
    case 33: return "参加陣営 %s に輸送勝利条件に民間人陣営を含んでいますが、\r\n    民間人陣営とは同盟関係ではありません。";
    case 34: return "搭載容量を越えて搭載をおこなっています。%s No.%d (%d,%d)";
    case 35: return "収納容量を越えて収納をおこなっています。(%d, %d)";
    default: return "";
    }
}

// How each kind's arguments are made.
enum Shape { kNone, kNumber, kSide, kSideNumber, kTroop, kCell };
Shape ShapeOf(int kind) {
    switch (kind) {
    case 1: return kNumber;
    case 3: case 4: case 8: case 12: case 16: return kSideNumber;
    case 9: case 27: case 30: case 31: case 32: case 33: return kSide;
    case 13: case 14: case 15: case 17: case 18: case 19: case 22: case 25: case 29: case 34: return kTroop;
    case 20: case 35: return kCell;
    default: return kNone;
    }
}

}  // namespace

void QMRMECDocument::CheckMap(std::vector<MapCheckFinding>& findings) const {
    auto add = [&](int kind, int subject, int value) {
        findings.push_back({static_cast<int16_t>(kind), subject, value});
    };
    int capitals[10] = {}, buildings[10] = {}, borders[10] = {}, headquarters[kSides] = {};
    for (int i = 0; i < Width() * Height(); ++i) {
        const ScenarioCellRecord& cell = planeA[i];
        const int kind = LandKind(cell.land);
        const int owner = cell.owner < 10 ? cell.owner : 9;
        if (kind == LandKindCapital) ++capitals[owner];
        if (kind > LandKindCapital) ++buildings[owner];
        if (cell.borderOwner && cell.borderOwner < 10) ++borders[cell.borderOwner];
    }
    for (int side = 0; side < kSides; ++side)
        for (const TroopRecord& t : troopTables[side]) {
            const WeaponRecord* w = t.IsEmpty() ? nullptr : Weapon(t.weaponId);
            if (w && w->unitClass == UnitClassHeadquarters) ++headquarters[side];
        }

    const int taking = CountParticipatingSides();
    if (taking == 0) add(5, 0, 0);
    if (taking == 1) add(6, 0, 0);
    if (capitals[0]) add(1, 0, capitals[0]);
    for (int side = 0; side < kCountries; ++side) {
        if (TakesPart(side)) {
            if (!capitals[side + 1] && !headquarters[side]) add(27, side, 0);
            if (capitals[side + 1] >= 2) add(3, side, capitals[side + 1]);
        } else if (capitals[side + 1]) {
            add(4, side, capitals[side + 1]);
        } else if (buildings[side + 1]) {
            add(8, side, buildings[side + 1]);
        } else if (borders[side + 1]) {
            add(9, side, 0);
        }
    }
    for (int target = 0; target < 2; ++target)
        if (civilians.evacuationEnabled[target] &&
            (civilians.evacuationCol[target] >= Width() || civilians.evacuationRow[target] >= Height()))
            add(20, civilians.evacuationCol[target], civilians.evacuationRow[target]);

    int transportTroops[kSides] = {}, conditionTroops[kSides] = {};
    for (int side = 0; side < kSides; ++side) {
        if (side < kCountries && !TakesPart(side)) continue;
        int existing = 0;
        for (int slot = 0; slot < kTroopSlots; ++slot) {  // every slot, not only the used ones
            const TroopRecord& t = troopTables[side][slot];
            if (t.IsEmpty()) continue;
            ++existing;
            const WeaponRecord* w = Weapon(t.weaponId);
            if (t.HasFlag(TroopRecord::kStored)) {
                if (!CanStoreTroop(t.column, t.row, side, t.weaponId, false)) add(14, side, slot);
            } else if (t.HasFlag(TroopRecord::kCarried)) {
                const int carrierSide = t.carrierSide - 1, carrierSlot = t.carrierRef - 1;
                bool found = false;
                if (carrierSide >= 0 && carrierSide < kSides && carrierSlot >= 0 && carrierSlot < troopCounts[carrierSide]) {
                    const TroopRecord& carrier = troopTables[carrierSide][carrierSlot];
                    for (int e = 0; e < TroopRecord::kCargoEntries && !found; ++e) {
                        int cargoSide = carrierSide;
                        const int index = carrier.GetCargo(e, cargoSide);
                        found = index == slot + 1 && cargoSide == side;
                    }
                }
                if (!found) add(29, side, slot);
            } else if (!t.HasFlag(TroopRecord::kHeld)) {
                if (!w || GetMoveCost(t.column, t.row, w->moveType) == 0) {
                    add(13, side, slot);
                } else {
                    const int a = AltitudeSlot(t.weaponId);
                    const int i = CellIndex(t.column, t.row);
                    if (t.GetState() == TroopRecord::kOnMap && !t.HasFlag(TroopRecord::kProducing) &&
                        !(planeB[i].slotSide[a] == side + 1 && planeB[i].slotTroop[a] == slot))
                        add(15, side, slot);
                    // A troop missing from the index may also stand where it cannot.
                    if (w->altitude == 3 && w->GetMoveGroup() != 3) {
                        const ScenarioCellRecord& cell = planeA[i];
                        const int kind = LandKind(cell.land);
                        const bool hostileBridge = cell.owner && !IsAllied(side, cell.owner - 1);
                        if ((kind == LandKindBridge && (cell.destroyed || hostileBridge)) ||
                            ((kind == LandKindDam || kind == LandKindTunnel) && cell.destroyed))
                            add(13, side, slot);
                    }
                }
            }
            if (t.condition & TroopRecord::kConditionTransport) {
                ++transportTroops[side];
                if (side < kCountries && !IsUserSideOrAllied(side)) {
                    add(22, side, slot);
                } else if (side < kCountries && !IsUserSide(side)) {
                    add(25, side, slot);
                } else if (!IsInside(t.goalColumn, t.goalRow)) {
                    add(17, side, slot);
                } else if (planeA[CellIndex(t.goalColumn, t.goalRow)].land == 0) {
                    add(18, side, slot);
                } else if (w && (w->altitude == 2 || w->altitude == 4 || w->altitude == 5) &&
                           GetMoveCost(t.goalColumn, t.goalRow, w->moveType) == 0) {
                    add(19, side, slot);
                }
            }
            if (t.condition & 0x05) ++conditionTroops[side];
        }
        if (existing > GetTroopLimit(side)) add(16, side, existing);
    }
    for (int side = 0; side < kCountries; ++side) {
        if (TakesPart(side)) continue;
        int existing = 0;
        for (const TroopRecord& t : troopTables[side]) existing += !t.IsEmpty();
        if (existing) add(12, side, existing);
    }

    // The cargo check reorders cargo; it runs on a copy of the troop tables.
    {
        QMRMECDocument& self = const_cast<QMRMECDocument&>(*this);
        std::vector<TroopRecord> saved[kSides];
        for (int s = 0; s < kSides; ++s) saved[s] = troopTables[s];
        const uint8_t dropped = importDroppedTroops;
        std::vector<uint32_t> report;
        self.RepairCarryAndStorage(&report);
        for (int s = 0; s < kSides; ++s) self.troopTables[s] = saved[s];
        self.importDroppedTroops = dropped;
        for (uint32_t entry : report) {
            if ((entry & 0xFFFF) == 250)
                add(35, (entry >> 16) & 0xFF, entry >> 24);
            else
                add(34, entry & 0xFFFF, entry >> 16);
        }
    }

    for (int side = 0; side < kCountries; ++side) {
        if (!TakesPart(side)) continue;
        const ScenarioCountryRecord& s = sides[side];
        if (s.buildingVictory) {
            bool target = false;
            for (const MapLabelRecord& label : labels) {
                if (!label.objective || !IsInside(label.column, label.row)) continue;
                const int owner = planeA[CellIndex(label.column, label.row)].owner;
                if (owner == 0 || !IsAllied(side, owner - 1)) target = true;
            }
            if (!target) add(30, side, 0);
        }
        if (s.troopVictory) {
            bool target = false;
            for (int other = 0; other < kCountries; ++other)
                if (!IsAllied(side, other) && conditionTroops[other]) target = true;
            if (!target) add(31, side, 0);
        }
        if (s.transportVictory) {
            const bool civiliansAllied = IsAllied(side, kCivilians);
            if (!transportTroops[side]) {
                if (!(s.transportIncludesCivilians & VictoryCountsCivilians) || !civiliansAllied || !transportTroops[kCivilians])
                    add(32, side, 0);
            } else if (s.transportIncludesCivilians == VictoryCountsCivilians && !civiliansAllied) {
                add(33, side, 0);
            }
        }
    }
}

std::string QMRMECDocument::FormatMapCheck(const std::vector<MapCheckFinding>& findings) const {
    if (findings.empty()) return "エラーは発見されませんでした。";
    std::string text;
    for (const MapCheckFinding& f : findings) {
        char line[512];
        const char* format = MessageOf(f.kind);
        switch (ShapeOf(f.kind)) {
        case kNumber: std::snprintf(line, sizeof line, format, f.value); break;
        case kSide: std::snprintf(line, sizeof line, format, SideName(f.subject)); break;
        case kSideNumber: std::snprintf(line, sizeof line, format, SideName(f.subject), f.value); break;
        case kCell: std::snprintf(line, sizeof line, format, f.subject, f.value); break;
        case kTroop: {
            const TroopRecord* t = Troop(f.subject, f.value);
            std::snprintf(line, sizeof line, format, SideName(f.subject), f.value + 1, t ? t->column : 0, t ? t->row : 0);
            break;
        }
        default: std::snprintf(line, sizeof line, "%s", format); break;
        }
        if (!text.empty()) text += "\r\n";
        text += line;
    }
    return text;
}
