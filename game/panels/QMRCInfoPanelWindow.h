// The info panel: the fixed column beside the map window with the overview, the overlay
// toggles, the status section, the troop readout and the hex readout. It draws everything
// into a back buffer and paints only from it; what to show arrives by private messages.
#pragma once
#include <windows.h>

#include <memory>

#include "framework/swBitmap.h"
#include "framework/swWindow.h"
#include "game/panels/QMRCInfoPanelOverview.h"

class QMRCGameState;
class QMRCInfoPanelHost;
class swCStripButton;

// The panel's private messages (numbers private to its window class).
enum QMRCInfoPanelMessage : UINT {
    PanelRedrawOverview = WM_USER + 105,
    PanelComposeOverview = WM_USER + 106,
    PanelRefreshForGame = WM_USER + 107,
    PanelShowTroop = WM_USER + 108,     // wParam side (-1: none), lParam index
    PanelRedrawTroop = WM_USER + 109,
    PanelShowHex = WM_USER + 110,       // wParam column (-1: none), lParam row
    PanelRedrawHex = WM_USER + 111,
    PanelNoGame = WM_USER + 112,
    PanelLatchSearch = WM_USER + 113,
    PanelLatchTroopLayers = WM_USER + 114,
    PanelDrawStatus = WM_USER + 115,
    PanelLatchZoc = WM_USER + 116,
    PanelLatchIntercept = WM_USER + 117,
    PanelTerrainEffect = WM_USER + 118,  // wParam non-zero: only while the troop stands on the hex
    PanelPlace = WM_USER + 119,
};

class QMRCInfoPanelWindow : public swCWindow {
public:
    static const char* const ClassName;  // "QMRC_INFOPANELWINDOW_CNAME"
    static const int Width = 216;

    QMRCInfoPanelWindow(swCWindow* parent, QMRCGameState& state, QMRCInfoPanelHost& host);
    ~QMRCInfoPanelWindow() override;

    bool Create() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    // The main window's client height changed.
    void Resize(int height);

    int ShownSide() const { return troopSide_; }
    int ShownIndex() const { return troopIndex_; }
    int ShownHexColumn() const { return hexColumn_; }
    int ShownHexRow() const { return hexRow_; }
    const QMRCOverviewGeometry& Overview() const { return overview_; }
    HBITMAP BackBuffer() const { return back_ ? back_->Handle() : nullptr; }

private:
    void BuildBackground(bool keep);
    void CreateButtons();
    void PlaceAndShow();
    void RefreshForGame();
    void ResetForNoGame();
    void DrawOverviewTerrain();
    void ComposeOverview();
    void DrawStatus();
    void ShowTroop(int side, int index);
    void ShowHex(int column, int row);
    void DrawTerrainEffect(bool onlyOnHex);
    void LatchSearch();
    void LatchTroopLayers();
    void LatchZoc();
    void LatchIntercept();
    void SetLatched(int id, bool latched);
    void EnableButton(int id, bool enabled);
    void SelectPage(int page);
    void RestoreSection(int top, int bottom, swCBitmap* cache, int cacheTop);
    void InvalidateBand(int top, int bottom);
    void OnMouse(UINT msg, int x, int y);
    bool Simple() const;
    long long StatusKey() const;  // turn, phase, current side and its funds in one number
    swCStripButton* Button(int id) const;

    QMRCGameState& state_;
    QMRCInfoPanelHost& host_;
    std::unique_ptr<swCBitmap> back_;
    int page_ = 0;
    QMRCOverviewGeometry overview_;
    std::unique_ptr<swCBitmap> overviewTerrain_, overviewComposite_;
    bool dragging_ = false;
    int dragColumn_ = 0, dragRow_ = 0;
    std::unique_ptr<swCBitmap> statusCache_, troopCache_, hexCache_;
    int troopSide_ = -1, troopIndex_ = -1;
    int hexColumn_ = -1, hexRow_ = -1;
    swCStripButton* buttons_[22] = {};  // by id - 1000
    long long statusKey_ = -1;
};
