// The action kinds that take troops to the front: kind 5 reinforces a block where the enemy
// is strong and the own side weak; kind 11 keeps troops for a few turns near a foreign
// building where the own side is weak.
#pragma once
#include "game/ai/QMRCThinkProcAction.h"

struct HexSearchHit;

// Kind 5.
class QMRCThinkActionReinforceFront : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;
};

// Kind 11.
class QMRCThinkActionApproachBuilding : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;
    // Troops per building and turns a task lasts, by the attitude (offence, defence, balanced).
    static int Limit(int attitude);
    static int Duration(int attitude);

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;

private:
    // Own troops with a task 12 on the building (this one included when it has one).
    int CountApproaching(int buildingPlusOne) const;
    int Turn() const;
    // A building found by the search that the troop would set out for: not its present
    // target, held weakly by its own side and with room for one more troop.
    bool Wants(const HexSearchHit& hit, const QMRCThinkTask& present, int group) const;
};

// A troop aboard may leave its carrier; an aircraft only when its carrier has been hit since
// it boarded and an enemy that can hit the carrier is within 8 hexes of it.
bool MayLeaveCarrier(const QMRCThinkWorld& world, int country, int troop);
// Scouts, early warning aircraft and patrols watch from a distance rather than close in.
bool IsObserverClass(int unitClass);
