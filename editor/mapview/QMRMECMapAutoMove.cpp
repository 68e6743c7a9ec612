// The map window's part in laying an auto-move route: which troops a click chooses, which
// clicks add a waypoint or end the route, and the right click that takes one back. The
// document keeps the state and the undo; this file only turns clicks into its calls.
#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECMapWindow.h"
#include "editor/mapview/QMRMECPlacementChoice.h"
#include "framework/swPrompt.h"

namespace {
// The route holds eight intermediate waypoints and its end.
const int kMaxWaypoints = 9;
const int kChoiceAutoMoveTroop = 3, kChoiceRouteEnd = 4;

uint32_t TroopEntry(const TroopRef& t) { return static_cast<uint32_t>(t.code) | (static_cast<uint32_t>(t.index) << 16); }
}  // namespace

void QMRMECMapWindow::OnAutoMoveClick(int col, int row) {
    if (!doc_.IsAutoMoveEditing()) return;
    if (doc_.AutoMoveStage() == 0) {
        const TroopRef first = doc_.GetAutoMoveTroop(0);
        std::vector<uint32_t> candidates;
        for (const TroopRef& t : doc_.CollectCellTroops(col, row)) {
            if (first.code >= 0 && (t.code != first.code || doc_.IsAutoMoveTroop(t.code, t.index))) continue;
            candidates.push_back(TroopEntry(t));
        }
        if (candidates.empty()) return;
        uint32_t chosen = candidates[0];
        if (candidates.size() > 1) {
            const int64_t pick = Choose(candidates, QMRMECChoiceModeAutoMove, col, row, kChoiceAutoMoveTroop);
            if (pick < 0 || (pick & 0xFFFF) >= QMRMECDocument::kSides) return;
            chosen = static_cast<uint32_t>(pick);
        }
        doc_.AddAutoMoveTroop(chosen & 0xFFFF, chosen >> 16);
        RedrawAll();
        if (listener_.autoMoveChanged) listener_.autoMoveChanged();
        return;
    }
    if (!doc_.HasAutoMoveRange() || !doc_.IsInside(col, row) ||
        !(doc_.cellMarks[doc_.CellIndex(col, row)] & QMRMECDocument::kMarkAutoMoveRange))
        return;
    const std::vector<HexPos>& route = doc_.AutoMoveRouteHexes();
    bool ends = false;
    if (route.empty()) {
        doc_.ClearRoutePreview();
        const TroopRef first = doc_.GetAutoMoveTroop(0);
        const TroopRecord* lead = doc_.Troop(first.code, first.index);
        ends = lead && lead->column == col && lead->row == row;
    } else {
        ends = route.back().column == col && route.back().row == row;
    }
    if (ends) {
        std::vector<uint32_t> candidates;
        for (const TroopRef& t : doc_.CollectCellTroops(col, row))
            if (!doc_.IsAutoMoveTroop(t.code, t.index)) candidates.push_back(TroopEntry(t));
        if (candidates.empty()) {
            FinishAutoMoveRoute(false, 0, 0);
            return;
        }
        candidates.insert(candidates.begin(), {QMRMECChoiceHeading, QMRMECChoiceCell});
        const int64_t pick = Choose(candidates, QMRMECChoiceModeRouteTarget, col, row, kChoiceRouteEnd);
        if (pick < 0 || pick == QMRMECChoiceHeading) return;
        if (pick == QMRMECChoiceCell) FinishAutoMoveRoute(false, 0, 0);
        else FinishAutoMoveRoute(true, static_cast<int>(pick & 0xFFFF), static_cast<int>(pick >> 16));
        return;
    }
    if (static_cast<int>(doc_.AutoMoveWaypoints().size()) >= kMaxWaypoints) {
        swMessageBox(hwnd, "オート移動では移動経由地点は８地点までしか設定できません。", "注意", MB_OK | MB_ICONWARNING);
        return;
    }
    doc_.PreviewRoute(col, row);
    doc_.AddWaypoint(col, row);
    RedrawDirtyCells();
}

void QMRMECMapWindow::OnAutoMoveRightClick() {
    if (doc_.AutoMoveStage() != 1) return;
    if (doc_.AutoMoveWaypoints().empty()) {
        doc_.ClearAutoMoveSelection();
        RedrawAll();
        if (listener_.autoMoveChanged) listener_.autoMoveChanged();
        return;
    }
    if (doc_.AutoMoveWaypoints().size() == 1) doc_.MarkStoredAutoMoveRoute();
    doc_.RemoveLastWaypoint();
    RedrawDirtyCells();
}

void QMRMECMapWindow::FinishAutoMoveRoute(bool toTroop, int a, int b) {
    if (!doc_.IsAutoMoveEditing()) return;
    doc_.ApplyAutoMoveRoute(toTroop, a, b);
    doc_.ClearAutoMoveSelection();
    RedrawAll();
    if (listener_.autoMoveChanged) listener_.autoMoveChanged();
    if (listener_.troopsChanged) listener_.troopsChanged();
}
