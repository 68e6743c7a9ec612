// One entry of a doctrine row carried out for one troop: an action asks whether the troop
// can act, plans (PlanA keeps an earlier turn's task, PlanB chooses a new one) and executes.
// The base holds the shared operations: the common move-and-act executor, the attack
// planner and executor, and the counters over the troops' tasks. Every move or command goes
// through the rules as a user's does: move selection, the acting troop's move, the end of
// the computer action.
#pragma once
#include <cstdint>
#include <vector>

#include "game/ai/QMRCThinkContext.h"
#include "game/ai/QMRCThinkGoal.h"
#include "game/ai/QMRCThinkRanges.h"
#include "game/ai/QMRCThinkTask.h"
#include "game/rules/commands/CommandTarget.h"

class QMRCMoveRange;

// What a troop keeps off on its way (the executor's supply stop).
enum class QMRCSupplyStop { None, AwayFromBuilding, WithoutStock };

class QMRCThinkProcAction {
public:
    QMRCThinkProcAction(QMRCThinkContext& context, int country, int troop, int attitude);
    virtual ~QMRCThinkProcAction() = default;

    void SetRanges(QMRCThinkRanges* ranges) { ranges_ = ranges; }
    void SetMayDefer(bool may) { mayDefer_ = may; }
    // Plans and executes; answers whether the troop is finished.
    bool Run();

    // The return-base state of an aircraft about to act (0 no aircraft or no way to refuel).
    // The fuel range is asked for only for aircraft.
    static int ComputeReturnBaseState(QMRCThinkWorld& world, int country, int troop, QMRCThinkRanges& ranges);

protected:
    virtual bool CanAct();
    virtual bool PlanA() { return false; }
    virtual bool PlanB() { return false; }
    virtual void Execute() {}

    // ---- Shared operations ---------------------------------------------------------------
    // Moves toward the hex and, on arrival, gives the goal's command with the target; the
    // target names what the command works on, as the map's target click names it.
    void MoveAndAct(HexPos to, QMRCThinkGoal goal, const CommandTarget& target = CommandTarget::None());
    QMRCSupplyStop SupplyStopFor(QMRCThinkGoal goal) const;
    // A ship stored in a harbour whose every way out is closed by sea mines it knows of and
    // cannot sweep stays in port.
    bool IsPortBlocked();
    // The command given on arrival for a goal: the troop stands on the hex, at its given
    // target or not.
    CommandKind CommandForGoal(QMRCThinkGoal goal, int column, int row, bool atTarget) const;
    // Whether the command surely ends the troop's action (marked acted or gone), so that its
    // ranges need not outlive it.
    bool EndsWithWalk(CommandKind command);
    bool ChooseAttackTarget(int& side, int& troop, int& column, int& row, int& slot);
    // Attacks the target the planner chooses; false, with nothing done, when there is none.
    bool AttackBestTarget();
    // Moves toward the hex of the troop's task with the goal.
    void MoveToTaskHex(QMRCThinkGoal goal);
    bool ExecuteAttack(int side, int troop, int column, int row, int slot);
    // The range an attack's move walks: the planning range when it reaches the firing hex,
    // else the free range.
    QMRCMoveRange& AttackRange(HexPos firing);
    // With indirect fire at hexes allowed, an area weapon fires at the point next to (or on)
    // the target where it hits the most hostile troops it can harm; false when there is none.
    bool AttackGroundPoint(int side, int troop, int column, int row, int slot);
    // The point of that attack: the target's hex or a neighbour, 2 to the armament's range
    // from the firing hex, with the best score above 0 (with friendly fire on, none next to a
    // friend); (-1, -1) none.
    HexPos ChooseGroundPoint(int side, int troop, HexPos firing, int slot);
    // The hostile troops of the classes in the mask on and around a ground point, the point's
    // own counting twice; 0 when the point itself holds a troop the fire would not count.
    int ScoreGroundPoint(int column, int row, int classMask) const;
    int ScoreAttack(int side, int troop, int distance, bool moving, int& slot);
    int GetTargetIsolation(int column, int row) const;
    // What an enemy troop that can capture is worth on top of its score: most on a building
    // it could take (a capital above all), less when such a building lies within its move.
    int CaptureThreatBonus(int side, int troop) const;
    bool IsFiringHexSafe(int column, int row);
    // Whether a torpedo fired from the hex runs through water to the target within its range.
    bool TorpedoReaches(HexPos from, HexPos target, int range);
    // The hex becomes the last route hex within the move points and the permitted area;
    // (-1, -1) when the route's first hex is not permitted.
    void ClipRouteToMovePoints(const QMRCMoveRange& range, int movePoints, int& column, int& row) const;
    bool CanReturnToBase(int column, int row, int fuelLeft);
    // Moves an own troop that stands in the way (stored in its building, or to the nearest
    // safe hex); answers whether it acted. A done troop, or one holding a building still to
    // be won, stays.
    bool MakeRoom(int troop);
    // Makes room on the hex's layer when an own troop stands there; the planning range is
    // then built anew.
    bool MakeRoomAt(HexPos hex, int layer);
    // The hostile countries that take part, else the pact partners, in a shuffled order.
    void ListEnemyCountries(std::vector<int>& list);
    // Whether another troop of the country than this one has a task of the kind and key.
    bool OtherTroopHasTask(QMRCThinkTaskKind kind, int key) const;
    bool IsBuildingTargetAllowed(int buildingPlusOne) const;
    void RebuildPlanningRange();
    // Whether the terrain alone, with no troop or closed border in the way, makes the hex cost
    // more than the bound from the start for the movement type: no movement range then gives
    // it a cost within the bound, which a range could tell only by going that far.
    bool TerrainPutsBeyond(HexPos start, int moveType, HexPos hex, int bound);
    // Writes task 26: a drop hex near a distant neutral, own or allied building, or else one
    // far out within half the fuel, or at worst the troop's own hex.
    void PlanDistantBuildingTarget();

    TroopRecord* Self() const { return world_.Troop(country_, troop_); }
    const WeaponRecord* Weapon() const;
    int MovePoints() const;

    QMRCThinkContext& context_;
    QMRCThinkWorld& world_;
    int country_;
    int troop_;
    int attitude_;
    bool delegated_;
    bool finished_ = false;
    bool mayDefer_ = true;
    QMRCMoveRange& Planning() { return ranges_->Planning(); }
    QMRCMoveRange& Free() { return ranges_->Free(); }
    QMRCMoveRange& Fuel() { return ranges_->Fuel(); }
    QMRCThinkRanges* ranges_ = nullptr;
};

// The action of a kind number; null for a kind without one (34, and any below 1 or above
// 45), which the runner counts as not finishing the troop.
QMRCThinkProcAction* CreateThinkAction(int kind, QMRCThinkContext& context, int country, int troop, int attitude);
// Whether a kind has an action class.
bool HasThinkAction(int kind);
