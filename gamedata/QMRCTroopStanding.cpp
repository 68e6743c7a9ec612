// Where a weapon may stand, and the boarding tests built on it.
#include "gamedata/QMRCTroopRules.h"

namespace {

// Hovercraft, helicopters, VTOL and carrier aircraft board without reaching the hex.
const int kBoardsAnywhere = 0xE1;
const int kMayStandOnShallows = 0x4000;  // weapon flag word, bit 6 of byte 45
const int kHovercraftMoveType = 14;
const int kGroundAltitude = 3;
const int kSeaAltitude = 4;

}  // namespace

bool QMRCTroopRules::CanStandOn(int weaponId, int column, int row, int country) const {
    TroopWeapon weapon;
    const MapCellRecord* cell = map_.planes.Cell(column, row);
    LandTraits land;
    if (!cell || !game_.GetTroopWeapon(weaponId, weapon) ||
        !game_.GetLandTraits(game_.GetEffectiveLandType(*cell), land))
        return false;
    bool may = false;
    switch (weapon.craftCategory) {
    case kCraftFixedWing: may = (land.flags & kLandFlagAirfield) != 0; break;
    case kCraftVtol: may = game_.IsLandingHexForClass1(column, row, country); break;
    case kCraftHelicopter: may = game_.IsLandingHexForClass2(column, row, country); break;
    case kCraftGround: may = true; break;
    case kCraftShip: may = land.kind == kLandKindPort; break;
    case kCraftHovercraft:
        may = land.kind == kLandKindPort || land.kind == kLandKindShallows ||
              land.moveCost[kHovercraftMoveType] > 0;
        break;
    default: break;
    }
    if ((weapon.flags & kMayStandOnShallows) && land.kind == kLandKindShallows) may = true;
    if (may && (game_.Board().GetRuleOption(RuleSwitchId::Storage) != 0 ||
                game_.Board().GetRuleOption(RuleSwitchId::CarryAtAnyBuilding) == 0)) {
        const BuildingRecord* building = map_.GetHexBuilding(column, row);
        if (building) may = building->owner != 0 && game_.Board().IsAllied(country, building->owner - 1);
    }
    return may;
}

bool QMRCTroopRules::CanEnterHex(int side, int index, int column, int row) const {
    const TroopRecord* troop = map_.troops.GetTroop(side, index);
    TroopWeapon weapon;
    if (!troop || !game_.GetTroopWeapon(troop->weaponId, weapon)) return false;
    if (!CanStandOn(troop->weaponId, column, row, side)) return false;
    // Aircraft, ships and the like keep the standing answer (a VTOL or helicopter lands on
    // the building). Without storage, buildings hold no troops, so ground troops stand on
    // them freely.
    if (game_.Board().GetRuleOption(RuleSwitchId::Storage) == 0 || weapon.altitude != kGroundAltitude) return true;
    return map_.GetHexBuildingIndex(column, row) < 0 || troop->HasFlag(TroopRecord::kStored);
}

bool QMRCTroopRules::CanReachForLoading(int carrierSide, int carrierIndex, int cargoSide,
                                        int cargoIndex, int column, int row, bool standTest) const {
    const Troop cargo = Find(cargoSide, cargoIndex);
    if (!cargo) return false;
    if (cargo.weapon->carriedBy & kBoardsAnywhere) return true;
    int outerSide, outerIndex;
    map_.troops.GetOutermostCarrier(carrierSide, carrierIndex, outerSide, outerIndex);
    const TroopRecord* outer = map_.troops.GetTroop(outerSide, outerIndex);
    if (!outer) return false;
    if (column == -1) {
        column = outer->column;
        row = outer->row;
    }
    const bool reaches = standTest ? CanStandOn(outer->weaponId, column, row, outerSide)
                                   : CanEnterHex(outerSide, outerIndex, column, row);
    if (reaches) return true;
    // A troop already aboard the same outermost carrier passes.
    if (!cargo.record->HasFlag(TroopRecord::kCarried)) return false;
    int cargoOuterSide, cargoOuterIndex;
    map_.troops.GetOutermostCarrier(cargoSide, cargoIndex, cargoOuterSide, cargoOuterIndex);
    return cargoOuterSide == outerSide && cargoOuterIndex == outerIndex;
}

bool QMRCTroopRules::CarrierMayLoad(int carrierSide, const TroopRecord& carrier) const {
    return carrierSide >= 0 && carrierSide < QMRCTroopTables::kCountries &&
           !carrier.HasFlag(TroopRecord::kProducing);
}

bool QMRCTroopRules::FitsCarrySizeRule(const Troop& carrier, const Troop& cargo) const {
    if (game_.Board().GetRuleOption(RuleSwitchId::CarrySizeLimit) == 0) return true;
    return carrier.record->GetCarrySize(carrier.weapon->membersPerTroop,
                                        carrier.weapon->strengthPerMember) >=
           cargo.record->GetCarrySize(cargo.weapon->membersPerTroop, cargo.weapon->strengthPerMember);
}

bool QMRCTroopRules::CanLoadTroop(int cargoSide, int cargoIndex, int carrierSide, int carrierIndex,
                                  int column, int row, bool standTest) {
    const Troop carrier = Find(carrierSide, carrierIndex);
    const Troop cargo = Find(cargoSide, cargoIndex);
    if (!carrier || !cargo || !CarrierMayLoad(carrierSide, *carrier.record)) return false;
    if (!map_.troops.CargoCountOk(cargoSide, cargoIndex, carrierSide, carrierIndex)) return false;
    if (!HasFreeCargoSpace(carrierSide, carrierIndex, cargo.weapon->carriedBy,
                           cargo.record->CountMembers()))
        return false;
    if (!CanReachForLoading(carrierSide, carrierIndex, cargoSide, cargoIndex, column, row, standTest))
        return false;
    return FitsCarrySizeRule(carrier, cargo);
}

bool QMRCTroopRules::CanLoadTroopDirect(int cargoSide, int cargoIndex, int carrierSide,
                                        int carrierIndex) const {
    const Troop carrier = Find(carrierSide, carrierIndex);
    const Troop cargo = Find(cargoSide, cargoIndex);
    if (!carrier || !cargo || !CarrierMayLoad(carrierSide, *carrier.record)) return false;
    if (!HasFreeCargoSpace(carrierSide, carrierIndex, cargo.weapon->carriedBy,
                           cargo.record->CountMembers()) &&
        !IsAboard(carrierSide, *carrier.record, cargoSide, cargoIndex))
        return false;
    if (!CanReachForLoading(carrierSide, carrierIndex, cargoSide, cargoIndex, -1, -1, false))
        return false;
    return FitsCarrySizeRule(carrier, cargo);
}

bool QMRCTroopRules::CanLoadTroopDeep(int cargoSide, int cargoIndex, int carrierSide,
                                      int carrierIndex) const {
    return CanLoadTroopDeepAt(cargoSide, cargoIndex, carrierSide, carrierIndex, 0);
}

bool QMRCTroopRules::CanLoadTroopDeepAt(int cargoSide, int cargoIndex, int carrierSide,
                                        int carrierIndex, int depth) const {
    const TroopRecord* carrier = map_.troops.GetTroop(carrierSide, carrierIndex);
    if (!carrier || !CarrierMayLoad(carrierSide, *carrier)) return false;
    if (!map_.troops.CargoCountOk(cargoSide, cargoIndex, carrierSide, carrierIndex)) return false;
    if (CanLoadTroopDirect(cargoSide, cargoIndex, carrierSide, carrierIndex)) return true;
    if (depth > QMRCTroopTables::kMaxCarryChain) return false;  // only a loop goes this deep
    for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
        int side = carrierSide;
        const int ref = carrier->GetCargo(e, side);
        if (ref == 0 || (side == cargoSide && ref - 1 == cargoIndex)) continue;
        if (CanLoadTroopDeepAt(cargoSide, cargoIndex, side, ref - 1, depth + 1)) return true;
    }
    return false;
}

void QMRCTroopRules::CollectLoadTargets(std::vector<int>& out, int cargoSide, int cargoIndex,
                                        int carrierSide, int carrierIndex) {
    if (CanLoadTroopDirect(cargoSide, cargoIndex, carrierSide, carrierIndex))
        out.push_back(carrierIndex * 65536 + carrierSide);
    map_.troops.ForEachAboard(carrierSide, carrierIndex, [&](int side, int index, TroopRecord&) {
        if (CanLoadTroopDirect(cargoSide, cargoIndex, side, index)) out.push_back(index * 65536 + side);
    });
}

void QMRCTroopRules::MarkActedAndSpotMines(int side, int index) {
    const Troop t = Find(side, index);
    if (!t) return;
    t.record->flags |= TroopRecord::kActed;
    const int acting = game_.Board().GetCurrentSide();
    if (t.record->HasFlag(TroopRecord::kNotOnOwnHex) || acting < 0 || acting >= 8) return;
    int mineKind;
    if (t.weapon->altitude == kGroundAltitude)
        mineKind = MapCellRecord::kLandMine;
    else if (t.weapon->altitude == kSeaAltitude)
        mineKind = MapCellRecord::kSeaMine;
    else
        return;
    for (int d = 0; d < kHexDirections; ++d) {
        HexPos n;
        map_.planes.GetHexNeighbor(n, t.record->column, t.record->row, d);
        MapCellRecord* cell = map_.planes.Cell(n.column, n.row);
        if (cell && cell->mineKind == mineKind)
            cell->mineKnownBy |= static_cast<uint8_t>(1 << acting);
    }
}
