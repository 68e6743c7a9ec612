#include "game/rules/commands/QMRCDebugEdits.h"

#include <algorithm>
#include <vector>

#include "game/rules/commands/QMRCTroopRemoval.h"

namespace {
const int kKindCapital = 12;
}  // namespace

bool QMRCDebugEdits::SetHexStrength(int column, int row, int members) {
    if (members < 1 || members > kMaxMembers || !values_.Map().planes.IsOnMap(column, row)) return false;
    std::vector<HexStackEntry> stack;
    values_.Occupancy().ListHexTroops(column, row, stack);
    for (const HexStackEntry& e : stack) {
        TroopRecord* troop = nullptr;
        TroopWeapon weapon;
        if (!values_.GetTroop(e.code, e.index, troop, weapon)) continue;
        const int full = std::min(255, std::max(0, weapon.strengthPerMember));
        if (weapon.membersPerTroop == 1) {
            troop->members[0] = static_cast<uint8_t>(members * full / kMaxMembers);
            continue;
        }
        // A troop never holds more members than its weapon fields.
        const int live = std::min(members, std::max(0, weapon.membersPerTroop));
        for (int m = 0; m < TroopRecord::kMaxMembers; ++m) troop->members[m] = static_cast<uint8_t>(m < live ? full : 0);
    }
    return true;
}

bool QMRCDebugEdits::SetHexFuel(int column, int row, int tenths) {
    if (tenths < 0 || tenths > kMaxTenths || !values_.Map().planes.IsOnMap(column, row)) return false;
    std::vector<HexStackEntry> stack;
    values_.Occupancy().ListHexTroops(column, row, stack);
    for (const HexStackEntry& e : stack) {
        TroopRecord* troop = nullptr;
        TroopWeapon weapon;
        if (!values_.GetTroop(e.code, e.index, troop, weapon) || troop->weaponMode >= kWeaponModes) continue;
        const int capacity = std::max(0, weapon.modes[troop->weaponMode].fuel);
        troop->fuel = static_cast<uint16_t>(std::min(0xFFFF, tenths * capacity / kMaxTenths));
    }
    return true;
}

bool QMRCDebugEdits::DestroyBuilding(int column, int row) {
    BuildingRecord* building = values_.Map().GetHexBuilding(column, row);
    if (!building) return false;
    QMRCCommandHost& host = values_.Host();
    LandTraits land;
    const bool capital = values_.Game().GetLandTraits(building->landType, land) && land.kind == kKindCapital;
    // A capital keeps one point: it stands, as the rules never ruin a capital either.
    building->durability = capital ? 1 : 0;
    if (!capital && building->IsIntact()) {
        // Ruined as the destruction command leaves a building: no income, no supply.
        building->destroyed = 1;
        state_.supplyLinesChanged = 1;
        host.UpdateStatsBuildingIncome(building->owner, building->landType, false);
    }
    QMRCTroopRemoval removal(values_, state_);
    for (BuildingRecord::StorageSlot& slot : building->storage) {
        if (slot.side == 0) continue;
        removal.DestroyTroop(slot.side - 1, slot.index);
        slot.side = slot.index = 0;
    }
    if (values_.Rule(RuleSwitchId::RuinsUnowned) && building->owner != 0) {
        host.UpdateStatsBuildingOwner(building->owner, 0, building->landType, false);
        building->owner = 0;
    }
    return true;
}
