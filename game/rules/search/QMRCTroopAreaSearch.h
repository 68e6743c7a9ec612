// Base of the computer player's searches around one troop: it holds the troop, its weapon
// and its movement range (borrowed, or built and owned), and runs from the troop's hex.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/rules/search/QMRCCountryAreaSearch.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "gamedata/TroopRecord.h"
#include "gamedata/TroopWeapon.h"

struct QMRCRulesContext;

class QMRCTroopAreaSearch : public QMRCCountryAreaSearch {
public:
    QMRCTroopAreaSearch(const QMRCRulesContext& game, int country, int troopIndex);

    // A null range makes the search build its own; radius -1 means the troop's move points.
    void InitWithRange(QMRCMoveRange* range);
    void InitWithRadius(int radius, QMRCMoveRange* range);
    void InitAtHex(int column, int row, int radius);

    void RunAt(int column, int row, int radius);
    void RunFromTroop() { RunAt(troop_.column, troop_.row, radius_); }
    void RunAroundBuilding(int building);

    const QMRCMoveRange& Range() const { return *range_; }
    int TargetCountry() const { return targetCountry_; }
    int CapitalMoveType() const { return moveType_; }
    int SearchRadius() const { return radius_; }

protected:
    // Distance of a hex from the target country's capital under the search's move type.
    int CapitalDistance(int column, int row);
    // Marks every hex within the reach against aircraft of a seen, hostile, armed troop.
    void BuildThreatMask(std::vector<uint8_t>& mask);

    // Set by a search whose Visit passes over every hex without a building: it is handed only
    // the buildings' hexes, in the walk's order, instead of every hex within the radius.
    bool buildingsOnly_ = false;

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
    QMRCBuildingValueSearch(const QMRCRulesContext& game, int country, int troopIndex, int radius,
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
    QMRCEnemyBuildingSearch(const QMRCRulesContext& game, int country, int troopIndex, QMRCMoveRange* range);
    int mode = 0;

protected:
    void Visit(int column, int row) override;
    void Finish() override { ShuffleSomeHits(); }
};

// Reachable buildings of the accepted owner classes, farthest from the capital first.
class QMRCOwnerBuildingSearch : public QMRCTroopAreaSearch {
public:
    QMRCOwnerBuildingSearch(const QMRCRulesContext& game, int country, int troopIndex, int radius,
                            QMRCMoveRange* range);
    void AcceptNeutralAndOthers() { acceptUnowned = acceptOther = true; }
    bool acceptUnowned = false;
    bool acceptAllied = false;
    bool acceptOwn = false;
    bool acceptOther = false;
    // False: every accepted building is a hit whether the range reaches it or not.
    bool askRange = true;

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortHitsByValueAlt(); }
};

// Hexes that come at least as close to the target capital as every hex before them in
// ring order, outside zones of control and, for high-flying aircraft, outside threats.
class QMRCApproachHexSearch : public QMRCTroopAreaSearch {
public:
    QMRCApproachHexSearch(const QMRCRulesContext& game, int country, int troopIndex, QMRCMoveRange* range);

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortAndShuffleTiesAscending(); }

private:
    std::vector<uint8_t> threat_;
};

// Hexes from which the troop can attack a building: the building's own hex, or for a ground
// troop a hex next to a bridge, dam or tunnel. Cheapest first; inside the ring limit every
// hex counts, with a random share of the limit added.
class QMRCAttackHexSearch : public QMRCTroopAreaSearch {
public:
    QMRCAttackHexSearch(const QMRCRulesContext& game, int country, int troopIndex, int radius, QMRCMoveRange* range,
                        int movePoints, uint16_t ownerMask, int ringLimit);
    // The building a hit attacks from its hex.
    static HexPos TargetOf(const HexSearchHit& hit) { return HexPos{hit.extra & 0xFFFF, (hit.extra >> 16) & 0xFFFF}; }

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortHitsByValue(); }

private:
    bool IsTargetBuilding(int column, int row, bool crossingsOnly) const;
    int movePoints_;
    uint16_t ownerMask_;
    int ringLimit_;
};

// Hexes that bring the troop closer to the target capital, nearest (highest value) first;
// ground troops prefer good defensive terrain once they gain ground.
class QMRCAdvanceHexSearch : public QMRCTroopAreaSearch {
public:
    QMRCAdvanceHexSearch(const QMRCRulesContext& game, int country, int troopIndex, int radius, QMRCMoveRange* range,
                         int building, int excludedColumn, int excludedRow);
    void RunAroundOwnBuilding() { RunAroundBuilding(building_); }

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortHitsByValueAlt(); }

private:
    int building_;
    HexPos excluded_;
    HexPos capital_ = {-1, -1};
    std::vector<uint8_t> threat_;
    bool enemyBuildingNearby_ = false;
};

// Damaged buildings of the troop's side to repair, each with the neighbour the troop works
// from; cheapest first.
class QMRCAttackPositionSearch : public QMRCTroopAreaSearch {
public:
    QMRCAttackPositionSearch(const QMRCRulesContext& game, int country, int troopIndex, int radius, QMRCMoveRange* range,
                             int movePoints);

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortHitsByValue(); }

private:
    // The cheapest reachable neighbour (first of equals) that passes the test; false if none.
    template <typename Test>
    bool CheapestNeighbour(int column, int row, Test test, HexPos& out) const;
    int movePoints_;
};

// Reachable hexes where a troop of the tested weapon could stand, cheapest first.
class QMRCWeaponUseHexSearch : public QMRCTroopAreaSearch {
public:
    QMRCWeaponUseHexSearch(const QMRCRulesContext& game, int country, int troopIndex, int column, int row, int radius,
                           const TroopWeapon& tested);

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortHitsByValue(); }

private:
    TroopWeapon tested_;
};

// Troops that acted this turn and could merge with this one, most members together first.
class QMRCMergePartnerSearch : public QMRCTroopAreaSearch {
public:
    QMRCMergePartnerSearch(const QMRCRulesContext& game, int country, int troopIndex, QMRCMoveRange* range);
    // The members the country's troop would have merged with troop `index` of `code`: 0
    // unless that troop has acted, the merge rules accept the pair and the members fit one
    // troop of the weapon (`membersPerTroop`).
    static int MergedMembers(const QMRCRulesContext& game, int country, int troopIndex, int code, int index,
                             int membersPerTroop);

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortHitsByValueAlt(); }
};

// Buildings that can replenish the troop (and store it, when asked), cheapest first.
class QMRCBuildingSearch : public QMRCTroopAreaSearch {
public:
    QMRCBuildingSearch(const QMRCRulesContext& game, int country, int troopIndex, int radius, QMRCMoveRange* range);
    bool mustStore = false;

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortHitsByValue(); }
};

// Supply depots and buildings with ammunition for the troop's craft, cheapest first.
class QMRCSupplyBuildingSearch : public QMRCTroopAreaSearch {
public:
    static const int kSupplyDepotLand = 41;
    QMRCSupplyBuildingSearch(const QMRCRulesContext& game, int country, int troopIndex, int radius, QMRCMoveRange* range);

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortHitsByValue(); }
};
