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
    // Hexes where the troop could exchange its arms: a building that rearms it, or an own
    // troop with supply stock.
    int ListArmExchangeSources(std::vector<HexPos>& list, int country, int index, int column, int row) const;
    bool ListSuicideTargets(std::vector<HexStackEntry>& list, int country, int index, int column, int row,
                            bool around) const;
    bool ListLandMineHexes(std::vector<HexPos>& list, int country, int column, int row, bool known) const;
    bool ListSeaMineHexes(std::vector<HexPos>& list, int country, int column, int row, bool known) const;

    bool CanBridgeHex(int column, int row) const;
    bool IsRoadAllowedAt(int column, int row) const;
    bool CanLinkRoadStep(const HexPos& from, const HexPos& to) const;
    bool IsValidAttackTarget(int country, int index, int column, int row, int targetCode, int targetIndex,
                             bool moving) const;

private:
    // Directions 0-5 then the hex itself (6), or the hex first when `hexFirst`.
    std::vector<std::pair<int, HexPos>> Around(int column, int row, bool hexFirst, bool withHex) const;
    int LandKindAt(int column, int row) const;
    bool MineList(std::vector<HexPos>& list, int country, int column, int row, bool known, int kind) const;
    bool NeighbourWalk(std::vector<HexPos>& list, int country, int index, int column, int row, bool merge) const;

    QMRCCombatValues& values_;
};
