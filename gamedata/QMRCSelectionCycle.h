// Cycling a side's selection through its troops and its buildings: the next one after the
// last picked, wrapping around, the last picked itself coming last.
#pragma once
#include <functional>
#include <vector>

#include "gamedata/QMRCMapContents.h"

// The deciding tests belong to the rules, which this library cannot link; the caller
// passes them: whether a troop may still act, whether the side may produce at a building.
using TroopActTest = std::function<bool(int side, int index)>;
using BuildingProduceTest = std::function<bool(const BuildingRecord& building, int side)>;

// The next troop of the side (0-7) that is on the map, has finished production and may
// still act; -1 when none.
int FindNextActingTroop(const QMRCTroopTables& troops, int side, int after,
                        const TroopActTest& canAct);
// The next building owned by the side (0-7) that passes mayProduce (when given); -1 when none.
int FindNextOwnedBuilding(const std::vector<BuildingRecord>& buildings, int side, int after,
                          const BuildingProduceTest& mayProduce);
