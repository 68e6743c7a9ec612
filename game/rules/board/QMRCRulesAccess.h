// The reads of the game that the movement, search, fog-of-war and supply rules share,
// gathered in one place so that those rules read as rules. Positions off the map, numbers
// outside the tables and unknown weapons answer nothing.
#pragma once
#include "gamedata/RuleSwitchId.h"
#include <cstdint>
#include <vector>

#include "game/rules/board/QMRCRulesContext.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/MapCellRecord.h"
#include "gamedata/TroopWeapon.h"

class QMRCCountryMaskLayers;

namespace rules {

const int kLandTypeHqBuilding = 31;
const int kLandTypeTempBridge = 53;
const int kLandKindCapital = 12;
const int kLandKindDam = 25;
const int kLandKindTunnel = 26;
const int kOpenTerrainKinds = 11;  // kinds below are open terrain, which roads speed up

// The movement cost of open land `landCost` with a road of `roadCost` on it (0: no road).
int WithRoad(int landCost, int roadCost);

int MapWidth(const QMRCRulesContext& game);
int MapHeight(const QMRCRulesContext& game);
bool IsOnMap(const QMRCRulesContext& game, int column, int row);
const MapCellRecord* Cell(const QMRCRulesContext& game, int column, int row);
HexOccupancyRecord* Occupancy(QMRCRulesContext& game, int column, int row);

bool RuleOn(const QMRCRulesContext& game, RuleSwitchId ruleSwitch);
bool IsAllied(const QMRCRulesContext& game, int a, int b);
bool IsHostile(const QMRCRulesContext& game, int a, int b);
bool TakesPart(const QMRCRulesContext& game, int country);
int CurrentSide(const QMRCRulesContext& game);  // whose turn it is; 9 between turns
int Random(const QMRCRulesContext& game, int lo, int hi);
// Sides 0-8 that a side counts as itself or an ally.
uint16_t AllyMask(const QMRCRulesContext& game, int side);

// Terrain.
bool Land(const QMRCRulesContext& game, int landType, LandTraits& out);
int EffectiveLandType(const QMRCRulesContext& game, int column, int row);
int LandKindAt(const QMRCRulesContext& game, int column, int row);  // -1 unknown
int LandFlagsAt(const QMRCRulesContext& game, int column, int row);
// Entry cost of the hex for the movement type, with roads; 0 impassable.
int MoveCost(const QMRCRulesContext& game, int column, int row, int moveType);
// The entry costs of the terrain types for one movement type, each read once, when a hex of
// that type is first asked about.
class MoveCostTable {
public:
    MoveCostTable(const QMRCRulesContext& game, int moveType);
    int At(int column, int row) const;
    // The cost of a cell already at hand. Inline, as a movement range asks it for every hex it
    // sets up: a cell without a river is of its own land type.
    int At(const MapCellRecord& cell) const {
        if (cell.HasRiver()) return AtRiver(cell);
        const int type = cell.landType;
        if (cost_[type] < 0) Look(type);
        return cell.HasRoad() ? withRoad_[type] : cost_[type];
    }

private:
    void Look(int type) const;
    int AtRiver(const MapCellRecord& cell) const;

    const QMRCRulesContext& game_;
    int moveType_;
    mutable int16_t cost_[256];      // -1 not read yet
    mutable int16_t withRoad_[256];  // with a road on it: open terrain is sped up
    int roadCost_ = 0;
};
LandSearchValues LandSearch(const QMRCRulesContext& game, int landType);

// Troops: side code 0-8, or 100 + country for the missile table.
inline TroopRecord* Troop(const QMRCRulesContext& game, int code, int index) {
    return game.map.troops.GetTroop(code, index);
}
int TroopSlotCount(const QMRCRulesContext& game, int code);
bool WeaponOf(const QMRCRulesContext& game, const TroopRecord& troop, TroopWeapon& out);
bool Weapon(const QMRCRulesContext& game, int weaponId, TroopWeapon& out);
WeaponSearchValues WeaponSearch(const QMRCRulesContext& game, int weaponId);
int TroopLayer(const QMRCRulesContext& game, const TroopRecord& troop);  // -1 without a weapon
int MoveGroupOf(int moveType);
int TargetClassOf(const TroopWeapon& weapon);
int SightRange(const QMRCRulesContext& game, int code, int index, int layer);
bool CanAttackClass(const QMRCRulesContext& game, int code, int index, int targetClass);
// Longest range among the non-missile slots with ammunition that hit the class.
int BestRangeAgainst(const QMRCRulesContext& game, int code, int index, int targetClass);
int TroopMovePoints(const QMRCRulesContext& game, int code, int index);

// The troops standing in a hex's stack slots, in slot order.
struct HexTroopRef {
    int code;   // 0-8, or 100 + country for a missile
    int index;
    int owner;  // 0-8
};
int ListHexTroops(const QMRCRulesContext& game, int column, int row, std::vector<HexTroopRef>& out);
// The same held in place, for the searches that list the troops of every hex they visit.
struct HexTroopRefs {
    HexTroopRef at[kHexStackSlots];
    int count = 0;
    const HexTroopRef* begin() const { return at; }
    const HexTroopRef* end() const { return at + count; }
};
// Replaces what `out` held with the hex's troops; their count.
int ListHexTroops(const QMRCRulesContext& game, int column, int row, HexTroopRefs& out);
// The troop of a stack slot (with stacking off every slot means the hex's one troop).
bool HexTroopInSlot(const QMRCRulesContext& game, int column, int row, int slot, HexTroopRef& out);

// Buildings and bridges.
int BuildingCount(const QMRCRulesContext& game);
BuildingRecord* Building(const QMRCRulesContext& game, int index);
int HexBuildingIndex(const QMRCRulesContext& game, int column, int row);  // -1 none
int ChangeMarkerCount(const QMRCRulesContext& game);
bool ChangeMarkerHex(const QMRCRulesContext& game, int index, int& column, int& row);
int ChangeMarkerDurabilityAt(const QMRCRulesContext& game, int column, int row);  // -1 none
bool CanCrossSide(const QMRCRulesContext& game, int column, int row, int side);
int ClosedBorderSides(const QMRCRulesContext& game, int column, int row);  // bit d: own border across d closed
int BuildingSideMask(const QMRCRulesContext& game, const BuildingRecord& building);
int HexBridgeSideMask(const QMRCRulesContext& game, int column, int row);
int HexRoadLinks(const QMRCRulesContext& game, int column, int row);
bool HexHasObjectiveLabel(const QMRCRulesContext& game, int column, int row);

// Whether a ground troop could open an attack on the hex: not water or land type 0, and,
// when troops are checked, no visible troop holds the ground slot (with stacking off only
// a ground troop closes it).
bool IsHexOpenInLayer3(const QMRCRulesContext& game, int country, int column, int row, bool checkTroops);
// The computer player's two fixed tables of terrain types.
bool HexInLandTableA(const QMRCRulesContext& game, int column, int row);
bool HexInLandTableB(const QMRCRulesContext& game, int column, int row);

// A temporary bridge may be laid on the hex: its land allows it and every troop there
// could stand on a bridge.
bool CanBridgeHex(const QMRCRulesContext& game, int column, int row);
// Two troops of one country, weapon and mode that can become one.
bool CanMergeTroops(const QMRCRulesContext& game, int countryA, int troopA, int countryB, int troopB);

// Where a troop may stop on a hex held by a friend.
bool CanLoadOntoCarrier(const QMRCRulesContext& game, int country, int index, int column, int row);
bool CanStoreInBuilding(const QMRCRulesContext& game, int country, int index, int column, int row);

// Countries.
QMRCCountryMaskLayers& SearchMap(const QMRCRulesContext& game);
uint16_t* HexMark(const QMRCRulesContext& game, int column, int row);
// The stored headquarters hex, when it holds the country's own headquarters building.
bool GetHqHex(const QMRCRulesContext& game, int country, int& column, int& row);
int TargetCountryOf(const QMRCRulesContext& game, int country);
int LargeCityLandType(const QMRCRulesContext& game);
// Cost from the country's headquarters hex under the move type; -1 unreachable.
int DistanceFromCapital(const QMRCRulesContext& game, int country, int moveType, int column, int row);

}  // namespace rules
