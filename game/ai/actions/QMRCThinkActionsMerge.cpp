#include "game/ai/actions/QMRCThinkActionsMerge.h"

#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/search/QMRCTroopAreaSearch.h"
#include "game/rules/search/QMRCTroopSearches.h"
#include "gamedata/HexGeometry.h"

namespace {
const int kVictoryConditionBits = 0x07;
const int kNoCost = 10000;
}  // namespace

bool QMRCThinkActionMergeFar::IsWeakened() const {
    const TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!self || !weapon) return false;
    const int live = self->CountMembers();
    // A troop that gave members away in a merge counts its rest as whole: it merges no more.
    return live <= weapon->members / 2 && live < QMRCThinkWorld::FullMemberCount(*self, *weapon) &&
           !(self->condition & kVictoryConditionBits);
}

bool QMRCThinkActionMergeFar::AnyPartnerWithin(int radius) const {
    const TroopRecord* self = Self();
    const TroopWeapon* weapon = world_.state.FindTroopWeapon(self->weaponId);
    if (!weapon) return false;
    const HexPos here{self->column, self->row};
    const int count = world_.TroopCount(country_);
    for (int i = 0; i < count; ++i) {
        const TroopRecord* other = world_.Troop(country_, i);
        if (i == troop_ || !other || other->weaponId != self->weaponId || other->weaponMode != self->weaponMode) continue;
        if (GetHexDistance(here, HexPos{other->column, other->row}) > radius) continue;
        if (QMRCMergePartnerSearch::MergedMembers(world_.game, country_, troop_, country_, i, weapon->membersPerTroop) > 0)
            return true;
    }
    return false;
}

bool QMRCThinkActionMergeFar::PlanB() {
    if (!world_.board.GetRuleOption(RuleSwitchId::Merge) || !IsWeakened()) return false;
    const int radius = MovePoints() * reachFactor_;
    // Most weakened troops have no partner anywhere near: they need neither a range nor a
    // walk over every hex of the radius.
    if (!AnyPartnerWithin(radius)) return false;
    const TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    QMRCMergePartnerSearch partners(world_.game, country_, troop_, &Planning());
    partners.RunAt(self->column, self->row, radius);
    const int width = world_.state.mapContents.planes.Width(), height = world_.state.mapContents.planes.Height();
    for (int i = 0; i < partners.GetHitCount(); ++i) {
        const HexSearchHit& hit = partners.GetHit(i);
        int best = kNoCost;
        HexPos beside{-1, -1};
        for (int side = 0; side < 6; ++side) {
            HexPos n;
            GetHexNeighbor(n, hit.column, hit.row, side, width, height);
            if (n.column < 0) continue;
            const int cost = Planning().GetCost(n.column, n.row);
            if (cost < 0 || cost >= best) continue;
            if (world_.game.occupancy.SlotHoldsOtherTroop(n.column, n.row, weapon->altitude, country_, troop_)) continue;
            if (!world_.game.occupancy.CanCrossSide(hit.column, hit.row, side)) continue;
            best = cost;
            beside = n;
        }
        if (beside.column < 0) continue;
        moveColumn_ = beside.column, moveRow_ = beside.row;
        partner_ = HitTroop(hit.extra), members_ = hit.value;
        return true;
    }
    return false;
}
