#include "game/dialogs/QMRCProductionDesk.h"

#include <algorithm>

#include "game/rules/gamestate/QMRCGameStateServices.h"
#include "game/rules/commands/QMRCProduceTroop.h"
#include "game/rules/commands/QMRCProductionRules.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/rules/commands/QMRCProductionSlots.h"
#include "game/rules/supply/QMRCRefillAmounts.h"
#include "gamedata/BuildingStorage.h"
#include "game/rules/gamestate/QMRCPlayState.h"
#include "gamedata/QMRCTroopRules.h"

namespace {
const int kLayers = 6;
const int kLastWeaponId = 9999;
}  // namespace

QMRCProductionDesk::QMRCProductionDesk(QMRCPlayState& state, int column, int row)
    : state_(state), column_(column), row_(row), country_(state.currentSide & 7),
      storage_(state.GetRuleOption(RuleSwitchId::Storage) != 0),
      limited_(state.GetRuleOption(RuleSwitchId::ProductionLimit) != 0) {
    const CountryRecord& record = state_.GetCountry(country_);
    troopCount_ = state_.mapContents.troops.CountTroops(country_);
    productionCount_ = record.producedThisTurn;
    funds_ = std::max(0, static_cast<int>(record.funds));

    QMRCGameStateServices services(state_);
    QMRCHexOccupancy& hexes = services.Occupancy();
    const bool stacking = state_.GetRuleOption(RuleSwitchId::Stacking) != 0;
    layerMask_ = 0xFFFF;
    if (!storage_ && stacking) {
        layerMask_ = 0;
        for (int layer = 0; layer < kLayers; ++layer)
            if (!hexes.HasHexTroop(column_, row_, layer)) layerMask_ |= 1u << layer;
    }

    // Where and what the country may produce is the rules' production mask, the same one the
    // computer player obeys (capital distance, supply line, allied buildings, next to the
    // capital without a building).
    productionLayers_ = static_cast<unsigned>(state_.Rules().Ask([&](QMRCGameStateThreadHost& rules) {
        return QMRCProductionRules(rules.State(), rules.Context()).GetProductionMask(column_, row_, country_, true);
    }));
    const BuildingRecord* building = state_.mapContents.GetHexBuilding(column_, row_);
    hasBuilding_ = building != nullptr;
    if (building && building->IsIntact()) {
        if (const LandRecord* land = state_.FindLand(building->landType)) capacity_ = UsableStorage(land->storage);
        if (storage_)
            for (const BuildingRecord::StorageSlot& slot : building->storage)
                if (slot.side != 0) stored_.emplace_back(slot.side - 1, slot.index);
    }
    if (!storage_) capacity_ = 0;

    const ProductionTypeRecord& type = state_.GetCountryProductionType(country_);
    for (int id = 0; id <= kLastWeaponId; ++id) {
        if (!type.Has(id)) continue;
        const WeaponRecord* weapon = state_.FindWeapon(id);
        if (!weapon || weapon->available != 1 || !(weapon->flags & WeaponProducible)) continue;
        const int layer = weapon->GetAltitude();
        if (layer < 0 || layer >= kLayers || !(productionLayers_ >> layer & 1)) continue;
        candidates_.push_back(id);
    }
}

bool QMRCProductionDesk::CanProduceHere() const {
    if (productionLayers_ == 0) return false;
    if (hasBuilding_) return true;
    // Open ground: some candidate must be able to stand on the hex's land.
    const MapCellRecord* cell = state_.mapContents.planes.Cell(column_, row_);
    const LandRecord* land = cell ? state_.FindLand(state_.GetEffectiveLandType(*cell)) : nullptr;
    if (!land) return false;
    for (int id : candidates_) {
        const WeaponRecord* weapon = state_.FindWeapon(id);
        if (weapon && weapon->moveType < sizeof land->moveCost / sizeof land->moveCost[0] &&
            land->moveCost[weapon->moveType] != 0)
            return true;
    }
    return false;
}

bool QMRCProductionDesk::Running() const { return state_.gameRunning; }

int QMRCProductionDesk::TroopLimit() const { return state_.GetCountry(country_).troopLimit; }

int QMRCProductionDesk::ProductionLimit() const { return state_.GetCountry(country_).productionLimit; }

int QMRCProductionDesk::LayerOf(int weaponId) const {
    const WeaponRecord* weapon = state_.FindWeapon(weaponId);
    return weapon ? weapon->GetAltitude() : -1;
}

int QMRCProductionDesk::MachinesFor(int weaponId, int machines) const {
    const WeaponRecord* weapon = state_.FindWeapon(weaponId);
    if (!weapon) return 0;
    return std::max(1, std::min<int>(machines, weapon->members));
}

int QMRCProductionDesk::CostOf(int weaponId, int machines) const {
    const WeaponRecord* weapon = state_.FindWeapon(weaponId);
    if (!weapon) return 0;
    return CalcProductionCost(weapon->members, weapon->price, state_.GetCountry(country_).priceFactor,
                              MachinesFor(weaponId, machines), weapon->members);
}

ProductionRefusal QMRCProductionDesk::Check(int weaponId, int machines) const {
    if (!Running()) return ProductionRefusal::NotRunning;
    if (weaponId < 0 || !state_.FindWeapon(weaponId)) return ProductionRefusal::NoWeapon;
    if (troopCount_ >= TroopLimit() || (limited_ && productionCount_ >= ProductionLimit()))
        return ProductionRefusal::NoRoomForTroops;
    const int layer = LayerOf(weaponId);
    if (layer < 0 || layer >= 16 || !(layerMask_ >> layer & 1)) return ProductionRefusal::LayerTaken;
    if (CostOf(weaponId, machines) > funds_) return ProductionRefusal::NoFunds;
    if (storage_ && StorageRows() >= capacity_) return ProductionRefusal::StorageFull;
    return ProductionRefusal::None;
}

ProductionRefusal QMRCProductionDesk::AddPending(int weaponId, int machines, int mode) {
    if (!storage_) return ProductionRefusal::Refused;
    ProductionRefusal refusal = Check(weaponId, machines);
    if (refusal != ProductionRefusal::None) return refusal;
    const int cost = CostOf(weaponId, machines);
    pending_.push_back({weaponId, MachinesFor(weaponId, machines), cost, mode});
    funds_ -= cost;
    ++troopCount_;
    ++productionCount_;
    return ProductionRefusal::None;
}

bool QMRCProductionDesk::CancelPending(int row) {
    if (row < 0 || row >= static_cast<int>(pending_.size())) return false;
    funds_ += pending_[row].cost;
    --troopCount_;
    --productionCount_;
    pending_.erase(pending_.begin() + row);
    return true;
}

void QMRCProductionDesk::SetPendingMode(int row, int mode) {
    if (row >= 0 && row < static_cast<int>(pending_.size())) pending_[row].mode = mode;
}

int QMRCProductionDesk::Produce(int weaponId, int machines, bool stored, int mode) {
    if (!state_.FindWeapon(weaponId)) return -1;
    const int members = MachinesFor(weaponId, machines);
    // The rules' own production: the history entry and the new troop's search area with it.
    return state_.Rules().Ask(
        [&](QMRCGameStateThreadHost& rules) {
            return QMRCProductionRules(rules.State(), rules.Context())
                .ProduceTroop(column_, row_, country_, weaponId, members, stored, -1, mode);
        },
        -1);
}

int QMRCProductionDesk::ProduceNow(int weaponId, int machines, ProductionRefusal& refusal) {
    refusal = storage_ ? ProductionRefusal::Refused : Check(weaponId, machines);
    if (refusal != ProductionRefusal::None) return -1;
    const WeaponRecord* weapon = state_.FindWeapon(weaponId);
    const int index = Produce(weaponId, machines, false, weapon ? weapon->defaultMode : 0);
    if (index < 0) {
        refusal = ProductionRefusal::Refused;
        return -1;
    }
    funds_ = std::max(0, static_cast<int>(state_.GetCountry(country_).funds));
    ++troopCount_;
    ++productionCount_;
    return index;
}

int QMRCProductionDesk::Commit() {
    if (!Running() || !storage_) return 0;
    int made = 0;
    for (const PendingProduction& p : pending_)
        if (Produce(p.weaponId, p.machines, true, p.mode) >= 0) ++made;
    pending_.clear();
    funds_ = std::max(0, static_cast<int>(state_.GetCountry(country_).funds));
    return made;
}
