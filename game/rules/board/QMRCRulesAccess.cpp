#include "game/rules/board/QMRCRulesAccess.h"

#include <algorithm>

#include "game/rules/board/QMRCSameBytes.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "gamedata/MapCellRecord.h"
#include "gamedata/WeaponRecord.h"

namespace rules {

namespace {
const int kHardTargetFlag = 0x2000;
}  // namespace

int MapWidth(const QMRCRulesContext& game) { return game.map.planes.Width(); }
int MapHeight(const QMRCRulesContext& game) { return game.map.planes.Height(); }
bool IsOnMap(const QMRCRulesContext& game, int column, int row) { return game.map.planes.IsOnMap(column, row); }
const MapCellRecord* Cell(const QMRCRulesContext& game, int column, int row) {
    return game.map.planes.Cell(column, row);
}
HexOccupancyRecord* Occupancy(QMRCRulesContext& game, int column, int row) {
    return game.map.planes.Occupancy(column, row);
}

bool RuleOn(const QMRCRulesContext& game, RuleSwitchId ruleSwitch) { return game.services.Board().GetRuleOption(ruleSwitch) != 0; }
bool IsAllied(const QMRCRulesContext& game, int a, int b) { return game.services.Board().IsAllied(a, b); }
bool IsHostile(const QMRCRulesContext& game, int a, int b) {
    return game.services.Board().IsHostile(a, b);
}
bool TakesPart(const QMRCRulesContext& game, int country) { return game.services.Board().TakesPart(country); }
int CurrentSide(const QMRCRulesContext& game) { return game.services.Board().GetCurrentSide(); }
int Random(const QMRCRulesContext& game, int lo, int hi) { return game.extras.DrawRandom(lo, hi); }

uint16_t AllyMask(const QMRCRulesContext& game, int side) {
    uint16_t mask = 0;
    for (int s = 0; s <= 8; ++s)
        if (s == side || IsAllied(game, side, s)) mask = static_cast<uint16_t>(mask | (1 << s));
    return mask;
}

bool Land(const QMRCRulesContext& game, int landType, LandTraits& out) {
    return game.services.GetLandTraits(landType, out);
}

int EffectiveLandType(const QMRCRulesContext& game, int column, int row) {
    const MapCellRecord* cell = Cell(game, column, row);
    return cell ? game.services.GetEffectiveLandType(*cell) : -1;
}

int LandKindAt(const QMRCRulesContext& game, int column, int row) {
    LandTraits land;
    return Land(game, EffectiveLandType(game, column, row), land) ? land.kind : -1;
}

int LandFlagsAt(const QMRCRulesContext& game, int column, int row) {
    LandTraits land;
    return Land(game, EffectiveLandType(game, column, row), land) ? land.flags : 0;
}

// A road opens impassable open terrain and is never slower.
int WithRoad(int c, int d) { return ((c == 0 && d != 0) || (c != 0 && d != 0 && d < c)) ? d : c; }

int MoveCost(const QMRCRulesContext& game, int column, int row, int moveType) {
    const MapCellRecord* cell = Cell(game, column, row);
    LandTraits land;
    if (!cell || moveType < 0 || moveType >= kMoveTypes) return 0;
    if (!Land(game, game.services.GetEffectiveLandType(*cell), land)) return 0;
    int d = 0;
    LandTraits road;
    if (cell->HasRoad() && land.kind < kOpenTerrainKinds && Land(game, game.services.GetRoadLandType(), road))
        d = road.moveCost[moveType];
    return WithRoad(land.moveCost[moveType], d);
}

MoveCostTable::MoveCostTable(const QMRCRulesContext& game, int moveType) : game_(game), moveType_(moveType) {
    const bool known = moveType >= 0 && moveType < kMoveTypes;
    for (int t = 0; t < 256; ++t) cost_[t] = -1;
    LandTraits road;
    if (known && Land(game, game.services.GetRoadLandType(), road)) roadCost_ = road.moveCost[moveType];
}

void MoveCostTable::Look(int type) const {
    LandTraits land;
    const bool found = moveType_ >= 0 && moveType_ < kMoveTypes && Land(game_, type, land);
    const int cost = found ? land.moveCost[moveType_] : 0;
    const bool open = found && land.kind < kOpenTerrainKinds;
    cost_[type] = static_cast<int16_t>(cost);
    withRoad_[type] = static_cast<int16_t>(WithRoad(cost, open ? roadCost_ : 0));
}

int MoveCostTable::At(int column, int row) const {
    const MapCellRecord* cell = Cell(game_, column, row);
    return cell ? At(*cell) : 0;
}

int MoveCostTable::AtRiver(const MapCellRecord& cell) const {
    const int type = game_.services.GetEffectiveLandType(cell);
    // A land type from a damaged map never indexes past the table.
    if (type < 0 || type > 255) return 0;
    if (cost_[type] < 0) Look(type);
    return cell.HasRoad() ? withRoad_[type] : cost_[type];
}

LandSearchValues LandSearch(const QMRCRulesContext& game, int landType) {
    LandSearchValues values;
    game.extras.GetLandSearchValues(landType, values);
    return values;
}

int TroopSlotCount(const QMRCRulesContext& game, int code) {
    return game.map.troops.GetUsedCount(code);
}

bool Weapon(const QMRCRulesContext& game, int weaponId, TroopWeapon& out) {
    return game.services.GetTroopWeapon(weaponId, out);
}

bool WeaponOf(const QMRCRulesContext& game, const TroopRecord& troop, TroopWeapon& out) {
    return Weapon(game, troop.weaponId, out);
}

WeaponSearchValues WeaponSearch(const QMRCRulesContext& game, int weaponId) {
    WeaponSearchValues values;
    game.extras.GetWeaponSearchValues(weaponId, values);
    return values;
}

int TroopLayer(const QMRCRulesContext& game, const TroopRecord& troop) {
    return game.services.GetWeaponLayer(troop.weaponId);
}

int MoveGroupOf(int moveType) { return MoveGroupOfMoveType(moveType); }

int TargetClassOf(const TroopWeapon& weapon) {
    if (weapon.altitude == 3) return (weapon.flags & kHardTargetFlag) ? 3 : 6;
    if (weapon.unitClass == UnitClassWarhead) return weapon.moveType == 2 ? 8 : 7;
    return weapon.altitude;
}

int SightRange(const QMRCRulesContext& game, int code, int index, int layer) {
    return game.troopRules.GetSightRange(code, index, layer);
}

bool CanAttackClass(const QMRCRulesContext& game, int code, int index, int targetClass) {
    return game.troopRules.CanAttackClass(code, index, targetClass);
}

int BestRangeAgainst(const QMRCRulesContext& game, int code, int index, int targetClass) {
    const TroopRecord* troop = Troop(game, code, index);
    TroopWeapon weapon;
    if (!troop || !WeaponOf(game, *troop, weapon) || targetClass < 0 || targetClass >= kTargetClasses) return 0;
    if (!game.troopRules.CanUseWeapons(code, index)) return 0;
    int best = 0;
    for (int s = 0; s < kArmamentSlots; ++s) {
        const TroopArmament& slot = weapon.slots[s];
        if (!slot.present || slot.kind == kArmamentCruiseMissile || slot.kind == kArmamentBallisticMissile) continue;
        if (troop->ammo[s] == 0) continue;
        if (slot.targetValue[targetClass] > 0) best = std::max(best, slot.range);
    }
    return best;
}

int TroopMovePoints(const QMRCRulesContext& game, int code, int index) {
    return game.troopRules.GetMovePoints(code, index);
}

int ListHexTroops(const QMRCRulesContext& game, int column, int row, std::vector<HexTroopRef>& out) {
    HexTroopRefs here;
    const int n = ListHexTroops(game, column, row, here);
    out.insert(out.end(), here.begin(), here.end());
    return n;
}

int ListHexTroops(const QMRCRulesContext& game, int column, int row, HexTroopRefs& out) {
    HexStackEntry entries[kHexStackSlots];
    out.count = game.occupancy.ListHexTroops(column, row, entries);
    for (int i = 0; i < out.count; ++i) out.at[i] = HexTroopRef{entries[i].code, entries[i].index, entries[i].owner};
    return out.count;
}

bool HexTroopInSlot(const QMRCRulesContext& game, int column, int row, int slot, HexTroopRef& out) {
    HexStackEntry e;
    if (!game.occupancy.GetHexTroop(column, row, slot, e)) return false;
    out = HexTroopRef{e.code, e.index, e.owner};
    return true;
}

int BuildingCount(const QMRCRulesContext& game) { return static_cast<int>(game.map.buildings.size()); }
BuildingRecord* Building(const QMRCRulesContext& game, int index) { return game.map.GetBuilding(index); }
int HexBuildingIndex(const QMRCRulesContext& game, int column, int row) {
    return game.map.GetHexBuildingIndex(column, row);
}
int ChangeMarkerCount(const QMRCRulesContext& game) { return static_cast<int>(game.map.changeMarkers.size()); }

bool ChangeMarkerHex(const QMRCRulesContext& game, int index, int& column, int& row) {
    const ChangeMarkerRecord* marker = game.map.GetChangeMarker(index);
    if (!marker) return false;
    column = marker->column;
    row = marker->row;
    return true;
}

int ChangeMarkerDurabilityAt(const QMRCRulesContext& game, int column, int row) {
    const int i = game.occupancy.FindChangeMarkerAt(column, row);
    const ChangeMarkerRecord* marker = game.map.GetChangeMarker(i);
    return marker ? marker->durability : -1;
}

bool CanCrossSide(const QMRCRulesContext& game, int column, int row, int side) {
    return game.occupancy.CanCrossSide(column, row, side);
}
int ClosedBorderSides(const QMRCRulesContext& game, int column, int row) {
    return game.occupancy.ClosedBorderSides(column, row);
}
int BuildingSideMask(const QMRCRulesContext& game, const BuildingRecord& building) {
    return game.occupancy.GetBuildingSideMask(building);
}
int HexBridgeSideMask(const QMRCRulesContext& game, int column, int row) {
    return game.occupancy.GetHexBridgeSideMask(column, row);
}

int HexRoadLinks(const QMRCRulesContext& game, int column, int row) {
    const MapCellRecord* cell = Cell(game, column, row);
    if (!cell) return 0;
    if (cell->landType == kLandTypeTempBridge) return HexBridgeSideMask(game, column, row);
    return cell->roadLinks;
}

bool HexHasObjectiveLabel(const QMRCRulesContext& game, int column, int row) {
    const HexOccupancyRecord* hex = game.map.planes.Occupancy(column, row);
    if (!hex || hex->label == 0) return false;
    const MapLabelRecord* label = game.map.planes.GetMapLabel(hex->label - 1);
    return label && label->objective != 0;
}

bool IsHexOpenInLayer3(const QMRCRulesContext& game, int country, int column, int row, bool checkTroops) {
    const int type = EffectiveLandType(game, column, row);
    if (type <= 0 || type == 30) return false;
    if (!checkTroops) return true;
    HexTroopRef entry;
    if (!HexTroopInSlot(game, column, row, 3, entry)) return true;
    if (!game.services.IsTroopVisibleTo(country, entry.code, entry.index)) return true;
    if (RuleOn(game, RuleSwitchId::Stacking)) return false;
    const TroopRecord* troop = Troop(game, entry.code, entry.index);
    return !(troop && TroopLayer(game, *troop) == 3);
}

bool HexInLandTableA(const QMRCRulesContext& game, int column, int row) {
    const int t = EffectiveLandType(game, column, row);
    return t == 28 || t == 29 || t == 30 || t == 39 || t == 40;
}

bool HexInLandTableB(const QMRCRulesContext& game, int column, int row) {
    const int t = EffectiveLandType(game, column, row);
    return (t >= 1 && t <= 4) || (t >= 6 && t <= 10) || t == 13 || (t >= 17 && t <= 22) || t == 25 ||
           t == 28 || (t >= 31 && t <= 53);
}

bool CanBridgeHex(const QMRCRulesContext& game, int column, int row) {
    const int kBridgeable = 0x20;
    if (!(LandFlagsAt(game, column, row) & kBridgeable)) return false;
    LandTraits bridge;
    if (!Land(game, kLandTypeTempBridge, bridge)) return false;
    HexTroopRefs list;
    ListHexTroops(game, column, row, list);
    for (const HexTroopRef& entry : list) {
        const TroopRecord* troop = Troop(game, entry.code, entry.index);
        TroopWeapon weapon;
        if (!troop || !WeaponOf(game, *troop, weapon)) continue;
        if (weapon.moveType < 0 || weapon.moveType >= kMoveTypes || bridge.moveCost[weapon.moveType] == 0) return false;
    }
    return true;
}

bool CanMergeTroops(const QMRCRulesContext& game, int countryA, int troopA, int countryB, int troopB) {
    const TroopRecord* a = Troop(game, countryA, troopA);
    const TroopRecord* b = Troop(game, countryB, troopB);
    TroopWeapon weapon;
    if (!a || !b || countryA != countryB || troopA == troopB || !WeaponOf(game, *a, weapon)) return false;
    if ((a->flags & TroopRecord::kCarries) || (b->flags & TroopRecord::kCarries)) return false;
    return weapon.membersPerTroop > 1 && b->CountMembers() < weapon.membersPerTroop &&
           a->weaponId == b->weaponId && a->weaponMode == b->weaponMode;
}

bool CanLoadOntoCarrier(const QMRCRulesContext& game, int country, int index, int column, int row) {
    const TroopRecord* troop = Troop(game, country, index);
    TroopWeapon weapon;
    if (!troop || !WeaponOf(game, *troop, weapon)) return false;
    HexTroopRefs list;
    ListHexTroops(game, column, row, list);
    for (const HexTroopRef& carrier : list) {
        if (carrier.code != country || carrier.index == index) continue;
        if (game.troopRules.CanLoadTroopDeep(country, index, carrier.code, carrier.index)) return true;
    }
    return false;
}

bool CanStoreInBuilding(const QMRCRulesContext& game, int country, int index, int column, int row) {
    const TroopRecord* troop = Troop(game, country, index);
    const BuildingRecord* building = Building(game, HexBuildingIndex(game, column, row));
    TroopWeapon weapon;
    if (!troop || !building || !WeaponOf(game, *troop, weapon)) return false;
    return game.troopRules.CanStore(*building, country, weapon.craftCategory);
}

QMRCCountryMaskLayers& SearchMap(const QMRCRulesContext& game) { return game.extras.GetSearchMap(); }
uint16_t* HexMark(const QMRCRulesContext& game, int column, int row) { return game.map.planes.Mark(column, row); }

bool GetHqHex(const QMRCRulesContext& game, int country, int& column, int& row) {
    column = row = -1;
    int c, r;
    if (!game.extras.GetStoredHqHex(country, c, r)) return false;
    const BuildingRecord* building = Building(game, HexBuildingIndex(game, c, r));
    if (!building || building->owner != country + 1 || building->landType != kLandTypeHqBuilding) return false;
    column = c;
    row = r;
    return true;
}

int TargetCountryOf(const QMRCRulesContext& game, int country) { return game.extras.GetTargetCountry(country); }
int LargeCityLandType(const QMRCRulesContext& game) { return game.extras.GetLargeCityLandType(); }

namespace {
// What a range from a headquarters (no troop, no marks, no mines) reads of each hex: the
// terrain its entry cost comes from and the borders that may close its sides.
void ReadCapitalGround(const QMRCRulesContext& game, std::vector<uint64_t>& ground) {
    const int width = MapWidth(game), height = MapHeight(game);
    const size_t count = width > 0 && height > 0 ? static_cast<size_t>(width) * height : 0;
    ground.assign(count, 0);
    if (count == 0) return;
    // The cells and the hex records are each one array, row after row: read straight through,
    // since the whole map is read every turn.
    const MapCellRecord* cells = Cell(game, 0, 0);
    const HexOccupancyRecord* hexes = game.map.planes.Occupancy(0, 0);
    if (!cells || !hexes) return;
    for (size_t i = 0; i < count; ++i) {
        const MapCellRecord& cell = cells[i];
        ground[i] = cell.landType | static_cast<uint64_t>(cell.roadLinks) << 8 |
                    static_cast<uint64_t>(cell.river) << 16 | static_cast<uint64_t>(cell.borders[0]) << 32 |
                    static_cast<uint64_t>(cell.borders[1]) << 40 | static_cast<uint64_t>(cell.borders[2]) << 48 |
                    static_cast<uint64_t>(hexes[i].territoryBorder) << 56;
    }
}
}  // namespace

int DistanceFromCapital(const QMRCRulesContext& game, int country, int moveType, int column, int row) {
    if (!IsOnMap(game, column, row)) return -1;
    QMRCRulesContext::CapitalDistances& kept = game.capitalDistances[std::make_pair(country, moveType)];
    if (!kept.checked) {
        kept.checked = true;
        // From the HQ hex the country record keeps, whatever stands there now: a capital lost
        // or a headquarters troop's hex is measured from until the turn opening finds another.
        int hqColumn = -1, hqRow = -1;
        if (!game.extras.GetStoredHqHex(country, hqColumn, hqRow) || !IsOnMap(game, hqColumn, hqRow))
            hqColumn = hqRow = -1;
        std::vector<uint64_t> ground;
        ReadCapitalGround(game, ground);
        const bool same = !kept.costs.empty() && kept.width == MapWidth(game) && kept.hqColumn == hqColumn &&
                          kept.hqRow == hqRow && kept.ground.size() == ground.size() &&
                          SameBytes(kept.ground.data(), ground.data(), ground.size() * sizeof(uint64_t));
        if (!same) {
            std::vector<int32_t> costs(MapWidth(game) * MapHeight(game), -1);
            if (hqColumn >= 0) {
                QMRCMoveRange range(game);
                range.InitAtHex(country, hqColumn, hqRow, moveType, 0);
                range.movePoints = 10000;
                range.Compute();
                range.CopyCosts(costs.data());
            }
            kept.costs.swap(costs);
            kept.ground.swap(ground);
            kept.width = MapWidth(game);
            kept.hqColumn = hqColumn;
            kept.hqRow = hqRow;
        }
    }
    return kept.costs[column + row * MapWidth(game)];
}

}  // namespace rules
