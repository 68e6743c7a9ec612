#include "game/ai/actions/QMRCThinkActionsRadar.h"

#include <algorithm>

#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCProbeSearches.h"
#include "game/rules/search/QMRCRangeHexSearches.h"
#include "game/rules/search/QMRCTroopSearches.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "gamedata/HexGeometry.h"

namespace {
const int kHighLayer = 1;
const int kAirLayers = 3;        // altitude layers 0-2
const int kQuietTurns = 6;       // turns without an enemy aircraft in sight before it moves on
const int kPostRadius = 4;
}  // namespace

int QMRCThinkActionRadarPost::Turn() const { return world_.turn ? world_.turn->turn.load() : 0; }

bool QMRCThinkActionRadarPost::SeesEnemyAircraft() const {
    const TroopRecord* self = Self();
    for (int layer = 0; layer < kAirLayers; ++layer) {
        QMRCEnemyTroopSearch search(world_.game, country_);
        search.visibleOnly = search.anyNotAllied = true;
        search.layerMask = static_cast<uint8_t>(1 << layer);
        search.Run(self->column, self->row, world_.game.troopRules.GetSightRange(country_, troop_, layer));
        if (search.found) return true;
    }
    return false;
}

bool QMRCThinkActionRadarPost::IsUnwatched(HexPos hex, const WeaponRecord& postWeapon) const {
    const WeaponRecord* weapon = Weapon();
    QMRCCountryTroopProbe probe(world_.game, country_, weapon->unitClass);
    probe.Run(hex.column, hex.row, postWeapon.sight[kHighLayer]);
    return !probe.found;
}

bool QMRCThinkActionRadarPost::PlanA() {
    TroopRecord* self = Self();
    QMRCThinkTask task = QMRCThinkTask::Read(*self);
    if (task.kind != kTaskRadarPost) return false;
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key - 1);
    if (!b || b->owner != country_ + 1) return false;
    if (task.value != 0) {
        if (SeesEnemyAircraft()) {
            task.value = Turn();
            task.Write(*self);
            return true;
        }
        return task.value + kQuietTurns >= Turn();
    }
    if (self->weaponId == task.third) {
        task.value = Turn();
        task.Write(*self);
        return true;
    }
    const WeaponRecord* post = world_.state.FindWeapon(task.third);
    return post && IsUnwatched(HexPos{task.column, task.row}, *post);
}

bool QMRCThinkActionRadarPost::PlanB() {
    const WeaponRecord* weapon = Weapon();
    if (!weapon || weapon->transformTarget == 0) return false;
    const WeaponRecord* linked = world_.state.FindWeapon(weapon->transformTarget - 1);
    if (!linked) return false;
    // In its post form already (it sees as far as the other form): change back first.
    if (weapon->sight[kHighLayer] >= linked->sight[kHighLayer]) {
        giveUp_ = true;
        return true;
    }
    std::vector<int> own;
    for (int i = 0; i < static_cast<int>(world_.state.mapContents.buildings.size()); ++i)
        if (world_.state.mapContents.buildings[i].owner == country_ + 1) own.push_back(i);
    if (own.empty()) return false;
    const int pick = own[world_.Random(0, static_cast<int>(own.size()) - 1)];
    const BuildingRecord& b = world_.state.mapContents.buildings[pick];
    const HexPos capital = world_.CapitalHex(country_);
    const int distance = capital.column >= 0 ? GetHexDistance(capital, HexPos{b.column, b.row}) : 0;
    QMRCDistanceHexSearch search(world_.Width(), world_.Height(), capital.column, capital.row,
                                 std::max(distance, kPostRadius), &Planning());
    search.SetRandom([this](int lo, int hi) { return world_.Random(lo, hi); });
    search.Run(b.column, b.row, kPostRadius);
    if (search.GetHitCount() == 0) return false;
    const HexSearchHit& hit = search.GetHit(world_.Random(0, search.GetHitCount() - 1));
    if (!IsUnwatched(HexPos{hit.column, hit.row}, *linked)) return false;
    QMRCThinkTask task;
    task.kind = kTaskRadarPost;
    task.column = hit.column, task.row = hit.row;
    task.key = pick + 1;
    task.third = linked->id;
    task.Write(*Self());
    return true;
}

void QMRCThinkActionRadarPost::Execute() {
    TroopRecord* self = Self();
    if (giveUp_) {
        MoveAndAct(HexPos{self->column, self->row}, kGoalTransform);
        return;
    }
    const QMRCThinkTask task = QMRCThinkTask::Read(*self);
    if (task.value != 0) {
        context_.ranges.BeforeBoardChange();
        world_.game.troopRules.MarkActedAndSpotMines(country_, troop_);
        context_.StepThinkProgress();
        return;
    }
    const bool atPost = self->column == task.column && self->row == task.row;
    MoveAndAct(HexPos{task.column, task.row}, atPost ? kGoalTransform : kGoalMove);
}
