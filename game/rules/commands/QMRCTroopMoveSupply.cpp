// The supply command: it acts in place and only for a troop that is free on the map and has
// not acted this turn.
#include "game/rules/commands/QMRCTroopMove.h"
#include "game/rules/supply/TroopResupply.h"

void QMRCTroopMove::DoSupply(bool withSupplier, TroopRef supplier) {
    const TroopRecord* troop = Acting();
    if (!resupply_ || !troop || !troop->IsOnMap() || troop->HasFlag(TroopRecord::kProducing) ||
        troop->HasFlag(TroopRecord::kActed))
        return;
    const int code = state_.actingCountry, index = state_.actingIndex;
    if (withSupplier)
        resupply_->SupplyFrom(code, index, supplier.code, supplier.index);
    else
        resupply_->Resupply(code, index);
}
