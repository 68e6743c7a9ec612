// The action kinds that move infantry by transport: kind 3 carries an infantry troop to a
// building it is to capture and drops it near there; kind 4 keeps a combat troop with an
// infantry troop. The infantry's own side of a ferry ride is kind 2's task 4
// (QMRCThinkActions.cpp): it boards the ferry and leaves it at the drop hex.
#pragma once
#include "game/ai/QMRCThinkProcAction.h"

// Kind 3.
class QMRCThinkActionFerryInfantry : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;

private:
    bool IsPassengerAboard(int passenger) const;
    // A building still to be taken, nearest first, with a drop hex the transport reaches and
    // the passenger can walk to it from; its passenger task is written and the drop hex is
    // the new drop centre. -1 when none has one.
    int ChooseBuilding(int passenger, const TroopWeapon& transport, HexPos& dropCentre);
};

// Kind 4.
class QMRCThinkActionEscortInfantry : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;

private:
    bool IsEscortable(int index) const;
};
