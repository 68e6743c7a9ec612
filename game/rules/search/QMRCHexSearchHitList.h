// The hits of a hex area search. Most searches are short-lived and find few hits, so the
// first few are kept in the search itself and only a longer list goes to the heap; the list
// grows by a fixed step, and every place up to the capacity reads as zero until written.
#pragma once
#include <cstdint>
#include <vector>

struct HexSearchHit {
    int16_t column;
    int16_t row;
    int32_t value;
    int32_t extra;
};

class QMRCHexSearchHitList {
public:
    static constexpr int kInitial = 10;
    static constexpr int kGrowth = 10;

    QMRCHexSearchHitList() = default;
    QMRCHexSearchHitList(const QMRCHexSearchHitList&) = delete;
    QMRCHexSearchHitList& operator=(const QMRCHexSearchHitList&) = delete;

    int Capacity() const { return capacity_; }
    HexSearchHit* Data() { return onHeap_ ? heap_.data() : local_; }
    const HexSearchHit* Data() const { return onHeap_ ? heap_.data() : local_; }
    HexSearchHit& operator[](int i) { return Data()[i]; }
    const HexSearchHit& operator[](int i) const { return Data()[i]; }
    // Room for kGrowth more; the places before keep their hits.
    void Grow() {
        if (!onHeap_) {
            heap_.assign(local_, local_ + kInitial);
            onHeap_ = true;
        }
        heap_.resize(heap_.size() + kGrowth, HexSearchHit{0, 0, 0, 0});
        capacity_ = static_cast<int>(heap_.size());
    }

private:
    HexSearchHit local_[kInitial] = {};
    std::vector<HexSearchHit> heap_;
    bool onHeap_ = false;
    int capacity_ = kInitial;
};
