// The parts of a movement range that read the game: start values, passability, mines,
// destinations and the map view's marks.
#include "game/rules/movement/QMRCMoveRange.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "game/rules/movement/QMRCMoveRangeBuffers.h"
#include "game/rules/search/QMRCPaintSearches.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "gamedata/MapCellRecord.h"
#include "gamedata/TroopRecord.h"

using namespace rules;

namespace {
const int kInfantryMoveGroup = 3;
}  // namespace

QMRCMoveRange::QMRCMoveRange(const QMRCRulesContext& game)
    : game_(game), width_(MapWidth(game)), height_(MapHeight(game)), buffers_(Buffers::Take()) {}

void QMRCMoveRange::Reset() {
    country = 0;
    troopIndex = -1;
    movePoints = 0;
    moveType = 0;
    waterMode = 0;
    carriedByClass = 0;
    detectionLimit = 0;
    layer = 0;
    targetClass = 0;
    startColumn = 0;
    startRow = 0;
    markTroops = 0;
    skipTargetOccupant = 1;
    safePass = 0;
    minesBlock = 0;
    targetColumn = -1;
    targetRow = -1;
    permissionTest = 0;
    passOnDemand = 0;
    hexTroops = nullptr;
    currentLimit_ = 0;
    width_ = MapWidth(game_);
    height_ = MapHeight(game_);
    computed_ = false;
    safeComputed_ = false;
    safeFollowsFirst_ = false;
    onDemand_ = false;
    destinationsPending_ = false;
}

void QMRCMoveRange::InitForTroop(int troopCountry, int index) {
    Reset();
    country = troopCountry;
    troopIndex = index;
    const TroopRecord* troop = Troop(game_, troopCountry, index);
    if (!troop) return;
    startColumn = troop->column;
    startRow = troop->row;
    TroopWeapon weapon;
    if (!WeaponOf(game_, *troop, weapon)) return;
    moveType = weapon.moveType;
    layer = weapon.altitude;
    targetClass = TargetClassOf(weapon);
    carriedByClass = static_cast<int16_t>(weapon.carriedBy);
    detectionLimit = RuleOn(game_, RuleSwitchId::Search) ? WeaponSearch(game_, weapon.id).detectRadius : 0;
    waterMode = 0;
}

void QMRCMoveRange::InitAtHex(int hexCountry, int column, int row, int type, int hexLayer) {
    Reset();
    country = hexCountry;
    startColumn = column;
    startRow = row;
    moveType = type;
    layer = hexLayer;
    targetClass = hexLayer;
    troopIndex = -1;
    waterMode = 0;
}

bool QMRCMoveRange::Stacking() const { return RuleOn(game_, RuleSwitchId::Stacking); }

void QMRCMoveRange::TakeMapArrays() const {
    // The map's cell and hex records are arrays row after row, indexed as the range's own
    // buffers while the map has the range's size.
    const bool sameSize = MapWidth(game_) == width_ && MapHeight(game_) == height_;
    cellBase_ = sameSize ? Cell(game_, 0, 0) : nullptr;
    hexBase_ = sameSize ? game_.map.planes.Occupancy(0, 0) : nullptr;
}

void QMRCMoveRange::SetUpHex(int index, int column, int row) const {
    Buffers& b = *buffers_;
    const Request& r = request_;
    b.stamp[index] = b.generation;
    b.cost[index] = -1;
    b.safeCost[index] = -1;
    // The cell is read once; a side is closed only where the cell draws a border line and
    // its territory ends: most cells draw none, and their hex record is not read.
    const MapCellRecord* cell = cellBase_ ? cellBase_ + index : Cell(game_, column, row);
    const bool lines = !cell || (cell->borders[0] | cell->borders[1] | cell->borders[2]) != 0;
    const HexOccupancyRecord* hex =
        !lines ? nullptr : hexBase_ ? hexBase_ + index : game_.map.planes.Occupancy(column, row);
    const uint8_t closedSides =
        static_cast<uint8_t>(hex && hex->territoryBorder ? ClosedBorderSides(game_, column, row) : 0);

    int k;
    if (r.waterMode) {
        const int t = EffectiveLandType(game_, column, row);
        k = (t == 29 || t == 30 || t == 39 || t == 40 || t == 49) ? 1 : 0;
    } else {
        k = cell ? b.terrain->At(*cell) : 0;
        // Land that stops the mover needs no permission.
        if (k != 0 && r.permissionTest && hexAllowed && !hexAllowed(column, row)) k = 0;
    }
    uint16_t entry = static_cast<uint8_t>(k);

    uint32_t f = column == r.startColumn && row == r.startRow ? kRangeStartHex : 0;
    if (r.knownMines || r.cellZones) {
        if (cell && r.knownMines && cell->mineKind != 0 && (cell->mineKnownBy & (1 << r.country))) {
            const bool fits = (cell->mineKind == MapCellRecord::kLandMine && r.layer == 3) ||
                              (cell->mineKind == MapCellRecord::kSeaMine && r.layer == 4);
            if (fits) {
                f |= kRangeKnownMine;
                if (r.minesBlock) entry |= Buffers::kMineBlocked;
            }
        }
        // Both per-hex mark bytes hold interception zones by layer; both are cleared when a
        // turn opens.
        if (cell && r.cellZones && ((cell->flags | cell->layerMarks) & (1 << r.layer))) f |= kRangeInterception;
    }
    const bool edge = column <= 0 || row <= 0 || column >= width_ - 1 || row >= height_ - 1;
    const uint8_t place = static_cast<uint8_t>(((row & 1) ? Buffers::Hex::kOddRow : 0) | (edge ? Buffers::Hex::kMapEdge : 0));
    b.hex[index] = Buffers::Hex{f, entry, 0xFF, static_cast<uint8_t>(closedSides | place)};
    if (nearTroopsPending_) MarkTroopBlock(column, row);
}

void QMRCMoveRange::ApplyBuildings(Stage stage) const {
    const Request& r = request_;
    Buffers& b = *buffers_;
    // A bridge, dam or tunnel can close its hex to a troop on the ground or at sea; a bridge
    // opens only two sides of its hex to the ground layer.
    const bool mayBlock = r.troopIndex >= 0 && (r.layer == 3 || r.layer == 4 || r.layer == 5);
    const bool bridgeSides = r.layer == 3;
    if (!mayBlock && !bridgeSides) return;

    // The buildings of the stage's part of the map, each with its land's kind read once:
    // near the start most ranges find none, and then read nothing else.
    std::vector<Buffers::StagedBuilding>& staged = b.stagedBuildings;
    staged.clear();
    const int buildings = BuildingCount(game_);
    const BuildingRecord* first = buildings > 0 ? Building(game_, 0) : nullptr;
    const bool array = first && Building(game_, buildings - 1) == first + (buildings - 1);
    for (int n = 0; n < buildings; ++n) {
        const BuildingRecord* building = array ? first + n : Building(game_, n);
        if (!building || !OnMap(building->column, building->row) ||
            NearStart(building->column, building->row, 0) != (stage == Stage::kNearStart))
            continue;
        LandTraits land;
        const bool known = Land(game_, building->landType, land);
        staged.push_back(Buffers::StagedBuilding{building, known, known ? land.kind : 0});
    }

    if (mayBlock && !staged.empty()) {
        const TroopRecord* troop = Troop(game_, r.country, r.troopIndex);
        TroopWeapon weapon;
        const bool known = troop && WeaponOf(game_, *troop, weapon);
        const bool ground = r.layer == 3 && known && MoveGroupOf(weapon.moveType) != kInfantryMoveGroup;
        const bool sea = r.layer == 4 || r.layer == 5;
        if (ground || sea) {
            for (const Buffers::StagedBuilding& staging : staged) {
                if (!staging.landKnown) continue;
                const BuildingRecord* building = staging.building;
                const bool destroyed = building->destroyed == 1;
                const bool foreign = building->owner != 0 && building->owner - 1 != r.country &&
                                     !IsAllied(game_, r.country, building->owner - 1);
                bool blocked = false;
                if (staging.landKind == kLandKindBridge) blocked = ground ? (destroyed || foreign) : foreign;
                else if (staging.landKind == kLandKindDam || staging.landKind == kLandKindTunnel)
                    blocked = ground && destroyed;
                if (!blocked) continue;
                const int i = Index(building->column, building->row);
                Prepare(i);
                b.hex[i].entryCost &= Buffers::kMineBlocked;
            }
        }
    }

    if (bridgeSides) {
        // A bridge is entered and left only across its two open sides; a hex a mine closes
        // keeps the sides its terrain gives.
        for (const Buffers::StagedBuilding& staging : staged) {
            if (!staging.landKnown || staging.landKind != kLandKindBridge) continue;
            const BuildingRecord* building = staging.building;
            const int i = Index(building->column, building->row);
            Prepare(i);
            if (b.hex[i].entryCost & 0xFF) b.hex[i].sideMask = static_cast<uint8_t>(BuildingSideMask(game_, *building));
        }
        const int markers = ChangeMarkerCount(game_);
        for (int m = 0; m < markers; ++m) {
            int column, row;
            if (!ChangeMarkerHex(game_, m, column, row) || !OnMap(column, row) ||
                NearStart(column, row, 0) != (stage == Stage::kNearStart))
                continue;
            const int i = Index(column, row);
            Prepare(i);
            if (b.hex[i].entryCost & 0xFF) b.hex[i].sideMask = static_cast<uint8_t>(HexBridgeSideMask(game_, column, row));
        }
    }
}

// Whether the mover may end its move on a hex its own side or an ally holds: aboard one of
// its own side's carriers there, or stored in the building. The mover and its weapon are read
// once for a whole pass over the hexes (nothing changes the game meanwhile); the answers are
// those of CanLoadOntoCarrier and CanStoreInBuilding.
class QMRCMoveRange::StopRules {
public:
    StopRules(const QMRCRulesContext& game, int country, int troopIndex) : game_(game), country_(country), troop_(troopIndex) {}
    bool OnOwn(int column, int row) { return Known() && (Load(column, row) || Store(column, row)); }
    bool OnAllied(int column, int row) { return Known() && Store(column, row); }

private:
    // The mover's weapon is read at the first hex that asks: most ranges reach no hex their
    // own side or an ally holds.
    bool Known() {
        if (!read_) {
            read_ = true;
            const TroopRecord* troop = troop_ >= 0 ? Troop(game_, country_, troop_) : nullptr;
            known_ = troop && WeaponOf(game_, *troop, weapon_);
        }
        return known_;
    }
    bool Load(int column, int row) {
        hexTroops_.clear();  // the list is appended to
        ListHexTroops(game_, column, row, hexTroops_);
        for (const HexTroopRef& carrier : hexTroops_) {
            if (carrier.code != country_ || carrier.index == troop_) continue;
            if (game_.troopRules.CanLoadTroopDeep(country_, troop_, carrier.code, carrier.index)) return true;
        }
        return false;
    }
    bool Store(int column, int row) const {
        const BuildingRecord* building = Building(game_, HexBuildingIndex(game_, column, row));
        return building && game_.troopRules.CanStore(*building, country_, weapon_.craftCategory);
    }

    const QMRCRulesContext& game_;
    int country_, troop_;
    bool read_ = false;
    bool known_ = false;
    TroopWeapon weapon_;
    std::vector<HexTroopRef> hexTroops_;
};

void QMRCMoveRange::MarkDestinations(bool ignoreOccupants) {
    if (!computed_) return;
    if (onDemand_) {
        // An earlier round's marks are made in full first: marks only add up.
        if (destinationsPending_) Settle();
        buffers_->NextMarkRound();
        destinationsPending_ = true;
        pendingMarks_ = PendingMarks{ignoreOccupants, Stacking() ? layer : 0,
                                     OnMap(startColumn, startRow) ? Index(startColumn, startRow) : -1, country,
                                     troopIndex};
        return;
    }
    const int s = Stacking() ? layer : 0;
    StopRules stop(game_, country, troopIndex);
    const int start = OnMap(startColumn, startRow) ? Index(startColumn, startRow) : -1;
    for (const int i : buffers_->reached) {
        const uint32_t f = buffers_->hex[i].flags;
        bool mark;
        if (i == start) mark = true;
        else if (f & (kRangeOwnInLayer << s)) mark = ignoreOccupants || stop.OnOwn(i % width_, i / width_);
        else if (f & (kRangeAlliedInLayer << s)) mark = !ignoreOccupants && stop.OnAllied(i % width_, i / width_);
        else mark = (f & (kRangeEnemyInLayer << s)) == 0;
        if (mark) buffers_->hex[i].flags |= kRangeDestination;
    }
}

// The mark MarkDestinations gives the hex, decided once a round: the hex's first-pass cost is
// made final first, as only reached hexes are marked.
void QMRCMoveRange::DecideDestination(int i) const {
    Buffers& b = *buffers_;
    if (b.markStamp[i] == b.markRound) return;
    SettleHex(0, i, INT_MAX);
    b.markStamp[i] = b.markRound;
    if (CostAt(i) < 0) return;
    const PendingMarks& p = pendingMarks_;
    const int s = p.layerShift;
    const uint32_t f = b.hex[i].flags;
    const bool ignoreOccupants = p.ignoreOccupants;
    bool mark;
    if (i == p.start) {
        mark = true;
    } else if (f & ((kRangeOwnInLayer | kRangeAlliedInLayer) << s)) {
        StopRules stop(game_, p.country, p.troopIndex);
        if (f & (kRangeOwnInLayer << s)) mark = ignoreOccupants || stop.OnOwn(i % width_, i / width_);
        else mark = !ignoreOccupants && stop.OnAllied(i % width_, i / width_);
    } else {
        mark = (f & (kRangeEnemyInLayer << s)) == 0;
    }
    if (mark) b.hex[i].flags |= kRangeDestination;
}

void QMRCMoveRange::MarkBand(int lo, int hi, uint16_t mark) {
    Settle();
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            uint16_t* m = HexMark(game_, column, row);
            if (!m) continue;
            *m = static_cast<uint16_t>(*m & ~mark);
            const int c = computed_ ? CostAt(Index(column, row)) : -1;
            if (c >= lo && c <= hi && c >= 0) *m |= mark;
        }
    }
}

void QMRCMoveRange::MarkInterceptionDanger() {
    if (!computed_) return;
    Settle();
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            uint16_t* m = HexMark(game_, column, row);
            if (!m || !(GetFlags(column, row) & kRangeInterception)) continue;
            if (*m & 0x0009) *m = static_cast<uint16_t>((*m & ~0x0009) | 0x0002);
        }
    }
}

void QMRCMoveRange::UnmarkBlockedHexes() {
    if (!computed_) return;
    Settle();
    const int s = Stacking() ? layer : 0;
    StopRules stop(game_, country, troopIndex);
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            if (column == startColumn && row == startRow) continue;
            uint16_t* m = HexMark(game_, column, row);
            if (!m) continue;
            const uint32_t f = GetFlags(column, row);
            const bool friendly = (f & ((kRangeOwnInLayer | kRangeAlliedInLayer) << s)) != 0;
            const bool blocked = (friendly && !stop.OnOwn(column, row)) || (f & (kRangeEnemyInLayer << s));
            if (blocked) *m = static_cast<uint16_t>(*m & ~0x000B);
        }
    }
}
