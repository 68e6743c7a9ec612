// Puts a new game on the board: a map or scenario file, a campaign and its follow-up
// maps, or a saved game; and writes saved games. Every file is read and checked whole
// before the game changes, so a refused file leaves the running game as it was.
#pragma once
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "gamedata/QMRCLoadedGame.h"
#include "gamedata/QMRCMapContents.h"
#include "gamedata/QMRCScenarioReader.h"

class QMRCGameState;
class QMRCHexLooks;
enum class HexCoastClass : uint8_t;
struct LandRecord;
struct QMRCCheckedSaveGame;
struct QMRCScenarioStaging;
struct ScenarioLandInfo;
struct SaveGameImage;
struct SaveGameSections;

class QMRCGameLoader {
public:
    QMRCGameLoader(QMRCGameState& game, QMRCLoadedGame& loaded);

    // Maps and scenarios. False (no message) for a file that cannot be read or is
    // refused; false with a message for troops of weapons the game lacks.
    bool LoadScenarioFile(const char* path);
    bool LoadScenarioMemory(const void* image, size_t length);

    // A map, scenario or campaign file read and checked whole as its loader would take it,
    // without changing the game: false after a caution naming the file and what is wrong.
    // A running game stops only for a file that passed.
    bool CheckScenarioFile(const char* path) const;
    bool CheckCampaignFile(const char* path) const;

    // Campaigns: map 0 of a campaign file, and the map the last game's outcome chose.
    bool OpenCampaign(const char* path);
    bool LoadNextCampaignMap();
    // The next map for the campaign player's outcome (0 won, 1 neither, 2 lost), or -1.
    int ChooseNextCampaignMap() const;
    void PickCampaignPlayer();
    void PoolPlayerTroops();
    void CompactCampaignPool();

    // Saved games: a failure to write is shown (unless quiet) and leaves any earlier
    // file whole.
    bool WriteSaveGame(const char* path, bool remember, bool quiet = false, std::exception_ptr* failure = nullptr);
    bool ReadSaveGame(const char* path);
    // The two steps of ReadSaveGame: read and check the file (a refusal is shown, nothing
    // changes), then put the checked game on the board.
    bool CheckSaveGame(const char* path, QMRCCheckedSaveGame& out) const;
    bool PutCheckedSaveGame(QMRCCheckedSaveGame& save);
    // The game as the sections of a saved game, and back (false: nothing changed).
    void BuildSaveImage(SaveGameImage& image) const;
    bool ApplySaveImage(const SaveGameImage& image);
    bool ApplySaveSections(const SaveGameSections& sections);
    // What the file format alone cannot rule out: every land type known to this game.
    bool SaveImageFits(const SaveGameImage& image) const;
    bool SectionsFit(const SaveGameSections& sections) const;

    // Steps shared by the loaders.
    void ClearGameHeader();
    // What a load writes whole itself, on the map's hexes, after clearing the scenario data.
    enum class LoadWrites { Nothing, MapCells };
    void ClearScenarioData(LoadWrites writes = LoadWrites::Nothing);
    // The saved cells of the map's hexes (row by row; null: the cells the planes hold) put on
    // the planes, each hex's picture from its terrain, and each sea hex's coast mask; on planes
    // the load has just cleared, whose other hexes keep their empty mask.
    void PutSavedCells(const uint8_t* saved);
    void NumberMapLabels();
    void PlaceTroops(bool placementOnly);
    int GetEffectiveLandType(const MapCellRecord& cell) const;
    // At a game's start (the map settings chosen): the music file name of every playing
    // country whose anthem number is 50 or more, kept with the game for its resumption.
    void StoreAnthemFiles();
    // The same for one country, whose music is chosen during play.
    void StoreAnthemFile(int country);
    // Anthem numbers from this one on are background-music entries (number - kFirstMusicAnthem).
    static const int kFirstMusicAnthem = 50;
    // True when every troop of countries 0-7 uses an available weapon of the table.
    bool AllTroopWeaponsKnown() const;

private:
    // A map image that passed QMRCScenarioReader::Check with this terrain table, and its header.
    struct CheckedScenario {
        CheckedScenario(const uint8_t* image, size_t length, const std::vector<ScenarioLandInfo>& lands);
        const uint8_t* image;
        size_t length;
        const std::vector<ScenarioLandInfo>& lands;
        ScenarioFileHeader header;
        int version = 0;
    };
    bool LoadScenarioImage(const uint8_t* image, size_t length, bool fromFile);
    bool PutScenarioImage(const CheckedScenario& checked, bool fromFile);
    // What is wrong with a map image as this game would take it, or null; the game is unchanged.
    const char* ScenarioImageFault(const uint8_t* image, size_t length, bool fromFile) const;
    // Reads a checked map image, but for its cells, into the staging and checks it against this
    // game's tables: what is wrong in the user's words, or null.
    const char* StageScenario(const CheckedScenario& checked, bool fromFile, QMRCScenarioStaging& s) const;
    // The map's hexes from the checked image, on planes the load has cleared: their cells,
    // buildings, pillboxes and change markers, pictures and coasts.
    void PutScenarioCells(const CheckedScenario& checked);
    // What a hex of a building, pillbox or change-marker terrain makes: its building (owned by
    // the file's owner, a capital without one becoming a large city), pillbox, or change
    // marker (whose bridge starts whole, as a newly laid one).
    void BuildHexBuilding(int col, int row, MapCellRecord& cell, HexOccupancyRecord& hex, int owner,
                          const LandRecord* markerLand);
    // A scenario hex that makes something (BuildHexBuilding), with the picture the file
    // gives it: its cell, what it makes, and its picture and coast class from what it became.
    void PutMakingHex(int column, int row, const ScenarioCellRecord& from, int image, MapCellRecord& cell,
                      HexOccupancyRecord& hex, const LandRecord* markerLand, const QMRCHexLooks& looks,
                      HexCoastClass& coast);
    bool FinishScenarioLoad();
    // ApplySaveSections past its check: sections that SectionsFit took.
    void PutFittingSections(const SaveGameSections& sections);
    // The game's sections where they lie in it, but for the sighting section (with rule
    // switch 3), whose bits WriteSightBits sets in zeroed bytes.
    void GameSections(SaveGameSections& sections) const;
    void WriteSightBits(const SaveGameSections& sections, uint8_t* bits) const;
    // The saved sight bits put on the fresh sighting layers of the map the sections hold.
    void PutSightBits(const SaveGameSections& sections);
    void FitTroopsToWeapons();
    void RestrictAlliances();
    // The numbers of StoreAnthemFiles found again from their names (0 when the file is gone).
    void FindAnthemFiles();
    int LandKind(int landType) const;
    std::vector<ScenarioLandInfo> LandInfos() const;

    QMRCGameState& game_;
    QMRCMapContents& map_;
    QMRCLoadedGame& loaded_;
};
