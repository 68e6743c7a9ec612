#include "game/rules/movement/QMRCHexOccupancy.h"

#include "game/rules/search/QMRCNeighbourTroops.h"

namespace {

// Open sides of a bridge by its shape 0-8: sides 1+4, 2+5, 0+3, 1+5, 0+4, 3+5, 2+4, 1+3, 0+2.
const uint8_t kBridgeSides[9] = {0x12, 0x24, 0x09, 0x22, 0x11, 0x28, 0x14, 0x0A, 0x05};

int BridgeSides(int shape) { return shape >= 0 && shape < 9 ? kBridgeSides[shape] : 0; }

const int kBorderPact = 2;
const int kBorderClosed = 3;

}  // namespace

int QMRCHexOccupancy::MapSlot(int slot) const { return StoredStackSlot(slot, Stacking()); }

bool QMRCHexOccupancy::GetHexTroop(int column, int row, int slot, HexStackEntry& entry) const {
    const HexOccupancyRecord* hex = map_.planes.Occupancy(column, row);
    const int k = MapSlot(slot);
    if (!hex || k < 0) return false;
    return ReadSlot(hex->slotSide, hex->slotIndex, k, entry);
}

void QMRCHexOccupancy::ClearHexPendingTroop(int column, int row, int slot) {
    HexOccupancyRecord* hex = map_.planes.Occupancy(column, row);
    const int k = MapSlot(slot);
    if (!hex || k < 0) return;
    hex->pendingSide[k] = hex->pendingIndex[k] = 0;
}

bool QMRCHexOccupancy::GetHexPendingTroop(int column, int row, int slot,
                                          HexStackEntry& entry) const {
    const HexOccupancyRecord* hex = map_.planes.Occupancy(column, row);
    const int k = MapSlot(slot);
    if (!hex || k < 0) return false;
    return ReadSlot(hex->pendingSide, hex->pendingIndex, k, entry);
}

void QMRCHexOccupancy::SetHexTroop(int column, int row, int slot, int storedCode, int index) {
    HexOccupancyRecord* hex = map_.planes.Occupancy(column, row);
    const int k = MapSlot(slot);
    if (!hex || k < 0) return;
    hex->slotSide[k] = static_cast<uint16_t>(storedCode);
    hex->slotIndex[k] = static_cast<uint16_t>(storedCode == 0 ? 0 : index);
}

void QMRCHexOccupancy::SetHexTroopOrPending(int column, int row, int slot, int storedCode,
                                            int index) {
    if (rules_.Board().GetRuleOption(RuleSwitchId::ProductionCount) == 0) {
        SetHexTroop(column, row, slot, storedCode, index);
        return;
    }
    HexOccupancyRecord* hex = map_.planes.Occupancy(column, row);
    const int k = MapSlot(slot);
    if (!hex || k < 0) return;
    hex->pendingSide[k] = static_cast<uint16_t>(storedCode);
    hex->pendingIndex[k] = static_cast<uint16_t>(storedCode == 0 ? 0 : index);
}

bool QMRCHexOccupancy::HasHexTroop(int column, int row, int slot) const {
    HexStackEntry entry;
    return GetHexTroop(column, row, slot, entry);
}

bool QMRCHexOccupancy::HasHexPendingTroop(int column, int row, int slot) const {
    HexStackEntry entry;
    return GetHexPendingTroop(column, row, slot, entry);
}

int QMRCHexOccupancy::ListHexTroops(int column, int row, std::vector<HexStackEntry>& out) const {
    HexStackEntry found[kSlots];
    const int count = ListHexTroops(column, row, found);
    out.insert(out.end(), found, found + count);
    return count;
}

int QMRCHexOccupancy::ListHexTroops(int column, int row, HexStackEntry (&out)[kSlots]) const {
    // The hex and the stacking rule are read once for all its slots.
    const HexOccupancyRecord* hex = map_.planes.Occupancy(column, row);
    if (!hex) return 0;
    const int slots = Stacking() ? kSlots : 1;
    int count = 0;
    for (int k = 0; k < slots; ++k)
        if (ReadSlot(hex->slotSide, hex->slotIndex, k, out[count])) ++count;
    return count;
}

int QMRCHexOccupancy::ListBuildingTroops(int column, int row,
                                         std::vector<HexStackEntry>& out) const {
    const BuildingRecord* building = map_.GetHexBuilding(column, row);
    if (!building) return 0;
    int count = 0;
    for (int i = 0; i < BuildingRecord::kStorageSlots; ++i) {
        const int side = building->storage[i].side - 1;
        if (side < 0 || side >= QMRCTroopTables::kSides) continue;
        const int16_t s = static_cast<int16_t>(side);
        out.push_back(HexStackEntry{s, static_cast<int16_t>(building->storage[i].index), s});
        ++count;
    }
    return count;
}

TroopRecord* QMRCHexOccupancy::GetTroop(const HexStackEntry& entry) const {
    return map_.troops.GetTroop(entry.code, entry.index);
}

bool QMRCHexOccupancy::IsOwnOrAllied(int owner, int country) const {
    return owner == country || rules_.Board().IsAllied(country, owner);
}

bool QMRCHexOccupancy::SlotHasEnemy(int column, int row, int slot, int country) const {
    HexStackEntry entry;
    return GetHexTroop(column, row, slot, entry) && !IsOwnOrAllied(entry.owner, country);
}

bool QMRCHexOccupancy::HexHasEnemy(int column, int row, int country) const {
    for (int k = 0; k < kSlots; ++k)
        if (SlotHasEnemy(column, row, k, country)) return true;
    return false;
}

bool QMRCHexOccupancy::SlotHoldsTroop(int column, int row, int slot, int code, int index) const {
    HexStackEntry entry;
    return GetHexTroop(column, row, slot, entry) && entry.code == code && entry.index == index;
}

bool QMRCHexOccupancy::SlotHoldsOtherTroop(int column, int row, int slot, int code,
                                           int index) const {
    HexStackEntry entry;
    return GetHexTroop(column, row, slot, entry) && !(entry.code == code && entry.index == index);
}

bool QMRCHexOccupancy::SlotHasVisibleOther(int column, int row, int slot, int country,
                                           int index) const {
    HexStackEntry entry;
    if (!GetHexTroop(column, row, slot, entry)) return false;
    if (entry.code == country && entry.index == index) return false;
    return rules_.IsTroopVisibleTo(country, entry.code, entry.index);
}

bool QMRCHexOccupancy::HexHasVisibleTroop(int column, int row, int country) const {
    const HexOccupancyRecord* hex = map_.planes.Occupancy(column, row);
    if (!hex) return false;
    for (int k = 0; k < kSlots; ++k) {
        HexStackEntry entry;
        if (ReadSlot(hex->slotSide, hex->slotIndex, k, entry) &&
            rules_.IsTroopVisibleTo(country, entry.code, entry.index))
            return true;
    }
    for (int k = 0; k < kSlots; ++k) {
        HexStackEntry entry;
        if (ReadSlot(hex->pendingSide, hex->pendingIndex, k, entry) &&
            rules_.IsTroopVisibleTo(country, entry.code, entry.index))
            return true;
    }
    return false;
}

bool QMRCHexOccupancy::HasAlliedInSlot(int column, int row, int slot, int country) const {
    if (slot == kAnySlot) {
        for (int k = 0; k < kSlots; ++k)
            if (HasAlliedInSlot(column, row, k, country)) return true;
        return false;
    }
    HexStackEntry entry;
    return GetHexTroop(column, row, slot, entry) && IsOwnOrAllied(entry.owner, country);
}

int QMRCHexOccupancy::EntryLayer(const HexStackEntry& entry) const {
    const TroopRecord* troop = GetTroop(entry);
    return troop ? rules_.GetWeaponLayer(troop->weaponId) : -1;
}

bool QMRCHexOccupancy::HasAlliedTroopInLayer(int column, int row, int layer, int country) const {
    if (Stacking()) return HasAlliedInSlot(column, row, layer, country);
    HexStackEntry entry;
    return GetHexTroop(column, row, 0, entry) && IsOwnOrAllied(entry.owner, country) &&
           EntryLayer(entry) == layer;
}

bool QMRCHexOccupancy::HasAlliedNeighbour(int column, int row, int country) const {
    // The walk stops, answering false, at the first own or allied troop.
    return !ForEachNeighbourTroop(*this, map_.planes, column, row, [&](const HexPos&, const HexStackEntry& entry) {
        return !IsOwnOrAllied(entry.owner, country);
    });
}

int QMRCHexOccupancy::CountAlliedNeighbours(int column, int row, int country, int layer) const {
    int count = 0;
    for (int d = 0; d < kHexDirections; ++d) {
        HexPos n;
        map_.planes.GetHexNeighbor(n, column, row, d);
        if (n.column < 0) continue;
        HexStackEntry entry;
        if (GetHexTroop(n.column, n.row, layer, entry) && IsOwnOrAllied(entry.owner, country) &&
            EntryLayer(entry) == layer)
            ++count;
    }
    return count;
}

int QMRCHexOccupancy::GetHexLabelIndex(int column, int row) const {
    const HexOccupancyRecord* hex = map_.planes.Occupancy(column, row);
    return hex ? hex->label : 0;
}

int QMRCHexOccupancy::FindPillboxAt(int column, int row) const {
    if (!map_.planes.IsOnMap(column, row)) return -1;
    for (size_t i = 0; i < map_.pillboxes.size(); ++i)
        if (map_.pillboxes[i].column == column && map_.pillboxes[i].row == row)
            return static_cast<int>(i);
    return -1;
}

int QMRCHexOccupancy::FindChangeMarkerAt(int column, int row) const {
    if (!map_.planes.IsOnMap(column, row)) return -1;
    for (size_t i = 0; i < map_.changeMarkers.size(); ++i)
        if (map_.changeMarkers[i].column == column && map_.changeMarkers[i].row == row)
            return static_cast<int>(i);
    return -1;
}

bool QMRCHexOccupancy::IsPactTerritory(int country, int column, int row) const {
    const MapCellRecord* cell = map_.planes.Cell(column, row);
    if (!cell || cell->territory < 1 || cell->territory > 8) return false;
    return rules_.Board().HasPact(country, cell->territory - 1);
}

int QMRCHexOccupancy::GetBuildingSideMask(const BuildingRecord& building) const {
    const int direction = building.directionOrReload;
    if (direction >= 1 && direction <= 9) return BridgeSides(direction - 1);
    const MapCellRecord* cell = map_.planes.Cell(building.column, building.row);
    if (!cell) return 0;
    return BridgeSides(cell->image - rules_.GetBridgeBaseVariant());
}

int QMRCHexOccupancy::GetHexBridgeSideMask(int column, int row) const {
    const MapCellRecord* cell = map_.planes.Cell(column, row);
    return cell ? BridgeSides(cell->image) : 0;
}

int QMRCHexOccupancy::GetHexSideMaskFor(int column, int row, int country) const {
    const MapCellRecord* cell = map_.planes.Cell(column, row);
    if (!cell) return 0;
    if (cell->landType == kLandTypeTemporaryBridge) return GetHexBridgeSideMask(column, row);
    const BuildingRecord* building = map_.GetHexBuilding(column, row);
    if (building && building->landType == kLandTypeBridge) {
        if (building->owner != 0 && !IsOwnOrAllied(building->owner - 1, country)) return 0;
        return GetBuildingSideMask(*building);
    }
    return 0xFF;
}

bool QMRCHexOccupancy::CanCrossLinked(int column, int row, int side, int country) const {
    if (side < 0 || side >= kHexDirections) return false;
    HexPos n;
    map_.planes.GetHexNeighbor(n, column, row, side);
    if (n.column < 0) return false;
    return (GetHexSideMaskFor(column, row, country) >> side & 1) &&
           (GetHexSideMaskFor(n.column, n.row, country) >> OppositeHexSide(side) & 1);
}

bool QMRCHexOccupancy::CanCrossSide(int column, int row, int side) const {
    if (side == kHexDirections) return true;  // staying on the hex
    if (!map_.planes.Cell(column, row) || side < 0 || side > kHexDirections) return true;
    if (ClosedBorderSides(column, row) >> side & 1) return false;
    HexPos n;
    map_.planes.GetHexNeighbor(n, column, row, side);
    if (n.column < 0) return true;
    return !(ClosedBorderSides(n.column, n.row) >> OppositeHexSide(side) & 1);
}

int QMRCHexOccupancy::ClosedBorderSides(int column, int row) const {
    const MapCellRecord* cell = map_.planes.Cell(column, row);
    const HexOccupancyRecord* hex = map_.planes.Occupancy(column, row);
    if (!cell || !hex) return 0;
    int closed = 0;
    for (int side = 0; side < kHexDirections; ++side)
        if (cell->GetBorderKind(side) == kBorderClosed && (hex->territoryBorder >> side & 1)) closed |= 1 << side;
    return closed;
}

bool QMRCHexOccupancy::IsPactBorderCrossing(int a, int b, int column, int row, int country) const {
    const MapCellRecord* here = map_.planes.Cell(column, row);
    const MapCellRecord* there = map_.planes.Cell(a, b);
    if (!here || !there) return false;
    for (int side = 0; side < kHexDirections; ++side) {
        HexPos n;
        map_.planes.GetHexNeighbor(n, column, row, side);
        if (n.column != a || n.row != b) continue;
        const int owner = there->territory;
        return owner >= 1 && owner <= 8 && owner != here->territory &&
               rules_.Board().HasPact(country, owner - 1) && there->GetBorderKind(side) == kBorderPact;
    }
    return false;
}

bool QMRCHexOccupancy::TerrainHasFlag(int column, int row, int flag) const {
    const MapCellRecord* cell = map_.planes.Cell(column, row);
    if (!cell) return false;
    if (rules_.GetLandFlags(rules_.GetEffectiveLandType(*cell)) & flag) return true;
    if (FindPillboxAt(column, row) >= 0)
        return (rules_.GetLandFlags(rules_.GetPillboxLandType()) & flag) != 0;
    const int road = rules_.GetRoadLandType();
    return cell->HasRoad() && road >= 0 && (rules_.GetLandFlags(road) & flag) != 0;
}

bool QMRCHexOccupancy::LandingAllowed(int column, int row, int country, int flag) const {
    if (!TerrainHasFlag(column, row, flag)) return false;
    if (country == -1 || rules_.Board().GetRuleOption(RuleSwitchId::CarryAtAnyBuilding) != 0) return true;
    const BuildingRecord* building = map_.GetHexBuilding(column, row);
    if (!building) return true;
    if (building->owner == 0) return false;
    return IsOwnOrAllied(building->owner - 1, country);
}

bool QMRCHexOccupancy::IsLandingHexForClass2(int column, int row, int country) const {
    return LandingAllowed(column, row, country, kLandFlagHelicopter);
}

bool QMRCHexOccupancy::IsLandingHexForClass1(int column, int row, int country) const {
    return LandingAllowed(column, row, country, kLandFlagVtol);
}

bool QMRCHexOccupancy::HexHasLandFlag10(int column, int row) const {
    return TerrainHasFlag(column, row, kLandFlagAirborne);
}
