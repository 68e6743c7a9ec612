// The editor's map window: the document's hex map drawn through the shared map view,
// scrolled by its scroll bars and by Shift + right-button drag, and edited with the
// mouse by the document's placement mode (terrain painting, border lines, mines,
// placement areas, troops). One mouse stroke is one undo step of the document.
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "editor/mapview/QMRMECMapImage.h"
#include "editor/mapview/QMRMECUnderlay.h"
#include "framework/swWindow.h"
#include "game/mapview/QMRCMapView.h"

class QMRCGameState;
class QMRMECDocument;

// The map window's private messages (numbers private to its window class).
enum QMRMECMapWindowMessage : UINT {
    EdMapMsgRefreshAll = 1129,   // the map is shown afresh (after any change of the document)
    EdMapMsgScrollTo = 1130,     // wParam: column low word, row high word
    EdMapMsgNewMap = 1131,       // a new or opened map
    EdMapMsgFlashTroop = 1134,   // wParam side, lParam troop index
    EdMapMsgFlashCell = 1135,    // wParam column, lParam row
    EdMapMsgCancelPick = 1136,   // the placement mode changed: a picked troop is let go
    EdMapMsgAutoMoveApply = 1139,  // wParam: target is a troop; lParam: side low, troop high
    EdMapMsgRedraw = 1140,       // redraw everything
    EdMapMsgReloadSets = 1141,   // zoom, unit-icon style or side colours changed
    EdMapMsgRedrawRow = 1142,    // wParam: row
    EdMapMsgClearUnderlay = 1143,  // the underlay picture is removed
};

// What the map window tells the windows around it; unset members are not told.
struct QMRMECMapWindowListener {
    std::function<void()> troopsChanged;      // troop list, troop labels
    std::function<void()> toolStateChanged;   // tool window buttons (copy held, pick)
    std::function<void(int, int)> cursorCell; // the cell under the mouse
    std::function<void()> viewMoved;          // the headquarters overview's frame
    std::function<void()> labelsChanged;      // the label lists
    std::function<void()> buildingsRecount;   // after a box, fill or paste (no per-cell notices)
    std::function<void()> autoMoveChanged;    // the auto-move window and tool window buttons
    // The troop popup's detail and arm change (the dialogs live with the lists); true when
    // the troop changed.
    std::function<void(int side, int slot)> showTroopDetail;
    std::function<bool(int side, int slot)> changeArms;
    std::function<void(int, int)> cellDrawn;  // a changed cell was taken afresh (the overview)
    std::function<void()> allCellsDrawn;      // every cell was taken afresh
    std::function<void(bool)> enablePalettes;  // off while the placement choice is open
};

class QMRMECMapWindow : public swCWindow, private QMRCMapViewOverlay {
public:
    QMRMECMapWindow(HWND parent, const RECT& area, QMRMECDocument& document);
    ~QMRMECMapWindow() override;

    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    QMRMECDocument& Document() { return doc_; }
    QMRCMapView& View() { return view_; }
    QMRMECMapWindowListener& Listener() { return listener_; }

    // The drawing device with a back buffer of that size and the pictures of the zoom.
    void CreateSurface(int width, int height);
    void Resize(int width, int height);
    // The client area's place on the screen, where the surface presents.
    void UpdateSurfaceOrigin();
    void MoveTo(const RECT& area);

    // Geometry (client pixels, the map's own row parity).
    POINT CellToClient(int col, int row) const;
    // The cell under a client point; false when it lies off the map.
    bool ClientToCell(int x, int y, int& col, int& row) const;
    void GetVisibleCellCount(int& columns, int& rows) const;
    void GetViewRect(int& col, int& row, int& columns, int& rows) const;

    // Scrolling.
    void UpdateScrollBars();
    void ScrollTo(int col, int row);
    void CentreOnCell(int col, int row);

    // Drawing.
    void NewMap();
    void ReloadSets();
    // The editor's own pictures for the zoom: territory tints and the mine-knowledge marks.
    void LoadOwnSheet();
    void SetLabelFont();
    void RedrawAll();          // every hex taken afresh from the document and drawn
    void RedrawDirtyCells();   // the hexes the last edit changed
    void RedrawRow(int row);
    void FlashCell(int col, int row);
    void Present();

    // Mouse (client pixels); the window's messages call these, tests may too.
    void OnLeftButtonDown(int x, int y);
    void OnMouseMove(int x, int y, WPARAM keys);
    void OnLeftButtonUp();
    void OnRightButtonDown(int x, int y, WPARAM keys);
    void OnRightButtonUp();

    // Painting (the document's placement mode and draw kind).
    void PaintCell(int col, int row);
    void ApplyCell(int col, int row, int phase);
    void DrawLine(int col, int row, int phase);
    void DrawBox(int col, int row, int phase);
    void DrawCopyBlock(int col, int row, int phase);
    void RemoveOverlay(int col, int row);
    void FloodFill(int col, int row);

    // Troop tools.
    void PlaceToolTroop(int col, int row, bool store);
    void PlaceTroopAtCell(uint32_t entry);
    void LoadToolTroop(int side, int carrierSlot);
    void PickTroop(int col, int row, int side, int slot);
    void MovePickedTroop(int col, int row);
    void CancelTroopPick();
    bool DeleteTroopAsking(int side, int slot);
    // The troop becomes its weapon's transformation target, asking first (popup command).
    bool TransformTroop(int side, int slot);
    bool HasPickedTroop() const { return pickedCol_ >= 0; }
    // Whether the hex is a civilian evacuation target the map shows (civilians on the map and
    // victory labels on): framed and marked "避".
    bool ShowsEvacuationTarget(int column, int row) const;
    // A troop of the cell that a victory condition names, while victory labels are shown.
    bool ShowsConditionTroop(int column, int row) const;
    // The placement choice for several candidates; the chosen entry, or -1 (cancelled).
    std::function<int64_t(const std::vector<uint32_t>&, int mode)> chooseCandidate;

    // The label tool: the label dialog for the cell (refused when every label slot is used).
    void EditLabel(int col, int row);
    // Right click in terrain mode: the cell's terrain becomes the land selection.
    void TakeTerrainOf(int col, int row);

    // Auto-move route clicks (QMRMECMapAutoMove.cpp): troops chosen, waypoints laid, the
    // last one taken back, and the route written into the chosen troops.
    void OnAutoMoveClick(int col, int row);
    void OnAutoMoveRightClick();
    void FinishAutoMoveRoute(bool toTroop, int a, int b);

    // The troop property dialog for a troop (command 40300); true after OK.
    bool EditTroopProperties(int side, int slot);

    // Cell property dialogs (popup commands 40307, 40309, 40310): the building's settings,
    // the border line's side kinds, the mine. True after OK, with the map redrawn.
    bool EditBuildingSettings(int col, int row);
    bool EditBorderLine(int col, int row);
    bool EditMine(int col, int row);
    // Whether a right click on the cell in terrain mode offers the building's settings.
    bool HasBuildingSettings(int col, int row) const;
    // The cell popup a right click opens in the current placement mode (terrain: the
    // building's, border line, mine); false when it opens none.
    struct CellPopup {
        UINT command;
        bool enabled;
    };
    bool CellPopupAt(int col, int row, CellPopup& popup);

    // Draws the whole map's land at the current zoom into `target` (as large as the map's
    // picture), view by view, without troops, labels, border lines, mines, hex frames or the
    // editor's marks, then puts the view back where it was. False without a drawing surface.
    bool RenderWholeMap(HDC target);

    // The underlay picture, shown by the document's underlay mode: a new picture with its
    // placement, another placement of the same one, or none.
    void SetUnderlay(QMRMECUnderlayPicture picture, const QMRMECUnderlayPlacement& placement);
    void PlaceUnderlay(const QMRMECUnderlayPlacement& placement);
    void ClearUnderlay();
    const QMRMECUnderlayPicture& Underlay() const { return underlay_; }
    const QMRMECUnderlayPlacement& UnderlayPlacement() const { return underlayPlacement_; }
    // What the window shows (0xRRGGBB, row by row): the map's picture with the underlay put
    // in as the mode says.
    std::vector<uint32_t> ShownPixels();

    // Drag state (for tests).
    bool IsCarryingCopy() const { return copyCarry_; }

private:
    void DrawBelowTroops(QMRCMapView& view, int column, int row, int x, int y) override;
    void DrawBelowBorders(QMRCMapView& view, int column, int row, int x, int y) override;
    void DrawAbove(QMRCMapView& view, int column, int row, int x, int y) override;
    bool DrawOffMap(QMRCMapView& view, int x, int y) override;
    const char* LabelTextAt(int column, int row) const override;
    void List(int col, int row);
    void ListNeighbours(int col, int row, bool borderLinks);
    void ListRow(int row);
    void ApplyPen(int col, int row);
    void ApplyCellOne(int col, int row, int phase);
    void ConnectStep(int col, int row, bool road);
    void PasteCopyBlock();
    void DropCopyBlock();
    void OnScroll(bool horizontal, int request);
    void PanStep(int x, int y);
    void EndPan();
    void StartStroke();
    void OnTroopClick(int col, int row);
    void ShowTroopPopup(int col, int row, int x, int y);
    // The label's popup (its properties, its removal) at the cell's centre.
    void ShowLabelPopup(int col, int row);
    // Tracks the popup at a client point, destroys it and carries out the command chosen.
    void RunPopup(HMENU menu, int x, int y);
    // The one-item popup of a cell's building, border line or mine.
    void ShowCellPopup(int col, int row, const CellPopup& popup);
    int OnCellCommand(int id);
    int64_t Choose(const std::vector<uint32_t>& candidates, int mode, int col, int row, int choiceMode);
    void AfterTroopEdit(int row);
    // The windows around told what the last redraw took afresh (`everyCell`: the whole map).
    void TellCellsDrawn(bool everyCell = false);
    // From how many changed cells on the windows around are told of all at once.
    size_t ManyCellsThreshold() const;
    int CellSize() const { return view_.Cell(); }
    // The underlay changes what the window shows (the map view's picture stays the map's).
    bool ShowsUnderlay() const;
    void PresentWithUnderlay();

    QMRMECDocument& doc_;
    QMRCGameState& master_;
    QMRMECMapBoard board_;
    QMRMECMapImage image_;
    QMRCMapView view_;
    QMRMECMapWindowListener listener_;
    bool hasSurface_ = false;
    bool landOnly_ = false;  // the whole-map picture is being drawn: no marks above the land

    int lastCol_ = -1, lastRow_ = -1;              // last cell painted by the pen
    int cursorCol_ = -1, cursorRow_ = -1;          // last cell under the mouse
    int anchorCol_ = -1, anchorRow_ = -1, currentCol_ = -1, currentRow_ = -1;
    int copyLow_[2] = {0, 0}, copyHigh_[2] = {0, 0};  // column, row of the copied block
    bool copyCarry_ = false, dragActive_ = false, leftDown_ = false;
    int dragKind_ = 0;                                // 1 line, 2 box, 3 copy rectangle
    int floatCol_ = -1, floatRow_ = -1;               // top-left of the carried copy
    int connectPrevCol_ = -1, connectPrevRow_ = -1;   // previous cell of a road or river walk
    bool panActive_ = false;
    int panX_ = 0, panY_ = 0, panCol_ = 0, panRow_ = 0;
    HCURSOR panSavedCursor_ = nullptr;
    int pickedCol_ = -1, pickedRow_ = -1, pickedSide_ = 0, pickedSlot_ = 0;
    int choiceCol_ = -1, choiceRow_ = -1, choiceMode_ = 0;
    int popupSide_ = -1, popupSlot_ = -1;
    int popupCol_ = -1, popupRow_ = -1;  // the cell of the label popup
    DWORD popupClosedAt_ = 0;
    std::vector<POINT> takenCells_;  // cells the last redraw took afresh
    QMRMECUnderlayPicture underlay_;
    QMRMECUnderlayPlacement underlayPlacement_;
};
