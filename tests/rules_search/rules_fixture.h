// A small game built by a test: a map painted from rows of characters, a few terrain
// types and weapons, countries, troops and buildings, and the game's answers about them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/board/QMRCRulesServices.h"
#include "gamedata/QMRCMapLayers.h"

namespace fixture {

// Movement types of the fixture's weapons.
enum { kAirMove = 1, kVehicleMove = 9, kInfantryMove = 14, kShipMove = 17 };

// Terrain types: '.' plain, 'f' forest, 's' swamp, 'w' concealing woods, '~' water.
enum {
    kPlain = 0, kForest = 1, kSwamp = 3, kRoadLand = 4, kWoods = 5,
    kLargeCity = 20, kCity = 21, kWater = 30, kHq = 31, kBridge = 49, kTempBridge = 53,
    kLandTypes = 56,
};

// Weapons: rifles, a tank (four members), a ship, a fighter and a truck that carries rifles.
enum { kRifles = 1, kTank = 2, kShip = 3, kFighter = 4, kTruck = 5, kWeapons = 6 };

class FixtureServices;

class RulesWorld {
public:
    explicit RulesWorld(const std::vector<std::string>& rows);
    ~RulesWorld();
    RulesWorld(const RulesWorld&) = delete;
    RulesWorld& operator=(const RulesWorld&) = delete;

    QMRCRulesContext& Game() { return *context_; }

    void SetRule(RuleSwitchId ruleSwitch, bool on);
    void SetLand(int column, int row, int landType);
    // Lays a road between two neighbouring hexes (the link bits of both).
    void JoinRoad(int column1, int row1, int column2, int row2);
    void Ally(int a, int b);  // both ways
    void SetCurrentCountry(int country);
    void SetNight(bool night);
    void SetMine(int column, int row, int kind, int knownBy);
    void AddObjectiveLabel(int column, int row);

    // A troop on the map, in its layer's slot (slot 0 without stacking) when that is free.
    int AddTroop(int side, int weaponId, int column, int row);
    TroopRecord& Troop(int side, int index);
    // Moves the troop with its hex slot; a destroyed troop leaves its slot empty.
    void MoveTroop(int side, int index, int column, int row);
    void DestroyTroop(int side, int index);
    // Owner -1 = none; the hex takes the building's land type. A headquarters building
    // becomes its owner's stored headquarters hex.
    int AddBuilding(int landType, int owner, int column, int row);
    // The HQ hex the country record keeps, set without a building (a headquarters troop's hex).
    void SetStoredHq(int country, int column, int row);
    BuildingRecord& Building(int index);
    // A temporary bridge of the shape 0-8 (its open sides) and durability.
    void AddTempBridge(int column, int row, int shape, int durability);

    QMRCDetectionLayers& DetectionLayers();
    QMRCDetectionGrid& DetectionGrid();

    LandTraits& Land(int type);
    LandSearchValues& LandSearch(int type);
    TroopWeapon& Weapon(int id);
    WeaponSearchValues& WeaponSearch(int id);
    // An armament of the range against every target class, in the weapon's first slot.
    void Arm(int weaponId, int range);

private:
    QMRCMapContents map_;
    std::unique_ptr<FixtureServices> services_;
    std::unique_ptr<QMRCRulesContext> context_;
};

}  // namespace fixture
