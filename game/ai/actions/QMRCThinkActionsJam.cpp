#include "game/ai/actions/QMRCThinkActionsJam.h"

#include <algorithm>

#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCRangeHexSearches.h"
#include "game/rules/search/QMRCTroopSearches.h"
#include "gamedata/HexGeometry.h"

namespace {
const int kHighAltitudeLayer = 1;
const int kSightLayers = 6;
const int kMissileCodes = 100;
}  // namespace

int QMRCThinkActionJam::EcmRange() const {
    // The jam command reaches as far as the troop's armament says (as the command itself reads it).
    const TroopRecord* self = Self();
    const int slot = world_.game.troopRules.GetEcmSlot(country_, troop_);
    TroopWeapon weapon;
    if (!self || slot < 0 || !world_.state.GetTroopWeapon(self->weaponId, weapon)) return -1;
    return weapon.slots[slot].range;
}

bool QMRCThinkActionJam::IsJammable(int side, int index) const {
    if (side < 0 || side >= kMissileCodes || index < 0 || index >= world_.TroopCount(side)) return false;
    const TroopRecord* t = world_.Troop(side, index);
    return QMRCThinkWorld::IsActive(t) && !(t->jammedBy >> country_ & 1);
}

bool QMRCThinkActionJam::OtherJammerHas(int side, int index) const {
    for (int i = 0; i < world_.TroopCount(country_); ++i) {
        const TroopRecord* t = world_.Troop(country_, i);
        if (i == troop_ || !QMRCThinkWorld::IsActive(t)) continue;
        const QMRCThinkTask task = QMRCThinkTask::Read(*t);
        if (task.kind == kTaskJam && task.key == side && task.value == index) return true;
    }
    return false;
}

bool QMRCThinkActionJam::PlanA() {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    const int range = EcmRange();
    if (task.kind != kTaskJam || range < 0 || !IsJammable(task.key, task.value)) return false;
    const TroopRecord* self = Self();
    const TroopRecord* target = world_.Troop(task.key, task.value);
    return range >= GetHexDistance(HexPos{self->column, self->row}, HexPos{target->column, target->row});
}

void QMRCThinkActionJam::ChooseTarget(int radius, int& side, int& index) const {
    const TroopRecord* self = Self();
    QMRCEnemyTroopSearch search(world_.game, country_);
    search.collect = search.visibleOnly = search.anyNotAllied = true;
    search.layerMask = 1 << kHighAltitudeLayer;
    search.Run(self->column, self->row, radius);
    int bestSight = -1;
    side = index = -1;
    for (int i = 0; i < search.GetHitCount(); ++i) {
        const TroopRef hit = HitTroop(search.GetHit(i).extra);
        const int code = hit.code, which = hit.index;
        if (!IsJammable(code, which) || OtherJammerHas(code, which)) continue;
        int sight = 0;
        for (int layer = 0; layer < kSightLayers; ++layer)
            sight = std::max(sight, world_.game.troopRules.GetSightRange(code, which, layer));
        if (sight > bestSight) bestSight = sight, side = code, index = which;
    }
}

bool QMRCThinkActionJam::PlanB() {
    const int range = EcmRange();
    if (range < 0) return false;
    int side, index;
    ChooseTarget(range, side, index);
    if (side < 0) ChooseTarget(3 * range, side, index);
    if (side < 0) return false;
    const TroopRecord* target = world_.Troop(side, index);
    QMRCMoveTargetSearch from(Planning());
    from.safeMode = world_.board.GetRuleOption(RuleSwitchId::Interception) != 0;
    from.Run(target->column, target->row, range);
    if (from.resultColumn < 0) return false;
    QMRCThinkTask task;
    task.kind = kTaskJam;
    task.column = from.resultColumn, task.row = from.resultRow;
    task.key = side, task.value = index;
    task.Write(*Self());
    return true;
}

void QMRCThinkActionJam::Execute() { MoveToTaskHex(kGoalJam); }
