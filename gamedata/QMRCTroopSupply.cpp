// Supply: what a troop lacks, what filling it costs, and carrying out a supply.
#include <algorithm>

#include "gamedata/QMRCTroopRules.h"

namespace {

// Ceiling of a / b for a >= 0, b > 0.
int64_t CeilDiv(int64_t a, int64_t b) { return (a + b - 1) / b; }

// Members per troop as a divisor; a weapon without members never divides by zero.
int PerTroop(const TroopWeapon& w) { return w.membersPerTroop > 0 ? w.membersPerTroop : 1; }

SupplyPart& PartOfKind(SupplyRequest& r, int kind) {
    if (kind == kArmamentEngineering) return r.engineer;
    if (kind == kArmamentSupply) return r.supply;
    return r.ammunition;
}

const SupplyPart& PartOfKind(const SupplyRequest& r, int kind) {
    return PartOfKind(const_cast<SupplyRequest&>(r), kind);
}

int Clamp32(int64_t v) { return v > INT32_MAX ? INT32_MAX : static_cast<int>(v); }

}  // namespace

int SupplyRequest::GetAmmunitionCost() const {
    int cost = 0;
    for (const SupplyPart* part : {&ammunition, &engineer, &supply})
        if (part->available) cost += part->cost;
    return cost;
}

bool QMRCTroopRules::NeedsFuel(int side, int index) const {
    const Troop t = Find(side, index);
    return t && t.record->fuel < Mode(t).fuel;
}

int QMRCTroopRules::GetMaxSlotAmmo(int side, int index, int slot) const {
    const Troop t = Find(side, index);
    if (!t || slot < 0 || slot >= kArmamentSlots) return 0;
    int most = Mode(t).ammunition[slot];
    TroopWeapon target;
    if (TransformTarget(t, target))
        most = std::max(most, target.modes[t.record->weaponMode < kWeaponModes ? t.record->weaponMode : 0]
                                  .ammunition[slot]);
    return most;
}

int QMRCTroopRules::GetSlotPrice(int side, int index, int slot) const {
    const Troop t = Find(side, index);
    if (!t || slot < 0 || slot >= kArmamentSlots) return 0;
    int price = t.weapon->slots[slot].present ? t.weapon->slots[slot].price : 0;
    TroopWeapon target;
    if (TransformTarget(t, target) && target.slots[slot].present)
        price = std::max(price, target.slots[slot].price);
    return price;
}

int QMRCTroopRules::GetSlotKindOrLinked(int side, int index, int slot) const {
    const Troop t = Find(side, index);
    if (!t || slot < 0 || slot >= kArmamentSlots) return kArmamentNone;
    if (t.weapon->slots[slot].present) return t.weapon->slots[slot].kind;
    TroopWeapon target;
    if (TransformTarget(t, target) && target.slots[slot].present) return target.slots[slot].kind;
    return kArmamentNone;
}

bool QMRCTroopRules::SlotCounts(const Troop& t, const TroopWeapon* target, int slot) const {
    return t.weapon->slots[slot].present || (target && target->slots[slot].present);
}

bool QMRCTroopRules::NeedsAmmunition(int side, int index) const {
    const Troop t = Find(side, index);
    if (!t) return false;
    for (int i = 0; i < kArmamentSlots; ++i)
        if (t.weapon->slots[i].present && t.record->ammo[i] < GetMaxSlotAmmo(side, index, i))
            return true;
    TroopWeapon target;
    if (!TransformTarget(t, target)) return false;
    for (int i = 0; i < kArmamentSlots; ++i)
        if (target.slots[i].present && t.record->ammo[i] < GetMaxSlotAmmo(side, index, i))
            return true;
    return false;
}

bool QMRCTroopRules::NeedsCombatAmmunition(int side, int index) const {
    const Troop t = Find(side, index);
    if (!t) return false;
    for (int i = 0; i < kArmamentSlots; ++i) {
        const TroopArmament& a = t.weapon->slots[i];
        if (a.present && a.kind != kArmamentSupply && a.kind != kArmamentEngineering &&
            t.record->ammo[i] < Mode(t).ammunition[i])
            return true;
    }
    return false;
}

bool QMRCTroopRules::NeedsSupplyArmament(int side, int index) const {
    const Troop t = Find(side, index);
    if (!t) return false;
    for (int i = 0; i < kArmamentSlots; ++i) {
        if (GetMaxSlotAmmo(side, index, i) <= 0 || t.record->ammo[i] != 0) continue;
        const int kind = GetSlotKindOrLinked(side, index, i);
        if (kind == kArmamentEngineering || kind == kArmamentSupply) return true;
    }
    return false;
}

int QMRCTroopRules::GetMissingMembers(int side, int index) const {
    const Troop t = Find(side, index);
    if (!t || t.weapon->unitClass == UnitClassHeadquarters) return 0;
    return t.record->GetMemberComplement() - t.record->CountMembers();
}

bool QMRCTroopRules::NeedsMemberRepair(int side, int index) const {
    const Troop t = Find(side, index);
    if (!t) return false;
    const int members = std::min(t.weapon->membersPerTroop, TroopRecord::kMaxMembers);
    for (int i = 0; i < members; ++i)
        if (t.record->members[i] > 0 && t.record->members[i] < t.weapon->strengthPerMember)
            return true;
    return false;
}

int QMRCTroopRules::StockOfKind(int side, int index, int kind) const {
    const Troop t = Find(side, index);
    if (!t) return 0;
    int stock = 0;
    for (int i = 0; i < kArmamentSlots; ++i)
        if (t.weapon->slots[i].present && t.weapon->slots[i].kind == kind) stock += t.record->ammo[i];
    return stock;
}

void QMRCTroopRules::UseStockOfKind(int side, int index, int kind, int amount) {
    const Troop t = Find(side, index);
    if (!t) return;
    for (int i = 0; i < kArmamentSlots && amount > 0; ++i) {
        if (!t.weapon->slots[i].present || t.weapon->slots[i].kind != kind) continue;
        const int held = t.record->ammo[i];
        if (held >= amount) {
            t.record->ammo[i] = static_cast<uint8_t>(held - amount);
            return;
        }
        t.record->ammo[i] = 0;
        amount -= held;
    }
}

int QMRCTroopRules::GetSupplyStock(int side, int index) const {
    return StockOfKind(side, index, kArmamentSupply);
}

void QMRCTroopRules::UseSupplyStock(int side, int index, int amount) {
    UseStockOfKind(side, index, kArmamentSupply, amount);
}

int QMRCTroopRules::GetEngineerStock(int side, int index) const {
    return StockOfKind(side, index, kArmamentEngineering);
}

void QMRCTroopRules::UseEngineerStock(int side, int index, int amount) {
    UseStockOfKind(side, index, kArmamentEngineering, amount);
}

void QMRCTroopRules::BuildSupplyRequest(SupplyRequest& r) const {
    const Troop t = Find(r.country, r.troop);
    if (!t || t.weapon->unitClass == UnitClassHeadquarters) return;
    const bool paid = game_.Board().GetRuleOption(RuleSwitchId::SupplyCosts) != 0;
    const int64_t funds = r.country < QMRCTroopTables::kCountries ? game_.GetFunds(r.country) : 0;
    const int live = t.record->CountMembers();
    const int perTroop = PerTroop(*t.weapon);

    r.fuel.needed = NeedsFuel(r.country, r.troop);
    if (r.fuel.needed) {
        const int missing = Mode(t).fuel - t.record->fuel;
        r.fuel.cost = paid ? Clamp32(CeilDiv(int64_t(live) * missing, perTroop)) : 0;
        r.fuel.available = r.fuel.chosen = funds >= r.fuel.cost;
    }

    TroopWeapon target;
    const bool hasTarget = TransformTarget(t, target);
    for (SupplyPart* part : {&r.ammunition, &r.engineer, &r.supply}) *part = SupplyPart();
    for (int i = 0; i < kArmamentSlots; ++i) {
        if (!SlotCounts(t, hasTarget ? &target : nullptr, i)) continue;
        const int missing = GetMaxSlotAmmo(r.country, r.troop, i) - t.record->ammo[i];
        if (missing <= 0) continue;
        SupplyPart& part = PartOfKind(r, GetSlotKindOrLinked(r.country, r.troop, i));
        part.needed = true;
        if (paid) {
            const int64_t price = GetSlotPrice(r.country, r.troop, i);
            part.cost = Clamp32(part.cost + CeilDiv(price * live * missing, perTroop));
        }
    }

    SupplyPart* parts[] = {&r.ammunition, &r.engineer, &r.supply};
    int64_t total = 0;
    bool anyNeeded = false;
    for (SupplyPart* part : parts) {
        part->available = part->chosen = part->needed;
        anyNeeded = anyNeeded || part->needed;
        total += part->cost;
    }
    if (!anyNeeded) return;
    // The three are paid together: funds short of their sum leave all three out.
    if (funds < total)
        for (SupplyPart* part : parts) part->available = part->chosen = false;
}

void QMRCTroopRules::ApplySupply(const SupplyRequest& r) {
    const Troop t = Find(r.country, r.troop);
    if (!t) return;
    const bool paid = game_.Board().GetRuleOption(RuleSwitchId::SupplyCosts) != 0 &&
                      r.country >= 0 && r.country < QMRCTroopTables::kCountries;
    const int64_t live = t.record->CountMembers();
    const int64_t perTroop = PerTroop(*t.weapon);
    bool supplied = false;

    if (r.fuel.chosen) {
        const int maxFuel = Mode(t).fuel;
        if (paid) {
            int64_t add = std::max(0, maxFuel - t.record->fuel);
            // A troop without members costs nothing to fill.
            if (live > 0) add = std::min<int64_t>(add, int64_t(game_.GetFunds(r.country)) * perTroop / live);
            t.record->fuel = static_cast<uint16_t>(t.record->fuel + add);
            game_.SpendFunds(r.country, static_cast<uint32_t>(CeilDiv(add * live, perTroop)));
        } else {
            t.record->fuel = static_cast<uint16_t>(maxFuel);
        }
        supplied = true;
    }

    if (r.ammunition.chosen || r.engineer.chosen || r.supply.chosen) {
        TroopWeapon target;
        const bool hasTarget = TransformTarget(t, target);
        for (int i = 0; i < kArmamentSlots; ++i) {
            if (!SlotCounts(t, hasTarget ? &target : nullptr, i)) continue;
            if (!PartOfKind(r, GetSlotKindOrLinked(r.country, r.troop, i)).chosen) continue;
            supplied = true;
            const int most = GetMaxSlotAmmo(r.country, r.troop, i);
            if (!paid) {
                t.record->ammo[i] = static_cast<uint8_t>(most);
                continue;
            }
            const int missing = most - t.record->ammo[i];
            if (missing <= 0) continue;
            const int64_t price = GetSlotPrice(r.country, r.troop, i);
            int64_t add = missing;
            if (price >= 1 && live > 0) {
                add = std::min<int64_t>(missing, int64_t(game_.GetFunds(r.country)) * perTroop /
                                                     (price * live));
                game_.SpendFunds(r.country,
                                 static_cast<uint32_t>(CeilDiv(price * live * add, perTroop)));
            }
            t.record->ammo[i] = static_cast<uint8_t>(t.record->ammo[i] + add);
        }
    }
    if (supplied) game_.OnSupplied(r.country, r.troop);
}

bool QMRCTroopRules::CarrierHasSupply(int side, int index) const {
    const TroopRecord* troop = map_.troops.GetTroop(side, index);
    if (!troop || troop->carrierSide == 0 || troop->carrierRef == 0) return false;
    return GetSupplyStock(troop->carrierSide - 1, troop->carrierRef - 1) > 0;
}

bool QMRCTroopRules::CanBeSuppliedByCarrier(int side, int index) const {
    const Troop t = Find(side, index);
    if (!t || t.weapon->unitClass == UnitClassHeadquarters || t.weapon->altitude >= 3) return false;
    if (t.record->carrierSide == 0 || t.record->carrierRef == 0) return false;
    const Troop carrier = Find(t.record->carrierSide - 1, t.record->carrierRef - 1);
    return carrier &&
           (carrier.weapon->unitClass == UnitClassCarrier ||
            carrier.weapon->unitClass == UnitClassHelicopterCarrier) &&
           GetSupplyStock(t.record->carrierSide - 1, t.record->carrierRef - 1) >= 1;
}

bool QMRCTroopRules::CanSupplyTroop(int supplierSide, int supplierIndex, int country, int index,
                                    int column, int row) const {
    const Troop supplier = Find(supplierSide, supplierIndex);
    const Troop target = Find(country, index);
    if (!supplier || !target) return false;
    int acceptance;
    switch (supplier.weapon->unitClass) {
    case UnitClassSupplyVehicle: acceptance = 0x01; break;
    case UnitClassTanker: acceptance = 0x02; break;
    case UnitClassSupplyShip: acceptance = 0x04; break;
    default: return false;
    }
    if (!(target.weapon->supplyFlags & acceptance)) return false;
    if (GetSupplyStock(supplierSide, supplierIndex) <= 0) return false;
    if (supplier.weapon->unitClass == UnitClassSupplyVehicle && column != -1) {
        if (target.weapon->craftCategory == kCraftVtol)
            return game_.IsLandingHexForClass1(column, row, -1);
        if (target.weapon->craftCategory == kCraftHelicopter)
            return game_.IsLandingHexForClass2(column, row, -1);
    }
    return true;
}
