// Cell data derived from other data: the troop and label index, border edges, and the
// road and river links an import leaves to be worked out.
#include <cstring>

#include "editor/document/QMRMECDocument.h"
#include "editor/document/QMRMECRiverJoins.h"
#include "gamedata/LandRiverFlag.h"
#include "gamedata/QMRCGameState.h"

void QMRMECDocument::RebuildTroopIndex() {
    for (int side = 0; side < kSides; ++side) {
        troopCounts[side] = GetUsedTroopCount(side);
        for (int slot = 0; slot < troopCounts[side]; ++slot) {
            const TroopRecord& t = troopTables[side][slot];
            if (t.GetState() != TroopRecord::kOnMap || t.HasFlag(TroopRecord::kProducing) || !IsInside(t.column, t.row))
                continue;
            const int i = CellIndex(t.column, t.row);
            if (!(t.flags & TroopRecord::kNotOnOwnHex)) {
                const int a = AltitudeSlot(t.weaponId);
                planeB[i].slotSide[a] = static_cast<uint16_t>(side + 1);
                planeB[i].slotTroop[a] = static_cast<uint16_t>(slot);
            } else if (t.HasFlag(TroopRecord::kStored)) {
                planeB[i].storedTroops = 1;
            }
        }
    }
    if (tool.placementMode == kPlaceReinforcement) RebuildReinforcementPlane();
}

void QMRMECDocument::RebuildLabelIndex() {
    const int count = LabelCount();
    for (int i = 0; i < count; ++i)
        if (labels[i].text[0] && IsInside(labels[i].column, labels[i].row))
            planeB[CellIndex(labels[i].column, labels[i].row)].label = static_cast<uint16_t>(i + 1);
}

void QMRMECDocument::UpdateBorderLinks(int col, int row) {
    if (!IsInside(col, row)) return;
    const int owner = planeA[CellIndex(col, row)].borderOwner;
    uint8_t edges = 0;
    if (owner)
        for (int d = 0; d < kHexDirections; ++d) {
            HexPos n;
            if (Neighbor(col, row, d, n) && planeA[CellIndex(n.column, n.row)].borderOwner != owner)
                edges = static_cast<uint8_t>(edges | (1 << d));
        }
    planeB[CellIndex(col, row)].borderEdges = edges;
}

void QMRMECDocument::UpdateAllBorderLinks() {
    for (int row = 0; row < Height(); ++row)
        for (int col = 0; col < Width(); ++col) UpdateBorderLinks(col, row);
}

void QMRMECDocument::RebuildLinearLinks() {
    std::vector<uint8_t> links(Width() * Height());
    for (int row = 0; row < Height(); ++row)
        for (int col = 0; col < Width(); ++col) {
            const ScenarioCellRecord& cell = planeA[CellIndex(col, row)];
            if (!cell.roadLinks || LandKind(cell.land) > LandKindTemporaryBridge) continue;
            uint8_t bits = 0;
            for (int d = 0; d < kHexDirections; ++d) {
                HexPos n;
                if (!Neighbor(col, row, d, n)) continue;
                const ScenarioCellRecord& other = planeA[CellIndex(n.column, n.row)];
                if (other.roadLinks || LandKind(other.land) > LandKindStructure) bits = static_cast<uint8_t>(bits | (1 << d));
            }
            links[CellIndex(col, row)] = bits;
        }
    for (int i = 0; i < Width() * Height(); ++i)
        if (planeA[i].roadLinks) planeA[i].roadLinks = links[i];
}

void QMRMECDocument::RebuildRiverLinks() {
    std::vector<RiverRole> roles(Width() * Height());
    for (int i = 0; i < Width() * Height(); ++i) {
        const LandRecord* land = Land(planeA[i].land);
        roles[i] = land ? RiverRoleOf(land->kind, (land->flags & LandFlagBridgeable) != 0,
                                      (land->mineFlags & LandNoRiverJoin) != 0)
                        : RiverRole::None;
    }
    const std::vector<uint8_t> rivers = ComputeRiverJoins(Width(), Height(), roles);
    for (int i = 0; i < Width() * Height(); ++i) planeA[i].river = rivers[i];
}

bool QMRMECDocument::PrepareMapSave() {
    const SpecialLandTypes& special = master_.GetSpecialLands();
    bool changed = false;
    for (int i = 0; i < Width() * Height(); ++i) {
        ScenarioCellRecord& cell = planeA[i];
        const bool riverRow = cell.land == special.river || cell.land == special.deepRiver || cell.land == special.frozenRiver;
        if (riverRow && !(cell.river & 0x3F)) {
            cell.land = static_cast<uint8_t>(cell.land == special.frozenRiver ? special.snowfield : 1);
            if (const LandRecord* land = Land(cell.land)) cell.image = land->image;
            changed = true;
        }
        if (LandKind(cell.land) > LandKindStructure && cell.roadLinks) {
            cell.roadLinks = 0;
            changed = true;
        }
    }
    // Undo keeps whole cell images, so the last step still undoes: the cells it restores are
    // taken back to a state the editor can hold, and the next save prepares them again.
    if (changed) MarkChanged();
    return changed;
}
