// The two small dialogs of the troop list's reinforcement buttons: one picks the arrival
// turn of the side's reinforcements to move and the turn they move to, the other the turn
// whose reinforcements are deleted. They only choose and check turns; the troop list
// window changes the document.
#pragma once
#include <windows.h>

#include "framework/swDialog.h"

class QMRMECDocument;

class QMRMECReinforcementTurnDialog : public swCDialog {
public:
    enum Control {
        ConfirmButton = 1000, CancelButton = 1001, Prompt = 1002, ArrowLabel = 1003, SourceUnit = 1004,
        SourceEdit = 1005, SourceSpin = 1006, TargetUnit = 1007, TargetEdit = 1008, TargetSpin = 1009,
    };
    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnNotify(swCMessage& message, int id, NMHDR* header) override;

    int Turn() const { return source_; }

protected:
    QMRMECReinforcementTurnDialog(int templateId, HWND owner, QMRMECDocument& doc, int side);
    virtual void Lay() = 0;
    virtual bool Confirm() = 0;  // true closes the dialog with result 1
    void AddTurnField(int editId, int spinId, int x);
    int ReadTurn(int editId) const;

    QMRMECDocument& doc_;
    HWND owner_;
    int side_;
    int source_ = 0;

private:
    void OnTurnTyped(int editId, int spinId);
    bool inCheck_ = false;
};

// "増援ﾀｰﾝ変更": source turn >> target turn.
class QMRMECReinforcementTurnChangeDialog : public QMRMECReinforcementTurnDialog {
public:
    static constexpr int kTemplate = 156;
    QMRMECReinforcementTurnChangeDialog(HWND owner, QMRMECDocument& doc, int side);
    int SourceTurn() const { return source_; }
    int TargetTurn() const { return target_; }

private:
    void Lay() override;
    bool Confirm() override;
    int target_ = 0;
};

// "増援ﾀｰﾝ別削除": the turn whose reinforcements go.
class QMRMECReinforcementTurnDeleteDialog : public QMRMECReinforcementTurnDialog {
public:
    static constexpr int kTemplate = 157;
    QMRMECReinforcementTurnDeleteDialog(HWND owner, QMRMECDocument& doc, int side);

private:
    void Lay() override;
    bool Confirm() override;
};
