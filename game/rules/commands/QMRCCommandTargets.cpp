#include "game/rules/commands/QMRCCommandTargets.h"

#include "game/rules/commands/QMRCArmExchangeSuppliers.h"
#include "game/rules/commands/QMRCCommandAvailability.h"
#include "gamedata/WeaponRecord.h"

namespace {

enum { kKindPillbox = 7, kKindTemporaryBridge = 10, kKindCapital = 12, kKindBridge = 20, kKindDam = 25, kKindTunnel = 26 };
const int kLandFlagBridging = 0x20;
const int kLandFlagRoad = 0x80;
const int kAbilityBombing = WeaponCanRepair | WeaponEngineer;
const int kGroundSlot = 3;

bool IsCrossing(int kind) { return kind == kKindBridge || kind == kKindDam || kind == kKindTunnel; }

}  // namespace

std::vector<std::pair<int, HexPos>> QMRCCommandTargets::Around(int column, int row, bool hexFirst,
                                                               bool withHex) const {
    std::vector<std::pair<int, HexPos>> out;
    if (withHex && hexFirst) out.push_back({6, HexPos{column, row}});
    for (int d = 0; d < kHexDirections; ++d) {
        HexPos n;
        values_.Map().planes.GetHexNeighbor(n, column, row, d);
        if (n.column >= 0) out.push_back({d, n});
    }
    if (withHex && !hexFirst) out.push_back({6, HexPos{column, row}});
    return out;
}

int QMRCCommandTargets::LandKindAt(int column, int row) const {
    LandTraits land;
    return values_.Game().GetLandTraits(values_.GetEffectiveLandType(column, row), land) ? land.kind : -1;
}

bool QMRCCommandTargets::IsDestroyableBy(int country, int column, int row) const {
    const BuildingRecord* building = values_.Map().GetHexBuilding(column, row);
    if (building) {
        if (building->durability == 0 || building->owner == country + 1) return false;
        const int owner = building->owner - 1;
        if (!values_.Rule(RuleSwitchId::AttackAllies) && owner >= 0 && values_.Game().Board().IsAllied(country, owner)) return false;
        LandTraits land;
        const bool capital = values_.Game().GetLandTraits(building->landType, land) && land.kind == kKindCapital;
        return !capital || values_.Rule(RuleSwitchId::CapitalDestroyable);
    }
    const int pillbox = values_.Occupancy().FindPillboxAt(column, row);
    if (pillbox >= 0) return values_.Map().pillboxes[pillbox].durability != 0;
    const int marker = values_.Occupancy().FindChangeMarkerAt(column, row);
    if (marker >= 0) return values_.Map().changeMarkers[marker].durability != 0;
    const MapCellRecord* cell = values_.Map().planes.Cell(column, row);
    return cell && cell->HasRoad();
}

bool QMRCCommandTargets::ListBombTargets(std::vector<HexPos>& list, int country, int index, int column,
                                         int row) const {
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.Rule(RuleSwitchId::BuildingDestruction) || !values_.GetTroop(country, index, troop, weapon) ||
        !(weapon.flags & kAbilityBombing))
        return false;
    const size_t before = list.size();
    for (const auto& h : Around(column, row, true, true)) {
        if (!IsDestroyableBy(country, h.second.column, h.second.row)) continue;
        const int kind = LandKindAt(h.second.column, h.second.row);
        const bool crossing = IsCrossing(kind) || kind == kKindTemporaryBridge;
        if (crossing ? h.first != 6 : h.first == 6) list.push_back(h.second);
    }
    if ((weapon.flags & WeaponEngineer) && LandKindAt(column, row) == kKindPillbox)
        list.push_back(HexPos{column, row});
    return list.size() > before;
}

bool QMRCCommandTargets::ListRepairTargets(std::vector<HexPos>& list, int country, int index, int column,
                                           int row) const {
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(country, index, troop, weapon) || !(weapon.flags & kAbilityBombing)) return false;
    const size_t before = list.size();
    for (const auto& h : Around(column, row, true, true)) {
        const int c = h.second.column, r = h.second.row;
        const int kind = LandKindAt(c, r);
        if (h.first == 6 ? IsCrossing(kind) : !(IsCrossing(kind) && (weapon.flags & WeaponCanRepair)))
            continue;
        LandTraits land;
        const BuildingRecord* building = values_.Map().GetHexBuilding(c, r);
        if (building) {
            const int owner = building->owner - 1;
            if ((owner < 0 || values_.Game().Board().IsAllied(country, owner)) &&
                values_.Game().GetLandTraits(building->landType, land) && building->durability < land.durability)
                list.push_back(h.second);
            continue;
        }
        if (!values_.Game().GetLandTraits(values_.GetEffectiveLandType(c, r), land)) continue;
        const int pillbox = values_.Occupancy().FindPillboxAt(c, r);
        const int marker = values_.Occupancy().FindChangeMarkerAt(c, r);
        if ((kind == kKindPillbox && pillbox >= 0 && values_.Map().pillboxes[pillbox].durability < land.durability) ||
            (kind == kKindTemporaryBridge && marker >= 0 &&
             values_.Map().changeMarkers[marker].durability < land.durability))
            list.push_back(h.second);
    }
    return list.size() > before;
}

bool QMRCCommandTargets::ListReinforceTargets(std::vector<HexPos>& list, int country, int index, int column,
                                              int row) const {
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(country, index, troop, weapon) || !(weapon.flags & WeaponEngineer) ||
        values_.Troops().GetEngineerStock(country, index) <= 0)
        return false;
    const size_t before = list.size();
    for (const auto& h : Around(column, row, true, true)) {
        const int c = h.second.column, r = h.second.row;
        LandTraits land;
        int durability = -1;
        const BuildingRecord* building = values_.Map().GetHexBuilding(c, r);
        if (building) {
            const int owner = building->owner - 1;
            if ((owner < 0 || values_.Game().Board().IsAllied(country, owner)) &&
                values_.Game().GetLandTraits(building->landType, land))
                durability = building->durability;
        } else if (values_.Game().GetLandTraits(values_.GetEffectiveLandType(c, r), land)) {
            const int pillbox = values_.Occupancy().FindPillboxAt(c, r);
            const int marker = values_.Occupancy().FindChangeMarkerAt(c, r);
            if (land.kind == kKindPillbox && pillbox >= 0) durability = values_.Map().pillboxes[pillbox].durability;
            if (land.kind == kKindTemporaryBridge && marker >= 0)
                durability = values_.Map().changeMarkers[marker].durability;
        }
        if (durability >= land.durability && durability < land.reinforcedDurability && durability >= 0)
            list.push_back(h.second);
    }
    return list.size() > before;
}

bool QMRCCommandTargets::NeighbourWalk(std::vector<HexPos>& list, int country, int index, int column, int row,
                                       bool merge) const {
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(country, index, troop, weapon)) return false;
    const int points = values_.Host().GetActingMovePoints();
    const int layer = weapon.altitude;
    const size_t before = list.size();
    for (const auto& h : Around(column, row, false, false)) {
        const int c = h.second.column, r = h.second.row;
        const int cost = values_.GetMoveCost(c, r, weapon.moveType);
        if (cost <= 0 || cost > points) continue;
        if (merge) {
            HexStackEntry entry;
            if (!values_.Occupancy().GetHexTroop(c, r, layer, entry) ||
                !values_.Host().CanMergeTroops(country, index, entry.code, entry.index))
                continue;
        } else if (values_.Occupancy().SlotHasVisibleOther(c, r, layer, country, index)) {
            continue;
        }
        if (!values_.Occupancy().CanCrossSide(column, row, h.first)) continue;
        if (layer == kGroundSlot && !values_.Occupancy().CanCrossLinked(column, row, h.first, country)) continue;
        list.push_back(h.second);
    }
    return list.size() > before;
}

bool QMRCCommandTargets::ListMergeHexes(std::vector<HexPos>& list, int country, int index, int column, int row) const {
    return NeighbourWalk(list, country, index, column, row, true);
}

bool QMRCCommandTargets::ListSplitHexes(std::vector<HexPos>& list, int country, int index, int column, int row) const {
    return NeighbourWalk(list, country, index, column, row, false);
}

int QMRCCommandTargets::ListDropHexes(int country, int index, int column, int row, std::vector<HexPos>& list) const {
    int count = 0;
    for (const auto& h : Around(column, row, false, true)) {
        const int c = h.second.column, r = h.second.row;
        if (values_.Occupancy().SlotHasVisibleOther(c, r, kGroundSlot, country, index)) continue;
        if (!values_.Occupancy().HexHasLandFlag10(c, r)) continue;
        if (h.first != 6 && !values_.Occupancy().CanCrossSide(column, row, h.first)) continue;
        list.push_back(h.second);
        ++count;
    }
    return count;
}

bool QMRCCommandTargets::ListSuicideTargets(std::vector<HexStackEntry>& list, int country, int index, int column,
                                            int row, bool around) const {
    const int slot = values_.Troops().GetSelfDestructSlot(country, index);
    TroopRecord* troop;
    TroopWeapon weapon;
    if (slot < 0 || !values_.GetTroop(country, index, troop, weapon)) return false;
    const size_t before = list.size();
    for (const auto& h : Around(column, row, false, true)) {
        if (!around && h.first != 6) continue;
        std::vector<HexStackEntry> entries;
        values_.Occupancy().ListHexTroops(h.second.column, h.second.row, entries);
        for (const HexStackEntry& e : entries) {
            if (e.owner == country) continue;
            const bool allied = values_.Game().Board().IsAllied(country, e.owner);
            if (allied ? !values_.Rule(RuleSwitchId::AttackAllies) : !values_.Game().IsTroopVisibleTo(country, e.code, e.index))
                continue;
            TroopRecord* target;
            TroopWeapon targetWeapon;
            if (!values_.GetTroop(e.code, e.index, target, targetWeapon)) continue;
            if (weapon.slots[slot].targetValue[targetWeapon.targetClass] > 0) list.push_back(e);
        }
    }
    return list.size() > before;
}

bool QMRCCommandTargets::MineList(std::vector<HexPos>& list, int country, int column, int row, bool known,
                                  int kind) const {
    const size_t before = list.size();
    for (const auto& h : Around(column, row, false, true)) {
        const MapCellRecord* cell = values_.Map().planes.Cell(h.second.column, h.second.row);
        if (!cell) continue;
        bool hit;
        if (known) {
            hit = cell->mineKind == kind && country >= 0 && country < 8 && (cell->mineKnownBy >> country & 1);
        } else {
            LandTraits land;
            const bool terrain = values_.Game().GetLandTraits(values_.GetEffectiveLandType(h.second.column, h.second.row), land);
            hit = kind == MapCellRecord::kLandMine
                      ? cell->CanHoldLandMine(terrain && (land.mineFlags & kLandAllowsLandMines))
                      : cell->CanHoldSeaMine(terrain && (land.mineFlags & kLandAllowsSeaMines));
        }
        if (hit) list.push_back(h.second);
    }
    return list.size() > before;
}

bool QMRCCommandTargets::ListLandMineHexes(std::vector<HexPos>& list, int country, int column, int row,
                                           bool known) const {
    return MineList(list, country, column, row, known, MapCellRecord::kLandMine);
}

bool QMRCCommandTargets::ListSeaMineHexes(std::vector<HexPos>& list, int country, int column, int row,
                                          bool known) const {
    return MineList(list, country, column, row, known, MapCellRecord::kSeaMine);
}

bool QMRCCommandTargets::CanBridgeHex(int column, int row) const {
    LandTraits land, bridge;
    if (!values_.Game().GetLandTraits(values_.GetEffectiveLandType(column, row), land) ||
        !(land.flags & kLandFlagBridging) || !values_.Game().GetLandTraits(kLandTypeTemporaryBridge, bridge))
        return false;
    std::vector<HexStackEntry> entries;
    values_.Occupancy().ListHexTroops(column, row, entries);
    for (const HexStackEntry& e : entries) {
        TroopRecord* t;
        TroopWeapon weapon;
        if (!values_.GetTroop(e.code, e.index, t, weapon) || weapon.moveType < 0 || weapon.moveType >= kMoveTypes ||
            bridge.moveCost[weapon.moveType] <= 0)
            return false;
    }
    return true;
}

bool QMRCCommandTargets::IsRoadAllowedAt(int column, int row) const {
    LandTraits land;
    return values_.Game().GetLandTraits(values_.GetEffectiveLandType(column, row), land) && (land.flags & kLandFlagRoad);
}

bool QMRCCommandTargets::CanLinkRoadStep(const HexPos& from, const HexPos& to) const {
    const MapCellRecord* a = values_.Map().planes.Cell(from.column, from.row);
    const MapCellRecord* b = values_.Map().planes.Cell(to.column, to.row);
    if (!a || !b) return false;
    const bool fromRoad = IsRoadAllowedAt(from.column, from.row) || a->landType == kLandTypeTemporaryBridge;
    const bool toRoad = IsRoadAllowedAt(to.column, to.row) || b->landType == kLandTypeTemporaryBridge;
    if (!((IsRoadAllowedAt(from.column, from.row) && toRoad) || (fromRoad && IsRoadAllowedAt(to.column, to.row))))
        return false;
    for (int side = 0; side < kHexDirections; ++side) {
        HexPos n;
        values_.Map().planes.GetHexNeighbor(n, from.column, from.row, side);
        if (!(n == to)) continue;
        // A building counts as linked on every side.
        const int linksA = values_.Map().GetHexBuilding(from.column, from.row) ? 0x3F : a->roadLinks;
        const int linksB = values_.Map().GetHexBuilding(to.column, to.row) ? 0x3F : b->roadLinks;
        return !(linksA >> side & 1) || !(linksB >> OppositeHexSide(side) & 1);
    }
    return false;
}

bool QMRCCommandTargets::IsValidAttackTarget(int country, int index, int column, int row, int targetCode,
                                             int targetIndex, bool moving, const QMRCMoveRange* torpedoReach) const {
    const int targetCountry = CountryOfCode(targetCode);
    if (targetCountry == country) return false;
    if (values_.Game().Board().IsAllied(country, targetCountry)) {
        if (!values_.Rule(RuleSwitchId::AttackAllies) || targetCountry == kCivilianSide) return false;
    } else if (!values_.Game().IsTroopVisibleTo(country, targetCode, targetIndex)) {
        return false;
    }
    return values_.ChooseBestWeapon(country, index, column, row, targetCode, targetIndex, -1, 0,
                                    moving ? 0x88 : 0x08, 0, false, nullptr, torpedoReach) >= 0;
}

bool QMRCCommandTargets::ListCivilianHexes(std::vector<HexPos>& list, int country, int index, int column,
                                           int row) const {
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(country, index, troop, weapon)) return false;
    const size_t before = list.size();
    for (const auto& h : Around(column, row, false, true)) {
        HexStackEntry entry;
        if (!values_.Occupancy().GetHexTroop(h.second.column, h.second.row, kGroundSlot, entry) ||
            entry.code != kCivilianSide)
            continue;
        if (h.first != 6 && (!values_.Occupancy().CanCrossSide(column, row, h.first) ||
                             !values_.Occupancy().CanCrossLinked(column, row, h.first, country)))
            continue;
        TroopRecord* person;
        TroopWeapon personWeapon;
        if (!values_.GetTroop(entry.code, entry.index, person, personWeapon)) continue;
        if (values_.Troops().HasFreeCargoSpace(country, index, personWeapon.carriedBy, person->CountMembers()))
            list.push_back(h.second);
    }
    return list.size() > before;
}

bool QMRCCommandTargets::ListReleaseHexes(std::vector<HexPos>& list, int country, int index, int column,
                                          int row) const {
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(country, index, troop, weapon) || values_.GetMoveCost(column, row, weapon.moveType) <= 0)
        return false;
    const size_t before = list.size();
    for (const auto& h : Around(column, row, false, weapon.altitude != kGroundSlot)) {
        const int c = h.second.column, r = h.second.row;
        if (values_.Occupancy().SlotHasVisibleOther(c, r, kGroundSlot, country, index)) continue;
        if (values_.GetMoveCost(c, r, kMoveTypeInfantry) <= 0) continue;
        if (h.first != 6 && (!values_.Occupancy().CanCrossSide(column, row, h.first) ||
                             !values_.Occupancy().CanCrossLinked(column, row, h.first, country)))
            continue;
        list.push_back(h.second);
    }
    return list.size() > before;
}

int QMRCCommandTargets::ListArmExchangeSources(std::vector<HexPos>& list, int country, int index, int column,
                                               int row) const {
    int count = 0;
    const HexPos troopHex{column, row};
    for (const auto& h : Around(column, row, true, true)) {
        std::vector<HexStackEntry> sources;
        if (ListSupplySources(sources, country, index, troopHex, h.second, h.first != 6) == 0) continue;
        list.push_back(h.second);
        ++count;
    }
    return count;
}

int QMRCCommandTargets::ListSupplySources(std::vector<HexStackEntry>& list, int country, int index, HexPos troopHex,
                                          HexPos source, bool neighbour) const {
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(country, index, troop, weapon) || !values_.Map().planes.IsOnMap(source.column, source.row))
        return 0;
    const size_t before = list.size();
    QMRCTroopRules& rules = values_.Troops();
    auto listed = [&](int code, int troopIndex) {
        for (size_t i = before; i < list.size(); ++i)
            if (list[i].code == code && list[i].index == troopIndex) return true;
        return false;
    };
    if (!neighbour) {
        const int b = values_.Map().GetHexBuildingIndex(source.column, source.row);
        const BuildingRecord* building = b >= 0 ? values_.Map().GetBuilding(b) : nullptr;
        const bool storedHere =
            source == troopHex && troop->HasFlag(TroopRecord::kStored) && troop->column == source.column &&
            troop->row == source.row;
        if (building && rules.CanSupplyAmmunition(*building, country, weapon.craftCategory) &&
            (!values_.Rule(RuleSwitchId::Storage) || storedHere || rules.HasFreeStorage(*building)))
            list.push_back(HexStackEntry{static_cast<int16_t>(kArmSupplierBuilding), static_cast<int16_t>(b),
                                         static_cast<int16_t>(building->owner - 1)});
        std::vector<HexStackEntry> troops;
        ListSupplyingTroops(troops, country, index, source.column, source.row);
        for (const HexStackEntry& e : troops)
            if (rules.GetSupplyStock(e.code, e.index) > 0 && !listed(e.code, e.index)) list.push_back(e);
        if (values_.Occupancy().SlotHasVisibleOther(source.column, source.row, weapon.altitude, country, index))
            return static_cast<int>(list.size() - before);
    }
    HexStackEntry e;
    if (values_.Occupancy().GetHexTroop(source.column, source.row, kGroundSlot, e) && e.code == country &&
        e.index != index && !listed(e.code, e.index) &&
        rules.CanSupplyTroop(e.code, e.index, country, index, troopHex.column, troopHex.row))
        list.push_back(e);
    return static_cast<int>(list.size() - before);
}

void QMRCCommandTargets::ListSupplyingTroops(std::vector<HexStackEntry>& list, int country, int index, int column,
                                             int row) const {
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(country, index, troop, weapon)) return;
    std::vector<HexStackEntry> candidates;
    const bool stuckAboard = troop->HasFlag(TroopRecord::kCarried) && weapon.altitude == kGroundSlot &&
                             !QMRCCommandAvailability(values_, kPhaseAction).CanTroopAct(country, index, false);
    if (stuckAboard) {
        int side = country, at = index;
        for (int depth = 0; depth <= QMRCTroopTables::kMaxCarryChain; ++depth) {
            const TroopRecord* t = values_.Map().troops.GetTroop(side, at);
            if (!t || !t->HasFlag(TroopRecord::kCarried)) break;
            side = t->carrierSide - 1;
            at = t->carrierRef - 1;
        }
        if (side != country || at != index)
            candidates.push_back(HexStackEntry{static_cast<int16_t>(side), static_cast<int16_t>(at),
                                               static_cast<int16_t>(side)});
    } else {
        values_.Occupancy().ListHexTroops(column, row, candidates);
        values_.Occupancy().ListBuildingTroops(column, row, candidates);
    }
    for (const HexStackEntry& c : candidates) {
        if (c.code != country || c.index == index) continue;
        std::vector<int> boardable;
        values_.Troops().CollectLoadTargets(boardable, country, index, c.code, c.index);
        for (int packed : boardable)
            list.push_back(HexStackEntry{static_cast<int16_t>(packed & 0xFFFF), static_cast<int16_t>(packed >> 16),
                                         static_cast<int16_t>(packed & 0xFFFF)});
    }
}
