// The values of a terrain type that the map and troop rules read, as one value the game
// fills from its terrain table.
#pragma once

const int kMoveTypes = 26;

// Terrain kinds the rules name.
enum { kLandKindShallows = 5, kLandKindPort = 17, kLandKindBridge = 20 };

// Terrain flags (land byte 96).
enum {
    kLandFlagConcealing = 0x01,
    kLandFlagAirfield = 0x02,
    kLandFlagVtol = 0x04,
    kLandFlagHelicopter = 0x08,
    kLandFlagAirborne = 0x10,
};

// Mine flags (land byte 97).
enum { kLandAllowsLandMines = 0x01, kLandAllowsSeaMines = 0x02 };

struct LandTraits {
    int kind = 0;
    int flags = 0;
    int mineFlags = 0;
    int moveCost[kMoveTypes] = {};
    int defence[kMoveTypes] = {};  // terrain defence percent by movement type
    int durability = 0;
    int reinforcedDurability = 0;
    int captureDurability = 0;
    int image = 0;
    int storageCapacity = 0;
    // Masks by craft category.
    int fuelSupplyMask = 0;
    int ammunitionSupplyMask = 0;
    int replenishMask = 0;
    int repairMask = 0;
    int income = 0;
};
