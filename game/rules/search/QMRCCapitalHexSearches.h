// Searches on a movement range that rank hexes by their distance from a country's capital.
#pragma once

#include "game/rules/search/QMRCCountryAreaSearch.h"
#include "game/rules/movement/QMRCMoveRange.h"

struct QMRCRulesContext;

// The reachable hex without a building nearest the capital, give or take a random 0-10.
class QMRCNearCapitalHexSearch : public QMRCCountryAreaSearch {
public:
    // moveType -1 asks the distances under movement type 1.
    QMRCNearCapitalHexSearch(const QMRCRulesContext& game, const QMRCMoveRange& costRange, int country,
                             int moveType, int minimumRing);
    int resultColumn = -1;
    int resultRow = 0;
    int bestValue = 10000;

protected:
    void Visit(int column, int row) override;

private:
    const QMRCMoveRange& range_;
    int moveType_;
};

// One of the reachable hexes nearest the capital, drawn at random among equals.
class QMRCMinCapitalDistanceSearch : public QMRCCountryAreaSearch {
public:
    QMRCMinCapitalDistanceSearch(const QMRCRulesContext& game, const QMRCMoveRange& costRange, int country,
                                 int moveType);
    int resultColumn = -1;
    int resultRow = -1;

protected:
    void Visit(int column, int row) override;
    void Finish() override;

private:
    const QMRCMoveRange& range_;
    int moveType_;
};

// Free hexes within the move points where no allied troop of the weapon class stands
// within the probe radius, nearest the target country's capital first.
class QMRCCapitalDistanceSearch : public QMRCCountryAreaSearch {
public:
    QMRCCapitalDistanceSearch(const QMRCRulesContext& game, int country, int troopIndex,
                              const QMRCMoveRange& range);

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortHitsByValue(); }

private:
    int weaponClass_ = 0;
    int altitude_ = 0;
    int moveType_ = 0;
    int probeRadius_ = 0;
    int movePoints_ = 0;
    const QMRCMoveRange& range_;
    int targetCountry_ = 0;
};
