// The game state's answers to the read-only board: the map's cells and the troop tables,
// read without a way to change them.
#include "gamedata/QMRCGameState.h"

int QMRCGameState::GetMapWidth() const { return mapContents.planes.Width(); }

int QMRCGameState::GetMapHeight() const { return mapContents.planes.Height(); }

const MapCellRecord* QMRCGameState::GetCell(HexPos hex) const {
    return IsOnMap(hex) ? mapContents.planes.Cell(hex.column, hex.row) : nullptr;
}

int QMRCGameState::GetLandTypeAt(HexPos hex) const {
    const MapCellRecord* cell = GetCell(hex);
    return cell ? GetEffectiveLandType(*cell) : -1;
}

const TroopRecord* QMRCGameState::GetTroop(int side, int index) const {
    return mapContents.troops.GetTroop(side, index);
}

bool QMRCGameState::GetHexTroop(HexPos hex, int slot, HexStackEntry& entry) const {
    const HexOccupancyRecord* stack = IsOnMap(hex) ? mapContents.planes.Occupancy(hex.column, hex.row) : nullptr;
    const int k = StoredStackSlot(slot, IsRuleOn(RuleSwitchId::Stacking));
    return stack && k >= 0 && ReadHexStackSlot(stack->slotSide, stack->slotIndex, k, entry);
}

int QMRCGameState::GetHexBuildingIndex(HexPos hex) const {
    return IsOnMap(hex) ? mapContents.GetHexBuildingIndex(hex.column, hex.row) : -1;
}

bool QMRCGameState::HexHasSpecialLand(int column, int row) const {
    const MapCellRecord* cell = GetCell(HexPos{column, row});
    return cell && cell->HasRiver();
}
