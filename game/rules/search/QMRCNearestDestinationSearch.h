// QMRCDestinationSearch's answer (not in safe mode) found asking the range only as far as the
// answer: ring by ring around the centre, each ring's hexes are asked together for the
// cheapest, so that the range goes no farther than that hex's cost when others of the ring
// lie beyond its reach.
#pragma once
#include <functional>
#include <vector>

#include "game/rules/search/QMRCHexAreaSearch.h"
#include "gamedata/HexGeometry.h"

class QMRCMoveRange;

class QMRCNearestDestinationSearch : public QMRCHexAreaSearch {
public:
    explicit QMRCNearestDestinationSearch(const QMRCMoveRange& range);
    int resultColumn = -1;
    int resultRow = -1;
    bool allowZone = false;
    int costLimit = 10000;
    std::function<bool(int column, int row)> hexAllowed;  // unset: every hex allowed

protected:
    void Begin() override;
    void Visit(int column, int row) override;
    void Finish() override;

private:
    // Picks the ring's destination, if any: the first in the walk of the cheapest.
    bool Resolve();

    const QMRCMoveRange& range_;
    int ring_ = 0;
    std::vector<HexPos> ringHexes_;
};
