#include "editor/mapview/QMRMECMapImage.h"

#include <algorithm>
#include <cstring>

#include "editor/document/QMRMECDocument.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCGameState.h"

namespace {
const int kTemporaryBridgeLand = 53;
const int kRiverGroundImage = 1;  // the base picture the exported map draws river terrains on
// The view draws a mine for the sides that know of it; the author sees every mine (the board's
// viewer is country 0), and the editor marks which sides know of it itself.
const uint8_t kMineSeenByViewer = 0x01;

// The document's mark bits the view draws itself: the auto-move route points, route end and
// selection are the same bits. The stroke preview, the picked troop and the flash are the
// editor's hex marks, and the auto-move range is the game's movement-range tint; the map
// window draws those (the game's bits of those values mean other things).
const uint16_t kDocRouteBits = 0xE000;

// The transport targets: bit 4 + side of the document's mark word, bit side of the hex's.
const int kDocTransportShift = 4;
const uint16_t kTransportSides = 0x01FF;

uint16_t ViewMarks(uint16_t marks) { return marks & kDocRouteBits; }
}  // namespace

int QMRMECMapBoard::AuthorBoard::GetRuleOption(RuleSwitchId id) const { return doc_.RuleOn(id) ? 1 : 0; }
const QMRCBoardQueries& QMRMECMapBoard::AuthorBoard::Base() const { return doc_.Master().Board(); }

QMRMECMapImage::QMRMECMapImage(QMRMECDocument& document, QMRCGameState& master) : doc_(document), master_(master) {}

void QMRMECMapImage::Reset() {
    width_ = std::max(1, doc_.Width());
    height_ = std::max(1, doc_.Height());
    QMRCMapContents& map = master_.mapContents;
    map.planes.SetMapSize(width_, height_);
    map.planes.ClearAll();
    map.buildings.clear();
    map.pillboxes.clear();
    map.changeMarkers.clear();
    buildingOfHex_.assign(static_cast<size_t>(width_) * height_, -1);
    master_.CreateMapLayers();
    UpdateShownCountries();
    CopyTroopsAndLabels();
    Update(true);
}

void QMRMECMapImage::CopyTroopsAndLabels() {
    QMRCMapContents& map = master_.mapContents;
    for (int side = 0; side < QMRMECDocument::kSides; ++side) {
        const std::vector<TroopRecord>& table = doc_.troopTables[side];
        for (int i = 0; i < QMRCTroopTables::kSlots; ++i) {
            TroopRecord* t = map.troops.GetTroop(side, i);
            if (!t) break;
            if (i < static_cast<int>(table.size()))
                *t = table[i];
            else
                std::memset(t, 0, sizeof *t);
        }
    }
    for (int slot = 0; slot < static_cast<int>(doc_.labels.size()); ++slot)
        if (MapLabelRecord* label = map.planes.GetMapLabel(slot)) *label = doc_.labels[slot];
}

bool QMRMECMapImage::UpdateShownCountries() {
    bool changed = false;
    for (int side = 0; side < QMRMECDocument::kCountries; ++side) {
        const bool shown = doc_.sides[side].player != 0 || doc_.GetUsedTroopCount(side) > 0;
        CountryRecord& country = master_.GetCountry(side);
        const uint8_t player = shown ? 1 : 0;
        if (country.player != player || country.inGame != player) changed = true;
        country.player = player;
        country.inGame = player;
    }
    return changed;
}

bool QMRMECMapImage::Update(bool all) {
    if (doc_.Width() != width_ || doc_.Height() != height_ || !master_.redrawGrid) {
        Reset();
        return true;
    }
    QMRCGameOptions& options = master_.options;
    options.showUnitIcon = doc_.showUnitIcon != 0;
    options.mapOnLabel = doc_.showTerrainLabels != 0;
    options.mapOnWinLabel = doc_.showVictoryLabels != 0;
    options.mapOnTroopNum = true;
    bool any = false;
    QMRCHexBitGrid* changed = doc_.redrawGrid.get();
    for (int row = 0; row < height_; ++row)
        for (int col = 0; col < width_; ++col) {
            if (!all && changed && !changed->Test(col, row)) continue;
            if (!all && !changed) continue;
            TakeHex(col, row);
            master_.redrawGrid->Set(col, row);
            if (changed) changed->Clear(col, row);
            if (!all && hexTaken) hexTaken(col, row);
            any = true;
        }
    return any;
}

void QMRMECMapImage::SetBridgeMarker(int col, int row, bool bridge, int groundImage, int river) {
    std::vector<ChangeMarkerRecord>& markers = master_.mapContents.changeMarkers;
    auto at = std::find_if(markers.begin(), markers.end(),
                           [&](const ChangeMarkerRecord& m) { return m.column == col && m.row == row; });
    if (!bridge) {
        if (at != markers.end()) markers.erase(at);
        return;
    }
    if (at == markers.end()) at = markers.insert(markers.end(), ChangeMarkerRecord{});
    at->column = col;
    at->row = row;
    at->formerLandType = doc_.CellA(col, row)->land;
    at->formerImage = static_cast<uint8_t>(std::max(0, groundImage));
    at->formerRiver = static_cast<uint8_t>(river);
}

int QMRMECMapImage::BuildingEntry(int col, int row) {
    int& entry = buildingOfHex_[static_cast<size_t>(row) * width_ + col];
    if (entry < 0) {
        entry = static_cast<int>(master_.mapContents.buildings.size());
        master_.mapContents.buildings.push_back(BuildingRecord{});
    }
    return entry;
}

void QMRMECMapImage::TakeHex(int col, int row) {
    const ScenarioCellRecord& s = *doc_.CellA(col, row);
    const ExtendedCellRecord& e = doc_.planeB[doc_.CellIndex(col, row)];
    QMRCMapPlanes& planes = master_.mapContents.planes;
    MapCellRecord& cell = *planes.Cell(col, row);
    HexOccupancyRecord& hex = *planes.Occupancy(col, row);
    std::memset(&cell, 0, sizeof cell);
    std::memset(&hex, 0, sizeof hex);

    cell.landType = s.land;
    cell.roadLinks = s.roadLinks;
    const int kind = doc_.LandKind(s.land);
    // The exported picture lays roads on open land only: none on a pillbox or a structure.
    if (drawingExport && (kind == LandKindPillbox || kind == LandKindStructure)) cell.roadLinks = 0;
    cell.image = static_cast<int16_t>(s.image);
    cell.river = s.river;
    if (drawingExport && (kind == LandKindRiver || kind == LandKindDeepRiver || kind == LandKindFrozenRiver))
        cell.image = kRiverGroundImage;
    // A temporary bridge is shown as the game shows a laid one: the ground and the river it
    // spans, kept by its change marker, under the bridge piece.
    SetBridgeMarker(col, row, s.temporaryBridge > 0, cell.image, s.river);
    if (s.temporaryBridge > 0) {
        cell.landType = kTemporaryBridgeLand;
        cell.image = static_cast<int16_t>(s.temporaryBridge - 1);
        cell.river = 0;
    }
    if (doc_.showBorderLines && s.borderOwner >= 1 && s.borderOwner <= 9) {
        cell.territory = s.borderOwner;
        std::memcpy(cell.borders, s.borderKinds, sizeof cell.borders);
        hex.territoryBorder = e.borderEdges;
    }
    if (doc_.showMines && (s.mineKind == 1 || s.mineKind == 2)) {
        cell.mineKind = s.mineKind;
        cell.mineCount = s.mineCount;
        cell.mineKnownBy = kMineSeenByViewer;
    }
    if (kind >= LandKindCapital) {
        const int entry = BuildingEntry(col, row);
        BuildingRecord& b = master_.mapContents.buildings[entry];
        b = BuildingRecord{};
        b.landType = s.land;
        b.owner = static_cast<uint8_t>(s.owner <= 9 ? s.owner : 0);
        b.column = col;
        b.row = row;
        b.destroyed = s.destroyed == 1 && !drawingExport ? 1 : 0;
        b.weapon = s.product;
        b.missileStock = s.product && !drawingExport ? s.attribute2 : 0;  // the export shows no stock
        b.directionOrReload = kind == LandKindBridge ? s.attribute1 : 0;
        // The view marks a building that holds troops; which ones it holds is the editor's.
        if (doc_.showTroops && e.storedTroops == 1) b.storage[0].side = 1;
        hex.building = static_cast<uint16_t>(entry + 1);
    }
    if ((kind == LandKindSea || kind == LandKindShallows) && !drawingExport) {
        for (int d = 0; d < kHexDirections; ++d) {
            HexPos n;
            if (!doc_.Neighbor(col, row, d, n)) continue;
            const int other = std::min(doc_.CellLandKind(n.column, n.row), static_cast<int>(LandKindStructure));
            if (other != LandKindSea && other != LandKindShallows && other != -1)
                hex.coastMask = static_cast<uint8_t>(hex.coastMask | (1 << d));
        }
    }
    hex.label = e.label;
    if (e.label > 0 && e.label <= doc_.labels.size())
        if (MapLabelRecord* label = planes.GetMapLabel(e.label - 1)) *label = doc_.labels[e.label - 1];

    if (doc_.showTroops) {
        const bool reinforcements = doc_.tool.placementMode == kPlaceReinforcement && !doc_.planeR.empty();
        for (int slot = 0; slot < 6; ++slot) {
            int sidePlusOne, index;
            if (reinforcements) {
                const ReinforcementCellRecord& r = doc_.planeR[doc_.CellIndex(col, row)];
                sidePlusOne = r.slotSide[slot], index = r.slotTroop[slot];
            } else {
                sidePlusOne = e.slotSide[slot], index = e.slotTroop[slot];
            }
            const TroopRecord* troop = sidePlusOne ? doc_.Troop(sidePlusOne - 1, index) : nullptr;
            if (!troop) continue;
            hex.slotSide[slot] = static_cast<uint16_t>(sidePlusOne);
            hex.slotIndex[slot] = static_cast<uint16_t>(index);
            if (TroopRecord* shown = master_.mapContents.troops.GetTroop(sidePlusOne - 1, index)) *shown = *troop;
        }
    }
    if (static_cast<size_t>(doc_.CellIndex(col, row)) < doc_.cellMarks.size()) {
        const uint16_t marks = doc_.cellMarks[doc_.CellIndex(col, row)];
        *planes.Mark(col, row) = ViewMarks(marks);
        hex.transportGoalOf = static_cast<uint16_t>((marks >> kDocTransportShift) & kTransportSides);
    }
}
