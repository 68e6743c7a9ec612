// What the map and troop rules ask of the game as a whole: the board (rule switches,
// relations between sides, whose turn it is), fog of war and the few master-data values
// they read. The game state answers; tests answer with small fixtures.
#pragma once

#include "gamedata/LandTraits.h"
#include "gamedata/QMRCBoardQueries.h"

struct MapCellRecord;

class QMRCMapRules {
public:
    virtual ~QMRCMapRules() = default;

    virtual const QMRCBoardQueries& Board() const = 0;
    // Whether country c sees the troop (side code 0-8 or 100 + country, index).
    virtual bool IsTroopVisibleTo(int country, int code, int index) const = 0;

    // The cell's terrain type, or its river kind's type on a river hex.
    virtual int GetEffectiveLandType(const MapCellRecord& cell) const = 0;
    // False for a type outside the terrain table (types come from map files).
    virtual bool GetLandTraits(int landType, LandTraits& out) const = 0;
    virtual int GetPillboxLandType() const = 0;
    virtual int GetRoadLandType() const = 0;           // -1 when the land data has none
    virtual int GetBridgeBaseVariant() const = 0;      // image number of the bridge type

    virtual int GetWeaponLayer(int weaponId) const = 0;          // -1 for an unknown weapon
    virtual int GetWeaponPricePerMember(int weaponId) const = 0;

    int GetLandFlags(int landType) const {
        LandTraits land;
        return GetLandTraits(landType, land) ? land.flags : 0;
    }
};

