// Whether a value that depends on a rule switch is shown: always, unless a game is running
// with the switch off. So a window opened before play shows every value.
#pragma once

class QMRCGameState;

// Rule switches the panels and detail windows name.
namespace QMRCPanelRule {
enum : int {
    Search = 3,
    SearchLayering = 4,
    CaptureDurability = 5,
    Storage = 6,
    SupplyCost = 8,
    PriceFactor = 9,
    Concealment = 10,
    Fatigue = 11,
    Experience = 12,
    Bombing = 15,
    FastMove = 19,
    Replenish = 29,
    Interception = 31,
    OpenCountryInfo = 32,
    Production = 33,
    DayNight = 35,
    SupplyLine = 38,
    ProductionCount = 45,
    Reinforce = 47,
    Repair = 48,
};
}  // namespace QMRCPanelRule

class QMRCRuleDisplay {
public:
    // buildingIncome: the map's building-income switch of the game in play.
    explicit QMRCRuleDisplay(const QMRCGameState& state, bool buildingIncome = true)
        : state_(state), buildingIncome_(buildingIncome) {}

    bool IsSearchRuleActive() const { return Shows(QMRCPanelRule::Search); }
    bool IsSearchLayeringActive() const { return Shows(QMRCPanelRule::SearchLayering); }
    bool IsCaptureDurabilityRuleActive() const { return Shows(QMRCPanelRule::CaptureDurability); }
    bool IsStorageRuleActive() const { return Shows(QMRCPanelRule::Storage); }
    bool IsSupplyCostRuleActive() const { return Shows(QMRCPanelRule::SupplyCost); }
    bool IsConcealmentRuleActive() const { return Shows(QMRCPanelRule::Concealment); }
    bool IsBombingRuleActive() const { return Shows(QMRCPanelRule::Bombing); }
    bool IsFastMoveRuleActive() const { return Shows(QMRCPanelRule::FastMove); }
    bool IsReplenishRuleActive() const { return Shows(QMRCPanelRule::Replenish); }
    bool IsInterceptRuleActive() const { return Shows(QMRCPanelRule::Interception); }
    bool IsProductionRuleActive() const { return Shows(QMRCPanelRule::Production); }
    bool IsProductionCountRuleActive() const { return Shows(QMRCPanelRule::ProductionCount); }
    bool IsRepairRuleActive() const { return Shows(QMRCPanelRule::Repair); }
    bool IsBuildingIncomeActive() const;

private:
    bool Running() const;
    bool Shows(int ruleSwitch) const;

    const QMRCGameState& state_;
    bool buildingIncome_;
};
