// The one game-state object: the master data loaded at start-up, the user's options and
// the state of the game in play. Reached through QMRCGameState::Current() (the document
// of the application object), and deleted by the application object after the loop.
#pragma once
#include <atomic>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/swApplication.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/QMRCBoardQueries.h"
#include "gamedata/LandRecord.h"
#include "gamedata/LandTraits.h"
#include "gamedata/QMRCClashreelUnitTable.h"
#include "gamedata/MapCellRecord.h"
#include "gamedata/ProductionTypeRecord.h"
#include "gamedata/QMRCGameOptions.h"
#include "gamedata/QMRCHandshake.h"
#include "gamedata/QMRCLoadedGame.h"
#include "gamedata/QMRCMapContents.h"
#include "gamedata/QMRCMapLayers.h"
#include "gamedata/QMRCMasterRecordEdit.h"
#include "gamedata/QMRCPauseHandshake.h"
#include "gamedata/QMRCRandomPool.h"
#include "gamedata/QMRCSelectionCycle.h"
#include "gamedata/QMRCWeaponTables.h"
#include "gamedata/RuleRecord.h"
#include "gamedata/TroopWeapon.h"
#include "gamedata/WeaponRecord.h"

class swCEvent;
class swCThread;
class QMRCCustomColorTable;


class QMRCGameState : public swCDocument, public QMRCWeaponTables, public QMRCBoardQueries {
public:
    static const int HexCapacity = 65536;
    static const int TroopSlotCount = 1000;
    static const int DestroyedTroopSlotCount = 100;
    static const int MapLabelSlotCount = 1000;

    QMRCGameState();
    ~QMRCGameState() override;
    QMRCGameState(const QMRCGameState&) = delete;
    QMRCGameState& operator=(const QMRCGameState&) = delete;

    // The program's game state (the application object's document), or null.
    static QMRCGameState* Current();

    // One-time set-up: start mode, tables, master data, options, save folders. A missing
    // land.dat, warm.dat or weapon file throws swCError after its message box.
    void Initialize();
    // The allocation step of Initialize: planes, tables and id maps, empty.
    void AllocateTables();

    // ---- Data paths -------------------------------------------------------------------
    // The data folder, the sub-folder of the kind (QMRCDataKind) and the file name.
    static void MakeDataPath(std::string& output, const char* fileName, int kind);

    // ---- Options and mode -------------------------------------------------------------
    bool ReadEnvironmentSetting(int phase) const;  // "FaseStart" ... "FaseProduct"
    static void RequestModeSwitchRestart();
    static bool IsRestartRequested();
    bool IsSimpleMode() const { return simpleMode != 0; }
    int GetInfoPanelWidth() const { return 216; }

    // ---- Terrain ----------------------------------------------------------------------
    void LoadLandData();
    int GetLandCount() const { return static_cast<int>(lands.size()); }
    // Null outside the table; inline, as a redraw asks for every hex in view.
    const LandRecord* FindLand(int type) const {
        return type >= 0 && type < static_cast<int>(lands.size()) ? &lands[type] : nullptr;
    }
    const SpecialLandTypes& GetSpecialLands() const { return specialLands; }
    // The cost of entering a hex of an effective terrain type for a movement type, with a
    // road on it or not (a road opens impassable open terrain and is never slower).
    int GetLandMoveCost(int effectiveType, bool hasRoad, int moveType) const;
    // The terrain a cell counts as: its river's type when it has river sides.
    int GetEffectiveLandType(const MapCellRecord& cell) const;
    // The movement cost of a cell for a movement type; 0 = impassable.
    int GetMoveCost(const MapCellRecord& cell, int moveType) const;
    // The terrain values the map and troop rules read; false for an unknown type.
    bool GetLandTraits(int landType, LandTraits& out) const;

    // ---- Armaments and weapons --------------------------------------------------------
    void LoadArmamentData(bool user);
    void LoadWeaponData(bool user);
    // Records by id; the unchecked forms expect a known id, Find* give null otherwise.
    const ArmamentRecord* GetArmament(int id) const { return FindArmament(id); }
    const WeaponRecord* GetWeapon(int id) const { return FindWeapon(id); }
    const ArmamentRecord* FindArmament(int id) const final;
    // Inline: asked for every troop the rules look at.
    const WeaponRecord* FindWeapon(int id) const final {
        if (!weaponMap || id < 0 || id >= WeaponIdCount) return nullptr;
        const int position = weaponMap[id];
        if (position <= 0 || position > static_cast<int>(weapons.size())) return nullptr;
        return &weapons[position - 1];
    }
    int FindArmament(const char* name, const char* shortName, bool user, int excludedId) const;
    int FindMatchingUserWeapon(int id) const;
    // The weapon values the troop rules read; null for an unknown id. Held by the state until
    // the tables load again; a record edited in place since is answered as it is now.
    const TroopWeapon* FindTroopWeapon(int weaponId) const;
    bool GetTroopWeapon(int weaponId, TroopWeapon& out) const;  // a copy; false for an unknown id
    // A record edited in place: the troop values follow once the returned edit ends. Any
    // other change of the tables after loading (records added, `weaponMap` or a record
    // written directly) ends with NoteMasterRecordsEdited().
    QMRCMasterRecordEdit<WeaponRecord> EditWeapon(int id);
    QMRCMasterRecordEdit<ArmamentRecord> EditArmament(int id);
    void NoteMasterRecordsEdited() { masterEdits_.fetch_add(1, std::memory_order_release); }
    int GetArmamentCount() const { return static_cast<int>(armaments.size()); }
    int GetWeaponCount() const { return static_cast<int>(weapons.size()); }
    const WeaponRecord& GetWeaponAt(int position) const { return weapons[position]; }
    static const char* GetAttitudeName(int attitude);
    static int GetAttitudeCount() { return 3; }

    // ---- Production types -------------------------------------------------------------
    void LoadProductionTypes();
    void LoadUserProductionTypes();
    void SaveProductionTypes();
    void SaveUserProductionTypes();
    int GetProductionTypeCount() const { return static_cast<int>(productionTypes.size()); }
    ProductionTypeRecord* GetProductionType(int number);  // null when there is none
    void SetProductionType(int position, const ProductionTypeRecord& record);
    void SetUserProductionType(int position, const ProductionTypeRecord& record);
    void ClearProductionType(int number);
    void CopyProductionType(int destination, int source);
    ProductionTypeRecord& GetCountryProductionType(int country) { return countryProductionTypes[country]; }
    void SetCountryProductionType(int country, const ProductionTypeRecord& record);
    void BuildProducibleWeaponList(int number);
    void SortProducibleWeaponList(int key, bool reverse);
    const std::vector<int>& GetProducibleWeapons() const { return producibleWeapons; }
    // Writes type `number` as an exchange file; false (told to the user) when it could not be
    // written, and an older file of that name is then kept whole.
    bool ExportProductionType(const char* fileName, int number);
    int ImportProductionType(const char* fileName, int number);
    static int IdentifyUpdMagic(const char* magic16);

    // ---- Rule sets --------------------------------------------------------------------
    void LoadRuleFiles();
    void SaveRuleFile(int set);
    void SetRuleSetStrings(int set, int source);
    RuleSetRecord& GetRuleSet(int set) { return ruleSets[set]; }
    int GetRuleOption(RuleSwitchId sw) const override;
    RuleRecord& GetActiveRules() { return activeRules; }

    // ---- Countries, sides, anthems ----------------------------------------------------
    CountryRecord& GetCountry(int country) { return countries[country]; }
    const CountryRecord& GetCountry(int country) const override { return countries[country]; }
    bool IsHumanSide(int side) const override;
    bool IsAllied(int a, int b) const override;
    int GetAllianceMask(int side) const;
    bool HasPact(int a, int b) const override;
    int GetTroopLimit(int country) const;
    void SaveCountryFlags(CountryConditionFlags* out) const;  // eight entries
    void RestoreCountryFlags(const CountryConditionFlags* saved);
    uint8_t& CivilianAllianceMask() { return neutralSide[0]; }
    void LoadAnthemList();
    void GetAnthemFileName(int index, std::string& out) const;
    bool IsAnthemFile(const char* path) const;
    const std::vector<std::string>& GetAnthemNames() const { return anthemNames; }

    // ---- Turn state and handshake -----------------------------------------------------
    bool IsNight() const;
    bool ResetHandshake();
    bool IsGameThreadDone() const;
    bool CanUserAct() const;
    bool CanUserActNow() const;
    // The interrupt of a computer turn: a window asks, the computer player waits between its
    // actions for the answer, a window answers.
    void RequestPause();
    bool IsPauseRequested() const;  // only while the game runs
    void ReleasePause(int answer);
    // The computer player's look between two troops: a pause asked for, or answered before
    // it looked, that it has to take (QMRCPhaseWaits' WaitForPauseAnswer).
    bool IsPauseOutstanding() const;
    // A computer turn's start and end: no request or answer carries over into another turn.
    void ForgetPause();

    QMRCCustomColorTable* GetCustomColors() { return customColors; }

    // ---- The read-only board (gamedata/QMRCGameStateBoard.cpp) -------------------------
    // What views and the computer player are handed: the game state's answers, read only.
    const QMRCBoardQueries& Board() const { return *this; }
    int GetCurrentSide() const override { return currentSide; }
    int GetTurn() const override { return turn; }
    int GetPhase() const override { return phase; }
    int GetViewingCountry() const override { return viewingCountry; }
    int GetMapWidth() const override;
    int GetMapHeight() const override;
    const MapCellRecord* GetCell(HexPos hex) const override;
    int GetLandTypeAt(HexPos hex) const override;
    const TroopRecord* GetTroop(int side, int index) const override;
    bool GetHexTroop(HexPos hex, int slot, HexStackEntry& entry) const override;
    int GetHexBuildingIndex(HexPos hex) const override;
    bool HexHasSpecialLand(int column, int row) const;  // river sides

    // ---- Members ----------------------------------------------------------------------
    uint8_t simpleMode = 0;

    std::vector<LandRecord> lands;
    SpecialLandTypes specialLands;
    std::vector<ArmamentRecord> armaments;
    uint16_t* armamentMap = nullptr;  // id -> 1-based position, ArmamentIdCount entries
    std::vector<WeaponRecord> weapons;
    uint16_t* weaponMap = nullptr;  // id -> 1-based position, WeaponIdCount entries

    // The battle-animation unit table: made empty at initialisation; the program fills it
    // once its screen checks have passed.
    std::unique_ptr<QMRCClashreelUnitTable> clashreelUnits;

    std::vector<ProductionTypeRecord> productionTypes;      // built-in
    std::vector<ProductionTypeRecord> userProductionTypes;  // 100
    RuleSetRecord ruleSets[RuleSetCount];
    std::vector<std::string> anthemNames;
    std::vector<std::string> anthemFiles;  // lower case
    std::vector<std::string> musicNames;   // the names shown in the background-music list
    std::vector<std::string> musicPaths;

    // ---- Map settings (the map's planes and tables are in mapContents) --------------------
    uint16_t dayNightPeriod = 0;  // of the map settings
    uint8_t startsAtNight = 0;    // of the map settings
    unsigned char* campaignPool = nullptr;               // TroopSlotCount x 154 bytes
    int campaignPoolCount = 0;
    uint8_t neutralSide[10] = {};  // the civilian side's record; byte 0: alliance mask

    CountryRecord countries[CountryCount] = {};
    ProductionTypeRecord countryProductionTypes[CountryCount] = {};

    // ---- Turn state ---------------------------------------------------------------------
    // The one copy of where the game stands: the running game's turn state (QMRCTurnState)
    // works on these in place, the loaders and the save read and write them, the windows
    // read them at any time.
    std::atomic<int> turn{0};
    std::atomic<int> phase{0};
    std::atomic<int> currentSide{0};  // the country whose turn it is; 8 the civilian side, 9 none
    std::atomic<int> viewingCountry{0};  // whose view of the map the windows show
    RuleRecord activeRules = {};

    // ---- Game in play: progress thread and handshake ------------------------------------
    swCThread* gameThread = nullptr;
    QMRCHandshake phaseEnd, turnEnd, campaignDeploy;
    QMRCPauseHandshake pause;
    std::atomic<bool> gameRunning{false};
    std::atomic<bool> waitingForUser{false};
    std::atomic<bool> pauseRequested{false};
    // Set by the game thread while it stands still waiting for the answer to a pause: only
    // then is the game the windows' to save. A request alone does not stop the thread.
    std::atomic<bool> pauseParked{false};
    std::atomic<bool> mapClickBusy{false};
    std::atomic<bool> mapDragBusy{false};
    std::atomic<bool> attackRunning{false};
    std::atomic<bool> inputAllowed{true};  // off while a file dialog asks for a name

    QMRCGameOptions options;

    std::vector<int> producibleWeapons;
    int producibleType = 0;
    int producibleSortKey = 0;

    QMRCCustomColorTable* customColors = nullptr;

    // ==== Map model: the map and what stands on it, the random pool =======================
    // (gamedata/QMRCGameStateMap.cpp)
    QMRCMapContents mapContents;
    QMRCRandomPool randomPool;

    // Per-hex layers over the current map: the redraw grid, the sighting map and the two
    // detection layers. Made anew for every loaded map or game (as new: cleared, with versions
    // of their own), deleted on a reset.
    std::unique_ptr<QMRCHexBitGrid> redrawGrid;
    std::unique_ptr<QMRCCountryMaskLayers> sightingMap;
    std::unique_ptr<QMRCDetectionLayers> detectionLayers;
    std::unique_ptr<QMRCDetectionGrid> detectionGrid;
    void CreateMapLayers();  // all four, sized by the map; the redraw grid all set
    void CreateRedrawGrid();
    void DeleteMapLayers();

    int Random(int lo, int hi) { return randomPool.Draw(0, lo, hi); }
    TroopRecord* GetTroop(int side, int index) { return mapContents.troops.GetTroop(side, index); }
    int CountTroops(int side) const { return mapContents.troops.CountTroops(side); }
    int GetCellRiverKind(int column, int row) const {
        return mapContents.planes.GetCellRiverKind(column, row);
    }
    int GetTroopExperienceRankAt(int side, int index) const;
    // Victory targets: objective labels, then troops with a victory condition.
    void CollectObjectiveHexes(std::vector<HexPos>& out) const;
    // Destinations of the transport troops.
    void CollectGoalHexes(std::vector<HexPos>& out) const;
    // Appends the hexes marked for deployment (cell flag bit 0), row by row.
    void ListMarkedHexes(std::vector<HexPos>& out) const;
    // Sound 1-8: country (number - 1)'s anthem; 9-12 the fanfares; others the start chime.
    void GetSoundFileName(int number, std::string& out) const;
    void LoadBgmList();

    // Cycling the current side's selection (gamedata/QMRCGameStateSelection.cpp). The rules
    // pass their tests; the pick is remembered and returned (-1: none, the last pick kept),
    // and the caller shows it on the map window and in the info panel.
    int lastSelectedTroop = -1;
    int lastSelectedBuilding = -1;
    int SelectNextTroop(const TroopActTest& canAct);
    // In the production phase only the buildings passing mayProduce; otherwise every owned one.
    int SelectNextBuilding(const BuildingProduceTest& mayProduce);
    // ==== End of the map model ===========================================================

    // ==== Loading and saving games (gamedata/QMRCGameStateFiles.cpp) =====================
    // What the loaded game brings beyond the tables above: headers, turn-state block,
    // briefing pictures, history. The loaders check a file whole before they change it.
    QMRCLoadedGame loadedGame;
    // The action history (a record is null outside 0 .. count - 1).

    // Maps and scenarios: false without a message for a file that cannot be read; false
    // with a message for troops of weapons the game lacks.
    bool LoadScenarioFile(const char* path);
    bool LoadScenarioMemory(const void* image, size_t length);
    // Map 0 of a campaign file, and the map the last game's outcome chose.
    bool OpenCampaign(const char* path);
    bool LoadNextCampaignMap();
    void PickCampaignPlayer();
    void PoolPlayerTroops();
    void CompactCampaignPool();
    TroopRecord* GetPoolTroop(int index);  // null outside the pool
    void ClearGameHeader();
    void ClearScenarioData();

    // Saved games: a write failure is shown (unless quiet: the caller reports it); a
    // missing file reads as false without a message, a damaged one is shown and leaves
    // the game as it was.
    bool WriteSaveGame(const char* path, bool remember, bool quiet = false);
    bool ReadSaveGame(const char* path);
    static int GetSaveVersion(const char* magic16);  // 1, 2, or -1
    const char* GetSaveExtension() const;            // by game kind and mode

    // The scenario's texts.
    void CopyScenarioHeader(ScenarioHeader& out) const;  // every text terminated
    bool HasScenarioText() const;
    // ==== End of loading and saving games =================================================

    // ==== Starting and resetting a game (gamedata/QMRCGameStateStart.cpp) ================
    // The thread itself is made and started by the rules (QMRCGameStarter), which cannot
    // be linked here; the game state owns it once started.
    // Stops the game thread (when any) and empties the per-game tables.
    void ResetForNewGame();
    // Releases every wait of the game thread, waits for its end and deletes it.
    void StopGameThread();
    // The game state's part of starting play: a loaded game resumes with a user's country;
    // a new game drops what belongs to countries that do not take part and the victory
    // conditions nobody plays for. The caller then updates the rules' layers and starts
    // the thread.
    void StartGame();
    void CheckCarriedTroops();
    void CheckCarriedTroop(int side, int troop);
    void CountSideConditionTroops();
    int CountConditionTroops(int side) const;  // existing troops with condition bit 0 or 2
    void UpdateHqAndCapitalMasks();  // bits are only ever added
    bool TakesPart(int country) const override;
    // Removes a stored troop and the troops it carries, counting their members as lost.
    void RemoveStoredTroop(int side, int troop);
    // Takes a troop and what it carries out of the game, not counted as lost; the caller
    // has taken it off its hex slot, building and carrier (gamedata/QMRCGameStateRemoval.cpp).
    void RemoveTroop(int side, int troop);

    int16_t conditionTroopCount[9] = {};
    int16_t goalMemberCount[9] = {};
    int16_t sideCounters[2][9] = {};
    uint8_t hqCountryMask = 0;
    uint8_t capitalCountryMask = 0;
    // Land type of a capital whose country does not take part; -1: the large city.
    int capitalReplacementLand = -1;

    // The lists windows show, rebuilt whenever play starts (gamedata/QMRCGameStateTroopLists.cpp):
    // each country's troop list in table order, and its destroyed-troop list as references
    // (country, entry) to the 100 entries of its destroyed troops.
    struct DestroyedTroopRef {
        uint8_t country;
        uint8_t entry;
    };
    DestroyedTroopRef destroyedTroopList[CountryCount][DestroyedTroopSlotCount] = {};
    void RebuildTroopLists();
    // False while some troop of any side stands on the map by itself (not carried, stored or
    // held).
    bool AllTroopsHeld() const;
    // ==== End of starting and resetting a game ==========================================

private:
    // The sighting map and detection layers a delete took, renewed for the next map of their
    // size: the pages of new ones cost far more than clearing these.
    std::unique_ptr<QMRCCountryMaskLayers> keptSightingMap_;
    std::unique_ptr<QMRCDetectionLayers> keptDetectionLayers_;
    std::unique_ptr<QMRCDetectionGrid> keptDetectionGrid_;
    // What a weapon's troop values are made of: its record and each slot's armament, its own
    // or (for an empty slot) its other form's.
    struct TroopWeaponSources {
        const WeaponRecord* weapon = nullptr;
        const ArmamentRecord* own[ArmamentSlotCount] = {};
        const ArmamentRecord* linked[ArmamentSlotCount] = {};
    };
    // The troop values of a loaded weapon with copies of what they were made of: the rules ask
    // for them all the time, and a record edited in place since is told by its copy.
    struct TroopWeaponEntry {
        TroopWeapon values;
        TroopWeaponSources sources;
        WeaponRecord weapon;
        ArmamentRecord armaments[ArmamentSlotCount];
        // The count of edits when the copies were last found equal to the records: while
        // no edit has ended since, the values are handed out unchecked.
        std::atomic<uint32_t> checkedAt{0};
    };
    void BuildTroopWeapons();  // by position in `weapons`, when the weapon or armament table loads
    TroopWeaponSources FindTroopWeaponSources(const WeaponRecord& w) const;
    void MakeTroopWeapon(const TroopWeaponSources& sources, TroopWeapon& out) const;
    void FillTroopWeaponEntry(TroopWeaponEntry& entry, const TroopWeaponSources& sources) const;
    static bool SameSources(const TroopWeaponEntry& entry, const TroopWeaponSources& now);
    // Entries stay where they are (answers point into them); one is worked out again in place
    // when its records were edited, and one is added for a weapon put in after loading.
    mutable std::vector<std::unique_ptr<TroopWeaponEntry>> troopWeapons_;
    mutable std::mutex troopWeaponsLock_;  // held while an entry is worked out again
    std::atomic<uint32_t> masterEdits_{0};  // in-place edits of the weapon and armament records
    void FreeTables();
    void AskStartModeWhenUnset();
    void ReadProductionTypeFile(const char* path, std::vector<ProductionTypeRecord>& table);
    void ReadProductionTypeRecords(const char* path, std::vector<ProductionTypeRecord>& table);
    void WriteProductionTypeFile(const char* fileName, const std::vector<ProductionTypeRecord>& table,
                                 size_t count);

    static bool restartRequested_;
    bool optionsLoaded_ = false;  // only options read are written back
};

// The start-mode question (QMRCStartModeDialog): 1 simple mode, 0 normal mode, -1 when it
// ended without a choice.
int AskStartMode();
