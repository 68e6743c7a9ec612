#include "game/rules/search/QMRCPaintSearches.h"

#include <utility>

#include "gamedata/QMRCMapLayers.h"
#include "gamedata/QMRCMapPlanes.h"

namespace {
// Outline bit numbers per side of the ring.
const int kBandCorner[6] = {27, 22, 23, 24, 25, 26};  // a band of one ring, last step
const int kBandSide[6] = {21, 19, 20, 21, 19, 20};    // a band of one ring, other steps
const int kOuter[6] = {6, 1, 2, 3, 4, 5};             // outermost ring (+12 on a last step)
const int kInnerStep1[6] = {7, 8, 9, 10, 11, 12};     // inner edge of the band, step 1
const int kInner[6] = {3, 4, 5, 6, 1, 2};             // inner edge, other steps
}  // namespace

void QMRCSearchAreaPaint::Visit(int column, int row) { layers_.SetBit(country_, column, row, layer_); }

int QMRCSearchRangePaint::OutlineBits() const {
    const int ring = Ring();
    if (!near_ && ring <= 1) return -1;  // the area is a band that starts at ring 2
    if (!visible_) return 0;
    const int side = CurrentSide();
    const bool lastStep = CurrentStep() == ring - 1;
    int bits = 1;
    if (!near_ && ring == 2 && GetRadius() == 2) {
        bits = 1 << (lastStep ? kBandCorner[side] : kBandSide[side]);
    } else {
        if (ring == GetRadius()) bits = 1 << (lastStep ? kOuter[side] + 12 : kOuter[side]);
        if (!near_ && ring == 2) bits = 1 << (CurrentStep() == 1 ? kInnerStep1[side] : kInner[side]);
    }
    return bits;
}

void QMRCSearchRangePaint::Visit(int column, int row) {
    const int bits = OutlineBits();
    if (bits < 0) return;
    layers_.Mark(country_, column, row, layerKind_, visible_ ? 1 : 0, bits, relation_);
}

int QMRCAttackAreaPaint::OutlineBits() const {
    if (!visible_) return 0;
    const int ring = Ring();
    if (ring != GetRadius() || ring == 0) return 1;
    const bool lastStep = CurrentStep() == ring - 1;
    return 1 << (lastStep ? kOuter[CurrentSide()] + 12 : kOuter[CurrentSide()]);
}

void QMRCAttackAreaPaint::Visit(int column, int row) {
    grid_.Mark(country_, column, row, visible_ ? 1 : 0, OutlineBits(), relation_);
}

QMRCAreaMarkSearch::QMRCAreaMarkSearch(QMRCMapPlanes& planes)
    : QMRCHexAreaSearch(planes.Width(), planes.Height()), planes_(planes) {}

void QMRCAreaMarkSearch::Visit(int column, int row) {
    if (MapCellRecord* cell = planes_.Cell(column, row)) cell->flags |= 0x01;
}

QMRCRangeMarkSearch::QMRCRangeMarkSearch(QMRCMapPlanes& planes, bool setMode, uint16_t bits,
                                         std::function<void(int column, int row)> redraw)
    : QMRCHexAreaSearch(planes.Width(), planes.Height()),
      planes_(planes),
      setMode_(setMode),
      bits_(bits),
      redraw_(std::move(redraw)) {}

void QMRCRangeMarkSearch::Visit(int column, int row) {
    uint16_t* mark = planes_.Mark(column, row);
    if (!mark) return;
    const uint16_t before = *mark;
    *mark = static_cast<uint16_t>(setMode_ ? (*mark | bits_) : (*mark & ~bits_));
    if (*mark != before && redraw_) redraw_(column, row);
}
