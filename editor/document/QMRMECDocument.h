// The editor's one document: the scenario image in the file's own layout (map header,
// scenario texts, side records, rules, cells, labels, troop tables), the editor's derived
// cell indexes, the edit tool's state and the one-level undo. Master data (terrain,
// weapons, production types, rule presets, anthems) comes from the game-state object
// given at construction, loaded as the game loads it.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/HexGeometry.h"
#include "gamedata/MapCellRecord.h"
#include "gamedata/ProductionTypeRecord.h"
#include "gamedata/QMRCMapLayers.h"
#include "gamedata/RuleRecord.h"
#include "gamedata/TroopRef.h"
#include "gamedata/ScenarioFileFormat.h"
#include "gamedata/TroopRecord.h"

class QMRCGameState;
class QMRMECAutoMoveRange;
struct ScenarioFileSources;
struct LandRecord;
struct WeaponRecord;


#pragma pack(push, 1)
// The editor's index of labels and troops per cell (derived, never stored).
struct ExtendedCellRecord {
    uint16_t label;         // label slot + 1, 0 none
    uint16_t slotSide[6];   // side + 1 of the troop in each altitude slot, 0 empty
    uint16_t slotTroop[6];
    uint8_t storedTroops;   // 1: troops are stored in the building
    uint8_t borderEdges;    // hex sides along which the border line is drawn
};
// The same index for the reinforcements of the shown arrival turn.
struct ReinforcementCellRecord {
    uint16_t slotSide[6];
    uint16_t slotTroop[6];
    uint8_t storedTroops;
    uint8_t spare;
};
#pragma pack(pop)
static_assert(sizeof(ExtendedCellRecord) == 28, "plane B cell is 28 bytes");
static_assert(sizeof(ReinforcementCellRecord) == 26, "plane R cell is 26 bytes");

// One image of a cell, a troop, or both, taken before a change.
struct UndoRecord {
    enum Kind : int16_t { kCell = 0, kCellAndTroop = 1, kTroop = 2 };
    int16_t kind;
    int16_t side;
    int16_t troop;
    TroopRecord troopImage;
    int16_t col;
    int16_t row;
    ScenarioCellRecord cellA;
    ExtendedCellRecord cellB;
};

enum PlacementMode {
    kPlaceTerrain = 0, kPlaceTroop = 1, kPlaceReinforcement = 2, kPlaceLabel = 3,
    kPlaceBorderLine = 4, kPlaceMine = 5, kPlaceArea = 6,
};

// The current tool, written by the tool window and the palettes.
struct EditToolState {
    uint16_t paletteCode = 0;
    uint16_t owner = 0;        // side + 1 given to a placed building
    uint16_t land = 0;         // land type index
    uint16_t value = 0;        // image number; bridge picture variant 0-8
    uint16_t destroyed = 0;
    int32_t weaponId = 2;
    int32_t side = 0;
    int32_t members = 10;
    int32_t borderOwner = 1;   // 1-8 side + 1, 9 neutral, 0 erase
    int32_t borderKind = 1;    // 1-3
    uint8_t mineKind = 1;      // 0 erase, 1 land mine, 2 sea mine
    uint8_t mineCount = 1;
    uint8_t mineKnownBy = 0xFF;
    std::vector<uint32_t> troopPicks;  // side | slot << 16
    int32_t placementMode = kPlaceTerrain;
    int32_t reinforcementTurn = 2;
    int32_t drawKind = 0;      // 0 pen, 1 line, 2 box, 3 copy, 4 erase, 5 fill
    int32_t troopTool = 0;     // 0 place, 1 move, 2 delete
    uint8_t troopPicked = 0;
    uint8_t copyHeld = 0;
};

class QMRMECDocument {
public:
    static const int kSides = 9;        // eight countries and the civilians (side 8)
    static const int kCountries = 8;
    static const int kCivilians = 8;
    static const int kTroopSlots = 1000;
    static const int kLabelSlots = 1000;
    static const int kCells = kMaxMapHexes;
    static const int kUserTypeBase = 150;  // production-type numbers from here: user types
    // Carriers nest far less deep than this; a damaged file's cargo loop stops here.
    static const int kMaxCargoDepth = 8;

    explicit QMRMECDocument(QMRCGameState& master);
    ~QMRMECDocument();
    QMRMECDocument(const QMRMECDocument&) = delete;
    QMRMECDocument& operator=(const QMRMECDocument&) = delete;

    QMRCGameState& Master() { return master_; }
    const QMRCGameState& Master() const { return master_; }

    // ---- The editor's settings ----------------------------------------------------------------
    // The display settings kept between runs, and the mode the next start opens in; written
    // when the editor ends, while the master data (which holds the terrain list's columns)
    // is still there.
    void WriteSettings() const;
    // Whether the map window's drawing surface is made in emulation only: key "HEL" of the
    // view settings file in the program's folder, on unless it says otherwise.
    static bool ReadViewSettings();
    static bool ReadViewSettingsFrom(const char* path);
    HFONT GetZoomFont() const;     // the labels' font at the current zoom
    int GetUnitIconHeight() const;  // the height of a troop's unit picture at the current zoom

    // ---- Map geometry and cells -----------------------------------------------------------
    int Width() const { return mapHeader.width; }
    int Height() const { return mapHeader.height; }
    bool IsInside(int col, int row) const { return col >= 0 && row >= 0 && col < Width() && row < Height(); }
    int CellIndex(int col, int row) const { return col + row * Width(); }
    ScenarioCellRecord* CellA(int col, int row) { return IsInside(col, row) ? &planeA[CellIndex(col, row)] : nullptr; }
    const ScenarioCellRecord* CellA(int col, int row) const {
        return IsInside(col, row) ? &planeA[CellIndex(col, row)] : nullptr;
    }
    ExtendedCellRecord* CellB(int col, int row) { return IsInside(col, row) ? &planeB[CellIndex(col, row)] : nullptr; }
    // The neighbour in direction d, false when it lies off the map.
    bool Neighbor(int col, int row, int d, HexPos& out) const;
    const LandRecord* Land(int landIndex) const;  // null outside the terrain table
    int LandKind(int landIndex) const;            // -1 outside the table
    int CellLandKind(int col, int row) const;     // -1 off the map
    void GetMapPixelSize(int& width, int& height) const;

    // ---- Master-data questions --------------------------------------------------------------
    const WeaponRecord* Weapon(int id) const;
    int GetMoveCost(int col, int row, int moveType) const;  // 0 impassable
    int GetTroopLimit(int side) const;
    bool IsAllied(int a, int b) const;
    bool HasPact(int a, int b) const;
    bool IsUserSide(int side) const;
    bool IsUserSideOrAllied(int side) const;
    bool TakesPart(int side) const { return side >= 0 && side < kCountries && sides[side].player != 0; }
    int CountParticipatingSides() const;
    bool RuleOn(RuleSwitchId sw) const { return rules.On(sw); }
    bool StackingOn() const { return RuleOn(RuleSwitchId::Stacking); }
    ProductionTypeRecord GetProductionType(int index) const;
    ProductionTypeRecord& GetProductionTypeRecord(int side) { return sideProductionTypes[side]; }
    void SetProductionTypeRecord(int side, const ProductionTypeRecord& record) { sideProductionTypes[side] = record; }
    void CollectObjectiveHexes(std::vector<HexPos>& out) const;
    int GetTroopExperienceRankAt(int side, int slot) const;

    // ---- Terrain, roads, rivers (record undo images into the caller's group) ---------------
    bool PlaceTerrain(int col, int row);
    void AddCellLinks(int col, int row, int bits);
    bool ClearCellLinks(int col, int row);
    bool PlaceLinearTerrain(int col, int row, int bits);
    bool ClearCellOverlay(int col, int row, bool keepNeighbours);
    void CopyCellRect(HexPos a, HexPos b, HexPos destination, std::vector<HexPos>& changed, bool megaHex = false);
    bool CanDrawOverlayAt(int col, int row) const;
    bool GetOverlayState(int col, int row, int* riverByte = nullptr) const;  // a road may stay
    bool CellAcceptsOverlay(int col, int row) const;
    bool AcceptsOverlay(int landIndex) const;  // a river may lie on the land type
    bool HasCellOverlay(int col, int row) const;
    bool IsRiverConnectable(int col, int row) const;
    bool IsSelectedTerrainLinear() const;
    bool IsAreaToolMode() const;
    void PlaceBorderLine(int col, int row);
    void PlaceMine(int col, int row);
    void SetPlacementArea(int col, int row);
    void ClearPlacementArea(int col, int row);
    bool MineMayLie(int col, int row, int mineKind) const;

    // ---- Troops -----------------------------------------------------------------------------
    TroopRecord* Troop(int side, int slot);
    const TroopRecord* Troop(int side, int slot) const;
    bool TroopExists(int side, int slot) const;
    int PlaceToolTroop(int col, int row, bool stored);
    int PlaceTroop(int col, int row, int side, int weaponId, bool stored);  // slot, -2 limit, -1 terrain
    void MoveTroop(int side, int slot, int col, int row, bool stored);
    void DeleteTroop(int side, int slot, bool record, bool continueGroup, int depth = 0);
    void DeleteTroopTree(int side, int slot, int depth = 0);
    void DeleteSideTroops(int side);
    bool DeleteStoredTroopsAt(int col, int row);
    bool CanPlaceWeapon(int col, int row, int weaponId) const;
    bool CanStoreTroop(int col, int row, int side, int weaponId, bool checkRoom) const;
    int InitNewTroop(int side, int weaponId);
    int FindEmptyTroopSlot(int side) const;
    int GetFreeTroopSlot(int side) const;
    int GetUsedTroopCount(int side) const;  // the highest used slot + 1 (gaps included)
    int CountTroops(int side) const;        // the troops that exist (gaps left out)
    int AltitudeSlot(int weaponId) const;  // the cell slot of a weapon's troops
    bool GetCellTroopRef(int col, int row, int slot, TroopRef& out) const;
    void SetCellSlot(int col, int row, int slot, int sidePlusOne, int troop);
    bool IsCellSlotOccupied(int col, int row, int slot) const;
    bool IsCellSlotTroop(int col, int row, int slot, int side, int troop) const;
    bool HasStoredTroopsAt(int col, int row) const;
    std::vector<TroopRef> CollectCellTroops(int col, int row) const;
    std::vector<TroopRef> CollectStoredTroops(int col, int row) const;
    // Carrying (the troop record's cargo helpers, with the weapon data they need).
    bool CanCarryWeapon(const TroopRecord& carrier, int weaponId) const;
    int GetFreeCarryCapacity(int side, int slot, int carriedByClass) const;
    bool LoadTroop(int carrierSide, int carrierSlot, int side, int slot);
    void SetStatusTree(int side, int slot, int status, int depth = 0);
    void MoveCargoAlong(int side, int slot, int depth = 0);
    void UnloadFromCarrier(int side, int slot);

    // ---- Reinforcement turns ------------------------------------------------------------------
    int GetLastReinforcementTurn(int side) const;
    int GetFirstReinforcementTurn(int side) const;
    int GetNextReinforcementTurn(int side, int turn) const;
    int GetPrevReinforcementTurn(int side, int turn) const;
    bool HasReinforcementTurn(int side, int turn) const;
    bool HasReinforcementAt(int turn, int col, int row, int slot) const;
    int CountReinforcementOverlaps(int turn, int otherTurn, int side) const;
    void ChangeReinforcementTurn(int from, int to, int side);
    void DeleteReinforcementsOfTurn(int turn, int side);
    // Who set the reinforcement turn: that window already shows it, the other is told.
    enum ReinforcementTurnSetter { kTurnFromPalette = 0, kTurnFromTroopList = 1, kTurnFromElsewhere = 2 };
    void SetReinforcementTurn(int turn, ReinforcementTurnSetter setter = kTurnFromElsewhere);
    void SetPlacementMode(int mode);
    void RebuildReinforcementPlane();

    // ---- Labels and marks ---------------------------------------------------------------------
    void SetLabel(int col, int row, const char* text, bool victoryFlag);
    void DeleteLabel(int col, int row);
    int FindLabel(int col, int row) const;
    int GetCellLabel(int col, int row) const;
    int LabelCount() const;  // highest used slot + 1
    void UpdateTransportTargetMarks();

    // ---- Auto-move route setting (QMRMECDocumentAutoMove.cpp) ----------------------------------
    // Troops are chosen (stage 0), then a route of waypoints is laid inside the first one's
    // movement range (stage 1) and written into every chosen troop, as one undo step.
    enum AutoMoveMark : uint16_t {
        kMarkAutoMoveRange = 0x0004, kMarkAutoMoveRoute = 0x2000,  // selection and route laid
        kMarkStoredLegEnd = 0x4000, kMarkStoredRoute = 0x8000,     // the troop's stored route
    };
    struct AutoMoveWaypoint {
        int column, row;
        int16_t cost;         // move points spent up to here
        int16_t routeLength;  // route hexes before this waypoint's leg
    };
    void BeginAutoMoveSelection();
    void AddAutoMoveTroop(int side, int slot);
    bool IsAutoMoveTroop(int side, int slot) const;
    // Takes a troop about to be deleted, and the troops it carries, out of the selection, so
    // that no route is later written into their emptied slots.
    void DropAutoMoveTroop(int side, int slot, int depth = 0);
    int GetAutoMoveTroopCount() const { return static_cast<int>(autoMoveSelection_.size()); }
    TroopRef GetAutoMoveTroop(int i) const;
    void BuildAutoMoveRange();
    void MarkStoredAutoMoveRoute();
    bool PreviewRoute(int col, int row);  // true when a path was marked
    bool AddWaypoint(int col, int row);   // false when the range does not reach the hex
    void RemoveLastWaypoint();
    void ClearRoutePreview();
    void ApplyAutoMoveRoute(bool toTroop, int a, int b);
    void ClearAutoMoveSelection();
    void ReleaseAutoMoveRange();
    void RecomputeAutoMoveRange(int spent);
    bool IsAutoMoveEditing() const { return autoMoveEditing_; }
    int AutoMoveStage() const { return autoMoveStage_; }
    bool HasAutoMoveRange() const { return autoMoveRange_ != nullptr; }
    const std::vector<AutoMoveWaypoint>& AutoMoveWaypoints() const { return autoMoveWaypoints_; }
    const std::vector<HexPos>& AutoMoveRouteHexes() const { return autoMoveRoute_; }
    void SetCellMark(int col, int row, uint16_t bits);
    void ClearCellMark(int col, int row, uint16_t bits);
    void ClearCellMarks(uint16_t bits);
    // The frame hears of a troop added to the selection (auto-move window, tool window).
    std::function<void()> onAutoMoveTroopAdded;

    // ---- Undo and redo ------------------------------------------------------------------------
    void BeginUndoGroup() { ClearRedo(); ClearUndo(); }
    void PushUndoCell(int col, int row);
    void PushUndoCellAndTroop(int col, int row, int side, int troop);
    void PushUndoTroop(int side, int troop);
    void ClearUndo() { undoList.clear(); }
    void ClearRedo() { redoList.clear(); }
    void ClearUndoLists() { ClearUndo(); ClearRedo(); }
    void Undo();
    void Redo();
    bool CanUndo() const { return !undoList.empty(); }
    bool CanRedo() const { return !redoList.empty(); }
    // An edit that records no undo images (dialogs that change settings or whole tables):
    // the document counts as changed and no stale undo is left behind.
    void MarkChangedWithoutUndo();
    void MarkChanged() { changesSaved = 0; }

    // ---- Derived cell data --------------------------------------------------------------------
    void RebuildTroopIndex();
    void RebuildLabelIndex();
    void UpdateBorderLinks(int col, int row);
    void UpdateAllBorderLinks();
    void RebuildLinearLinks();
    void RebuildRiverLinks();
    bool PrepareMapSave();  // true when it changed a cell
    void CreateRedrawGrid();

    // ---- Whole-table operations ---------------------------------------------------------------
    void RenumberTroops();
    void SwapSides(int a, int b);
    void ResizeMap(int width, int height, int anchor);
    void RepairCarryAndStorage(std::vector<uint32_t>* report);
    void CheckCargo(int side, int slot, std::vector<uint32_t>* report, int depth = 0);
    void RefillTroopSupplies();
    void SetWeaponMode(TroopRecord& troop, int mode) const;

    // ---- Opening, new map, import --------------------------------------------------------------
    void NewMap();
    // False when the file could not be taken (reported; an unknown kind of file too): the
    // document is then exactly as it was.
    bool OpenMapFile(const char* path);
    void BeginImport();
    void EndImport();
    bool ImportLegacyMap(const char* path);  // editor/scenario
    // The same from the file's bytes, read already (the path names the file for its notes).
    // With `mapAndCellsOnly` a scenario gives only its map header and cells (the preview).
    bool ImportLegacyImage(const std::vector<uint8_t>& file, const char* path,
                           bool mapAndCellsOnly = false);  // editor/scenario
    // The import command's whole step: the file is imported into a fresh document first;
    // only a file that imports whole replaces this document (unsaved, without undo). A
    // file of no known kind, or a damaged one, is reported and changes nothing.
    bool ImportLegacyFile(const char* path);  // editor/scenario
    // The map header and cells a legacy file would import as (the open dialog's preview);
    // false for a file of no known kind or one whose map or cells are damaged (a scenario's
    // other sections are not read).
    static bool PreviewLegacyMap(QMRCGameState& master, const char* path, MapHeaderRecord& header,
                                 std::vector<ScenarioCellRecord>& cells);  // editor/scenario
    bool HasScenarioData() const;
    bool LoadBlob(int picture, const char* path);
    bool LoadBlobA(const char* path) { return LoadBlob(0, path); }
    bool LoadBlobB(const char* path) { return LoadBlob(1, path); }

    // ---- Saving ----------------------------------------------------------------------------------
    // The file image of a map (asScenario false), scenario or intermediate file.
    std::vector<uint8_t> BuildFileImage(bool asScenario, bool intermediate);
    // Written to a temporary file that then replaces the old one: on failure (shown) the
    // old file is whole, the file name kept and the document stays unsaved.
    bool SaveScenario(const char* path, bool asScenario);
    bool SaveIntermediate(const char* path);
    bool IsIntermediateFileName() const;
    void NormalizeChangedProductionTypes();

    // ---- Map check -------------------------------------------------------------------------------
    struct MapCheckFinding {
        int16_t kind;
        int32_t subject;
        int32_t value;
    };
    void CheckMap(std::vector<MapCheckFinding>& findings) const;
    std::string FormatMapCheck(const std::vector<MapCheckFinding>& findings) const;
    static const char* SideName(int side);

    // ---- Scenario image ----------------------------------------------------------------------------
    ScenarioHeader scenarioHeader = {};
    MapHeaderRecord mapHeader = {};
    ScenarioCountryRecord sides[kCountries] = {};
    RuleRecord rules = {};
    CivilianRecord civilians = {};
    ProductionTypeRecord sideProductionTypes[kCountries] = {};
    uint8_t productionTypeChanged[kCountries] = {};
    std::vector<uint8_t> pictures[2];

    std::vector<ScenarioCellRecord> planeA;
    std::vector<ExtendedCellRecord> planeB;
    std::vector<ReinforcementCellRecord> planeR;
    std::vector<uint16_t> cellMarks;
    std::vector<MapLabelRecord> labels;
    int troopCounts[kSides] = {};
    std::vector<TroopRecord> troopTables[kSides];

    std::string fileName;
    std::unique_ptr<QMRCHexBitGrid> redrawGrid;
    EditToolState tool;
    std::vector<UndoRecord> undoList;
    std::vector<UndoRecord> redoList;

    // Display settings of the editor's windows.
    uint8_t zoom = 1;
    uint8_t showHexFrame = 0, showTroops = 1, showTerrainLabels = 1, showVictoryLabels = 1;
    uint8_t borderLineMode = 0, showBorderLines = 1, showMines = 1, showUnitIcon = 1;
    uint8_t placementAreaMode = 0;
    int32_t troopListOption = -1;  // the troop list's shown columns, bit n column n
    int32_t penSize = 0;
    int32_t underlayMode = 1;

    uint8_t mapLoaded = 0;
    uint8_t bulkEdit = 0;
    uint8_t troopsChanged = 0;
    uint8_t importDroppedTroops = 0;
    uint8_t changesSaved = 1;

    // What the windows hear of: a building gone from or added to the map (for the build
    // count, left out during a bulk edit), and the troop tables changed.
    std::function<void(int land, int owner, bool added)> onBuildingChanged;
    std::function<void()> onTroopsChanged;
    // The reinforcement turn shown was set (the map, the troop palette and the troop list follow).
    std::function<void(ReinforcementTurnSetter)> onReinforcementTurnSet;

private:
    void ReadSettings();
    void CreateFonts();
    void DeleteFonts();
    void FillSources(ScenarioFileSources& sources, bool asScenario, bool intermediate);
    void ReportBuilding(int land, int owner, bool added);
    void RecheckMine(int col, int row);
    void MarkRedraw(int col, int row);
    void ClearDerivedPlanes();
    void ResetScenarioImage();
    int FirstWarheadProduct() const;
    void RepairCarrierLinks(int side);
    void EnterTroopInIndex(int side, int slot);
    void LeaveTroopIndex(int side, int slot, const TroopRecord& t);

    QMRCGameState& master_;
    // Eight fonts of one face: 22, 18, 16, 16 bold, 14, 14 bold, 12 and 10 pixels high.
    static const int kFontCount = 8;
    HFONT fonts_[kFontCount] = {};
    bool autoMoveEditing_ = false;
    int autoMoveStage_ = 0;
    std::vector<TroopRef> autoMoveSelection_;
    std::vector<HexPos> autoMoveRoute_;
    std::vector<AutoMoveWaypoint> autoMoveWaypoints_;
    std::shared_ptr<QMRMECAutoMoveRange> autoMoveRange_;  // stage 1 only
};
