#include "gamedata/WeaponRecord.h"

#include <cstring>

#include "gamedata/QMRCDataFiles.h"

const char* const ArmamentKindKeywords[ArmamentKindCount] = {
    "通常", "ﾐｻｲﾙ", "巡航ﾐｻｲﾙ", "弾道ﾐｻｲﾙ", "対空", "魚雷", "補給",
    "大砲", "爆弾", "弾頭", "ECM", "工作", "自爆",
};
const char* const ArmamentKindShortNames[ArmamentKindCount] = {
    "通常", "ﾐｻｲﾙ", "巡航", "弾道", "対空", "魚雷", "補給", "大砲", "爆弾", "弾頭", "ECM", "工作", "",
};
const char* const AltitudeKeywords[AltitudeLayerCount] = {
    "超高空", "高空", "低空", "地上", "海上", "海中",
};
const char* const MoveTypeKeywords[MoveTypeCount] = {
    "超高空", "高空", "低空", "キャタピラA", "キャタピラB", "キャタピラC", "キャタピラD",
    "キャタピラE", "キャタピラF", "車両A", "車両B", "車両C", "車両D", "車両E", "歩兵A", "歩兵B",
    "歩兵C", "海上A", "海上B", "海上C", "海中A", "海中B", "ホバークラフト", "ホバークラフトB",
    "道路", "特殊",
};
const char* const UnitClassKeywords[UnitClassCount] = {
    "要撃機", "戦闘機", "戦闘攻撃機", "攻撃機", "VTOL", "爆撃機", "電子戦機", "早期警戒機",
    "偵察機", "対潜哨戒機", "輸送機", "給油機", "弾道弾迎撃機", "攻撃ﾍﾘ", "兵員輸送ﾍﾘ",
    "大型輸送ﾍﾘ", "偵察ﾍﾘ", "対潜哨戒ﾍﾘ", "対潜哨戒ﾍﾘ", "主力戦車", "歩兵戦闘車", "兵員輸送車",
    "偵察車", "戦車駆逐車", "自走砲", "牽引野砲", "自走ﾛｹｯﾄ砲", "対地ﾐｻｲﾙ車両", "対空車両",
    "牽引対空砲", "自走対空ﾐｻｲﾙ", "対空ﾐｻｲﾙ車両", "対艦ﾐｻｲﾙ車両", "弾道ﾐｻｲﾙ車両", "弾頭",
    "ﾚｰﾀﾞｰ車両", "補給車", "歩兵", "工作部隊", "司令部", "戦艦", "ｲｰｼﾞｽ巡洋艦", "巡洋艦",
    "ｲｰｼﾞｽ駆逐艦", "駆逐艦", "ﾌﾘｹﾞｰﾄ", "ｺﾙﾍﾞｯﾄ", "高速ﾐｻｲﾙ艇", "空母", "ﾍﾘ空母", "揚陸艦",
    "ﾎﾊﾞｰｸﾗﾌﾄ", "輸送艦", "補給艦", "潜水艦", "戦略型潜水艦", "特殊潜航艇",
};

namespace {
const char* const CarriedByKeywords[] = {"なし", "艦載機", "VTOL", "ヘリ", "重車両",
                                         "車両", "軽車両", "歩兵", "ホバークラフト"};
const uint8_t CarriedByBits[] = {0, 0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
const char* const CarrySlotKeywords[] = {"艦載", "VTOL", "ヘリ", "重車両",
                                         "車両", "軽車両", "歩兵", "ホバー"};
const uint8_t CarrySlotMasks[] = {0xE0, 0x60, 0x20, 0x1E, 0x0E, 0x06, 0x02, 0x01};

// Columns of the defence values and the attack values, in class order of the file.
const int DefenceColumnClass[DefenceClassCount] = {0, 1, 2, 3, 6, 4, 5};
const int AttackColumnClass[TargetClassCount] = {0, 1, 2, 3, 6, 4, 5, 7, 8};
}  // namespace

const char* GetUnitClassName(int i) {
    return i >= 0 && i < UnitClassCount ? UnitClassKeywords[i] : "";
}

const char* GetMoveTypeName(int i) {
    return i >= 0 && i < MoveTypeCount ? MoveTypeKeywords[i] : "なし";
}

const char* GetMoveTypeShortName(int i) {
    static const char* const tracked[] = {"ｷｬﾀﾋﾟﾗA", "ｷｬﾀﾋﾟﾗB", "ｷｬﾀﾋﾟﾗC",
                                          "ｷｬﾀﾋﾟﾗD", "ｷｬﾀﾋﾟﾗE", "ｷｬﾀﾋﾟﾗF"};
    if (i >= 3 && i <= 8) return tracked[i - 3];
    if (i == 22) return "ホバーA";
    if (i == 23) return "ホバーB";
    return GetMoveTypeName(i);
}

uint8_t ParseCarrySlotClass(const char* text) {
    for (size_t i = 0; i < sizeof CarrySlotMasks; ++i)
        if (std::strcmp(text, CarrySlotKeywords[i]) == 0) return CarrySlotMasks[i];
    if (text[0] == '\0' || std::strcmp(text, "なし") == 0) return 0;
    uint8_t mask = 0;
    for (int i = 0; i < 8 && text[i]; ++i)
        if (text[i] == '1') mask |= static_cast<uint8_t>(0x80 >> i);
    return mask;
}

bool ParseArmamentRecord(const std::vector<char*>& f, ArmamentRecord& r) {
    if (CsvField(f, 0)[0] == '\0') return false;
    std::memset(&r, 0, sizeof r);
    CopyFixedText(r.name, sizeof r.name, CsvField(f, 0));
    CopyFixedText(r.shortName, sizeof r.shortName, CsvField(f, 1));
    r.range = static_cast<uint8_t>(CsvInt(f, 2));
    r.hitDamage = static_cast<uint8_t>(CsvInt(f, 3));
    for (int c = 0; c < TargetClassCount; ++c)
        r.attack[AttackColumnClass[c]] = static_cast<uint8_t>(CsvInt(f, 4 + c));
    r.buildingDamage = static_cast<uint8_t>(CsvInt(f, 13));
    r.kind = static_cast<uint8_t>(CsvKeyword(f, 14, ArmamentKindKeywords, ArmamentKindCount));
    r.shotPrice = static_cast<uint16_t>(CsvInt(f, 15));
    static const uint16_t bits[] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x40, 0x80};
    for (int i = 0; i < 7; ++i)
        if (CsvFlag(f, 16 + i)) r.flags |= bits[i];
    r.missileWeapon = static_cast<uint16_t>(CsvInt(f, 23));
    r.reload = static_cast<uint8_t>(CsvInt(f, 24));
    return true;
}

bool ParseWeaponRecord(const std::vector<char*>& f, bool user, WeaponRecord& r) {
    if (CsvField(f, 0)[0] == '\0') return false;
    std::memset(&r, 0, sizeof r);
    r.id = static_cast<uint16_t>(CsvInt(f, 0));
    CopyFixedText(r.name, sizeof r.name, CsvField(f, 1));
    r.available = CsvFlag(f, 2) ? 1 : 0;
    r.altitude = static_cast<uint8_t>(CsvKeyword(f, 3, AltitudeKeywords, AltitudeLayerCount));
    r.moveType = static_cast<uint8_t>(CsvKeyword(f, 4, MoveTypeKeywords, MoveTypeCount));
    r.unitClass = static_cast<uint8_t>(CsvKeyword(f, 5, UnitClassKeywords, UnitClassCount));
    r.extra = static_cast<uint8_t>(CsvInt(f, 6));
    r.members = static_cast<uint8_t>(CsvInt(f, 7));
    r.memberStrength = static_cast<uint8_t>(CsvInt(f, 8));
    r.productionTurns = static_cast<uint8_t>(CsvInt(f, 9));
    r.detectRadius = static_cast<uint8_t>(CsvInt(f, 11));
    r.concealedDetectRadius = static_cast<uint8_t>(CsvInt(f, 12));
    r.secondDetectRadius = static_cast<uint8_t>(CsvInt(f, 13));
    r.ecmRadius = static_cast<uint8_t>(CsvInt(f, 14));
    static const struct { int column; uint16_t bit; } flagColumns[] = {
        {15, 0x0040}, {16, 0x0080}, {17, 0x0100}, {18, 0x1000}, {19, 0x0400},
        {20, 0x0800}, {21, 0x2000}, {22, 0x0001}, {23, 0x0002},
    };
    for (const auto& fc : flagColumns)
        if (CsvFlag(f, fc.column)) r.flags |= fc.bit;
    if (std::strcmp(CsvField(f, 55), "揚陸艦") == 0) r.flags |= WeaponLandingShip;
    r.nightPercent = static_cast<uint8_t>(CsvInt(f, 24));
    for (int layer = 0; layer < AltitudeLayerCount; ++layer) {
        r.sight[layer] = static_cast<uint8_t>(CsvInt(f, 25 + layer));
        r.intercept[layer] = static_cast<uint8_t>(CsvInt(f, 31 + layer));
    }
    r.price = CsvInt(f, 37);
    for (int s = 0; s < CarrySlotCount; ++s) {
        r.carryClass[s] = ParseCarrySlotClass(CsvField(f, 38 + 2 * s));
        r.carryMembers[s] = static_cast<uint8_t>(CsvInt(f, 39 + 2 * s));
    }
    int carried = CsvKeyword(f, 54, CarriedByKeywords, 9);
    r.carriedBy = CarriedByBits[carried];
    for (int c = 0; c < DefenceClassCount; ++c)
        r.defence[DefenceColumnClass[c]] = static_cast<uint16_t>(CsvInt(f, 56 + c));
    if (CsvFlag(f, 63)) r.supplyFlags |= 0x02;
    if (CsvFlag(f, 64)) r.supplyFlags |= 0x01;
    if (CsvFlag(f, 65)) r.supplyFlags |= 0x04;
    // A default mode beyond the four would index past the modes: read as mode 0.
    int defaultMode = CsvInt(f, 72);
    r.defaultMode = static_cast<uint8_t>(defaultMode >= 0 && defaultMode < WeaponModeCount ? defaultMode : 0);
    int target = CsvInt(f, 73);
    r.transformTarget = static_cast<uint16_t>(user ? target : (target != 0 ? target + 1 : 0));
    for (int k = 0; k < ArmamentSlotCount; ++k) {
        CopyFixedText(r.slots[k].name, sizeof r.slots[k].name, CsvField(f, 74 + 4 * k));
        CopyFixedText(r.slots[k].shortName, sizeof r.slots[k].shortName, CsvField(f, 75 + 4 * k));
        r.slots[k].shots = static_cast<uint8_t>(CsvInt(f, 76 + 4 * k));
    }
    for (int m = 0; m < WeaponModeCount; ++m) {
        int c = 94 + 9 * m;
        WeaponMode& mode = r.modes[m];
        for (int k = 0; k < ArmamentSlotCount; ++k)
            mode.ammunition[k] = static_cast<uint8_t>(CsvInt(f, c + k));
        mode.move = static_cast<uint8_t>(CsvInt(f, c + 5));
        mode.fastMove = static_cast<uint8_t>(CsvInt(f, c + 6));
        mode.ecmEvasion = static_cast<uint8_t>(CsvInt(f, c + 7));
        mode.fuel = static_cast<uint16_t>(CsvInt(f, c + 8));
    }
    r.unitPicture = static_cast<uint16_t>(CsvInt(f, 130));
    r.moveSound = static_cast<uint16_t>(CsvInt(f, 131));
    r.wtPicture32 = static_cast<uint16_t>(CsvInt(f, 132));
    r.wtPicture16 = static_cast<uint16_t>(CsvInt(f, 133));
    r.miPicture32 = static_cast<uint16_t>(CsvInt(f, 134));
    r.wtPicture48 = f.size() > 135 ? static_cast<uint16_t>(CsvInt(f, 135)) : r.wtPicture32;
    r.miPicture16 = f.size() > 136 ? static_cast<uint16_t>(CsvInt(f, 136)) : r.wtPicture16;
    r.miPicture48 = f.size() > 137 ? static_cast<uint16_t>(CsvInt(f, 137)) : r.miPicture32;
    return true;
}

// Derived values -------------------------------------------------------------------------

int WeaponRecord::GetCraftCategory() const {
    if (altitude >= 3) {
        if (moveType == 22 || moveType == 23) return CraftHovercraft;
        return altitude == 3 ? CraftGround : CraftShip;
    }
    if (unitClass == UnitClassVtol) return CraftVtol;
    if (unitClass >= UnitClassAttackHelicopter && unitClass <= UnitClassPatrolHelicopterB) return CraftHelicopter;
    return CraftFixedWing;
}

int WeaponRecord::GetMoveGroup() const { return MoveGroupOfMoveType(moveType); }

int MoveGroupOfMoveType(int moveType) {
    if (moveType >= 3 && moveType <= 8) return 1;
    if (moveType >= 9 && moveType <= 13) return 2;
    if (moveType >= 14 && moveType <= 16) return 3;
    if (moveType >= 17 && moveType <= 21) return 4;
    if (moveType == 22 || moveType == 23) return 5;
    return 0;
}

int WeaponRecord::GetTargetClass() const {
    if (altitude == 3) return (flags & WeaponHardTarget) ? 3 : 6;
    if (unitClass == UnitClassWarhead) return moveType == 2 ? 8 : 7;
    return altitude;
}

int WeaponRecord::GetTargetClassBasic() const {
    if (altitude == 3) return (flags & WeaponHardTarget) ? 3 : 6;
    return altitude;
}

int WeaponRecord::GetRoleGroup() const {
    switch (unitClass) {
    case UnitClassInterceptor: case UnitClassFighter: case UnitClassFighterAttacker:
    case UnitClassMissileInterceptor: case UnitClassGroundMissileVehicle: case UnitClassAntiAirVehicle:
    case UnitClassTowedAntiAirGun: case UnitClassAntiAirMissileCarrier: case UnitClassAntiAirMissileVehicle:
        return 1;
    case UnitClassAttacker: case UnitClassVtol: case UnitClassBomber: case UnitClassAttackHelicopter:
    case UnitClassTank: case UnitClassFightingVehicle: case UnitClassTankDestroyer: case UnitClassSelfPropelledGun:
    case UnitClassTowedGun: case UnitClassRocketLauncher: case UnitClassBallisticMissileVehicle:
    case UnitClassInfantry:
        return 3;
    case UnitClassAntiShipMissileVehicle: case UnitClassBattleship: case UnitClassAegisCruiser: case UnitClassCruiser:
    case UnitClassAegisDestroyer: case UnitClassDestroyer: case UnitClassFrigate: case UnitClassCorvette:
    case UnitClassMissileBoat: case UnitClassSubmarine: case UnitClassStrategicSubmarine:
        return 4;
    case UnitClassPatrolAircraft: case UnitClassPatrolHelicopter: case UnitClassPatrolHelicopterB:
        return 5;
    default:
        return 6;
    }
}

int WeaponRecord::GetMaxSight() const {
    int best = 0;
    for (int layer = 0; layer < AltitudeLayerCount; ++layer)
        if (sight[layer] > best) best = sight[layer];
    return best;
}

int WeaponRecord::GetMainSightLayer() const {
    int layer = 0;
    for (int i = 1; i < AltitudeLayerCount; ++i)
        if (sight[i] > sight[layer]) layer = i;
    if (layer == 0 && sight[0] == sight[1]) return 1;
    return layer;
}

int WeaponRecord::GetMainInterceptLayer() const {
    int layer = 0;
    for (int i = 1; i < AltitudeLayerCount; ++i)
        if (intercept[i] > intercept[layer]) layer = i;
    return layer;
}

bool WeaponRecord::HasMode(int m) const {
    if (m < 0 || m >= WeaponModeCount) return false;
    if (m == defaultMode) return true;
    for (int k = 0; k < ArmamentSlotCount; ++k)
        if (modes[m].ammunition[k]) return true;
    return false;
}

bool WeaponRecord::HasSeveralModes() const {
    int n = 0;
    for (int m = 0; m < WeaponModeCount; ++m)
        if (HasMode(m)) ++n;
    return n > 1;
}

bool WeaponRecord::CanModeHitClass(const QMRCWeaponTables& tables, int m, int t) const {
    if (m < 0 || m >= WeaponModeCount || t < 0 || t >= TargetClassCount) return false;
    for (int k = 0; k < ArmamentSlotCount; ++k) {
        const ArmamentRecord* a = GetSlotArmament(tables, k);
        if (!a || !modes[m].ammunition[k]) continue;
        if (a->attack[t] > 0) return true;
        if (t == 3 && a->attack[6] > 0) return true;
        if (t == 1 && a->attack[7] > 0) return true;
    }
    return false;
}

bool WeaponRecord::CanAttackAnyLayer(const QMRCWeaponTables& tables) const {
    for (int layer = 0; layer < AltitudeLayerCount; ++layer) {
        if (!intercept[layer]) continue;
        for (int m = 0; m < WeaponModeCount; ++m)
            if (HasMode(m) && CanModeHitClass(tables, m, layer)) return true;
    }
    return false;
}

int WeaponRecord::GetBestTargetClass(const QMRCWeaponTables& tables, int m) const {
    if (m < 0 || m >= WeaponModeCount) return 6;
    int bestPower = -1;
    for (int k = 0; k < ArmamentSlotCount; ++k) {
        const ArmamentRecord* a = GetSlotArmament(tables, k);
        if (!a || !modes[m].ammunition[k]) continue;
        int power = slots[k].shots * a->hitDamage;
        if (power > bestPower) bestPower = power;
    }
    if (bestPower < 0) return 6;
    int bestClass = 6, bestValue = -1;
    for (int k = 0; k < ArmamentSlotCount; ++k) {
        const ArmamentRecord* a = GetSlotArmament(tables, k);
        if (!a || !modes[m].ammunition[k] || slots[k].shots * a->hitDamage != bestPower) continue;
        for (int t = 0; t <= 5; ++t) {
            if (a->attack[t] > bestValue) {
                bestValue = a->attack[t];
                bestClass = t;
            }
        }
    }
    return bestClass;
}

int WeaponRecord::CountCarrySlots() const {
    int n = 0;
    for (int s = 0; s < CarrySlotCount; ++s)
        if (carryClass[s]) ++n;
    return n;
}

const WeaponRecord* WeaponRecord::GetTransformTarget(const QMRCWeaponTables& tables) const {
    return transformTarget ? tables.FindWeapon(transformTarget - 1) : nullptr;
}

int WeaponRecord::GetClassIconIndex(const QMRCWeaponTables& tables) const {
    const WeaponRecord* target = GetTransformTarget(tables);
    if (target) {
        if (target->modes[0].move > modes[0].move) {
            static const int classes[] = {UnitClassTowedGun, UnitClassGroundMissileVehicle, UnitClassTowedAntiAirGun,
                                          UnitClassAntiAirMissileVehicle, UnitClassAntiShipMissileVehicle,
                                          UnitClassBallisticMissileVehicle, UnitClassRadarVehicle};
            for (int i = 0; i < 7; ++i)
                if (unitClass == classes[i]) return 57 + i;
        }
    } else if ((unitClass == UnitClassInfantry || unitClass == UnitClassPersonnelCarrier) &&
               std::strncmp(name, "民間", std::strlen("民間")) == 0) {
        return unitClass == UnitClassInfantry ? 64 : 65;
    }
    return unitClass;
}

// Armament slots -------------------------------------------------------------------------

const ArmamentRecord* WeaponRecord::GetSlotArmament(const QMRCWeaponTables& tables, int i) const {
    if (i < 0 || i >= ArmamentSlotCount || !slots[i].armament) return nullptr;
    return tables.FindArmament(slots[i].armament);
}

bool WeaponRecord::HasArmament(const QMRCWeaponTables& tables, int i) const {
    return GetSlotArmament(tables, i) != nullptr;
}

int WeaponRecord::GetArmamentRange(const QMRCWeaponTables& tables, int i) const {
    const ArmamentRecord* a = GetSlotArmament(tables, i);
    return a ? a->range : 0;
}
int WeaponRecord::GetArmamentKind(const QMRCWeaponTables& tables, int i) const {
    const ArmamentRecord* a = GetSlotArmament(tables, i);
    return a ? a->kind : 0;
}
int WeaponRecord::GetArmamentFlags(const QMRCWeaponTables& tables, int i) const {
    const ArmamentRecord* a = GetSlotArmament(tables, i);
    return a ? a->flags : 0;
}
int WeaponRecord::GetArmamentTargetValue(const QMRCWeaponTables& tables, int i, int t) const {
    const ArmamentRecord* a = GetSlotArmament(tables, i);
    return a && t >= 0 && t < TargetClassCount ? a->attack[t] : 0;
}
int WeaponRecord::GetArmamentBuildingValue(const QMRCWeaponTables& tables, int i) const {
    const ArmamentRecord* a = GetSlotArmament(tables, i);
    return a ? a->buildingDamage : 0;
}
int WeaponRecord::GetArmamentCost(const QMRCWeaponTables& tables, int i) const {
    const ArmamentRecord* a = GetSlotArmament(tables, i);
    return a ? a->shotPrice : 0;
}
int WeaponRecord::GetArmamentMissileWeapon(const QMRCWeaponTables& tables, int i) const {
    const ArmamentRecord* a = GetSlotArmament(tables, i);
    return a ? a->missileWeapon : 0;
}

int WeaponRecord::GetSlotKindOrLinked(const QMRCWeaponTables& tables, int i) const {
    if (const ArmamentRecord* a = GetSlotArmament(tables, i)) return a->kind;
    const WeaponRecord* target = GetTransformTarget(tables);
    if (target && target != this)
        if (const ArmamentRecord* a = target->GetSlotArmament(tables, i)) return a->kind;
    return 13;
}

bool WeaponRecord::IsMissileSlot(const QMRCWeaponTables& tables, int i) const {
    const ArmamentRecord* a = GetSlotArmament(tables, i);
    return a && (a->kind == ArmamentCruiseMissile || a->kind == ArmamentBallisticMissile);
}

bool WeaponRecord::HasDirectArmament(const QMRCWeaponTables& tables) const {
    for (int k = 0; k < ArmamentSlotCount; ++k) {
        const ArmamentRecord* a = GetSlotArmament(tables, k);
        if (a && !IsMissileSlot(tables, k) && a->buildingDamage >= 1) return true;
    }
    return false;
}

int WeaponRecord::GetBestDirectRange(const QMRCWeaponTables& tables, int m) const {
    if (m < 0 || m >= WeaponModeCount) return 0;
    int best = 0;
    for (int k = 0; k < ArmamentSlotCount; ++k) {
        const ArmamentRecord* a = GetSlotArmament(tables, k);
        if (a && !IsMissileSlot(tables, k) && a->buildingDamage >= 1 && modes[m].ammunition[k] &&
            a->range > best)
            best = a->range;
    }
    return best;
}

bool WeaponRecord::HasActiveArmament(const QMRCWeaponTables& tables) const {
    for (int k = 0; k < ArmamentSlotCount; ++k) {
        const ArmamentRecord* a = GetSlotArmament(tables, k);
        if (a && a->hitDamage > 0 && a->missileWeapon > 0) return true;
    }
    return false;
}

bool WeaponRecord::HasArmamentOfKind(const QMRCWeaponTables& tables, int kind) const {
    for (int k = 0; k < ArmamentSlotCount; ++k) {
        const ArmamentRecord* a = GetSlotArmament(tables, k);
        if (a && a->kind == kind) return true;
    }
    return false;
}
