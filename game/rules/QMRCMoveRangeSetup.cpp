// The parts of a movement range that read the game: start values, passability, troops,
// zones of control, interception, mines, destinations and the map view's marks.
#include "game/rules/QMRCMoveRange.h"

#include "game/rules/QMRCFogOfWar.h"
#include "game/rules/QMRCPaintSearches.h"
#include "game/rules/QMRCRulesAccess.h"
#include "gamedata/MapCellRecord.h"
#include "gamedata/TroopRecord.h"

using namespace rules;

namespace {
const uint16_t kNotCounted = TroopRecord::kProducing | TroopRecord::kNotOnOwnHex;
const int kInfantryMoveGroup = 3;
}  // namespace

QMRCMoveRange::QMRCMoveRange(const QMRCRulesContext& game)
    : game_(game), width_(MapWidth(game)), height_(MapHeight(game)) {}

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
    currentLimit_ = 0;
    width_ = MapWidth(game_);
    height_ = MapHeight(game_);
    entryCost_.clear();
    flags_.clear();
    sideMask_.clear();
    cost_.clear();
    safeCost_.clear();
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
    detectionLimit = RuleOn(game_, kRuleSearch) ? WeaponSearch(game_, weapon.id).detectRadius : 0;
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

bool QMRCMoveRange::Stacking() const { return RuleOn(game_, kRuleStacking); }

bool QMRCMoveRange::CellFilter(int column, int row, int side) const {
    return CanCrossSide(game_, column, row, side);
}

void QMRCMoveRange::FillPassability() {
    const MoveCostTable costs(game_, static_cast<int>(moveType));
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            uint8_t& k = entryCost_[Index(column, row)];
            if (waterMode) {
                const int t = EffectiveLandType(game_, column, row);
                k = (t == 29 || t == 30 || t == 39 || t == 40 || t == 49) ? 1 : 0;
                continue;
            }
            k = static_cast<uint8_t>(costs.At(column, row));
            if (permissionTest == 1 && hexAllowed && !hexAllowed(column, row)) k = 0;
        }
    }

    if (troopIndex >= 0) {
        const TroopRecord* troop = Troop(game_, country, troopIndex);
        TroopWeapon weapon;
        const bool known = troop && WeaponOf(game_, *troop, weapon);
        const bool ground = layer == 3 && known && MoveGroupOf(weapon.moveType) != kInfantryMoveGroup;
        const bool sea = layer == 4 || layer == 5;
        if (ground || sea) {
            for (int b = 0; b < BuildingCount(game_); ++b) {
                const BuildingRecord* building = Building(game_, b);
                if (!OnMap(building->column, building->row)) continue;
                LandTraits land;
                if (!Land(game_, building->landType, land)) continue;
                const bool destroyed = building->destroyed == 1;
                const bool foreign = building->owner != 0 && building->owner - 1 != country &&
                                     !IsAllied(game_, country, building->owner - 1);
                bool blocked = false;
                if (land.kind == kLandKindBridge) blocked = ground ? (destroyed || foreign) : foreign;
                else if (land.kind == kLandKindDam || land.kind == kLandKindTunnel) blocked = ground && destroyed;
                if (blocked) entryCost_[Index(building->column, building->row)] = 0;
            }
        }
    }

    if (layer == 3) {
        // A bridge is entered and left only across its two open sides.
        for (int b = 0; b < BuildingCount(game_); ++b) {
            const BuildingRecord* building = Building(game_, b);
            if (!OnMap(building->column, building->row)) continue;
            LandTraits land;
            if (!Land(game_, building->landType, land) || land.kind != kLandKindBridge) continue;
            const int i = Index(building->column, building->row);
            if (entryCost_[i] != 0) sideMask_[i] = static_cast<uint8_t>(BuildingSideMask(game_, *building));
        }
        for (int m = 0; m < ChangeMarkerCount(game_); ++m) {
            int column, row;
            if (!ChangeMarkerHex(game_, m, column, row) || !OnMap(column, row)) continue;
            const int i = Index(column, row);
            if (entryCost_[i] != 0) sideMask_[i] = static_cast<uint8_t>(HexBridgeSideMask(game_, column, row));
        }
    }
}

void QMRCMoveRange::MarkKnownMines() {
    // Side 8 never knows a mine.
    if (country < 0 || country > 7) return;
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            const MapCellRecord* cell = Cell(game_, column, row);
            if (!cell || cell->mineKind == 0 || !(cell->mineKnownBy & (1 << country))) continue;
            const bool fits = (cell->mineKind == MapCellRecord::kLandMine && layer == 3) ||
                              (cell->mineKind == MapCellRecord::kSeaMine && layer == 4);
            if (!fits) continue;
            const int i = Index(column, row);
            flags_[i] |= kRangeKnownMine;
            if (minesBlock == 1) entryCost_[i] = 0;
        }
    }
}

void QMRCMoveRange::MarkTroops() {
    const bool stacking = Stacking();
    const bool zocRule = RuleOn(game_, kRuleZoc);
    const bool zocNeedsWeapon = RuleOn(game_, kRuleZocNeedsWeapon);
    const bool interception = RuleOn(game_, kRuleInterception);
    for (int side = 0; side <= 8; ++side) {
        if (side < 8 && !IsActiveCountry(game_, side)) continue;
        uint32_t presence, layerBase;
        bool enemy = false;
        if (side == country) {
            presence = kRangeOwnPresent;
            layerBase = kRangeOwnInLayer;
        } else if (IsAllied(game_, country, side)) {
            presence = kRangeAlliedPresent;
            layerBase = kRangeAlliedInLayer;
        } else {
            presence = kRangeEnemyPresent;
            layerBase = kRangeEnemyInLayer;
            enemy = true;
        }
        const int tables = side < 8 ? 2 : 1;
        for (int table = 0; table < tables; ++table) {
            const int code = table == 0 ? side : 100 + side;
            const int slots = TroopSlotCount(game_, code);
            for (int index = 0; index < slots; ++index) {
                const TroopRecord* troop = Troop(game_, code, index);
                if (!troop || troop->GetState() != 1 || (troop->flags & kNotCounted)) continue;
                if (code == country && index == troopIndex) continue;
                if (enemy && !QMRCFogOfWar::IsTroopVisibleTo(game_, country, code, index)) continue;
                const int x = troop->column;
                const int y = troop->row;
                if (!OnMap(x, y)) continue;
                if (skipTargetOccupant == 1 && x == targetColumn && y == targetRow) continue;
                const int troopLayer = TroopLayer(game_, *troop);
                flags_[Index(x, y)] |= presence;
                flags_[Index(x, y)] |= stacking && troopLayer >= 0 ? layerBase << troopLayer : layerBase;
                if (!enemy || table != 0) continue;

                const bool zoc = zocRule && (!zocNeedsWeapon ||
                                             CanAttackClass(game_, code, index, static_cast<int>(targetClass)));
                for (int d = 0; d < 6; ++d) {
                    HexPos n;
                    GetHexNeighbor(n, x, y, d, width_, height_);
                    if (n.column < 0) continue;
                    flags_[Index(n.column, n.row)] |= zoc ? kRangeZoc : kRangeNextToEnemy;
                }
                if (zoc && stacking) flags_[Index(x, y)] |= kRangeZoc;

                if (interception && layer >= 0 && layer < 6) {
                    const int v = WeaponSearch(game_, troop->weaponId).intercept[layer];
                    if (v > 0) {
                        int r = BestRangeAgainst(game_, code, index, layer);
                        if (r > v) r = v;
                        if (detectionLimit > 0 && detectionLimit < r) r = detectionLimit;
                        if (r > 0) PaintInterceptionZone(x, y, r);
                    }
                }
            }
        }
    }
    if (layer < 0 || layer > 7) return;  // the cell's zone bits cover eight layers
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            const MapCellRecord* cell = Cell(game_, column, row);
            if (cell && ((cell->flags | cell->scenarioValue) & (1 << layer)))
                flags_[Index(column, row)] |= kRangeInterception;
        }
    }
}

void QMRCMoveRange::PaintInterceptionZone(int column, int row, int radius) {
    if (flags_.empty()) return;
    QMRCFlagPaintSearch paint(width_, height_, flags_.data(), kRangeInterception);
    paint.Run(column, row, radius);
}

bool QMRCMoveRange::MayStopOnOwn(int column, int row) const {
    return troopIndex >= 0 && (CanLoadOntoCarrier(game_, country, troopIndex, column, row) ||
                               CanStoreInBuilding(game_, country, troopIndex, column, row));
}

bool QMRCMoveRange::MayStopOnAllied(int column, int row) const {
    return troopIndex >= 0 && CanStoreInBuilding(game_, country, troopIndex, column, row);
}

void QMRCMoveRange::MarkDestinations(bool ignoreOccupants) {
    if (cost_.empty()) return;
    const int s = Stacking() ? layer : 0;
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            const int i = Index(column, row);
            if (cost_[i] < 0) continue;
            const uint32_t f = flags_[i];
            bool mark;
            if (column == startColumn && row == startRow) mark = true;
            else if (f & (kRangeOwnInLayer << s)) mark = ignoreOccupants || MayStopOnOwn(column, row);
            else if (f & (kRangeAlliedInLayer << s)) mark = !ignoreOccupants && MayStopOnAllied(column, row);
            else mark = (f & (kRangeEnemyInLayer << s)) == 0;
            if (mark) flags_[i] |= kRangeDestination;
        }
    }
}

void QMRCMoveRange::MarkBand(int lo, int hi, uint16_t mark) {
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            uint16_t* m = HexMark(game_, column, row);
            if (!m) continue;
            *m = static_cast<uint16_t>(*m & ~mark);
            const int c = cost_.empty() ? -1 : cost_[Index(column, row)];
            if (c >= lo && c <= hi && c >= 0) *m |= mark;
        }
    }
}

void QMRCMoveRange::MarkInterceptionDanger() {
    if (flags_.empty()) return;
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            uint16_t* m = HexMark(game_, column, row);
            if (!m || !(flags_[Index(column, row)] & kRangeInterception)) continue;
            if (*m & 0x0009) *m = static_cast<uint16_t>((*m & ~0x0009) | 0x0002);
        }
    }
}

void QMRCMoveRange::UnmarkBlockedHexes() {
    if (flags_.empty()) return;
    const int s = Stacking() ? layer : 0;
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            if (column == startColumn && row == startRow) continue;
            uint16_t* m = HexMark(game_, column, row);
            if (!m) continue;
            const uint32_t f = flags_[Index(column, row)];
            const bool friendly = (f & ((kRangeOwnInLayer | kRangeAlliedInLayer) << s)) != 0;
            const bool blocked = (friendly && !MayStopOnOwn(column, row)) || (f & (kRangeEnemyInLayer << s));
            if (blocked) *m = static_cast<uint16_t>(*m & ~0x000B);
        }
    }
}
