// Loading the terrain, armament and weapon tables.
#include <cstdio>
#include <cstring>

#include "framework/swError.h"
#include "framework/swFile.h"
#include "framework/swPrompt.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {
// Reads every line of a text data file, handing the split fields of each to `record`.
template <typename Handler>
void ForEachRecordLine(const char* path, Handler record) {
    QMRCCsvTextFile file;
    file.Load(path);
    char line[CsvLineBufferSize];
    std::vector<char*> fields;
    while (!file.AtEnd()) {
        file.ReadLine(line, sizeof line);
        fields.clear();
        SplitCommaList(line, fields);
        record(fields);
    }
}

[[noreturn]] void ReportMissingFile(const char* text) {
    swMessageBox(nullptr, text, "警告", MB_OK | MB_ICONERROR);
    throw swCError(0);
}
}  // namespace

// Terrain --------------------------------------------------------------------------------

void QMRCGameState::LoadLandData() {
    std::string path;
    MakeDataPath(path, "land.dat", DataKindLand);
    if (!FileExists(path.c_str())) ReportMissingFile("地形データ land.dat が見つかりません");
    lands.clear();
    ForEachRecordLine(path.c_str(), [this](const std::vector<char*>& fields) {
        LandRecord record;
        // Terrain types are stored in one byte of a map cell: later rows cannot be named.
        if (lands.size() < 256 && ParseLandRecord(fields, record)) lands.push_back(record);
    });
    specialLands = SpecialLandTypes();
    for (size_t i = 0; i < lands.size(); ++i) {
        int n = static_cast<int>(i);
        switch (lands[i].kind) {
        case LandKindRoad: specialLands.road = n; break;
        case LandKindLargeCity: specialLands.largeCity = n; break;
        case LandKindPillbox: specialLands.pillbox = n; break;
        case LandKindWasteland: specialLands.wasteland = n; break;
        case LandKindBridge: specialLands.bridge = n; break;
        case LandKindSnowfield: specialLands.snowfield = n; break;
        case LandKindRiver: specialLands.river = n; break;
        case LandKindDeepRiver: specialLands.deepRiver = n; break;
        case LandKindFrozenRiver: specialLands.frozenRiver = n; break;
        case LandKindSea: specialLands.sea = n; break;
        case LandKindShallows: specialLands.shallows = n; break;
        case LandKindMissileBase: specialLands.missileBase = n; break;
        default: break;
        }
    }
    if (specialLands.bridge < static_cast<int>(lands.size()))
        specialLands.bridgeImage = lands[specialLands.bridge].image;
}

// Armaments ------------------------------------------------------------------------------

void QMRCGameState::LoadArmamentData(bool user) {
    std::string path;
    MakeDataPath(path, user ? "uwarm.dat" : "warm.dat", DataKindRoot);
    if (!FileExists(path.c_str())) {
        if (user) return;
        ReportMissingFile("兵装データ warm.dat が見つかりません");
    }
    if (user) return;  // the game keeps no user armaments
    ForEachRecordLine(path.c_str(), [this](const std::vector<char*>& fields) {
        ArmamentRecord record;
        // Ids are line numbers; ids from 40000 are the user armaments' and stay unmapped.
        if (armaments.size() + 1 >= FirstUserArmamentId || !ParseArmamentRecord(fields, record))
            return;
        armaments.push_back(record);
        armamentMap[armaments.size()] = static_cast<uint16_t>(armaments.size());
    });
    BuildTroopWeapons();  // the weapons' slots read the armaments
}

const ArmamentRecord* QMRCGameState::FindArmament(int id) const {
    if (!armamentMap || id <= 0 || id >= ArmamentIdCount) return nullptr;
    int position = armamentMap[id];
    if (position <= 0 || position > static_cast<int>(armaments.size())) return nullptr;
    return &armaments[position - 1];
}

int QMRCGameState::FindArmament(const char* name, const char* shortName, bool user,
                                int excludedId) const {
    for (size_t i = 0; i < armaments.size(); ++i) {
        int id = static_cast<int>(i) + 1;
        if (id == excludedId) continue;
        if (std::strcmp(armaments[i].name, name) == 0 &&
            std::strcmp(armaments[i].shortName, shortName) == 0)
            return id;
    }
    if (user) {
        for (int id = FirstUserArmamentId; id < ArmamentIdCount; ++id) {
            const ArmamentRecord* a = FindArmament(id);
            if (a && id != excludedId && std::strcmp(a->name, name) == 0 &&
                std::strcmp(a->shortName, shortName) == 0)
                return id;
        }
    }
    return 0;
}

// Weapons --------------------------------------------------------------------------------

void QMRCGameState::LoadWeaponData(bool user) {
    const char* fileName = user ? "uweapon.dat" : (simpleMode ? "sweapon.dat" : "weapon.dat");
    std::string path;
    MakeDataPath(path, fileName, DataKindLand);
    if (!FileExists(path.c_str())) {
        if (user) return;
        ReportMissingFile("兵器データ weapon.dat が見つかりません");
    }
    if (user) return;  // the game keeps no user weapons
    ForEachRecordLine(path.c_str(), [this](const std::vector<char*>& fields) {
        WeaponRecord record;
        if (!ParseWeaponRecord(fields, false, record)) return;
        // An id outside the map could not be found again; the line is refused.
        int id = CsvInt(fields, 0);
        if (id < 0 || id >= WeaponIdCount || weapons.size() >= 0xFFFF) return;
        record.position = static_cast<uint16_t>(weapons.size());
        for (int k = 0; k < ArmamentSlotCount; ++k) {
            ArmamentSlot& slot = record.slots[k];
            if (!slot.name[0]) continue;
            int armament = FindArmament(slot.name, slot.shortName, false, 0);
            if (!armament) {
                char text[128];
                std::snprintf(text, sizeof text, "一致する武装がみつかりませんでした。\n%s %s",
                              slot.name, slot.shortName);
                swMessageBox(nullptr, text, record.name, MB_OK);
            }
            slot.armament = static_cast<uint16_t>(armament);
        }
        weapons.push_back(record);
        weaponMap[id] = static_cast<uint16_t>(weapons.size());
    });
    BuildTroopWeapons();
}

int QMRCGameState::FindMatchingUserWeapon(int id) const {
    const WeaponRecord* wanted = FindWeapon(id);
    if (!wanted) return 0;
    WeaponRecord a = *wanted;
    auto normalise = [](WeaponRecord& r) {
        r.position = 0;
        r.id = 0;
        r.transformTarget = 0;
        for (ArmamentSlot& slot : r.slots) slot.armament = 0;
    };
    normalise(a);
    for (int other = 5000; other <= 9999; ++other) {
        const WeaponRecord* candidate = FindWeapon(other);
        if (!candidate) continue;
        WeaponRecord b = *candidate;
        normalise(b);
        if (std::memcmp(&a, &b, sizeof a) == 0) return other;
    }
    return 0;
}

int QMRCGameState::GetLandMoveCost(int effectiveType, bool hasRoad, int moveType) const {
    const LandRecord* land = FindLand(effectiveType);
    if (!land || moveType < 0 || moveType >= MoveTypeCount) return 0;
    int c = land->moveCost[moveType];
    int d = 0;
    const LandRecord* road = FindLand(specialLands.road);
    if (hasRoad && land->kind < LandKindStructure && road) d = road->moveCost[moveType];
    if ((c == 0 && d != 0) || (c != 0 && d != 0 && d < c)) return d;
    return c;
}

int QMRCGameState::GetEffectiveLandType(const MapCellRecord& cell) const {
    if (!cell.HasRiver()) return cell.landType;
    switch (cell.GetRiverKind()) {
    case 1: return specialLands.deepRiver;
    case 2: return specialLands.frozenRiver;
    default: return specialLands.river;
    }
}

int QMRCGameState::GetMoveCost(const MapCellRecord& cell, int moveType) const {
    return GetLandMoveCost(GetEffectiveLandType(cell), cell.HasRoad(), moveType);
}
