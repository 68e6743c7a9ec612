// The values of a weapon type (and of its armaments) that the troop rules read, as one
// value the game fills from its weapon and armament tables.
#pragma once
#include "gamedata/CargoFit.h"
#include "gamedata/UnitClass.h"

const int kArmamentSlots = 5;
const int kWeaponModes = 4;
const int kTargetClasses = 9;

// Armament kinds the troop rules name.
enum {
    kArmamentCruiseMissile = 2,
    kArmamentBallisticMissile = 3,
    kArmamentSupply = 6,
    kArmamentEcm = 10,
    kArmamentEngineering = 11,
    kArmamentSelfDestruct = 12,
    kArmamentNone = 13,  // an empty slot in both the weapon and its transform target
};
const int kArmamentWhileMoving = 0x80;

// Craft categories.
enum { kCraftFixedWing, kCraftVtol, kCraftHelicopter, kCraftGround, kCraftShip, kCraftHovercraft };

struct TroopArmament {
    bool present = false;
    int kind = kArmamentNone;
    int range = 0;
    int flags = 0;
    int targetValue[kTargetClasses] = {};
    int price = 0;     // of one shot
    int usable = 0;    // the armament's word at 46
    // Values of the combat rules.
    int hitDamage = 0;
    int shots = 0;           // per live member, of the weapon's slot
    int buildingDamage = 0;
    int missileWeapon = 0;   // kinds 2 and 3: the missile's weapon id
    int reload = 0;
};

struct TroopWeaponMode {
    int ammunition[kArmamentSlots] = {};
    int move = 0;
    int halfFuelMove = 0;
    int fuel = 0;
    int ecmEvasion = 0;  // percent by which guided armaments miss this mode
};

struct TroopWeapon {
    int id = 0;
    int altitude = 0;       // 0 very high ... 3 ground, 4 sea surface, 5 under water
    int moveType = 0;
    int unitClass = 0;
    int craftCategory = kCraftGround;
    int membersPerTroop = 0;
    int strengthPerMember = 0;
    int flags = 0;          // the flag word at 44
    int nightPercent = 100;
    int sight[6] = {};
    CarrySlots carry = {};
    int carriedBy = 0;      // own carried-by class bit
    int supplyFlags = 0;    // bit 0 supply vehicle, bit 1 tanker, bit 2 supply ship
    int pricePerMember = 0;
    TroopWeaponMode modes[kWeaponModes];
    int transformTarget = 0;  // weapon id + 1, 0 none
    TroopArmament slots[kArmamentSlots];
    // Values of the combat rules.
    int targetClass = 3;       // 0-8, indexes attack values
    int basicTargetClass = 3;  // 0-6, indexes defence values
    int defence[7] = {};       // by the attacker's basic target class
    int ecmRadius = 0;
    int intercept[6] = {};     // interception radius by target layer
    int moveGroup = 0;         // 0 aircraft
    int defaultMode = 0;
    bool severalModes = false;  // more than one mode to exchange arms between
    int moveSound = 0;

    int MaxSight() const {
        int best = 0;
        for (int s : sight) best = s > best ? s : best;
        return best;
    }
};
