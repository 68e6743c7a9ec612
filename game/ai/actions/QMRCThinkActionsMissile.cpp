#include "game/ai/actions/QMRCThinkActionsMissile.h"

#include <vector>

#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/search/QMRCMissileSearches.h"
#include "game/rules/board/QMRCRulesContext.h"

namespace {
const int kNearestStrikeRing = 2;  // a missile is not fired at its own or a neighbouring hex
}  // namespace

bool QMRCThinkActionLaunchMissile::TakeRandomHit(const QMRCHexAreaSearch& hits) {
    if (hits.GetHitCount() == 0) return false;
    const HexSearchHit& hit = hits.GetHit(world_.Random(0, hits.GetHitCount() - 1));
    if (delegated_) {
        if (world_.game.occupancy.IsPactTerritory(country_, hit.column, hit.row)) return false;
        if (!IsBuildingTargetAllowed(world_.state.mapContents.GetHexBuildingIndex(hit.column, hit.row) + 1))
            return false;
    }
    column_ = hit.column, row_ = hit.row;
    return true;
}

bool QMRCThinkActionLaunchMissile::PlanB() {
    if (world_.Random(0, 2) != 0) return false;
    const TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!self || !weapon) return false;
    std::vector<int> slots;
    if (!world_.game.troopRules.ListUsableSlots(country_, troop_, true, slots, false) || slots.empty()) return false;
    // Stored in a building whose hex slot another troop holds, it has no place to fire from.
    if (self->HasFlag(TroopRecord::kStored) && world_.game.occupancy.HasHexTroop(self->column, self->row, weapon->altitude))
        return false;
    for (int slot : slots) {
        if (slot < 0 || slot >= ArmamentSlotCount) continue;
        const ArmamentRecord* armament = world_.state.FindArmament(weapon->slots[slot].armament);
        // Only cruise and ballistic missiles fly as missiles of their own; for the other
        // kinds the field only says that the armament is usable.
        if (!armament || (armament->kind != ArmamentCruiseMissile && armament->kind != ArmamentBallisticMissile) ||
            armament->missileWeapon == 0)
            continue;
        const int missile = armament->missileWeapon;
        QMRCMissileTargetSearch targets(world_.game, country_, missile, self->column, self->row, 1);
        targets.SetMinimumRing(kNearestStrikeRing);
        targets.RunFromLaunchHex();
        bool taken;
        if (targets.GetHitCount() > 0) {
            taken = TakeRandomHit(targets);
        } else {
            QMRCMissileStrikeSearch strikes(world_.game, country_, missile, self->column, self->row);
            strikes.SetMinimumRing(kNearestStrikeRing);
            strikes.RunFromLaunchHex();
            taken = TakeRandomHit(strikes);
        }
        if (taken) {
            missile_ = missile;
            return true;
        }
    }
    return false;
}

void QMRCThinkActionLaunchMissile::Execute() {
    const TroopRecord* self = Self();
    if (!self || !world_.commands) return;
    QMRCGameCommands& commands = *world_.commands;
    commands.Selection().SetMoveSelection(country_, troop_, Planning());
    context_.ranges.BeforeBoardChange();
    // Fired from where it stands: a command in place, without the route of a troop setting out.
    commands.Move().ExecuteTroopCommand({}, HexPos{self->column, self->row}, kCommandFire,
                                        CommandTarget::Fire(HexPos{column_, row_}, missile_));
    ++context_.stats.attacks;
    commands.EndComputerAction();
    context_.StepThinkProgress();
}
