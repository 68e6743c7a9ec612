// The computer player looks for goals in two steps: promising blocks of 8 x 8 hexes of the
// strategic map first, then hexes inside a chosen block. Scanners visit cells in a fixed
// order and collectors keep candidates in a list that a finishing step sorts. The order of
// the visits and of the sorts (ties included) decides the computer player's choices, so a
// game replays the same way from the same random pool.
#pragma once
#include <cstdint>
#include <vector>

#include "gamedata/UnitClass.h"

class QMRCMoveRange;
class QMRCStrategicMap;
class QMRCThinkWorld;

// One candidate: a hex or block (row or block y in the high 16 bits, column or block x in
// the low 16 bits), a score and a key, by collector.
struct QMRCScanItem {
    int32_t cell;
    int32_t score;
    int32_t key;
    int Column() const { return cell & 0xFFFF; }
    int Row() const { return (cell >> 16) & 0xFFFF; }
};

inline int32_t PackScanCell(int x, int y) { return (y << 16) | (x & 0xFFFF); }

// True when a's score is below b's, compared as unsigned numbers (a negative score sorts
// after every positive one).
bool CompareScanItemsByScore(const QMRCScanItem& a, const QMRCScanItem& b);
// Selection sorts, ascending; among equal items the later one comes first.
void SortScanItemsByScore(std::vector<QMRCScanItem>& items);
void SortScanItemsByKey(std::vector<QMRCScanItem>& items);
// Every run of equal keys is shuffled through the game's random pool.
void ShuffleScanItemTies(std::vector<QMRCScanItem>& items, const QMRCThinkWorld& world);

// Visits the hexes of one block, row by row, each with its distance from the block's
// centre hex (column 3, row 3 of a full block).
class QMRCBlockScanner {
public:
    QMRCBlockScanner(const QMRCThinkWorld& world, const QMRCStrategicMap& map) : world_(world), map_(map) {}
    virtual ~QMRCBlockScanner() = default;
    // Scans block (bx, by) and answers the count of collected items.
    int Run(int bx, int by);
    static int CentreDistance(int rowInBlock, int columnInBlock);

    std::vector<QMRCScanItem> items;

protected:
    virtual void Visit(int column, int row) { (void)column, (void)row; }
    virtual void Begin() {}
    virtual void Finish() {}

    const QMRCThinkWorld& world_;
    const QMRCStrategicMap& map_;
    int blockX_ = 0, blockY_ = 0;
    int centreDistance_ = 0;
    bool stop_ = false;
};

// Visits blocks ring by ring (square rings) around a centre block.
class QMRCBlockRingScanner {
public:
    QMRCBlockRingScanner(const QMRCThinkWorld& world, const QMRCStrategicMap& map) : world_(world), map_(map) {}
    virtual ~QMRCBlockRingScanner() = default;
    int Run(int cx, int cy, int smallestRing, int largestRing);

    std::vector<QMRCScanItem> items;
    bool stopWhenFound = false;

protected:
    virtual void Visit(int bx, int by) { (void)bx, (void)by; }
    virtual void Begin() {}
    virtual void Finish() {}

    const QMRCThinkWorld& world_;
    const QMRCStrategicMap& map_;
    int ring_ = 0;

private:
    void VisitInGrid(int bx, int by, int width, int height);
};

// Buildings of the chosen owners in a block, nearest the block's centre first.
class QMRCBlockBuildingCollector : public QMRCBlockScanner {
public:
    QMRCBlockBuildingCollector(const QMRCThinkWorld& world, const QMRCStrategicMap& map, int country)
        : QMRCBlockScanner(world, map), country_(country) {}
    bool acceptNeutral = false, acceptNotAllied = false, acceptOwn = false, acceptAllied = false;

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortScanItemsByScore(items); }

private:
    int country_;
};

// Hexes of a block that a troop's range reaches, the nearest ring around the centre only,
// cheapest first.
class QMRCBlockReachableHexCollector : public QMRCBlockScanner {
public:
    QMRCBlockReachableHexCollector(const QMRCThinkWorld& world, const QMRCStrategicMap& map, int country,
                                   const QMRCMoveRange& range)
        : QMRCBlockScanner(world, map), range_(range), country_(country) {}
    int smallestCentreDistance = 0;
    int avoidClass = UnitClassNone;  // a unit class whose troops the hex must keep away from
    int avoidRadius = 0;
    bool terrainAFilter = false, terrainBFilter = false;

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortScanItemsByScore(items); }

private:
    const QMRCMoveRange& range_;
    int country_;
    int lastAccepted_ = 100;
};

// Blocks whose sight coverage (maps 0-5) or building share (map 6) lies in a band.
class QMRCBlockNibbleBandCollector : public QMRCBlockRingScanner {
public:
    QMRCBlockNibbleBandCollector(const QMRCThinkWorld& world, const QMRCStrategicMap& map, int lowest,
                                 int highest, int nibbleMap)
        : QMRCBlockRingScanner(world, map), lowest_(lowest), highest_(highest), nibbleMap_(nibbleMap) {}
    bool terrainBFilter = false, terrainAFilter = false;

protected:
    void Visit(int bx, int by) override;
    void Finish() override;

private:
    int lowest_, highest_, nibbleMap_;
};

class QMRCBlockBuildingBandCollector : public QMRCBlockRingScanner {
public:
    QMRCBlockBuildingBandCollector(const QMRCThinkWorld& world, const QMRCStrategicMap& map, int lowest,
                                   int highest)
        : QMRCBlockRingScanner(world, map), lowest_(lowest), highest_(highest) {}

protected:
    void Visit(int bx, int by) override;
    void Finish() override { ShuffleScanItemTies(items, world_); }

private:
    int lowest_, highest_;
};

// Blocks where the enemy is present in an altitude and the own side (with its allies) is at
// most twice as strong in the matching role.
class QMRCBlockWeakFrontCollector : public QMRCBlockRingScanner {
public:
    QMRCBlockWeakFrontCollector(const QMRCThinkWorld& world, const QMRCStrategicMap& map, int index)
        : QMRCBlockRingScanner(world, map), index_(index) {}

protected:
    void Visit(int bx, int by) override;
    void Finish() override { ShuffleScanItemTies(items, world_); }

private:
    int index_;
};

// Writes each block's ring number into a byte map.
class QMRCBlockRingPainter : public QMRCBlockRingScanner {
public:
    QMRCBlockRingPainter(const QMRCThinkWorld& world, const QMRCStrategicMap& map, uint8_t* target, int width,
                         int height)
        : QMRCBlockRingScanner(world, map), target_(target), width_(width), height_(height) {}

protected:
    void Visit(int bx, int by) override;

private:
    uint8_t* target_;
    int width_, height_;
};
