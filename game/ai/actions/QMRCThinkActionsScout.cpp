#include "game/ai/actions/QMRCThinkActionsScout.h"

#include <algorithm>

#include "game/ai/maps/QMRCBlockScanners.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCOpenHexSearches.h"
#include "game/rules/search/QMRCProbeSearches.h"
#include "game/rules/search/QMRCTroopSearches.h"
#include "game/rules/turn/QMRCTurnState.h"

namespace {
const int kWellSeen = 7;            // coverage above this needs no more scouting
const int kPostProbeRadius = 4;     // another scout this near makes the post redundant
const int kQuietTurns = 3;          // turns after the last sighting a post is kept
const int kPostSearchRadius = 8;
const int kPostMinimumRing = 2;
const int kSeaLandTypeA = 39, kSeaLandTypeB = 40;  // the only buildings a sea patrol watches
const int kFarthestRing = 100;

bool IsLandFilterClass(int unitClass) { return unitClass == UnitClassReconAircraft || unitClass == UnitClassReconHelicopter; }
bool IsSeaPatrolClass(int unitClass) {
    return unitClass == UnitClassPatrolAircraft || unitClass == UnitClassPatrolHelicopter ||
           unitClass == UnitClassPatrolHelicopterB;
}
}  // namespace

int QMRCThinkActionScout::SightLayer() const {
    const WeaponRecord* weapon = Weapon();
    return weapon ? weapon->GetMainSightLayer() : 0;
}

bool QMRCThinkActionScout::IsSeaPatrol() const {
    const WeaponRecord* weapon = Weapon();
    return weapon && IsSeaPatrolClass(weapon->unitClass);
}

bool QMRCThinkActionScout::UsesLandFilter() const {
    const WeaponRecord* weapon = Weapon();
    return weapon && IsLandFilterClass(weapon->unitClass);
}

int QMRCThinkActionScout::Turn() const { return world_.turn ? world_.turn->turn.load() : world_.state.turn.load(); }

bool QMRCThinkActionScout::IsWatched(int buildingPlusOne) const {
    const int layer = SightLayer();
    for (int i = 0; i < world_.TroopCount(country_); ++i) {
        if (i == troop_) continue;
        const TroopRecord* t = world_.Troop(country_, i);
        if (!QMRCThinkWorld::IsActive(t)) continue;
        const QMRCThinkTask task = QMRCThinkTask::Read(*t);
        const WeaponRecord* w = world_.WeaponOf(*t);
        if (task.kind == kTaskWatchBuilding && task.key == buildingPlusOne && w && w->GetMainSightLayer() == layer)
            return true;
    }
    return false;
}

bool QMRCThinkActionScout::KeepWatch(QMRCThinkTask& task) {
    TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key - 1);
    if (!b || b->owner != 0 || !weapon) return false;
    if (self->column != task.column || self->row != task.row) return true;
    const int layer = SightLayer();
    // Another scout of its kind close by watches for it.
    QMRCCountryTroopProbe probe(world_.game, country_, weapon->unitClass);
    probe.SetMinimumRing(1);
    probe.Run(self->column, self->row, std::min<int>(weapon->sight[layer], kPostProbeRadius));
    if (probe.found) return false;
    if (task.value == 0) task.value = Turn();
    QMRCEnemyTroopSearch enemy(world_.game, country_);
    enemy.visibleOnly = enemy.anyNotAllied = true;
    enemy.layerMask = static_cast<uint8_t>(1 << layer);
    enemy.Run(self->column, self->row, world_.game.troopRules.GetSightRange(country_, troop_, layer));
    if (enemy.found) task.value = Turn();
    task.Write(*self);
    return enemy.found || Turn() < task.value + kQuietTurns;
}

bool QMRCThinkActionScout::PlanA() {
    TroopRecord* self = Self();
    QMRCThinkTask task = QMRCThinkTask::Read(*self);
    if (task.kind == kTaskScoutBlock) {
        if (context_.map.GetSightCoverage(task.key, task.value, SightLayer()) > kWellSeen) return false;
        return self->column != task.column || self->row != task.row;
    }
    if (task.kind == kTaskWatchBuilding) return KeepWatch(task);
    return false;
}

bool QMRCThinkActionScout::PlanB() {
    TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!weapon) return false;
    const int layer = SightLayer();
    const bool landFilter = UsesLandFilter(), seaFilter = IsSeaPatrol();
    const int sight = world_.game.troopRules.GetSightRange(country_, troop_, layer);
    int bx, by;
    QMRCStrategicMap::HexToBlock(self->column, self->row, bx, by);
    QMRCBlockNibbleBandCollector blocks(world_, context_.map, 0, kWellSeen, layer);
    blocks.terrainBFilter = landFilter;
    blocks.terrainAFilter = seaFilter;
    // An aircraft aboard a carrier looks only around where the carrier is.
    const bool aboard = self->HasFlag(TroopRecord::kCarried) && weapon->altitude <= 2;
    blocks.Run(bx, by, aboard ? 0 : 1, aboard ? 1 : kFarthestRing);
    QMRCBlockBuildingCollector buildings(world_, context_.map, country_);  // one list for every block
    buildings.acceptNeutral = true;
    for (const QMRCScanItem& block : blocks.items) {
        buildings.items.clear();
        buildings.Run(block.Column(), block.Row());
        for (const QMRCScanItem& item : buildings.items) {
            const BuildingRecord* b = world_.state.mapContents.GetBuilding(item.key - 1);
            if (!b) continue;
            if (seaFilter && b->landType != kSeaLandTypeA && b->landType != kSeaLandTypeB) continue;
            if (IsWatched(item.key)) continue;
            QMRCZocFreeLandSearch post(world_.game, Fuel(), country_);
            post.probeRadius = sight;
            post.weaponClassFilter = weapon->unitClass;
            post.landTableA = seaFilter;
            post.landTableB = landFilter;
            post.SetMinimumRing(kPostMinimumRing);
            post.Run(item.Column(), item.Row(), kPostSearchRadius);
            if (post.resultColumn < 0) continue;
            QMRCThinkTask task;
            task.kind = kTaskWatchBuilding;
            task.column = post.resultColumn, task.row = post.resultRow;
            task.key = item.key;
            task.Write(*self);
            return true;
        }
        QMRCBlockReachableHexCollector hexes(world_, context_.map, country_, Fuel());
        hexes.avoidClass = weapon->unitClass;
        hexes.avoidRadius = sight;
        hexes.terrainAFilter = seaFilter;
        hexes.terrainBFilter = landFilter;
        if (hexes.Run(block.Column(), block.Row()) == 0) continue;
        QMRCThinkTask task;
        task.kind = kTaskScoutBlock;
        task.column = hexes.items.front().Column(), task.row = hexes.items.front().Row();
        task.key = block.Column(), task.value = block.Row();
        task.Write(*self);
        return true;
    }
    return false;
}

void QMRCThinkActionScout::Execute() {
    if (!IsSeaPatrol() || !AttackBestTarget()) MoveToTaskHex(kGoalMoveSupplyStop);
    context_.map.RefreshSightCoverage(country_);
}
