// The rule setting dialog: choose a stored rule set or a custom one and change its
// switches (setting), name a set and change all its switches (edit), or only look
// (confirmation). The full form shows the switches on four tabs; the simple mode's form
// shows six on one page. Works on a copy of the set, handed back after OK.
#pragma once
#include <windows.h>

#include <string>

#include "framework/swDialog.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/dialogs/QMRCRuleDependencies.h"
#include "game/dialogs/QMRCRulePages.h"
#include "gamedata/RuleRecord.h"
#include "resources/resource.h"

class QMRCGameState;

// A rule set's name without trailing ASCII or full-width blanks (Shift-JIS); a double-byte
// character is never split.
std::string TrimRuleName(const std::string& text);

enum class RuleDialogMode { Setting = 0, Edit = 1, Confirmation = 2 };

// The editor's build of the dialog: its troops are the edited map's, and a change of the
// stacking switch is not refused but carried out on the placed troops when confirmed.
class QMRCRuleTroopOwner {
public:
    virtual ~QMRCRuleTroopOwner() = default;
    virtual RuleTroopLocks Locks() const = 0;
    // On OK in the setting form, with the switches read; false keeps the dialog open.
    virtual bool Confirm(const RuleRecord& opened, const RuleRecord& chosen) = 0;
};

class QMRCRuleSettingDialog : public swCDialog, public QMRCRuleSwitchView {
public:
    static constexpr int kTemplate = IDD_RULE_SETTING;
    enum Control {
        PresetCombo = 1000, RuleLabel = 1001, OkButton = 1155, CancelButton = 1156, NameEdit = 1157, Tabs = 1158,
    };
    // The controls of switch n: caption, radio of choice 0 and 1, and their labels.
    static int RadioId(RuleSwitchId id, int k) { return RuleRadioId(id, k); }
    static int LabelId(RuleSwitchId id, int k) { return RuleLabelId(id, k); }

    QMRCRuleSettingDialog(swCWindow* parent, QMRCGameState& state, const RuleSetRecord& source, RuleDialogMode mode,
                          bool reduced = false);

    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnNotify(swCMessage& message, int id, NMHDR* header) override;
    int OnInitDialog() override;

    const RuleSetRecord& Working() const { return working_; }
    // Set before the dialog runs; the game leaves it unset.
    void SetTroopOwner(QMRCRuleTroopOwner* owner) { troopOwner_ = owner; }
    int ShownTab() const { return tab_; }

    // QMRCRuleSwitchView over the radio buttons.
    void EnableSwitch(RuleSwitchId id, bool enable) override;
    void SetSwitchChoice(RuleSwitchId id, int k) override;
    int GetRadioCheck(RuleSwitchId id, int k) const override;

private:
    bool Shown(RuleSwitchId id) const;
    void ShowTab(int tab);
    void ShowSwitches();
    void ChoosePreset();
    void SelectPresetItem(int preset);
    bool Accept();
    RuleTroopLocks Locks() const;

    QMRCGameState& state_;
    QMRCModalInputGuard modal_{state_};
    RuleSetRecord working_;
    RuleDialogMode mode_;
    bool reduced_;
    int tab_ = 0;
    QMRCRuleTroopOwner* troopOwner_ = nullptr;
    RuleRecord opened_ = working_.rules;
};
