// Base of the computer player's searches around one troop: it holds the troop, its weapon
// and its movement range (borrowed, or built and owned), and runs from the troop's hex.
#pragma once
#include <memory>

#include "game/rules/QMRCHexAreaSearch.h"
#include "game/rules/QMRCMoveRange.h"
#include "gamedata/TroopRecord.h"
#include "gamedata/TroopWeapon.h"

struct QMRCRulesContext;

class QMRCTroopAreaSearch : public QMRCHexAreaSearch {
public:
    QMRCTroopAreaSearch(QMRCRulesContext& game, int country, int troopIndex);

    // A null range makes the search build its own; radius -1 means the troop's move points.
    void InitWithRange(QMRCMoveRange* range);
    void InitWithRadius(int radius, QMRCMoveRange* range);
    void InitAtHex(int column, int row, int radius);

    void RunAt(int column, int row, int radius) { Run(column, row, radius); }
    void RunFromTroop() { Run(troop_.column, troop_.row, radius_); }
    void RunAroundBuilding(int building);

    const QMRCMoveRange& Range() const { return *range_; }
    int TargetCountry() const { return targetCountry_; }
    int CapitalMoveType() const { return moveType_; }
    int SearchRadius() const { return radius_; }

protected:
    // Distance of a hex from the target country's capital under the search's move type.
    int CapitalDistance(int column, int row);

    QMRCRulesContext& game_;
    int country_;
    int troopIndex_;
    TroopRecord troop_ = {};
    TroopWeapon weapon_;

private:
    void PrepareRange(int startColumn, int startRow);

    std::unique_ptr<QMRCMoveRange> ownRange_;
    QMRCMoveRange* range_ = nullptr;
    int radius_ = 0;
    int targetCountry_ = 0;
    int moveType_ = 0;
};

// Reachable buildings that are unowned or hostile, most valuable first.
class QMRCBuildingValueSearch : public QMRCTroopAreaSearch {
public:
    QMRCBuildingValueSearch(QMRCRulesContext& game, int country, int troopIndex, int radius,
                            QMRCMoveRange* range, int reach);

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortHitsByValueAlt(); }

private:
    int reach_;
};

// Reachable unowned (mode 0) or hostile (mode 1) buildings, by cost with a partial shuffle.
class QMRCEnemyBuildingSearch : public QMRCTroopAreaSearch {
public:
    QMRCEnemyBuildingSearch(QMRCRulesContext& game, int country, int troopIndex, QMRCMoveRange* range);
    int mode = 0;

protected:
    void Visit(int column, int row) override;
    void Finish() override { ShuffleSomeHits(); }
};
