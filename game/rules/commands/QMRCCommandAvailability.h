// The 25 command kinds a troop may be given and which of them it may give now, for a
// command hex and whether it moves there first. The answer for all kinds is a CommandMask:
// bit k set when kind k is available. Kind 26 means no command.
#pragma once
#include <cstdint>

#include "game/rules/commands/CommandKind.h"
#include "game/rules/commands/QMRCCommandTargets.h"

typedef uint32_t CommandMask;

inline CommandMask CommandMaskOf(CommandKind kind) { return CommandMask(1) << kind; }

class QMRCCommandAvailability {
public:
    QMRCCommandAvailability(QMRCCombatValues& values, int phase) : values_(values), targets_(values), phase_(phase) {}

    // The phase of play the checks run in (troops act only in the action phase).
    void SetPhase(int phase) { phase_ = phase; }

    bool CanTroopAct(int country, int index, bool evenIfActed) const;
    bool CanDoCommand(int country, int index, int column, int row, CommandKind kind, bool moving) const;
    CommandMask GetCommandMask(int country, int index, int column, int row, bool moving) const;
    CommandMask GetCommandMaskInPlace(int country, int index, int column, int row) const;
    bool CanDropFromCarrier(int country, int index) const;

    // The command button's tooltip of a kind ("" outside 1-25).
    static const char* GetCommandName(CommandKind kind);

private:
    bool Refused(int country, int index, int column, int row) const;  // another visible troop holds the layer
    bool RefusedAtTroop(int country, int index) const;
    bool EnemyShares(int country, int index) const;
    bool CanEnterHex(int code, int index, int column, int row) const;

    bool CanAttack(int c, int i, int column, int row, bool moving) const;
    bool CanFire(int c, int i, bool moving) const;
    bool CanOccupy(int c, int i, int column, int row) const;
    bool CanDestroy(int c, int i, int column, int row, bool moving) const;
    bool CanMerge(int c, int i, int column, int row) const;
    bool CanSplit(int c, int i, int column, int row) const;
    bool CanStoreInBuilding(int c, int i, int column, int row) const;
    bool CanLoadOntoCarrier(int c, int i, int column, int row) const;
    bool CanBuildRoad(int c, int i, int column, int row) const;
    bool CanSupply(int c, int i) const;
    bool CanDisband(int c, int i) const;
    bool CanClearMines(int c, int i, int column, int row, bool sea) const;

    QMRCCombatValues& values_;
    QMRCCommandTargets targets_;
    int phase_;
};
