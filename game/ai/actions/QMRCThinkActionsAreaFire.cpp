#include "game/ai/actions/QMRCThinkActionsAreaFire.h"

#include "game/rules/commands/QMRCCommandRules.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCOpenHexSearches.h"
#include "game/rules/search/QMRCRangeHexSearches.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "gamedata/HexGeometry.h"

namespace {
const int kGroundClass = 3, kShipClass = 6;
const int kArmamentArea = 0x04;
const int kArmamentSlotsSearched = 5;
const int kVictoryDestroyBits = 0x01 | 0x04;
const int kVictoryTargetBit = 0x02;

int PackPoint(int column, int row) { return row * 256 + column; }
}  // namespace

// ---- Kind 40 ------------------------------------------------------------------------------------

bool QMRCThinkActionShellMinefield::PlanB() {
    if (!world_.board.GetRuleOption(RuleSwitchId::IndirectGroundTarget)) return false;
    const TroopRecord* self = Self();
    if (!self) return false;
    QMRCTroopRules& rulesOf = world_.game.troopRules;
    const HexPos here{self->column, self->row};
    // Area armaments count a hex with its six neighbours; at least two known mines there.
    const int area = rulesOf.GetRangeWithFlag4(country_, troop_, kGroundClass, 0);
    if (area > 0) {
        QMRCOpenLayerHexSearch search(world_.game, country_, true);
        search.SetMinimumRing(2);
        search.SetRandom([this](int lo, int hi) { return world_.Random(lo, hi); });
        search.Run(here.column, here.row, area);
        if (search.GetHitCount() > 0) {
            const HexSearchHit& hit = search.GetHit(0);
            column_ = hit.column, row_ = hit.row;
            slot_ = rulesOf.FindAttackSlot(country_, troop_, kGroundClass, GetHexDistance(here, HexPos{column_, row_}), 0,
                                           kArmamentArea, 0);
            return true;
        }
    }
    const int direct = rulesOf.GetRangeWithoutFlag4(country_, troop_, kGroundClass, 0);
    if (direct < 1) return false;
    // Other armaments count the hex alone, which still needs two known mines: as things stand
    // this finds nothing, so such troops do not shell minefields.
    QMRCOpenLayerHexSearch search(world_.game, country_, false);
    search.SetMinimumRing(2);
    search.SetRandom([this](int lo, int hi) { return world_.Random(lo, hi); });
    search.Run(here.column, here.row, direct);
    if (search.GetHitCount() == 0) return false;
    const HexSearchHit& hit = search.GetHit(0);
    column_ = hit.column, row_ = hit.row;
    slot_ = rulesOf.FindAttackSlot(country_, troop_, kGroundClass, GetHexDistance(here, HexPos{column_, row_}), 0, 0,
                                   kArmamentArea);
    return true;
}

void QMRCThinkActionShellMinefield::Execute() {
    const TroopRecord* self = Self();
    if (!self || column_ < 0 || slot_ < 0) return;
    ExecuteAttack(kHexTargetCode, PackPoint(column_, row_), self->column, self->row, slot_);
}

// ---- Kind 43 ------------------------------------------------------------------------------------

int QMRCThinkActionAreaFireNearEnemy::ChooseAreaSlot() const {
    const WeaponRecord* weapon = Weapon();
    const TroopRecord* self = Self();
    if (!weapon || !self) return -1;
    int best = -1, bestRange = 0;
    for (int i = 0; i < kArmamentSlotsSearched; ++i) {
        if (!weapon->HasArmament(world_.state, i) || self->ammo[i] == 0 || !(weapon->GetArmamentFlags(world_.state, i) & kArmamentArea)) continue;
        if (weapon->GetArmamentTargetValue(world_.state, i, kGroundClass) <= 0 && weapon->GetArmamentTargetValue(world_.state, i, kShipClass) <= 0)
            continue;
        const int range = weapon->GetArmamentRange(world_.state, i);
        if (range > bestRange) best = i, bestRange = range;
    }
    return best;
}

bool QMRCThinkActionAreaFireNearEnemy::MayFireAt(int side, const TroopRecord& target, int slot) const {
    const TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    const WeaponRecord* targetWeapon = world_.WeaponOf(target);
    if (!self || !weapon || !targetWeapon) return false;
    bool may;
    if (self->condition & kVictoryDestroyBits)
        may = world_.state.GetCountry(country_).destructionCondition != 0;
    else
        may = (self->condition & kVictoryTargetBit) != 0;
    // A side's last troop may always be fired at: the side's troops are counted whole, those
    // being produced or carried too.
    if (!may) may = world_.state.mapContents.troops.CountTroops(side) == 1;
    if (!may || weapon->GetArmamentTargetValue(world_.state, slot, targetWeapon->GetTargetClass()) == 0) return false;
    return !(delegated_ && world_.game.occupancy.IsPactTerritory(country_, target.column, target.row));
}

bool QMRCThinkActionAreaFireNearEnemy::FindFiringHex(const TroopRecord& target, int slot) {
    const WeaponRecord* weapon = Weapon();
    const int range = weapon->GetArmamentRange(world_.state, slot);
    const int limit = (weapon->GetArmamentFlags(world_.state, slot) & kArmamentWhileMoving) ? MovePoints() : 0;
    QMRCMarkedInLimitSearch search(Planning(), limit);
    search.SetMinimumRing(range + 1);
    search.Run(target.column, target.row, range + 1);
    const int width = world_.state.mapContents.planes.Width(), height = world_.state.mapContents.planes.Height();
    for (int i = 0; i < search.GetHitCount(); ++i) {
        const HexSearchHit& hit = search.GetHit(i);
        for (int d = 0; d < 6; ++d) {
            HexPos n;
            GetHexNeighbor(n, target.column, target.row, d, width, height);
            if (n.column < 0 || GetHexDistance(n, HexPos{hit.column, hit.row}) > range) continue;
            if (!rules::IsHexOpenInLayer3(world_.game, country_, n.column, n.row, true)) continue;
            fireColumn_ = hit.column, fireRow_ = hit.row;
            aimColumn_ = n.column, aimRow_ = n.row;
            slot_ = slot;
            return true;
        }
    }
    return false;
}

bool QMRCThinkActionAreaFireNearEnemy::PlanB() {
    if (!world_.board.GetRuleOption(RuleSwitchId::IndirectGroundTarget)) return false;
    const int slot = ChooseAreaSlot();
    if (slot < 0) return false;
    for (int side = 0; side < CountryCount; ++side) {
        if (side == country_ || !world_.board.TakesPart(side) || !world_.board.IsHostile(country_, side)) continue;
        for (int i = 0; i < world_.TroopCount(side); ++i) {
            const TroopRecord* target = world_.Troop(side, i);
            if (!QMRCThinkWorld::IsActive(target) || target->HasFlag(TroopRecord::kNotOnOwnHex)) continue;
            if (MayFireAt(side, *target, slot) && FindFiringHex(*target, slot)) return true;
        }
    }
    return false;
}

void QMRCThinkActionAreaFireNearEnemy::Execute() {
    if (fireColumn_ < 0 || slot_ < 0) return;
    ExecuteAttack(kHexTargetCode, PackPoint(aimColumn_, aimRow_), fireColumn_, fireRow_, slot_);
}
