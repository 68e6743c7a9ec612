// What the info panel asks of the windows around it: the game's turn and the viewer's
// board (read only), the map window's view and the display switches that the panel's
// toggles show. The main window answers.
#pragma once

class QMRCMapViewBoard;
struct QMRCTurnState;

// The display switches the panel's toggles show pressed (bit i: layer or side group i).
struct QMRCPanelDisplayMasks {
    int searchLayers = 0x3F;
    int troopLayers = 0x3F;
    int zoc = 0;
    int intercept = 0;
};

class QMRCInfoPanelHost {
public:
    virtual ~QMRCInfoPanelHost() = default;
    // The turn limit; the turn, phase and current side are the board's.
    virtual const QMRCTurnState& Turn() const = 0;
    virtual const QMRCMapViewBoard& Board() const = 0;
    virtual QMRCPanelDisplayMasks DisplayMasks() const = 0;
    // The map window's view origin and extent in hexes; false without a map window.
    virtual bool GetVisibleRange(int& column, int& row, int& columns, int& rows) const = 0;
    // Scrolls the map window so that the hex is its top-left (nothing without one).
    virtual void ScrollMapTo(int column, int row) = 0;
    // The troop's detail window, modal; returns when it closes.
    virtual void OpenTroopDetail(int side, int index) = 0;
    // A toggle of the panel (main-window message and bit index).
    virtual void PostToggle(unsigned message, int bit) = 0;
};
