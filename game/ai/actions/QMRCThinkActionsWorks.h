// The action kinds of supply and engineering troops: a supply troop runs to the own troop most
// short of fuel (kind 30); engineers destroy hostile buildings (kind 31) and repair damaged own
// ones (kind 32).
#pragma once
#include "game/ai/QMRCThinkProcAction.h"

// Kind 30.
class QMRCThinkActionSupplyRun : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanB() override;
    void Execute() override;

private:
    // Short of fuel, suppliable by this troop, and in need of it: no supply armament to
    // refill, or below half its fuel.
    bool IsNeedy(int index, int column, int row) const;
    int MaxFuel(const TroopRecord& troop) const;
};

// Kind 31.
class QMRCThinkActionDemolishBuilding : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;
};

// Kind 32.
class QMRCThinkActionRepairBuilding : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;
};

// Whether the weapon belongs to a repair or engineering troop.
bool IsWorksWeapon(const WeaponRecord& weapon);

// Kind 33: an engineer builds road to join a cut-off own building to the supply line.
class QMRCThinkActionLinkSupplyLine : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;
};
