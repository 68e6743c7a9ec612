// The phase windows of a user's turn: the income of the turn, and the supply and the fill
// (repair and replenishment) of one troop, where the user takes a part, both or nothing.
// Each runs modally over the main window; what counts is what it leaves in the request.
#pragma once
#include "game/presentation/QMRCPhaseFigures.h"
#include "game/presentation/QMRCPictureDialog.h"
#include "game/rules/turn/QMRCPhaseWindows.h"

// The borderless popup template the phase windows are made on.
const int kPhaseWindowTemplate = 101;

enum QMRCPhaseWindowCommand {
    PhaseAccept = 1000,
    PhaseDecline = 1001,
    FillRepairOnly = 1002,
    FillReplenishOnly = 1003,
    FillBoth = 1004,
    SupplyFuelButton = 1005,
    SupplyAmmunitionButton = 1006,
    SupplyBothButton = 1007,
};

// What the income window shows.
struct QMRCIncomeFigures {
    int income = 0;       // the building income of the turn, before the funds cap
    int funds = 0;        // after the income
    int fundsCap = 0;
    int priceFactor = 100;
    bool marketPrices = false;  // prices follow the market: the factor is shown
};

class QMRCIncomePhaseDialog : public QMRCPictureDialog {
public:
    QMRCIncomePhaseDialog(swCWindow* parent, const QMRCIncomeFigures& figures);
    int OnInitDialog() override;
    int OnCommand(swCMessage& message, int id, int code) override;

    // The funds figure turns blue when the funds stand at the cap.
    static COLORREF FundsColour(const QMRCIncomeFigures& figures);

protected:
    void Decline() override;

private:
    QMRCIncomeFigures figures_;
};

class QMRCSupplyPhaseDialog : public QMRCPictureDialog {
public:
    QMRCSupplyPhaseDialog(swCWindow* parent, SupplyRequest& request);
    int OnInitDialog() override;
    int OnCommand(swCMessage& message, int id, int code) override;

protected:
    void Decline() override;

private:
    void ShowPreview();
    void UpdateButtons();
    SupplyRequest& request_;
    int funds_ = 0;
};

class QMRCFillPhaseDialog : public QMRCPictureDialog {
public:
    QMRCFillPhaseDialog(swCWindow* parent, QMRCFillRequest& request);
    int OnInitDialog() override;
    int OnCommand(swCMessage& message, int id, int code) override;

    // The troop's figures as the game state has them.
    static QMRCFillFigures FiguresOf(const QMRCGameState& state, const QMRCFillRequest& request);

protected:
    void Decline() override;

private:
    void DrawMembers(const std::vector<int>& strengths, int top);
    void ShowPreview();
    void UpdateButtons();
    QMRCFillRequest& request_;
    QMRCFillFigures figures_;
    int iconIndex_ = 0;
};

// Runs the window for a request on the window thread. A window that cannot be made leaves
// the request as proposed (for supply: the parts the funds pay for).
void RunIncomeWindow(swCWindow* parent, const QMRCIncomeFigures& figures);
void RunSupplyWindow(swCWindow* parent, SupplyRequest& request);
void RunFillWindow(swCWindow* parent, QMRCFillRequest& request);
