// The map of one game and everything on it: the planes, the troop tables, and the
// buildings, pillboxes and temporary bridges that loading a map fills.
#pragma once
#include <vector>

#include "gamedata/QMRCMapPlanes.h"
#include "gamedata/QMRCTroopTables.h"
#include "gamedata/TroopRecord.h"

// Terrain types that the occupancy rules name by their number in the land data.
const int kLandTypeBridge = 49;
const int kLandTypeTemporaryBridge = 53;

struct QMRCMapContents {
    QMRCMapPlanes planes;
    QMRCTroopTables troops;
    std::vector<BuildingRecord> buildings;
    std::vector<PillboxRecord> pillboxes;
    std::vector<ChangeMarkerRecord> changeMarkers;

    // Null for a number outside the arrays (numbers come from map files).
    BuildingRecord* GetBuilding(int i);
    PillboxRecord* GetPillbox(int i);
    ChangeMarkerRecord* GetChangeMarker(int i);
    // The building standing on a hex, null when none (or when its number is out of range).
    BuildingRecord* GetHexBuilding(int column, int row);
    int GetHexBuildingIndex(int column, int row) const;  // -1 when none
};
