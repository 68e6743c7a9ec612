// Searches that pick or collect hexes on a computed movement range. The result column of
// the best-hex searches is -1 when nothing was found.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "game/rules/search/QMRCCountryAreaSearch.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "gamedata/TroopWeapon.h"

// The cheapest reachable hex (mode 0) or the most expensive one (mode 1).
class QMRCCostExtremeSearch : public QMRCHexAreaSearch {
public:
    QMRCCostExtremeSearch(const QMRCMoveRange& range, int mode);
    int resultColumn = -1;
    int resultRow = -1;
    int bestCost;

protected:
    void Visit(int column, int row) override;

private:
    const QMRCMoveRange& range_;
    int mode_;
};

// The auto-move's next step: the marked hex (in the marked range) of the nearest ring with
// the smallest key cost, ties broken by the marked range's cost.
class QMRCAutoMoveStepSearch : public QMRCHexAreaSearch {
public:
    QMRCAutoMoveStepSearch(const QMRCMoveRange& keyRange, const QMRCMoveRange& markedRange);
    int resultColumn = -1;
    int resultRow = -1;
    int bestRing = 1000;
    int bestKeyCost = 1000;
    int bestMarkedCost = 1000;

protected:
    void Visit(int column, int row) override;

private:
    const QMRCMoveRange& keyRange_;
    const QMRCMoveRange& markedRange_;
};

// Nearest ring first, then cheapest: a marked destination outside zones (unless allowed),
// not mined, allowed by the strategic map, within the cost limit; in safe mode also
// outside interception zones and with a safe cost.
class QMRCDestinationSearch : public QMRCHexAreaSearch {
public:
    QMRCDestinationSearch(const QMRCMoveRange& range, bool safeMode);
    int resultColumn = -1;
    int resultRow = -1;
    int bestRing = 10000;
    int bestCost = 10000;
    bool allowZone = false;
    static const int kDefaultCostLimit = 10000;
    int costLimit = kDefaultCostLimit;
    std::function<bool(int column, int row)> hexAllowed;  // unset: every hex allowed

protected:
    void Visit(int column, int row) override;

private:
    const QMRCMoveRange& range_;
    bool safeMode_;
};

// QMRCDestinationSearch's answers on one range for many centres: the hexes that pass its
// tests are listed once, when a centre first lies near enough to the range for one to count
// (the range is then settled), and each centre picks among them the hex the search's walk
// would come to: nearest ring, then cheapest, then first in the walk.
class QMRCDestinationPicker {
public:
    QMRCDestinationPicker(const QMRCMoveRange& range, bool safeMode, bool allowZone)
        : range_(range), safeMode_(safeMode), allowZone_(allowZone) {}
    // The search's resultColumn and resultRow for Run(column, row, radius) with its default
    // cost limit and no hex test; -1, -1 when none. The range must not change meanwhile.
    HexPos Pick(int column, int row, int radius);

private:
    void List();

    struct Candidate {
        HexPos hex;
        int cost;
    };
    const QMRCMoveRange& range_;
    bool safeMode_, allowZone_;
    bool listed_ = false;
    std::vector<Candidate> candidates_;
};

// The cheapest destination by cost alone (the first of equal costs stays).
class QMRCMoveTargetSearch : public QMRCHexAreaSearch {
public:
    explicit QMRCMoveTargetSearch(const QMRCMoveRange& range);
    int resultColumn = -1;
    int resultRow = -1;
    int bestCost = 10000;
    bool allowZone = false;
    int costLimit = 10000;
    bool safeMode = false;

protected:
    void Visit(int column, int row) override;

private:
    const QMRCMoveRange& range_;
};

// One reachable hex without a known mine, drawn at random.
class QMRCZocFreeHexSearch : public QMRCHexAreaSearch {
public:
    explicit QMRCZocFreeHexSearch(const QMRCMoveRange& range);
    int resultColumn = -1;
    int resultRow = 0;

protected:
    void Visit(int column, int row) override;
    void Finish() override;

private:
    const QMRCMoveRange& range_;
};

// Every hex within a distance of a reference hex (and marked, when a range is given).
class QMRCDistanceHexSearch : public QMRCHexAreaSearch {
public:
    QMRCDistanceHexSearch(int width, int height, int referenceColumn, int referenceRow,
                          int maximumDistance, const QMRCMoveRange* range);

protected:
    void Visit(int column, int row) override;

private:
    HexPos reference_;
    int maximum_;
    const QMRCMoveRange* range_;
};

// Marked hexes within a cost limit, cheapest first.
class QMRCMarkedInLimitSearch : public QMRCHexAreaSearch {
public:
    QMRCMarkedInLimitSearch(const QMRCMoveRange& range, int costLimit);

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortHitsByValue(); }

private:
    int costLimit_;
    const QMRCMoveRange& range_;
};

// Hexes cheaper than the cost limit where an airborne troop may drop, shuffled.
class QMRCDropHexSearch : public QMRCHexAreaSearch {
public:
    QMRCDropHexSearch(const QMRCMoveRange& range, int costLimit,
                      std::function<bool(int column, int row)> dropAllowed);

protected:
    void Visit(int column, int row) override;
    void Finish() override { ShuffleAllHits(); }

private:
    int costLimit_;
    const QMRCMoveRange& range_;
    std::function<bool(int column, int row)> dropAllowed_;
};

struct QMRCRulesContext;

// Hexes reachable in both ranges where a troop of the weapon may stand: the nearest ring
// that has one, and in it the cheapest in the first range.
class QMRCDualRangeHexSearch : public QMRCCountryAreaSearch {
public:
    QMRCDualRangeHexSearch(const QMRCRulesContext& game, const TroopWeapon& weapon, const QMRCMoveRange& first,
                           const QMRCMoveRange& second, int country);
    int resultColumn = -1;
    int resultRow = -1;
    int bestCost = -1;
    int bestRing = -1;

protected:
    void Visit(int column, int row) override;

private:
    TroopWeapon weapon_;
    const QMRCMoveRange& first_;
    const QMRCMoveRange& second_;
};

// Hexes where a troop of the weapon may stand and the strategic map allows, ring by ring
// while rings still hold reachable hexes.
class QMRCThreatFreeHexSearch : public QMRCCountryAreaSearch {
public:
    QMRCThreatFreeHexSearch(const QMRCRulesContext& game, int country, const TroopWeapon& weapon,
                            const QMRCMoveRange& range);
    std::function<bool(int column, int row)> hexAllowed;  // unset: every hex allowed

protected:
    void Visit(int column, int row) override;

private:
    TroopWeapon weapon_;
    const QMRCMoveRange& range_;
};
