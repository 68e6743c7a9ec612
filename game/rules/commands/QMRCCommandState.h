// What one action on the map keeps while it runs: the acting unit, the command kind, what
// the action changed, the combat in progress and the surprises of the walk. The game state
// holds one; the commands, the combat and the removals read and write it.
#pragma once
#include <cstdint>
#include <vector>

#include "game/rules/combat/QMRCAttackRequests.h"
#include "game/rules/combat/QMRCCombatantPair.h"
#include "game/rules/commands/CommandKind.h"
#include "gamedata/HexGeometry.h"

// Where the computer's move may end on its way (each new move selection starts anywhere): a
// troop with supplies away from a building does not stop beside an own troop it could
// supply, one without supplies not beside an own troop that could supply it.
enum class MoveStopMode : uint8_t { Anywhere = 0, NotBesideServed = 3, NotBesideServer = 4 };

class QMRCMoveRange;

struct QMRCCommandState {
    int actingCountry = 0;      // 0-7, or 200 for a building launching a missile
    int actingIndex = 0;
    bool actingUnitSet = false;
    CommandKind commandKind = kCommandNoCommand;
    uint16_t attackedCountries = 0;
    uint8_t lastAttacker = 255;
    uint8_t changeFlags = 0;    // ChangeFlag bits
    uint8_t battleResultsChanged = 0;
    uint8_t battleByMessage = 0;
    uint8_t supplyLinesChanged = 0;
    uint8_t levelChanged = 0;
    int selectedSlot = -1;      // the weapon chosen in the selection dialog
    MoveStopMode moveStopMode = MoveStopMode::Anywhere;
    // The computer's planned range for its move (its units, zones of control, known mines
    // and permitted hexes): the move walks the route of that range. Owned by the caller and
    // read only until the move has traced its route; null for every other selection.
    const QMRCMoveRange* moveRange = nullptr;

    // The combat of the moment.
    QMRCCombatantPair pair;
    uint8_t criticalHit[2] = {};
    QMRCAttackRequests attack;  // shared with the window threads
    uint16_t friendlyKillMask = 0;
    uint8_t destroyerOfActing = 255;

    // Surprises of the walk.
    bool interceptionStop = false;
    int interceptionStopColumn = -1, interceptionStopRow = -1;
    bool ambush = false;
    bool ambushOfSplit = false;
    int ambusherCountry = -1, ambusherIndex = -1;
    std::vector<uint32_t> interceptorsUsed;  // (index << 16) | side code

    // Selection and route of the user's command.
    struct Waypoint {
        int column, row;
        int16_t cumulativeCost;
        int16_t routeCount;  // route hexes before it
    };
    int movePoints = 0;
    int fuelPoints = 0;
    std::vector<HexPos> routeHexes;
    std::vector<Waypoint> waypoints;
    std::vector<int> selection;  // troops of the acting country picked for an auto-move order
    uint8_t autoMoveSelectionMode = 0;
    int autoMoveStep = 0;  // while the mode is on: 0 picking troops, 1 choosing their destination

    // Registers of the removals.
    uint16_t lostTransport[8] = {};
    uint8_t delivering = 0;     // 1 while a delivered transport troop is removed

    // The first step of every selection of an acting unit (a troop, a missile or a missile
    // base): the command it starts with, and nothing attacked, changed or intercepted yet, so
    // that no action inherits what the one before it did. How the new action's battles are
    // shown (battleByMessage) is each selection's own choice, made after this.
    void ResetForNewAction(CommandKind kind) {
        commandKind = kind;
        moveRange = nullptr;
        attackedCountries = 0;
        changeFlags = 0;
        battleResultsChanged = 0;
        lastAttacker = 255;
        interceptorsUsed.clear();
    }
};
