#include "game/rules/supply/TroopResupply.h"

#include "game/rules/supply/TroopSupplier.h"

SupplyRequest QMRCTroopResupply::Request(int country, int troop) const {
    SupplyRequest request;
    request.country = country;
    request.troop = troop;
    rules_.BuildSupplyRequest(request);
    return request;
}

void QMRCTroopResupply::WarnNoFunds(int country) {
    if (sources_.ShouldWarnNoFunds(country)) sources_.WarnNoFunds(country);
}

void QMRCTroopResupply::SupplyFromBuilding(int column, int row, SupplyRequest& request) {
    const int building = map_.GetHexBuildingIndex(column, row);
    if (building < 0) return;
    sources_.ApplyBuildingSupply(building, request);
    request = Request(request.country, request.troop);
}

void QMRCTroopResupply::Resupply(int country, int troop) {
    const TroopRecord* record = map_.troops.GetTroop(country, troop);
    if (!record) return;
    SupplyRequest request = Request(country, troop);
    if (!request.AnyNeeded()) return;
    if (!request.AnyAvailable()) {
        WarnNoFunds(country);
        return;
    }
    const bool storage = game_.Board().GetRuleOption(RuleSwitchId::Storage) != 0;
    if (record->HasFlag(TroopRecord::kCarried)) {
        if (rules_.CarrierHasSupply(country, troop)) {
            sources_.ApplyCarrierSupply(request);
            request = Request(country, troop);
        }
        if (request.AnyNeeded()) {
            int outerSide, outerIndex;
            map_.troops.GetOutermostCarrier(country, troop, outerSide, outerIndex);
            const TroopRecord* outer = map_.troops.GetTroop(outerSide, outerIndex);
            if (outer && (outer->HasFlag(TroopRecord::kStored) || !storage))
                SupplyFromBuilding(record->column, record->row, request);
        }
    } else if (record->HasFlag(TroopRecord::kStored) || !storage) {
        SupplyFromBuilding(record->column, record->row, request);
    }
    // A troop aboard, stored or held takes nothing from a troop beside it.
    if (record->HasFlag(TroopRecord::kNotOnOwnHex)) return;
    const int supplier =
        FindAdjacentSupplier(hexes_, rules_, map_, game_, country, troop, record->column, record->row);
    if (supplier >= 0) sources_.ApplyTroopSupply(request, supplier);
}

void QMRCTroopResupply::AutoResupply(int country, int troop) {
    const TroopRecord* record = map_.troops.GetTroop(country, troop);
    if (!record) return;
    SupplyRequest request = Request(country, troop);
    if (!request.fuel.needed && !request.ammunition.needed) return;
    if (request.fuel.available || request.ammunition.available) {
        const int supplier = FindAdjacentSupplier(hexes_, rules_, map_, game_, country, troop,
                                                  record->column, record->row);
        if (supplier >= 0) sources_.ApplyTroopSupply(request, supplier);
        return;
    }
    WarnNoFunds(country);
}

void QMRCTroopResupply::SupplyFrom(int country, int troop, int supplierCountry, int supplier) {
    const TroopRecord* record = map_.troops.GetTroop(country, troop);
    const TroopRecord* from = map_.troops.GetTroop(supplierCountry, supplier);
    if (!record || !from || supplierCountry != country || !from->IsOnMap() ||
        GetHexDistance(HexPos{from->column, from->row}, HexPos{record->column, record->row}) > 1 ||
        !rules_.CanSupplyTroop(supplierCountry, supplier, country, troop, record->column, record->row))
        return;
    SupplyRequest request = Request(country, troop);
    if (!request.AnyNeeded()) return;
    if (!request.AnyAvailable()) return WarnNoFunds(country);
    sources_.ApplyTroopSupply(request, supplier);
}
