#include "game/rules/turn/QMRCGameStateReinforcements.h"

#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/search/QMRCHexListSearches.h"
#include "game/rules/history/QMRCHistoryWriter.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/rules/turn/QMRCUserAsk.h"
#include "gamedata/QMRCGameState.h"

namespace {
const int kAppearRadius = 10;
const int kPopupReinforcement = 1;
}  // namespace

bool QMRCGameStateReinforcements::HasLayers() const { return state_.sightingMap != nullptr; }

int QMRCGameStateReinforcements::PlaceReinforcements(int country) {
    return ::PlaceReinforcements(context_.map.troops, country, turn_.turn, *this);
}

bool QMRCGameStateReinforcements::FindAppearHex(int side, int troop, bool stored, int& column, int& row,
                                                int& building) {
    const TroopRecord* t = state_.GetTroop(side, troop);
    if (!t) return false;
    QMRCAppearHexSearch search(context_, side, troop);
    search.mayEnterBuilding = stored;
    search.Run(t->column, t->row, kAppearRadius);
    if (search.GetHitCount() < 1) return false;
    const HexSearchHit& hit = search.GetHit(0);
    column = hit.column;
    row = hit.row;
    building = hit.extra - 1;
    return true;
}

void QMRCGameStateReinforcements::PlaceOnHex(int side, int troop) {
    const TroopRecord* t = state_.GetTroop(side, troop);
    TroopWeapon weapon;
    if (!t || !state_.GetTroopWeapon(t->weaponId, weapon)) return;
    context_.occupancy.SetHexTroop(t->column, t->row, weapon.altitude, side + 1, troop);
}

void QMRCGameStateReinforcements::StoreInBuilding(int building, int side, int troop) {
    if (building < 0 || building >= static_cast<int>(context_.map.buildings.size())) return;
    context_.troopRules.StoreTroop(context_.map.buildings[building], side, troop);
}

void QMRCGameStateReinforcements::AddMembersFielded(int side, int members) {
    if (side >= 0 && side < CountryCount) state_.GetCountry(side).membersFielded += members;
}

bool QMRCGameStateReinforcements::IsShown(int side, int troop) {
    if (side >= 8 || state_.IsHumanSide(side)) return true;
    return context_.services.IsTroopVisibleTo(turn_.viewingCountry, side, troop);
}

void QMRCGameStateReinforcements::Show(int side, int troop) {
    const TroopRecord* t = state_.GetTroop(side, troop);
    if (!t) return;
    if (!t->HasFlag(TroopRecord::kNotOnOwnHex) && HasLayers())
        QMRCFogOfWar::PaintTroopAreas(context_, turn_.viewingCountry, side, troop);
    ask_.ShowHex(t->column, t->row);
    ask_.Windows().ShowEventPopup(kPopupReinforcement, side, troop);
}

void QMRCGameStateReinforcements::Arrived(int side, int troop) {
    QMRCHistoryWriter(state_.loadedGame.history).AddReinforcement(side, troop);
    const TroopRecord* t = state_.GetTroop(side, troop);
    if (t && !t->HasFlag(TroopRecord::kNotOnOwnHex) && HasLayers())
        QMRCFogOfWar::PaintTroopSearchArea(context_, t->column, t->row, side, troop);
}

void QMRCGameStateReinforcements::AfterArrivals() {
    if (HasLayers()) QMRCFogOfWar::UpdateSearchAreas(context_, turn_.viewingCountry);
    // The troop lists, the country information and the map after arrivals.
    ask_.Windows().Refresh(RefreshMapAndLists);
}
