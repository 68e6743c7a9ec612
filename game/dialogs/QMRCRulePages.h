// The switch rows of the rule windows, made on a dialog: each shown switch has a caption,
// two radio buttons and their labels; the full form spreads them over four tabs, the
// simple mode's form shows six on one page. Shared by the rule setting dialog and the
// rule information windows.
#pragma once
#include <windows.h>

#include "game/dialogs/QMRCRuleDependencies.h"
#include "gamedata/RuleSwitchId.h"

// The controls of switch n: caption, radio of choice 0 and 1, and their labels.
inline int RuleCaptionId(RuleSwitchId id) { return 1002 + 3 * RuleSwitchIndex(id); }
inline int RuleRadioId(RuleSwitchId id, int k) { return RuleCaptionId(id) + 1 + k; }
inline int RuleLabelId(RuleSwitchId id, int k) { return RuleCaptionId(id) + 201 + k; }

// Whether the form shows the switch at all.
bool RuleSwitchShown(RuleSwitchId id, bool reduced);

// Makes the rows (and, for the full form, the tab control `tabsId` under them).
void BuildRulePages(HWND dialog, bool reduced, int tabsId);
// Shows the rows of one tab of the full form and hides the others.
void ShowRuleTab(HWND dialog, bool reduced, int tab);

// The radio buttons of a dialog's rows as a switch view.
class QMRCRulePageView : public QMRCRuleSwitchView {
public:
    QMRCRulePageView(HWND dialog, bool reduced) : dialog_(dialog), reduced_(reduced) {}
    void EnableSwitch(RuleSwitchId id, bool enable) override;
    void SetSwitchChoice(RuleSwitchId id, int k) override;
    int GetRadioCheck(RuleSwitchId id, int k) const override;

private:
    HWND dialog_;
    bool reduced_;
};
