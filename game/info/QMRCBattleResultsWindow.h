// The battle results ("戦果表"): twelve numbers of the game and the viewing country: turns,
// funds received and spent, machines fielded and lost, and the buildings held.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/swBitmap.h"
#include "framework/swWindow.h"

class QMRCInfoWindowHost;

// A number as the table shows it: "%9d", 999999999 above that, dashes when negative.
std::string FormatBattleResultNumber(int64_t value);

// The first row: the turn limit, the current turn and the turns left, as the game holds them;
// the turns left go negative (shown as dashes) past the limit and without one.
struct BattleResultTurns {
    int64_t limit, turn, left;
};
BattleResultTurns BattleResultTurnRow(int turnLimit, int turn);

class QMRCBattleResultsWindow : public swCWindow {
public:
    static const char* const kClassName;
    enum : UINT { Redraw = WM_USER + 105, Refresh = WM_USER + 106 };
    static const int kWidth = 216, kHeight = 376;

    explicit QMRCBattleResultsWindow(QMRCInfoWindowHost& host);
    bool Create() override;
    int OnMessage(swCMessage& message) override;
    void DrawNumbers();

private:
    QMRCInfoWindowHost& host_;
    std::unique_ptr<swCBitmap> back_;
    std::unique_ptr<swCBitmap> picture_;  // null: the captions are drawn by the window
};
