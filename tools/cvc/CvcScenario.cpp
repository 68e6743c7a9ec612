#include "CvcScenario.h"

#include <vector>

#include "gamedata/LandRecord.h"
#include "gamedata/QMRCGameState.h"

namespace {

// The layout's own generator: the game's random pool stays untouched by the map.
struct LayoutRandom {
    unsigned value;
    int Next(int n) {
        value = value * 1103515245u + 12345u;
        return static_cast<int>((value >> 16) % static_cast<unsigned>(n));
    }
};

int FindLandOfKind(const QMRCGameState& state, int kind) {
    for (int t = 0; t < state.GetLandCount(); ++t)
        if (state.FindLand(t) && state.FindLand(t)->kind == kind) return t;
    return -1;
}

// A ground weapon of the unit class with members, preferring one that can capture.
int FindGroundWeapon(const QMRCGameState& state, int unitClass) {
    for (int p = 0; p < state.GetWeaponCount(); ++p) {
        const WeaponRecord& w = state.GetWeaponAt(p);
        if (w.members > 0 && w.altitude == 3 && w.unitClass == unitClass && w.available) return w.id;
    }
    for (int p = 0; p < state.GetWeaponCount(); ++p) {
        const WeaponRecord& w = state.GetWeaponAt(p);
        if (w.members > 0 && w.altitude == 3 && w.unitClass == unitClass) return w.id;
    }
    return -1;
}

void AddBuilding(QMRCGameState& state, int land, int owner, int column, int row) {
    HexOccupancyRecord* hex = state.mapContents.planes.Occupancy(column, row);
    if (hex->building != 0) return;
    BuildingRecord b = {};
    b.landType = static_cast<uint8_t>(land);
    b.owner = static_cast<uint8_t>(owner);
    b.ownerAtStart = b.owner;
    b.column = column;
    b.row = row;
    LandTraits traits;
    if (state.GetLandTraits(land, traits)) {
        b.durability = static_cast<uint8_t>(traits.durability);
        b.captureDurability = static_cast<uint8_t>(traits.captureDurability);
    }
    state.mapContents.buildings.push_back(b);
    hex->building = static_cast<uint16_t>(state.mapContents.buildings.size());
    state.mapContents.planes.Cell(column, row)->landType = static_cast<uint8_t>(land);
}

bool PlaceTroop(QMRCGameState& state, int side, int weapon, int column, int row) {
    HexOccupancyRecord* hex = state.mapContents.planes.Occupancy(column, row);
    if (hex->slotSide[0] != 0 || hex->slotSide[3] != 0 || hex->building != 0) return false;
    TroopRecord t = {};
    t.SetState(TroopRecord::kOnMap);
    t.weaponId = static_cast<uint16_t>(weapon);
    t.column = static_cast<uint8_t>(column);
    t.row = static_cast<uint8_t>(row);
    for (int m = 0; m < 5; ++m) t.members[m] = 10;
    const int index = state.mapContents.troops.AddTroop(side, t);
    if (index < 0) return false;
    const int slot = state.GetRuleOption(RuleSwitchId::Stacking) ? 3 : 0;  // with stacking off, one slot
    hex->slotSide[slot] = static_cast<uint16_t>(side + 1);
    hex->slotIndex[slot] = static_cast<uint16_t>(index);
    return true;
}

}  // namespace

bool LoadCvcScenario(QMRCGameState& state, const std::string& path, std::string& error) {
    const bool campaign = path.size() > 4 && (path.compare(path.size() - 4, 4, ".v2c") == 0);
    if (!(campaign ? state.OpenCampaign(path.c_str()) : state.LoadScenarioFile(path.c_str()))) {
        error = "cannot load " + path;
        return false;
    }
    MakeAllCountriesComputer(state);
    return true;
}

void MakeAllCountriesComputer(QMRCGameState& state) {
    for (int c = 0; c < CountryCount; ++c)
        if (state.GetCountry(c).player != PlayerNone) state.GetCountry(c).player = PlayerComputer;
}

bool GenerateCvcScenario(QMRCGameState& state, const CvcGeneratedMap& map, std::string& error) {
    const int size = map.size;
    QMRCMapPlanes& planes = state.mapContents.planes;
    if (size < 16 || size > 256 || !planes.SetMapSize(size, size)) {
        error = "map size must lie between 16 and 256";
        return false;
    }
    planes.ClearAll();
    const int rough = FindLandOfKind(state, LandKindWasteland);
    LayoutRandom random{map.seed};
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
            planes.Cell(column, row)->landType = static_cast<uint8_t>(rough >= 0 && random.Next(100) < 10 ? rough : 1);
    state.CreateMapLayers();

    const int capital = FindLandOfKind(state, LandKindCapital);
    const int city = FindLandOfKind(state, LandKindSmallCity);
    const int infantry = FindGroundWeapon(state, 37);
    const int tank = FindGroundWeapon(state, 19);
    if (capital < 0 || city < 0 || infantry < 0 || tank < 0) {
        error = "the master data lacks a capital, a city, infantry or tanks";
        return false;
    }
    for (int c = 0; c < 2; ++c) {
        CountryRecord& country = state.GetCountry(c);
        country.player = PlayerComputer;
        country.inGame = 1;
        country.funds = 10000;
        country.fundsLimit = 1000000;
        country.priceFactor = 100;
        country.allianceMask = static_cast<uint8_t>(1 << c);
        country.attitude = 0;
        country.troopLimit = 1000;
    }
    const int capitalRow = size / 2;
    const int capitalColumn[2] = {size / 8, size - 1 - size / 8};
    for (int c = 0; c < 2; ++c) AddBuilding(state, capital, c + 1, capitalColumn[c], capitalRow);
    const int cities = size * size / 512 + 2;
    for (int i = 0; i < cities; ++i) AddBuilding(state, city, 0, 2 + random.Next(size - 4), 2 + random.Next(size - 4));

    // Troops in a growing square around each capital, one in three infantry.
    for (int c = 0; c < 2; ++c) {
        int placed = 0;
        for (int radius = 1; placed < map.troopsPerSide && radius < size / 2; ++radius)
            for (int dr = -radius; dr <= radius && placed < map.troopsPerSide; ++dr)
                for (int dc = -radius; dc <= radius && placed < map.troopsPerSide; ++dc) {
                    if (dr != -radius && dr != radius && dc != -radius && dc != radius) continue;
                    const int column = capitalColumn[c] + dc, row = capitalRow + dr;
                    if (column < 0 || row < 0 || column >= size || row >= size) continue;
                    if (PlaceTroop(state, c, placed % 3 == 0 ? infantry : tank, column, row)) ++placed;
                }
    }
    state.loadedGame.mapHeader.turnLimit = 50;
    return true;
}
