// The painting tools of the editor's map: pen, line, box, copy and paste, road and river
// removal, fill, in the terrain, border-line, mine and placement-area modes. Every cell an
// edit touches is listed (its redraw bit set) and drawn again once the step ends.
#include <algorithm>
#include <deque>

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECHexLine.h"
#include "editor/mapview/QMRMECMapWindow.h"
#include "gamedata/LandRecord.h"

namespace {
const uint16_t kPreviewBit = 0x0001;
enum { kPen = 0, kLine = 1, kBox = 2, kCopy = 3, kRemove = 4, kFill = 5 };
enum { kDragNone = 0, kDragLine = 1, kDragBox = 2, kDragCopy = 3 };
}  // namespace

void QMRMECMapWindow::StartStroke() {
    doc_.BeginUndoGroup();  // the stroke's images make one undo step
    doc_.MarkChanged();
}

void QMRMECMapWindow::OnLeftButtonDown(int x, int y) {
    int col, row;
    if (!ClientToCell(x, y, col, row) || !doc_.mapLoaded) return;
    leftDown_ = true;
    const int mode = doc_.tool.placementMode;
    const int kind = doc_.tool.drawKind;
    if (doc_.IsAutoMoveEditing()) {
        OnAutoMoveClick(col, row);
        return;
    }
    if (mode == kPlaceTroop || mode == kPlaceReinforcement) {
        doc_.MarkChanged();
        OnTroopClick(col, row);
        return;
    }
    if (mode == kPlaceLabel) {
        EditLabel(col, row);
        return;
    }
    SetCapture(hwnd);
    const bool linear = mode == kPlaceTerrain && doc_.IsSelectedTerrainLinear();
    auto startDrag = [&](int dragKind) {
        anchorCol_ = currentCol_ = col;
        anchorRow_ = currentRow_ = row;
        dragKind_ = dragKind;
        dragActive_ = dragKind != kDragCopy;
        ApplyCell(col, row, 0);
        RedrawDirtyCells();
    };
    switch (mode) {
        case kPlaceTerrain:
            if (kind == kCopy && copyCarry_) return;  // the paste comes with the release
            StartStroke();
            if (kind == kLine || (linear && (kind == kPen || kind == kBox || kind == kFill)))
                startDrag(kDragLine);
            else if (kind == kPen)
                PaintCell(col, row);
            else if (kind == kBox)
                startDrag(kDragBox);
            else if (kind == kCopy)
                startDrag(kDragCopy);
            else if (kind == kRemove)
                RemoveOverlay(col, row);
            else if (kind == kFill)
                FloodFill(col, row);
            break;
        case kPlaceBorderLine:
            StartStroke();
            if (kind == kLine)
                startDrag(kDragLine);
            else if (kind == kBox)
                startDrag(kDragBox);
            else if (kind == kFill)
                FloodFill(col, row);
            else if (kind == kPen)
                PaintCell(col, row);  // copy and removal have no border-line form
            break;
        case kPlaceMine:
            StartStroke();
            PaintCell(col, row);
            break;
        case kPlaceArea:
            StartStroke();
            if (kind == kRemove)
                RemoveOverlay(col, row);
            else
                PaintCell(col, row);
            break;
        default:
            break;
    }
}

void QMRMECMapWindow::OnMouseMove(int x, int y, WPARAM keys) {
    if (panActive_) {
        if (keys & MK_RBUTTON)
            PanStep(x, y);
        else
            EndPan();
        return;
    }
    int col, row;
    if (!ClientToCell(x, y, col, row)) return;
    cursorCol_ = col, cursorRow_ = row;
    if (listener_.cursorCell) listener_.cursorCell(col, row);
    const int mode = doc_.tool.placementMode;
    if (copyCarry_ && mode == kPlaceTerrain) {
        const int dc = copyHigh_[0] - copyLow_[0], dr = copyHigh_[1] - copyLow_[1];
        const int left = std::max(0, std::min(col - dc / 2, doc_.Width() - dc - 1));
        const int top = std::max(0, std::min(row - dr / 2, doc_.Height() - dr - 1));
        if (left == floatCol_ && top == floatRow_) return;
        if (floatCol_ >= 0) DrawCopyBlock(floatCol_, floatRow_, 1);
        floatCol_ = left, floatRow_ = top;
        DrawCopyBlock(floatCol_, floatRow_, 0);
        RedrawDirtyCells();
        return;
    }
    if (!(keys & MK_LBUTTON) || !leftDown_) return;
    if (mode != kPlaceTerrain && mode != kPlaceBorderLine && mode != kPlaceMine && mode != kPlaceArea) return;
    if (dragKind_ != kDragNone) {
        if (col == currentCol_ && row == currentRow_) return;
        if (dragKind_ == kDragCopy && anchorCol_ < 0) return;
        auto preview = [&](int phase) {
            if (dragKind_ == kDragLine)
                DrawLine(currentCol_, currentRow_, phase);
            else
                DrawBox(currentCol_, currentRow_, phase);
        };
        preview(1);
        currentCol_ = col, currentRow_ = row;
        preview(0);
        RedrawDirtyCells();
        return;
    }
    if (col == lastCol_ && row == lastRow_) return;
    if (doc_.tool.drawKind == kRemove && (mode == kPlaceTerrain || mode == kPlaceArea))
        RemoveOverlay(col, row);
    else if (doc_.tool.drawKind == kPen || mode == kPlaceMine || mode == kPlaceArea)
        PaintCell(col, row);
}

void QMRMECMapWindow::OnLeftButtonUp() {
    if (GetCapture() == hwnd && !panActive_) ReleaseCapture();
    const bool wasDown = leftDown_;
    leftDown_ = false;
    lastCol_ = lastRow_ = -1;
    const int drag = dragKind_;
    dragKind_ = kDragNone;
    dragActive_ = false;
    if (copyCarry_ && doc_.tool.placementMode == kPlaceTerrain) {
        if (wasDown) PasteCopyBlock();
        return;
    }
    switch (drag) {
        case kDragLine:
            DrawLine(currentCol_, currentRow_, 2);
            RedrawDirtyCells();
            break;
        case kDragBox:
            doc_.bulkEdit = 1;
            DrawBox(currentCol_, currentRow_, 2);
            doc_.bulkEdit = 0;
            RedrawDirtyCells();
            if (listener_.buildingsRecount) listener_.buildingsRecount();
            break;
        case kDragCopy:
            DrawBox(currentCol_, currentRow_, 1);
            copyLow_[0] = std::min(anchorCol_, currentCol_), copyHigh_[0] = std::max(anchorCol_, currentCol_);
            copyLow_[1] = std::min(anchorRow_, currentRow_), copyHigh_[1] = std::max(anchorRow_, currentRow_);
            copyCarry_ = true;
            doc_.tool.copyHeld = 1;
            floatCol_ = floatRow_ = -1;
            RedrawDirtyCells();
            if (listener_.toolStateChanged) listener_.toolStateChanged();
            break;
        default:
            break;
    }
    anchorCol_ = anchorRow_ = -1;
}

// ---- One cell ----------------------------------------------------------------------------------

void QMRMECMapWindow::ApplyPen(int col, int row) {
    switch (doc_.tool.placementMode) {
        case kPlaceTerrain:
            if (doc_.PlaceTerrain(col, row)) ListRow(row);
            break;
        case kPlaceMine:
            doc_.PlaceMine(col, row);
            break;
        case kPlaceArea:
            doc_.SetPlacementArea(col, row);
            break;
        default:
            doc_.PlaceBorderLine(col, row);
            doc_.UpdateBorderLinks(col, row);
            break;
    }
}

void QMRMECMapWindow::PaintCell(int col, int row) {
    if (!doc_.IsInside(col, row)) return;
    const bool border = doc_.tool.placementMode == kPlaceBorderLine;
    ApplyPen(col, row);
    List(col, row);
    lastCol_ = col, lastRow_ = row;
    if (doc_.penSize == 0) {
        ListNeighbours(col, row, border);
    } else {
        for (int d = 0; d < kHexDirections; ++d) {
            HexPos n;
            if (!doc_.Neighbor(col, row, d, n)) continue;
            ApplyPen(n.column, n.row);
            List(n.column, n.row);
            ListNeighbours(n.column, n.row, border);
        }
    }
    RedrawDirtyCells();
}

void QMRMECMapWindow::ApplyCellOne(int col, int row, int phase) {
    if (!doc_.IsInside(col, row)) return;
    uint16_t& marks = doc_.cellMarks[doc_.CellIndex(col, row)];
    if (phase == 0) {
        marks |= kPreviewBit;
    } else {
        marks &= ~kPreviewBit;
        if (phase == 2) {
            const bool terrain = doc_.tool.placementMode == kPlaceTerrain;
            if (terrain) {
                if (doc_.PlaceTerrain(col, row)) ListRow(row);
            } else {
                doc_.PlaceBorderLine(col, row);
                doc_.UpdateBorderLinks(col, row);
            }
            ListNeighbours(col, row, !terrain);
        }
    }
    List(col, row);
}

void QMRMECMapWindow::ApplyCell(int col, int row, int phase) {
    ApplyCellOne(col, row, phase);
    // A road or river drawn with the wide pen stays one hex wide along its line; the rule
    // follows the selected terrain whatever the mode.
    if (doc_.penSize == 0 || doc_.IsSelectedTerrainLinear()) return;
    for (int d = 0; d < kHexDirections; ++d) {
        HexPos n;
        if (doc_.Neighbor(col, row, d, n)) ApplyCellOne(n.column, n.row, phase);
    }
}

// ---- Line, box, copy ---------------------------------------------------------------------------

void QMRMECMapWindow::DrawLine(int col, int row, int phase) {
    if (anchorCol_ < 0) return;
    if (phase == 2 && doc_.tool.placementMode == kPlaceTerrain && doc_.IsSelectedTerrainLinear()) {
        const bool road = doc_.LandKind(doc_.tool.land) == LandKindRoad;
        connectPrevCol_ = connectPrevRow_ = -1;
        WalkHexLine(anchorCol_, anchorRow_, col, row, [&](int c, int r) { ConnectStep(c, r, road); });
        return;
    }
    WalkHexLine(anchorCol_, anchorRow_, col, row, [&](int c, int r) { ApplyCell(c, r, phase); });
}

void QMRMECMapWindow::ConnectStep(int col, int row, bool road) {
    if (!doc_.IsInside(col, row)) return;
    const int pc = connectPrevCol_, pr = connectPrevRow_;
    const bool hasPrev = pc >= 0 && !(pc == col && pr == row);
    if (hasPrev) {
        const int d = SideToward(col, row, pc, pr);
        const int back = OppositeHexSide(d);
        if (road) {
            if (doc_.CanDrawOverlayAt(pc, pr) && doc_.CanDrawOverlayAt(col, row)) {
                if (doc_.GetOverlayState(col, row)) doc_.AddCellLinks(col, row, 1 << d);
                if (doc_.GetOverlayState(pc, pr)) doc_.AddCellLinks(pc, pr, 1 << back);
                List(pc, pr);
            }
        } else {
            if (doc_.CellAcceptsOverlay(col, row) && !doc_.IsRiverConnectable(col, row))
                if (doc_.PlaceLinearTerrain(col, row, 1 << d)) ListNeighbours(col, row, false);
            if (doc_.CellAcceptsOverlay(pc, pr))
                if (doc_.PlaceLinearTerrain(pc, pr, 1 << back)) ListNeighbours(col, row, false);
            List(pc, pr);
        }
    }
    doc_.cellMarks[doc_.CellIndex(col, row)] &= ~kPreviewBit;
    List(col, row);
    connectPrevCol_ = col, connectPrevRow_ = row;
}

void QMRMECMapWindow::DrawBox(int col, int row, int phase) {
    if (anchorCol_ < 0) return;
    const int r0 = std::min(anchorRow_, row), r1 = std::max(anchorRow_, row);
    const int c0 = std::min(anchorCol_, col), c1 = std::max(anchorCol_, col);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) ApplyCell(c, r, phase);
}

void QMRMECMapWindow::DrawCopyBlock(int col, int row, int phase) {
    const int rows = copyHigh_[1] - copyLow_[1] + 1, columns = copyHigh_[0] - copyLow_[0] + 1;
    const bool sourceOdd = (copyLow_[1] & 1) != 0, targetOdd = (row & 1) != 0;
    for (int g = 0; g < rows; ++g) {
        int first = col;
        if (g & 1) {
            if (sourceOdd && !targetOdd) first = col - 1;
            if (!sourceOdd && targetOdd) first = col + 1;
        }
        for (int k = 0; k < columns; ++k)
            if (doc_.IsInside(first + k, row + g)) ApplyCell(first + k, row + g, phase);
    }
}

void QMRMECMapWindow::PasteCopyBlock() {
    if (floatCol_ < 0) {  // never moved over the map: nothing to paste yet
        return;
    }
    doc_.bulkEdit = 1;
    doc_.BeginUndoGroup();
    DrawCopyBlock(floatCol_, floatRow_, 1);
    std::vector<HexPos> changed;
    doc_.CopyCellRect(HexPos{copyLow_[0], copyLow_[1]}, HexPos{copyHigh_[0], copyHigh_[1]},
                      HexPos{floatCol_, floatRow_}, changed, doc_.penSize != 0);
    for (const HexPos& p : changed) List(p.column, p.row);
    for (int row = 0; row < doc_.Height(); ++row)
        for (int col = 0; col < doc_.Width(); ++col) {
            ExtendedCellRecord* b = doc_.CellB(col, row);
            const uint8_t before = b->borderEdges;
            doc_.UpdateBorderLinks(col, row);
            if (b->borderEdges != before) List(col, row);
            ScenarioCellRecord* a = doc_.CellA(col, row);
            if (a->temporaryBridge && !doc_.HasCellOverlay(col, row)) {
                a->temporaryBridge = 0;
                List(col, row);
            }
        }
    copyCarry_ = false;
    doc_.tool.copyHeld = 0;
    doc_.bulkEdit = 0;
    floatCol_ = floatRow_ = -1;
    doc_.MarkChanged();
    RedrawDirtyCells();
    if (listener_.buildingsRecount) listener_.buildingsRecount();
    if (listener_.toolStateChanged) listener_.toolStateChanged();
}

void QMRMECMapWindow::DropCopyBlock() {
    if (!copyCarry_) return;
    if (floatCol_ >= 0) DrawCopyBlock(floatCol_, floatRow_, 1);
    copyCarry_ = false;
    doc_.tool.copyHeld = 0;
    floatCol_ = floatRow_ = -1;
    RedrawDirtyCells();
    if (listener_.toolStateChanged) listener_.toolStateChanged();
}

// ---- Removal and fill ------------------------------------------------------------------------------

void QMRMECMapWindow::RemoveOverlay(int col, int row) {
    if (!doc_.IsInside(col, row)) return;
    const bool mega = doc_.penSize != 0;
    if (doc_.tool.placementMode == kPlaceArea) {
        doc_.ClearPlacementArea(col, row);
        List(col, row);
        if (mega)
            for (int d = 0; d < kHexDirections; ++d) {
                HexPos n;
                if (!doc_.Neighbor(col, row, d, n)) continue;
                doc_.ClearPlacementArea(n.column, n.row);
                List(n.column, n.row);
            }
    } else {
        const bool links = doc_.ClearCellLinks(col, row);
        const bool overlay = doc_.ClearCellOverlay(col, row, false);
        if (links || overlay || mega) {
            List(col, row);
            ListNeighbours(col, row, false);
        }
        if (mega)
            for (int d = 0; d < kHexDirections; ++d) {
                HexPos n;
                if (doc_.Neighbor(col, row, d, n) && doc_.ClearCellLinks(n.column, n.row))
                    ListNeighbours(n.column, n.row, false);
            }
    }
    lastCol_ = col, lastRow_ = row;
    RedrawDirtyCells();
}

void QMRMECMapWindow::FloodFill(int col, int row) {
    if (!doc_.IsInside(col, row)) return;
    const int width = doc_.Width(), height = doc_.Height();
    const bool border = doc_.tool.placementMode == kPlaceBorderLine;
    doc_.bulkEdit = 1;
    enum : uint8_t { kUnseen = 0, kRejected = 1, kTaken = 2 };
    std::vector<uint8_t> seen(static_cast<size_t>(width) * height, kUnseen);
    const ScenarioCellRecord start = *doc_.CellA(col, row);
    const bool building = doc_.LandKind(start.land) > LandKindStructure;
    auto matches = [&](const ScenarioCellRecord& c) {
        if (border) return c.borderOwner == start.borderOwner;
        return c.land == start.land && (!building || c.owner == start.owner);
    };
    std::deque<HexPos> queue;
    seen[doc_.CellIndex(col, row)] = kTaken;
    queue.push_back(HexPos{col, row});
    while (!queue.empty()) {
        const HexPos p = queue.front();
        queue.pop_front();
        const int right = p.column + (p.row & 1), left = right - 1;
        const HexPos around[6] = {{p.column - 1, p.row}, {p.column + 1, p.row}, {left, p.row - 1},
                                  {left, p.row + 1},     {right, p.row - 1},    {right, p.row + 1}};
        for (const HexPos& n : around) {
            if (!doc_.IsInside(n.column, n.row)) continue;
            uint8_t& state = seen[doc_.CellIndex(n.column, n.row)];
            if (state != kUnseen) continue;
            if (matches(*doc_.CellA(n.column, n.row))) {
                state = kTaken;
                queue.push_back(n);
            } else {
                state = kRejected;
            }
        }
    }
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            if (seen[doc_.CellIndex(c, r)] != kTaken) continue;
            if (border) {
                doc_.PlaceBorderLine(c, r);
                doc_.UpdateBorderLinks(c, r);
                ListNeighbours(c, r, true);
            } else if (doc_.PlaceTerrain(c, r)) {
                ListRow(r);
            }
            List(c, r);
        }
    RedrawDirtyCells();
    doc_.bulkEdit = 0;
    if (!border && listener_.buildingsRecount) listener_.buildingsRecount();
}
