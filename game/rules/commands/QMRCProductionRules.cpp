#include "game/rules/commands/QMRCProductionRules.h"

#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/history/QMRCHistoryWriter.h"
#include "game/rules/search/QMRCProbeSearches.h"
#include "game/rules/commands/QMRCProduceTroop.h"
#include "game/rules/commands/QMRCProductionSlots.h"
#include "game/rules/supply/QMRCRefillAmounts.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/QMRCGameState.h"

using namespace rules;

namespace {
const int kCapitalKind = 12;
const int kRuinedCapitalLand = 49;  // a destroyed capital offers nothing beside it
const int kGroundLayer = 3;
const int kCapitalRadius = 8;

}  // namespace

bool QMRCProductionRules::IsBesideOwnCapital(int column, int row, int country) const {
    for (int d = 0; d < kHexDirections; ++d) {
        HexPos n;
        GetHexNeighbor(n, column, row, d, MapWidth(game_), MapHeight(game_));
        if (n.column < 0) continue;
        const BuildingRecord* building = Building(game_, HexBuildingIndex(game_, n.column, n.row));
        if (building && building->owner == country + 1 && LandKindAt(game_, n.column, n.row) == kCapitalKind)
            return true;
        HexTroopRefs troops;
        ListHexTroops(game_, n.column, n.row, troops);
        for (const HexTroopRef& entry : troops) {
            const TroopRecord* troop = entry.code == country ? Troop(game_, entry.code, entry.index) : nullptr;
            TroopWeapon weapon;
            if (troop && WeaponOf(game_, *troop, weapon) && weapon.unitClass == UnitClassHeadquarters) return true;
        }
    }
    return false;
}

int QMRCProductionRules::GetProductionMask(int column, int row, int country, bool nextToCapital) const {
    if (country < 0 || country >= CountryCount || !IsOnMap(game_, column, row)) return 0;
    if (!RuleOn(game_, RuleSwitchId::UnlimitedProductionDistance)) {
        QMRCCapitalProbe probe(game_, country);
        probe.Run(column, row, kCapitalRadius);
        if (!probe.found) return 0;
    }
    const bool storage = RuleOn(game_, RuleSwitchId::Storage);
    int mask = 0;
    const MapCellRecord* cell = Cell(game_, column, row);
    const BuildingRecord* building = Building(game_, HexBuildingIndex(game_, column, row));
    const int word = cell ? LandSearch(game_, cell->landType).productionMask : 0;
    if (word != 0 && building && building->IsIntact() && (building->flags & BuildingRecord::kOnOwnersSupplyLine) &&
        building->owner != 0 &&
        (building->owner == country + 1 ||
         (RuleOn(game_, RuleSwitchId::ProduceAtAllies) && IsAllied(game_, country, building->owner - 1)))) {
        const QMRCHexOccupancy& hexes = game_.occupancy;
        mask = ProductionLayers(word, storage, building->layerMask, [&](int layer) {
            return !hexes.HasHexTroop(column, row, layer) && !hexes.HasHexPendingTroop(column, row, layer);
        });
    }
    if (nextToCapital && !storage && RuleOn(game_, RuleSwitchId::ProductionNextToCapital)) {
        if (building && !building->IsIntact() && building->landType == kRuinedCapitalLand) return mask;
        if (IsBesideOwnCapital(column, row, country) && !game_.occupancy.HasHexTroop(column, row, kGroundLayer))
            mask |= ProductionGround;
    }
    return mask;
}

int QMRCProductionRules::CalcCost(int weaponId, int country, int members) const {
    TroopWeapon weapon;
    if (country < 0 || country >= CountryCount || !game_.services.GetTroopWeapon(weaponId, weapon)) return -1;
    return ::CalcProductionCost(weapon.membersPerTroop, weapon.pricePerMember, state_.GetCountry(country).priceFactor,
                                members, weapon.membersPerTroop);
}

int QMRCProductionRules::ProduceTroop(int column, int row, int country, int weaponId, int members, bool stored,
                                      int slot, int mode) {
    const WeaponRecord* record = state_.FindWeapon(weaponId);
    if (!record || country < 0 || country >= CountryCount) return -1;
    QMRCRulesContext& game = game_;
    QMRCGameState& state = state_;
    ProductionWorld world{game.map,
                          game.occupancy,
                          game.troopRules,
                          game.services,
                          state.GetCountry(country),
                          state.turn,
                          record->name,
                          record->GetProductionTurns(),
                          mode >= 0 ? mode : record->defaultMode,
                          [&game, &state](int c, int index) {
                              QMRCHistoryWriter(state.loadedGame.history).AddProductionDone(c, index);
                              const TroopRecord* troop = Troop(game, c, index);
                              if (state.sightingMap && troop && !(troop->flags & TroopRecord::kStored))
                                  QMRCFogOfWar::PaintTroopSearchArea(game, troop->column, troop->row, c, index);
                          }};
    ProductionOrder order{column, row, country, weaponId, members, stored, slot};
    return ::ProduceTroop(world, order);
}
