// The shortest stretch of road-buildable land that would join one road network to another:
// to the nearest other supply networks (SearchAll) or to a target's network (SearchFrom).
// The computer player's road builders use it.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "gamedata/HexGeometry.h"

struct QMRCRulesContext;

class QMRCLinkRouteSearch {
public:
    enum StateBits : uint8_t {
        kOtherNetwork = 0x01,
        kCollected = 0x02,
        kTargetNetwork = 0x04,
        kVisited = 0x08,
    };
    static const int kMaxCollected = 10;

    QMRCLinkRouteSearch(const QMRCRulesContext& game, int country);

    // Up to 10 hexes of other supply networks nearest to the road network of the hex.
    void SearchAll(int column, int row);
    // The route to the target's network; out is the route hex next to the start, column -1
    // when no route exists.
    void SearchFrom(int startColumn, int startRow, int targetColumn, int targetRow, HexPos& out);

    const std::vector<HexPos>& Result() const { return result_; }
    int GetCost(int column, int row) const;
    int GetState(int column, int row) const;

private:
    bool OnMap(int column, int row) const {
        return column >= 0 && row >= 0 && column < width_ && row < height_;
    }
    int Index(int column, int row) const { return column + row * width_; }
    bool HasBuilding(int column, int row) const;
    bool IsUsableBuilding(int column, int row) const;
    void FloodNetwork(int column, int row);
    bool TryJoinNetwork(int column, int row, int side);
    void Spread();
    void TrySpread(int column, int row, int cost);
    bool TraceBack(int column, int row);

    const QMRCRulesContext& game_;
    int country_;
    int width_;
    int height_;
    std::vector<int32_t> cost_;
    std::vector<uint8_t> state_;
    std::deque<HexPos> pending_;
    std::vector<HexPos> result_;
    uint8_t mode_ = 0;
    bool found_ = false;
    HexPos foundHex_ = {-1, -1};
};
