// Floods a country's road network from one or more start hexes through the buildings it
// may use, and keeps only the branches that do not end blindly. The supply-line rule reads
// which buildings and hexes were reached.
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

    bool IsReached(int column, int row) const { return GetDistance(column, row) != kUnreached; }
    int GetDistance(int column, int row) const;
    void SetDistance(int column, int row, int distance);
    int GetNetworkLinks(int column, int row) const;
    void SetNetworkLinks(int column, int row, int links);
    int GetReachedLinks(int column, int row) const;
    void SetReachedLinks(int column, int row, int links);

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
};
