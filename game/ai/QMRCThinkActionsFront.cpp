#include "game/ai/QMRCThinkActionsFront.h"

#include <algorithm>
#include <vector>

#include "game/ai/QMRCBlockScanners.h"
#include "game/rules/QMRCMoveRange.h"
#include "game/rules/QMRCRangeHexSearches.h"
#include "game/rules/QMRCRulesContext.h"
#include "gamedata/WeaponRecord.h"

bool MayLeaveCarrier(const QMRCThinkWorld& world, int country, int troop) {
    const TroopRecord* t = world.Troop(country, troop);
    const WeaponRecord* w = t ? world.WeaponOf(*t) : nullptr;
    return !w || w->altitude > 2 || !t->HasFlag(TroopRecord::kCarried);
}

// ---- Kind 5 -------------------------------------------------------------------------------------

namespace {
const int kForeignBuildingRadius = 8;  // how far around a building to win a post is sought
}  // namespace

bool QMRCThinkActionReinforceFront::PlanA() {
    const TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    const QMRCThinkTask task = QMRCThinkTask::Read(*self);
    if (task.kind != kTaskReinforce || !weapon) return false;
    if (task.column == self->column && task.row == self->row) return false;
    const int bx = task.key & 0xFF, by = (task.key >> 8) & 0xFF;
    const int group = weapon->GetRoleGroup();
    const int enemy = context_.map.GetAltitudeStrength(2, bx, by, group);
    return enemy > 0 && 2 * enemy >= context_.map.GetRoleStrength(1, bx, by, group);
}

bool QMRCThinkActionReinforceFront::PlanB() {
    if (!MayLeaveCarrier(world_, country_, troop_)) return false;
    TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!weapon) return false;
    int bx, by;
    QMRCStrategicMap::HexToBlock(self->column, self->row, bx, by);
    QMRCBlockWeakFrontCollector weak(world_, context_.map, weapon->GetRoleGroup());
    weak.Run(bx, by, 0, 100);
    std::vector<QMRCScanItem> blocks = weak.items;
    const bool noFrontSeen = blocks.empty();
    if (noFrontSeen) {
        QMRCBlockBuildingBandCollector buildings(world_, context_.map, 1, 14);
        buildings.Run(bx, by, 0, 100);
        blocks = buildings.items;
    }
    for (const QMRCScanItem& block : blocks) {
        QMRCDestinationSearch search(Planning(), false);
        search.allowZone = true;
        if (noFrontSeen) {
            // With no front in sight the troop heads for a building still to be won: sent to
            // any block with buildings it would stay at home, the nearest such block being
            // its own, and never meet the enemy.
            QMRCBlockBuildingCollector foreign(world_, context_.map, country_);
            foreign.acceptNeutral = foreign.acceptNotAllied = true;
            if (foreign.Run(block.Column(), block.Row()) == 0) continue;
            const QMRCScanItem& building = foreign.items.front();
            if (building.Column() == self->column && building.Row() == self->row) continue;
            search.Run(building.Column(), building.Row(), kForeignBuildingRadius);
        } else {
            int c0, r0, c1, r1;
            context_.map.GetBlockHexRange(block.Column(), block.Row(), c0, r0, c1, r1);
            search.Run((c0 + c1) / 2, (r0 + r1) / 2, self->fuel);
        }
        if (search.resultColumn < 0) continue;
        QMRCThinkTask task;
        task.kind = kTaskReinforce;
        task.column = search.resultColumn, task.row = search.resultRow;
        task.key = block.Row() * 256 + block.Column();
        task.Write(*self);
        return true;
    }
    return false;
}

void QMRCThinkActionReinforceFront::Execute() {
    int side, target, column, row, slot;
    if (ChooseAttackTarget(side, target, column, row, slot)) {
        ExecuteAttack(side, target, column, row, slot);
        return;
    }
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    MoveAndAct(task.column, task.row, kGoalMove, 0, 0);
}
