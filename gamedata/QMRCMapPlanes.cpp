#include "gamedata/QMRCMapPlanes.h"

#include <cstring>

QMRCMapPlanes::QMRCMapPlanes()
    : cells_(kMaxMapHexes), occupancy_(kMaxMapHexes), marks_(kMaxMapHexes), labels_(kLabelSlots) {
    ClearAll();
}

bool QMRCMapPlanes::SetMapSize(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxMapHexes || height > kMaxMapHexes) return false;
    if (width * height > kMaxMapHexes) return false;
    width_ = width;
    height_ = height;
    return true;
}

void QMRCMapPlanes::ClearAll() {
    std::memset(cells_.data(), 0, cells_.size() * sizeof(MapCellRecord));
    std::memset(occupancy_.data(), 0, occupancy_.size() * sizeof(HexOccupancyRecord));
    ClearMarksAndLabels();
}

void QMRCMapPlanes::ClearAllButMapCells() {
    const size_t hexes = static_cast<size_t>(width_) * height_;
    std::memset(cells_.data() + hexes, 0, (cells_.size() - hexes) * sizeof(MapCellRecord));
    std::memset(occupancy_.data(), 0, occupancy_.size() * sizeof(HexOccupancyRecord));
    ClearMarksAndLabels();
}

void QMRCMapPlanes::ClearMarksAndLabels() {
    // Outside the span every mark is 0 already.
    if (markedFrom_ < markedTo_)
        std::memset(marks_.data() + markedFrom_, 0, static_cast<size_t>(markedTo_ - markedFrom_) * sizeof(uint16_t));
    markedFrom_ = kMaxMapHexes;
    markedTo_ = 0;
    ClearMapLabels();
}

uint16_t* QMRCMapPlanes::Mark(int column, int row) {
    if (!IsOnMap(column, row)) return nullptr;
    const int i = Index(column, row);
    if (i < markedFrom_) markedFrom_ = i;
    if (i >= markedTo_) markedTo_ = i + 1;
    return &marks_[i];
}

int QMRCMapPlanes::GetCellRiverKind(int column, int row) const {
    const MapCellRecord* cell = Cell(column, row);
    return cell ? cell->GetRiverKind() : 0;
}

void QMRCMapPlanes::ResetAllCells() {
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            HexOccupancyRecord& occupancy = occupancy_[Index(column, row)];
            occupancy.territoryBorder = 0;
            const uint8_t territory = cells_[Index(column, row)].territory;
            if (territory == 0) continue;
            for (int d = 0; d < kHexDirections; ++d) {
                HexPos n;
                GetHexNeighbor(n, column, row, d);
                if (n.column < 0) continue;
                if (cells_[Index(n.column, n.row)].territory != territory)
                    occupancy.territoryBorder |= static_cast<uint8_t>(1 << d);
            }
        }
    }
}

int QMRCMapPlanes::GetMapLabelCount() const {
    for (int slot = kLabelSlots - 1; slot >= 0; --slot)
        if (IsMapLabelUsed(slot)) return slot + 1;
    return 0;
}

void QMRCMapPlanes::ClearCellMarks() {
    for (MapCellRecord& cell : cells_) {
        cell.flags = 0;
        cell.layerMarks = 0;
    }
}

void QMRCMapPlanes::ClearMapLabels() {
    std::memset(labels_.data(), 0, labels_.size() * sizeof(MapLabelRecord));
}

bool QMRCMapPlanes::IsMapLabelUsed(int slot) const {
    return slot >= 0 && slot < kLabelSlots && labels_[slot].text[0] != '\0';
}

int QMRCMapPlanes::AddMapLabel(const MapLabelRecord& label) {
    for (int slot = 0; slot < kLabelSlots; ++slot) {
        if (IsMapLabelUsed(slot)) continue;
        labels_[slot] = label;
        labels_[slot].text[sizeof(label.text) - 1] = '\0';  // a label text always ends
        return slot;
    }
    return -1;
}

MapLabelRecord* QMRCMapPlanes::GetMapLabel(int slot) {
    return slot >= 0 && slot < kLabelSlots ? &labels_[slot] : nullptr;
}

void QMRCMapPlanes::CollectObjectiveLabels(std::vector<HexPos>& out) const {
    for (int slot = 0; slot < kLabelSlots; ++slot) {
        if (IsMapLabelUsed(slot) && labels_[slot].objective != 0)
            out.push_back(HexPos{labels_[slot].column, labels_[slot].row});
    }
}
