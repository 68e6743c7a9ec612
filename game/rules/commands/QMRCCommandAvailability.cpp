#include "game/rules/commands/QMRCCommandAvailability.h"

#include "gamedata/WeaponRecord.h"

namespace {

const int kMineFatigue = 45;
const int kLandFlagPillbox = 0x40;
const int kIndependentCarriedBy = 0x20 | 0x40 | 0x80;  // helicopter, VTOL, carrier aircraft
// Condition bits of a troop that counts for a victory condition or is a transport troop: its
// record is its goal, so it is neither merged into another nor split.
const uint8_t kVictoryConditionBits = 0x07;

}  // namespace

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

TroopActBlock QMRCCommandAvailability::WhyTroopCannotAct(int country, int index) const {
    if (CanTroopAct(country, index, false)) return TroopActBlock::None;
    const TroopRecord* t = values_.Map().troops.GetTroop(country, index);
    if (!t) return TroopActBlock::None;
    if (t->HasFlag(TroopRecord::kActed)) return TroopActBlock::Acted;
    if (country < 8 && EnemyShares(country, index)) return TroopActBlock::EnemyOnHex;
    return t->HasFlag(TroopRecord::kCarried) ? TroopActBlock::HeldByCarrier : TroopActBlock::None;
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

bool QMRCCommandAvailability::CanAttack(const CommandCheck& check) const {
    const int c = check.country, i = check.index, column = check.at.column, row = check.at.row;
    const bool moving = check.moving;
    const TroopRecord* t = values_.Map().troops.GetTroop(c, i);
    if (!t || (values_.Rule(RuleSwitchId::Fatigue) && t->IsWornOut()) || Refused(c, i, column, row)) return false;
    QMRCCommandHost& host = values_.Host();
    if (host.FindAttackTarget(c, i, column, row, moving)) return true;
    if (!values_.Rule(RuleSwitchId::IndirectGroundTarget)) return false;
    const int range = values_.Troops().GetBestAttackRange(c, i, 3, moving ? 1 : 0, 0, 0);
    return range >= 2 && host.FindOpenGroundHex(c, column, row, range);
}

bool QMRCCommandAvailability::CanFire(const CommandCheck& check) const {
    const int c = check.country, i = check.index;
    const bool moving = check.moving;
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

bool QMRCCommandAvailability::CanOccupy(const CommandCheck& check) const {
    const int c = check.country, i = check.index, column = check.at.column, row = check.at.row;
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

bool QMRCCommandAvailability::CanDestroy(const CommandCheck& check) const {
    const int c = check.country, i = check.index, column = check.at.column, row = check.at.row;
    const bool moving = check.moving;
    if (Refused(c, i, column, row)) return false;
    std::vector<HexPos> list;
    if (targets_.ListBombTargets(list, c, i, column, row)) return true;
    return values_.Rule(RuleSwitchId::BuildingDestruction) && values_.Troops().CanUseWeapons(c, i) &&
           values_.FindUsableWeaponSlot(c, i, moving ? 0x80 : 0, 0) >= 0 &&
           values_.Host().FindFireHex(c, i, column, row);
}

bool QMRCCommandAvailability::CanMerge(const CommandCheck& check) const {
    const int c = check.country, i = check.index, column = check.at.column, row = check.at.row;
    const TroopRecord* t = values_.Map().troops.GetTroop(c, i);
    if (!t || t->HasFlag(TroopRecord::kCarries) || (t->condition & kVictoryConditionBits) || Refused(c, i, column, row) ||
        !values_.Rule(RuleSwitchId::Merge))
        return false;
    std::vector<HexPos> list;
    return targets_.ListMergeHexes(list, c, i, column, row);
}

bool QMRCCommandAvailability::CanSplit(const CommandCheck& check) const {
    const int c = check.country, i = check.index, column = check.at.column, row = check.at.row;
    TroopRecord* t;
    TroopWeapon w;
    if (!values_.GetTroop(c, i, t, w) || Refused(c, i, column, row) || !values_.Rule(RuleSwitchId::Split)) return false;
    if (c < 8 && values_.Map().troops.CountTroops(c) >= values_.Host().Board().GetCountry(c).troopLimit) return false;
    if (t->HasFlag(TroopRecord::kCarries) || (t->condition & kVictoryConditionBits) || w.membersPerTroop <= 1 ||
        t->CountMembers() <= 1)
        return false;
    std::vector<HexPos> list;
    return targets_.ListSplitHexes(list, c, i, column, row);
}

bool QMRCCommandAvailability::CanStoreInBuilding(const CommandCheck& check) const {
    const int c = check.country, i = check.index, column = check.at.column, row = check.at.row;
    TroopRecord* t;
    TroopWeapon w;
    if (!values_.Rule(RuleSwitchId::Storage) || !values_.GetTroop(c, i, t, w) || w.unitClass == UnitClassHeadquarters) return false;
    BuildingRecord* b = values_.Map().GetHexBuilding(column, row);
    if (!b || EnemyShares(c, i)) return false;
    if (t->HasFlag(TroopRecord::kStored) && values_.Map().GetHexBuilding(t->column, t->row) == b) return true;
    return values_.Troops().CanStore(*b, c, w.craftCategory);
}

bool QMRCCommandAvailability::CanLoadOntoCarrier(const CommandCheck& check) const {
    const int c = check.country, i = check.index, column = check.at.column, row = check.at.row;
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

bool QMRCCommandAvailability::CanBuildRoad(const CommandCheck& check) const {
    const int c = check.country, i = check.index, column = check.at.column, row = check.at.row;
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

bool QMRCCommandAvailability::CanSupply(const CommandCheck& check) const {
    const int c = check.country, i = check.index;
    TroopRecord* t;
    TroopWeapon w;
    if (values_.Rule(RuleSwitchId::SupplyPhase) || !values_.GetTroop(c, i, t, w) || w.unitClass == UnitClassHeadquarters)
        return false;
    QMRCTroopRules& rules = values_.Troops();
    const bool fuel = rules.NeedsFuel(c, i), ammo = rules.NeedsAmmunition(c, i);
    if (!fuel && !ammo) return false;
    // The building's owner, its state, its supply line and the alliance rules decide, as
    // when the supply is carried out.
    auto buildingSupplies = [&](int column, int row) {
        const BuildingRecord* b = values_.Map().GetHexBuilding(column, row);
        return b && ((fuel && rules.CanSupplyFuel(*b, c, w.craftCategory)) ||
                     (ammo && rules.CanSupplyAmmunition(*b, c, w.craftCategory)));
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

bool QMRCCommandAvailability::CanDisband(const CommandCheck& check) const {
    const int c = check.country, i = check.index;
    const TroopRecord* t = values_.Map().troops.GetTroop(c, i);
    if (!t || t->HasFlag(TroopRecord::kActed) || phase_ != kPhaseAction) return false;
    return !t->HasFlag(TroopRecord::kCarried) || CanTroopAct(c, i, false);
}

bool QMRCCommandAvailability::CanClearMines(const CommandCheck& check, bool sea) const {
    const int c = check.country, i = check.index, column = check.at.column, row = check.at.row;
    TroopRecord* t;
    TroopWeapon w;
    if (!values_.GetTroop(c, i, t, w) || Refused(c, i, column, row) || t->fatigue > kMineFatigue) return false;
    if (!(w.flags & (sea ? WeaponSweepsSeaMines : WeaponClearsLandMines))) return false;
    std::vector<HexPos> list;
    return sea ? targets_.ListSeaMineHexes(list, c, column, row, false)
               : targets_.ListLandMineHexes(list, c, column, row, false);
}

// The checks of the kinds whose rule fits on a line or two.

bool QMRCCommandAvailability::CanTransform(const CommandCheck& c) const {
    TroopRecord* t;
    TroopWeapon w;
    return !c.moving && values_.GetTroop(c.country, c.index, t, w) && !RefusedAtTroop(c.country, c.index) &&
           w.transformTarget != 0;
}

bool QMRCCommandAvailability::CanBridge(const CommandCheck& c) const {
    TroopRecord* t;
    TroopWeapon w;
    if (!values_.GetTroop(c.country, c.index, t, w) || !(w.flags & WeaponEngineer) ||
        values_.Troops().GetEngineerStock(c.country, c.index) <= 2 || Refused(c))
        return false;
    for (int d = 0; d < kHexDirections; ++d) {
        HexPos n;
        values_.Map().planes.GetHexNeighbor(n, c.at.column, c.at.row, d);
        if (n.column >= 0 && !values_.Occupancy().SlotHasEnemy(n.column, n.row, 3, c.country) &&
            targets_.CanBridgeHex(n.column, n.row))
            return true;
    }
    return false;
}

bool QMRCCommandAvailability::CanBuildPillbox(const CommandCheck& c) const {
    TroopRecord* t;
    TroopWeapon w;
    LandTraits land;
    return values_.GetTroop(c.country, c.index, t, w) && (w.flags & WeaponEngineer) &&
           values_.Troops().GetEngineerStock(c.country, c.index) > 1 && !Refused(c) &&
           values_.Game().GetLandTraits(values_.GetEffectiveLandType(c.at.column, c.at.row), land) &&
           (land.flags & kLandFlagPillbox);
}

bool QMRCCommandAvailability::CanSelfDestruct(const CommandCheck& c) const {
    std::vector<HexStackEntry> targets;
    return values_.Troops().GetSelfDestructSlot(c.country, c.index) >= 0 &&
           targets_.ListSuicideTargets(targets, c.country, c.index, c.at.column, c.at.row, true);
}

bool QMRCCommandAvailability::CanEndAction(const CommandCheck& c) const {
    return !Refused(c) && !CanDropFromCarrier(c.country, c.index);
}

bool QMRCCommandAvailability::CanExchangeArms(const CommandCheck& c) const {
    TroopRecord* t;
    TroopWeapon w;
    if (!values_.GetTroop(c.country, c.index, t, w) || !w.severalModes) return false;
    std::vector<HexPos> list;
    return targets_.ListArmExchangeSources(list, c.country, c.index, c.at.column, c.at.row) > 0;
}

bool QMRCCommandAvailability::CanTakeInCivilians(const CommandCheck& c) const {
    std::vector<HexPos> list;
    return !Refused(c) && values_.Game().Board().IsAllied(c.country, kCivilianSide) &&
           targets_.ListCivilianHexes(list, c.country, c.index, c.at.column, c.at.row);
}

bool QMRCCommandAvailability::CanReleaseCivilians(const CommandCheck& c) const {
    const TroopRecord* t = values_.Map().troops.GetTroop(c.country, c.index);
    std::vector<HexPos> list;
    return t && !Refused(c) && t->CarriesNeutralTroop() &&
           targets_.ListReleaseHexes(list, c.country, c.index, c.at.column, c.at.row);
}

bool QMRCCommandAvailability::CanDoCommand(int c, int i, int column, int row, CommandKind kind, bool moving) const {
    TroopRecord* t;
    TroopWeapon w;
    if (!values_.GetTroop(c, i, t, w)) return false;
    const CommandRow& command = CommandRowOf(kind);
    return command.available && command.available(*this, CommandCheck{c, i, HexPos{column, row}, moving});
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
