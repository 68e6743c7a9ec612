#include "game/rules/turn/QMRCReinforcements.h"

#include "gamedata/QMRCTroopTables.h"

namespace {

int LiveMembers(const TroopRecord& t) {
    int n = 0;
    for (uint8_t m : t.members) n += m > 0;
    return n;
}

// The cargo arrives with its carrier, at its position, also cargo that the scenario put
// aboard already in play.
int ArriveAboard(QMRCTroopTables& troops, int side, int carrier, QMRCReinforcementHooks& hooks,
                 bool shown, int depth) {
    const TroopRecord* c = troops.GetTroop(side, carrier);
    if (!c || !(c->flags & TroopRecord::kCarries) || depth > QMRCTroopTables::kMaxCarryChain)
        return 0;
    int arrived = 0;
    for (int entry = 0; entry < 8; ++entry) {
        int cargoSide = side;
        int ref = c->GetCargo(entry, cargoSide);
        TroopRecord* cargo = ref > 0 ? troops.GetTroop(cargoSide, ref - 1) : nullptr;
        if (!cargo || cargo->IsEmpty()) continue;
        cargo->SetState(TroopRecord::kOnMap);
        cargo->column = c->column;
        cargo->row = c->row;
        if (shown) hooks.Show(cargoSide, ref - 1);
        hooks.Arrived(cargoSide, ref - 1);
        ++arrived;
        arrived += ArriveAboard(troops, cargoSide, ref - 1, hooks, shown, depth + 1);
    }
    return arrived;
}

}  // namespace

int PlaceReinforcements(QMRCTroopTables& troops, int side, int turn, QMRCReinforcementHooks& hooks) {
    int arrived = 0;
    for (int i = 0; i < troops.GetUsedCount(side); ++i) {
        TroopRecord* t = troops.GetTroop(side, i);
        if (!t) continue;
        int state = t->GetState();
        if (state == TroopRecord::kEmpty || state == TroopRecord::kOnMap || state > turn) continue;
        if (t->flags & TroopRecord::kCarried) continue;
        int column = 0, row = 0, building = -1;
        if (!hooks.FindAppearHex(side, i, (t->flags & TroopRecord::kStored) != 0, column, row,
                                 building))
            continue;  // tried again at the next fill phase
        t->SetState(TroopRecord::kOnMap);
        t->column = static_cast<uint8_t>(column);
        t->row = static_cast<uint8_t>(row);
        hooks.AddMembersFielded(side, LiveMembers(*t));
        if (building < 0) {
            t->flags &= ~TroopRecord::kStored;
            if (!(t->flags & (TroopRecord::kHeld | TroopRecord::kCarried))) hooks.PlaceOnHex(side, i);
        } else {
            t->flags |= TroopRecord::kStored;
            hooks.StoreInBuilding(building, side, i);
        }
        bool shown = hooks.IsShown(side, i);
        if (shown) hooks.Show(side, i);
        hooks.Arrived(side, i);
        ++arrived;
        arrived += ArriveAboard(troops, side, i, hooks, shown, 0);
    }
    if (arrived > 0) hooks.AfterArrivals();
    return arrived;
}
