// What the movement, search, fog-of-war and supply rules ask of the game beyond the troop
// rules' services and the board: stored headquarters and target countries, the random pool,
// the search map and the weapon and terrain values only these rules read. The game state answers (QMRCGameStateRulesServices);
// tests answer with fixtures.
#pragma once

class QMRCCountryMaskLayers;
class QMRCDetectionLayers;
class QMRCDetectionGrid;

// Weapon values read by the fog of war and the movement range.
struct WeaponSearchValues {
    int detectRadius = 0;       // general concealment radius; also caps interception radii
    int concealedRadius = 0;    // on concealing terrain
    int secondRadius = 0;
    int supportRange = 0;
    int intercept[6] = {};      // attack flags per target layer, capping interception radii
};

// Terrain values read by the fog of war and the computer player's searches.
struct LandSearchValues {
    int searchRange[6] = {};    // of a building, per altitude layer
    int productionMask = 0;
    int defence[26] = {};       // defence bonus by movement type
};

class QMRCRulesServices {
public:
    virtual ~QMRCRulesServices() = default;

    // The headquarters hex stored in the country record.
    virtual bool GetStoredHqHex(int country, int& column, int& row) const = 0;
    virtual int GetTargetCountry(int country) const = 0;  // the country it attacks
    virtual int GetLargeCityLandType() const = 0;         // -1 when the land data has none
    virtual int DrawRandom(int lo, int hi) = 0;            // from the game's random pool
    virtual bool GetWeaponSearchValues(int weaponId, WeaponSearchValues& out) const = 0;
    virtual bool GetLandSearchValues(int landType, LandSearchValues& out) const = 0;
    virtual QMRCCountryMaskLayers& GetSearchMap() = 0;
    // The attack-area map: reach per target layer kind, and support areas.
    virtual QMRCDetectionLayers& GetDetectionLayers() = 0;
    virtual QMRCDetectionGrid& GetDetectionGrid() = 0;
    virtual void OnSupplyLinesUpdated() = 0;               // clears the changed byte
};
