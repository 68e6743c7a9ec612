// Taking a troop out of the game without counting it as lost.
#include "gamedata/QMRCGameState.h"

namespace {

void RemoveWithCargo(QMRCTroopTables& troops, int side, int index, int depth) {
    TroopRecord* troop = troops.GetTroop(side, index);
    if (!troop) return;
    // A chain deeper than any carrier can hold loops in damaged data: stop there.
    if (depth <= QMRCTroopTables::kMaxCarryChain) {
        for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
            int cargoSide = side;
            const int ref = troop->GetCargo(e, cargoSide);
            if (ref == 0) continue;
            troop->ClearCargo(e);  // a loop back to this troop finds the entry gone
            RemoveWithCargo(troops, cargoSide, ref - 1, depth + 1);
        }
    }
    *troop = TroopRecord{};
}

}  // namespace

void QMRCGameState::RemoveTroop(int side, int index) { RemoveWithCargo(mapContents.troops, side, index, 0); }
