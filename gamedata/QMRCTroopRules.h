// Rule operations on single troops that the commands, the phases, the computer player and
// the windows share: armaments and ranges, sight and movement, carrying, supply, member
// strength and experience. A troop is named by its side (0-8, or 100 + country for a
// missile) and its index; an unknown troop or weapon answers no, 0 or -1.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "gamedata/QMRCGameServices.h"
#include "gamedata/QMRCMapContents.h"

// One troop's supply: what it lacks, what that costs and what will be done.
struct SupplyPart {
    bool needed = false;
    int32_t cost = 0;
    bool available = false;
    bool chosen = false;
};

struct SupplyRequest {
    int32_t country = 0;
    int32_t troop = 0;
    SupplyPart fuel;
    SupplyPart ammunition;  // kinds other than 6 and 11
    SupplyPart engineer;    // kind 11
    SupplyPart supply;      // kind 6

    int GetFuelCost() const { return fuel.available ? fuel.cost : 0; }
    int GetAmmunitionCost() const;
    bool AnyNeeded() const { return fuel.needed || ammunition.needed || engineer.needed || supply.needed; }
    bool AnyAvailable() const {
        return fuel.available || ammunition.available || engineer.available || supply.available;
    }
};

class QMRCTroopRules {
public:
    QMRCTroopRules(QMRCMapContents& map, QMRCGameServices& game) : map_(map), game_(game) {}

    // ---- Armaments (none are usable while CanUseWeapons is false) ----------------------
    bool CanUseWeapons(int side, int index) const;
    bool CanAttackClass(int side, int index, int targetClass) const;
    int GetBestAttackRange(int side, int index, int targetClass, int whileMoving, int required,
                           int excluded) const;
    int GetRangeNotWhileMoving(int side, int index, int targetClass) const;
    int GetRangeWhileMoving(int side, int index, int targetClass) const;
    int GetRangeWithFlag4(int side, int index, int targetClass, int whileMoving) const;
    int GetRangeWithoutFlag4(int side, int index, int targetClass, int whileMoving) const;
    int FindAttackSlot(int side, int index, int targetClass, int minimumRange, int whileMoving,
                       int required, int excluded) const;
    int GetRangeOfKind(int side, int index, int kind, bool whileMovingOnly) const;
    bool ListUsableSlots(int side, int index, bool skipReloading, std::vector<int>& slots,
                         bool whileMovingOnly) const;
    // Whether ListUsableSlots would list any, with no list to fill.
    bool HasUsableSlot(int side, int index, bool skipReloading, bool whileMovingOnly) const;
    int GetMinSlotValue(int side, int index) const;
    int GetEcmSlot(int side, int index) const;
    int GetSelfDestructSlot(int side, int index) const;

    // ---- Sight and movement -------------------------------------------------------------
    int GetSightRange(int side, int index, int layer) const;
    // GetSightRange of layers 0-5 at once, reading the troop and its weapon once.
    void GetSightRanges(int side, int index, int (&out)[6]) const;
    int GetAttackValue(int side, int index, int slot, int targetClass) const;
    int GetMovePoints(int side, int index) const;
    int GetHalfFuelMove(int side, int index) const;

    // ---- Weapon mode and the refills of a map ----------------------------------------------
    // Ammunition and fuel of the mode, the ammunition raised to the transform target's.
    void SetWeaponMode(int side, int index, int mode);
    // At a map's start: full members, the mode's supplies, the member complement.
    void RefillAllTroops();
    // After loading a saved game: members, ammunition and fuel within the weapons' limits.
    void ClampTroopsToWeapons();

    // ---- Carrying -------------------------------------------------------------------------
    int GetCarrySize(int side, int index) const;
    // The cargo entry of the first troop aboard of that unit class, 0 when none.
    int FindCargoOfClass(int side, int index, int unitClass) const;
    // Some carry slot takes the cargo's class and its live members, whatever is aboard.
    bool CanCarryTroop(int carrierSide, int carrierIndex, int cargoSide, int cargoIndex) const;
    // Room for a troop of that class bit and member count beside the troops aboard.
    bool HasFreeCargoSpace(int carrierSide, int carrierIndex, int classBit, int members) const;
    // Room for a full troop of that weapon beside the troops aboard.
    bool CanCarryTroopOf(int carrierSide, int carrierIndex, int weaponId) const;
    bool LoadTroop(int carrierSide, int carrierIndex, int cargoSide, int cargoIndex);
    void BoardCarrier(int side, int index, int carrierSide, int carrierIndex);
    bool CarrierLostStrength(int side, int index);
    void LeaveCarrier(int side, int index);
    void LeaveBuilding(int side, int index, int buildingPlusOne);
    int GetPendingTarget(int side, int index) const;   // carrier left, -1 none
    int GetPendingTarget2(int side, int index) const;  // building left, -1 none

    // Boarding tests. The cargo boards the carrier; the hex is the one the carrier stands
    // on for the loading (column -1: its own), tested by standing or by entering.
    bool CargoCountOk(int cargoSide, int cargoIndex, int carrierSide, int carrierIndex) {
        return map_.troops.CargoCountOk(cargoSide, cargoIndex, carrierSide, carrierIndex);
    }
    bool CanReachForLoading(int carrierSide, int carrierIndex, int cargoSide, int cargoIndex,
                            int column, int row, bool standTest) const;
    bool CanLoadTroop(int cargoSide, int cargoIndex, int carrierSide, int carrierIndex, int column,
                      int row, bool standTest);
    bool CanLoadTroopDirect(int cargoSide, int cargoIndex, int carrierSide, int carrierIndex) const;
    bool CanLoadTroopDeep(int cargoSide, int cargoIndex, int carrierSide, int carrierIndex) const;
    // Appends (index x 65536 + side) of the carrier and of every troop aboard it that the
    // cargo may board directly.
    void CollectLoadTargets(std::vector<int>& out, int cargoSide, int cargoIndex, int carrierSide,
                            int carrierIndex);

    // ---- Standing ---------------------------------------------------------------------------
    bool CanStandOn(int weaponId, int column, int row, int country) const;
    // Whether the troop could stand on the hex as it is: its weapon may stand there, and
    // with storage on a ground troop on a building hex only while stored in it.
    bool CanEnterHex(int side, int index, int column, int row) const;
    // Sets the acted flag; a ground or sea troop on the map spots the mines around it.
    void MarkActedAndSpotMines(int side, int index);

    // ---- Buildings (c a country 0-7, g a craft category 0-5) ------------------------------
    bool IsBuildingDamaged(const BuildingRecord& building) const;
    bool HasFreeStorage(const BuildingRecord& building) const;
    bool StoreTroop(BuildingRecord& building, int side, int index) const;
    bool CanStore(const BuildingRecord& building, int c, int g) const;
    bool CanSupplyFuel(const BuildingRecord& building, int c, int g) const;
    bool CanSupplyAmmunition(const BuildingRecord& building, int c, int g) const;
    bool CanReplenish(const BuildingRecord& building, int c, int weaponId) const;
    bool CanRepair(const BuildingRecord& building, int c, int g) const;

    // ---- Supply ---------------------------------------------------------------------------
    bool NeedsFuel(int side, int index) const;
    int GetMaxSlotAmmo(int side, int index, int slot) const;
    int GetSlotPrice(int side, int index, int slot) const;
    int GetSlotKindOrLinked(int side, int index, int slot) const;
    bool NeedsAmmunition(int side, int index) const;
    bool NeedsCombatAmmunition(int side, int index) const;
    bool NeedsSupplyArmament(int side, int index) const;
    int GetMissingMembers(int side, int index) const;
    bool NeedsMemberRepair(int side, int index) const;
    int GetSupplyStock(int side, int index) const;
    void UseSupplyStock(int side, int index, int amount);
    int GetEngineerStock(int side, int index) const;
    void UseEngineerStock(int side, int index, int amount);
    // Fills the request of the troop named in it (country and troop set by the caller).
    void BuildSupplyRequest(SupplyRequest& request) const;
    // Carries out the chosen parts on the troop, paying with rule 8 on.
    void ApplySupply(const SupplyRequest& request);
    bool CarrierHasSupply(int side, int index) const;
    bool CanBeSuppliedByCarrier(int side, int index) const;
    // Whether the supplier can supply troop (country, index) standing at the hex.
    bool CanSupplyTroop(int supplierSide, int supplierIndex, int country, int index, int column,
                        int row) const;

    // ---- Members and experience -----------------------------------------------------------
    // New member strengths (ten values, or null for none) caused by country `byCountry`
    // (8 or more: no one); the troops aboard shrink with the carrier.
    void SetMembers(int side, int index, const int16_t* strengths, int byCountry);
    void GainExperienceSupport(int side, int index);
    void GainExperienceBase(int side, int index);
    void GainExperienceHalf(int side, int index);
    void GainExperienceLarge(int side, int index);

private:
    struct Troop {
        TroopRecord* record = nullptr;
        const TroopWeapon* weapon = nullptr;  // set with the record
        explicit operator bool() const { return record != nullptr; }
    };
    Troop Find(int side, int index) const;
    const TroopWeaponMode& Mode(const Troop& t) const;
    bool TransformTarget(const Troop& t, TroopWeapon& out) const;
    bool SlotCounts(const Troop& t, const TroopWeapon* target, int slot) const;
    bool AttackSlotQualifies(const Troop& t, int slot, int targetClass, int whileMoving,
                             int required, int excluded) const;
    bool SlotUsable(const Troop& t, int slot, bool skipReloading, bool whileMovingOnly) const;
    int StockOfKind(int side, int index, int kind) const;
    void UseStockOfKind(int side, int index, int kind, int amount);
    void GainExperience(int side, int index, int amount);
    void SetMembersAt(int side, int index, const int16_t* strengths, int byCountry, int depth);
    bool CanLoadTroopDeepAt(int cargoSide, int cargoIndex, int carrierSide, int carrierIndex,
                            int depth) const;
    bool CarrierMayLoad(int carrierSide, const TroopRecord& carrier) const;
    bool FitsCarrySizeRule(const Troop& carrier, const Troop& cargo) const;
    static bool IsAboard(int carrierSide, const TroopRecord& carrier, int cargoSide, int cargoIndex);
    enum Who { kOwnerCountsC, kCCountsOwner };
    bool BuildingServes(const BuildingRecord& building, int c, int mask, int g, Who who,
                        std::optional<RuleSwitchId> allyRule) const;

    QMRCMapContents& map_;
    QMRCGameServices& game_;
};
