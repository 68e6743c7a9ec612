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
    // ClearAll for a load that writes the cells of the map's hexes (from SetMapSize) whole
    // itself: those are left as they are.
    void ClearAllButMapCells();
    // The start of a country's turn: both per-hex mark bytes of every cell (the flag byte and
    // the layer marks), which movers read as interception zones by layer, are cleared.
    void ClearCellMarks();

    // Null off the map, so a position read from a file never reaches past the planes.
    // Inline: a redraw reads every hex in view (about 4,000 at 16 pixels) this way.
    MapCellRecord* Cell(int column, int row) { return IsOnMap(column, row) ? &cells_[Index(column, row)] : nullptr; }
    const MapCellRecord* Cell(int column, int row) const {
        return IsOnMap(column, row) ? &cells_[Index(column, row)] : nullptr;
    }
    HexOccupancyRecord* Occupancy(int column, int row) {
        return IsOnMap(column, row) ? &occupancy_[Index(column, row)] : nullptr;
    }
    const HexOccupancyRecord* Occupancy(int column, int row) const {
        return IsOnMap(column, row) ? &occupancy_[Index(column, row)] : nullptr;
    }
    // A hex's mark, to read or write: the hex joins the span of marks that may be set.
    uint16_t* Mark(int column, int row);
    // A hex's mark to read, 0 off the map; the span is left as it is (drawing reads every
    // hex, on another thread than the one that sets and clears marks).
    uint16_t MarkAt(int column, int row) const { return IsOnMap(column, row) ? marks_[Index(column, row)] : 0; }
    // Takes the bits off every mark that has them and calls changed(column, row) for each such
    // hex, in map order. Only the span of marks handed out since they were last all clear is
    // looked at: few hexes carry a mark and this runs after every troop action.
    template <class Changed>
    void ClearMarkBits(uint16_t bits, Changed changed);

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
    void ClearMarksAndLabels();

    int width_ = 0;
    int height_ = 0;
    std::vector<MapCellRecord> cells_;
    std::vector<HexOccupancyRecord> occupancy_;
    std::vector<uint16_t> marks_;
    // Outside [markedFrom_, markedTo_) every mark is 0.
    int markedFrom_ = kMaxMapHexes;
    int markedTo_ = 0;
    std::vector<MapLabelRecord> labels_;
};

template <class Changed>
void QMRCMapPlanes::ClearMarkBits(uint16_t bits, Changed changed) {
    const int count = width_ * height_;
    const int to = markedTo_ < count ? markedTo_ : count;
    int keptFrom = kMaxMapHexes, keptTo = 0;
    for (int i = markedFrom_; i < to; ++i) {
        uint16_t& mark = marks_[i];
        if (!mark) continue;
        if (mark & bits) {
            mark &= static_cast<uint16_t>(~bits);
            changed(i % width_, i / width_);
            if (!mark) continue;
        }
        if (i < keptFrom) keptFrom = i;
        keptTo = i + 1;
    }
    // Marks past the map (left by a larger map) are not this map's to clear.
    if (markedTo_ > count) {
        const int past = markedFrom_ > count ? markedFrom_ : count;
        if (past < keptFrom) keptFrom = past;
        keptTo = markedTo_;
    }
    markedFrom_ = keptFrom;
    markedTo_ = keptTo;
}
