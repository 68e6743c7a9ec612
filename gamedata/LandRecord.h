// Terrain types (land.dat): one record per line, identified by its row number.
#pragma once
#include <cstdint>
#include <vector>

const int MoveTypeCount = 26;
const int AltitudeLayerCount = 6;
const int LandKindCount = 28;

// Terrain kinds: the keyword of land.dat's third column is looked up in this order.
enum LandKind {
    LandKindBasic = 0,
    LandKindRiver = 1,
    LandKindDeepRiver = 2,
    LandKindFrozenRiver = 3,
    LandKindSnowfield = 4,
    LandKindShallows = 5,
    LandKindSea = 6,
    LandKindPillbox = 7,
    LandKindWasteland = 8,
    LandKindRoad = 9,
    LandKindTemporaryBridge = 10,
    LandKindStructure = 11,
    LandKindCapital = 12,  // kinds from here on are buildings
    LandKindLargeCity = 13,
    LandKindMediumCity = 14,
    LandKindSmallCity = 15,
    LandKindAirport = 16,
    LandKindPort = 17,
    LandKindFactory = 18,
    LandKindBase = 19,
    LandKindBridge = 20,
    LandKindOilField = 21,
    LandKindNuclearPlant = 22,
    LandKindMissileBase = 23,
    LandKindWeaponsFactory = 24,
    LandKindDam = 25,
    LandKindTunnel = 26,
    LandKindFortress = 27,
};
extern const char* const LandKindKeywords[LandKindCount];

// Craft categories, one bit each in the supply masks (see WeaponRecord::GetCraftCategory).
enum CraftCategory {
    CraftFixedWing = 0,
    CraftVtol = 1,
    CraftHelicopter = 2,
    CraftGround = 3,
    CraftShip = 4,
    CraftHovercraft = 5,
};

enum LandFlag : uint8_t {
    LandFlagConcealing = 0x01,
    LandFlagAirfield = 0x02,
    LandFlagVtolLanding = 0x04,
    LandFlagHelicopterLanding = 0x08,
    LandFlagAirborneDrop = 0x10,
    LandFlagBridgeable = 0x20,
    LandFlagPillboxAllowed = 0x40,
    LandFlagRoadAllowed = 0x80,
};

enum LandMineFlag : uint8_t {
    LandMineAllowed = 0x01,
    SeaMineAllowed = 0x02,
};

#pragma pack(push, 1)
struct LandRecord {
    char name[14];
    uint8_t order;                      // palette order (second column)
    uint8_t kind;                       // LandKind
    uint8_t moveCost[MoveTypeCount];    // 0 = impassable
    uint8_t defence[MoveTypeCount];     // defence bonus in percent
    uint8_t durability;
    uint8_t reinforcedDurability;
    uint8_t captureDurability;
    uint8_t zero71;
    uint16_t fuelMask;
    uint16_t ammunitionMask;
    uint16_t replenishMask;
    uint16_t repairMask;
    uint16_t productionMask;
    uint8_t searchRange[AltitudeLayerCount];
    uint8_t storage;
    uint8_t zero89;
    uint16_t income;
    uint16_t previewTile;
    uint16_t image;
    uint8_t flags;      // LandFlag
    uint8_t mineFlags;  // LandMineFlag

    bool IsBuilding() const { return kind >= LandKindCapital; }
};
#pragma pack(pop)
static_assert(sizeof(LandRecord) == 98, "LandRecord is stored as 98 bytes");

// The rows the rules look up by kind: the last row of each kind in land.dat.
struct SpecialLandTypes {
    int road = -1;
    int largeCity = -1;
    int pillbox = 0;
    int wasteland = 0;
    int bridge = 0;
    int snowfield = 0;
    int river = 0;
    int deepRiver = 0;
    int frozenRiver = 0;
    int sea = 0;
    int shallows = 0;
    int missileBase = 0;
    int bridgeImage = 0;  // image number of the bridge row
};

// Fills a record from the fields of one land.dat line (108 or more; missing ones read
// as empty). Returns false for a line that is no record (empty first field).
bool ParseLandRecord(const std::vector<char*>& fields, LandRecord& record);
