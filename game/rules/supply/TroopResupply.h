// The supply command of one troop: which sources are tried, in which order, and the
// warning when the country cannot pay.
#pragma once
#include "game/rules/board/QMRCDesktopNotices.h"
#include "game/rules/movement/QMRCHexOccupancy.h"
#include "gamedata/QMRCTroopRules.h"

// What the supply rules carry out for each source, and whether a lack of funds is told.
class QMRCSupplySources {
public:
    virtual ~QMRCSupplySources() = default;
    virtual void ApplyCarrierSupply(SupplyRequest& request) = 0;
    virtual void ApplyBuildingSupply(int building, SupplyRequest& request) = 0;
    virtual void ApplyTroopSupply(SupplyRequest& request, int supplierIndex) = 0;
    // A user playing the country in person in the action phase.
    virtual bool ShouldWarnNoFunds(int country) const = 0;
    // Tells that user the country cannot pay: the game's sources through its window services;
    // sources that name no window, on the desktop.
    virtual void WarnNoFunds(int country) {
        (void)country;
        ShowWarningOnDesktop(QMRCUserWarning::NoFundsForSupply);
    }
};

class QMRCTroopResupply {
public:
    QMRCTroopResupply(QMRCTroopRules& rules, const QMRCHexOccupancy& hexes, QMRCMapContents& map,
                      const QMRCMapRules& game, QMRCSupplySources& sources)
        : rules_(rules), hexes_(hexes), map_(map), game_(game), sources_(sources) {}

    // Carrier, then building, then a supplying troop beside it.
    void Resupply(int country, int troop);
    // A supplying troop beside it only.
    void AutoResupply(int country, int troop);
    // The supply step from a supplier the player picked: nothing unless that troop of the
    // same country stands beside it (or on its hex) and can supply it.
    void SupplyFrom(int country, int troop, int supplierCountry, int supplier);

private:
    SupplyRequest Request(int country, int troop) const;
    void WarnNoFunds(int country);
    void SupplyFromBuilding(int column, int row, SupplyRequest& request);

    QMRCTroopRules& rules_;
    const QMRCHexOccupancy& hexes_;
    QMRCMapContents& map_;
    const QMRCMapRules& game_;
    QMRCSupplySources& sources_;
};
