// Floods a country's road network from one or more start hexes through the buildings it
// may use, and keeps only the branches that do not end blindly. The supply-line rule reads
// which buildings and hexes were reached. The map remembers which hexes it changed, so that
// one map can serve flood after flood and be reset at the cost of what it reached.
#pragma once
#include <cstdint>
#include <vector>

struct QMRCRulesContext;

class QMRCLinkDistanceMap {
public:
    static const uint16_t kUnreached = 0xFFFF;

    QMRCLinkDistanceMap(const QMRCRulesContext& game, int country);

    // Floods from the hex; further floods into the same map only shorten distances.
    void Flood(int column, int row);

    // Back to an untouched map for the country, clearing only the hexes changed so far.
    void Restart(int country);

    bool IsReached(int column, int row) const { return GetDistance(column, row) != kUnreached; }
    int GetDistance(int column, int row) const {
        return OnMap(column, row) ? distance_[Index(column, row)] : kUnreached;
    }
    int GetNetworkLinks(int column, int row) const {
        return OnMap(column, row) ? networkLinks_[Index(column, row)] : 0;
    }
    int GetReachedLinks(int column, int row) const {
        return OnMap(column, row) ? reachedLinks_[Index(column, row)] : 0;
    }

    // Every hex (column + row * width) whose grids may differ from an untouched map's, some
    // more than once; a hex not listed is unreached with no links.
    const std::vector<int>& TouchedHexes() const { return touched_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Side scan order of both link searches: W, E, NW, SW, NE, SE.
    static const int kSideOrder[6];

private:
    struct DeadEnd {
        int column;
        int row;
        int side;
    };
    bool OnMap(int column, int row) const {
        return column >= 0 && row >= 0 && column < width_ && row < height_;
    }
    int Index(int column, int row) const { return column + row * width_; }
    bool HasBuilding(int column, int row) const;
    bool IsUsableBuilding(int column, int row) const;
    // 0 no step, 1 stepped (queued), 2 blocked.
    int TryStep(int column, int row, int distance, int side, std::vector<int>& queue);
    void Prune(const DeadEnd& end);

    const QMRCRulesContext& game_;
    int country_;
    int width_;
    int height_;
    std::vector<uint16_t> distance_;
    std::vector<uint8_t> networkLinks_;
    std::vector<uint8_t> reachedLinks_;
    std::vector<int> touched_;
};
