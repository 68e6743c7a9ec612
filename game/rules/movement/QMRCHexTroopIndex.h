// The troops that stand on the map, filed by where they stand, so that a movement range finds
// those near its start without walking every troop table. Built from the board as it is; it
// describes that board only: whoever keeps it while troops move, are placed, destroyed,
// loaded or unloaded builds it again.
#pragma once
#include <cstdint>
#include <vector>

struct QMRCRulesContext;
struct TroopRecord;

class QMRCHexTroopIndex {
public:
    // A troop as the tables reach it (side 0-8, or 100 + country for a missile) and its hex.
    struct Entry {
        int16_t code;
        int16_t index;
        int16_t column;
        int16_t row;
    };

    explicit QMRCHexTroopIndex(const QMRCRulesContext& game);

    // Whether the index was built for a map of this size and the tables still hold as many
    // troops: a range given another board's index walks the tables instead.
    bool Fits(const QMRCRulesContext& game) const;

    // Calls visit(number, entry) for every troop filed in the blocks of 8 x 8 hexes from
    // blockColumnLow..blockColumnHigh in rows blockRowLow..blockRowHigh (clipped to the map);
    // number counts the entries from 0 to EntryCount() - 1, in the order they are filed.
    template <class Visit>
    void ForEachInBlocks(int blockColumnLow, int blockRowLow, int blockColumnHigh, int blockRowHigh,
                         Visit&& visit) const {
        if (blockColumnLow < 0) blockColumnLow = 0;
        if (blockRowLow < 0) blockRowLow = 0;
        if (blockColumnHigh >= blocksWide_) blockColumnHigh = blocksWide_ - 1;
        if (blockRowHigh >= blocksHigh_) blockRowHigh = blocksHigh_ - 1;
        for (int by = blockRowLow; by <= blockRowHigh; ++by)
            for (int bx = blockColumnLow; bx <= blockColumnHigh; ++bx) {
                const int block = bx + by * blocksWide_;
                for (int k = first_[block]; k < first_[block + 1]; ++k) visit(k, entries_[k]);
            }
    }
    int EntryCount() const { return static_cast<int>(entries_.size()); }
    static const int kBlockShift = 3;  // blocks of 8 x 8 hexes

    // The widest interception radius against the layer (0-5) of any troop filed.
    int WidestZone(int layer) const { return layer >= 0 && layer < kLayers ? widestZone_[layer] : 0; }

    // Whether the tables count the troop as standing on its hex.
    static bool Stands(const TroopRecord& troop);

private:
    static const int kLayers = 6;
    static const int kTables = 17;     // sides 0-8, then the missiles of countries 0-7

    int width_ = 0;
    int height_ = 0;
    int blocksWide_ = 0;
    int blocksHigh_ = 0;
    std::vector<int> first_;  // per block, its first entry; one more at the end
    std::vector<Entry> entries_;
    int widestZone_[kLayers] = {};
    int usedCounts_[kTables] = {};
};
