#include "game/dialogs/QMRCProductTypeSummary.h"

#include <cstring>

#include "gamedata/QMRCGameState.h"
#include "gamedata/WeaponRecord.h"

namespace {
int LayerOf(const WeaponRecord& weapon) {
    const int layer = weapon.GetAltitude();
    return layer >= 0 && layer < kProductLayerCount ? layer : -1;
}
}  // namespace

bool IsUsedProductType(const ProductionTypeRecord& type) { return type.name[0] != '\0'; }

int WeaponMovementValue(const WeaponRecord& weapon) {
    const int mode = weapon.defaultMode < WeaponModeCount ? weapon.defaultMode : 0;
    return weapon.modes[mode].move;
}

bool StandsForItsVariant(const QMRCGameState& state, const WeaponRecord& weapon) {
    if (weapon.transformTarget == 0) return true;
    const int linkedId = weapon.transformTarget - 1;
    const WeaponRecord* linked = state.FindWeapon(linkedId);
    if (!linked) return true;
    const int own = WeaponMovementValue(weapon), other = WeaponMovementValue(*linked);
    if (other > own) return false;
    return !(other == own && linkedId < weapon.id);
}

int32_t TroopPrice(const WeaponRecord& weapon) {
    return static_cast<int32_t>(static_cast<uint32_t>(weapon.members) * static_cast<uint32_t>(weapon.price));
}

ProductTypeSummaryRecord SummariseProductType(const QMRCGameState& state, const ProductionTypeRecord& type) {
    ProductTypeSummaryRecord row;
    std::memset(&row, 0, sizeof row);
    std::memcpy(row.name, type.name, sizeof row.name);
    row.name[sizeof row.name - 1] = '\0';
    for (int id = 0; id < ProductionWeaponIdCount; ++id) {
        if (!type.Has(id)) continue;
        const WeaponRecord* weapon = state.FindWeapon(id);
        if (!weapon || weapon->available != 1 || !StandsForItsVariant(state, *weapon)) continue;
        ++row.count;
        const int layer = LayerOf(*weapon);
        if (layer >= 0) ++row.perLayer[layer];
        row.priceSum += TroopPrice(*weapon);
    }
    return row;
}

ProductTypeTotals TotalProductType(const QMRCGameState& state, const ProductionTypeRecord& type) {
    ProductTypeTotals totals;
    for (int id = 0; id < ProductionWeaponIdCount; ++id) {
        if (!type.Has(id)) continue;
        const WeaponRecord* weapon = state.FindWeapon(id);
        if (!weapon || weapon->available != 1) continue;
        ++totals.count;
        totals.price += TroopPrice(*weapon);
        const int layer = LayerOf(*weapon);
        if (layer < 0) continue;
        ++totals.perLayer[layer];
        totals.pricePerLayer[layer] += TroopPrice(*weapon);
    }
    return totals;
}

bool ProductTypeFilter::Shows(const WeaponRecord& weapon) const {
    const int layer = LayerOf(weapon);
    if (layer < 0 || !(layerMask & (1 << layer))) return false;
    return unitClass == kAllUnitClasses || unitClass == weapon.unitClass;
}

bool IsListedMember(const QMRCGameState& state, const ProductionTypeRecord& type, int id,
                    const ProductTypeFilter& filter) {
    if (!type.Has(id)) return false;
    const WeaponRecord* weapon = state.FindWeapon(id);
    return weapon && weapon->available == 1 && filter.Shows(*weapon);
}

bool IsListedCandidate(const QMRCGameState& state, const ProductionTypeRecord& type, const WeaponRecord& weapon,
                       const ProductTypeFilter& filter) {
    if (weapon.available != 1 || type.Has(weapon.id)) return false;
    if (weapon.unitClass == UnitClassWarhead) return false;
    if ((weapon.unitClass == UnitClassInfantry || weapon.unitClass == UnitClassPersonnelCarrier) &&
        std::strncmp(weapon.name, "民間", std::strlen("民間")) == 0)
        return false;
    return StandsForItsVariant(state, weapon) && filter.Shows(weapon);
}
