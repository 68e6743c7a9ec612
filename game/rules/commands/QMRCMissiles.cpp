#include "game/rules/commands/QMRCMissiles.h"

#include <algorithm>
#include <cstring>

#include "game/rules/commands/QMRCCommandSelection.h"
#include "game/rules/commands/QMRCCommandTargets.h"
#include "game/rules/commands/QMRCLevelEffect.h"
#include "gamedata/QMRCMapLayers.h"

namespace {

const int kBuildingActor = 200;
const uint16_t kMissileFlags = TroopRecord::kMissile | TroopRecord::kActed;
const int kStartExperience = 50;

}  // namespace

void QMRCMissiles::SelectMissileBase(int building) {
    state_.ResetForNewAction(kCommandAttack);
    values_.Host().Windows().MarkGameChanged();  // leaving now asks whether to save
    state_.actingCountry = kBuildingActor;
    state_.actingIndex = building;
    state_.actingUnitSet = true;
}

int QMRCMissiles::AddMissile(int country, int weapon, int members, int column, int row, int targetColumn,
                             int targetRow) {
    TroopWeapon w;
    if (country < 0 || country >= 8 || !values_.Game().GetTroopWeapon(weapon, w)) return -1;
    TroopRecord missile;
    std::memset(&missile, 0, sizeof(missile));
    missile.SetState(TroopRecord::kOnMap);
    missile.weaponId = static_cast<uint16_t>(weapon);
    // A weapon may claim more members than a troop has places for.
    members = std::min(std::max(members, 0), TroopRecord::kMaxMembers);
    for (int i = 0; i < members; ++i) missile.members[i] = static_cast<uint8_t>(w.strengthPerMember);
    missile.memberComplement = static_cast<uint8_t>(members);
    missile.column = static_cast<uint8_t>(column);
    missile.row = static_cast<uint8_t>(row);
    const int mode = w.defaultMode >= 0 && w.defaultMode < kWeaponModes ? w.defaultMode : 0;
    missile.weaponMode = static_cast<uint8_t>(mode);
    for (int s = 0; s < kArmamentSlots; ++s) missile.ammo[s] = static_cast<uint8_t>(w.modes[mode].ammunition[s]);
    missile.fuel = static_cast<uint16_t>(w.modes[mode].fuel);
    missile.flags = values_.Rule(RuleSwitchId::MissilePhase) ? uint16_t(kMissileFlags | TroopRecord::kHeld) : kMissileFlags;
    missile.missileTargetColumn = static_cast<uint16_t>(targetColumn);
    missile.missileTargetRow = static_cast<uint16_t>(targetRow);
    return values_.Map().troops.AddTroop(kMissileCodeBase + country, missile);
}

int QMRCMissiles::LaunchMissileFromBuilding(int column, int row) {
    BuildingRecord* base = values_.Map().GetBuilding(state_.actingIndex);
    if (!base || base->owner == 0 || base->missileStock == 0) return -1;
    const int weapon = base->GetProductId() - 1;
    TroopWeapon w;
    if (weapon < 0 || !values_.Game().GetTroopWeapon(weapon, w)) return -1;
    base->directionOrReload = base->reloadTime;
    const int owner = base->owner - 1;
    const int missile = AddMissile(owner, weapon, w.membersPerTroop, base->column, base->row, column, row);
    if (missile < 0) return -1;
    --base->missileStock;
    values_.Host().AddMissileLaunch(kCivilianSide, state_.actingIndex, column, row, 0);
    if (!values_.Rule(RuleSwitchId::MissilePhase)) {
        const int actingCountry = state_.actingCountry, actingIndex = state_.actingIndex;
        StrikeWithMissile(owner, missile);
        state_.actingCountry = actingCountry;
        state_.actingIndex = actingIndex;
    }
    return missile;
}

int QMRCMissiles::DoFire(int column, int row, int missileWeapon) {
    const int country = state_.actingCountry, index = state_.actingIndex;
    TroopRecord* launcher;
    TroopWeapon weapon;
    if (!values_.GetTroop(country, index, launcher, weapon)) return -1;
    int slot = -1;
    for (int s = 0; s < kArmamentSlots && slot < 0; ++s)
        if (weapon.slots[s].present && weapon.slots[s].missileWeapon == missileWeapon && launcher->ammo[s] > 0) slot = s;
    if (slot < 0) return -1;
    const int missile =
        AddMissile(country, missileWeapon, launcher->CountMembers(), launcher->column, launcher->row, column, row);
    if (missile < 0) return -1;
    --launcher->ammo[slot];
    GainExperienceShown(values_, country, index, &QMRCTroopRules::GainExperienceLarge);
    launcher->reloadCountdown[slot] = static_cast<uint8_t>(weapon.slots[slot].reload);
    values_.Host().AddMissileLaunch(country, index, column, row, slot);
    if (!values_.Rule(RuleSwitchId::MissilePhase)) {
        StrikeWithMissile(country, missile);
        state_.actingCountry = country;
        state_.actingIndex = index;
    }
    launcher = values_.Map().troops.GetTroop(country, index);
    launcher->flags |= TroopRecord::kActed;
    BringLauncherOut(country, index);
    return missile;
}

void QMRCMissiles::BringLauncherOut(int country, int index) {
    TroopRecord* launcher = values_.Map().troops.GetTroop(country, index);
    if (!launcher || launcher->IsEmpty() || launcher->HasFlag(TroopRecord::kCarried)) return;
    QMRCCommandHost& host = values_.Host();
    const int column = launcher->column, row = launcher->row;
    if (launcher->HasFlag(TroopRecord::kStored)) {
        const int building = values_.Map().GetHexBuildingIndex(column, row);
        if (building >= 0) values_.Map().buildings[building].RemoveStoredTroop(country, index);
        values_.Troops().LeaveBuilding(country, index, building + 1);
        host.PaintTroopSearchArea(country, index);
        host.SetRedraw(-1, -1);
    }
    const int layer = values_.Game().GetWeaponLayer(launcher->weaponId);
    if (!values_.Occupancy().HasHexTroop(column, row, layer))
        values_.Occupancy().SetHexTroop(column, row, layer, country + 1, index);
}

void QMRCMissiles::SetAttackingTroop(int country, int missile) {
    state_.ResetForNewAction(kCommandAttack);
    state_.battleByMessage = 0;
    state_.actingCountry = country;
    state_.actingIndex = missile;
    state_.actingUnitSet = true;
}

void QMRCMissiles::StrikeWithMissile(int country, int missile) {
    const int code = kMissileCodeBase + country;
    TroopRecord* record = values_.Map().troops.GetTroop(code, missile);
    if (!record || record->IsEmpty()) return;
    const int column = record->missileTargetColumn, row = record->missileTargetRow;
    // The attack itself already ends a pact on the partner's land; the notice must still come.
    const bool pactLand = values_.Occupancy().IsPactTerritory(country, column, row);
    QMRCCombatantPair pair;
    pair.SetAttacker(values_, code, missile);
    pair.SetDefender(values_, kHexTargetCode, row * 256 + column);
    pair.ChooseWeapons(values_);
    pair.EstimateResults(values_);
    pair.missileStrike = 1;
    state_.pair = pair;
    attack_.ExecuteAttack();
    QMRCCommandTargets targets(values_);
    if (values_.Rule(RuleSwitchId::BuildingDestruction) && targets.IsDestroyableBy(country, column, row)) {
        state_.actingCountry = country;
        state_.actingIndex = missile;
        building_.DoDestroy(column, row, true);
    }
    removal_.ClearHexSlotOf(code, missile);
    QMRCCommandHost& host = values_.Host();
    if (host.Board().GetPhase() != kPhaseAction || state_.battleByMessage) host.Windows().RedrawHex(column, row);
    record = values_.Map().troops.GetTroop(code, missile);
    std::memset(record, 0, sizeof(*record));
    if (pactLand) {
        const int owner = values_.Map().planes.Cell(column, row)->territory - 1;
        removal_.BreakPact(country, owner);
        host.Windows().ShowEventNotice(kNoticePactBrokenByMissile, country, owner);
        host.Windows().BringMainWindowToFront();
    }
}

bool QMRCMissiles::MoveMissile(int column, int row) {
    const int code = kMissileCodeBase + state_.actingCountry, index = state_.actingIndex;
    TroopRecord* missile;
    TroopWeapon weapon;
    if (!values_.GetTroop(code, index, missile, weapon)) return false;
    const HexPos target{column, row};
    const HexPos start{missile->column, missile->row};
    if (start == target) return true;
    const int mode = missile->weaponMode < kWeaponModes ? missile->weaponMode : 0;
    const int points = std::min<int>(weapon.modes[mode].move, missile->fuel);
    // The route to the stop hex: a free hex round the farthest hex the move points reach toward
    // the target.
    std::vector<QMRCCommandHost::RouteStep> route;
    QMRCCommandHost& host = values_.Host();
    if (!host.TraceMissileFlight(code, index, column, row, points, route)) route.clear();
    int stop = -1;
    for (size_t i = 0; i < route.size() && route[i].cost <= points; ++i) stop = static_cast<int>(i);
    bool stopped = false;
    HexPos lastFree = start;
    int spent = 0;
    if (stop >= 0) {
        // The flight is shown as a walk is: the steps the viewing country sees of the missile.
        QMRCTroopMove walk(values_, state_, attack_, interception_);
        removal_.ClearHexSlotOf(code, index);
        missile->flags &= static_cast<uint16_t>(~(TroopRecord::kActed | TroopRecord::kHeld));
        std::vector<HexPos> walked{start};
        for (int i = 0; i <= stop; ++i) {
            const HexPos& h = route[i].hex;
            walked.push_back(h);
            if (!values_.Occupancy().HasHexTroop(h.column, h.row, weapon.altitude)) {
                lastFree = h;
                spent = route[i].cost;
            }
            missile->column = static_cast<uint8_t>(h.column);
            missile->row = static_cast<uint8_t>(h.row);
            if (values_.Rule(RuleSwitchId::Interception) && walk.IsInterceptionHex(h.column, h.row, code, index)) {
                std::vector<uint32_t> found;
                if (interception_.FindInterceptors(code, index, found)) {
                    walk.AnimateMoveSteps(code, index, walked, kCommandNone);
                    walked.assign(1, h);
                    interception_.FightInterceptors(code, index, kCommandAttack, found);
                }
                if (missile->CountMembers() == 0 || missile->IsEmpty()) {
                    state_.interceptionStop = true;
                    state_.interceptionStopColumn = h.column;
                    state_.interceptionStopRow = h.row;
                    stopped = true;
                    break;
                }
            }
        }
        if (!stopped) {
            walk.AnimateMoveSteps(code, index, walked, kCommandNone);
            for (size_t i = 1; i < walked.size(); ++i) {
                missile->column = static_cast<uint8_t>(walked[i].column);
                missile->row = static_cast<uint8_t>(walked[i].row);
                host.PaintTroopSearchArea(code, index);
            }
        }
        missile->column = static_cast<uint8_t>(lastFree.column);
        missile->row = static_cast<uint8_t>(lastFree.row);
        missile->fuel = static_cast<uint16_t>(std::max(0, missile->fuel - spent));
    }
    if (missile->IsEmpty() || missile->CountMembers() == 0) return false;
    const bool atTarget = HexPos{missile->column, missile->row} == target;
    if (spent == 0 && !atTarget) {
        std::memset(missile, 0, sizeof(*missile));
        return false;
    }
    if (!(atTarget && !stopped) && !values_.Occupancy().HasHexTroop(missile->column, missile->row, weapon.altitude))
        values_.Occupancy().SetHexTroop(missile->column, missile->row, weapon.altitude, code, index);
    if (stopped) return false;
    if (atTarget) return true;
    return GetHexDistance(HexPos{missile->column, missile->row}, target) == 1;
}

void QMRCMissiles::FlyMissile(int country, int missile) {
    const int code = kMissileCodeBase + country;
    TroopRecord* record;
    TroopWeapon weapon;
    if (!values_.GetTroop(code, missile, record, weapon)) return;
    const int column = record->missileTargetColumn, row = record->missileTargetRow;
    SetAttackingTroop(country, missile);
    state_.battleByMessage = 1;
    state_.interceptionStop = false;
    const int fuelBefore = record->fuel;
    if (MoveMissile(column, row)) StrikeWithMissile(country, missile);
    record = values_.Map().troops.GetTroop(code, missile);
    if (!record->IsEmpty()) {
        const int mode = record->weaponMode < kWeaponModes ? record->weaponMode : 0;
        const int idle = weapon.modes[mode].fuel / (values_.Rule(RuleSwitchId::LowIdleFuel) ? 4 : 2);
        const int burnt = std::max(0, fuelBefore - idle);
        if (burnt < record->fuel) record->fuel = static_cast<uint16_t>(burnt);
        if (record->fuel == 0) {
            removal_.ClearHexSlotOf(code, missile);
            record->SetState(TroopRecord::kEmpty);
        }
    }
    state_.battleByMessage = 0;
    if (record->IsOnMap() && !record->HasFlag(TroopRecord::kProducing)) record->flags |= TroopRecord::kActed;
    values_.Host().EndActionAndWait();
}

void QMRCMissiles::RunInterceptionPass(int country) {
    if (!values_.Rule(RuleSwitchId::Interception) || country < 0 || country >= 8) return;
    state_.interceptorsUsed.clear();
    state_.actingCountry = country;
    QMRCTroopMove probe(values_, state_, attack_, interception_);
    QMRCCommandHost& host = values_.Host();
    for (int i = 0; i < values_.Map().troops.GetUsedCount(country); ++i) {
        TroopRecord* troop = values_.Map().troops.GetTroop(country, i);
        if (!troop->IsOnMap() || troop->HasFlag(TroopRecord::kProducing) ||
            troop->HasFlag(TroopRecord::kNotOnOwnHex) || troop->HasFlag(TroopRecord::kActed))
            continue;
        state_.actingIndex = i;
        if (!probe.IsInterceptionHex(troop->column, troop->row, country, i)) continue;
        state_.battleByMessage = 1;
        interception_.TryIntercept(country, i, kCommandNone);
        state_.battleByMessage = 0;
        if (!troop->IsOnMap() || troop->HasFlag(TroopRecord::kProducing) || troop->CountMembers() == 0) {
            removal_.ClearHexSlotOf(country, i);
            removal_.DestroyTroop(country, i);
        } else {
            troop->flags |= TroopRecord::kActed;
        }
        // Each fight shows at once: the whole map and every display it may have changed.
        host.UpdateSearchAreas();
        host.SetRedraw(-1, -1);
        host.Windows().PostCommandRefreshes(host.IsGameOver(), true);
    }
    if (state_.changeFlags) {
        state_.commandKind = kCommandDisband;
        state_.attackedCountries = 0;
        host.CheckVictory(1);
    }
}
