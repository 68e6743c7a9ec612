// Producing one troop at a building: the tests a production must pass, its cost, its
// record, slot and serial, and where it is placed.
#pragma once
#include <functional>

class QMRCGameServices;
class QMRCHexOccupancy;
class QMRCTroopRules;
struct CountryRecord;
struct QMRCMapContents;

struct ProductionOrder {
    int column, row;
    int country;
    int weaponId;
    int members;
    bool stored;  // into the building at the hex
    int slot;     // -1: the first free record
};

struct ProductionWorld {
    QMRCMapContents& map;
    QMRCHexOccupancy& hexes;
    QMRCTroopRules& troopRules;
    QMRCGameServices& game;
    CountryRecord& country;
    int turn;
    // Of the weapon table, which the troop rules do not carry.
    const char* weaponName;
    int productionTurns;
    int defaultMode;
    // The history entry of a finished production and painting the new troop's search area.
    std::function<void(int country, int troop)> onProduced;
};

// The new troop's index, or -1 when nothing was produced (no room, no funds, impassable).
int ProduceTroop(ProductionWorld& world, const ProductionOrder& order);
