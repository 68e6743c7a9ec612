// What the production type windows count and offer: the summary row of a slot, the
// totals of the edit window's strip, and which weapons may be added to a type.
#pragma once
#include <cstdint>

#include "gamedata/ProductionTypeRecord.h"

class QMRCGameState;
struct WeaponRecord;

const int kProductLayerCount = 6;

#pragma pack(push, 1)
// The display row of one user slot (all zero for an empty slot).
struct ProductTypeSummaryRecord {
    char name[34];
    int32_t count;
    int32_t perLayer[kProductLayerCount];
    int32_t priceSum;  // members per troop x price per member, over the counted weapons
};
#pragma pack(pop)
static_assert(sizeof(ProductTypeSummaryRecord) == 66, "a summary row is 66 bytes");

// A slot is used when its type has a name.
bool IsUsedProductType(const ProductionTypeRecord& type);

// The movement a variant link is judged by: the weapon's default mode's movement.
int WeaponMovementValue(const WeaponRecord& weapon);
// Whether a weapon stands for itself rather than for the variant it links to: true without
// a link (or when the linked weapon is unknown); false when the linked weapon moves further,
// or as far while having the lower id.
bool StandsForItsVariant(const QMRCGameState& state, const WeaponRecord& weapon);

// The full price of one troop of the weapon, in 32 bits as the game computes it.
int32_t TroopPrice(const WeaponRecord& weapon);

// The summary row of production type `number` (counted: producible weapons that stand for
// their variant).
ProductTypeSummaryRecord SummariseProductType(const QMRCGameState& state, const ProductionTypeRecord& type);

// The edit window's strip: every producible weapon of the type, variants too.
struct ProductTypeTotals {
    int count = 0;
    int64_t price = 0;
    int perLayer[kProductLayerCount] = {};
    int64_t pricePerLayer[kProductLayerCount] = {};
};
ProductTypeTotals TotalProductType(const QMRCGameState& state, const ProductionTypeRecord& type);

// Filters of the edit window's lists: the altitude layers shown (bit n, layer n) and one
// unit class or every class.
const int kAllUnitClasses = 0xFFFF;
struct ProductTypeFilter {
    int layerMask = 0xFF;
    int unitClass = kAllUnitClasses;
    bool Shows(const WeaponRecord& weapon) const;
};

// A member row: its bit is set, it exists and is producible, and the filter shows it.
bool IsListedMember(const QMRCGameState& state, const ProductionTypeRecord& type, int id,
                    const ProductTypeFilter& filter);
// A candidate row: producible, not yet in the type, no warhead, no civilian infantry or
// carrier, standing for its variant, and shown by the filter.
bool IsListedCandidate(const QMRCGameState& state, const ProductionTypeRecord& type, const WeaponRecord& weapon,
                       const ProductTypeFilter& filter);
