// The hexes and troops a command could work on around a command hex: the availability
// checks rest on them, the map window marks them, the executors act on them. Lists look at
// the hex and its neighbours, skipping neighbours off the map.
#pragma once
#include <vector>

#include "game/rules/combat/QMRCCombatValues.h"
#include "game/rules/commands/QMRCCommandHost.h"
#include "game/rules/commands/QMRCCommandRules.h"

class QMRCCommandTargets {
public:
    explicit QMRCCommandTargets(QMRCCombatValues& values) : values_(values) {}

    bool IsDestroyableBy(int country, int column, int row) const;
    bool ListBombTargets(std::vector<HexPos>& list, int country, int index, int column, int row) const;
    bool ListRepairTargets(std::vector<HexPos>& list, int country, int index, int column, int row) const;
    bool ListReinforceTargets(std::vector<HexPos>& list, int country, int index, int column, int row) const;
    bool ListMergeHexes(std::vector<HexPos>& list, int country, int index, int column, int row) const;
    bool ListSplitHexes(std::vector<HexPos>& list, int country, int index, int column, int row) const;
    int ListDropHexes(int country, int index, int column, int row, std::vector<HexPos>& list) const;
    bool ListCivilianHexes(std::vector<HexPos>& list, int country, int index, int column, int row) const;
    bool ListReleaseHexes(std::vector<HexPos>& list, int country, int index, int column, int row) const;
    // Hexes where the troop, at (column, row), could exchange its arms: that hex and its
    // neighbours where ListSupplySources finds a source.
    int ListArmExchangeSources(std::vector<HexPos>& list, int country, int index, int column, int row) const;
    // Who supplies the troop standing at troopHex from the source hex. On the hex itself
    // (not `neighbour`): the building when it would rearm the troop's craft and, with
    // storage on, has room for it (or holds it already), as {200, building index, owner};
    // then its own side's troops there with supply stock that could take it aboard. Unless
    // another troop the side sees holds the troop's layer there, and always on a neighbour:
    // the own side's ground troop of the source hex that can supply it where it stands.
    int ListSupplySources(std::vector<HexStackEntry>& list, int country, int index, HexPos troopHex, HexPos source,
                          bool neighbour) const;
    // The own side's troops on the hex, or stored in its building, that the troop could
    // board directly (a carried ground troop that cannot act: its outermost carrier only).
    void ListSupplyingTroops(std::vector<HexStackEntry>& list, int country, int index, int column, int row) const;
    bool ListSuicideTargets(std::vector<HexStackEntry>& list, int country, int index, int column, int row,
                            bool around) const;
    bool ListLandMineHexes(std::vector<HexPos>& list, int country, int column, int row, bool known) const;
    bool ListSeaMineHexes(std::vector<HexPos>& list, int country, int column, int row, bool known) const;

    bool CanBridgeHex(int column, int row) const;
    bool IsRoadAllowedAt(int column, int row) const;
    bool CanLinkRoadStep(const HexPos& from, const HexPos& to) const;
    // torpedoReach: the water reach of the attacker's torpedoes from (column, row) when the
    // caller built one (null: the torpedo's path is worked out for the question).
    bool IsValidAttackTarget(int country, int index, int column, int row, int targetCode, int targetIndex,
                             bool moving, const QMRCMoveRange* torpedoReach) const;

private:
    // Directions 0-5 then the hex itself (6), or the hex first when `hexFirst`.
    std::vector<std::pair<int, HexPos>> Around(int column, int row, bool hexFirst, bool withHex) const;
    int LandKindAt(int column, int row) const;
    bool MineList(std::vector<HexPos>& list, int country, int column, int row, bool known, int kind) const;
    bool NeighbourWalk(std::vector<HexPos>& list, int country, int index, int column, int row, bool merge) const;

    QMRCCombatValues& values_;
};
