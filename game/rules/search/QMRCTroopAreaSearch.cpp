#include "game/rules/search/QMRCTroopAreaSearch.h"

#include <climits>
#include <utility>

#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/search/QMRCPaintSearches.h"
#include "game/rules/search/QMRCProbeSearches.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "gamedata/MapCellRecord.h"
#include "gamedata/QMRCMapLayers.h"

using namespace rules;

namespace {
const int kFirstNonVehicleMoveType = 17;
const int kVehicleMoveType = 9;
}  // namespace

QMRCTroopAreaSearch::QMRCTroopAreaSearch(const QMRCRulesContext& game, int country, int troopIndex)
    : QMRCCountryAreaSearch(game, country), troopIndex_(troopIndex) {
    SetRandom([&game](int lo, int hi) { return Random(game, lo, hi); });
    if (const TroopRecord* troop = Troop(game, country, troopIndex)) troop_ = *troop;
    WeaponOf(game, troop_, weapon_);
}

void QMRCTroopAreaSearch::InitWithRange(QMRCMoveRange* range) { InitWithRadius(-1, range); }

void QMRCTroopAreaSearch::InitWithRadius(int radius, QMRCMoveRange* range) {
    radius_ = radius == -1 ? TroopMovePoints(game_, country_, troopIndex_) : radius;
    range_ = range;
    PrepareRange(-1, -1);
}

void QMRCTroopAreaSearch::InitAtHex(int column, int row, int radius) {
    radius_ = radius == -1 ? TroopMovePoints(game_, country_, troopIndex_) : radius;
    range_ = nullptr;
    PrepareRange(column, row);
}

void QMRCTroopAreaSearch::PrepareRange(int startColumn, int startRow) {
    targetCountry_ = country_ < 8 ? TargetCountryOf(game_, country_) : 0;
    moveType_ = weapon_.moveType >= kFirstNonVehicleMoveType ? kVehicleMoveType : weapon_.moveType;
    if (range_) return;
    ownRange_.reset(new QMRCMoveRange(game_));
    range_ = ownRange_.get();
    range_->InitForTroop(country_, troopIndex_);
    if (startColumn != -1 && startRow != -1) {
        range_->startColumn = startColumn;
        range_->startRow = startRow;
    }
    range_->movePoints = radius_;
    range_->markTroops = 1;
    range_->Compute();
    range_->MarkDestinations(false);
}

void QMRCTroopAreaSearch::RunAt(int column, int row, int radius) {
    if (!buildingsOnly_) {
        Run(column, row, radius);
        return;
    }
    std::vector<std::pair<int, int>> hexes;
    hexes.reserve(BuildingCount(game_));
    for (int index = 0; index < BuildingCount(game_); ++index)
        if (const BuildingRecord* building = Building(game_, index)) hexes.emplace_back(building->column, building->row);
    RunOver(column, row, radius, std::move(hexes));
}

void QMRCTroopAreaSearch::RunAroundBuilding(int index) {
    const BuildingRecord* building = Building(game_, index);
    if (!building) return;
    RunAt(building->column, building->row, building->owner != 0 ? 5 : 3);
}

int QMRCTroopAreaSearch::CapitalDistance(int column, int row) {
    return DistanceFromCapital(game_, targetCountry_, moveType_, column, row);
}

QMRCBuildingValueSearch::QMRCBuildingValueSearch(const QMRCRulesContext& game, int country, int troopIndex,
                                                 int radius, QMRCMoveRange* range, int reach)
    : QMRCTroopAreaSearch(game, country, troopIndex), reach_(reach) {
    buildingsOnly_ = true;
    InitWithRadius(radius, range);
}

void QMRCBuildingValueSearch::Visit(int column, int row) {
    // The range is asked last: a hex it reaches late costs it a long pass.
    const int index = HexBuildingIndex(game_, column, row);
    const BuildingRecord* building = Building(game_, index);
    if (!building) return;
    if (building->owner != 0 && !IsHostile(game_, country_, building->owner - 1)) return;
    LandTraits land;
    if (!Land(game_, building->landType, land)) return;
    const int cost = Range().GetCost(column, row);
    if (cost < 0) return;
    const LandSearchValues search = LandSearch(game_, building->landType);
    int value = land.income + (search.productionMask != 0 ? 400 : 0) +
                100 * (land.storageCapacity + search.searchRange[0]);
    if (cost <= 5 * reach_ && HexHasObjectiveLabel(game_, column, row)) value += 1000;
    AddHit(column, row, value, index + 1);
}

QMRCEnemyBuildingSearch::QMRCEnemyBuildingSearch(const QMRCRulesContext& game, int country, int troopIndex,
                                                 QMRCMoveRange* range)
    : QMRCTroopAreaSearch(game, country, troopIndex) {
    buildingsOnly_ = true;
    InitWithRange(range);
}

void QMRCEnemyBuildingSearch::Visit(int column, int row) {
    const BuildingRecord* building = Building(game_, HexBuildingIndex(game_, column, row));
    if (!building) return;
    const bool take = mode == 0 ? building->owner == 0
                                : building->owner != 0 && IsHostile(game_, country_, building->owner - 1);
    if (!take) return;
    // The range is asked last: a hex it reaches late costs it a long pass.
    const int cost = Range().GetCost(column, row);
    if (cost >= 0 && CapitalDistance(column, row) >= 0) AddHit(column, row, cost, 0);
}

void QMRCTroopAreaSearch::BuildThreatMask(std::vector<uint8_t>& mask) {
    mask.assign(MapWidth() * MapHeight(), 0);
    for (int side = 0; side < 8; ++side) {
        if (side == country_ || !TakesPart(game_, side) || IsAllied(game_, country_, side)) continue;
        for (int index = 0; index < TroopSlotCount(game_, side); ++index) {
            const TroopRecord* troop = Troop(game_, side, index);
            if (!troop || !troop->IsOnMap() || (troop->flags & TroopRecord::kNotOnOwnHex)) continue;
            if (!game_.troopRules.CanUseWeapons(side, index)) continue;
            if (!QMRCFogOfWar::IsTroopVisibleTo(game_, country_, side, index)) continue;
            TroopWeapon weapon;
            if (!WeaponOf(game_, *troop, weapon)) continue;
            int reach = 0;
            bool armed = false;
            for (int s = 0; s < kArmamentSlots; ++s) {
                const TroopArmament& slot = weapon.slots[s];
                if (!slot.present || troop->ammo[s] == 0) continue;
                if (slot.targetValue[1] <= 0 && slot.targetValue[2] <= 0) continue;
                armed = true;
                if (slot.range > reach) reach = slot.range;
            }
            if (!armed) continue;
            if (reach == 1) reach = TroopMovePoints(game_, side, index);
            QMRCByteMarkSearch paint(MapWidth(), MapHeight(), mask.data());
            paint.Run(troop->column, troop->row, reach);
        }
    }
}

QMRCOwnerBuildingSearch::QMRCOwnerBuildingSearch(const QMRCRulesContext& game, int country, int troopIndex,
                                                 int radius, QMRCMoveRange* range)
    : QMRCTroopAreaSearch(game, country, troopIndex) {
    buildingsOnly_ = true;
    InitWithRadius(radius, range);
}

void QMRCOwnerBuildingSearch::Visit(int column, int row) {
    const int index = HexBuildingIndex(game_, column, row);
    const BuildingRecord* building = Building(game_, index);
    if (!building) return;
    const int owner = building->owner - 1;
    bool accepted;
    if (building->owner == 0) accepted = acceptUnowned;
    else if (owner == country_) accepted = acceptOwn;
    else if (IsAllied(game_, country_, owner)) accepted = acceptAllied;
    else accepted = acceptOther;
    // The range is asked last: a hex it reaches late costs it a long pass.
    if (!accepted || (askRange && Range().GetCost(column, row) < 0)) return;
    const int distance = CapitalDistance(column, row);
    if (distance >= 0) AddHit(column, row, distance, index + 1);
}

QMRCApproachHexSearch::QMRCApproachHexSearch(const QMRCRulesContext& game, int country, int troopIndex,
                                             QMRCMoveRange* range)
    : QMRCTroopAreaSearch(game, country, troopIndex) {
    InitWithRange(range);
    bestValue_ = 0xFFFFFFFFu;
    if (weapon_.altitude == 1 && weapon_.unitClass >= UnitClassElectronicWarfare &&
        weapon_.unitClass <= UnitClassPatrolAircraft)
        BuildThreatMask(threat_);
}

void QMRCApproachHexSearch::Visit(int column, int row) {
    if (column == GetCentreColumn() && row == GetCentreRow()) return;
    if (Range().GetCost(column, row) < 0) return;
    const uint32_t d = static_cast<uint32_t>(CapitalDistance(column, row));
    if (d > bestValue_) return;
    if (Range().IsZocOrAdjacent(column, row) || !Range().IsOutsideZoc(column, row)) return;
    if (!threat_.empty() && threat_[column + row * MapWidth()]) return;
    bestValue_ = d;
    AddHit(column, row, static_cast<int>(d), 0);
}

QMRCAttackHexSearch::QMRCAttackHexSearch(const QMRCRulesContext& game, int country, int troopIndex, int radius,
                                         QMRCMoveRange* range, int movePoints, uint16_t ownerMask, int ringLimit)
    : QMRCTroopAreaSearch(game, country, troopIndex), movePoints_(movePoints), ownerMask_(ownerMask),
      ringLimit_(ringLimit) {
    InitWithRadius(radius, range);
}

namespace {
bool IsCrossing(int kind) { return kind == kLandKindBridge || kind == kLandKindDam || kind == kLandKindTunnel; }
}  // namespace

bool QMRCAttackHexSearch::IsTargetBuilding(int column, int row, bool crossingsOnly) const {
    const BuildingRecord* building = Building(game_, HexBuildingIndex(game_, column, row));
    if (!building || building->durability == 0 || !(ownerMask_ & (1 << building->owner))) return false;
    LandTraits land;
    if (!Land(game_, building->landType, land)) return false;
    if (crossingsOnly) return IsCrossing(land.kind);
    if (land.kind == kLandKindCapital && !RuleOn(game_, RuleSwitchId::CapitalDestroyable)) return false;
    return !(weapon_.altitude == 3 && IsCrossing(land.kind));
}

void QMRCAttackHexSearch::Visit(int column, int row) {
    const int cost = Range().GetCost(column, row);
    if (Ring() >= ringLimit_ && cost < 0) return;
    HexTroopRefs list;
    ListHexTroops(game_, column, row, list);
    for (const HexTroopRef& entry : list)
        if (entry.owner != country_ && !IsHostile(game_, country_, entry.owner)) return;
    int targetColumn = -1, targetRow = -1;
    if (IsTargetBuilding(column, row, false)) {
        targetColumn = column;
        targetRow = row;
    } else {
        if (weapon_.altitude != 3) return;
        for (int d = 0; d < 6; ++d) {
            HexPos n;
            GetHexNeighbor(n, column, row, d, MapWidth(), MapHeight());
            if (n.column < 0 || !IsTargetBuilding(n.column, n.row, true)) continue;
            if (game_.occupancy.HasAlliedTroopInLayer(n.column, n.row, 3, country_)) continue;
            targetColumn = n.column;  // the last such neighbour wins
            targetRow = n.row;
        }
        if (targetColumn < 0) return;
    }
    const int value = Ring() < ringLimit_ ? cost + (ringLimit_ * Random(game_, 1, 9)) / 10 : cost + 10 * ringLimit_;
    AddHit(column, row, value, targetRow * 65536 + targetColumn);
}

QMRCAdvanceHexSearch::QMRCAdvanceHexSearch(const QMRCRulesContext& game, int country, int troopIndex, int radius,
                                           QMRCMoveRange* range, int building, int excludedColumn, int excludedRow)
    : QMRCTroopAreaSearch(game, country, troopIndex), building_(building), excluded_{excludedColumn, excludedRow} {
    InitWithRadius(radius, range);
    if (!RuleOn(game, RuleSwitchId::Storage) && !RuleOn(game, RuleSwitchId::ProductionNextToCapital))
        game.extras.GetStoredHqHex(country, capital_.column, capital_.row);
    if (weapon_.altitude <= 2) BuildThreatMask(threat_);
    QMRCEnemyBuildingProbe probe(game, country);
    probe.Run(troop_.column, troop_.row, SearchRadius());
    enemyBuildingNearby_ = probe.found;
}

void QMRCAdvanceHexSearch::Visit(int column, int row) {
    const HexPos here{column, row};
    if ((column == GetCentreColumn() && row == GetCentreRow()) || here == excluded_ || here == capital_) return;
    if (Range().GetCost(column, row) < 0 || !Range().IsMarked(column, row)) return;
    const int distance = CapitalDistance(column, row);
    if (distance < 0) return;
    if (game_.occupancy.SlotHoldsOtherTroop(column, row, weapon_.altitude, country_, troopIndex_)) return;
    if (Range().IsZocOrAdjacent(column, row)) return;
    if (!threat_.empty() && threat_[column + row * MapWidth()]) return;
    if (enemyBuildingNearby_ &&
        !SearchMap(game_).TestAllied(AllyMask(game_, country_), column, row, weapon_.altitude))
        return;
    uint32_t value = static_cast<uint32_t>(10000 - distance);
    if (weapon_.altitude == 3 && distance < CapitalDistance(GetCentreColumn(), GetCentreRow())) {
        const LandSearchValues land = LandSearch(game_, EffectiveLandType(game_, column, row));
        if (weapon_.moveType >= 0 && weapon_.moveType < 26) value += static_cast<uint32_t>(land.defence[weapon_.moveType]) * 65536u;
    }
    if (bestOnly_ && value <= bestValue_) return;
    AddHit(column, row, static_cast<int>(value), 0);
    bestValue_ = value;
}

QMRCAttackPositionSearch::QMRCAttackPositionSearch(const QMRCRulesContext& game, int country, int troopIndex, int radius,
                                                   QMRCMoveRange* range, int movePoints)
    : QMRCTroopAreaSearch(game, country, troopIndex), movePoints_(movePoints) {
    InitWithRadius(radius, range);
}

template <typename Test>
bool QMRCAttackPositionSearch::CheapestNeighbour(int column, int row, Test test, HexPos& out) const {
    int best = -1;
    for (int d = 0; d < 6; ++d) {
        HexPos n;
        GetHexNeighbor(n, column, row, d, MapWidth(), MapHeight());
        if (n.column < 0) continue;
        const int cost = Range().GetCost(n.column, n.row);
        if (cost < 0 || !test(n) || (best >= 0 && cost >= best)) continue;
        best = cost;
        out = n;
    }
    return best >= 0;
}

void QMRCAttackPositionSearch::Visit(int column, int row) {
    const auto any = [](const HexPos&) { return true; };
    const int cost = Range().GetCost(column, row);
    bool positioned = false;
    HexPos position = {-1, -1};
    if (cost < 0) {
        if (weapon_.unitClass != UnitClassEngineers || !CheapestNeighbour(column, row, any, position)) return;
        positioned = true;
    }
    const BuildingRecord* building = Building(game_, HexBuildingIndex(game_, column, row));
    LandTraits land;
    if (!building || !Land(game_, building->landType, land) || !game_.troopRules.IsBuildingDamaged(*building)) return;
    const int owner = building->owner - 1;
    if (building->owner != 0 && owner != country_ && !IsAllied(game_, country_, owner)) return;
    if (land.kind == kLandKindBridge || land.kind == kLandKindDam || land.kind == kLandKindTunnel) {
        const int kRepairOrEngineer = 0x0100 | 0x1000;
        const auto noOtherWorker = [this](const HexPos& n) {
            HexTroopRef entry;
            if (!HexTroopInSlot(game_, n.column, n.row, 3, entry)) return true;
            if (entry.code != country_ || entry.index == troopIndex_) return true;
            const TroopRecord* other = Troop(game_, entry.code, entry.index);
            TroopWeapon weapon;
            return !(other && WeaponOf(game_, *other, weapon) && (weapon.flags & kRepairOrEngineer));
        };
        if (!CheapestNeighbour(column, row, noOtherWorker, position)) return;
        positioned = true;
    } else if (!positioned && weapon_.unitClass == UnitClassEngineers) {
        HexTroopRef entry;
        if (HexTroopInSlot(game_, column, row, 3, entry)) positioned = CheapestNeighbour(column, row, any, position);
    }
    int value = cost;
    if (value > movePoints_) value = (Random(game_, 70, 100) * value) / 100 + movePoints_ + 300;
    if (building->owner == 0) value += 200;
    else if (owner != country_) value += 100;
    AddHit(column, row, value, positioned ? position.row * 256 + position.column + 1 : 0);
}

QMRCWeaponUseHexSearch::QMRCWeaponUseHexSearch(const QMRCRulesContext& game, int country, int troopIndex, int column,
                                               int row, int radius, const TroopWeapon& tested)
    : QMRCTroopAreaSearch(game, country, troopIndex), tested_(tested) {
    InitAtHex(column, row, radius);
}

void QMRCWeaponUseHexSearch::Visit(int column, int row) {
    const int cost = Range().GetCost(column, row);
    if (cost >= 0 && game_.troopRules.CanStandOn(tested_.id, column, row, country_)) AddHit(column, row, cost, 0);
}

QMRCMergePartnerSearch::QMRCMergePartnerSearch(const QMRCRulesContext& game, int country, int troopIndex,
                                               QMRCMoveRange* range)
    : QMRCTroopAreaSearch(game, country, troopIndex) {
    InitWithRange(range);
}

void QMRCMergePartnerSearch::Visit(int column, int row) {
    HexTroopRef other;
    if (!HexTroopInSlot(game_, column, row, weapon_.altitude, other)) return;
    const int n = MergedMembers(game_, country_, troopIndex_, other.code, other.index, weapon_.membersPerTroop);
    // The range is asked last: a hex it reaches late costs it a long pass.
    if (n == 0 || Range().GetCost(column, row) < 0) return;
    AddHit(column, row, n, other.index * 65536 + other.code);
}

int QMRCMergePartnerSearch::MergedMembers(const QMRCRulesContext& game, int country, int troopIndex, int code,
                                          int index, int membersPerTroop) {
    const TroopRecord* self = Troop(game, country, troopIndex);
    const TroopRecord* partner = Troop(game, code, index);
    if (!self || !partner || !(partner->flags & TroopRecord::kActed)) return 0;
    if (!CanMergeTroops(game, country, troopIndex, code, index)) return 0;
    const int n = self->CountMembers() + partner->CountMembers();
    return n >= 1 && n <= membersPerTroop ? n : 0;
}

QMRCBuildingSearch::QMRCBuildingSearch(const QMRCRulesContext& game, int country, int troopIndex, int radius,
                                       QMRCMoveRange* range)
    : QMRCTroopAreaSearch(game, country, troopIndex) {
    buildingsOnly_ = true;
    InitWithRadius(radius, range);
    bestValue_ = 0xFFFFFFFFu;
}

void QMRCBuildingSearch::Visit(int column, int row) {
    const int index = HexBuildingIndex(game_, column, row);
    const BuildingRecord* building = Building(game_, index);
    if (!building || !game_.troopRules.CanReplenish(*building, country_, weapon_.id)) return;
    if (mustStore) {
        if (RuleOn(game_, RuleSwitchId::Storage)) {
            if (!game_.troopRules.CanStore(*building, country_, weapon_.craftCategory)) return;
        } else if (game_.occupancy.SlotHoldsOtherTroop(column, row, weapon_.altitude, country_, troopIndex_)) {
            return;
        }
    }
    // The range is asked last: a hex it reaches late costs it a long pass. Keeping the best
    // only, it need not tell the cost of a building no nearer than the best so far.
    const int bound = bestOnly_ && bestValue_ != 0xFFFFFFFFu ? static_cast<int>(bestValue_) - 1 : INT_MAX;
    const int cost = Range().GetCostWithin(column, row, bound);
    if (cost < 0) return;
    if (!bestOnly_) {
        AddHit(column, row, cost, index + 1);
        return;
    }
    if (static_cast<uint32_t>(cost) >= bestValue_) return;
    ClearHits();
    AddHit(column, row, cost, index + 1);
    bestValue_ = static_cast<uint32_t>(cost);
}

QMRCSupplyBuildingSearch::QMRCSupplyBuildingSearch(const QMRCRulesContext& game, int country, int troopIndex, int radius,
                                                   QMRCMoveRange* range)
    : QMRCTroopAreaSearch(game, country, troopIndex) {
    buildingsOnly_ = true;
    InitWithRadius(radius, range);
}

void QMRCSupplyBuildingSearch::Visit(int column, int row) {
    // The range is asked last: a hex it reaches late costs it a long pass.
    const int index = HexBuildingIndex(game_, column, row);
    const BuildingRecord* building = Building(game_, index);
    if (!building) return;
    if (building->landType != kSupplyDepotLand &&
        !game_.troopRules.CanSupplyAmmunition(*building, country_, weapon_.craftCategory))
        return;
    const int cost = Range().GetCost(column, row);
    if (cost >= 0) AddHit(column, row, cost, index + 1);
}
