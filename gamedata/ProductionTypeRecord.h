// Production types: the set of weapon ids a country may produce.
#pragma once
#include <cstdint>

const int ProductionWeaponIdCount = 20000;
const int FirstUserProductionType = 150;  // numbers from here address the user types
const int UserProductionTypeCount = 100;

#pragma pack(push, 1)
struct ProductionTypeRecord {
    char name[34];
    uint8_t weapons[ProductionWeaponIdCount / 8];

    bool Has(int id) const {
        return id >= 0 && id < ProductionWeaponIdCount && (weapons[id / 8] >> (id % 8)) & 1;
    }
    void Set(int id, bool on = true) {
        if (id < 0 || id >= ProductionWeaponIdCount) return;
        if (on)
            weapons[id / 8] |= static_cast<uint8_t>(1u << (id % 8));
        else
            weapons[id / 8] &= static_cast<uint8_t>(~(1u << (id % 8)));
    }
};
#pragma pack(pop)
static_assert(sizeof(ProductionTypeRecord) == 2534, "ProductionTypeRecord is stored as 2534 bytes");
