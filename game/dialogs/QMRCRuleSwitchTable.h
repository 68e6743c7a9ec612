// Where each rule switch is shown: its caption and two choices, its tab and place on the
// page of the rule dialogs, and its place on the one page of the simple mode's dialogs.
#pragma once
#include "gamedata/RuleSwitchId.h"

struct RuleSwitchPlace {
    RuleSwitchId id;
    int tab;          // 0 陣営, 1 部隊, 2 攻撃, 3 同盟; -1: no control
    int column, row;  // column 0 left, 1 right
    const char* caption;
    const char* choice0;
    const char* choice1;
    int reducedColumn, reducedRow;  // -1: not on the simple page
};

const int kRuleTabCount = 4;
extern const char* const kRuleTabNames[kRuleTabCount];

// The places of switches 0 to 50, in switch order.
const RuleSwitchPlace& RuleSwitchPlaceOf(RuleSwitchId id);
bool HasRuleSwitchControl(RuleSwitchId id);
