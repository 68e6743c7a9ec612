// The map planes of one game: the ground cells, the occupancy of each hex, the hex mark
// layer and the map labels, over a map of width x height hexes (at most 65,536 hexes).
#pragma once
#include <vector>

#include "gamedata/HexGeometry.h"
#include "gamedata/MapCellRecord.h"

class QMRCMapPlanes {
public:
    static const int kLabelSlots = 1000;

    QMRCMapPlanes();
    QMRCMapPlanes(const QMRCMapPlanes&) = delete;
    QMRCMapPlanes& operator=(const QMRCMapPlanes&) = delete;

    // False (size unchanged) when a side is not positive or the map is larger than the
    // planes. The planes are not cleared.
    bool SetMapSize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsOnMap(int column, int row) const {
        return column >= 0 && row >= 0 && column < width_ && row < height_;
    }

    void ClearAll();  // cells, occupancy, marks and labels zeroed

    // Null off the map, so a position read from a file never reaches past the planes.
    MapCellRecord* Cell(int column, int row);
    const MapCellRecord* Cell(int column, int row) const;
    HexOccupancyRecord* Occupancy(int column, int row);
    const HexOccupancyRecord* Occupancy(int column, int row) const;
    uint16_t* Mark(int column, int row);

    void GetHexNeighbor(HexPos& out, int column, int row, int direction) const {
        ::GetHexNeighbor(out, column, row, direction, width_, height_);
    }
    int GetCellRiverKind(int column, int row) const;

    // Recomputes every hex's territory-border mask.
    void ResetAllCells();

    int GetMapLabelCount() const;  // 1 + the highest used slot
    void ClearMapLabels();
    bool IsMapLabelUsed(int slot) const;
    int AddMapLabel(const MapLabelRecord& label);  // slot number, -1 when all are used
    MapLabelRecord* GetMapLabel(int slot);
    // Appends the position of every used label that marks a victory target.
    void CollectObjectiveLabels(std::vector<HexPos>& out) const;

private:
    int Index(int column, int row) const { return column + row * width_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<MapCellRecord> cells_;
    std::vector<HexOccupancyRecord> occupancy_;
    std::vector<uint16_t> marks_;
    std::vector<MapLabelRecord> labels_;
};
