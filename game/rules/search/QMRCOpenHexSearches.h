// Searches of the computer player for free or open hexes: land outside zones of control,
// destinations with the troop's layer free, and hexes open to an attack near known mines.
#pragma once

#include "game/rules/search/QMRCCountryAreaSearch.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "gamedata/UnitClass.h"

struct QMRCRulesContext;

// Nearest ring first, then cheapest: reachable land of the chosen table, not mined, with no
// troop of the country of the unit class within the probe radius.
class QMRCZocFreeLandSearch : public QMRCCountryAreaSearch {
public:
    QMRCZocFreeLandSearch(const QMRCRulesContext& game, const QMRCMoveRange& range, int country);
    int resultColumn = -1;
    int resultRow = -1;
    int bestRing = 10000;
    int bestCost = 10000;
    int weaponClassFilter = UnitClassNone;
    int probeRadius = 0;
    bool landTableA = false;
    bool landTableB = false;

protected:
    void Visit(int column, int row) override;

private:
    const QMRCMoveRange& range_;
};

// The marked, unmined hex nearest the centre whose layer holds no other troop.
class QMRCOpenDestinationSearch : public QMRCCountryAreaSearch {
public:
    QMRCOpenDestinationSearch(const QMRCRulesContext& game, const QMRCMoveRange& range, int country,
                              int troopIndex);
    int resultColumn = -1;
    int resultRow = -1;
    int bestDistance = 10000;
    int bestCost = 10000;

protected:
    void Visit(int column, int row) override;

private:
    const QMRCMoveRange& range_;
    int troopIndex_;
    int layer_ = 3;
};

// Hexes open to a ground attack with at least two known land mines on or (with neighbours
// set) around them, most mines first.
class QMRCOpenLayerHexSearch : public QMRCCountryAreaSearch {
public:
    QMRCOpenLayerHexSearch(const QMRCRulesContext& game, int country, bool withNeighbours);

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortAndShuffleTiesDescending(); }

private:
    bool HasKnownLandMine(int column, int row) const;
    bool withNeighbours_;
};

// Probe mode: is some hex open to a ground attack? Mark mode: mark every such hex.
class QMRCOpenLayerMarkSearch : public QMRCCountryProbe {
public:
    QMRCOpenLayerMarkSearch(const QMRCRulesContext& game, int country, bool markMode);

protected:
    void Visit(int column, int row) override;

private:
    bool markMode_;
};
