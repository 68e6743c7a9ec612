#include "game/rules/search/QMRCNearestDestinationSearch.h"

#include <algorithm>

#include "game/rules/movement/QMRCMoveRange.h"

QMRCNearestDestinationSearch::QMRCNearestDestinationSearch(const QMRCMoveRange& range)
    : QMRCHexAreaSearch(range.Width(), range.Height()), range_(range) {}

void QMRCNearestDestinationSearch::Begin() {
    // The widest ring at once: its list then never grows hex by hex.
    ringHexes_.reserve(6 * static_cast<size_t>(std::max(GetRadius(), 1)));
}

void QMRCNearestDestinationSearch::Visit(int column, int row) {
    if (Ring() != ring_) {
        if (Resolve()) {
            Stop();
            return;
        }
        ring_ = Ring();
        ringHexes_.clear();
    }
    // The tests that need no cost come first; they never make the range go on.
    if (!range_.MayReach(column, row) || range_.HasMapCellFlag(column, row)) return;
    if (!allowZone && range_.IsZocOrAdjacent(column, row)) return;
    if (hexAllowed && !hexAllowed(column, row)) return;
    ringHexes_.push_back(HexPos{column, row});
}

void QMRCNearestDestinationSearch::Finish() {
    if (resultColumn < 0) Resolve();
}

bool QMRCNearestDestinationSearch::Resolve() {
    // The cheapest hex of the ring takes it unless it is no destination; then the next
    // cheapest is asked, and so on.
    while (!ringHexes_.empty()) {
        int cost;
        const int i = range_.GetCheapestWithin(ringHexes_, costLimit, cost);
        if (i < 0) break;
        const HexPos hex = ringHexes_[i];
        if (range_.IsMarked(hex.column, hex.row)) {
            resultColumn = hex.column;
            resultRow = hex.row;
            return true;
        }
        ringHexes_.erase(ringHexes_.begin() + i);
    }
    ringHexes_.clear();
    return false;
}
