#include "game/ai/actions/QMRCThinkActionsBridges.h"

#include <algorithm>

#include "game/ai/maps/QMRCStrategicMap.h"
#include "game/ai/actions/QMRCThinkActionsWorks.h"
#include "game/rules/search/QMRCRoadLinkSearch.h"
#include "game/rules/combat/QMRCCombatValues.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCRangeHexSearches.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/search/QMRCTroopSearches.h"

namespace {
const int kBridgeWithEnemy = 0, kBridgeLeadingNowhere = 1;
const int kMaxShotPriceWhenSupplyCosts = 10;
}  // namespace

// ---- Kind 44 ------------------------------------------------------------------------------------

bool QMRCThinkActionDemolishBridge::ChooseBridge(int mode) {
    const TroopRecord* self = Self();
    const int points = MovePoints();
    QMRCLinkCellSearch bridges(world_.game, country_, self->CountMembers(), mode);
    bridges.Run(self->column, self->row, points + 1);
    for (int i = 0; i < bridges.GetHitCount(); ++i) {
        const HexSearchHit& hit = bridges.GetHit(i);
        QMRCDestinationSearch from(Planning(), true);
        from.allowZone = true;
        from.costLimit = points;
        from.SetMinimumRing(1);
        from.Run(hit.column, hit.row, 1);
        if (from.resultColumn < 0) continue;
        moveColumn_ = from.resultColumn, moveRow_ = from.resultRow;
        bridgeColumn_ = hit.column, bridgeRow_ = hit.row;
        return true;
    }
    return false;
}

bool QMRCThinkActionDemolishBridge::PlanB() {
    const WeaponRecord* weapon = Weapon();
    if (!weapon || !Self() || !world_.board.GetRuleOption(RuleSwitchId::BuildingDestruction) || !IsWorksWeapon(*weapon))
        return false;
    return ChooseBridge(kBridgeWithEnemy) || ChooseBridge(kBridgeLeadingNowhere);
}

void QMRCThinkActionTakeDownBridge::Execute() {
    if (moveColumn_ >= 0) MoveAndAct(HexPos{moveColumn_, moveRow_}, goal_, CommandTarget::AtHex(HexPos{bridgeColumn_, bridgeRow_}));
}

// ---- Kind 45 ------------------------------------------------------------------------------------

bool QMRCThinkActionBombBridge::PlanB() {
    const WeaponRecord* weapon = Weapon();
    const TroopRecord* self = Self();
    if (!weapon || !self || !world_.commands || !world_.board.GetRuleOption(RuleSwitchId::BuildingDestruction)) return false;
    const int slot = world_.commands->Values().FindUsableWeaponSlot(country_, troop_, 0, 0);
    if (slot < 0) return false;
    // With supply costing war funds, dear armaments are kept for troops.
    if (world_.board.GetRuleOption(RuleSwitchId::SupplyCosts) && weapon->GetArmamentCost(world_.state, slot) > kMaxShotPriceWhenSupplyCosts)
        return false;
    const int range = weapon->GetArmamentRange(world_.state, slot);
    const int points = MovePoints();
    const int reach = range + ((weapon->GetArmamentFlags(world_.state, slot) & kArmamentWhileMoving) ? points : 0);
    QMRCLinkCellSearch bridges(world_.game, country_, weapon->GetArmamentBuildingValue(world_.state, slot) * self->CountMembers(),
                               kBridgeWithEnemy);
    bridges.Run(self->column, self->row, reach);
    for (int i = 0; i < bridges.GetHitCount(); ++i) {
        const HexSearchHit& hit = bridges.GetHit(i);
        QMRCMoveTargetSearch from(Planning());
        from.allowZone = true;
        from.costLimit = points;
        from.safeMode = true;
        from.SetMinimumRing(1);
        from.Run(hit.column, hit.row, range);
        if (from.resultColumn < 0) continue;
        moveColumn_ = from.resultColumn, moveRow_ = from.resultRow;
        bridgeColumn_ = hit.column, bridgeRow_ = hit.row;
        return true;
    }
    return false;
}

// ---- Kind 24 ------------------------------------------------------------------------------------

namespace {
const int kBridgeStockNeeded = 3;
}  // namespace

bool QMRCThinkActionBuildBridge::PlanA() {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    if (task.kind != kTaskBuildBridge || !world_.commands || Planning().GetCost(task.column, task.row) < 0) return false;
    return world_.commands->Targets().CanBridgeHex(task.KeyHex().column, task.KeyHex().row);
}

bool QMRCThinkActionBuildBridge::PlanB() {
    const TroopRecord* self = Self();
    if (!self || world_.game.troopRules.GetEngineerStock(country_, troop_) < kBridgeStockNeeded) return false;
    const QMRCRegionMap& regions = context_.map.Regions();
    QMRCRoadLinkSearch search(world_.game, Planning(), regions.GetRegion(self->column, self->row), Fuel(),
                              [&regions](int column, int row) { return regions.GetRegion(column, row); });
    search.Run(self->column, self->row, std::min<int>(self->fuel, world_.Width() + world_.Height()));
    const int ties = search.CountLeadingTies();
    if (ties < 1) return false;
    const HexSearchHit& hit = search.GetHit(world_.Random(0, ties - 1));
    QMRCThinkTask task;
    task.kind = kTaskBuildBridge;
    task.column = hit.column, task.row = hit.row;
    task.key = QMRCThinkTask::HexWord(QMRCRoadLinkSearch::FirstHex(hit.value));
    task.value = QMRCThinkTask::HexWord(QMRCRoadLinkSearch::SecondHex(hit.value));
    task.Write(*Self());
    return true;
}

void QMRCThinkActionBuildBridge::Execute() {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    MoveAndAct(HexPos{task.column, task.row}, kGoalBridge, CommandTarget::Bridge(task.KeyHex(), task.ValueHex()));
}
