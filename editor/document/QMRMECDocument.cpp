#include "editor/document/QMRMECDocument.h"

#include <algorithm>
#include <cstring>

#include "editor/document/EditorText.h"
#include "framework/swFile.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/TroopExperience.h"

namespace {
// Terrain rows the movement cost reads for a temporary bridge and for the river kinds.
const int kTemporaryBridgeRow = 53;
const int kRiverRows[3] = {14, 15, 26};
}  // namespace

QMRMECDocument::QMRMECDocument(QMRCGameState& master)
    : planeA(kCells), planeB(kCells), planeR(kCells), cellMarks(kCells), labels(kLabelSlots),
      master_(master) {
    for (auto& table : troopTables) table.assign(kTroopSlots, TroopRecord{});
    tool.weaponId = master_.IsSimpleMode() ? 3 : 2;
    CreateFonts();
    ReadSettings();
}

QMRMECDocument::~QMRMECDocument() { DeleteFonts(); }

// ---- Geometry ---------------------------------------------------------------------------------

bool QMRMECDocument::Neighbor(int col, int row, int d, HexPos& out) const {
    GetHexNeighbor(out, col, row, d, Width(), Height());
    return out.column >= 0;
}

const LandRecord* QMRMECDocument::Land(int landIndex) const { return master_.FindLand(landIndex); }

int QMRMECDocument::LandKind(int landIndex) const {
    const LandRecord* land = Land(landIndex);
    return land ? land->kind : -1;
}

int QMRMECDocument::CellLandKind(int col, int row) const {
    const ScenarioCellRecord* cell = CellA(col, row);
    return cell ? LandKind(cell->land) : -1;
}

void QMRMECDocument::GetMapPixelSize(int& width, int& height) const {
    width = Width() * 32 + 16;
    height = Height() * 24 + 8;
}

void QMRMECDocument::MarkRedraw(int col, int row) {
    if (redrawGrid && IsInside(col, row)) redrawGrid->Set(col, row);
}

void QMRMECDocument::CreateRedrawGrid() {
    redrawGrid.reset(new QMRCHexBitGrid(std::max(1, Width()), std::max(1, Height())));
    redrawGrid->SetAll();
}

// ---- Master data ------------------------------------------------------------------------------

const WeaponRecord* QMRMECDocument::Weapon(int id) const { return master_.FindWeapon(id); }

int QMRMECDocument::GetMoveCost(int col, int row, int moveType) const {
    const ScenarioCellRecord* cell = CellA(col, row);
    if (!cell || moveType < 0 || moveType >= MoveTypeCount) return 0;
    auto cost = [&](int landIndex) {
        const LandRecord* land = Land(landIndex);
        return land ? land->moveCost[moveType] : 0;
    };
    int c = cost(cell->land);
    if (cell->temporaryBridge)
        c = cost(kTemporaryBridgeRow);
    else if (cell->river & 0x3F)
        c = cost(kRiverRows[std::min(2, cell->river >> 6)]);
    int r = 0;
    if (cell->roadLinks && LandKind(cell->land) <= LandKindTemporaryBridge && master_.GetSpecialLands().road >= 0)
        r = cost(master_.GetSpecialLands().road);
    return r != 0 && (c == 0 || r < c) ? r : c;
}

int QMRMECDocument::GetTroopLimit(int side) const {
    return side >= 0 && side < kCountries ? sides[side].troopLimit : 200;
}

bool QMRMECDocument::IsAllied(int a, int b) const {
    if (a == b) return true;
    if (a < 0 || b < 0 || a > kCivilians || b > kCivilians) return false;
    if (a == kCivilians) return (civilians.allianceMask >> b) & 1;
    if (b == kCivilians) return (civilians.allianceMask >> a) & 1;
    return (sides[a].allianceMask >> b) & 1;
}

bool QMRMECDocument::HasPact(int a, int b) const {
    if (a < 0 || b < 0 || a >= kCountries || b >= kCountries) return false;
    return (sides[a].pactMask >> b) & 1;
}

bool QMRMECDocument::IsUserSide(int side) const {
    return side >= 0 && side < kCountries && sides[side].player == 1;
}

bool QMRMECDocument::IsUserSideOrAllied(int side) const {
    if (IsUserSide(side)) return true;
    for (int i = 0; i < kCountries; ++i)
        if (IsUserSide(i) && IsAllied(side, i)) return true;
    return false;
}

int QMRMECDocument::CountParticipatingSides() const {
    int n = 0;
    for (int s = 0; s < kCountries; ++s) n += TakesPart(s);
    return n;
}

ProductionTypeRecord QMRMECDocument::GetProductionType(int index) const {
    ProductionTypeRecord empty;
    std::memset(&empty, 0, sizeof empty);
    if (index < 0) return empty;
    if (index < kUserTypeBase)
        return index < static_cast<int>(master_.productionTypes.size()) ? master_.productionTypes[index] : empty;
    int user = index - kUserTypeBase;
    return user < static_cast<int>(master_.userProductionTypes.size()) ? master_.userProductionTypes[user] : empty;
}

void QMRMECDocument::CollectObjectiveHexes(std::vector<HexPos>& out) const {
    const int count = LabelCount();
    for (int i = 0; i < count; ++i)
        if (labels[i].text[0] && labels[i].objective) out.push_back({labels[i].column, labels[i].row});
    for (int side = 0; side < kSides; ++side)
        for (int slot = 0; slot < troopCounts[side]; ++slot) {
            const TroopRecord& t = troopTables[side][slot];
            if (!t.IsEmpty() && (t.condition & 0x07)) out.push_back({t.column, t.row});
        }
}

int QMRMECDocument::GetTroopExperienceRankAt(int side, int slot) const {
    const TroopRecord* t = Troop(side, slot);
    return t ? GetExperienceRank(t->experience) : 0;
}

// ---- New map, import reset --------------------------------------------------------------------

void QMRMECDocument::ClearDerivedPlanes() {
    std::fill(planeB.begin(), planeB.end(), ExtendedCellRecord{});
    std::fill(cellMarks.begin(), cellMarks.end(), 0);
    // A route being laid belongs to the map that goes.
    autoMoveRange_.reset();
    autoMoveSelection_.clear();
    autoMoveRoute_.clear();
    autoMoveWaypoints_.clear();
    autoMoveEditing_ = false;
    autoMoveStage_ = 0;
}

void QMRMECDocument::ResetScenarioImage() {
    std::memset(&scenarioHeader, 0, sizeof scenarioHeader);
    for (auto& p : pictures) p.clear();
    std::memset(&mapHeader, 0, sizeof mapHeader);
    std::memcpy(mapHeader.magic, ScenarioFile::kMagics[ScenarioFile::kCurrentVersion - 1], 16);
    std::memset(sides, 0, sizeof sides);
    std::fill(planeA.begin(), planeA.end(), ScenarioCellRecord{});
    ClearDerivedPlanes();
    std::fill(labels.begin(), labels.end(), MapLabelRecord{});
    for (int s = 0; s < kSides; ++s) {
        troopCounts[s] = 0;
        std::fill(troopTables[s].begin(), troopTables[s].end(), TroopRecord{});
    }
    ClearUndoLists();
}

void QMRMECDocument::NewMap() {
    ResetScenarioImage();
    mapHeader.width = 64;
    mapHeader.height = 64;
    mapHeader.difficulty = 0;
    mapHeader.turnLimit = 99;
    mapHeader.buildingIncome = 1;
    std::strcpy(mapHeader.mapName, "新規マップ");
    rules = master_.GetRuleSet(0).rules;
    const ProductionTypeRecord firstType = GetProductionType(0);
    for (int s = 0; s < kCountries; ++s) {
        ScenarioCountryRecord& side = sides[s];
        std::strncpy(side.name, SideName(s), sizeof side.name - 1);
        side.troopLimit = 99;
        side.productionLimit = 99;
        side.funds = 999999;
        side.fundsCap = 999999;
        sideProductionTypes[s] = firstType;
        productionTypeChanged[s] = 0;
    }
    std::memset(&civilians, 0, sizeof civilians);
    const SpecialLandTypes& special = master_.GetSpecialLands();
    const LandRecord* sea = Land(special.sea);
    for (int i = 0; i < 64 * 64; ++i) {
        planeA[i].land = static_cast<uint8_t>(special.sea);
        planeA[i].image = sea ? sea->image : 0;
    }
    std::fill(planeR.begin(), planeR.end(), ReinforcementCellRecord{});
    CreateRedrawGrid();
    fileName.clear();
    UpdateTransportTargetMarks();
    mapLoaded = 1;
}

void QMRMECDocument::BeginImport() {
    ResetScenarioImage();  // width and height stay 0 until the importer sets them
    rules = master_.GetRuleSet(1).rules;
    redrawGrid.reset();
    importDroppedTroops = 0;
}

void QMRMECDocument::EndImport() {
    if (Width() < 1 || Height() < 1) {
        // Nothing usable came in: the document becomes a new map rather than an empty one.
        const uint8_t dropped = importDroppedTroops;
        NewMap();
        importDroppedTroops = dropped;
        return;
    }
    const size_t anthems = master_.GetAnthemNames().size();
    int next = 0;
    for (int s = 0; s < kCountries; ++s) {
        ScenarioCountryRecord& side = sides[s];
        if (!side.player) continue;
        if (anthems == 0 || static_cast<size_t>(next) >= anthems) next = 0;
        side.anthem = static_cast<uint8_t>(next++);
        const bool builtIn = side.productionType < kUserTypeBase;
        if ((builtIn && GetProductionType(side.productionType).name[0] == '\0') ||
            (master_.IsSimpleMode() && !builtIn))
            side.productionType = 0;
    }
    if (master_.IsSimpleMode()) rules = master_.GetRuleSet(0).rules;
    for (int row = 0; row < Height(); ++row)
        for (int col = 0; col < Width(); ++col) {
            ScenarioCellRecord& cell = *CellA(col, row);
            const LandRecord* land = Land(cell.land);
            if (land && land->kind < LandKindStructure) cell.image = land->image;
        }
    if (master_.IsSimpleMode())
        for (auto& label : labels) label.objective = 0;
    ClearDerivedPlanes();
    RebuildLabelIndex();
    RebuildTroopIndex();
    UpdateAllBorderLinks();
    CreateRedrawGrid();
    mapLoaded = 1;
}

bool QMRMECDocument::HasScenarioData() const {
    if (scenarioHeader.endingShown || scenarioHeader.briefingDisplay || scenarioHeader.orderDisplay) return true;
    auto filled = [](const char* text, size_t size) {
        std::string s(text, strnlen(text, size)), trimmed;
        TrimTrailingBlanks(trimmed, s.c_str());
        return !trimmed.empty();
    };
    return filled(scenarioHeader.conditions, sizeof scenarioHeader.conditions) ||
           filled(scenarioHeader.participants, sizeof scenarioHeader.participants);
}

bool QMRMECDocument::LoadBlob(int picture, const char* path) {
    std::vector<uint8_t>& buffer = pictures[picture & 1];
    buffer.clear();
    // A picture that cannot be read is simply absent; the file itself is never trusted
    // beyond its length.
    const bool read = TryReadWholeFile(path, buffer);
    if (!read) buffer.clear();
    MarkChanged();  // no cell or troop moved: the last step still undoes
    return read;
}

void QMRMECDocument::MarkChangedWithoutUndo() {
    ClearUndoLists();
    MarkChanged();
}

const char* QMRMECDocument::SideName(int side) {
    static const char* const kNames[kSides] = {"BLUE", "RED", "GREEN", "YELLOW", "PURPLE",
                                               "CYAN", "ORANGE", "MAGENTA", "民間人"};
    return side >= 0 && side < kSides ? kNames[side] : "";
}
