// Supply on the real game: from a building, from the carrier or from a supplying troop,
// each only for what that source may give, asked of a user when the user wants to be
// asked; the automatic supply of a country's troops; the supply price of a weapon mode;
// and the whole-map troop tests that the storage rules need.
#pragma once
#include <functional>

#include "game/rules/supply/TroopResupply.h"

class QMRCGameState;
class QMRCUserAsk;
struct QMRCRulesContext;
struct QMRCTurnState;

class QMRCGameStateSupply : public QMRCSupplySources {
public:
    // The turn state tells whether a user's turn is delegated; null: it never is.
    QMRCGameStateSupply(QMRCGameState& state, QMRCRulesContext& context, QMRCUserAsk& ask,
                        const QMRCTurnState* turn = nullptr)
        : state_(state), context_(context), ask_(ask), turn_(turn) {}

    // The level-change effect of a supplier that gained experience goes to the window services.
    // A user country that wants to be asked decides through the supply window.
    void ConfirmSupplyRequest(SupplyRequest& request);

    // ---- QMRCSupplySources ----
    void ApplyBuildingSupply(int building, SupplyRequest& request) override;
    void ApplyCarrierSupply(SupplyRequest& request) override;
    void ApplyTroopSupply(SupplyRequest& request, int supplierIndex) override;
    bool ShouldWarnNoFunds(int country) const override;
    void WarnNoFunds(int country) override;

    // What refilling every armament of the troop to the mode's ammunition costs (rule 8).
    int CalcSupplyCost(int country, int troop, int weaponMode) const;
    // Every troop of the country on the map that is finished and has not acted.
    void RunAutoSupply(int country);

    bool CanMergeTroops(int countryA, int troopA, int countryB, int troopB) const;
    // No troop of any side is carried, stored or held.
    bool AllTroopsFree() const;
    // No troop of any side is stored in a building.
    bool NoTroopInBuilding() const;

private:
    // Confirms and applies; true when any part was carried out.
    bool ConfirmAndApply(SupplyRequest& request);
    bool AnyTroopWithFlags(int flags) const;

    QMRCGameState& state_;
    QMRCRulesContext& context_;
    QMRCUserAsk& ask_;
    const QMRCTurnState* turn_;
};
