// The acting unit and what a user's selection builds around it: the movement range and its
// painting on the hex mark layer, the planned route with its waypoints, the auto-move
// selection, and the step that tears it all down after a command.
#pragma once
#include "game/rules/movement/QMRCActingRange.h"
#include "game/rules/commands/QMRCCommandAvailability.h"
#include "game/rules/commands/QMRCCommandState.h"
#include "game/rules/commands/QMRCTroopMove.h"

// Hex mark bits.
enum HexMark : uint16_t {
    kMarkReachable = 0x0001,
    kMarkDanger = 0x0002,
    kMarkTroopTarget = 0x0004,   // a troop or hex the chosen command may hit
    kMarkFuelReach = 0x0008,
    kMarkSelected = 0x0010,
    kMarkRouteStart = 0x0020,    // also the troop moving along its route
    kMarkFlash = 0x0040,
    kMarkMovingMissile = 0x0080,
    kMarkTarget = 0x0100,
    kMarkRoute = 0x0200,
    kMarkPartner = 0x0400,       // a troop to merge with, repair or reinforce, a split hex
    kMarkCommandHex = 0x0800,    // a bridge, drop or launch hex
    kMarkMultiSelected = 0x2000,
    kMarkAutoLegEnd = 0x4000,
    kMarkAutoRoute = 0x8000,
    kMarkRangeBits = 0x000B,
    kMarkCommandTargetBits = kMarkTroopTarget | kMarkPartner | kMarkCommandHex,
    kMarksAfterTroop = 0xCF3F,
    kMarksAfterMissile = 0xCFBF,
};

class QMRCCommandSelection {
public:
    QMRCCommandSelection(QMRCCombatValues& values, QMRCCommandState& state, QMRCActingRange& range,
                         const QMRCCommandAvailability& availability)
        : values_(values), state_(state), range_(range), availability_(availability) {}

    // Mark layer.
    void SetHexMark(int column, int row, uint16_t bits);
    void ClearHexMark(int column, int row, uint16_t bits);
    void ClearHexMarks(uint16_t bits);
    void MarkTargetHex(int column, int row);
    uint16_t GetHexMark(int column, int row) const;

    void SelectTroop(int country, int index, bool takeFromSelection);
    void SetActingTroop(int country, int index);
    // The computer's selection: the troop acts with the range its plan was made in, whose
    // route its move then walks.
    void SetMoveSelection(int country, int index, const QMRCMoveRange& range);
    void RecomputeActingRange(int spent);
    int GetPathCostTo(int column, int row) const;
    void SetRouteTarget(int column, int row);
    // Appends the hex to the route as it is, without a range from it.
    void AddWaypoint(int column, int row);
    void ResetRoute();
    HexPos UndoWaypoint();
    // Stores the waypoints and the final target as the auto-move order of every selected troop.
    void SetAutoMoveRoute(bool targetIsTroop, int targetSide, int targetIndex);
    // Draws the acting troop's stored auto-move order: each leg's route 0x8000, its end 0x4000.
    void MarkFuelReach();

    void AddTroopSelection(int country, int index);
    void ClearTroopSelection();
    bool IsTroopInSelection(int index) const;
    bool IsActingOrSelected(int country, int index) const;

    // The step after a troop's command: victory, marks, search areas, refreshes; the turn is
    // released when the game is over or the acting country is out.
    void EndTroopAction();
    // The same step after a missile base's launch; a base belongs to no acting country, so
    // only the game's end releases the turn.
    void EndBuildingAction();
    // The step after an action of the auto-move or the computer player: the map view redraws,
    // and of the other windows only the gauge and the battle results are told (the lists and
    // the panel would flicker at every troop of a computer turn); only a country's own turn
    // is released.
    void EndActionDirect();
    // The step after one troop action of the computer player: every display the action may
    // have changed is refreshed, and the computer's thread waits until the map view has drawn
    // the action before its next troop acts; only a country's own turn is released.
    void EndComputerAction();

    // The route to the hex through the waypoints; false when the hex cannot be reached.
    bool BuildWaypointRoute(std::vector<HexPos>& route, int column, int row) const;
    // The map window's command on a hex: the route (or the hex alone when direct) is walked
    // and the command carried out.
    void ExecuteAlongWaypoints(QMRCTroopMove& move, HexPos at, CommandKind kind, const CommandTarget& target,
                               bool direct);
    // Marks the route from the route start to the hex for the map window.
    void PickWaypoint(int column, int row, bool direct);
    bool HasHexMarkB(int column, int row) const { return (GetHexMark(column, row) & kMarkRangeBits) != 0; }

private:
    // Closes an auto-move's or the computer's action: the turn is released when the game is
    // over or the acting country dropped out.
    void ReleaseAfterDirectAction();
    void EndAction(bool releaseWhenCountryOut);
    // Victory, the hex marks, the search areas and the supply lines after an action.
    void SettleAfterAction();
    TroopRecord* Acting() const;
    void RedrawRowsAround(int row);

    QMRCCombatValues& values_;
    QMRCCommandState& state_;
    QMRCActingRange& range_;
    const QMRCCommandAvailability& availability_;
};
