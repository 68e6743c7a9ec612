// The need planners: each compares what the country owns of a family of weapon classes with
// what its target country fields (T), or with its own army (O), and when it is short plans
// a weapon of the family into one of the four lists. The class counts C are those measured
// before the planners ran; the planners do not change them.
#include <algorithm>

#include "game/ai/production/QMRCProductPlanner.h"
#include "game/ai/maps/QMRCRegionMap.h"
#include "game/ai/QMRCThinkWorld.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "gamedata/WeaponRecord.h"

namespace {
const int kSeaMoveType = 14;
// Carried-by classes of aircraft that fly from ships.
const int kCarriedByHelicopterDeck = 0x20, kCarriedByVtolDeck = 0x40, kCarriedByCarrierDeck = 0x80;
}  // namespace

bool QMRCProductPlanner::PlanClass(int weaponClass, int list, int fallback) {
    int w = ChooseWeapon(-1, weaponClass);
    if (w < 0 && fallback >= 0) w = ChooseWeapon(-1, fallback);
    if (w < 0) return false;
    lists_[list].push_back(w);
    return true;
}

int QMRCProductPlanner::FrontList(int i) {
    int list = i == 0 ? 1 : 2;
    if (threat_ && R(0, 2) == 0) list = 1;
    return list;
}

int QMRCProductPlanner::CountAliveCountries(bool includeSelf) const {
    int n = 0;
    for (int c = 0; c < CountryCount; ++c)
        if ((includeSelf || c != country_) && world_.board.TakesPart(c)) ++n;
    return n;
}

void QMRCProductPlanner::RunNeedPlanners() {
    PlanAircraft();
    PlanHelicopters();
    PlanEngineers();
    PlanTanks();
    PlanInfantry();
    PlanArtillery();
    PlanAirDefence();
    PlanReconVehicles();
    PlanRadar();
    PlanSupplyVehicles();
    PlanInfantryCarriers();
    PlanMissileVehicles();
    if (!threat_ && ownHarbours_ > 0) {
        PlanCarriers();
        PlanSeaLift();
        PlanWarships();
    }
}

void QMRCProductPlanner::PlanAircraft() {
    const int* T = targetByLayer_;
    const int* O = ownByLayer_;
    int enemies = 0;
    for (int c = 0; c < CountryCount; ++c)
        if (c != country_ && world_.board.TakesPart(c) && !world_.board.IsAllied(country_, c)) ++enemies;
    // At most six high-flying aircraft per own airport and carrier.
    const int cap = (ownAirports_ + C(UnitClassCarrier)) * 6;
    if (O[1] >= cap) return;
    std::vector<int> local;
    auto plan = [&](int weaponClass) {
        const int w = ChooseWeapon(-1, weaponClass);
        if (w >= 0) local.push_back(w);
        return w >= 0;
    };
    if (C(UnitClassInterceptor) + C(UnitClassFighter) < (T[2] + T[1] + 1) / 2)
        plan(R(0, 2) == 0 ? UnitClassInterceptor : UnitClassFighter);
    if (C(UnitClassFighterAttacker) + C(UnitClassAttacker) + C(UnitClassVtol) < (T[3] + 3) / 4) {
        bool found = T[1] > O[1] && plan(UnitClassFighterAttacker);
        if (!found) found = plan(R(0, 4) != 0 ? UnitClassAttacker : UnitClassVtol);
        if (!found) plan(UnitClassAttacker);
    }
    const int bombers = RuleOn(RuleSwitchId::BuildingDestruction) ? otherBuildings_ / 15 : (T[3] + 14) / 15;
    if (C(UnitClassBomber) < bombers) plan(UnitClassBomber);
    if (C(UnitClassElectronicWarfare) < std::min((C(UnitClassInterceptor) + C(UnitClassFighter) + 5) / 6, P3()))
        plan(UnitClassElectronicWarfare);
    if (RuleOn(RuleSwitchId::Search) &&
        C(UnitClassEarlyWarning) + C(UnitClassReconAircraft) < std::min(enemies, (troopLimit_ * 6 + 99) / 100))
        plan(R(0, 1) == 0 ? UnitClassEarlyWarning : UnitClassReconAircraft);
    if (C(UnitClassPatrolAircraft) < std::min((T[5] + 3) / 4, P3())) plan(UnitClassPatrolAircraft);
    if (target_ >= 0) {
        const HexPos capital = world_.CapitalHex(country_);
        const bool noSeaRoute =
            rules::DistanceFromCapital(world_.game, target_, kSeaMoveType, capital.column, capital.row) == -1;
        if (noSeaRoute && C(UnitClassTransportAircraft) < (O[3] + 11) / 12) plan(UnitClassTransportAircraft);
    }
    int n = static_cast<int>(local.size());
    if (O[1] + n < cap && C(UnitClassTanker) < O[1] / 20 && plan(UnitClassTanker)) ++n;
    if (O[1] + n > cap) {
        for (int i = 0; i < n; ++i) {
            const int j = R(0, n - 1);
            if (j != i) std::swap(local[i], local[j]);
        }
        n = cap - O[1];
    }
    for (int i = 0; i < n; ++i) lists_[1].push_back(local[i]);
}

void QMRCProductPlanner::PlanHelicopters() {
    const int* T = targetByLayer_;
    if (C(UnitClassAttackHelicopter) < (T[3] + 3) / 4) PlanClass(UnitClassAttackHelicopter, 1);
    if (C(UnitClassTroopHelicopter) + C(UnitClassHeavyHelicopter) < (C(UnitClassInfantry) + 9) / 10)
        PlanClass(R(0, 1) == 0 ? UnitClassTroopHelicopter : UnitClassHeavyHelicopter, 1);
    if (RuleOn(RuleSwitchId::Search) && C(UnitClassReconHelicopter) < std::min(ownByLayer_[3] / 10, P3()))
        PlanClass(UnitClassReconHelicopter, 1);
    if (C(UnitClassPatrolHelicopter) < std::min((T[5] + 3) / 4, P3())) PlanClass(UnitClassPatrolHelicopter, 1);
    if (C(UnitClassPatrolHelicopterB) < std::min((T[5] + 5) / 6, P3())) PlanClass(UnitClassPatrolHelicopterB, 1);
}

void QMRCProductPlanner::PlanEngineers() {
    int destroyed = 0;
    for (const BuildingRecord& building : world_.state.mapContents.buildings)
        if (!building.IsIntact()) ++destroyed;
    if (C(UnitClassEngineers) != 0 && C(UnitClassEngineers) >= destroyed) return;
    const int w = ChooseWeapon(3, UnitClassEngineers);
    if (w >= 0) lists_[C(UnitClassEngineers) > destroyed / 2 ? 2 : 1].push_back(w);
}

void QMRCProductPlanner::PlanTanks() {
    const int ground = targetByLayer_[3];
    const int tanks = C(UnitClassTank) + C(UnitClassTankDestroyer);
    if (tanks >= ground + 5) return;
    const int n = std::min(slots_ / 2, ground - tanks + 5);
    for (int i = 0; i < n; ++i) {
        const int w = R(0, 3) != 0 ? ChooseWeapon(-1, UnitClassTank) : [this] {
            const int d = ChooseWeapon(-1, UnitClassTankDestroyer);
            return d >= 0 ? d : ChooseWeapon(-1, UnitClassTank);
        }();
        const int list = FrontList(i);
        if (w >= 0) lists_[list].push_back(w);
    }
}

void QMRCProductPlanner::PlanInfantry() {
    const int wanted = (troopLimit_ + 9) / 10;
    const int have = C(UnitClassInfantry);
    if (have >= wanted) return;
    const int n = std::min((slots_ + 1) / 2, wanted - have);
    for (int i = 0; i < n; ++i) {
        const int list = have == 0 ? 0 : have >= wanted / 2 ? 3 : i == 0 ? 1 : 2;
        PlanClass(UnitClassInfantry, list);
    }
}

void QMRCProductPlanner::PlanArtillery() {
    const int guns = C(UnitClassSelfPropelledGun) + C(UnitClassTowedGun) + C(UnitClassRocketLauncher);
    const int tanks = C(UnitClassTank) + C(UnitClassTankDestroyer);
    if (guns >= tanks) return;
    const int n = std::min(slots_ / 3, tanks - guns);
    for (int i = 0; i < n; ++i) {
        const int r = R(0, 6);
        const int w = ChooseWeapon(-1, r == 0   ? UnitClassTowedGun
                                       : r <= 3 ? UnitClassRocketLauncher
                                                : UnitClassSelfPropelledGun);
        const int list = FrontList(i);
        if (w >= 0) lists_[list].push_back(w);
    }
}

void QMRCProductPlanner::PlanAirDefence() {
    const int have = C(UnitClassAntiAirVehicle) + C(UnitClassTowedAntiAirGun) + C(UnitClassAntiAirMissileCarrier);
    const int wanted = (targetByLayer_[1] + targetByLayer_[2] + 2) / 3;
    if (have >= wanted) return;
    const int n = std::min((slots_ + 3) / 4, wanted - have);
    for (int i = 0; i < n; ++i) {
        const int r = R(0, 2);
        PlanClass(r == 1   ? UnitClassAntiAirMissileCarrier
                  : r == 2 ? UnitClassTowedAntiAirGun
                           : UnitClassAntiAirVehicle,
                  have < (n + 1) / 2 ? 1 : 2);
    }
}

void QMRCProductPlanner::PlanReconVehicles() {
    if (!RuleOn(RuleSwitchId::Search)) return;
    const int countries = CountAliveCountries(true);
    if (C(UnitClassReconVehicle) >=
        std::max(std::min((C(UnitClassTank) + C(UnitClassTankDestroyer)) / 4, P3()), countries))
        return;
    PlanClass(UnitClassReconVehicle, C(UnitClassReconVehicle) < countries ? 1 : 2);
}

void QMRCProductPlanner::PlanRadar() {
    if (!RuleOn(RuleSwitchId::Search) || otherAirports_ < 1) return;
    if (C(UnitClassRadarVehicle) < std::min(CountAliveCountries(false), P3())) PlanClass(UnitClassRadarVehicle, 2);
}

void QMRCProductPlanner::PlanSupplyVehicles() {
    const int wanted = (ownByLayer_[3] - C(UnitClassSupplyVehicle) + 7) / 8;
    if (C(UnitClassSupplyVehicle) >= wanted) return;
    PlanClass(UnitClassSupplyVehicle, C(UnitClassSupplyVehicle) < (wanted - C(UnitClassSupplyVehicle) + 1) / 2 ? 1 : 2);
}

void QMRCProductPlanner::PlanInfantryCarriers() {
    const int have = C(UnitClassFightingVehicle) + C(UnitClassPersonnelCarrier);
    if (have >= C(UnitClassInfantry) / 4) return;
    PlanClass(R(0, 2) != 0 ? UnitClassFightingVehicle : UnitClassPersonnelCarrier, have != 0 ? 2 : 1);
}

void QMRCProductPlanner::PlanMissileVehicles() {
    static const int kClasses[4] = {UnitClassGroundMissileVehicle, UnitClassAntiAirMissileVehicle,
                                   UnitClassAntiShipMissileVehicle, UnitClassBallisticMissileVehicle};
    const int weaponClass = kClasses[R(0, 3)];
    if (weaponClass == UnitClassAntiAirMissileVehicle && targetByLayer_[1] <= 0 && targetByLayer_[2] <= 0) return;
    if (weaponClass == UnitClassAntiShipMissileVehicle && targetByLayer_[4] <= 0) return;
    PlanClass(weaponClass, C(weaponClass) != 0 ? 3 : 2);
}

void QMRCProductPlanner::PlanCarriers() {
    int decked = 0, light = 0;
    for (int i = 0; i < world_.TroopCount(country_); ++i) {
        const TroopRecord* troop = world_.Troop(country_, i);
        const WeaponRecord* weapon = QMRCThinkWorld::IsActive(troop) ? world_.WeaponOf(*troop) : nullptr;
        if (!weapon) continue;
        const int by = weapon->carriedBy;
        if (by == kCarriedByHelicopterDeck || by == kCarriedByVtolDeck || by == kCarriedByCarrierDeck) ++decked;
        if (by == kCarriedByHelicopterDeck || by == kCarriedByVtolDeck) ++light;
    }
    if (C(UnitClassCarrier) >= (decked + 5) / 6) return;
    if (PlanClass(UnitClassCarrier, C(UnitClassCarrier) != 0 ? 3 : 1)) return;
    if (C(UnitClassHelicopterCarrier) < (light + 5) / 6)
        PlanClass(UnitClassHelicopterCarrier, C(UnitClassHelicopterCarrier) != 0 ? 3 : 1);
}

void QMRCProductPlanner::PlanSeaLift() {
    if (!regions_ || regions_->Country() != country_ || target_ < 0) return;
    if (C(UnitClassLandingShip) + C(UnitClassTransportShip) >=
        std::min((troopLimit_ + 19) / 20, 2 * regions_->GetRegionCount()))
        return;
    const HexPos capital = world_.CapitalHex(target_);
    const int label = regions_->GetRegion(capital.column, capital.row);
    if (label <= 0 || label > regions_->GetRegionCount()) return;
    const QMRCRegionRecord& region = regions_->GetRegionRecord(label - 1);
    std::vector<int> classes;
    if (region.terrain & kRegionShallows) classes.push_back(UnitClassLandingShip);
    if (region.terrain & kRegionHarbour) classes.push_back(UnitClassTransportShip);
    if (classes.empty()) return;
    PlanClass(classes[R(0, static_cast<int>(classes.size()) - 1)], 1);
}

void QMRCProductPlanner::PlanWarships() {
    const int* T = targetByLayer_;
    auto list = [](int have) { return have != 0 ? 3 : 1; };
    int have = C(UnitClassBattleship) + C(UnitClassAegisCruiser) + C(UnitClassCruiser);
    if (have < (T[2] + T[1]) / 4 + 4) {
        if (R(0, 1) == 0)
            PlanClass(UnitClassBattleship, list(have));
        else if (R(0, 1) == 0)
            PlanClass(UnitClassAegisCruiser, list(have), UnitClassCruiser);
        else
            PlanClass(UnitClassCruiser, list(have));
    }
    have = C(UnitClassCorvette) + C(UnitClassMissileBoat);
    if (have < T[4] / 2) PlanClass(R(0, 1) == 0 ? UnitClassCorvette : UnitClassMissileBoat, list(have));
    have = C(UnitClassAegisDestroyer) + C(UnitClassDestroyer) + C(UnitClassFrigate);
    if (have < T[5]) {
        if (R(0, 1) != 0)
            PlanClass(UnitClassFrigate, list(have));
        else if (R(0, 1) == 0)
            PlanClass(UnitClassAegisDestroyer, list(have), UnitClassDestroyer);
        else
            PlanClass(UnitClassDestroyer, list(have));
    }
    have = C(UnitClassSupplyShip);
    if (have < ownByLayer_[4] / 12) PlanClass(UnitClassSupplyShip, list(have));
    have = C(UnitClassSubmarine) + C(UnitClassStrategicSubmarine);
    if (have < T[4] / 4) {
        if (R(0, 3) != 0)
            PlanClass(UnitClassSubmarine, list(have));
        else
            PlanClass(UnitClassStrategicSubmarine, list(have), UnitClassSubmarine);
    }
}
