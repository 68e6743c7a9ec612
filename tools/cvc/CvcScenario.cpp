#include "CvcScenario.h"

#include <algorithm>
#include <vector>

#include "gamedata/LandRecord.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kMostCapitalGap = 40;  // hexes between the two capitals on a large map
const int kHomeDepth = 4;        // the home buildings lie up to 4 hexes from the capital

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

// A ground weapon of the unit class with members: the side's own make first (ids end in 1 for
// the first country, 2 for the second), else the first one available, else any.
int FindGroundWeapon(const QMRCGameState& state, int unitClass, int side) {
    const auto fits = [&](const WeaponRecord* w) { return w && w->members > 0 && w->altitude == 3 && w->unitClass == unitClass; };
    const WeaponRecord* own = state.FindWeapon(unitClass * 10 + 1 + side);
    if (fits(own) && own->available) return own->id;
    for (int p = 0; p < state.GetWeaponCount(); ++p) {
        const WeaponRecord& w = state.GetWeaponAt(p);
        if (fits(&w) && w.available) return w.id;
    }
    for (int p = 0; p < state.GetWeaponCount(); ++p) {
        const WeaponRecord& w = state.GetWeaponAt(p);
        if (fits(&w)) return w.id;
    }
    return -1;
}

void AddBuilding(QMRCGameState& state, int land, int owner, int column, int row) {
    const int size = state.mapContents.planes.Width();
    if (column < 0 || row < 0 || column >= size || row >= state.mapContents.planes.Height()) return;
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
    // The standard rules, as a scenario without a rule preset of its own plays: production,
    // supply and the supply lines among them.
    state.GetActiveRules() = state.GetRuleSet(0).rules;
    const int rough = FindLandOfKind(state, LandKindWasteland);
    LayoutRandom random{map.seed};
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
            planes.Cell(column, row)->landType = static_cast<uint8_t>(rough >= 0 && random.Next(100) < 10 ? rough : 1);
    state.CreateMapLayers();

    const int capital = FindLandOfKind(state, LandKindCapital);
    const int city = FindLandOfKind(state, LandKindSmallCity);
    const int town = FindLandOfKind(state, LandKindMediumCity);
    const int bigCity = FindLandOfKind(state, LandKindLargeCity);
    const int factory = FindLandOfKind(state, LandKindFactory);
    const int airport = FindLandOfKind(state, LandKindAirport);
    if (capital < 0 || city < 0 || town < 0 || bigCity < 0 || factory < 0 || airport < 0) {
        error = "the master data lacks a capital, cities, a factory or an airport";
        return false;
    }
    int infantry[2], tank[2], supply[2];
    for (int c = 0; c < 2; ++c) {
        infantry[c] = FindGroundWeapon(state, UnitClassInfantry, c);
        tank[c] = FindGroundWeapon(state, UnitClassTank, c);
        supply[c] = FindGroundWeapon(state, UnitClassSupplyVehicle, c);
        if (infantry[c] < 0 || tank[c] < 0 || supply[c] < 0) {
            error = "the master data lacks infantry, tanks or supply vehicles";
            return false;
        }
    }
    for (int c = 0; c < 2; ++c) {
        CountryRecord& country = state.GetCountry(c);
        country.player = PlayerComputer;
        country.inGame = 1;
        country.productionType = static_cast<uint8_t>(c);  // each side builds its own make
        if (const ProductionTypeRecord* type = state.GetProductionType(c)) state.SetCountryProductionType(c, *type);
        country.funds = 30000;  // enough to produce and pay for supply until the towns pay
        country.startingFunds = country.funds;
        country.fundsLimit = 1000000;
        country.priceFactor = 100;
        country.allianceMask = static_cast<uint8_t>(1 << c);
        country.attitude = 0;
        country.troopLimit = 1000;
        country.productionLimit = 10;
    }
    // The capitals face each other across the middle, near enough for the armies to meet
    // within a few turns on a large map.
    const int capitalRow = size / 2;
    const int margin = std::max(size / 8, kHomeDepth);  // room for the home buildings behind
    const int gap = std::min(size - 1 - 2 * margin, kMostCapitalGap);
    const int capitalColumn[2] = {(size - 1 - gap) / 2, (size - 1 - gap) / 2 + gap};
    for (int c = 0; c < 2; ++c) {
        // The home country behind each capital: buildings that produce and pay an income.
        const int back = c == 0 ? -1 : 1;
        const int column = capitalColumn[c];
        AddBuilding(state, capital, c + 1, column, capitalRow);
        AddBuilding(state, factory, c + 1, column + 2 * back, capitalRow - 2);
        AddBuilding(state, airport, c + 1, column + 3 * back, capitalRow + 2);
        AddBuilding(state, town, c + 1, column + back, capitalRow + 4);
        AddBuilding(state, city, c + 1, column + back, capitalRow - 4);
        AddBuilding(state, city, c + 1, column + 4 * back, capitalRow);
        AddBuilding(state, bigCity, c + 1, column + 2 * back, capitalRow);
    }
    const int cities = size * size / 512 + 2;
    for (int i = 0; i < cities; ++i) AddBuilding(state, city, 0, 2 + random.Next(size - 4), 2 + random.Next(size - 4));

    // Troops in a growing square around each capital: one in three infantry, one in twenty a
    // supply vehicle, the rest tanks.
    for (int c = 0; c < 2; ++c) {
        int placed = 0;
        for (int radius = 1; placed < map.troopsPerSide && radius < size / 2; ++radius)
            for (int dr = -radius; dr <= radius && placed < map.troopsPerSide; ++dr)
                for (int dc = -radius; dc <= radius && placed < map.troopsPerSide; ++dc) {
                    if (dr != -radius && dr != radius && dc != -radius && dc != radius) continue;
                    const int column = capitalColumn[c] + dc, row = capitalRow + dr;
                    if (column < 0 || row < 0 || column >= size || row >= size) continue;
                    const int weapon = placed % 20 == 19 ? supply[c] : placed % 3 == 0 ? infantry[c] : tank[c];
                    if (PlaceTroop(state, c, weapon, column, row)) ++placed;
                }
    }
    state.loadedGame.mapHeader.turnLimit = 50;
    return true;
}
