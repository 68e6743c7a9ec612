// The action kinds that keep troops supplied: kind 6 sends a troop short of fuel or
// ammunition to a building, its carrier or a supply troop; kind 19 sends a troop home to an
// own or allied base; kind 20 sends a troop that lost members or strength to a building that
// replenishes or repairs it.
#pragma once
#include "game/ai/QMRCThinkProcAction.h"

// Task kinds these actions keep in the troop between turns.
// Kind 6.
class QMRCThinkActionResupply : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;

private:
    bool NeedsAmmunition() const;
    bool HasEnemyDetected(int column, int row) const;
    bool CanFuelAt(const BuildingRecord& building) const;
    // The index of the building within the fuel's reach that supplies ammunition (else fuel)
    // at the lowest cost, the first in the table on a tie, with that cost; -1 none. With
    // unwatchedOnly, buildings where an enemy is seen are passed over.
    int CheapestBuilding(bool ammunition, bool unwatchedOnly, int& cost);
    void WriteSupplierTask(int supplier, int kind);
};

// Kind 19.
class QMRCThinkActionReturnToBase : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;
};

// Kind 20.
class QMRCThinkActionReplenish : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

    // Whether the troop has lost enough to go for replenishment (full: any loss counts, else
    // half) and the country can pay for it.
    bool NeedsReplenish(bool full) const;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;
};
