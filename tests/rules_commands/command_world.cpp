#include "command_world.h"

#include "framework/swApplication.h"

namespace {

TroopArmament Arm(int kind, int range, int flags, int value, int damage, int shots, int price) {
    TroopArmament a;
    a.present = true;
    a.kind = kind;
    a.range = range;
    a.flags = flags;
    a.targetValue[3] = value;
    a.targetValue[6] = value;
    a.hitDamage = damage;
    a.shots = shots;
    a.price = price;
    a.usable = 1;
    a.buildingDamage = 1;
    return a;
}

TroopWeapon Ground(int id, int members, int strength, int defence) {
    TroopWeapon w;
    w.id = id;
    w.altitude = 3;
    w.moveType = 1;
    w.craftCategory = kCraftGround;
    w.membersPerTroop = members;
    w.strengthPerMember = strength;
    w.targetClass = 3;
    w.basicTargetClass = 3;
    for (int& d : w.defence) d = defence;
    w.carriedBy = 0x02;
    w.moveGroup = 1;
    w.modes[0].move = 6;
    w.modes[0].fuel = 100;
    return w;
}

}  // namespace

CommandWorld::CommandWorld() {
    map.planes.SetMapSize(10, 10);
    map.planes.ClearAll();
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) Cell(c, r).landType = kPlain;
    LandTraits plain;
    for (int& m : plain.moveCost) m = 1;
    plain.mineFlags = kLandAllowsLandMines;
    game.lands[kPlain] = plain;
    LandTraits forest = plain;
    forest.defence[1] = 50;
    game.lands[kForest] = forest;
    LandTraits sea;
    sea.moveCost[kMoveTypeShip] = 1;
    game.lands[kSea] = sea;
    LandTraits capital = plain;
    capital.kind = 12;
    capital.durability = 60;
    capital.captureDurability = 30;
    capital.storageCapacity = 6;
    game.lands[kCapital] = capital;
    LandTraits bridge = plain;
    bridge.kind = 20;
    bridge.durability = 10;
    game.lands[kBridge] = bridge;
    LandTraits pillbox = plain;
    pillbox.kind = 7;
    pillbox.durability = 30;
    pillbox.reinforcedDurability = 50;
    pillbox.image = 55;
    game.lands[kPillbox] = pillbox;
    game.pillboxType = kPillbox;
    game.lands[kPlain].flags = 0x40 | 0x20;  // pillboxes and bridges allowed
    game.lands[kPlain].storageCapacity = 2;
    game.lands[kPlain].durability = 20;
    game.lands[kPlain].reinforcedDurability = 30;
    game.lands[kPlain].captureDurability = 5;
    LandTraits temporaryBridge = plain;
    temporaryBridge.kind = 10;
    temporaryBridge.durability = 12;
    game.lands[kLandTypeTemporaryBridge] = temporaryBridge;
    LandTraits city = plain;
    city.kind = 13;
    city.durability = 40;
    city.captureDurability = 20;
    city.image = 77;
    game.lands[kCity] = city;

    // Direct fire, on attack and in a counter-attack.
    const int close = 0x01 | 0x08 | 0x10;
    TroopWeapon tank = Ground(kTank, 10, 10, 20);
    tank.slots[0] = Arm(0, 1, close | 0x80, 60, 10, 1, 5);
    tank.modes[0].ammunition[0] = 10;
    W(kTank) = tank;

    TroopWeapon gunner = Ground(kGunner, 10, 10, 10);
    gunner.slots[0] = Arm(7, 3, 0x02 | 0x08 | 0x04, 50, 8, 2, 10);
    gunner.modes[0].ammunition[0] = 10;
    W(kGunner) = gunner;

    TroopWeapon infantry = Ground(kInfantry, 10, 10, 10);
    infantry.targetClass = infantry.basicTargetClass = 6;
    infantry.slots[0] = Arm(0, 1, close, 40, 6, 2, 1);
    infantry.modes[0].ammunition[0] = 10;
    W(kInfantry) = infantry;

    TroopWeapon truck = Ground(kTruck, 10, 10, 5);
    truck.carry = {{0x02, 0x02, 0, 0, 0, 0, 0, 0}, {10, 10, 0, 0, 0, 0, 0, 0}};
    W(kTruck) = truck;

    TroopWeapon missile = Ground(kMissile, 1, 50, 0);
    missile.altitude = 1;
    missile.targetClass = missile.basicTargetClass = 1;
    missile.slots[0] = Arm(9, 1, 0x01 | 0x08, 200, 30, 1, 0);
    W(kMissile) = missile;

    TroopWeapon plane = Ground(kEcmPlane, 2, 10, 30);
    plane.altitude = 1;
    plane.targetClass = plane.basicTargetClass = 1;
    plane.ecmRadius = 2;
    plane.moveGroup = 0;
    W(kEcmPlane) = plane;
    TroopWeapon engineer = Ground(kEngineer, 10, 10, 10);
    engineer.unitClass = 38;
    engineer.flags = 0x1100;  // repairs and engineering
    engineer.slots[4] = Arm(11, 1, 0, 0, 0, 1, 1);
    engineer.slots[4].buildingDamage = 0;
    engineer.modes[0].ammunition[4] = 9;
    W(kEngineer) = engineer;
    for (auto& w : game.weapons) game.weaponLayer[w.first] = w.second.altitude;

    game.routeMap = &map;
    move.SetMissiles(&missiles);
    game.options[kOptionShowFight] = 1;
    game.options[kOptionFightOfAll] = 1;
    game.options[kOptionMapOnBombAnim] = 1;
    game.options[kOptionShowSwerve] = 1;
    state.actingCountry = 0;
    state.actingIndex = 0;
    SeedRandom(1);
    pool.Fill();
}

int CommandWorld::Add(int side, int weapon, int column, int row, int members, int strength) {
    TroopRecord t;
    std::memset(&t, 0, sizeof(t));
    t.SetState(TroopRecord::kOnMap);
    std::strcpy(t.name, "troop");
    t.weaponId = static_cast<uint16_t>(weapon);
    t.column = static_cast<uint8_t>(column);
    t.row = static_cast<uint8_t>(row);
    for (int i = 0; i < members; ++i) t.members[i] = static_cast<uint8_t>(strength);
    const TroopWeapon& w = W(weapon);
    for (int s = 0; s < kArmamentSlots; ++s) t.ammo[s] = static_cast<uint8_t>(w.modes[0].ammunition[s]);
    t.fuel = static_cast<uint16_t>(w.modes[0].fuel);
    const int index = map.troops.AddTroop(side, t);
    Place(side, index);
    return index;
}

void CommandWorld::Place(int side, int index) {
    const TroopRecord& t = T(side, index);
    occupancy.SetHexTroop(t.column, t.row, W(t.weaponId).altitude, side >= 100 ? side : side + 1, index);
}

void CommandWorld::PrepareAttack(int side, int index, int tside, int tindex, int slot) {
    QMRCCombatantPair& pair = state.pair;
    pair = QMRCCombatantPair();
    pair.SetAttackerAt(values, side, index, T(side, index).column, T(side, index).row, false);
    pair.SetDefender(values, tside, tindex);
    pair.ChooseWeapons(values);
    if (slot != -2) pair.side[0].slot = static_cast<int16_t>(slot);
    pair.EstimateResults(values);
    pair.side[1].known = 1;
    state.actingCountry = side;
    state.actingIndex = index;
}

void CommandWorld::PrepareHexAttack(int side, int index, int column, int row) {
    QMRCCombatantPair& pair = state.pair;
    pair = QMRCCombatantPair();
    pair.SetAttackerAt(values, side, index, T(side, index).column, T(side, index).row, false);
    pair.SetDefender(values, kHexTargetCode, row * 256 + column);
    pair.ChooseWeapons(values);
    pair.EstimateResults(values);
    state.actingCountry = side;
    state.actingIndex = index;
}

void CommandWorld::SeedFirstDraw(int lo, int hi, int want) {
    for (unsigned seed = 1; seed < 100000; ++seed) {
        SeedRandom(seed);
        pool.Fill();
        QMRCRandomPool probe = pool;
        if (probe.Draw(0, lo, hi) == want) return;
    }
}

int CommandWorld::AddBuilding(int column, int row, int landType, int owner) {
    BuildingRecord b;
    std::memset(&b, 0, sizeof(b));
    b.landType = static_cast<uint8_t>(landType);
    b.owner = static_cast<uint8_t>(owner + 1);
    b.column = column;
    b.row = row;
    LandTraits land;
    if (game.GetLandTraits(landType, land)) {
        b.durability = static_cast<uint8_t>(land.durability);
        b.captureDurability = static_cast<uint8_t>(land.captureDurability);
    }
    map.buildings.push_back(b);
    map.planes.Occupancy(column, row)->building = static_cast<uint16_t>(map.buildings.size());
    Cell(column, row).landType = static_cast<uint8_t>(landType);
    return static_cast<int>(map.buildings.size()) - 1;
}

void CommandWorld::Walk(int side, int index, std::vector<HexPos> route, CommandKind kind, const CommandTarget& target) {
    state.actingCountry = side;
    state.actingIndex = index;
    const HexPos end = route.empty() ? HexPos{T(side, index).column, T(side, index).row} : route.back();
    move.ExecuteTroopCommand(route, end, kind, target);
}
