// Whether a value that depends on a rule switch is shown: always, unless a game is running
// with the switch off. So a window opened before play shows every value.
#pragma once

#include "gamedata/RuleSwitchId.h"

class QMRCGameState;

class QMRCRuleDisplay {
public:
    // buildingIncome: the map's building-income switch of the game in play.
    explicit QMRCRuleDisplay(const QMRCGameState& state, bool buildingIncome = true)
        : state_(state), buildingIncome_(buildingIncome) {}

    bool IsSearchRuleActive() const { return Shows(RuleSwitchId::Search); }
    bool IsSearchLayeringActive() const { return Shows(RuleSwitchId::LayeredSearch); }
    bool IsCaptureDurabilityRuleActive() const { return Shows(RuleSwitchId::CaptureDurability); }
    bool IsStorageRuleActive() const { return Shows(RuleSwitchId::Storage); }
    bool IsSupplyCostRuleActive() const { return Shows(RuleSwitchId::SupplyCosts); }
    bool IsConcealmentRuleActive() const { return Shows(RuleSwitchId::Concealment); }
    bool IsBombingRuleActive() const { return Shows(RuleSwitchId::BuildingDestruction); }
    bool IsFastMoveRuleActive() const { return Shows(RuleSwitchId::FastMove); }
    bool IsReplenishRuleActive() const { return Shows(RuleSwitchId::Replenish); }
    bool IsInterceptRuleActive() const { return Shows(RuleSwitchId::Interception); }
    bool IsProductionRuleActive() const { return Shows(RuleSwitchId::Production); }
    bool IsProductionCountRuleActive() const { return Shows(RuleSwitchId::ProductionCount); }
    bool IsRepairRuleActive() const { return Shows(RuleSwitchId::Repair); }
    bool IsBuildingIncomeActive() const;

private:
    bool Running() const;
    bool Shows(RuleSwitchId ruleSwitch) const;

    const QMRCGameState& state_;
    bool buildingIncome_;
};
