#include "game/rules/commands/QMRCCommandAvailability.h"

#include "gamedata/WeaponRecord.h"

namespace {

const char* const kCommandNames[kLastCommandKind + 1] = {
    "",         "攻撃",     "射撃",       "占領",     "変形",     "破壊",     "妨害",
    "修復",     "補強",     "合流",       "分散",     "収納",     "搭載",     "空挺",
    "武装交換", "架橋",     "ﾄｰﾁｶ設営",   "道路施設", "補給",     "解散",     "民間人収容",
    "民間人解放", "自爆",   "地雷除去",   "機雷掃海", "行動終了",
};

const int kMineFatigue = 45;
const int kLandFlagPillbox = 0x40;
const int kIndependentCarriedBy = 0x20 | 0x40 | 0x80;  // helicopter, VTOL, carrier aircraft
const int kCarriesOthers = 0x07;                         // carry byte bits while it carries
const int kClassHeadquartersUnit = 39;

}  // namespace

const char* QMRCCommandAvailability::GetCommandName(CommandKind kind) {
    return kind >= kFirstCommandKind && kind <= kLastCommandKind ? kCommandNames[kind] : "";
}

bool QMRCCommandAvailability::Refused(int country, int index, int column, int row) const {
    TroopRecord* t;
    TroopWeapon w;
    if (!values_.GetTroop(country, index, t, w)) return true;
    return values_.Occupancy().SlotHasVisibleOther(column, row, w.altitude, country, index);
}

bool QMRCCommandAvailability::RefusedAtTroop(int country, int index) const {
    const TroopRecord* t = values_.Map().troops.GetTroop(country, index);
    return !t || Refused(country, index, t->column, t->row);
}

bool QMRCCommandAvailability::EnemyShares(int country, int index) const {
    TroopRecord* t;
    TroopWeapon w;
    if (!values_.GetTroop(country, index, t, w)) return false;
    if (values_.Rule(RuleSwitchId::Stacking)) return values_.Occupancy().SlotHasEnemy(t->column, t->row, w.altitude, country);
    return values_.Occupancy().HexHasEnemy(t->column, t->row, country);
}

// Whether the carrier could stand on the hex as it is (the troop rules' entering test).
bool QMRCCommandAvailability::CanEnterHex(int code, int index, int column, int row) const {
    return values_.Troops().CanEnterHex(code, index, column, row);
}

bool QMRCCommandAvailability::CanTroopAct(int country, int index, bool evenIfActed) const {
    TroopRecord* t;
    TroopWeapon w;
    if (!values_.GetTroop(country, index, t, w)) return false;
    if (t->HasFlag(TroopRecord::kActed) && !evenIfActed) return false;
    const bool carried = t->HasFlag(TroopRecord::kCarried);
    if (!carried && !t->HasFlag(TroopRecord::kStored)) return true;
    if (country < 8 && EnemyShares(country, index)) return false;
    if (!carried) return true;
    if ((w.carriedBy & kIndependentCarriedBy) || (w.carriedBy & 0x01))
        return values_.GetMoveCost(t->column, t->row, w.moveType) > 0;
    // Its carriers decide, the outermost one last. A chain longer than any carrier holds
    // loops in damaged data.
    int side = country, idx = index;
    bool answer = false;
    for (int depth = 0; depth <= QMRCTroopTables::kMaxCarryChain; ++depth) {
        const TroopRecord* troop = values_.Map().troops.GetTroop(side, idx);
        if (!troop || !troop->HasFlag(TroopRecord::kCarried)) break;
        const int carrierSide = troop->carrierSide - 1, carrierIndex = troop->carrierRef - 1;
        TroopRecord* carrier;
        TroopWeapon carrierWeapon;
        if (!values_.GetTroop(carrierSide, carrierIndex, carrier, carrierWeapon)) break;
        answer = values_.GetMoveCost(t->column, t->row, w.moveType) > 0 &&
                 CanEnterHex(carrierSide, carrierIndex, t->column, t->row);
        if (!answer && carrierWeapon.altitude <= 2 && (w.flags & WeaponAirborne) && t->fuel > 0) {
            std::vector<HexPos> drops;
            answer = targets_.ListDropHexes(country, index, t->column, t->row, drops) > 0;
        }
        side = carrierSide;
        idx = carrierIndex;
    }
    return answer;
}

bool QMRCCommandAvailability::CanDropFromCarrier(int country, int index) const {
    TroopRecord* t;
    TroopWeapon w;
    if (!values_.GetTroop(country, index, t, w) || !t->HasFlag(TroopRecord::kCarried) || !(w.flags & WeaponAirborne) ||
        t->fuel == 0)
        return false;
    int side, idx;
    values_.Map().troops.GetOutermostCarrier(country, index, side, idx);
    TroopRecord* carrier;
    TroopWeapon carrierWeapon;
    if (!values_.GetTroop(side, idx, carrier, carrierWeapon) || carrierWeapon.altitude > 2 ||
        CanEnterHex(side, idx, t->column, t->row))
        return false;
    std::vector<HexPos> drops;
    return targets_.ListDropHexes(country, index, t->column, t->row, drops) > 0;
}

// The checks --------------------------------------------------------------------------------------

bool QMRCCommandAvailability::CanAttack(int c, int i, int column, int row, bool moving) const {
    const TroopRecord* t = values_.Map().troops.GetTroop(c, i);
    if (!t || (values_.Rule(RuleSwitchId::Fatigue) && t->IsWornOut()) || Refused(c, i, column, row)) return false;
    QMRCCommandHost& host = values_.Host();
    if (host.FindAttackTarget(c, i, column, row, moving)) return true;
    if (!values_.Rule(RuleSwitchId::IndirectGroundTarget)) return false;
    const int range = values_.Troops().GetBestAttackRange(c, i, 3, moving ? 1 : 0, 0, 0);
    return range >= 2 && host.FindOpenGroundHex(c, column, row, range);
}

bool QMRCCommandAvailability::CanFire(int c, int i, bool moving) const {
    TroopRecord* t;
    TroopWeapon w;
    if (RefusedAtTroop(c, i) || !values_.GetTroop(c, i, t, w)) return false;
    std::vector<int> slots;
    values_.Troops().ListUsableSlots(c, i, true, slots, moving);
    for (int s : slots)
        if (w.slots[s].missileWeapon > 0 &&
            values_.Host().FindMissileTarget(c, i, w.slots[s].missileWeapon, t->column, t->row))
            return true;
    return false;
}

bool QMRCCommandAvailability::CanOccupy(int c, int i, int column, int row) const {
    TroopRecord* t;
    TroopWeapon w;
    if (!values_.GetTroop(c, i, t, w) || Refused(c, i, column, row) || !(w.flags & WeaponCanCapture)) return false;
    const BuildingRecord* b = values_.Map().GetHexBuilding(column, row);
    if (!b) return false;
    const int owner = b->owner - 1;
    if (owner < 0) return true;
    if (owner == c) {
        LandTraits land;
        return values_.Rule(RuleSwitchId::CaptureDurability) && values_.Game().GetLandTraits(b->landType, land) &&
               b->captureDurability < land.captureDurability;
    }
    return !values_.Game().Board().IsAllied(c, owner) || values_.Rule(RuleSwitchId::AttackAllies);
}

bool QMRCCommandAvailability::CanDestroy(int c, int i, int column, int row, bool moving) const {
    if (Refused(c, i, column, row)) return false;
    std::vector<HexPos> list;
    if (targets_.ListBombTargets(list, c, i, column, row)) return true;
    return values_.Rule(RuleSwitchId::BuildingDestruction) && values_.Troops().CanUseWeapons(c, i) &&
           values_.FindUsableWeaponSlot(c, i, moving ? 0x80 : 0, 0) >= 0 &&
           values_.Host().FindFireHex(c, i, column, row);
}

bool QMRCCommandAvailability::CanMerge(int c, int i, int column, int row) const {
    const TroopRecord* t = values_.Map().troops.GetTroop(c, i);
    if (!t || t->HasFlag(TroopRecord::kCarries) || Refused(c, i, column, row) || !values_.Rule(RuleSwitchId::Merge)) return false;
    std::vector<HexPos> list;
    return targets_.ListMergeHexes(list, c, i, column, row);
}

bool QMRCCommandAvailability::CanSplit(int c, int i, int column, int row) const {
    TroopRecord* t;
    TroopWeapon w;
    if (!values_.GetTroop(c, i, t, w) || Refused(c, i, column, row) || !values_.Rule(RuleSwitchId::Split)) return false;
    if (c < 8 && values_.Map().troops.CountTroops(c) >= values_.Host().Board().GetCountry(c).troopLimit) return false;
    if (t->HasFlag(TroopRecord::kCarries) || w.membersPerTroop <= 1 || t->CountMembers() <= 1) return false;
    std::vector<HexPos> list;
    return targets_.ListSplitHexes(list, c, i, column, row);
}

bool QMRCCommandAvailability::CanStoreInBuilding(int c, int i, int column, int row) const {
    TroopRecord* t;
    TroopWeapon w;
    if (!values_.Rule(RuleSwitchId::Storage) || !values_.GetTroop(c, i, t, w) || w.unitClass == kClassHeadquartersUnit) return false;
    BuildingRecord* b = values_.Map().GetHexBuilding(column, row);
    if (!b || EnemyShares(c, i)) return false;
    if (t->HasFlag(TroopRecord::kStored) && values_.Map().GetHexBuilding(t->column, t->row) == b) return true;
    LandTraits land;
    return values_.Game().GetLandTraits(b->landType, land) && b->HasFreeStorage(land.storageCapacity) &&
           (b->owner == c + 1 || (b->owner > 0 && values_.Game().Board().IsAllied(c, b->owner - 1)));
}

bool QMRCCommandAvailability::CanLoadOntoCarrier(int c, int i, int column, int row) const {
    TroopRecord* t;
    TroopWeapon w;
    if (!values_.GetTroop(c, i, t, w)) return false;
    std::vector<HexStackEntry> candidates;
    values_.Occupancy().ListHexTroops(column, row, candidates);
    values_.Occupancy().ListBuildingTroops(column, row, candidates);
    for (const HexStackEntry& e : candidates) {
        if (e.code != c || e.index == i) continue;
        bool fits = values_.Troops().HasFreeCargoSpace(e.code, e.index, w.carriedBy, t->CountMembers()) &&
                    values_.Map().troops.CargoCountOk(c, i, e.code, e.index);
        values_.Map().troops.ForEachAboard(e.code, e.index, [&](int side, int index, TroopRecord&) {
            if (!fits && side == c && index != i &&
                values_.Troops().HasFreeCargoSpace(side, index, w.carriedBy, t->CountMembers()) &&
                values_.Map().troops.CargoCountOk(c, i, side, index))
                fits = true;
        });
        if (fits) return true;
    }
    return false;
}

bool QMRCCommandAvailability::CanBuildRoad(int c, int i, int column, int row) const {
    TroopRecord* t;
    TroopWeapon w;
    if (!values_.GetTroop(c, i, t, w) || !(w.flags & WeaponEngineer) ||
        values_.Troops().GetEngineerStock(c, i) <= 0 || Refused(c, i, column, row))
        return false;
    std::vector<HexPos> route;
    if (!values_.Host().BuildWaypointRoute(route, column, row)) return false;
    HexPos previous{t->column, t->row};
    for (const HexPos& h : route) {
        if (targets_.CanLinkRoadStep(previous, h)) return true;
        previous = h;
    }
    return false;
}

bool QMRCCommandAvailability::CanSupply(int c, int i) const {
    TroopRecord* t;
    TroopWeapon w;
    if (values_.Rule(RuleSwitchId::SupplyPhase) || !values_.GetTroop(c, i, t, w) || w.unitClass == kClassHeadquartersUnit)
        return false;
    QMRCTroopRules& rules = values_.Troops();
    const bool fuel = rules.NeedsFuel(c, i), ammo = rules.NeedsAmmunition(c, i);
    if (!fuel && !ammo) return false;
    auto buildingSupplies = [&](int column, int row) {
        const BuildingRecord* b = values_.Map().GetHexBuilding(column, row);
        LandTraits land;
        if (!b || !values_.Game().GetLandTraits(b->landType, land)) return false;
        const int bit = 1 << w.craftCategory;
        return (fuel && (land.fuelSupplyMask & bit)) || (ammo && (land.ammunitionSupplyMask & bit));
    };
    if (t->HasFlag(TroopRecord::kCarried)) {
        const int carrierSide = t->carrierSide - 1, carrierIndex = t->carrierRef - 1;
        if ((fuel || rules.NeedsCombatAmmunition(c, i)) && rules.GetSupplyStock(carrierSide, carrierIndex) > 0)
            return true;
        return buildingSupplies(t->column, t->row);
    }
    const bool neighbour = (fuel || (rules.NeedsCombatAmmunition(c, i) && w.altitude != 1)) &&
                           values_.Host().HasAdjacentSupplier(c, i);
    if (t->HasFlag(TroopRecord::kStored) || !values_.Rule(RuleSwitchId::Storage))
        return buildingSupplies(t->column, t->row) || neighbour;
    return neighbour;
}

bool QMRCCommandAvailability::CanDisband(int c, int i) const {
    const TroopRecord* t = values_.Map().troops.GetTroop(c, i);
    if (!t || t->HasFlag(TroopRecord::kActed) || phase_ != kPhaseAction) return false;
    return !t->HasFlag(TroopRecord::kCarried) || CanTroopAct(c, i, false);
}

bool QMRCCommandAvailability::CanClearMines(int c, int i, int column, int row, bool sea) const {
    TroopRecord* t;
    TroopWeapon w;
    if (!values_.GetTroop(c, i, t, w) || Refused(c, i, column, row) || t->fatigue > kMineFatigue) return false;
    if (!(w.flags & (sea ? WeaponSweepsSeaMines : WeaponClearsLandMines))) return false;
    std::vector<HexPos> list;
    return sea ? targets_.ListSeaMineHexes(list, c, column, row, false)
               : targets_.ListLandMineHexes(list, c, column, row, false);
}

bool QMRCCommandAvailability::CanDoCommand(int c, int i, int column, int row, CommandKind kind, bool moving) const {
    TroopRecord* t;
    TroopWeapon w;
    if (!values_.GetTroop(c, i, t, w)) return false;
    std::vector<HexPos> list;
    switch (kind) {
    case kCommandAttack: return CanAttack(c, i, column, row, moving);
    case kCommandFire: return CanFire(c, i, moving);
    case kCommandOccupy: return CanOccupy(c, i, column, row);
    case kCommandTransform: return !moving && !RefusedAtTroop(c, i) && w.transformTarget != 0;
    case kCommandDestroy: return CanDestroy(c, i, column, row, moving);
    case kCommandJam: return values_.Rule(RuleSwitchId::Search) && values_.Troops().GetEcmSlot(c, i) != -1;
    case kCommandRepair: return !Refused(c, i, column, row) && targets_.ListRepairTargets(list, c, i, column, row);
    case kCommandReinforce:
        return values_.Rule(RuleSwitchId::Reinforce) && !Refused(c, i, column, row) &&
               targets_.ListReinforceTargets(list, c, i, column, row);
    case kCommandMerge: return CanMerge(c, i, column, row);
    case kCommandSplit: return CanSplit(c, i, column, row);
    case kCommandStore: return CanStoreInBuilding(c, i, column, row);
    case kCommandLoad: return CanLoadOntoCarrier(c, i, column, row);
    case kCommandAirDrop: return CanDropFromCarrier(c, i);
    case kCommandBridge: {
        if (!(w.flags & WeaponEngineer) || values_.Troops().GetEngineerStock(c, i) <= 2 || Refused(c, i, column, row))
            return false;
        for (int d = 0; d < kHexDirections; ++d) {
            HexPos n;
            values_.Map().planes.GetHexNeighbor(n, column, row, d);
            if (n.column >= 0 && !values_.Occupancy().SlotHasEnemy(n.column, n.row, 3, c) &&
                targets_.CanBridgeHex(n.column, n.row))
                return true;
        }
        return false;
    }
    case kCommandPillbox: {
        LandTraits land;
        return (w.flags & WeaponEngineer) && values_.Troops().GetEngineerStock(c, i) > 1 &&
               !Refused(c, i, column, row) &&
               values_.Game().GetLandTraits(values_.GetEffectiveLandType(column, row), land) &&
               (land.flags & kLandFlagPillbox);
    }
    case kCommandRoad: return moving && CanBuildRoad(c, i, column, row);
    case kCommandSupply: return !moving && CanSupply(c, i);
    case kCommandDisband: return !moving && CanDisband(c, i);
    case kCommandSelfDestruct: {
        std::vector<HexStackEntry> targets;
        return values_.Troops().GetSelfDestructSlot(c, i) >= 0 &&
               targets_.ListSuicideTargets(targets, c, i, column, row, true);
    }
    case kCommandClearMines: return CanClearMines(c, i, column, row, false);
    case kCommandSweepMines: return CanClearMines(c, i, column, row, true);
    case kCommandEndAction: return !Refused(c, i, column, row) && !CanDropFromCarrier(c, i);
    case kCommandExchangeArms: {
        int modes = 0;
        for (const TroopWeaponMode& m : w.modes)
            if (m.fuel > 0 || m.move > 0) ++modes;
        return modes > 1 && targets_.ListArmExchangeSources(list, c, i, column, row) > 0;
    }
    case kCommandTakeInCivilians:
        return !Refused(c, i, column, row) && values_.Game().Board().IsAllied(c, kCivilianSide) &&
               targets_.ListCivilianHexes(list, c, i, column, row);
    case kCommandReleaseCivilians:
        return !Refused(c, i, column, row) && t->CarriesNeutralTroop() &&
               targets_.ListReleaseHexes(list, c, i, column, row);
    default: return false;
    }
}

CommandMask QMRCCommandAvailability::GetCommandMask(int c, int i, int column, int row, bool moving) const {
    CommandMask mask = 0;
    for (int k = kFirstCommandKind; k <= kLastCommandKind; ++k)
        if (CanDoCommand(c, i, column, row, CommandKindFromNumber(k), moving)) mask |= CommandMaskOf(CommandKindFromNumber(k));
    // A troop that may air-drop here is offered only storing, the drop and supplying.
    if (mask & CommandMaskOf(kCommandAirDrop))
        mask &= CommandMaskOf(kCommandStore) | CommandMaskOf(kCommandAirDrop) | CommandMaskOf(kCommandSupply);
    return mask;
}

CommandMask QMRCCommandAvailability::GetCommandMaskInPlace(int c, int i, int column, int row) const {
    CommandMask mask = 0;
    for (int k = kFirstCommandKind; k <= kLastCommandKind; ++k) {
        const CommandKind kind = CommandKindFromNumber(k);
        if (kind != kCommandAirDrop && CanDoCommand(c, i, column, row, kind, true)) mask |= CommandMaskOf(kind);
    }
    mask &= ~CommandMaskOf(kCommandLoad);
    return mask | CommandMaskOf(kCommandEndAction);
}
