// The change-player dialog: for every living country of the game, whether a user ("USER")
// or the computer ("COMP") plays it. Only OK changes the countries; the caller then brings
// the game in line with the new player kinds.
#pragma once
#include <windows.h>

#include <memory>

#include "framework/swBitmap.h"
#include "framework/swDialog.h"

class QMRCGameState;

class QMRCChangePlayerDialog : public swCDialog {
public:
    static const int kTemplate = 3600;  // IDD_CHANGE_PLAYER of the game's resources
    static const int kFirstList = 1008;
    static const int kOk = 1006, kCancel = 1007;
    static const int kWidth = 603, kHeight = 169;

    QMRCChangePlayerDialog(swCWindow* parent, QMRCGameState& state);
    ~QMRCChangePlayerDialog() override;

    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    // Direction 1: the lists' choices become the living countries' player kinds.
    int ExchangeData(int direction) override;

private:
    void DrawTexts();

    QMRCGameState& state_;
    std::unique_ptr<swCBitmap> picture_;
};

// Runs the dialog modally; true when OK was pressed.
bool RunChangePlayerDialog(swCWindow* parent, QMRCGameState& state);
