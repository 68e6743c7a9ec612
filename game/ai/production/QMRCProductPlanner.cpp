#include "game/ai/production/QMRCProductPlanner.h"

#include <algorithm>
#include <string>

#include "game/ai/QMRCThinkWorld.h"
#include "game/rules/supply/CountryFunds.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/search/QMRCTroopSearches.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "gamedata/BuildingStorage.h"
#include "gamedata/LandRecord.h"
#include "gamedata/WeaponRecord.h"

namespace {
const int kThreatRadius = 8;
const int kGroundLayer = 3;
const int kSeaMine = 2;
const int kMaxWeaponId = 10000;

struct SpreadCategory {
    int weight;
    bool needsAirport;
    bool needsHarbour;
    std::vector<int> classes;
    int firstPick;  // class bought first when the country has none of it; -1 none
};

const SpreadCategory kCategories[6] = {
    {0, false, false, {}, -1},
    {2, true, false,
     {UnitClassInterceptor, UnitClassFighter, UnitClassFighterAttacker, UnitClassAttacker, UnitClassVtol,
      UnitClassBomber, UnitClassElectronicWarfare, UnitClassEarlyWarning, UnitClassReconAircraft},
     UnitClassTanker},
    {2, true, false, {UnitClassAttackHelicopter, UnitClassReconHelicopter}, -1},
    {4, false, false,
     {UnitClassTank, UnitClassReconVehicle, UnitClassSelfPropelledGun, UnitClassRocketLauncher, UnitClassAntiAirVehicle,
      UnitClassAntiAirMissileCarrier, UnitClassInfantry},
     UnitClassSupplyVehicle},
    {1, false, true,
     {UnitClassBattleship, UnitClassAegisCruiser, UnitClassCruiser, UnitClassAegisDestroyer, UnitClassDestroyer,
      UnitClassFrigate, UnitClassCorvette},
     UnitClassSupplyShip},
    {1, false, true, {UnitClassSubmarine, UnitClassStrategicSubmarine}, -1},
};

// Scouting classes, left out while scouting (rule 3) is off.
bool IsScoutClass(int c) {
    return c == UnitClassEarlyWarning || c == UnitClassReconAircraft || c == UnitClassReconHelicopter ||
           c == UnitClassReconVehicle;
}
// Classes the spread buys only up to about three per cent of the troop limit.
bool IsCappedSpreadClass(int c) { return c == UnitClassElectronicWarfare || IsScoutClass(c); }
}  // namespace

QMRCProductPlanner::QMRCProductPlanner(QMRCThinkWorld& world, int country, const QMRCRegionMap* regions)
    : world_(world), production_(world.state, world.game), regions_(regions), country_(country) {
    const CountryRecord& record = world_.state.GetCountry(country);
    target_ = record.targetCountry < CountryCount ? record.targetCountry : -1;
    troopLimit_ = record.troopLimit;
}

bool QMRCProductPlanner::RuleOn(RuleSwitchId ruleSwitch) const { return world_.board.GetRuleOption(ruleSwitch) != 0; }

int QMRCProductPlanner::R(int lo, int hi) { return world_.Random(lo, hi); }

int QMRCProductPlanner::P3() const { return (troopLimit_ + 33) * 3 / 100; }

int QMRCProductPlanner::Run() {
    QMRCGameState& state = world_.state;
    CountryRecord& record = state.GetCountry(country_);
    troopCount_ = state.mapContents.troops.CountTroops(country_);
    if (troopCount_ >= troopLimit_) return 0;
    if (RuleOn(RuleSwitchId::ProductionLimit) && record.producedThisTurn >= record.productionLimit) return 0;

    const HexPos capital = world_.CapitalHex(country_);
    QMRCEnemyTroopSearch enemies(world_.game, country_);
    enemies.anyNotAllied = true;
    enemies.visibleOnly = true;
    enemies.layerMask = 1 << kGroundLayer;
    enemies.Run(capital.column, capital.row, kThreatRadius);
    threat_ = enemies.found;

    for (int row = 0; row < world_.Height() && !seaMines_; ++row)
        for (int column = 0; column < world_.Width(); ++column) {
            const MapCellRecord* cell = rules::Cell(world_.game, column, row);
            if (cell && cell->mineKind == kSeaMine) {
                seaMines_ = true;
                break;
            }
        }

    CollectSites();
    if (slots_ > 0) {
        CountBuildings();
        const int turn = world_.turn ? world_.turn->turn.load() : state.turn.load();
        const int needShare = turn >= 2 ? std::max(1, slots_ * 6 / 10) : 0;
        CountOwnTroops();
        if (slots_ - needShare > 0) {
            slots_ -= needShare;
            SpreadByCategory();
        }
        if (needShare > 0) {
            slots_ = needShare;
            CountTargetTroops();
            RunNeedPlanners();
        }
        spendingCap_ = static_cast<uint32_t>(record.funds);
    }
    const int before = troopCount_;
    ProduceList(0, 100);
    ProduceList(1, 100);
    if (moneyShort_) {
        const bool incomeOn = world_.turn ? world_.turn->buildingIncome : true;
        spendingCap_ = CalcBuildingIncome(state.mapContents, world_.game.services, country_, incomeOn) / 2;
    }
    ProduceList(2, 100);
    ProduceList(3, 100);
    return troopCount_ - before;
}

void QMRCProductPlanner::CollectSites() {
    QMRCGameState& state = world_.state;
    const bool storage = RuleOn(RuleSwitchId::Storage);
    const HexPos ownCapital = world_.CapitalHex(country_);
    const HexPos targetCapital = world_.CapitalHex(target_);
    const std::vector<BuildingRecord>& buildings = state.mapContents.buildings;
    for (const BuildingRecord& building : buildings) {
        const int mask = production_.GetProductionMask(building.column, building.row, country_, true);
        if (mask == 0) continue;
        int free = 0;
        if (!storage) {
            free = building.owner == country_ + 1 ? 1 : 0;
        } else {
            LandTraits land;
            const int capacity = rules::Land(world_.game, building.landType, land)
                                     ? UsableStorage(land.storageCapacity)
                                     : 0;
            free = std::max(0, capacity - building.CountStoredTroops());
            if (building.owner != country_ + 1) {
                const int owner = building.owner - 1;
                // A user's building is the user's to fill; a computer ally shares half.
                free = owner >= 0 && owner < CountryCount && state.IsHumanSide(owner)
                           ? 0
                           : std::min(capacity / 2, free);
            }
        }
        const HexPos hex{building.column, building.row};
        sites_.push_back(QMRCProductionSite{hex.column, hex.row, GetHexDistance(hex, ownCapital),
                                            GetHexDistance(hex, targetCapital), free, static_cast<uint16_t>(mask)});
        slots_ += free;
    }
    if (!storage && RuleOn(RuleSwitchId::ProductionNextToCapital)) {
        std::vector<HexPos> keys;
        const int capitals = world_.ListCountryKeyHexes(country_, keys);
        std::vector<bool> looked(static_cast<size_t>(world_.Width()) * world_.Height(), false);
        for (int i = 0; i < capitals; ++i)
            for (int d = 0; d < kHexDirections; ++d) {
                HexPos n;
                GetHexNeighbor(n, keys[i].column, keys[i].row, d, world_.Width(), world_.Height());
                if (n.column < 0) continue;
                const size_t bit = static_cast<size_t>(n.column) + static_cast<size_t>(n.row) * world_.Width();
                if (looked[bit]) continue;
                looked[bit] = true;
                if (rules::HexBuildingIndex(world_.game, n.column, n.row) >= 0) continue;
                const int mask = production_.GetProductionMask(n.column, n.row, country_, true);
                if (mask == 0) continue;
                sites_.push_back(QMRCProductionSite{n.column, n.row, 1, GetHexDistance(n, targetCapital), 1,
                                                    static_cast<uint16_t>(mask)});
                ++slots_;
            }
    }
    const CountryRecord& record = state.GetCountry(country_);
    slots_ = std::min(slots_, troopLimit_ - state.mapContents.troops.CountTroops(country_));
    if (RuleOn(RuleSwitchId::ProductionLimit))
        slots_ = std::min(slots_, static_cast<int>(record.productionLimit) - record.producedThisTurn);
    slots_ = std::max(0, slots_);
}

void QMRCProductPlanner::CountBuildings() {
    for (const BuildingRecord& building : world_.state.mapContents.buildings) {
        LandTraits land;
        const int kind = rules::Land(world_.game, building.landType, land) ? land.kind : -1;
        const int owner = building.owner - 1;
        const bool own = owner == country_;
        const bool ownOrAllied = own || (owner >= 0 && world_.board.IsAllied(country_, owner));
        if (kind == LandKindAirport) {
            if (own)
                ++ownAirports_;
            else if (!ownOrAllied)
                ++otherAirports_;
        }
        if (kind == LandKindPort && own && rules::LandSearch(world_.game, building.landType).productionMask != 0)
            ++ownHarbours_;
        if (ownOrAllied)
            ++ownOrAlliedBuildings_;
        else
            ++otherBuildings_;
    }
}

void QMRCProductPlanner::CountOwnTroops() {
    for (int i = 0; i < world_.TroopCount(country_); ++i) {
        const TroopRecord* troop = world_.Troop(country_, i);
        const WeaponRecord* weapon = troop && troop->IsOnMap() ? world_.WeaponOf(*troop) : nullptr;
        if (!weapon) continue;
        if (weapon->altitude < kLayers) ++ownByLayer_[weapon->altitude];
        if (weapon->unitClass < UnitClassCount) ++ownByClass_[weapon->unitClass];
    }
}

void QMRCProductPlanner::CountTargetTroops() {
    if (target_ < 0) return;
    for (int i = 0; i < world_.TroopCount(target_); ++i) {
        const TroopRecord* troop = world_.Troop(target_, i);
        const WeaponRecord* weapon = QMRCThinkWorld::IsActive(troop) ? world_.WeaponOf(*troop) : nullptr;
        if (weapon && weapon->altitude < kLayers) ++targetByLayer_[weapon->altitude];
    }
}

bool QMRCProductPlanner::IsWeaponAllowed(const WeaponRecord& weapon) const {
    // A minesweeper is of no use while no sea mine lies on the map.
    static const char kMinesweeper[] = "掃海艇";
    return !(weapon.unitClass == UnitClassCorvette && std::string(weapon.name) == kMinesweeper && !seaMines_);
}

bool QMRCProductPlanner::Candidate(int id, const WeaponRecord*& out) const {
    out = nullptr;
    if (!world_.state.GetCountryProductionType(country_).Has(id)) return false;
    const WeaponRecord* weapon = world_.state.FindWeapon(id);
    if (!weapon || weapon->available != 1 || !(weapon->flags & WeaponProducible)) return false;
    if (!IsWeaponAllowed(*weapon)) return false;
    out = weapon;
    return true;
}

int QMRCProductPlanner::FullCost(const WeaponRecord& weapon) const {
    return production_.CalcCost(weapon.id, country_, weapon.members);
}

int QMRCProductPlanner::ChooseWeapon(int altitude, int weaponClass) {
    std::vector<const WeaponRecord*> found;
    for (int id = 0; id < kMaxWeaponId; ++id) {
        const WeaponRecord* weapon;
        if (!Candidate(id, weapon)) continue;
        if (altitude != -1 && weapon->altitude != altitude) continue;
        if (weaponClass != -1 && weapon->unitClass != weaponClass) continue;
        found.push_back(weapon);
    }
    if (found.empty()) return -1;
    if (weaponClass != UnitClassInfantry) {
        const uint32_t funds = static_cast<uint32_t>(world_.state.GetCountry(country_).funds);
        const uint32_t budget = funds / static_cast<uint32_t>(std::max(1, slots_) * 5);
        int64_t best = -1;
        for (const WeaponRecord* weapon : found) {
            const int cost = FullCost(*weapon);
            if (cost >= 0 && static_cast<uint32_t>(cost) <= budget && cost > best) best = cost;
        }
        if (best >= 0) {
            std::vector<const WeaponRecord*> dear;
            for (const WeaponRecord* weapon : found)
                if (FullCost(*weapon) >= best) dear.push_back(weapon);
            return dear[R(0, static_cast<int>(dear.size()) - 1)]->id;
        }
    }
    return found[R(0, static_cast<int>(found.size()) - 1)]->id;
}

void QMRCProductPlanner::SpreadByCategory() {
    int weights[6];
    int sum = 0;
    for (int c = 0; c < 6; ++c) {
        weights[c] = kCategories[c].weight;
        if (kCategories[c].needsAirport && ownAirports_ == 0) weights[c] = 0;
        if (kCategories[c].needsHarbour && ownHarbours_ == 0) weights[c] = 0;
        sum += weights[c];
    }
    // Error accumulation: each category gets slots in proportion to its weight.
    int acc[6] = {};
    int* cnt = spreadCounts_;
    int used = 0;
    while (used < slots_ && sum > 0) {
        for (int c = 0; c < 6 && used < slots_; ++c) {
            acc[c] += weights[c];
            if (acc[c] < sum) continue;
            ++cnt[c];
            ++used;
            acc[c] -= sum;
        }
    }
    const int capped = (troopLimit_ * 3 + 99) / 100;
    for (int c = 0; c < 6; ++c) {
        int count = cnt[c];
        if (count <= 0) continue;
        const SpreadCategory& category = kCategories[c];
        if (category.firstPick >= 0 && C(category.firstPick) == 0) {
            const int w = ChooseWeapon(-1, category.firstPick);
            if (w >= 0) {
                ++ownByClass_[category.firstPick];
                lists_[0].push_back(w);
                --count;
            }
        }
        std::vector<const WeaponRecord*> candidates;
        for (int id = 0; id < kMaxWeaponId; ++id) {
            const WeaponRecord* weapon;
            if (!Candidate(id, weapon)) continue;
            const int k = weapon->unitClass;
            if (std::find(category.classes.begin(), category.classes.end(), k) == category.classes.end()) continue;
            if (!RuleOn(RuleSwitchId::Search) && IsScoutClass(k)) continue;
            candidates.push_back(weapon);
        }
        for (; count > 0 && !candidates.empty(); --count) {
            const WeaponRecord* pick = candidates[R(0, static_cast<int>(candidates.size()) - 1)];
            lists_[1].push_back(pick->id);
            const int k = pick->unitClass;
            ++ownByClass_[k];
            if (IsCappedSpreadClass(k) && ownByClass_[k] >= capped)
                candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                                [k](const WeaponRecord* w) { return w->unitClass == k; }),
                                 candidates.end());
        }
    }
}

void QMRCProductPlanner::ProduceList(int list, int percent) {
    std::vector<int>& weapons = lists_[list];
    const int n = static_cast<int>(weapons.size());
    for (int i = 0; i < n; ++i) {
        const int j = R(0, n - 1);
        if (j != i) std::swap(weapons[i], weapons[j]);
    }
    const CountryRecord& record = world_.state.GetCountry(country_);
    const int cap = threat_ ? troopLimit_ : troopLimit_ * percent / 100;
    for (int weapon : weapons) {
        if (troopCount_ >= cap) continue;
        if (RuleOn(RuleSwitchId::ProductionLimit) && record.producedThisTurn >= record.productionLimit) continue;
        if (ProduceWeapon(weapon, !threat_)) ++troopCount_;
    }
}

bool QMRCProductPlanner::ProduceWeapon(int weaponId, bool forward) {
    const WeaponRecord* weapon = world_.state.FindWeapon(weaponId);
    if (!weapon) return false;
    std::stable_sort(sites_.begin(), sites_.end(), [forward](const QMRCProductionSite& a, const QMRCProductionSite& b) {
        return forward ? a.targetCapitalDistance < b.targetCapitalDistance
                       : a.ownCapitalDistance < b.ownCapitalDistance;
    });
    const int cost = FullCost(*weapon);
    const uint32_t funds = static_cast<uint32_t>(world_.state.GetCountry(country_).funds);
    if (cost < 0 || static_cast<uint32_t>(cost) > funds || spent_ + cost > spendingCap_) {
        moneyShort_ = true;
        return false;
    }
    const bool storage = RuleOn(RuleSwitchId::Storage);
    const int layer = weapon->altitude;
    const QMRCHexOccupancy& hexes = world_.game.occupancy;
    for (QMRCProductionSite& site : sites_) {
        if (layer >= kLayers || !(site.layerMask & (1 << layer)) || site.freeSlots <= 0) continue;
        bool stored = false;
        if (!storage) {
            // One troop per layer slot: a troop made here this phase holds it already.
            if (hexes.HasHexTroop(site.column, site.row, layer) || hexes.HasHexPendingTroop(site.column, site.row, layer))
                continue;
        } else {
            stored = rules::HexBuildingIndex(world_.game, site.column, site.row) >= 0;
        }
        const int troop =
            production_.ProduceTroop(site.column, site.row, country_, weaponId, weapon->members, stored, -1);
        if (troop < 0) continue;
        ChooseWeaponMode(troop, *weapon);
        --site.freeSlots;
        spent_ += cost;
        return true;
    }
    return false;
}

void QMRCProductPlanner::ChooseWeaponMode(int troop, const WeaponRecord& weapon) {
    const int role = weapon.GetRoleGroup();
    if (role >= 6) return;
    std::vector<int> modes;
    if (weapon.unitClass == UnitClassBomber && R(0, 9) < 9) {
        // A bomber flies in its longest-reaching mode nine times in ten.
        int best = -1, bestRange = 0;
        for (int m = 0; m < 4; ++m)
            if (weapon.GetBestDirectRange(world_.state, m) > bestRange) {
                bestRange = weapon.GetBestDirectRange(world_.state, m);
                best = m;
            }
        if (best >= 0) modes.push_back(best);
    } else {
        for (int m = 0; m < 4; ++m)
            if (weapon.HasMode(m) && weapon.GetBestTargetClass(world_.state, m) == role) modes.push_back(m);
    }
    if (modes.empty()) return;
    const int mode = modes[R(0, static_cast<int>(modes.size()) - 1)];
    const TroopRecord* record = world_.Troop(country_, troop);
    if (record && record->weaponMode != mode) world_.game.troopRules.SetWeaponMode(country_, troop, mode);
}
