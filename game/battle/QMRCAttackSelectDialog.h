// The panel on which a user confirms an attack, an interception or a counter-attack and
// picks the armament slot the choosing side fires with. Left half side 0, right half side 1:
// pictures, names, members with their predicted losses, armaments and the combat values;
// every switch of slot estimates the combat again.
#pragma once
#include <string>
#include <vector>

#include "game/presentation/QMRCPictureDialog.h"

class QMRCCombatValues;
struct QMRCCombatantPair;

enum QMRCAttackSelectKind { AttackSelectCommand = 0, AttackSelectIntercept = 1, AttackSelectDelegated = 2,
                            AttackSelectCounter = 3 };

enum QMRCAttackSelectId { AttackSelectConfirm = 1000, AttackSelectCancel = 1001, AttackSelectFirstSlot = 1002,
                          AttackSelectPrompt = 1007 };

// One value of a side's attack or defence line: its place in the side's half, text and colour.
struct QMRCAttackSelectCell {
    int x, y;
    std::string text;
    COLORREF colour;  // with the framework's transparent-text flag
};

class QMRCAttackSelectDialog : public QMRCPictureDialog {
public:
    static const int kWidth = 600, kHeight = 400;
    static const int kAttackLineY = 310, kDefenceLineY = 344;

    QMRCAttackSelectDialog(swCWindow* parent, QMRCCombatantPair& pair, const QMRCCombatValues& values,
                           bool movesFirst, int kind);
    ~QMRCAttackSelectDialog() override;

    int OnInitDialog() override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnMessage(swCMessage& message) override;

    bool IsSlotUsable(int side, int slot) const;
    int PredictedLosses(int side) const { return predicted_[side]; }
    static const char* PromptOf(int kind);
    // The attack and defence lines of a side as they are drawn, from the pair's estimate.
    std::vector<QMRCAttackSelectCell> SideValueCells(int side) const;
    // The attack value an armament row shows: the troop's value of the slot against the other
    // side's target class (a hex target's class is 3), scaled down at night.
    int ArmamentAttackValue(int side, int slot) const;

protected:
    void Decline() override;

private:
    void DrawHalf(int side);
    void DrawArmamentRows(int side);
    void DrawSideValues(int side);
    void DrawPredictedLosses(int side);
    // The hits the other side is expected to land on `side` (side 1's losses are estimated first).
    int ExpectedHitsOn(int side) const;
    HWND SlotButton(int slot) const;

    QMRCCombatantPair& pair_;
    const QMRCCombatValues& values_;
    bool movesFirst_;
    int kind_;
    int choosing_;
    int predicted_[2] = {0, 0};
};
