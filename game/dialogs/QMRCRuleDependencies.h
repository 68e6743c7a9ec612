// How rule switches depend on each other in the rule dialogs: a sub-switch can be changed
// only while its main switch is on, and is cleared when the main switch goes off; the
// stowage and production switches share the production next to a capital. Troop locks keep
// switches unchangeable while troops stand in a way that forbids the change.
#pragma once
#include "gamedata/RuleRecord.h"

// The radio pairs of the switches as the rules here see them; a switch without controls
// (the hidden one, or those not on the simple page) ignores everything.
class QMRCRuleSwitchView {
public:
    virtual ~QMRCRuleSwitchView() = default;
    virtual void EnableSwitch(RuleSwitchId id, bool enable) = 0;
    // Checks choice k (0 or 1), unchecks the other.
    virtual void SetSwitchChoice(RuleSwitchId id, int k) = 0;
    // 1 checked, 0 not, -1 when the switch has no controls.
    virtual int GetRadioCheck(RuleSwitchId id, int k) const = 0;
};

// Applies the rule of a main switch turned on or off; other switches do nothing.
void ApplyRuleDependency(QMRCRuleSwitchView& view, RuleSwitchId parent, bool on);
// Whether the switch is a main switch with dependants.
bool IsRuleDependencyParent(RuleSwitchId id);

struct RuleTroopLocks {
    bool troopStored = false;   // some troop is stored in a building: stowage is locked
    bool troopOnMap = false;    // some troop stands on the map by itself: stacking is locked
};

// Shows the rule's switches, then, when editable, the limits of the main switches that are
// off (or stowage on), then the troop locks when given.
void ShowRuleSwitches(QMRCRuleSwitchView& view, const RuleRecord& rule, bool editable, const RuleTroopLocks* locks);
// Copies the shown choices into the rule; switches without controls and the preset stay.
void ReadRuleSwitches(const QMRCRuleSwitchView& view, RuleRecord& rule);
