// One side of a combat as the battle animation plays it: what the attack sequence knows
// of the side, and the side's staging record from unitdata.dat. Two records follow each
// other, the attacker's first.
#pragma once
#include <cstdint>

#include "gamedata/QMRCClashreelUnitTable.h"

#pragma pack(push, 1)
struct BattleAnimationSideRecord {
    int32_t sideCode;  // country 0-7, 9 when the viewer may not see the side
    int32_t classIcon;
    int32_t weaponId;
    int32_t altitude;  // 0 very high .. 3 ground, 4 sea surface, 5 underwater
    const char* weaponName;
    const char* troopName;
    const char* className;
    int32_t slot;  // -1 fires nothing
    const char* armamentName;
    int32_t terrain;  // counted from 1
    int32_t figuresAtStart, figuresNow;
    int32_t valueAtStart, valueNow;
    uint8_t critical;
    uint8_t spare;
    int32_t hits;
    uint8_t counterFire;  // attacker's record only
    uint8_t night;        // attacker's record only
    const ClashreelUnitRecord* unit;
};
#pragma pack(pop)

// Drawing kinds and armament codes the play set-up treats specially.
namespace BattleCodes {
const int kSky = 60, kSkyVariant = 59, kUnderwater = 58, kSeaDefault = 55, kHiddenSide = 9;
const int kBurstStrike = 64, kBeam = 82, kScreenEffect = 83, kGroundHarbourBoom = 63, kFlashWeapon = 33;
}  // namespace BattleCodes
