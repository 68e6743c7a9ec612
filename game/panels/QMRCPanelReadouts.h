// The info panel's readouts: the status section (turn, day or night, phase, funds, price
// factor, countries), the troop readout, the hex readout and the terrain-effect line.
// They read the game and draw through a canvas. What the viewer may point at is the map's
// question: the map hands the panel only troops it shows.
#pragma once

class QMRCGameState;
class QMRCMapViewBoard;
class QMRCPanelCanvas;
struct QMRCTurnState;

// Layout of the sections in panel coordinates, by mode.
struct QMRCPanelLayout {
    explicit QMRCPanelLayout(bool simple);
    bool simple;
    int statusTop, statusBottom;
    int troopTop, troopBottom;
    int hexTop, hexBottom;
    int iconX, iconY;  // the troop readout's unit icon (32 x 32), which opens the troop's detail
};

class QMRCPanelReadouts {
public:
    QMRCPanelReadouts(const QMRCGameState& state, const QMRCTurnState& turn, const QMRCMapViewBoard& board)
        : state_(state), turn_(turn), board_(board) {}

    // The status section. Returns true when the troop and hex readouts are to be emptied:
    // a game runs and the current side is not a country a user plays.
    bool DrawStatus(QMRCPanelCanvas& canvas) const;
    // False (nothing drawn) for a troop that is not in play.
    bool DrawTroop(QMRCPanelCanvas& canvas, int side, int index) const;
    // False for a hex off the map.
    bool DrawHex(QMRCPanelCanvas& canvas, int column, int row) const;
    // The evasion that the hex gives the troop's movement type; with onlyOnHex only while
    // the troop stands on that hex. False when nothing was drawn.
    bool DrawTerrainEffect(QMRCPanelCanvas& canvas, int side, int index, int column, int row, bool onlyOnHex) const;

private:
    // The troop (side 0-8, or 100 + country for a missile) is a record of its table in play.
    bool IsTroopInPlay(int side, int index) const;
    bool Simple() const;
    void DrawArmamentRows(QMRCPanelCanvas& canvas, int side, int index, int top) const;
    void DrawDurability(QMRCPanelCanvas& canvas, int column, int row) const;

    const QMRCGameState& state_;
    const QMRCTurnState& turn_;
    const QMRCMapViewBoard& board_;
};
