// The game state's side of the map model: terrain and weapon values for the rules, the
// targets on the map, and the names of sounds and music.
#include <windows.h>

#include <cstring>

#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/TroopExperience.h"

namespace {

const int kVictoryConditionBits = 0x07;

}  // namespace

int QMRCGameState::GetEffectiveLandType(const MapCellRecord& cell) const {
    if (!cell.HasRiver()) return cell.landType;
    switch (cell.GetRiverKind()) {
    case 1: return specialLands.deepRiver;
    case 2: return specialLands.frozenRiver;
    default: return specialLands.river;
    }
}

bool QMRCGameState::GetLandTraits(int landType, LandTraits& out) const {
    const LandRecord* land = FindLand(landType);
    if (!land) return false;
    out = LandTraits();
    out.kind = land->kind;
    out.flags = land->flags;
    out.mineFlags = land->mineFlags;
    for (int t = 0; t < kMoveTypes && t < MoveTypeCount; ++t) out.moveCost[t] = land->moveCost[t];
    out.durability = land->durability;
    out.storageCapacity = land->storage;
    out.fuelSupplyMask = land->fuelMask;
    out.ammunitionSupplyMask = land->ammunitionMask;
    out.replenishMask = land->replenishMask;
    out.repairMask = land->repairMask;
    out.income = land->income;
    return true;
}

bool QMRCGameState::GetTroopWeapon(int weaponId, TroopWeapon& out) const {
    const WeaponRecord* w = FindWeapon(weaponId);
    if (!w) return false;
    out = TroopWeapon();
    out.id = w->id;
    out.altitude = w->altitude;
    out.moveType = w->moveType;
    out.unitClass = w->unitClass;
    out.craftCategory = w->GetCraftCategory();
    out.membersPerTroop = w->members;
    out.strengthPerMember = w->memberStrength;
    out.flags = w->flags;
    out.nightPercent = w->nightPercent;
    for (int l = 0; l < 6; ++l) out.sight[l] = w->sight[l];
    std::memcpy(out.carry.classMask, w->carryClass, sizeof(out.carry.classMask));
    std::memcpy(out.carry.capacity, w->carryMembers, sizeof(out.carry.capacity));
    out.carriedBy = w->carriedBy;
    out.supplyFlags = w->supplyFlags;
    out.pricePerMember = w->price;
    for (int m = 0; m < kWeaponModes; ++m) {
        for (int i = 0; i < kArmamentSlots; ++i) out.modes[m].ammunition[i] = w->modes[m].ammunition[i];
        out.modes[m].move = w->modes[m].move;
        out.modes[m].halfFuelMove = w->modes[m].fastMove;
        out.modes[m].fuel = w->modes[m].fuel;
    }
    out.transformTarget = w->transformTarget;
    for (int i = 0; i < kArmamentSlots; ++i) {
        const ArmamentRecord* a = w->slots[i].armament ? FindArmament(w->slots[i].armament) : nullptr;
        if (!a) continue;
        TroopArmament& slot = out.slots[i];
        slot.present = true;
        slot.kind = a->kind;
        slot.range = a->range;
        slot.flags = a->flags;
        for (int t = 0; t < kTargetClasses; ++t) slot.targetValue[t] = a->attack[t];
        slot.price = a->shotPrice;
        slot.usable = a->missileWeapon;
    }
    return true;
}

int QMRCGameState::GetTroopExperienceRankAt(int side, int index) const {
    const TroopRecord* troop = mapContents.troops.GetTroop(side, index);
    return troop ? GetExperienceRank(troop->experience) : 0;
}

void QMRCGameState::CollectObjectiveHexes(std::vector<HexPos>& out) const {
    mapContents.planes.CollectObjectiveLabels(out);
    for (int side = 0; side < QMRCTroopTables::kSides; ++side) {
        const int used = mapContents.troops.GetUsedCount(side);
        for (int i = 0; i < used; ++i) {
            const TroopRecord* troop = mapContents.troops.GetTroop(side, i);
            if (!troop->IsEmpty() && (troop->condition & kVictoryConditionBits))
                out.push_back(HexPos{troop->column, troop->row});
        }
    }
}

void QMRCGameState::CollectGoalHexes(std::vector<HexPos>& out) const {
    for (int side = 0; side < QMRCTroopTables::kSides; ++side) {
        const int used = mapContents.troops.GetUsedCount(side);
        for (int i = 0; i < used; ++i) {
            const TroopRecord* troop = mapContents.troops.GetTroop(side, i);
            if (!troop->IsEmpty() && (troop->condition & TroopRecord::kConditionTransport))
                out.push_back(HexPos{troop->goalColumn, troop->goalRow});
        }
    }
}

void QMRCGameState::GetSoundFileName(int number, std::string& out) const {
    static const char* const fanfares[] = {"VICTORY.wav", "DEFEAT.wav", "OPENING.wav", "ENDING.wav"};
    const int kFirstMusicAnthem = 50;
    if (number >= 1 && number <= CountryCount) {
        const int anthem = countries[number - 1].anthem;
        std::string name;
        if (anthem < kFirstMusicAnthem) {
            GetAnthemFileName(anthem, name);
        } else {
            // The anthem byte comes from the scenario; a music entry that is not there
            // names no file.
            const size_t entry = static_cast<size_t>(anthem - kFirstMusicAnthem);
            if (entry >= musicPaths.size()) {
                out.clear();
                return;
            }
            name = musicPaths[entry];
        }
        MakeDataPath(out, name.c_str(), DataKindRoot);
        return;
    }
    const char* fanfare = number >= 9 && number <= 12 ? fanfares[number - 9] : "START.wav";
    MakeDataPath(out, fanfare, DataKindWave);
}

void QMRCGameState::LoadBgmList() {
    musicNames.clear();
    musicPaths.clear();
    for (const char* pattern : {"*.wav", "*.mid"}) {
        std::string path;
        MakeDataPath(path, pattern, DataKindMusic);
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA(path.c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) continue;
        do {
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
            char name[MAX_PATH];
            std::strncpy(name, found.cFileName, sizeof(name) - 1);
            name[sizeof(name) - 1] = '\0';
            ToLowerShiftJis(name);
            const std::string musicPath = std::string("bgm\\") + name;
            if (IsAnthemFile(musicPath.c_str())) continue;
            musicNames.push_back(name);
            musicPaths.push_back(musicPath);
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
}

void QMRCGameState::CreateMapLayers() {
    const int width = mapContents.planes.Width();
    const int height = mapContents.planes.Height();
    CreateRedrawGrid();
    sightingMap.reset(new QMRCCountryMaskLayers(width, height));
    sightingMap->SetLayered(GetRuleOption(4) != 0);  // rule 4: search by altitude layer
    detectionLayers.reset(new QMRCDetectionLayers(width, height));
    detectionGrid.reset(new QMRCDetectionGrid(width, height));
}

void QMRCGameState::CreateRedrawGrid() {
    redrawGrid.reset(new QMRCHexBitGrid(mapContents.planes.Width(), mapContents.planes.Height()));
    redrawGrid->SetAll();  // a new map is painted whole
}

void QMRCGameState::DeleteMapLayers() {
    redrawGrid.reset();
    sightingMap.reset();
    detectionLayers.reset();
    detectionGrid.reset();
}
