// One level of undo: the images of cells and troops as they were before the last group.
#include "editor/shell/QMRMECDocument.h"

namespace {
UndoRecord MakeRecord(int16_t kind, int side, int troop, int col, int row) {
    UndoRecord r = {};
    r.kind = kind;
    r.side = static_cast<int16_t>(side);
    r.troop = static_cast<int16_t>(troop);
    r.col = static_cast<int16_t>(col);
    r.row = static_cast<int16_t>(row);
    return r;
}
}  // namespace

void QMRMECDocument::PushUndoCell(int col, int row) {
    if (!IsInside(col, row)) return;
    UndoRecord r = MakeRecord(UndoRecord::kCell, 0, 0, col, row);
    r.cellA = planeA[CellIndex(col, row)];
    r.cellB = planeB[CellIndex(col, row)];
    undoList.push_back(r);
    MarkChanged();
}

void QMRMECDocument::PushUndoCellAndTroop(int col, int row, int side, int troop) {
    if (!IsInside(col, row) || !Troop(side, troop)) return;
    UndoRecord r = MakeRecord(UndoRecord::kCellAndTroop, side, troop, col, row);
    r.troopImage = troopTables[side][troop];
    r.cellA = planeA[CellIndex(col, row)];
    r.cellB = planeB[CellIndex(col, row)];
    undoList.push_back(r);
    MarkChanged();
}

void QMRMECDocument::PushUndoTroop(int side, int troop) {
    if (!Troop(side, troop)) return;
    UndoRecord r = MakeRecord(UndoRecord::kTroop, side, troop, 0, 0);
    r.troopImage = troopTables[side][troop];
    undoList.push_back(r);
    MarkChanged();
}

namespace {
// Walks `from` backwards, saving the current images into `to` and writing the stored ones
// back; the one walk serves undo and redo.
template <typename Doc>
void Replay(Doc& doc, std::vector<UndoRecord>& from, std::vector<UndoRecord>& to) {
    to.clear();
    bool troopRestored = false;
    for (size_t n = from.size(); n-- > 0;) {
        const UndoRecord& stored = from[n];
        UndoRecord current = stored;
        const bool hasCell = stored.kind != UndoRecord::kTroop && doc.IsInside(stored.col, stored.row);
        const bool hasTroop = stored.kind != UndoRecord::kCell && doc.Troop(stored.side, stored.troop);
        if (hasCell) {
            const int i = doc.CellIndex(stored.col, stored.row);
            current.cellA = doc.planeA[i];
            current.cellB = doc.planeB[i];
        }
        if (hasTroop) current.troopImage = *doc.Troop(stored.side, stored.troop);
        to.push_back(current);
        if (hasCell) {
            const int i = doc.CellIndex(stored.col, stored.row);
            doc.planeA[i] = stored.cellA;
            doc.planeB[i] = stored.cellB;
            if (doc.redrawGrid) doc.redrawGrid->Set(stored.col, stored.row);
        }
        if (hasTroop) {
            *doc.Troop(stored.side, stored.troop) = stored.troopImage;
            if (!stored.troopImage.IsEmpty() && doc.troopCounts[stored.side] <= stored.troop)
                doc.troopCounts[stored.side] = stored.troop + 1;
            troopRestored = true;
        }
    }
    if (troopRestored) {
        doc.troopsChanged = 1;
        if (doc.tool.placementMode == kPlaceReinforcement) doc.RebuildReinforcementPlane();
    }
    from.clear();
}
}  // namespace

void QMRMECDocument::Undo() {
    if (undoList.empty()) {
        ClearRedo();
        return;
    }
    Replay(*this, undoList, redoList);
    MarkChanged();
}

void QMRMECDocument::Redo() {
    if (redoList.empty()) {
        ClearUndo();
        return;
    }
    Replay(*this, redoList, undoList);
    MarkChanged();
}
