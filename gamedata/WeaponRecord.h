// Armaments (warm.dat) and weapon types (weapon.dat, sweapon.dat), with the values the
// rules derive from a weapon.
#pragma once
#include <cstdint>
#include <vector>

#include "gamedata/LandRecord.h"
#include "gamedata/QMRCWeaponTables.h"
#include "gamedata/UnitClass.h"

const int ArmamentSlotCount = 5;
const int WeaponModeCount = 4;
const int CarrySlotCount = 8;
const int TargetClassCount = 9;
const int DefenceClassCount = 7;
const int ArmamentKindCount = 13;
const int ArmamentIdCount = 60000;
const int FirstUserArmamentId = 40000;
const int WeaponIdCount = 15000;

enum ArmamentKind {
    ArmamentNormal = 0,
    ArmamentMissile = 1,
    ArmamentCruiseMissile = 2,
    ArmamentBallisticMissile = 3,
    ArmamentAntiAir = 4,
    ArmamentTorpedo = 5,
    ArmamentSupply = 6,
    ArmamentGun = 7,
    ArmamentBomb = 8,
    ArmamentWarhead = 9,
    ArmamentEcm = 10,
    ArmamentEngineering = 11,
    ArmamentSelfDestruct = 12,
};

enum ArmamentFlag : uint16_t {
    ArmamentDirectFire = 0x01,
    ArmamentIndirectFire = 0x02,
    ArmamentAreaEffect = 0x04,
    ArmamentOnAttack = 0x08,
    ArmamentOnCounter = 0x10,
    ArmamentGuided = 0x40,
    ArmamentWhileMoving = 0x80,
};

enum WeaponFlag : uint16_t {
    WeaponClearsLandMines = 0x0001,
    WeaponSweepsSeaMines = 0x0002,
    WeaponKept0040 = 0x0040,
    WeaponCanCapture = 0x0080,
    WeaponCanRepair = 0x0100,
    WeaponAirborne = 0x0400,
    WeaponProducible = 0x0800,
    WeaponEngineer = 0x1000,
    WeaponHardTarget = 0x2000,
    WeaponLandingShip = 0x4000,
};

extern const char* const ArmamentKindKeywords[ArmamentKindCount];
extern const char* const ArmamentKindShortNames[ArmamentKindCount];
extern const char* const AltitudeKeywords[AltitudeLayerCount];
extern const char* const MoveTypeKeywords[MoveTypeCount];
extern const char* const UnitClassKeywords[UnitClassCount];

const char* GetUnitClassName(int i);
const char* GetMoveTypeName(int i);       // "なし" for 26 and beyond
const char* GetMoveTypeShortName(int i);

#pragma pack(push, 1)
struct ArmamentRecord {
    char name[18];
    char shortName[10];
    uint8_t range;
    uint8_t hitDamage;
    uint8_t attack[TargetClassCount];  // by target class
    uint8_t buildingDamage;
    uint8_t kind;  // ArmamentKind
    uint8_t zero41;
    uint16_t shotPrice;
    uint16_t flags;  // ArmamentFlag
    uint16_t missileWeapon;  // kinds 2 and 3: the missile's weapon id
    uint8_t reload;
    uint8_t zero49;
};

struct ArmamentSlot {
    char name[18];
    char shortName[10];
    uint8_t shots;
    uint8_t zero29;
    uint16_t armament;  // armament id, 0 = none
};

struct WeaponMode {
    uint8_t ammunition[ArmamentSlotCount];  // 0 = slot unused in this mode
    uint8_t move;
    uint8_t fastMove;
    uint8_t ecmEvasion;
    uint16_t fuel;
};

struct WeaponRecord {
    uint16_t position;
    uint16_t id;
    char name[34];
    uint8_t available;
    uint8_t altitude;
    uint8_t moveType;
    uint8_t unitClass;
    uint8_t extra;
    uint8_t members;
    uint16_t flags;  // WeaponFlag
    uint8_t memberStrength;
    uint8_t productionTurns;
    uint8_t detectRadius;
    uint8_t concealedDetectRadius;
    uint8_t secondDetectRadius;
    uint8_t nightPercent;
    uint8_t ecmRadius;
    uint8_t sight[AltitudeLayerCount];
    uint8_t intercept[AltitudeLayerCount];
    uint8_t zero65;
    int32_t price;  // per member
    uint8_t carryClass[CarrySlotCount];    // class mask each slot accepts
    uint8_t carryMembers[CarrySlotCount];  // largest troop each slot takes
    uint8_t carriedBy;                     // own carried-by class bit
    uint8_t zero87;
    uint16_t zero88;
    uint16_t defence[DefenceClassCount];
    uint8_t supplyFlags;
    uint8_t zero105;
    uint8_t defaultMode;
    uint8_t zero107;
    uint16_t transformTarget;  // id + 1, 0 = none
    ArmamentSlot slots[ArmamentSlotCount];
    WeaponMode modes[WeaponModeCount];
    uint16_t unitPicture;
    uint16_t moveSound;
    uint16_t wtPicture32;
    uint16_t wtPicture16;
    uint16_t miPicture32;
    uint16_t wtPicture48;
    uint16_t miPicture16;
    uint16_t miPicture48;

    int GetAltitude() const { return altitude; }
    int GetCraftCategory() const;
    int GetMoveGroup() const;
    int GetTargetClass() const;
    int GetTargetClassBasic() const;
    int GetRoleGroup() const;
    int GetMaxSight() const;
    int GetMainSightLayer() const;
    int GetMainInterceptLayer() const;
    bool HasMode(int m) const;
    bool HasSeveralModes() const;
    bool CanModeHitClass(const QMRCWeaponTables& tables, int m, int targetClass) const;
    bool CanAttackAnyLayer(const QMRCWeaponTables& tables) const;
    int GetBestTargetClass(const QMRCWeaponTables& tables, int m) const;
    int GetProductionTurns() const { return productionTurns; }
    int CountCarrySlots() const;
    bool HasSupportRange() const { return ecmRadius > 0; }
    int GetClassIconIndex(const QMRCWeaponTables& tables) const;
    // The transform target's record, or null.
    const WeaponRecord* GetTransformTarget(const QMRCWeaponTables& tables) const;

    // Armament slots; the armament values come from the armament table handed in.
    bool HasArmament(const QMRCWeaponTables& tables, int i) const;
    const ArmamentSlot& GetArmamentSlot(int i) const { return slots[i]; }
    int GetSlotShots(int i) const { return slots[i].shots; }
    const ArmamentRecord* GetSlotArmament(const QMRCWeaponTables& tables, int i) const;  // null for an empty slot
    int GetArmamentRange(const QMRCWeaponTables& tables, int i) const;
    int GetArmamentKind(const QMRCWeaponTables& tables, int i) const;
    int GetArmamentFlags(const QMRCWeaponTables& tables, int i) const;
    int GetArmamentTargetValue(const QMRCWeaponTables& tables, int i, int targetClass) const;
    int GetArmamentBuildingValue(const QMRCWeaponTables& tables, int i) const;
    int GetArmamentCost(const QMRCWeaponTables& tables, int i) const;
    int GetArmamentMissileWeapon(const QMRCWeaponTables& tables, int i) const;
    int GetSlotKindOrLinked(const QMRCWeaponTables& tables, int i) const;  // 13 when both are empty
    bool IsMissileSlot(const QMRCWeaponTables& tables, int i) const;
    bool HasDirectArmament(const QMRCWeaponTables& tables) const;
    int GetBestDirectRange(const QMRCWeaponTables& tables, int m) const;
    bool HasSupplyArmament(const QMRCWeaponTables& tables) const { return HasArmamentOfKind(tables, ArmamentSupply); }
    bool HasEcmArmament(const QMRCWeaponTables& tables) const { return HasArmamentOfKind(tables, ArmamentEcm); }
    bool HasSelfDestructArmament(const QMRCWeaponTables& tables) const { return HasArmamentOfKind(tables, ArmamentSelfDestruct); }
    bool HasActiveArmament(const QMRCWeaponTables& tables) const;

private:
    bool HasArmamentOfKind(const QMRCWeaponTables& tables, int kind) const;
};
#pragma pack(pop)
static_assert(sizeof(ArmamentRecord) == 50, "ArmamentRecord is stored as 50 bytes");
static_assert(sizeof(ArmamentSlot) == 32, "an armament slot is 32 bytes");
static_assert(sizeof(WeaponMode) == 10, "a weapon mode is 10 bytes");
static_assert(sizeof(WeaponRecord) == 326, "WeaponRecord is stored as 326 bytes");

// Record parsers of the two files; false for a line that is no record.
bool ParseArmamentRecord(const std::vector<char*>& fields, ArmamentRecord& record);
// Fills everything but the slot armament ids, the position and the map-dependent fields.
bool ParseWeaponRecord(const std::vector<char*>& fields, bool user, WeaponRecord& record);
// Class mask of a carry-slot column.
uint8_t ParseCarrySlotClass(const char* text);

// The movement group (1-5, 0 none) of a movement type; the weapon's own is GetMoveGroup.
int MoveGroupOfMoveType(int moveType);
