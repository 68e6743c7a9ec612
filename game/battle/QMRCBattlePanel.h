// The simple battle display used when the real-time animation is off: both participants of
// the combat on one 600 x 300 panel, their losses blinking between the old and the new
// strengths before the destroyed members are marked; it closes by itself.
#pragma once
#include "game/presentation/QMRCPictureDialog.h"
#include "game/rules/services/QMRCWindowServices.h"

class QMRCCombatValues;
struct QMRCCombatantPair;

class QMRCBattlePanel : public QMRCPictureDialog {
public:
    static const int kWidth = 600, kHeight = 300;
    enum Timer { CloseTimer = 1, LossTimer = 2, CriticalTimer = 3 };
    static const int kCloseAfterMs = 2500, kCloseAfterLossesMs = 1500, kLossStepMs = 200, kCriticalStepMs = 100;

    // `sides`: what the rules tell of the two sides (shown or not, critical hits).
    QMRCBattlePanel(swCWindow* parent, const QMRCCombatantPair& pair, const QMRCCombatValues& values,
                    const BattleDisplaySide (&sides)[2]);
    ~QMRCBattlePanel() override;

    int OnInitDialog() override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnMessage(swCMessage& message) override;


protected:
    void Decline() override;

private:
    bool IsShown(int side) const;
    void DrawHalf(int side);
    void LossStep();
    void BlinkCritical();
    RECT NumberBox(int side, int k) const;

    const QMRCCombatantPair& pair_;
    const QMRCCombatValues& values_;
    BattleDisplaySide sides_[2];
    bool hasLosses_ = false;
    int step_ = 0;
    int blink_ = 0;
    bool closeTimer_ = false, lossTimer_ = false;
};
