// The per-hex records of the map planes: the ground (MapCellRecord) and what stands on it
// (HexOccupancyRecord), the map labels, and the sort item of sorted hex and troop lists.
#pragma once
#include <cstdint>

class QMRCRandomPool;

#pragma pack(push, 1)

struct MapCellRecord {
    uint8_t landType;
    uint8_t roadLinks;        // bit d: the road leaves across side d
    int16_t image;            // tile image number (bridge shape on a bridge)
    uint16_t river;           // bits 0-5 river sides, from bit 6 the river kind
    uint8_t territory;        // owner side + 1, 0 none
    uint8_t borders[3];       // six four-bit border-line kinds
    uint8_t mineKind;         // 0 none, 1 land, 2 sea
    uint8_t mineCount;
    uint8_t mineKnownBy;      // bit c: country c knows of the mines
    // From the scenario: bit 0 deployment area, bit 1 destroyed at the start. In play, like
    // layerMarks, a mask of altitude layers a mover meets an interception zone on. Cleared at
    // each start phase.
    uint8_t flags;
    uint8_t mineKnownAtStart;
    // While a scenario loads: its change marker's image + 1 (0 none), consumed by the load.
    // In play: the interception and ambush marks, bit = altitude layer; a mover on that layer
    // meets an interception zone there. Cleared at each start phase.
    uint8_t layerMarks;

    enum { kRiverSides = 0x3F, kRiverKindShift = 6 };
    enum { kNoMine = 0, kLandMine = 1, kSeaMine = 2 };

    bool HasRoad() const { return roadLinks != 0; }
    bool HasRiver() const { return (river & kRiverSides) != 0; }
    int GetRiverKind() const { return river >> kRiverKindShift; }

    int GetBorderKind(int side) const;
    void SetBorderKind(int side, int kind);
    void ClearBorders();  // territory and all six border kinds to 0

    void ClearMine();
    // The terrain flags come from the cell's terrain type.
    bool CanHoldLandMine(bool terrainAllowsLandMines) const;
    bool CanHoldSeaMine(bool terrainAllowsSeaMines) const;
    // Removes 1..n of the n mines; clears the mine when none are left. Returns how many went.
    int DetonateMines(QMRCRandomPool& pool);
};
static_assert(sizeof(MapCellRecord) == 16, "map cell is 16 bytes");

struct HexOccupancyRecord {
    uint16_t building;             // building number + 1, 0 none
    uint16_t slotSide[6];          // side code: country + 1 (1-9), 100 + country for a missile
    uint16_t slotIndex[6];
    uint16_t pendingSide[6];       // troops being produced
    uint16_t pendingIndex[6];
    uint16_t label;                // map-label number + 1
    uint8_t coastMask;
    uint8_t supplyLinks;
    int16_t buildingWeapon;        // from the scenario: weapon id + 1
    uint8_t buildingReload;        // from the scenario (also a bridge's direction)
    uint8_t buildingMissiles;
    uint8_t buildingLayers;
    uint8_t supplyLinksReached;
    uint16_t transportGoalOf;      // bit c: country c's transport destination
    uint8_t territoryBorder;       // bit d: the neighbour across d has another territory
    uint8_t unused;
};
static_assert(sizeof(HexOccupancyRecord) == 64, "occupancy record is 64 bytes");

struct MapLabelRecord {
    char text[34];  // empty = free slot
    uint8_t column;
    uint8_t row;
    uint8_t objective;
};
static_assert(sizeof(MapLabelRecord) == 37, "map label is 37 bytes");

struct SortItem {
    int16_t value;
    int32_t key;
};
static_assert(sizeof(SortItem) == 6, "sort item is 6 bytes");

#pragma pack(pop)

bool LessBySortKey(const SortItem& a, const SortItem& b);

// Selection sort in place: the smallest remaining item goes to each position in turn, a
// later item winning a tie. Kept because lists with equal keys depend on that order.
void SelectionSortBy(SortItem* items, int count, bool (*less)(const SortItem&, const SortItem&));
