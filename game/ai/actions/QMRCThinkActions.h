// Action kinds of the computer player. Each is a small class on the action protocol; the factory
// (CreateThinkAction) maps a doctrine entry's kind number to its class.
#pragma once
#include <vector>

#include "game/ai/QMRCThinkProcAction.h"

struct QMRCScanItem;

// Kind 2: an infantry troop captures a building, chosen by value nearby or block by block.
class QMRCThinkActionCapture : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;

private:
    int WalkingTurns(int cost) const;
    // Task 4: the ferry is still there to take it, or it is aboard and the building is
    // still to be taken.
    bool KeepFerryRide(const QMRCThinkTask& task);
    // Task 3: when its ferry would bring it there in fewer turns than walking, it rides.
    void SwitchToFerryWhenFaster(const QMRCThinkTask& task);
    // The transport that has this troop as its passenger; -1 none.
    int PassengerFerry() const;
    // The ferry a new plan may count on (its transport, else the low-flying or ground carrier
    // it rides), with the ferry's range computed into `ride`; -1 when none can take it now.
    int ChooseFerry(QMRCMoveRange& ride);
    // The ferry stands within this turn's reach and can take the troop aboard now.
    bool CanBoardNow(int ferry);
    void ComputeRide(QMRCMoveRange& ride, int ferry);
    int RidingTurns(const QMRCMoveRange& ride, int ferry, int column, int row) const;
    void WriteRide(int ferry, int buildingPlusOne);
    void WriteCapture(int column, int row, int buildingPlusOne);
    // Among a block's buildings, the one a capture on foot takes: the first in the order of
    // their scores (cost and walking turns) that no other troop is after and that may be
    // targeted; -1 none. Reorders the items.
    int FirstWalkingCapture(std::vector<QMRCScanItem>& items);
    // Whether another troop is after the building: OtherTroopHasTask's answer, read from the
    // keys gathered once per plan (no task changes while a plan is made).
    bool TakenByOther(int buildingPlusOne) const;
    // A block none of whose hexes the troop's planning range can reach (a step costs at least
    // 1): no capture on foot is found there.
    bool BlockOutOfWalkingReach(int bx, int by);

    std::vector<int> takenKeys_;  // sorted
    // FirstWalkingCapture's lists, kept from one block to the next.
    std::vector<char> beyond_;
    std::vector<HexPos> asked_;
    std::vector<size_t> askedAt_;
    // The plan has asked the planning range about the buildings on foot: it has gone as far
    // as the terrain bounds would spare it, which are then no longer looked up.
    bool rangeAsked_ = false;
};

// Kind 7: a troop with a stored auto-move order walks it.
class QMRCThinkActionAutoMove : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    void Execute() override;
};

// Kind 9: attack the best target in reach.
class QMRCThinkActionAttack : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanB() override { return ChooseAttackTarget(side_, target_, column_, row_, slot_); }
    void Execute() override { ExecuteAttack(side_, target_, column_, row_, slot_); }

private:
    int side_ = 0, target_ = 0, column_ = -1, row_ = -1, slot_ = -1;
};

// Kind 12: advance on an enemy building, or toward the nearest enemy capital.
class QMRCThinkActionAdvance : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanB() override;
    void Execute() override { MoveAndAct(HexPos{column_, row_}, goal_); }

protected:
    // A hex along the route to the target within this turn's reach, picked at random among
    // the free hexes there; with a reference country only when nearer its capital.
    HexPos PickHexAlongRoute(const QMRCMoveRange& range, HexPos target, int referenceCountry);
    // The same along a route already traced in the range.
    HexPos PickHexAlongRoute(const QMRCMoveRange& range, const std::vector<HexPos>& route, int referenceCountry);

private:
    // The troop stands on a building marked as a victory point that its side does not hold.
    bool HoldsVictoryPoint(HexPos here) const;
    // The target of the advance: an enemy building, a hex toward an enemy capital, or one
    // nearer the target country's capital.
    bool PlanTarget();
    // A troop aboard a carrier short of fuel jumps from a high flyer or gets off a low one.
    bool PlanLeaveCarrier();
    int column_ = -1, row_ = -1;
    QMRCThinkGoal goal_ = kGoalMoveSupplyStop;
};

// Kind 13: a ship heads for an enemy (or own) harbour or for shallows its country can reach
// from its capital, or else toward the hexes nearest the enemy's capital.
class QMRCThinkActionNavalAdvance : public QMRCThinkActionAdvance {
public:
    using QMRCThinkActionAdvance::QMRCThinkActionAdvance;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;

private:
    HexPos ChooseTarget(int enemy);
};

// Kind 23: a troop with the capture ability takes the nearest building within this turn.
class QMRCThinkActionCaptureInReach : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanB() override;
    void Execute() override;

private:
    int column_ = -1, row_ = -1;
};

// The deferred re-run: replays a move the executor deferred, without deferring again.
class QMRCThinkActionDeferred : public QMRCThinkProcAction {
public:
    QMRCThinkActionDeferred(QMRCThinkContext& context, int country, int troop, int attitude,
                            const QMRCDeferredAction& entry)
        : QMRCThinkProcAction(context, country, troop, attitude), entry_(entry) {
        SetMayDefer(false);
    }

protected:
    bool PlanB() override { return true; }
    void Execute() override { MoveAndAct(entry_.to, entry_.goal, entry_.target); }

private:
    QMRCDeferredAction entry_;
};
