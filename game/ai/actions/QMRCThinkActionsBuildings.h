// The action kinds that fight over buildings: kind 8 guards an own building that the enemy
// threatens, posting the troop on the side toward an enemy capital; kind 10 bombs a hostile
// building while bombing is allowed.
#pragma once
#include "game/ai/QMRCThinkProcAction.h"

// Kind 8.
class QMRCThinkActionGarrison : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;

private:
    int GarrisonLimit() const;
    bool FindPost(const BuildingRecord& building, int& column, int& row);
};

// Kind 10.
class QMRCThinkActionBombBuilding : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;

private:
    int UsableSlot() const;
    int reachFactor_ = 2;
};
