#include "gamedata/QMRCCampaignDeployment.h"

#include <algorithm>
#include <cstring>

#include "framework/swThread.h"
#include "gamedata/QMRCGameState.h"

namespace {

const uint16_t kPoolFlagMask = 0xDE96;
const int kAirportKind = 16;
const int kHarbourKind = 17;
const int kBridgeLandType = 49;

int PlacedIndex(const TroopRecord& t) {
    int32_t index;
    std::memcpy(&index, t.orders, 4);
    return index;
}

void SetPlacedIndex(TroopRecord& t, int32_t index) { std::memcpy(t.orders, &index, 4); }

void MarkPooled(TroopRecord& t) {
    t.flags &= kPoolFlagMask;
    t.SetState(TroopRecord::kInCampaignPool);
    t.column = t.row = 0;
    SetPlacedIndex(t, 0);
}

}  // namespace

QMRCCampaignDeployment::QMRCCampaignDeployment(QMRCGameState& game, QMRCLoadedGame& loaded,
                                               QMRCDeploymentRules& rules)
    : game_(game), map_(game.mapContents), loaded_(loaded), rules_(rules),
      player_(loaded.gameHeader.campaignPlayer & 7) {}

TroopRecord* QMRCCampaignDeployment::PoolEntry(int i) const {
    return i >= 0 && i < game_.campaignPoolCount ? reinterpret_cast<TroopRecord*>(game_.campaignPool) + i
                                                 : nullptr;
}

int QMRCCampaignDeployment::Layer(const TroopRecord& t) const {
    const WeaponRecord* w = game_.FindWeapon(t.weaponId);
    return w ? std::min<int>(w->altitude, 5) : 3;
}

void QMRCCampaignDeployment::Begin() {
    int& classMask = loaded_.deployClassMask;
    classMask = 8;
    for (const BuildingRecord& b : map_.buildings) {
        if (b.owner != 0 && (b.owner > 8 || !game_.IsAllied(player_, b.owner - 1))) continue;
        const LandRecord* land = game_.FindLand(b.landType);
        if (!land) continue;
        if (land->kind == kHarbourKind) classMask |= 48;
        if (land->kind == kAirportKind) classMask |= 7;
    }
    int existing = map_.troops.CountTroops(player_);
    map_.troops.SetUsedCount(player_, std::max<int>(map_.troops.GetUsedCount(player_), game_.countries[player_].troopLimit));
    loaded_.deployAllowance = std::max(0, int(game_.countries[player_].troopLimit) - existing);
    loaded_.deployRemaining = loaded_.deployAllowance;
    game_.currentSide = static_cast<int16_t>(player_);
    loaded_.deployWindowOpen = true;
    MarkDeploymentArea();
    if (game_.sightingMap)
        for (const HexPos& h : ListDeployHexes())
            for (int layer = 0; layer < 6; ++layer) game_.sightingMap->SetBit(player_, h.column, h.row, layer);
}

std::vector<HexPos> QMRCCampaignDeployment::ListPlayerKeyHexes() const {
    std::vector<HexPos> keys;
    for (const BuildingRecord& b : map_.buildings) {
        const LandRecord* land = game_.FindLand(b.landType);
        if (land && land->kind == LandKindCapital && b.owner == player_ + 1) keys.push_back({b.column, b.row});
    }
    for (int i = 0; i < map_.troops.GetUsedCount(player_); ++i) {
        const TroopRecord& t = *map_.troops.GetTroop(player_, i);
        const WeaponRecord* w = game_.FindWeapon(t.weaponId);
        if (t.IsOnMap() && w && w->unitClass == UnitClassHeadquarters) keys.push_back({t.column, t.row});
    }
    return keys;
}

void QMRCCampaignDeployment::MarkDeploymentArea() {
    for (const HexPos& k : ListPlayerKeyHexes()) rules_.MarkArea(k.column, k.row, kDeployRadius);
}

std::vector<HexPos> QMRCCampaignDeployment::ListDeployHexes() const {
    std::vector<HexPos> hexes;
    game_.ListMarkedHexes(hexes);
    return hexes;
}

bool QMRCCampaignDeployment::IsPoolTroopDeployable(int i) const {
    const TroopRecord* t = PoolEntry(i);
    for (int steps = 0; t && t->HasFlag(TroopRecord::kCarried) && steps < 1000; ++steps)
        t = PoolEntry(t->carrierRef - 1);  // the outermost carrier decides
    return t && (loaded_.deployClassMask >> Layer(*t) & 1);
}

bool QMRCCampaignDeployment::CanDeployPoolTroop(int i) const {
    const TroopRecord* t = PoolEntry(i);
    return t && IsPoolTroopDeployable(i) && !t->HasFlag(TroopRecord::kCarried);
}

bool QMRCCampaignDeployment::CanStandAt(int i, int column, int row) const {
    const TroopRecord* t = PoolEntry(i);
    const MapCellRecord* cell = map_.planes.Cell(column, row);
    const WeaponRecord* w = t ? game_.FindWeapon(t->weaponId) : nullptr;
    if (!cell || !w) return false;
    const HexOccupancyRecord* hex = map_.planes.Occupancy(column, row);
    int slot = game_.GetRuleOption(RuleSwitchId::Stacking) ? Layer(*t) : 0;
    int effective = cell->HasRiver() ? -1 : cell->landType;
    if (effective < 0) {
        const SpecialLandTypes& s = game_.GetSpecialLands();
        effective = cell->GetRiverKind() == 1 ? s.deepRiver : cell->GetRiverKind() == 2 ? s.frozenRiver : s.river;
    }
    bool passable = game_.GetLandMoveCost(effective, cell->HasRoad(), w->moveType) > 0 &&
                    hex->slotSide[slot] == 0 && !(Layer(*t) >= 4 && cell->landType == kBridgeLandType);
    return passable;
}

bool QMRCCampaignDeployment::CanPlaceTroopAt(int i, int column, int row) const {
    return CanStandAt(i, column, row) || CanDeployIntoBuilding(i, column, row);
}

bool QMRCCampaignDeployment::CanDeployIntoBuilding(int i, int column, int row) const {
    const TroopRecord* t = PoolEntry(i);
    TroopWeapon weapon;
    if (!game_.GetRuleOption(RuleSwitchId::Storage) || !t || !game_.GetTroopWeapon(t->weaponId, weapon)) return false;
    const BuildingRecord* b = map_.GetHexBuilding(column, row);
    return b && b->owner == player_ + 1 && rules_.CanStore(*b, player_, weapon.craftCategory);
}

int QMRCCampaignDeployment::FreeTroopSlot(int side) const {
    int limit = side == player_ ? std::max<int>(game_.countries[side].troopLimit, 1) : QMRCTroopTables::kSlots;
    for (int i = 0; i < std::min(limit, +QMRCTroopTables::kSlots); ++i)
        if (map_.troops.GetTroop(side, i)->IsEmpty()) return i;
    return -1;
}

int QMRCCampaignDeployment::NewSerial(int side) const {
    std::vector<bool> used(QMRCTroopTables::kSlots + 2, false);
    for (int i = 0; i < QMRCTroopTables::kSlots; ++i) {
        const TroopRecord& t = *map_.troops.GetTroop(side, i);
        if (!t.IsEmpty() && t.serial <= QMRCTroopTables::kSlots) used[t.serial] = true;
    }
    for (int s = 1; s <= QMRCTroopTables::kSlots; ++s)
        if (!used[s]) return s;
    return 0;
}

void QMRCCampaignDeployment::MarkPlaced(int i, int troop) {
    TroopRecord& entry = *PoolEntry(i);
    const TroopRecord& placed = *map_.troops.GetTroop(player_, troop);
    entry.SetState(TroopRecord::kOnMap);
    entry.column = placed.column;
    entry.row = placed.row;
    entry.flags = placed.flags;
    SetPlacedIndex(entry, troop);
}

bool QMRCCampaignDeployment::PlacePoolTroop(int side, int i, int column, int row, bool intoBuilding) {
    TroopRecord* entry = PoolEntry(i);
    int c = FreeTroopSlot(side);
    if (!entry || c < 0 || !map_.planes.IsOnMap(column, row)) return false;
    BuildingRecord* building = map_.GetHexBuilding(column, row);
    // A stored troop needs a storage slot within what the land type stores: without one it
    // would stand nowhere.
    LandTraits land;
    const int capacity = building && game_.GetLandTraits(building->landType, land) ? land.storageCapacity : 0;
    if (intoBuilding && building && !building->HasFreeStorage(capacity)) return false;
    TroopRecord& t = *map_.troops.GetTroop(side, c);
    t = *entry;
    t.column = static_cast<uint8_t>(column);
    t.row = static_cast<uint8_t>(row);
    t.SetState(TroopRecord::kOnMap);
    t.serial = static_cast<uint16_t>(NewSerial(side));
    SetPlacedIndex(t, 0);
    if (intoBuilding && building) {
        t.flags |= TroopRecord::kStored;
        building->StoreTroop(side, c, capacity);
    } else {
        HexOccupancyRecord* hex = map_.planes.Occupancy(column, row);
        int slot = game_.GetRuleOption(RuleSwitchId::Stacking) ? Layer(t) : 0;
        hex->slotSide[slot] = static_cast<uint16_t>(side + 1);
        hex->slotIndex[slot] = static_cast<uint16_t>(c);
    }
    if (map_.troops.GetUsedCount(side) <= c) map_.troops.SetUsedCount(side, c + 1);
    MarkPlaced(i, c);
    --loaded_.deployRemaining;
    if (t.HasFlag(TroopRecord::kCarries)) PlaceCarriedPoolTroops(side, c);
    return true;
}

void QMRCCampaignDeployment::PlaceCarriedPoolTroops(int side, int carrier) {
    bool kept = false;
    for (int k = 0; k < TroopRecord::kCargoEntries; ++k) {
        TroopRecord& c = *map_.troops.GetTroop(side, carrier);
        int cargoSide = 0;
        int ref = c.GetCargo(k, cargoSide);
        TroopRecord* entry = ref && cargoSide != 8 ? PoolEntry(ref - 1) : nullptr;
        if (!entry) continue;
        int e = FreeTroopSlot(side);
        // An entry already on the map (cargo references that loop in a damaged pool) is
        // never placed twice.
        if (loaded_.deployRemaining <= 0 || e < 0 || entry->GetState() != TroopRecord::kInCampaignPool) {
            c.ClearCargo(k);
            continue;
        }
        --loaded_.deployRemaining;
        TroopRecord& t = *map_.troops.GetTroop(side, e);
        t = *entry;
        t.SetState(TroopRecord::kOnMap);
        t.column = c.column;
        t.row = c.row;
        t.serial = static_cast<uint16_t>(NewSerial(side));
        t.carrierSide = static_cast<uint8_t>(side + 1);
        t.carrierRef = static_cast<uint16_t>(carrier + 1);
        SetPlacedIndex(t, 0);
        c.SetCargo(k, e);
        if (map_.troops.GetUsedCount(side) <= e) map_.troops.SetUsedCount(side, e + 1);
        MarkPlaced(ref - 1, e);
        kept = true;
        if (t.HasFlag(TroopRecord::kCarries)) PlaceCarriedPoolTroops(side, e);
    }
    if (!kept) map_.troops.GetTroop(side, carrier)->flags &= static_cast<uint16_t>(~TroopRecord::kCarries);
}

void QMRCCampaignDeployment::AutoDeploy() {
    std::vector<HexPos> hexes = ListDeployHexes();
    std::vector<HexPos> keys = ListPlayerKeyHexes();
    std::vector<int> distance(hexes.size(), 10000);
    for (size_t h = 0; h < hexes.size(); ++h)
        for (const HexPos& k : keys) distance[h] = std::min(distance[h], GetHexDistance(hexes[h], k));
    // Selection sort: the nearest first; of equal ones the one that comes last.
    for (size_t p = 0; p < hexes.size(); ++p) {
        size_t best = p;
        for (size_t q = p; q < hexes.size(); ++q)
            if (distance[q] <= distance[best]) best = q;
        std::swap(hexes[p], hexes[best]);
        std::swap(distance[p], distance[best]);
    }
    // Carried entries whose carrier is gone stand on their own.
    for (int i = 0; i < game_.campaignPoolCount; ++i) {
        TroopRecord& t = *PoolEntry(i);
        if (!t.HasFlag(TroopRecord::kCarried)) continue;
        const TroopRecord* carrier = PoolEntry(t.carrierRef - 1);
        if (t.carrierSide != player_ + 1 || !carrier || carrier->IsEmpty()) {
            t.flags &= static_cast<uint16_t>(~TroopRecord::kCarried);
            t.carrierSide = 0;
            t.carrierRef = 0;
        }
    }
    int allowed = 1 << 0 | 1 << 3;
    allowed |= (loaded_.deployClassMask & 48) ? (1 << 4 | 1 << 5) : 0;
    allowed |= (loaded_.deployClassMask & 7) ? (1 << 1 | 1 << 2) : 0;
    for (int layer : {3, 0, 1, 2, 4, 5}) {
        if (!(allowed >> layer & 1)) continue;
        for (int i = 0; i < game_.campaignPoolCount && loaded_.deployRemaining > 0; ++i) {
            const TroopRecord& t = *PoolEntry(i);
            if (t.GetState() != TroopRecord::kInCampaignPool || t.HasFlag(TroopRecord::kCarried) || Layer(t) != layer)
                continue;
            if (FreeTroopSlot(player_) < 0) return;
            for (const HexPos& h : hexes)
                if (CanPlaceTroopAt(i, h.column, h.row)) {
                    PlacePoolTroop(player_, i, h.column, h.row, CanDeployIntoBuilding(i, h.column, h.row));
                    break;
                }
        }
    }
}

void QMRCCampaignDeployment::ReturnCargoToPool(int i) {
    TroopRecord& entry = *PoolEntry(i);
    for (int k = 0; k < TroopRecord::kCargoEntries; ++k) {
        int cargoSide = 0;
        int ref = entry.GetCargo(k, cargoSide);
        TroopRecord* cargo = ref && cargoSide != 8 ? PoolEntry(ref - 1) : nullptr;
        if (!cargo || cargo->GetState() == TroopRecord::kInCampaignPool) continue;
        // Pooled before its own cargo: references that loop back find it done.
        MarkPooled(*cargo);
        ++loaded_.deployRemaining;
        ReturnCargoToPool(ref - 1);
    }
}

void QMRCCampaignDeployment::UndeployPoolTroop(int i) {
    TroopRecord* entry = PoolEntry(i);
    if (!entry || entry->GetState() != TroopRecord::kOnMap) return;
    int troop = PlacedIndex(*entry);
    TroopRecord* t = map_.troops.GetTroop(player_, troop);
    if (!t || t->IsEmpty()) return;
    if (HexOccupancyRecord* hex = map_.planes.Occupancy(t->column, t->row))
        for (int slot = 0; slot < 6; ++slot)
            if (hex->slotSide[slot] == player_ + 1 && hex->slotIndex[slot] == troop) hex->slotSide[slot] = hex->slotIndex[slot] = 0;
    if (t->HasFlag(TroopRecord::kStored))
        if (BuildingRecord* b = map_.GetHexBuilding(t->column, t->row)) b->RemoveStoredTroop(player_, troop);
    MarkPooled(*entry);
    ReturnCargoToPool(i);
    game_.RemoveTroop(player_, troop);
    ++loaded_.deployRemaining;
}

void QMRCCampaignDeployment::UndeployPlacedPoolTroops() {
    for (int i = 0; i < game_.campaignPoolCount; ++i) {
        const TroopRecord& t = *PoolEntry(i);
        if (t.GetState() != 0 && t.GetState() != TroopRecord::kInCampaignPool) UndeployPoolTroop(i);
    }
}

bool QMRCCampaignDeployment::WaitDeployEvent() {
    QMRCHandshake& handshake = game_.campaignDeploy;
    delete handshake.event;
    swCEvent* event = new swCEvent(false);
    handshake.answer = 0;
    handshake.event = event;
    WaitForSingleObject(event->handle, INFINITE);
    int answer = handshake.answer;
    handshake.event = nullptr;
    delete event;
    return answer == 1;
}

void QMRCCampaignDeployment::SignalDeployEvent(int answer) {
    game_.campaignDeploy.Release(answer == 1 ? 1 : 0);
    loaded_.deployWindowOpen = false;
}
