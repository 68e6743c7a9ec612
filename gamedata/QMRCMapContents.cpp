#include "gamedata/QMRCMapContents.h"

namespace {

template <typename T>
T* At(std::vector<T>& items, int i) {
    return i >= 0 && i < static_cast<int>(items.size()) ? &items[i] : nullptr;
}

}  // namespace

BuildingRecord* QMRCMapContents::GetBuilding(int i) { return At(buildings, i); }
PillboxRecord* QMRCMapContents::GetPillbox(int i) { return At(pillboxes, i); }
ChangeMarkerRecord* QMRCMapContents::GetChangeMarker(int i) { return At(changeMarkers, i); }

int QMRCMapContents::GetHexBuildingIndex(int column, int row) const {
    const HexOccupancyRecord* occupancy = planes.Occupancy(column, row);
    if (!occupancy || occupancy->building == 0) return -1;
    const int index = occupancy->building - 1;
    return index < static_cast<int>(buildings.size()) ? index : -1;
}

BuildingRecord* QMRCMapContents::GetHexBuilding(int column, int row) {
    return GetBuilding(GetHexBuildingIndex(column, row));
}
