#include "game/rules/search/QMRCHexAreaSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

QMRCHexAreaSearch::QMRCHexAreaSearch(int mapWidth, int mapHeight)
    : width_(mapWidth), height_(mapHeight) {}

void QMRCHexAreaSearch::Run(int column, int row, int radius) {
    centreColumn_ = column;
    centreRow_ = row;
    radius_ = radius;
    Begin();
    Scan(column, row, radius);
    Finish();
}

void QMRCHexAreaSearch::Scan(int column, int row, int radius) {
    stop_ = false;
    // An off-map centre is walked around but never handed to Visit.
    if (minimumRing_ == 0 && IsOnMap(column, row)) {
        Visit(column, row);
        if (stop_) return;
    }
    int c = column;
    int r = row;
    for (int k = 1; k <= radius; ++k) {
        ++ringsBegun_;
        currentSide_ = 0;
        // To the ring's south-west corner.
        c += (r & 1) - 1;
        r += 1;
        for (int s = 0; s < 6; ++s) {
            currentSide_ = s;
            for (int t = 0; t < k; ++t) {
                currentStep_ = t;
                const int p = r & 1;
                switch (s) {
                case 0: c += p - 1; r -= 1; break;  // NW
                case 1: c += p; r -= 1; break;      // NE
                case 2: c += 1; break;              // E
                case 3: c += p; r += 1; break;      // SE
                case 4: c += p - 1; r += 1; break;  // SW
                default: c -= 1; break;             // W
                }
                if (IsOnMap(c, r) && k >= minimumRing_) Visit(c, r);
                if (stop_) return;
            }
        }
        if (ringGated_) {
            if (!ringContinue_) return;
            ringContinue_ = false;
        }
    }
}

int QMRCHexAreaSearch::WalkOrder(int centreColumn, int centreRow, int column, int row, int* ring) {
    // Axial coordinates of the odd-rows-shifted layout; the walk starts each ring k at its
    // south-west corner (-k, +k) and goes north-west, north-east, east, south-east,
    // south-west and west, k steps each, the corner itself last.
    const auto axialColumn = [](int c, int r) { return c - (r - (r & 1)) / 2; };
    const int dq = axialColumn(column, row) - axialColumn(centreColumn, centreRow);
    const int dr = row - centreRow;
    const int k = std::max(std::max(std::abs(dq), std::abs(dr)), std::abs(dq + dr));
    if (ring) *ring = k;
    if (k == 0) return 0;
    int step;
    if (dq == -k && dr >= 0 && dr < k) step = k - 1 - dr;    // side 0, up to the west corner
    else if (dq + dr == -k && dr < 0) step = k - 1 - dr;     // side 1
    else if (dr == -k && dq > 0) step = 2 * k + dq - 1;      // side 2
    else if (dq == k && dr <= 0) step = 4 * k - 1 + dr;      // side 3
    else if (dq + dr == k && dr > 0) step = 4 * k + dr - 1;  // side 4
    else step = 5 * k - 1 - dq;                              // side 5, dr == k
    return 1 + 3 * k * (k - 1) + step;
}

void QMRCHexAreaSearch::RunOver(int column, int row, int radius, std::vector<std::pair<int, int>> hexes) {
    centreColumn_ = column;
    centreRow_ = row;
    radius_ = radius;
    Begin();
    struct Place {
        int order, ring, column, row;
        bool operator<(const Place& o) const { return order < o.order; }
    };
    std::vector<Place> places;
    places.reserve(hexes.size());
    for (const std::pair<int, int>& hex : hexes) {
        if (!IsOnMap(hex.first, hex.second)) continue;
        int ring;
        const int order = WalkOrder(column, row, hex.first, hex.second, &ring);
        if (ring > radius || ring < minimumRing_) continue;
        places.push_back(Place{order, ring, hex.first, hex.second});
    }
    std::sort(places.begin(), places.end());
    stop_ = false;
    int rings = radius;
    for (size_t i = 0; i < places.size(); ++i) {
        if (i > 0 && places[i].order == places[i - 1].order) continue;  // each hex once
        Visit(places[i].column, places[i].row);
        if (stop_) {
            rings = places[i].ring;
            break;
        }
    }
    ringsBegun_ += std::max(rings, 0);
    Finish();
}

bool QMRCHexAreaSearch::GetHitHex(int i, int& column, int& row) const {
    if (i < 0 || i >= count_) return false;
    column = hits_[i].column;
    row = hits_[i].row;
    return true;
}

void QMRCHexAreaSearch::AddHit(int column, int row, int value, int extra) {
    if (count_ == GetHitCapacity()) hits_.Grow();
    HexSearchHit& hit = hits_[count_++];
    hit.column = static_cast<int16_t>(column);
    hit.row = static_cast<int16_t>(row);
    hit.value = value;
    hit.extra = extra;
}

int QMRCHexAreaSearch::Draw(int lo, int hi) {
    if (random_) return random_(lo, hi);
    return lo;
}

void QMRCHexAreaSearch::SwapHits(int a, int b) { std::swap(hits_[a], hits_[b]); }

void QMRCHexAreaSearch::SelectionSort(bool (*before)(const HexSearchHit&, const HexSearchHit&)) {
    for (int i = 0; i + 1 < count_; ++i) {
        int chosen = i;
        for (int j = i + 1; j < count_; ++j) {
            if (!before(hits_[chosen], hits_[j])) chosen = j;
        }
        if (chosen != i) SwapHits(i, chosen);
    }
}

namespace {
bool SmallerValue(const HexSearchHit& a, const HexSearchHit& b) {
    return static_cast<uint32_t>(a.value) < static_cast<uint32_t>(b.value);
}
bool LargerValue(const HexSearchHit& a, const HexSearchHit& b) {
    return static_cast<uint32_t>(a.value) > static_cast<uint32_t>(b.value);
}
bool SmallerExtra(const HexSearchHit& a, const HexSearchHit& b) { return a.extra < b.extra; }
}  // namespace

void QMRCHexAreaSearch::SortHitsByValue() { SelectionSort(&SmallerValue); }
void QMRCHexAreaSearch::SortHitsByValueAlt() { SelectionSort(&LargerValue); }
void QMRCHexAreaSearch::SortHitsByExtra() { SelectionSort(&SmallerExtra); }

void QMRCHexAreaSearch::SortAndShuffleTiesAscending() {
    if (count_ < 1) return;
    SortHitsByValue();
    ShuffleLeadingTies();
}

void QMRCHexAreaSearch::SortAndShuffleTiesDescending() {
    if (count_ < 1) return;
    SortHitsByValueAlt();
    ShuffleLeadingTies();
}

void QMRCHexAreaSearch::ShuffleLeadingTies() {
    if (count_ < 1) return;
    int n = 1;
    while (n < count_ && hits_[n].value == hits_[0].value) ++n;
    if (n < 2) return;
    for (int j = 0; j < n; ++j) {
        const int r = Draw(0, n - 1);
        if (r != j) SwapHits(j, r);
    }
}

int QMRCHexAreaSearch::CountLeadingTies() const {
    if (count_ < 1) return 0;
    int n = 1;
    while (n < count_ && hits_[n].extra == hits_[0].extra) ++n;
    return n;
}

void QMRCHexAreaSearch::ShuffleAllHits() {
    for (int i = 0; i < count_; ++i) {
        const int r = Draw(0, count_ - 1);
        if (r != i) SwapHits(i, r);
    }
}

void QMRCHexAreaSearch::ShuffleSomeHits() {
    SortHitsByValue();
    if (count_ < 2) return;
    for (int i = 0; i < count_; ++i) {
        if (Draw(0, 3) == 0) {
            const int r = Draw(0, count_ - 1);
            SwapHits(i, r);
        }
    }
}
