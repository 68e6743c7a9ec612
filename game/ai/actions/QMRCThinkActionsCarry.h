// The action kinds of sea and air transport: a transport chooses a landing hex (kind 25),
// troops board it (kind 26), it carries them there (kind 27) and stays while they get off
// before it returns to a base (kind 28). Passengers and transport agree through their tasks:
// the transport's task 22 (landing hex) or 26 (drop hex near a building), the passengers'
// task 23 naming the transport, the transport's task 31 once it has arrived.
#pragma once
#include <utility>
#include <vector>

#include "game/ai/actions/QMRCThinkActionsSupply.h"
#include "game/ai/QMRCThinkProcAction.h"

// Kind 25.
class QMRCThinkActionChooseLanding : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;

private:
    // The region terrain bits a landing hex of this transport must lie in; 0 none.
    int FacilityMask() const;
    bool atLanding_ = false;
};

// Kind 26.
class QMRCThinkActionBoardTransport : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;

private:
    bool IsCandidate(int index, int weaponClass, bool drops);
    // Whether the carrier's weapon has a slot that takes this troop even when empty: without
    // one it cannot load it. Kept by weapon for the plan.
    bool HasSlotFor(const TroopRecord& carrier);
    bool waiting_ = false;
    std::vector<std::pair<int, bool>> slotFor_;  // carrier weapon id, answer
};

// Kind 27.
class QMRCThinkActionCarryTroops : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    void Execute() override;

private:
    // An own troop waits to board this transport and has still to get aboard.
    bool PassengerStillComing() const;
};

// Kind 28.
class QMRCThinkActionReturnTransport : public QMRCThinkActionReturnToBase {
public:
    using QMRCThinkActionReturnToBase::QMRCThinkActionReturnToBase;

protected:
    bool PlanA() override;
    void Execute() override;

private:
    bool idle_ = false;
};

// Own troops other than `except` with a task 23 for the transport, of the unit class (UnitClassNone: any).
int CountBoardingTroops(const QMRCThinkWorld& world, int country, int transport, int unitClass, int except);
