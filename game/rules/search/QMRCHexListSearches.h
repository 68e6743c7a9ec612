// Searches that collect candidate hexes on a movement range or around a hex for a caller
// that takes the first, a random or every hit.
#pragma once
#include <cstdint>

#include "game/rules/search/QMRCCountryAreaSearch.h"
#include "game/rules/movement/QMRCMoveRange.h"

struct QMRCRulesContext;

// The free hexes (the range's layer empty) of the nearest ring that has any, cheapest first.
class QMRCFreeHexInRangeSearch : public QMRCHexAreaSearch {
public:
    QMRCFreeHexInRangeSearch(const QMRCRulesContext& game, const QMRCMoveRange& range, int costLimit);

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortHitsByValue(); }

private:
    const QMRCRulesContext& game_;
    int ringLimit_;
    int costLimit_;
    const QMRCMoveRange& range_;
};

// The cheapest safe destination around the centre (not the centre itself), kept as hit 0;
// equal costs go to the hex nearer the country's capital.
class QMRCSafeDestinationSearch : public QMRCCountryAreaSearch {
public:
    QMRCSafeDestinationSearch(const QMRCRulesContext& game, int country, const QMRCMoveRange& range);

protected:
    void Visit(int column, int row) override;

private:
    const QMRCMoveRange& range_;
};

// Known mines of the kinds asked for that a clearing troop can reach next to, by the safe
// cost of the cheapest neighbour; mines that stand alone on open ground are passed over.
class QMRCMineHexSearch : public QMRCCountryAreaSearch {
public:
    QMRCMineHexSearch(const QMRCRulesContext& game, int country, int costLimit, const QMRCMoveRange& range);
    bool landMines = false;
    bool seaMines = false;

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortHitsByValue(); }

private:
    int CountBlockedRuns(int column, int row, int kind) const;
    int costLimit_;
    const QMRCMoveRange& range_;
};

// Where an arriving reinforcement appears: the first passable hex in own or neutral
// territory with its layer free, or an own building that can store it.
class QMRCAppearHexSearch : public QMRCCountryAreaSearch {
public:
    QMRCAppearHexSearch(const QMRCRulesContext& game, int country, int troopIndex);
    bool mayEnterBuilding = false;

protected:
    void Visit(int column, int row) override;

private:
    int troopIndex_;
    int moveType_ = 0;
    int altitude_ = 0;
    int craftCategory_ = 0;
    int territory_ = 0;
};

// Free hexes within the move points that no enemy of the target country reaches in the
// troop's main attack layer, nearest the target country's capital first. Best only
// (SetBestOnly): just the hit that sorts first.
class QMRCIsolatedHexSearch : public QMRCCountryAreaSearch {
public:
    QMRCIsolatedHexSearch(const QMRCRulesContext& game, int country, int troopIndex, const QMRCMoveRange& range);

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortHitsByValue(); }

private:
    int mainAttackLayer_ = 0;
    int moveType_ = 0;
    int altitude_ = 0;
    int movePoints_ = 0;
    int targetCountry_ = 0;
    int probeRadius_ = 0;
    const QMRCMoveRange& range_;
};
