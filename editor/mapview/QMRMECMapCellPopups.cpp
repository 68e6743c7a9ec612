// The map window's popups for what a cell holds besides troops and labels: a base's
// settings, the border line's side kinds and the mine, each opening its property dialog.
#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECBaseSettingDialogs.h"
#include "editor/mapview/QMRMECCellPropertyDialogs.h"
#include "editor/mapview/QMRMECMapWindow.h"
#include "gamedata/LandRecord.h"

namespace {
enum CellCommand : UINT { kCmdBuilding = 40307, kCmdBorderLine = 40309, kCmdMine = 40310 };
}  // namespace

bool QMRMECMapWindow::HasBuildingSettings(int col, int row) const {
    const ScenarioCellRecord* cell = doc_.CellA(col, row);
    const LandRecord* land = cell ? doc_.Land(cell->land) : nullptr;
    if (!land) return false;
    if (land->kind == LandKindMissileBase) return true;
    return (land->kind == LandKindAirport || land->kind == LandKindPort) && land->productionMask != 0;
}

bool QMRMECMapWindow::CellPopupAt(int col, int row, CellPopup& popup) {
    const ScenarioCellRecord* cell = doc_.CellA(col, row);
    if (!cell) return false;
    switch (doc_.tool.placementMode) {
        case kPlaceTerrain:
            popup = {kCmdBuilding, true};
            return HasBuildingSettings(col, row);
        case kPlaceBorderLine: {
            const ExtendedCellRecord* links = doc_.CellB(col, row);
            popup = {kCmdBorderLine, links && links->borderEdges != 0};
            return cell->borderOwner != 0;
        }
        case kPlaceMine:
            popup = {kCmdMine, true};
            return cell->mineKind != 0;
        default:
            return false;
    }
}

void QMRMECMapWindow::ShowCellPopup(int col, int row, const CellPopup& popup) {
    popupCol_ = col, popupRow_ = row;
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING | (popup.enabled ? 0 : MF_GRAYED), popup.command, "プロパティ");
    const POINT at = CellToClient(col, row);
    RunPopup(menu, at.x + CellSize() / 2, at.y + CellSize() / 2);
}

int QMRMECMapWindow::OnCellCommand(int id) {
    switch (id) {
        case kCmdBuilding:
            EditBuildingSettings(popupCol_, popupRow_);
            return 1;
        case kCmdBorderLine:
            EditBorderLine(popupCol_, popupRow_);
            return 1;
        case kCmdMine:
            EditMine(popupCol_, popupRow_);
            return 1;
        default:
            return 0;
    }
}

bool QMRMECMapWindow::EditBuildingSettings(int col, int row) {
    if (!HasBuildingSettings(col, row)) return false;
    const bool missiles = doc_.CellLandKind(col, row) == LandKindMissileBase;
    const bool changed = RunBaseSettingDialog(hwnd, doc_, col, row);
    // The missile base's picture shows its stock; the production tiers show nowhere.
    if (missiles) {
        List(col, row);
        RedrawAll();
    }
    return changed;
}

bool QMRMECMapWindow::EditBorderLine(int col, int row) {
    const ScenarioCellRecord* cell = doc_.CellA(col, row);
    if (!cell || cell->borderOwner == 0) return false;
    if (!RunBorderLinePropertyDialog(hwnd, doc_, col, row)) return false;
    doc_.UpdateBorderLinks(col, row);
    ListNeighbours(col, row, true);
    List(col, row);
    RedrawAll();
    return true;
}

bool QMRMECMapWindow::EditMine(int col, int row) {
    const ScenarioCellRecord* cell = doc_.CellA(col, row);
    if (!cell || cell->mineKind == 0) return false;
    if (!RunMinePropertyDialog(hwnd, doc_, col, row)) return false;
    List(col, row);
    RedrawAll();
    return true;
}
