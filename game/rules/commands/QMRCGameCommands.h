// The command and combat rules assembled on the game state for one game: the command state,
// combat values, attack sequence, interception, missiles, troop moves, selection, command
// availability and targets, all answering through the game state's command host. Also the
// stored auto-move orders and the missile phase and interception pass of the thread.
#pragma once
#include <memory>
#include <vector>

#include "game/rules/commands/QMRCAttackSequence.h"
#include "game/rules/combat/QMRCCombatValues.h"
#include "game/rules/commands/QMRCCommandAvailability.h"
#include "game/rules/commands/QMRCCommandSelection.h"
#include "game/rules/commands/QMRCCommandState.h"
#include "game/rules/commands/QMRCCommandTargets.h"
#include "game/rules/gamestate/QMRCGameStateCommandHost.h"
#include "game/rules/commands/QMRCInterception.h"
#include "game/rules/commands/QMRCMissiles.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/movement/QMRCMoveRangeActingRange.h"
#include "game/rules/commands/QMRCTroopMove.h"

class QMRCSupplySources;
class QMRCTroopResupply;

class QMRCGameCommands {
public:
    QMRCGameCommands(QMRCGameState& state, QMRCRulesContext& context, QMRCTurnState& turn);
    ~QMRCGameCommands();
    QMRCGameCommands(const QMRCGameCommands&) = delete;
    QMRCGameCommands& operator=(const QMRCGameCommands&) = delete;

    // The supply command's sources (building, carrier, supplying troop); null: it does nothing.
    void SetSupplySources(QMRCSupplySources* sources);

    QMRCGameStateCommandHost& Host() { return host_; }
    QMRCCommandState& State() { return commandState_; }
    QMRCCombatValues& Values() { return values_; }
    QMRCAttackSequence& Attack() { return attack_; }
    QMRCInterception& Interception() { return interception_; }
    QMRCMissiles& Missiles() { return missiles_; }
    QMRCTroopMove& Move() { return move_; }
    QMRCCommandSelection& Selection() { return selection_; }
    QMRCCommandTargets& Targets() { return targets_; }
    // The checks in the phase the game is in now.
    QMRCCommandAvailability& Availability();

    // The missile phase: every missile of the country in flight moves on and strikes when it
    // arrives; it stops once the game is over.
    void FlyMissiles(int country);
    // After the country's action phase: enemy interceptors attack its idle troops.
    void RunInterceptionPass(int country);

    // Every troop of the current country with a stored order that may act walks it; stops
    // once the game is over or the country dropped out.
    void RunAutoMoves();
    // The acting troop walks as far along its stored order as its move points carry it.
    void RunAutoMove();
    // The hexes the last auto-move walked (the map window draws them).
    int GetWaypointCount() const { return static_cast<int>(autoMovePath_.size()); }
    bool GetWaypoint(int i, int& column, int& row) const;

    // The after-command step of the auto-move and the computer player: no posted redraw of
    // the lists, and the thread is released only for a country's own troop.
    void EndTroopActionDirect();
    // The computer player's end of one troop action: every display refreshed, and the thread
    // waits until the map view has drawn it.
    void EndComputerAction() { selection_.EndComputerAction(); }
    // The end of a missile base's launch, the player's or the computer's.
    void EndBuildingAction() { selection_.EndBuildingAction(); }

private:
    // A troop target of the order that the troop may no longer follow.
    bool TargetIsLost(const TroopRecord& troop) const;

    QMRCGameState& state_;
    QMRCRulesContext& context_;
    QMRCTurnState& turn_;
    QMRCGameStateCommandHost host_;
    QMRCCommandState commandState_;
    QMRCCombatValues values_;
    QMRCAttackSequence attack_;
    QMRCInterception interception_;
    QMRCTroopMove move_;
    QMRCMissiles missiles_;
    QMRCMoveRange range_;
    QMRCMoveRangeActingRange actingRange_;
    QMRCCommandAvailability availability_;
    QMRCCommandSelection selection_;
    QMRCCommandTargets targets_;
    std::unique_ptr<QMRCTroopResupply> resupply_;
    std::vector<HexPos> autoMovePath_;
};
