// The developer's analysis map over the hexes (View menu 分析マップ, with the debug switch):
// the computer player's strategic map of the country it last planned for, one shade per
// hex from blue (low) to red (high) by the value of the hex's block: sight coverage per
// layer (modes 1 to 6), the share of allied buildings (7), the own, allied and enemy
// strength per layer (8 to 25); the regions (26) and the hexes it may advance into (27)
// or fall back to (28).
#pragma once
#include "game/mapview/QMRCMapView.h"

class QMRCGameStarter;
class QMRCGameState;

class QMRCMapAnalysisOverlay : public QMRCMapViewOverlay {
public:
    static const int kShades = 16;  // shade 0 draws nothing

    QMRCMapAnalysisOverlay(const QMRCGameState& state, const QMRCGameStarter& starter)
        : state_(state), starter_(starter) {}
    void SetMode(int mode) { mode_ = mode; }
    int Mode() const { return mode_; }
    // The shade of a hex in the current mode, 0 to 15 (0 without a computer player's map).
    int ShadeAt(int column, int row) const;
    // Builds the sheet of shades for the view's cell size when it has none.
    void PrepareSheet(QMRCMapView& view);
    void ForgetSheet() { sheetCell_ = 0; }

    void DrawAbove(QMRCMapView& view, int column, int row, int x, int y) override;

private:
    const QMRCGameState& state_;
    const QMRCGameStarter& starter_;
    int mode_ = 0;
    int sheetCell_ = 0;
};
