// Which of the 25 command kinds a troop may give now, for a command hex and whether it
// moves there first: each kind's check, as the command table names it. The answer for all kinds is a CommandMask:
// bit k set when kind k is available. Kind 26 means no command.
#pragma once
#include <cstdint>

#include "game/rules/commands/CommandTable.h"
#include "game/rules/commands/QMRCCommandTargets.h"

typedef uint32_t CommandMask;

// Why a troop may not act now: it has acted, an enemy shares its hex (it is in a building or
// aboard a carrier there), or its carriers cannot set it down where they are.
enum class TroopActBlock { None, Acted, EnemyOnHex, HeldByCarrier };

inline CommandMask CommandMaskOf(CommandKind kind) { return CommandMask(1) << kind; }

class QMRCCommandAvailability {
public:
    QMRCCommandAvailability(QMRCCombatValues& values, int phase) : values_(values), targets_(values), phase_(phase) {}

    // The phase of play the checks run in (troops act only in the action phase).
    void SetPhase(int phase) { phase_ = phase; }

    bool CanTroopAct(int country, int index, bool evenIfActed) const;
    // The reason CanTroopAct (without evenIfActed) answers false; None when it answers true.
    TroopActBlock WhyTroopCannotAct(int country, int index) const;
    bool CanDoCommand(int country, int index, int column, int row, CommandKind kind, bool moving) const;
    CommandMask GetCommandMask(int country, int index, int column, int row, bool moving) const;
    CommandMask GetCommandMaskInPlace(int country, int index, int column, int row) const;
    bool CanDropFromCarrier(int country, int index) const;

    // The check of each kind, as the command table calls it (the troop exists).
    bool CanAttack(const CommandCheck& c) const;
    bool CanFire(const CommandCheck& c) const;
    bool CanOccupy(const CommandCheck& c) const;
    bool CanTransform(const CommandCheck& c) const;
    bool CanDestroy(const CommandCheck& c) const;
    bool CanMerge(const CommandCheck& c) const;
    bool CanSplit(const CommandCheck& c) const;
    bool CanStoreInBuilding(const CommandCheck& c) const;
    bool CanLoadOntoCarrier(const CommandCheck& c) const;
    bool CanExchangeArms(const CommandCheck& c) const;
    bool CanBridge(const CommandCheck& c) const;
    bool CanBuildPillbox(const CommandCheck& c) const;
    bool CanBuildRoad(const CommandCheck& c) const;
    bool CanSupply(const CommandCheck& c) const;
    bool CanDisband(const CommandCheck& c) const;
    bool CanTakeInCivilians(const CommandCheck& c) const;
    bool CanReleaseCivilians(const CommandCheck& c) const;
    bool CanSelfDestruct(const CommandCheck& c) const;
    bool CanClearMines(const CommandCheck& c, bool sea) const;
    bool CanEndAction(const CommandCheck& c) const;

    // What a check written in its command's row builds on (jamming, repair, reinforcement):
    // whether another visible troop holds the troop's layer at the command hex, the combat
    // values (troops, weapons, rule switches) and the target lists.
    bool Refused(const CommandCheck& c) const { return Refused(c.country, c.index, c.at.column, c.at.row); }
    QMRCCombatValues& Values() const { return values_; }
    const QMRCCommandTargets& Targets() const { return targets_; }

private:
    bool Refused(int country, int index, int column, int row) const;  // another visible troop holds the layer
    bool RefusedAtTroop(int country, int index) const;
    bool EnemyShares(int country, int index) const;
    bool CanEnterHex(int code, int index, int column, int row) const;

    QMRCCombatValues& values_;
    QMRCCommandTargets targets_;
    int phase_;
};
