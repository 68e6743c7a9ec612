// The layers of one hex, bottom to top: terrain, river, road and supply, building marks,
// mines, zones, troop, hex marks, border lines. Hexes outside what the viewer detects (fog of
// war) take the dark variant of every tile.
#include <algorithm>

#include "framework/swDirectDraw.h"
#include "framework/swDirectDrawScreen.h"
#include "framework/swSurface.h"
#include "game/mapview/QMRCMapView.h"
#include "game/mapview/QMRCMapViewBoard.h"
#include "game/pictures/EmptyHexPicture.h"
#include "gamedata/QMRCBoardQueries.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCOnePageLoop.h"

namespace {

const int kTemporaryBridgeKind = 10;
const int kBridgeKind = 20;
const int kFirstBuildingKind = 11;
const int kBridgeBuildingLand = 49;
const int kPillboxLand = 50;

RECT Box(int x, int y, int width, int height) { return RECT{x, y, x + width, y + height}; }

// Terrain groups of the 48-pixel blending: like terrain flows into its neighbour.
int TerrainGroup(int landType) {
    if ((landType >= 1 && landType <= 27) || (landType >= 50 && landType <= 52)) return 1;
    if (landType >= 28 && landType <= 30) return 2;
    return 0;
}

struct MarkCell {
    uint16_t bits;
    int column, row;
};

}  // namespace

void QMRCMapView::Cell(int x, int y, int slot, int cellColumn, int cellRow) {
    const int c = geometry_.cell;
    const std::vector<RECT>& boxes = cellBoxes_[slot];
    const int columns = cellBoxColumns_[slot];
    RECT part = {0, 0, c, c};
    if (!boxes.empty() && cellColumn >= 0 && cellRow >= 0 && cellColumn < columns &&
        static_cast<size_t>(cellRow) * columns + cellColumn < boxes.size()) {
        part = boxes[static_cast<size_t>(cellRow) * columns + cellColumn];
        if (part.right <= part.left) return;  // nothing shows
    }
    if (!gathering_ && CopyCellStraight(x, y, slot, cellColumn, cellRow, part)) return;
    BlitClipped(x + part.left, y + part.top, slot,
                Box(cellColumn * c + part.left, cellRow * c + part.top, part.right - part.left, part.bottom - part.top));
}

void QMRCMapView::ReadRedrawRules() {
    const QMRCBoardQueries& queries = board_.Queries();
    rules_.search = queries.GetRuleOption(RuleSwitchId::Search) != 0;
    rules_.supplyLines = queries.GetRuleOption(RuleSwitchId::SupplyLine) != 0 && settings_.supplyLines;
    rules_.stacking = queries.GetRuleOption(RuleSwitchId::Stacking) != 0;
    rules_.interception = queries.GetRuleOption(RuleSwitchId::Interception) != 0;
    rules_.zones = settings_.zoneDisplayMask != 0 || (rules_.interception && settings_.interceptDisplayMask != 0);
    rules_.viewer = queries.GetViewingCountry();
    rules_.actingCode = rules_.actingIndex = -1;
    rules_.acting = board_.GetActingUnit(rules_.actingCode, rules_.actingIndex);
}

bool QMRCMapView::MayShowTroop(const HexOccupancyRecord& occupancy, uint16_t mark) const {
    if ((mark & 0x00A0) && rules_.acting) return true;  // the acting troop passes through
    const int slots = rules_.stacking ? 6 : 1;
    for (int s = 0; s < slots; ++s)
        if (occupancy.slotSide[s] != 0 || occupancy.pendingSide[s] != 0) return true;
    return false;
}

bool QMRCMapView::IsHexHidden(int column, int row) const { return rules_.search && board_.IsHexHidden(column, row); }

int QMRCMapView::EffectiveLandType(int column, int row) const {
    const MapCellRecord* cell = state_.mapContents.planes.Cell(column, row);
    return cell ? state_.GetEffectiveLandType(*cell) : 0;
}

bool QMRCMapView::TroopAt(int code, int index, const TroopRecord*& troop) const {
    troop = const_cast<QMRCGameState&>(state_).GetTroop(code, index);
    return troop != nullptr;
}

void QMRCMapView::DrawHex(int column, int row, int x, int y) {
    if (!state_.redrawGrid || !state_.redrawGrid->Test(column, row)) return;
    ++drawnHexCount_;
    DrawHexLayers(column, row, x, y);
    // The pictures of neighbouring rows overlap a little at the slanted edges, and the row
    // below lies on top: its two hexes draw their top edge again unless they draw anyway.
    const int c = geometry_.cell;
    const int below = row + 1;
    const int left = (row & 1) ? column : column - 1;
    for (int n = left; n <= left + 1; ++n) {
        if (state_.mapContents.planes.IsOnMap(n, below) && state_.redrawGrid->Test(n, below)) continue;
        const POINT p = geometry_.HexToPoint(n, below);
        if (p.y >= geometry_.clientHeight || p.x >= geometry_.clientWidth || p.x + c <= 0) continue;
        const RECT saved = clip_;
        clip_ = RECT{std::max<LONG>(p.x, clip_.left), std::max<LONG>(p.y, clip_.top),
                     std::min<LONG>(p.x + c, clip_.right), std::min<LONG>(p.y + c / 4, clip_.bottom)};
        DrawHexLayers(n, below, p.x, p.y);
        clip_ = saved;
    }
}

HEXFRONT_ONE_PAGE_LOOP(4096) void QMRCMapView::DrawHexLayers(int column, int row, int x, int y) {
    if (!state_.mapContents.planes.IsOnMap(column, row)) {
        Cell(x, y, kSlotEffects, EmptyHexPicture::kSheetColumn, EmptyHexPicture::kSheetRow);
        return;
    }
    const QMRCMapPlanes& planes = state_.mapContents.planes;
    const MapCellRecord& cell = *planes.Cell(column, row);
    const HexOccupancyRecord& occupancy = *planes.Occupancy(column, row);
    const std::vector<BuildingRecord>& buildings = state_.mapContents.buildings;
    const BuildingRecord* building =
        occupancy.building > 0 && occupancy.building <= buildings.size() ? &buildings[occupancy.building - 1] : nullptr;
    const LandRecord* land = state_.FindLand(cell.landType);
    const uint16_t mark = planes.MarkAt(column, row);
    const bool hidden = IsHexHidden(column, row);
    // Most hexes show only their terrain: each other layer is called only where it may draw,
    // as a call costs about as much as the test under the emulator.
    const bool river = cell.HasRiver(), roads = cell.roadLinks != 0 || rules_.supplyLines;
    const bool mines = cell.mineKind == 1 || cell.mineKind == 2, zones = rules_.zones || mark;
    const bool troop = MayShowTroop(occupancy, mark), borders = settings_.borderLines && occupancy.territoryBorder;
    // A hex of one plain terrain picture (no blending, which only the 48-pixel size has, no
    // coast, no bridge) is one copy, which flattening would not save: it is drawn straight,
    // without gathering its copies or the terrain layer's tests (a full redraw at 16 pixels
    // draws about 4,000 hexes, most of them such).
    const bool lone = !river && !roads && !building && !mines && !zones && !troop && !borders && !overlay_ &&
                      geometry_.cell != 48 && !occupancy.coastMask && (!land || land->kind != kTemporaryBridgeKind);
    if (lone) {
        DrawPlainTerrain(cell, x, y, hidden);
        return;
    }
    const HexFacts hex{column, row, x, y, cell, occupancy, building, land, mark, hidden};
    if (!lone) BeginHexCopies(x, y);
    DrawTerrainLayer(hex);
    if (river) DrawRiverPiece(x, y, cell.river, hex.hidden);
    if (roads) DrawRoadAndSupplyLayer(hex);
    if (hex.building) DrawBuildingMarks(hex);
    if (mines) DrawMineLayer(hex);
    if (zones) DrawZoneLayer(hex);
    if (overlay_) overlay_->DrawBelowTroops(*this, column, row, x, y);
    if (troop) DrawTroopLayer(hex);
    if (hex.mark) DrawMarkLayer(hex);
    if (overlay_) overlay_->DrawBelowBorders(*this, column, row, x, y);
    if (borders) DrawBorderLayer(hex);
    if (overlay_) overlay_->DrawAbove(*this, column, row, x, y);
    EndHexCopies();
}

void QMRCMapView::DrawTerrainLayer(const HexFacts& hex) {
    const QMRCMapPlanes& planes = state_.mapContents.planes;
    const MapCellRecord& cell = hex.cell;
    const int column = hex.column, row = hex.row, x = hex.x, y = hex.y;
    const bool hidden = hex.hidden;
    const int c = geometry_.cell;
    const int frameRow = settings_.hexFrame ? 1 : 0;
    const LandRecord* land = hex.land;
    const int kind = land ? land->kind : 0;
    const BuildingRecord* building = hex.building;
    const int image = std::max<int>(0, cell.image);

    if (kind == kTemporaryBridgeKind) {
        // The ground and river the bridge was laid over, kept by its change marker; the
        // bridge piece's shape is the cell's image number.
        if (const ChangeMarkerRecord* marker = ChangeMarkerAt(column, row)) {
            Cell(x, y, hidden ? kSlotTerrainDark : kSlotTerrain, marker->formerImage, frameRow);
            if (marker->formerRiver & MapCellRecord::kRiverSides)
                DrawRiverPiece(x, y, marker->formerRiver, hidden);
        } else {
            // Without its marker (a map that holds the bridge's land type itself) the land's
            // own picture lies under it, not whatever the picture held there before.
            Cell(x, y, hidden ? kSlotTerrainDark : kSlotTerrain, land ? std::max<int>(0, land->image) : 0, frameRow);
        }
        Cell(x, y, hidden ? kSlotTemporaryBridgeDark : kSlotTemporaryBridge, image, frameRow);
    } else if (kind == kBridgeKind && building) {
        const int owner = std::min<int>(building->owner, 8);
        const int second = building->destroyed == 1 ? 9 : 0;
        const LandRecord* deck = state_.FindLand(kBridgeBuildingLand);
        const int under = settings_.landAsBuilt ? image : deck ? deck->image : 0;
        Cell(x, y, hidden ? kSlotBuildingsDark : kSlotBuildings, under, owner + second);
        const BridgeTile tile = BridgeTileAt(column, row, hidden);
        Cell(x, y, tile.slot, tile.column, tile.row);
    } else if (building && kind >= kFirstBuildingKind) {
        const int owner = std::min<int>(building->owner, 8);
        Cell(x, y, hidden ? kSlotBuildingsDark : kSlotBuildings, image, owner + (building->destroyed == 1 ? 9 : 0));
    } else {
        DrawPlainTerrain(cell, x, y, hidden);
    }

    if (c == 48 && !settings_.landAsBuilt) {
        const int group = TerrainGroup(state_.GetEffectiveLandType(cell));
        if (group != 0) {
            for (int d = 0; d < 6; ++d) {
                HexPos n;
                planes.GetHexNeighbor(n, column, row, d);
                if (n.column < 0) continue;
                const MapCellRecord& other = *planes.Cell(n.column, n.row);
                if (TerrainGroup(state_.GetEffectiveLandType(other)) != group) continue;
                Cell(x, y, hidden ? kSlotBlendDark : kSlotBlend, std::max<int>(0, other.image), 6 * frameRow + d);
            }
        }
    }
    if (const uint8_t coast = hex.occupancy.coastMask)
        for (int d = 0; d < 6; ++d)
            if (coast & (1 << d)) Cell(x, y, hidden ? kSlotCoastDark : kSlotCoast, d, frameRow);
}

// The tile of the cell's image number, whatever its land type: the map holds the picture of
// every hex, land type 0 (no land) included.
void QMRCMapView::DrawPlainTerrain(const MapCellRecord& cell, int x, int y, bool hidden) {
    Cell(x, y, hidden ? kSlotTerrainDark : kSlotTerrain, std::max<int>(0, cell.image), settings_.hexFrame ? 1 : 0);
}

// The river sheet's rows: river, deep river, frozen river; four rows lower with the hex
// frame, eight more in the dark.
void QMRCMapView::DrawRiverPiece(int x, int y, unsigned river, bool hidden) {
    const int riverKind = static_cast<int>(river >> MapCellRecord::kRiverKindShift) & 0x3FF;
    const int shift = riverKind == 1 ? 1 : riverKind == 2 ? 2 : 0;
    Cell(x, y, kSlotRoads, static_cast<int>(river & MapCellRecord::kRiverSides),
         1 + shift + (settings_.hexFrame ? 4 : 0) + (hidden ? 8 : 0));
}

QMRCMapView::BridgeTile QMRCMapView::BridgeTileAt(int column, int row, bool hidden) const {
    const QMRCMapPlanes& planes = state_.mapContents.planes;
    const HexOccupancyRecord& occupancy = *planes.Occupancy(column, row);
    const BuildingRecord& building = state_.mapContents.buildings[occupancy.building - 1];
    const int owner = std::min<int>(building.owner, 8);
    const int second = building.destroyed == 1 ? 9 : 0;
    const int image = std::max<int>(0, planes.Cell(column, row)->image);
    const int bridgeColumn = building.directionOrReload != 0 ? building.directionOrReload - 1
                             : settings_.landAsBuilt       ? 0
                                                           : image - state_.specialLands.bridgeImage;
    return BridgeTile{hidden ? kSlotBridgesDark : kSlotBridges, std::max(0, bridgeColumn), owner + second};
}

const BuildingRecord* QMRCMapView::BridgeBuildingAt(int column, int row) const {
    const HexOccupancyRecord* occupancy = state_.mapContents.planes.Occupancy(column, row);
    const MapCellRecord* cell = state_.mapContents.planes.Cell(column, row);
    if (!occupancy || !cell || occupancy->building == 0 || occupancy->building > state_.mapContents.buildings.size())
        return nullptr;
    const LandRecord* land = state_.FindLand(cell->landType);
    return land && land->kind == kBridgeKind ? &state_.mapContents.buildings[occupancy->building - 1] : nullptr;
}

const ChangeMarkerRecord* QMRCMapView::ChangeMarkerAt(int column, int row) const {
    for (const ChangeMarkerRecord& marker : state_.mapContents.changeMarkers)
        if (marker.column == column && marker.row == row) return &marker;
    return nullptr;
}

void QMRCMapView::DrawRoadAndSupplyLayer(const HexFacts& hex) {
    const QMRCMapPlanes& planes = state_.mapContents.planes;
    const MapCellRecord& cell = hex.cell;
    const HexOccupancyRecord& occupancy = hex.occupancy;
    const int column = hex.column, row = hex.row, x = hex.x, y = hex.y;
    const bool hidden = hex.hidden;
    const bool roadLand = state_.GetEffectiveLandType(cell) == state_.specialLands.road;
    if (cell.roadLinks != 0 && occupancy.building == 0 && (!roadLand || settings_.landAsBuilt))
        Cell(x, y, kSlotRoads, cell.roadLinks & 0x3F, (settings_.hexFrame ? 4 : 0) + (hidden ? 8 : 0));
    if (!rules_.supplyLines) return;
    const int c = geometry_.cell;
    if (occupancy.supplyLinks != 0 && occupancy.building == 0) {
        Cell(x, y, kSlotSupplyLines, occupancy.supplyLinks & 0x3F, 0);
        if (state_.GetEffectiveLandType(cell) == kPillboxLand) {
            const int sx = c == 48 ? 0 : c == 32 ? 48 : 80;
            const int signRow = (nightTiles_ ? 4 : 0) + (hidden ? 2 : 0) + (settings_.hexFrame ? 1 : 0);
            BlitClipped(x, y, kSlotPillbox, Box(sx, signRow * c, c, c));
        }
    }
    auto ringBuilding = [&](int col, int r) {
        const HexOccupancyRecord* o = planes.Occupancy(col, r);
        if (!o || o->building == 0 || o->building > state_.mapContents.buildings.size()) return false;
        return (state_.mapContents.buildings[o->building - 1].flags & 0x02) != 0;
    };
    if (ringBuilding(column, row)) return;
    for (int d = 0; d < 6; ++d) {
        HexPos n;
        planes.GetHexNeighbor(n, column, row, d);
        if (n.column >= 0 && ringBuilding(n.column, n.row)) Cell(x, y, kSlotSupplyRings, d, 0);
    }
}

void QMRCMapView::DrawBuildingMarks(const HexFacts& hex) {
    const BuildingRecord& building = *hex.building;
    const int x = hex.x, y = hex.y;
    const bool hidden = hex.hidden;
    const int c = geometry_.cell;
    const bool large = c == 48;
    const int markX = x + (large ? 19 : 12), markY = y + 2;
    const int top = large ? 10 : 0, height = large ? 12 : 10;
    if (c >= 32 && !hidden && building.CountStoredTroops() > 0)
        BlitClipped(markX, markY, kSlotDigits, Box(100, top, 10, height));
    if (building.destroyed == 1) Cell(x, y, kSlotEffects, 5, 0);
    if (c >= 32 && !hidden && building.missileStock != 0) {
        const int n = std::min<int>(building.missileStock, 10);
        BlitClipped(markX, markY, kSlotDigits, Box(10 * n - 10, top, 10, height));
    }
}

void QMRCMapView::DrawMineLayer(const HexFacts& hex) {
    const MapCellRecord& cell = hex.cell;
    const int viewer = rules_.viewer;
    if (viewer >= 0 && viewer < 8 && (cell.mineKnownBy & (1 << viewer)))
        Cell(hex.x, hex.y, kSlotMines, cell.mineKind - 1, 0);
}

void QMRCMapView::DrawMarkLayer(const HexFacts& hex) {
    const uint16_t mark = hex.mark;
    const int x = hex.x, y = hex.y;
    if (mark & 0x0001)
        Cell(x, y, kSlotEffects, 0, 0);
    else if (mark & 0x0008)
        Cell(x, y, kSlotEffects, 1, 0);
    else if (mark & 0x0002)
        Cell(x, y, kSlotEffects, 6, 0);
    static const MarkCell cells[] = {{0x0004, 2, 0}, {0x0040, 4, 0}, {0x0400, 1, 3}, {0x0800, 0, 3},
                                     {0x8000, 9, 0}, {0x4000, 9, 1}, {0x2000, 8, 0}};
    for (const MarkCell& m : cells)
        if (mark & m.bits) Cell(x, y, kSlotEffects, m.column, m.row);
}

void QMRCMapView::DrawBorderLayer(const HexFacts& hex) {
    const MapCellRecord& cell = hex.cell;
    const uint8_t border = hex.occupancy.territoryBorder;
    const int owner = cell.territory;
    if (owner < 1 || owner > 9) return;
    for (int d = 0; d < 6; ++d)
        if (border & (1 << d)) Cell(hex.x, hex.y, kSlotBorders, d, 4 * (owner - 1) + cell.GetBorderKind(d));
}
