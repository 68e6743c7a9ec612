#include "rules_fixture.h"

#include <cstring>

#include "game/rules/movement/QMRCFogOfWar.h"
#include "gamedata/MapCellRecord.h"
#include "gamedata/RuleRecord.h"
#include "support/fixture_board.h"

namespace fixture {

// The game's answers over the fixture's tables.
class FixtureServices : public QMRCGameServices, public QMRCRulesServices {
public:
    FixtureServices(int width, int height)
        : searchMap(width, height), detectionLayers(width, height), detectionGrid(width, height) {
        for (CountryRecord& c : board.countries) {  // every country takes part
            c.player = PlayerComputer;
            c.inGame = 1;
        }
    }

    QMRCRulesContext* context = nullptr;
    FixtureBoard board;  // switches, alliances and the current country
    bool night = false;
    int hqColumn[8], hqRow[8];
    LandTraits lands[kLandTypes];
    LandSearchValues landSearch[kLandTypes];
    TroopWeapon weapons[kWeapons];
    WeaponSearchValues weaponSearch[kWeapons];
    QMRCCountryMaskLayers searchMap;
    QMRCDetectionLayers detectionLayers;
    QMRCDetectionGrid detectionGrid;

    const QMRCBoardQueries& Board() const override { return board; }
    bool IsTroopVisibleTo(int country, int code, int index) const override {
        return QMRCFogOfWar::IsTroopVisibleTo(*context, country, code, index);
    }
    int GetEffectiveLandType(const MapCellRecord& cell) const override { return cell.landType; }
    bool GetLandTraits(int type, LandTraits& out) const override {
        if (type < 0 || type >= kLandTypes) return false;
        out = lands[type];
        return true;
    }
    int GetPillboxLandType() const override { return 0; }
    int GetRoadLandType() const override { return kRoadLand; }
    int GetBridgeBaseVariant() const override { return 0; }
    int GetWeaponLayer(int id) const override { return id > 0 && id < kWeapons ? weapons[id].altitude : -1; }
    int GetWeaponPricePerMember(int id) const override {
        return id > 0 && id < kWeapons ? weapons[id].pricePerMember : 0;
    }
    const TroopWeapon* FindTroopWeapon(int id) const override {
        return id > 0 && id < kWeapons ? &weapons[id] : nullptr;
    }
    bool IsNight() const override { return night; }
    bool IsCampaignGame() const override { return false; }
    int GetCampaignExperienceDivisor() const override { return 1; }
    uint32_t GetFunds(int) const override { return 0; }
    uint32_t SpendFunds(int, uint32_t) override { return 0; }
    void OnMembersLost(int, int) override {}
    void OnTransportTroopChanged() override {}
    void AddKills(int, int) override {}
    void AddLosses(int, int, int, int) override {}
    void OnTroopDestroyed(int, int) override {}
    void OnSupplied(int, int) override {}
    bool IsLandingHexForClass1(int, int, int) const override { return true; }
    bool IsLandingHexForClass2(int, int, int) const override { return true; }

    bool GetStoredHqHex(int country, int& column, int& row) const override {
        if (country < 0 || country > 7 || hqColumn[country] < 0) return false;
        column = hqColumn[country];
        row = hqRow[country];
        return true;
    }
    int GetTargetCountry(int country) const override { return (country + 1) % 8; }
    int GetLargeCityLandType() const override { return kLargeCity; }
    int DrawRandom(int lo, int) override { return lo; }
    bool GetWeaponSearchValues(int id, WeaponSearchValues& out) const override {
        if (id <= 0 || id >= kWeapons) return false;
        out = weaponSearch[id];
        return true;
    }
    bool GetLandSearchValues(int type, LandSearchValues& out) const override {
        if (type < 0 || type >= kLandTypes) return false;
        out = landSearch[type];
        return true;
    }
    QMRCCountryMaskLayers& GetSearchMap() override { return searchMap; }
    QMRCDetectionLayers& GetDetectionLayers() override { return detectionLayers; }
    QMRCDetectionGrid& GetDetectionGrid() override { return detectionGrid; }
    void OnSupplyLinesUpdated() override {}
};

namespace {

void SetCosts(LandTraits& land, int infantry, int vehicle, int ship, int air = 1) {
    for (int t = 0; t < kMoveTypes; ++t) land.moveCost[t] = 1;
    for (int t = 14; t <= 16; ++t) land.moveCost[t] = infantry;
    for (int t = 9; t <= 13; ++t) land.moveCost[t] = vehicle;
    for (int t = 17; t <= 21; ++t) land.moveCost[t] = ship;
    land.moveCost[kAirMove] = air;
}

TroopWeapon MakeWeapon(int id, int altitude, int moveType, int members) {
    TroopWeapon w;
    w.id = id;
    w.altitude = altitude;
    w.moveType = moveType;
    w.membersPerTroop = members;
    w.strengthPerMember = 10;
    w.craftCategory = altitude == 3 ? kCraftGround : altitude >= 4 ? kCraftShip : kCraftFixedWing;
    w.pricePerMember = 100;
    w.nightPercent = 100;
    for (TroopWeaponMode& m : w.modes) {
        m.move = 6;
        m.fuel = 99;
    }
    return w;
}

}  // namespace

RulesWorld::RulesWorld(const std::vector<std::string>& rows) {
    const int width = static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());
    map_.planes.SetMapSize(width, height);
    map_.planes.ClearAll();
    map_.troops.ClearAll();
    services_.reset(new FixtureServices(width, height));
    FixtureServices& s = *services_;
    s.board.map = &map_;
    for (int c = 0; c < 8; ++c) s.hqColumn[c] = s.hqRow[c] = -1;

    for (int t = 0; t < kLandTypes; ++t) SetCosts(s.lands[t], 1, 1, 0);
    SetCosts(s.lands[kForest], 1, 2, 0);
    SetCosts(s.lands[kSwamp], 2, 0, 0);
    SetCosts(s.lands[kWater], 0, 0, 1);
    s.lands[kWater].kind = 6;
    s.lands[kRoadLand].kind = 9;
    s.lands[kWoods].flags = kLandFlagConcealing;
    s.lands[kLargeCity].kind = 13;
    s.lands[kCity].kind = 14;
    s.lands[kHq].kind = 12;
    s.lands[kBridge].kind = kLandKindBridge;
    s.lands[kTempBridge].kind = 10;
    for (int t : {kLargeCity, kCity, kHq}) s.lands[t].storageCapacity = 1;

    s.weapons[kRifles] = MakeWeapon(kRifles, 3, kInfantryMove, 10);
    s.weapons[kRifles].unitClass = 37;
    s.weapons[kRifles].carriedBy = 0x02;
    s.weapons[kTank] = MakeWeapon(kTank, 3, kVehicleMove, 4);
    s.weapons[kTank].flags = 0x2000;  // a hard target
    s.weapons[kShip] = MakeWeapon(kShip, 4, kShipMove, 1);
    s.weapons[kFighter] = MakeWeapon(kFighter, 1, kAirMove, 2);
    s.weapons[kTruck] = MakeWeapon(kTruck, 3, kVehicleMove, 2);
    s.weapons[kTruck].carry.classMask[0] = 0x02;
    s.weapons[kTruck].carry.capacity[0] = 10;

    const char* const legend = ".f s w";  // column = terrain type 0-5
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            const char ch = rows[r][c];
            int type = kPlain;
            if (ch == '~') type = kWater;
            else if (const char* p = std::strchr(legend, ch)) type = static_cast<int>(p - legend);
            SetLand(c, r, type);
        }
    }
    context_.reset(new QMRCRulesContext(map_, s, s));
    s.context = context_.get();
}

RulesWorld::~RulesWorld() = default;

void RulesWorld::SetRule(RuleSwitchId ruleSwitch, bool on) { services_->board.rules.Set(ruleSwitch, on ? 1 : 0); }
void RulesWorld::SetLand(int column, int row, int landType) {
    map_.planes.Cell(column, row)->landType = static_cast<uint8_t>(landType);
}

void RulesWorld::JoinRoad(int column1, int row1, int column2, int row2) {
    for (int d = 0; d < 6; ++d) {
        HexPos n;
        map_.planes.GetHexNeighbor(n, column1, row1, d);
        if (n.column == column2 && n.row == row2) {
            map_.planes.Cell(column1, row1)->roadLinks |= static_cast<uint8_t>(1 << d);
            map_.planes.Cell(column2, row2)->roadLinks |= static_cast<uint8_t>(1 << OppositeHexSide(d));
            return;
        }
    }
}

void RulesWorld::Ally(int a, int b) {
    services_->board.allies[a] |= 1u << b;
    services_->board.allies[b] |= 1u << a;
}

void RulesWorld::SetCurrentCountry(int country) { services_->board.gameCountry = country; }
void RulesWorld::SetNight(bool night) { services_->night = night; }

void RulesWorld::SetMine(int column, int row, int kind, int knownBy) {
    MapCellRecord* cell = map_.planes.Cell(column, row);
    cell->mineKind = static_cast<uint8_t>(kind);
    cell->mineCount = 1;
    cell->mineKnownBy = static_cast<uint8_t>(knownBy);
    cell->mineKnownAtStart = static_cast<uint8_t>(knownBy);
}

void RulesWorld::AddObjectiveLabel(int column, int row) {
    MapLabelRecord label = {};
    std::strcpy(label.text, "goal");
    label.column = static_cast<uint8_t>(column);
    label.row = static_cast<uint8_t>(row);
    label.objective = 1;
    const int slot = map_.planes.AddMapLabel(label);
    map_.planes.Occupancy(column, row)->label = static_cast<uint16_t>(slot + 1);
}

int RulesWorld::AddTroop(int side, int weaponId, int column, int row) {
    const TroopWeapon& w = services_->weapons[weaponId];
    TroopRecord troop = {};
    troop.SetState(TroopRecord::kOnMap);
    troop.weaponId = static_cast<uint16_t>(weaponId);
    troop.column = static_cast<uint8_t>(column);
    troop.row = static_cast<uint8_t>(row);
    troop.fuel = 99;
    for (int i = 0; i < w.membersPerTroop && i < TroopRecord::kMaxMembers; ++i) troop.members[i] = 10;
    for (int i = 0; i < kArmamentSlots; ++i) troop.ammo[i] = 5;
    const int index = map_.troops.AddTroop(side, troop);
    const int slot = services_->board.rules.Get(RuleSwitchId::Stacking) ? w.altitude : 0;
    HexOccupancyRecord* hex = map_.planes.Occupancy(column, row);
    if (hex->slotSide[slot] == 0) {
        hex->slotSide[slot] = static_cast<uint16_t>(side + 1);
        hex->slotIndex[slot] = static_cast<uint16_t>(index);
    }
    return index;
}

TroopRecord& RulesWorld::Troop(int side, int index) { return *map_.troops.GetTroop(side, index); }

namespace {
int SlotOf(HexOccupancyRecord* hex, int side, int index) {
    for (int slot = 0; slot < 6; ++slot)
        if (hex->slotSide[slot] == side + 1 && hex->slotIndex[slot] == index) return slot;
    return -1;
}
}  // namespace

void RulesWorld::MoveTroop(int side, int index, int column, int row) {
    TroopRecord& troop = Troop(side, index);
    HexOccupancyRecord* from = map_.planes.Occupancy(troop.column, troop.row);
    const int slot = SlotOf(from, side, index);
    if (slot < 0) return;
    from->slotSide[slot] = 0;
    from->slotIndex[slot] = 0;
    HexOccupancyRecord* to = map_.planes.Occupancy(column, row);
    to->slotSide[slot] = static_cast<uint16_t>(side + 1);
    to->slotIndex[slot] = static_cast<uint16_t>(index);
    troop.column = static_cast<uint8_t>(column);
    troop.row = static_cast<uint8_t>(row);
}

void RulesWorld::DestroyTroop(int side, int index) {
    TroopRecord& troop = Troop(side, index);
    HexOccupancyRecord* hex = map_.planes.Occupancy(troop.column, troop.row);
    const int slot = SlotOf(hex, side, index);
    if (slot >= 0) hex->slotSide[slot] = 0, hex->slotIndex[slot] = 0;
    troop.SetState(TroopRecord::kEmpty);
}

int RulesWorld::AddBuilding(int landType, int owner, int column, int row) {
    BuildingRecord building = {};
    building.landType = static_cast<uint8_t>(landType);
    building.owner = static_cast<uint8_t>(owner + 1);
    building.column = column;
    building.row = row;
    building.durability = 10;
    map_.buildings.push_back(building);
    const int index = static_cast<int>(map_.buildings.size()) - 1;
    SetLand(column, row, landType);
    map_.planes.Occupancy(column, row)->building = static_cast<uint16_t>(index + 1);
    if (landType == kHq && owner >= 0 && owner < 8) {
        services_->hqColumn[owner] = column;
        services_->hqRow[owner] = row;
    }
    return index;
}

void RulesWorld::SetStoredHq(int country, int column, int row) {
    services_->hqColumn[country] = column;
    services_->hqRow[country] = row;
}

BuildingRecord& RulesWorld::Building(int index) { return map_.buildings[index]; }

void RulesWorld::AddTempBridge(int column, int row, int shape, int durability) {
    ChangeMarkerRecord marker = {};
    marker.column = column;
    marker.row = row;
    marker.durability = static_cast<uint8_t>(durability);
    map_.changeMarkers.push_back(marker);
    SetLand(column, row, kTempBridge);
    map_.planes.Cell(column, row)->image = static_cast<int16_t>(shape);
}

QMRCDetectionLayers& RulesWorld::DetectionLayers() { return services_->detectionLayers; }
QMRCDetectionGrid& RulesWorld::DetectionGrid() { return services_->detectionGrid; }

LandTraits& RulesWorld::Land(int type) { return services_->lands[type]; }
LandSearchValues& RulesWorld::LandSearch(int type) { return services_->landSearch[type]; }
TroopWeapon& RulesWorld::Weapon(int id) { return services_->weapons[id]; }
WeaponSearchValues& RulesWorld::WeaponSearch(int id) { return services_->weaponSearch[id]; }

void RulesWorld::Arm(int weaponId, int range) {
    TroopArmament& slot = services_->weapons[weaponId].slots[0];
    slot.present = true;
    slot.kind = 0;
    slot.range = range;
    for (int& v : slot.targetValue) v = 10;
    for (TroopWeaponMode& m : services_->weapons[weaponId].modes) m.ammunition[0] = 5;
}

}  // namespace fixture
