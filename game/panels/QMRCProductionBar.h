// The small owner-drawn button at the right end of a target chooser row: the candidate
// troop's state this turn (under production with the turns left, or whether it has acted)
// and the arrow that opens the chooser of the troops it carries. One arrow picture is
// shared by every bar.
#pragma once
#include <windows.h>

#include <string>

#include "framework/swControl.h"

class QMRCGameState;
class swCBitmap;

// What a bar shows for its row.
struct QMRCProductionBarFace {
    std::string text;   // "生産  3t", "済", "未" or empty
    COLORREF colour = 0;
    RECT box{0, 0, 0, 0};  // relative to the bar's left and top
};

// The bar's face for a row's candidate (side 0-8 and index; other kinds show nothing).
// currentSide: the side whose turn it is; inAutoMoveSelection: the troop is among those
// chosen while the auto-move setting is under way.
QMRCProductionBarFace DescribeProductionBar(const QMRCGameState& state, int currentSide, int side, int index,
                                            bool autoMoveSetting, bool inAutoMoveSelection);

class QMRCProductionBar : public swCControl {
public:
    static const int Height = 18;
    static const UINT OpenCargoMessage = WM_USER + 102;  // to the popup, lParam: the bar

    // Created at (x, y) in the popup with the width the production-count rule gives.
    QMRCProductionBar(swCWindow* popup, int id, int x, int y, int side, int index, bool promptRow);

    // 67 pixels with the production-count rule, else 25.
    static int GetProductionBarSize(const QMRCGameState& state);
    // The shared arrow picture stparrow.bmp; a missing or damaged file throws the framework's
    // error, named by its path, which ends start-up.
    static void LoadArrowBitmap();
    static void ReleaseArrowBitmap();
    static bool HasArrowBitmap();
    // The arrow's cell copied with its top-left corner at (x, y); nothing while it is not loaded.
    // The editor's placement choice draws its expand buttons with it too.
    static void DrawArrow(HDC dc, int x, int y);

    int OnMessage(swCMessage& message) override;
    void DrawItem(DRAWITEMSTRUCT* item) override;

    // Set by the popup while the auto-move setting chooses several troops.
    bool autoMoveSetting = false;
    bool inAutoMoveSelection = false;

private:
    bool promptRow_;
    int side_, index_;
    int lastX_ = -1, lastY_ = -1;
    static swCBitmap* arrow_;
};
