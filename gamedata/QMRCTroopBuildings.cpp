// Which services a building gives to whom: storage, fuel, ammunition, replenishment and
// repair. The alliance masks are one-way, so who counts whom differs by service.
#include "gamedata/QMRCTroopRules.h"

namespace {

const int kGroundCategoryBit = 1 << kCraftGround;

}  // namespace

bool QMRCTroopRules::BuildingServes(const BuildingRecord& b, int c, int mask, int g, Who who,
                                    std::optional<RuleSwitchId> allyRule) const {
    if (b.owner == 0 || !b.IsIntact() || g < 0 || g > 5 || !((mask >> g) & 1)) return false;
    if (b.owner == c + 1) return true;
    if (allyRule && game_.Board().GetRuleOption(*allyRule) == 0) return false;
    return who == kOwnerCountsC ? game_.Board().IsAllied(b.owner - 1, c) : game_.Board().IsAllied(c, b.owner - 1);
}

bool QMRCTroopRules::IsBuildingDamaged(const BuildingRecord& b) const {
    LandTraits land;
    return game_.GetLandTraits(b.landType, land) && b.durability < land.durability;
}

bool QMRCTroopRules::HasFreeStorage(const BuildingRecord& b) const {
    LandTraits land;
    return game_.GetLandTraits(b.landType, land) && b.HasFreeStorage(land.storageCapacity);
}

bool QMRCTroopRules::StoreTroop(BuildingRecord& b, int side, int index) const {
    LandTraits land;
    return game_.GetLandTraits(b.landType, land) && b.StoreTroop(side, index, land.storageCapacity);
}

bool QMRCTroopRules::CanStore(const BuildingRecord& b, int c, int g) const {
    LandTraits land;
    if (!game_.GetLandTraits(b.landType, land)) return false;
    // A building without service masks stores ground troops only.
    int mask = land.fuelSupplyMask | land.ammunitionSupplyMask | land.replenishMask | land.repairMask;
    if (mask == 0) mask = kGroundCategoryBit;
    return BuildingServes(b, c, mask, g, kOwnerCountsC, std::nullopt) && land.storageCapacity > 0 &&
           b.HasFreeStorage(land.storageCapacity);
}

bool QMRCTroopRules::CanSupplyFuel(const BuildingRecord& b, int c, int g) const {
    LandTraits land;
    return game_.GetLandTraits(b.landType, land) &&
           BuildingServes(b, c, land.fuelSupplyMask, g, kOwnerCountsC, std::nullopt) &&
           (b.flags & BuildingRecord::kOnOwnersSupplyLine);
}

bool QMRCTroopRules::CanSupplyAmmunition(const BuildingRecord& b, int c, int g) const {
    LandTraits land;
    return game_.GetLandTraits(b.landType, land) &&
           BuildingServes(b, c, land.ammunitionSupplyMask, g, kCCountsOwner,
                          RuleSwitchId::AmmunitionAtAllies) &&
           (b.flags & BuildingRecord::kOnOwnersSupplyLine);
}

bool QMRCTroopRules::CanReplenish(const BuildingRecord& b, int c, int weaponId) const {
    LandTraits land;
    TroopWeapon weapon;
    if (!game_.GetLandTraits(b.landType, land) || !game_.GetTroopWeapon(weaponId, weapon))
        return false;
    if (b.layerMask != 0 && !((b.layerMask >> weapon.altitude) & 1)) return false;
    return BuildingServes(b, c, land.replenishMask, weapon.craftCategory, kCCountsOwner,
                          RuleSwitchId::ReplenishAtAllies) &&
           (b.flags & BuildingRecord::kOnOwnersSupplyLine);
}

bool QMRCTroopRules::CanRepair(const BuildingRecord& b, int c, int g) const {
    LandTraits land;
    return game_.GetLandTraits(b.landType, land) &&
           BuildingServes(b, c, land.repairMask, g, kCCountsOwner, RuleSwitchId::RepairAtAllies) &&
           (b.flags & BuildingRecord::kOnOwnersSupplyLine);
}
