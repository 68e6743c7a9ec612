// Which troops a country's fill phase repairs and replenishes: troops at a building that
// serves them (stored in it when troops are stored), the troops they carry, and carried
// troops that their carrier can supply.
#pragma once
#include <functional>

#include "gamedata/QMRCBoardQueries.h"

class QMRCTroopTables;

// What the walk asks of the board (the fill switches), the buildings and the troops' weapons.
class QMRCFillTests {
public:
    virtual ~QMRCFillTests() = default;
    virtual const QMRCBoardQueries& Board() const = 0;
    virtual bool IsHeadquarters(int country, int troop) const = 0;  // weapon class 39
    virtual bool HasBuildingAtTroop(int country, int troop) const = 0;
    // The building at the troop's hex replenishes its weapon, and members are missing.
    virtual bool CanReplenishThere(int country, int troop) const = 0;
    // The building repairs the troop's craft category, and a member is below strength.
    virtual bool CanRepairThere(int country, int troop) const = 0;
    virtual bool CanBeSuppliedByCarrier(int country, int troop) const = 0;
};

// fill(country, troop, replenish, repair, carried)
using QMRCFillTroop = std::function<void(int, int, bool, bool, bool)>;

void RunFillWalk(QMRCTroopTables& troops, const QMRCFillTests& tests, int country,
                 const QMRCFillTroop& fill);
