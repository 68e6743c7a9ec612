#include "game/panels/QMRCRuleDisplay.h"

#include "gamedata/QMRCGameState.h"

bool QMRCRuleDisplay::Running() const { return state_.gameRunning; }

bool QMRCRuleDisplay::Shows(RuleSwitchId ruleSwitch) const { return !Running() || state_.GetRuleOption(ruleSwitch) != 0; }

bool QMRCRuleDisplay::IsBuildingIncomeActive() const { return !Running() || buildingIncome_; }
