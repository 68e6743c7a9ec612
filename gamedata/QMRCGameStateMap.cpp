// The game state's side of the map model: the targets on the map, the names of sounds and
// music, and the per-hex layers.
#include <windows.h>

#include <cstring>

#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/TroopExperience.h"

namespace {

const int kVictoryConditionBits = 0x07;

}  // namespace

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

void QMRCGameState::ListMarkedHexes(std::vector<HexPos>& out) const {
    for (int row = 0; row < mapContents.planes.Height(); ++row)
        for (int col = 0; col < mapContents.planes.Width(); ++col)
            if (mapContents.planes.Cell(col, row)->flags & 1) out.push_back({col, row});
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

namespace {

// The kept layers when they are of the map's size, renewed; otherwise new ones.
template <class Layers>
std::unique_ptr<Layers> RenewedOrNew(std::unique_ptr<Layers>& kept, int width, int height) {
    std::unique_ptr<Layers> layers = std::move(kept);
    if (layers && layers->Width() == width && layers->Height() == height)
        layers->Renew();
    else
        layers.reset(new Layers(width, height));
    return layers;
}

}  // namespace

void QMRCGameState::CreateMapLayers() {
    const int width = mapContents.planes.Width();
    const int height = mapContents.planes.Height();
    DeleteMapLayers();  // what there is now is renewed as well
    CreateRedrawGrid();
    sightingMap = RenewedOrNew(keptSightingMap_, width, height);
    sightingMap->SetLayered(GetRuleOption(RuleSwitchId::LayeredSearch) != 0);  // rule 4: search by altitude layer
    detectionLayers = RenewedOrNew(keptDetectionLayers_, width, height);
    detectionGrid = RenewedOrNew(keptDetectionGrid_, width, height);
}

void QMRCGameState::CreateRedrawGrid() {
    redrawGrid.reset(new QMRCHexBitGrid(mapContents.planes.Width(), mapContents.planes.Height()));
    redrawGrid->SetAll();  // a new map is painted whole
}

void QMRCGameState::DeleteMapLayers() {
    redrawGrid.reset();
    if (sightingMap) keptSightingMap_ = std::move(sightingMap);
    if (detectionLayers) keptDetectionLayers_ = std::move(detectionLayers);
    if (detectionGrid) keptDetectionGrid_ = std::move(detectionGrid);
}
