#include "gamedata/QMRCSelectionCycle.h"

namespace {

// Calls pick on the indices after `after` (wrapping) up to and including `after`; an
// `after` outside 0 .. count - 1 starts at 0. The first index pick accepts is returned.
template <class Pick>
int CycleFrom(int count, int after, Pick pick) {
    const int start = after >= 0 && after < count ? after + 1 : 0;
    for (int k = 0; k < count; ++k) {
        const int i = (start + k) % count;
        if (pick(i)) return i;
    }
    return -1;
}

bool IsCountry(int side) { return side >= 0 && side < 8; }

}  // namespace

int FindNextActingTroop(const QMRCTroopTables& troops, int side, int after,
                        const TroopActTest& canAct) {
    if (!IsCountry(side)) return -1;
    return CycleFrom(troops.GetUsedCount(side), after, [&](int i) {
        const TroopRecord* troop = troops.GetTroop(side, i);
        return troop && troop->IsOnMap() && !troop->HasFlag(TroopRecord::kProducing) &&
               (!canAct || canAct(side, i));
    });
}

int FindNextOwnedBuilding(const std::vector<BuildingRecord>& buildings, int side, int after,
                          const BuildingProduceTest& mayProduce) {
    if (!IsCountry(side)) return -1;
    return CycleFrom(static_cast<int>(buildings.size()), after, [&](int i) {
        const BuildingRecord& building = buildings[static_cast<size_t>(i)];
        return building.owner == side + 1 && (!mayProduce || mayProduce(building, side));
    });
}
