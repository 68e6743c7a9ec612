// Terrain, roads, rivers, the copy tool, border lines, mines and the placement area.
#include <algorithm>
#include <cstring>
#include <set>

#include "editor/document/QMRMECDocument.h"
#include "gamedata/LandRiverFlag.h"
#include "gamedata/QMRCGameState.h"

namespace {
// Land rows (of the shipped land.dat) on which no road may stay and no river may lie.
bool IsRoadlessRow(int land) {
    switch (land) {
    case 0: case 12: case 16: case 24: case 27: case 28: case 29: case 30: return true;
    default: return false;
    }
}
bool IsRiverlessRow(int land) {
    switch (land) {
    case 0: case 12: case 13: case 16: case 24: case 25: case 27: case 28: case 29: case 30:
    case 50: case 51: return true;
    default: return false;
    }
}
// A river removed under these rows (dam, bridge) leaves its neighbours' links in place.
bool KeepsNeighbourRiverLinks(int land) { return land == 47 || land == 49; }
}  // namespace

bool QMRMECDocument::GetOverlayState(int col, int row, int* riverByte) const {
    const ScenarioCellRecord* cell = CellA(col, row);
    if (!cell) return false;
    if (riverByte) *riverByte = cell->river;
    return (cell->river & 0x3F) == 0 && !IsRoadlessRow(cell->land);
}

bool QMRMECDocument::CanDrawOverlayAt(int col, int row) const {
    const ScenarioCellRecord* cell = CellA(col, row);
    return cell && (GetOverlayState(col, row) || cell->temporaryBridge);
}

bool QMRMECDocument::AcceptsOverlay(int landIndex) const {
    const int kind = LandKind(landIndex);
    return kind >= 0 && kind <= LandKindStructure && !IsRiverlessRow(landIndex);
}

bool QMRMECDocument::CellAcceptsOverlay(int col, int row) const {
    const ScenarioCellRecord* cell = CellA(col, row);
    return cell && AcceptsOverlay(cell->land);
}

bool QMRMECDocument::HasCellOverlay(int col, int row) const {
    const ScenarioCellRecord* cell = CellA(col, row);
    return cell && (cell->river & 0x3F);
}

// Our terrain table marks the land types that rivers run into with the bridge flag
// (rivers, lakes, shallows), unless the no-join flag takes it back; the open sea never
// joins a river.
bool QMRMECDocument::IsRiverConnectable(int col, int row) const {
    const ScenarioCellRecord* cell = CellA(col, row);
    const LandRecord* land = cell ? Land(cell->land) : nullptr;
    return land && (land->flags & LandFlagBridgeable) && !(land->mineFlags & LandNoRiverJoin) &&
           land->kind != LandKindSea;
}

bool QMRMECDocument::IsSelectedTerrainLinear() const {
    const int kind = LandKind(tool.land);
    return kind == LandKindRiver || kind == LandKindDeepRiver || kind == LandKindFrozenRiver || kind == LandKindRoad;
}

bool QMRMECDocument::IsAreaToolMode() const {
    const int mode = tool.placementMode;
    return mode == kPlaceBorderLine || mode == kPlaceMine || mode == kPlaceArea ||
           (mode == kPlaceTerrain && tool.drawKind != 3);
}

bool QMRMECDocument::MineMayLie(int col, int row, int mineKind) const {
    const ScenarioCellRecord* cell = CellA(col, row);
    const LandRecord* land = cell ? Land(cell->land) : nullptr;
    if (!land || cell->temporaryBridge) return false;
    if (mineKind == 1)
        return land->kind <= LandKindStructure && (land->mineFlags & LandMineAllowed) && !(cell->river & 0x3F);
    if (mineKind == 2) return (land->mineFlags & SeaMineAllowed) && cell->river == 0;
    return false;
}

void QMRMECDocument::RecheckMine(int col, int row) {
    ScenarioCellRecord* cell = CellA(col, row);
    if (!cell || cell->mineKind == 0 || MineMayLie(col, row, cell->mineKind)) return;
    cell->mineKind = 0;
    cell->mineCount = 0;
    cell->mineKnownBy = 0;
}

void QMRMECDocument::ReportBuilding(int land, int owner, bool added) {
    if (!bulkEdit && onBuildingChanged) onBuildingChanged(land, owner, added);
}

int QMRMECDocument::FirstWarheadProduct() const {
    for (int i = 0; i < master_.GetWeaponCount(); ++i) {
        const WeaponRecord& w = master_.GetWeaponAt(i);
        if (w.available == 1 && w.unitClass == UnitClassWarhead) return w.id + 1;
    }
    return 0;
}

bool QMRMECDocument::PlaceTerrain(int col, int row) {
    ScenarioCellRecord* cell = CellA(col, row);
    if (!cell) return false;
    PushUndoCell(col, row);
    MarkRedraw(col, row);
    bool clearedFlag = false;
    const int k = LandKind(tool.land);
    if (k < 0) return false;
    if (k == LandKindTemporaryBridge) {
        if (cell->river & 0x3F) {
            cell->temporaryBridge = static_cast<uint8_t>((tool.value & 0xFF) + 1);
            // A road drawn before the bridge does not stay on the river; one may be drawn anew.
            if (cell->roadLinks && !GetOverlayState(col, row)) ClearCellLinks(col, row);
        }
    } else if (k != LandKindRiver && k != LandKindDeepRiver && k != LandKindFrozenRiver && k != LandKindRoad) {
        if (LandKind(cell->land) > LandKindStructure) {
            if (DeleteStoredTroopsAt(col, row) && onTroopsChanged) onTroopsChanged();
            ReportBuilding(cell->land, cell->owner, false);
        }
        cell->owner = static_cast<uint8_t>(tool.owner);
        cell->land = static_cast<uint8_t>(tool.land);
        cell->product = 0;
        cell->attribute1 = 0;
        cell->attribute2 = 0;
        if (k == LandKindBridge) {
            cell->image = Land(tool.land)->image;
            cell->attribute1 = static_cast<uint8_t>((tool.value & 0xFF) + 1);
        } else {
            cell->image = tool.value;
        }
        cell->destroyed = static_cast<uint8_t>(tool.destroyed);
        if (k > LandKindStructure) ReportBuilding(cell->land, cell->owner, true);
        const int label = GetCellLabel(col, row);
        if (label && labels[label - 1].objective && (k <= LandKindTemporaryBridge || tool.destroyed == 1)) {
            labels[label - 1].objective = 0;
            clearedFlag = true;
        }
        if (k == LandKindMissileBase) {
            cell->product = static_cast<uint16_t>(FirstWarheadProduct());
            cell->attribute1 = 5;
            cell->attribute2 = 2;
        }
        if (cell->roadLinks && !GetOverlayState(col, row)) ClearCellLinks(col, row);
        if ((cell->river & 0x3F) && !AcceptsOverlay(cell->land))
            ClearCellOverlay(col, row, KeepsNeighbourRiverLinks(cell->land));
        if (cell->temporaryBridge && !(cell->river & 0x3F)) cell->temporaryBridge = 0;
    }
    RecheckMine(col, row);
    return clearedFlag;
}

void QMRMECDocument::AddCellLinks(int col, int row, int bits) {
    ScenarioCellRecord* cell = CellA(col, row);
    if (!cell) return;
    PushUndoCell(col, row);
    MarkRedraw(col, row);
    cell->roadLinks = static_cast<uint8_t>(cell->roadLinks | (bits & 0x3F));
    RecheckMine(col, row);
}

bool QMRMECDocument::ClearCellLinks(int col, int row) {
    ScenarioCellRecord* cell = CellA(col, row);
    if (!cell) return false;
    PushUndoCell(col, row);
    if (!cell->roadLinks) return false;
    cell->roadLinks = 0;
    MarkRedraw(col, row);
    for (int d = 0; d < kHexDirections; ++d) {
        HexPos n;
        if (!Neighbor(col, row, d, n)) continue;
        ScenarioCellRecord* other = CellA(n.column, n.row);
        if (!other->roadLinks) continue;
        PushUndoCell(n.column, n.row);
        other->roadLinks = static_cast<uint8_t>(other->roadLinks & ~(1 << OppositeHexSide(d)));
        MarkRedraw(n.column, n.row);
    }
    RecheckMine(col, row);
    return true;
}

bool QMRMECDocument::PlaceLinearTerrain(int col, int row, int bits) {
    ScenarioCellRecord* cell = CellA(col, row);
    if (!cell) return false;
    PushUndoCell(col, row);
    MarkRedraw(col, row);
    if (CellLandKind(col, row) <= LandKindStructure) {
        int riverKind = 0;
        switch (LandKind(tool.land)) {
        case LandKindDeepRiver: riverKind = 1; break;
        case LandKindFrozenRiver: riverKind = 2; break;
        default: break;
        }
        cell->river = static_cast<uint8_t>(((cell->river | bits) & 0x3F) | (riverKind << 6));
    }
    if (cell->roadLinks && !GetOverlayState(col, row) && !cell->temporaryBridge) ClearCellLinks(col, row);
    RecheckMine(col, row);
    return true;
}

bool QMRMECDocument::ClearCellOverlay(int col, int row, bool keepNeighbours) {
    ScenarioCellRecord* cell = CellA(col, row);
    if (!cell) return false;
    PushUndoCell(col, row);
    if (!(cell->river & 0x3F)) return false;
    cell->river = 0;
    MarkRedraw(col, row);
    if (!keepNeighbours)
        for (int d = 0; d < kHexDirections; ++d) {
            HexPos n;
            if (!Neighbor(col, row, d, n)) continue;
            ScenarioCellRecord* other = CellA(n.column, n.row);
            if (!(other->river & 0x3F)) continue;
            PushUndoCell(n.column, n.row);
            other->river = static_cast<uint8_t>(other->river & ~(1 << OppositeHexSide(d)));
            if (!(other->river & 0x3F)) other->temporaryBridge = 0;
            MarkRedraw(n.column, n.row);
        }
    if (!(cell->river & 0x3F)) cell->temporaryBridge = 0;
    RecheckMine(col, row);
    return true;
}

void QMRMECDocument::CopyCellRect(HexPos a, HexPos b, HexPos destination, std::vector<HexPos>& changed,
                                  bool megaHex) {
    const int left = std::min(a.column, b.column), right = std::max(a.column, b.column);
    const int top = std::min(a.row, b.row), bottom = std::max(a.row, b.row);
    // The source cells, gathered before anything changes.
    struct Source { HexPos from; ScenarioCellRecord cell; };
    std::vector<Source> sources;
    std::set<int> seen;
    auto take = [&](int c, int r) {
        if (!IsInside(c, r) || !seen.insert(CellIndex(c, r)).second) return;
        sources.push_back({{c, r}, *CellA(c, r)});
    };
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) {
            if (megaHex)
                for (int d = 0; d < kHexDirections; ++d) {
                    HexPos n;
                    if (Neighbor(c, r, d, n)) take(n.column, n.row);
                }
            take(c, r);
        }
    // Rows at an odd distance shift by a column when the parities of the first rows differ.
    const bool parityDiffers = ((top ^ destination.row) & 1) != 0;
    const int shift = (top & 1) ? -1 : 1;
    std::set<int> pasted;
    std::vector<HexPos> pastedCells;
    for (const Source& s : sources) {
        const int dr = s.from.row - top;
        int col = destination.column + (s.from.column - left) + (parityDiffers && (dr & 1) ? shift : 0);
        int row = destination.row + dr;
        if (!IsInside(col, row) || !pasted.insert(CellIndex(col, row)).second) continue;
        PushUndoCell(col, row);
        ScenarioCellRecord* cell = CellA(col, row);
        if (LandKind(cell->land) > LandKindStructure) {
            DeleteStoredTroopsAt(col, row);
            ReportBuilding(cell->land, cell->owner, false);
        }
        if (LandKind(s.cell.land) > LandKindStructure) ReportBuilding(s.cell.land, s.cell.owner, true);
        *cell = s.cell;
        MarkRedraw(col, row);
        changed.push_back({col, row});
        pastedCells.push_back({col, row});
    }
    // Links across the edge of the pasted area must be returned on both sides.
    for (const HexPos& p : pastedCells) {
        ScenarioCellRecord* cell = CellA(p.column, p.row);
        for (int d = 0; d < kHexDirections; ++d) {
            HexPos n;
            const int bit = 1 << d, back = 1 << OppositeHexSide(d);
            if (!Neighbor(p.column, p.row, d, n)) {
                cell->roadLinks &= static_cast<uint8_t>(~bit);
                cell->river &= static_cast<uint8_t>(~bit);
                continue;
            }
            if (pasted.count(CellIndex(n.column, n.row))) continue;
            ScenarioCellRecord* other = CellA(n.column, n.row);
            const bool otherRoad = other->roadLinks & back, otherRiver = other->river & back;
            const bool ownRoad = cell->roadLinks & bit, ownRiver = cell->river & bit;
            if ((otherRoad && !ownRoad) || (otherRiver && !ownRiver)) {
                PushUndoCell(n.column, n.row);
                if (otherRoad && !ownRoad) other->roadLinks &= static_cast<uint8_t>(~back);
                if (otherRiver && !ownRiver) other->river &= static_cast<uint8_t>(~back);
                MarkRedraw(n.column, n.row);
                changed.push_back(n);
            }
            if (ownRoad && !otherRoad) cell->roadLinks &= static_cast<uint8_t>(~bit);
            if (ownRiver && !otherRiver) cell->river &= static_cast<uint8_t>(~bit);
        }
    }
}

void QMRMECDocument::PlaceBorderLine(int col, int row) {
    ScenarioCellRecord* cell = CellA(col, row);
    if (!cell) return;
    PushUndoCell(col, row);
    for (int d = 0; d < kHexDirections; ++d) {
        HexPos n;
        if (Neighbor(col, row, d, n)) PushUndoCell(n.column, n.row);
    }
    cell->borderOwner = static_cast<uint8_t>(tool.borderOwner);
    const uint8_t kind = static_cast<uint8_t>(tool.borderOwner ? (tool.borderKind & 0x0F) : 0);
    for (int i = 0; i < 3; ++i) cell->borderKinds[i] = static_cast<uint8_t>(kind | (kind << 4));
    MarkRedraw(col, row);
}

void QMRMECDocument::PlaceMine(int col, int row) {
    ScenarioCellRecord* cell = CellA(col, row);
    if (!cell) return;
    PushUndoCell(col, row);
    if (tool.mineKind == 0) {
        cell->mineKind = cell->mineCount = cell->mineKnownBy = 0;
    } else if (MineMayLie(col, row, tool.mineKind)) {
        cell->mineKind = tool.mineKind;
        cell->mineCount = tool.mineCount;
        cell->mineKnownBy = tool.mineKnownBy;
    }
    MarkRedraw(col, row);
}

void QMRMECDocument::SetPlacementArea(int col, int row) {
    ScenarioCellRecord* cell = CellA(col, row);
    if (!cell) return;
    PushUndoCell(col, row);
    cell->placementArea = 1;
    MarkRedraw(col, row);
}

void QMRMECDocument::ClearPlacementArea(int col, int row) {
    ScenarioCellRecord* cell = CellA(col, row);
    if (!cell) return;
    PushUndoCell(col, row);
    cell->placementArea = 0;
    MarkRedraw(col, row);
}
