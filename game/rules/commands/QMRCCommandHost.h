// What the commands and the combat ask of the rest of the game beyond the map and the troop
// rules: the board, the country records they change, fog of war, the options, the action
// history, the notices and the displays. The game state answers; tests answer with small
// fixtures. Displays are called in the rules' order, on the thread that runs the command.
#pragma once
#include <cstdint>
#include <vector>

#include "game/rules/combat/QMRCCombatQueries.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/QMRCBoardQueries.h"
#include "game/rules/services/QMRCWindowServices.h"

class QMRCDetectionLayers;

struct QMRCCombatantPair;

// Options of the settings file that the commands read.
enum CommandOption {
    kOptionSelArms,
    kOptionFightOfAll,
    kOptionShowFight,
    kOptionFightOnReal,
    kOptionMapOnBombAnim,
    kOptionMovingFight,
    kOptionShowSwerve,
    kOptionPlaySE,
    kOptionAskIntercept,
    kOptionShowBuildDialog,
    kOptionTroopMoveAnim,
};

// Attack selection dialog modes.
enum { kSelectFromMap = 0, kSelectInterception = 1, kSelectAttack = 2, kSelectCounter = 3 };

class QMRCCommandHost : public QMRCCombatQueries {
public:
    virtual ~QMRCCommandHost() = default;

    // ---- Game ---------------------------------------------------------------------------
    // Rule switches, relations, country records, the users' countries and where the turn
    // stands, read only.
    virtual const QMRCBoardQueries& Board() const = 0;
    // The record the rules change (losses, captures, alliances and pacts broken).
    virtual CountryRecord& WritableCountry(int country) = 0;
    virtual uint8_t& CivilianAllianceMask() = 0;
    // Bit c: country c is defeated when it holds no intact capital (the victory check's mask).
    virtual uint8_t& CapitalDefeatMask() = 0;
    virtual int GetOption(CommandOption option) const = 0;

    // ---- Fog of war and searches (besides the combat's own: QMRCCombatQueries) -----------
    // The interceptor search around a mover's hex: enemy troops whose interception zone
    // covers it, packed (index << 16) | side code, in the search's order; `used` are skipped.
    virtual void SearchInterceptors(int country, int targetClass, int altitude, int column, int row,
                                    const std::vector<uint32_t>& used, std::vector<uint32_t>& out) {
        (void)country, (void)targetClass, (void)altitude, (void)column, (void)row, (void)used, (void)out;
    }
    // The detection layers of the fog of war (null: nothing detected).
    virtual const QMRCDetectionLayers* GetDetectionLayers() const { return nullptr; }
    // The troop paints its search area from where it stands now.
    virtual void PaintTroopSearchArea(int code, int index) { (void)code, (void)index; }
    // The same, one step of a walk on from where it was painted last.
    virtual void PaintTroopSearchStep(int code, int index, const HexPos& from) {
        (void)from;
        PaintTroopSearchArea(code, index);
    }
    // The hex counts as searched by the country in every layer.
    virtual void PaintSearchedHex(int country, int column, int row) { (void)country, (void)column, (void)row; }
    // The current range's cost to the hex plus the last waypoint's cumulative cost.
    virtual int GetRouteCost(int column, int row) const { (void)column, (void)row; return 0; }
    // The game progress thread waits for the user's command.
    virtual bool IsWaitingForUser() const { return false; }
    // The searches behind some command checks (false: nothing found).
    virtual bool FindAttackTarget(int country, int index, int column, int row, bool moving) const {
        (void)country, (void)index, (void)column, (void)row, (void)moving;
        return false;
    }
    virtual bool FindMissileTarget(int country, int index, int missileWeapon, int column, int row) const {
        (void)country, (void)index, (void)missileWeapon, (void)column, (void)row;
        return false;
    }
    virtual bool FindFireHex(int country, int index, int column, int row) const {
        (void)country, (void)index, (void)column, (void)row;
        return false;
    }
    // A hex within the radius of the command hex that is open in the ground layer for the country.
    virtual bool FindOpenGroundHex(int country, int column, int row, int radius) const {
        (void)country, (void)column, (void)row, (void)radius;
        return false;
    }
    virtual bool CanMergeTroops(int country, int index, int otherCountry, int otherIndex) const {
        (void)country, (void)index, (void)otherCountry, (void)otherIndex;
        return false;
    }
    // A neighbour can supply the troop (fuel, or combat ammunition).
    virtual bool HasAdjacentSupplier(int country, int index) const { (void)country, (void)index; return false; }
    // Troops of other countries not allied with the country within the radius (the enemy
    // troop search).
    virtual void ListEnemyTroops(int country, int column, int row, int radius, std::vector<HexPos>& hexes,
                                 std::vector<int>& codes, std::vector<int>& indexes) const {
        (void)country, (void)column, (void)row, (void)radius, (void)hexes, (void)codes, (void)indexes;
    }
    // The supply cost of switching the troop to a weapon mode.
    virtual int GetModeSupplyCost(int country, int index, int mode) const {
        (void)country, (void)index, (void)mode;
        return 0;
    }
    // The transport test of the victory check for the acting country.
    virtual bool PassesTransportTest(int country) const { (void)country; return true; }
    // A transport troop of the side (0-8) reached its goal with that many live members.
    virtual void AddDeliveredMembers(int side, int members) { (void)side, (void)members; }
    // Move points of the acting range (0 without one).
    virtual int GetActingMovePoints() const { return 0; }
    // The route to the hex through the waypoints; false when there is none.
    virtual bool BuildWaypointRoute(std::vector<HexPos>& route, int column, int row) const {
        (void)route, (void)column, (void)row;
        return false;
    }
    // The route of a mover from its hex toward a hex, each step with its cumulative cost
    // (a range built at the mover's hex for its movement type and altitude, with the move
    // points given); false when there is none.
    struct RouteStep {
        HexPos hex;
        int cost;
    };
    virtual bool TraceRoute(int code, int index, int column, int row, int movePoints,
                            std::vector<RouteStep>& route) const {
        (void)code, (void)index, (void)column, (void)row, (void)movePoints, (void)route;
        return false;
    }
    // A missile's flight step toward a hex: with a range built at its hex for its movement type
    // and altitude with its fuel, the reach hex is the farthest hex of the route to the target
    // within the move points; the stop is the first free hex found round it within the move
    // points (QMRCFreeHexInRangeSearch). The route to the stop, each step with its cumulative
    // cost; false when there is none.
    virtual bool TraceMissileFlight(int code, int index, int column, int row, int movePoints,
                                    std::vector<RouteStep>& route) const {
        (void)code, (void)index, (void)column, (void)row, (void)movePoints, (void)route;
        return false;
    }
    // Ends a missile's action and waits for the displays (the game thread's after-command step).
    virtual void EndActionAndWait() {}
    // The displays after an action of the computer player or a missile; on the game thread
    // the call waits until the map view has redrawn.
    virtual void RefreshAfterAction(bool gauge, bool battleResults) {
        Windows().RefreshAfterAction(gauge, battleResults, nullptr);
    }
    virtual void UpdateSearchAreas() {}
    // What every side sees anew for the current country's view (after a jamming).
    virtual void UpdateFogOfWar() {}
    virtual void UpdateSupplyLines() {}
    virtual void CheckVictory(int withNotices) { (void)withNotices; }

    // ---- Capitals and statistics --------------------------------------------------------
    virtual bool GetCapitalHex(int country, int& column, int& row) const = 0;
    virtual int GetCityLandType() const = 0;  // the land type registered for land kind 13
    virtual int GetRuinedPillboxLandType() const { return 0; }  // what a destroyed pillbox leaves
    virtual void UpdateStatsBuildingOwner(int formerOwnerPlusOne, int newOwnerPlusOne,
                                          int landType, bool withIncome) {
        (void)formerOwnerPlusOne, (void)newOwnerPlusOne, (void)landType, (void)withIncome;
    }

    // An intact building's income joins (true) or leaves its owner's statistics.
    virtual void UpdateStatsBuildingIncome(int ownerPlusOne, int landType, bool joins) {
        (void)ownerPlusOne, (void)landType, (void)joins;
    }
    // A building paints its search area for its (new) owner.
    virtual void PaintBuildingSearchArea(int building) { (void)building; }

    // ---- Action history -----------------------------------------------------------------
    virtual void AddBattle(const QMRCCombatantPair& pair, bool oneWay, bool misfire) {
        (void)pair, (void)oneWay, (void)misfire;
    }
    virtual void AddGroundAttack(const QMRCCombatantPair& pair, bool misfire) { (void)pair, (void)misfire; }
    virtual void AddMissileHit(const QMRCCombatantPair& pair) { (void)pair; }
    virtual void AddMineHit(int country, int index, int column, int row, bool sea, int membersBefore,
                            int membersAfter, int strengthBefore, int strengthAfter) {
        (void)country, (void)index, (void)column, (void)row, (void)sea, (void)membersBefore,
            (void)membersAfter, (void)strengthBefore, (void)strengthAfter;
    }
    virtual void AddTroopEvent(int kind, int country, int index, int value) {
        (void)kind, (void)country, (void)index, (void)value;
    }
    // A building entry: kind 1 repair, 3 occupation, 12 destruction, 27 reinforcement; 9 a
    // pillbox and 10 a bridge built (values 0).
    virtual void AddBuildingEvent(int kind, int country, int index, int after, int before, int ownerPlusOne,
                                  int landType) {
        (void)kind, (void)country, (void)index, (void)after, (void)before, (void)ownerPlusOne, (void)landType;
    }
    // A missile launch: by troop (country, index) or by building (8, building index).
    virtual void AddMissileLaunch(int country, int index, int column, int row, int slot) {
        (void)country, (void)index, (void)column, (void)row, (void)slot;
    }
    virtual void AddMineRemoval(int country, int index, int column, int row, bool confirmed) {
        (void)country, (void)index, (void)column, (void)row, (void)confirmed;
    }
    virtual void AddSeaMineSweep(int country, int index, int column, int row, bool confirmed) {
        (void)country, (void)index, (void)column, (void)row, (void)confirmed;
    }

    // ---- Windows and the game's progress ----------------------------------------------
    // Every display, dialog, notice and effect goes through the window services.
    virtual QMRCWindowServices& Windows() = 0;
    // The game thread's stop flag when the command runs on that thread, whose requests to
    // the windows wait for their answer; null on the window thread, which cannot wait for
    // itself, and where no thread runs.
    virtual const std::atomic<bool>* GameThreadStop() const { return nullptr; }
    // The hex must be painted again (the game state's redraw grid); column -1: every hex.
    virtual void SetRedraw(int column, int row) = 0;
    // The game's progress (not windows): a fixture without a game is never over, every
    // country plays on and no thread waits.
    virtual bool IsGameOver() const { return false; }
    // Whether the side plays on: a country that dropped out does not; the civilian side
    // and numbers outside the countries always do.
    virtual bool IsSidePlayingOn(int side) const { (void)side; return true; }
    // A user's command ends the phase the game thread waits in.
    virtual void SignalPhaseEnd(int answer) { (void)answer; }
};
