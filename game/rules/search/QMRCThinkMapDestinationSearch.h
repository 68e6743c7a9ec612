// Where a troop of the computer player can be served on its range: a hex beside a troop that
// can serve it (kind 0), or a building that can supply it (kind 1). Stops at the first one.
#pragma once
#include <functional>

#include "game/rules/search/QMRCCountryAreaSearch.h"

class QMRCMoveRange;
struct QMRCRulesContext;

class QMRCThinkMapDestinationSearch : public QMRCCountryAreaSearch {
public:
    // The computer player's answers: an enemy of the country detected on the hex, and a troop
    // of the country at (column, row) that can serve the troop standing at (atColumn, atRow).
    typedef std::function<bool(int column, int row)> EnemyDetected;
    typedef std::function<bool(int column, int row, int atColumn, int atRow)> ServingTroop;

    QMRCThinkMapDestinationSearch(const QMRCRulesContext& game, const QMRCMoveRange& range, int country,
                                  int troopIndex, int costLimit, int moveGroup, int layer);

    bool ammunitionMode = false;   // supply ammunition rather than fuel
    bool servingTroopTest = true;  // look for serving troops first
    EnemyDetected enemyDetected;   // unset: nothing detected
    ServingTroop servingTroop;     // unset: no troop serves

    int resultColumn = -1;
    int resultRow = -1;
    int resultKind = 0;  // 0 served by a troop, 1 supplied by a building

protected:
    void Visit(int column, int row) override;

private:
    bool LayerHoldsOtherTroop(int column, int row) const;
    bool Found(int column, int row, int kind);

    const QMRCMoveRange& range_;
    int troopIndex_;
    int costLimit_;
    int moveGroup_;
    int layer_;
};
