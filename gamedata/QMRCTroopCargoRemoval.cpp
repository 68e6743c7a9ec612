// Taking a troop and everything it carries out of the tables.
#include "gamedata/QMRCTroopTables.h"

namespace {

using RemovingTroop = std::function<void(int side, int index, TroopRecord&)>;

void RemoveWithCargoAt(QMRCTroopTables& troops, int side, int index, int depth, const RemovingTroop& removing) {
    TroopRecord* troop = troops.GetTroop(side, index);
    if (!troop) return;
    // A chain deeper than any carrier can hold loops in damaged data: stop there.
    if (depth <= QMRCTroopTables::kMaxCarryChain) {
        for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
            int cargoSide = side;
            const int ref = troop->GetCargo(e, cargoSide);
            if (ref == 0) continue;
            troop->ClearCargo(e);  // a loop back to this troop finds the entry gone
            RemoveWithCargoAt(troops, cargoSide, ref - 1, depth + 1, removing);
        }
    }
    if (removing) removing(side, index, *troop);
    *troop = TroopRecord{};
}

}  // namespace

void QMRCTroopTables::RemoveWithCargo(int side, int index, const RemovingTroop& removing) {
    RemoveWithCargoAt(*this, side, index, 0, removing);
}
