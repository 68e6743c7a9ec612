// Base of the hex area searches: walks the hexes ring by ring outward from a centre in a
// fixed order and hands each on-map hex to Visit. The computer player's choices depend on
// that order and on the tie order of the sorts below, so both are kept exactly.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "game/rules/search/QMRCHexSearchHitList.h"

class QMRCHexAreaSearch {
public:
    // Draws an integer in [lo, hi]; the game binds it to its random pool.
    typedef std::function<int(int lo, int hi)> RandomDraw;

    static const int kInitialHits = QMRCHexSearchHitList::kInitial;
    static const int kHitGrowth = QMRCHexSearchHitList::kGrowth;

    QMRCHexAreaSearch(int mapWidth, int mapHeight);
    virtual ~QMRCHexAreaSearch() {}
    QMRCHexAreaSearch(const QMRCHexAreaSearch&) = delete;
    QMRCHexAreaSearch& operator=(const QMRCHexAreaSearch&) = delete;

    void Run(int column, int row, int radius);
    // Run for a search whose Visit passes over every hex but these: only they are visited,
    // in the walk's order (the search must not be ring-gated).
    void RunOver(int column, int row, int radius, std::vector<std::pair<int, int>> hexes);
    // Where the walk from the centre comes to the hex: 0 for the centre, then ring by ring;
    // the hex's ring (its distance from the centre) in ring.
    static int WalkOrder(int centreColumn, int centreRow, int column, int row, int* ring = nullptr);

    int GetHitCount() const { return count_; }
    int GetHitCapacity() const { return hits_.Capacity(); }
    const HexSearchHit& GetHit(int i) const { return hits_[i]; }
    const HexSearchHit* GetHits() const { return hits_.Data(); }
    bool GetHitHex(int i, int& column, int& row) const;
    void AddHit(int column, int row, int value, int extra);
    void ClearHits() { count_ = 0; }

    void SetRandom(RandomDraw draw) { random_ = std::move(draw); }
    void SetMinimumRing(int ring) { minimumRing_ = ring; }
    void SetRingGated(bool on) { ringGated_ = on; }
    void SetBestOnly(bool on) { bestOnly_ = on; }

    int GetRingsBegun() const { return ringsBegun_; }
    int GetCentreColumn() const { return centreColumn_; }
    int GetCentreRow() const { return centreRow_; }
    int GetRadius() const { return radius_; }
    int MapWidth() const { return width_; }
    int MapHeight() const { return height_; }

    // Finish variants; each class names the one it uses as its Finish.
    void SortHitsByValue();
    void SortHitsByValueAlt();
    void SortHitsByExtra();
    void SortAndShuffleTiesAscending();
    void SortAndShuffleTiesDescending();
    void ShuffleSomeHits();
    void ShuffleAllHits();
    void ShuffleLeadingTies();
    int CountLeadingTies() const;

protected:
    virtual void Visit(int column, int row) { (void)column; (void)row; }
    virtual void Begin() {}
    virtual void Finish() {}

    void Stop() { stop_ = true; }
    void ContinueRings() { ringContinue_ = true; }
    bool IsOnMap(int column, int row) const {
        return column >= 0 && row >= 0 && column < width_ && row < height_;
    }
    int Ring() const { return ringsBegun_; }
    int CurrentSide() const { return currentSide_; }
    int CurrentStep() const { return currentStep_; }
    int Draw(int lo, int hi);
    void SwapHits(int a, int b);

    bool bestOnly_ = false;
    uint32_t bestValue_ = 0;

private:
    void Scan(int column, int row, int radius);
    // Selection sort: position i takes the hit that belongs first among i..count-1; a
    // later hit wins a tie, so the last of equal keys comes first.
    void SelectionSort(bool (*before)(const HexSearchHit&, const HexSearchHit&));

    int width_;
    int height_;
    QMRCHexSearchHitList hits_;
    int count_ = 0;
    int centreColumn_ = 0;
    int centreRow_ = 0;
    int radius_ = 0;
    int ringsBegun_ = 0;
    int currentSide_ = 0;
    int currentStep_ = 0;
    bool stop_ = false;
    int minimumRing_ = 0;
    bool ringGated_ = false;
    bool ringContinue_ = false;
    RandomDraw random_;
};
