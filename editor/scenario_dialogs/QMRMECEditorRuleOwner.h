// The editor's side of the rule setting dialog: the storage switch stays on while troops are
// stored, and a change of the stacking switch re-seats the placed troops when confirmed
// (switching it off keeps one troop per cell, after asking).
#pragma once
#include "game/dialogs/QMRCRuleSettingDialog.h"

class QMRMECDocument;

class QMRMECEditorRuleOwner : public QMRCRuleTroopOwner {
public:
    QMRMECEditorRuleOwner(QMRMECDocument& doc, HWND owner) : doc_(doc), owner_(owner) {}
    RuleTroopLocks Locks() const override;
    bool Confirm(const RuleRecord& opened, const RuleRecord& chosen) override;

    // The troops of the map seated for the stacking switch `on`: switching it off keeps the
    // first troop of each cell and removes the others with their cargo (without undo).
    static void ReseatTroops(QMRMECDocument& doc, bool on);

private:
    QMRMECDocument& doc_;
    HWND owner_;
};
