// Carrying: which troops fit into a carrier, boarding and leaving carriers and buildings.
#include <algorithm>
#include <vector>

#include "gamedata/QMRCTroopRules.h"

int QMRCTroopRules::GetCarrySize(int side, int index) const {
    const Troop t = Find(side, index);
    return t ? t.record->GetCarrySize(t.weapon->membersPerTroop, t.weapon->strengthPerMember) : 0;
}

bool QMRCTroopRules::CanCarryTroop(int carrierSide, int carrierIndex, int cargoSide,
                                   int cargoIndex) const {
    const Troop carrier = Find(carrierSide, carrierIndex);
    const Troop cargo = Find(cargoSide, cargoIndex);
    if (!carrier || !cargo) return false;
    // Class and size only: whether the troops aboard leave room is the boarding tests' question.
    const CargoFit fit{static_cast<uint8_t>(cargo.weapon->carriedBy), cargo.record->CountMembers()};
    return ::HasFreeCargoSpace(carrier.weapon->carry, nullptr, 0, fit);
}

bool QMRCTroopRules::IsAboard(int carrierSide, const TroopRecord& carrier, int cargoSide,
                              int cargoIndex) {
    for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
        int side = carrierSide;
        if (carrier.GetCargo(e, side) == cargoIndex + 1 && side == cargoSide) return true;
    }
    return false;
}

bool QMRCTroopRules::HasFreeCargoSpace(int carrierSide, int carrierIndex, int classBit,
                                       int members) const {
    const Troop carrier = Find(carrierSide, carrierIndex);
    if (!carrier) return false;
    std::vector<CargoFit> aboard;
    for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
        int side = carrierSide;
        const int ref = carrier.record->GetCargo(e, side);
        if (ref == 0) continue;
        const Troop cargo = Find(side, ref - 1);
        if (!cargo) continue;  // a reference past the table holds no slot
        aboard.push_back(CargoFit{static_cast<uint8_t>(cargo.weapon->carriedBy),
                                  cargo.record->CountMembers()});
    }
    const CargoFit newcomer{static_cast<uint8_t>(classBit), members};
    return ::HasFreeCargoSpace(carrier.weapon->carry, aboard.data(), static_cast<int>(aboard.size()),
                               newcomer);
}

bool QMRCTroopRules::CanCarryTroopOf(int carrierSide, int carrierIndex, int weaponId) const {
    // A troop of that weapon is measured by the weapon's own member complement.
    TroopWeapon weapon;
    if (!game_.GetTroopWeapon(weaponId, weapon)) return false;
    return HasFreeCargoSpace(carrierSide, carrierIndex, weapon.carriedBy,
                             std::max(1, static_cast<int>(weapon.membersPerTroop)));
}

bool QMRCTroopRules::LoadTroop(int carrierSide, int carrierIndex, int cargoSide, int cargoIndex) {
    const Troop cargo = Find(cargoSide, cargoIndex);
    TroopRecord* carrier = map_.troops.GetTroop(carrierSide, carrierIndex);
    if (!cargo || !carrier) return false;
    // Cargo entries hold troops of the carrier's side, or marked ones of the civilians.
    if (cargoSide != carrierSide && cargoSide != 8) return false;
    if (!HasFreeCargoSpace(carrierSide, carrierIndex, cargo.weapon->carriedBy,
                           cargo.record->CountMembers()))
        return false;
    return carrier->PutCargo(cargoIndex, cargoSide == 8 && carrierSide != 8);
}

void QMRCTroopRules::BoardCarrier(int side, int index, int carrierSide, int carrierIndex) {
    TroopRecord* troop = map_.troops.GetTroop(side, index);
    const TroopRecord* carrier = map_.troops.GetTroop(carrierSide, carrierIndex);
    if (!troop || !carrier) return;
    troop->flags |= TroopRecord::kCarried;
    troop->carrierSide = static_cast<uint8_t>(carrierSide + 1);
    troop->carrierRef = static_cast<uint16_t>(carrierIndex + 1);
    troop->carrierStrengthAtBoarding = static_cast<uint16_t>(carrier->SumMemberStrength());
}

bool QMRCTroopRules::CarrierLostStrength(int side, int index) {
    TroopRecord* troop = map_.troops.GetTroop(side, index);
    if (!troop || troop->carrierSide == 0 || troop->carrierRef == 0) return false;
    const int carrierSide = troop->carrierSide - 1;
    const int carrierIndex = troop->carrierRef - 1;
    if (carrierIndex >= map_.troops.GetUsedCount(carrierSide)) return false;
    const TroopRecord* carrier = map_.troops.GetTroop(carrierSide, carrierIndex);
    if (!carrier) return false;
    const int current = carrier->SumMemberStrength();
    if (troop->carrierStrengthAtBoarding != 0 && current < troop->carrierStrengthAtBoarding)
        return true;
    troop->carrierStrengthAtBoarding = static_cast<uint16_t>(current);
    return false;
}

void QMRCTroopRules::LeaveCarrier(int side, int index) {
    TroopRecord* troop = map_.troops.GetTroop(side, index);
    if (!troop) return;
    troop->flags &= static_cast<uint16_t>(~TroopRecord::kCarried);
    if (troop->carrierRef > 0) {
        troop->leftFromIndex = static_cast<uint16_t>(troop->carrierRef - 1);
        troop->leftFromKind = 1;
    }
    troop->carrierSide = 0;
    troop->carrierRef = 0;
}

void QMRCTroopRules::LeaveBuilding(int side, int index, int buildingPlusOne) {
    TroopRecord* troop = map_.troops.GetTroop(side, index);
    if (!troop) return;
    troop->flags &= static_cast<uint16_t>(~TroopRecord::kStored);
    if (buildingPlusOne > 0) {
        troop->leftFromIndex = static_cast<uint16_t>(buildingPlusOne - 1);
        troop->leftFromKind = 2;
    }
}

int QMRCTroopRules::GetPendingTarget(int side, int index) const {
    const TroopRecord* troop = map_.troops.GetTroop(side, index);
    return troop && troop->leftFromKind == 1 ? troop->leftFromIndex : -1;
}

int QMRCTroopRules::GetPendingTarget2(int side, int index) const {
    const TroopRecord* troop = map_.troops.GetTroop(side, index);
    return troop && troop->leftFromKind == 2 ? troop->leftFromIndex : -1;
}
