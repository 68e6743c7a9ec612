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
    const int cap = (ownAirports_ + C(48)) * 6;
    if (O[1] >= cap) return;
    std::vector<int> local;
    auto plan = [&](int weaponClass) {
        const int w = ChooseWeapon(-1, weaponClass);
        if (w >= 0) local.push_back(w);
        return w >= 0;
    };
    if (C(0) + C(1) < (T[2] + T[1] + 1) / 2) plan(R(0, 2) == 0 ? 0 : 1);
    if (C(2) + C(3) + C(4) < (T[3] + 3) / 4) {
        bool found = T[1] > O[1] && plan(2);
        if (!found) found = plan(R(0, 4) != 0 ? 3 : 4);
        if (!found) plan(3);
    }
    const int bombers = RuleOn(RuleSwitchId::BuildingDestruction) ? otherBuildings_ / 15 : (T[3] + 14) / 15;
    if (C(5) < bombers) plan(5);
    if (C(6) < std::min((C(0) + C(1) + 5) / 6, P3())) plan(6);
    if (RuleOn(RuleSwitchId::Search) && C(7) + C(8) < std::min(enemies, (troopLimit_ * 6 + 99) / 100))
        plan(R(0, 1) == 0 ? 7 : 8);
    if (C(9) < std::min((T[5] + 3) / 4, P3())) plan(9);
    if (target_ >= 0) {
        const HexPos capital = world_.CapitalHex(country_);
        const bool noSeaRoute =
            rules::DistanceFromCapital(world_.game, target_, kSeaMoveType, capital.column, capital.row) == -1;
        if (noSeaRoute && C(10) < (O[3] + 11) / 12) plan(10);
    }
    int n = static_cast<int>(local.size());
    if (O[1] + n < cap && C(11) < O[1] / 20 && plan(11)) ++n;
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
    if (C(13) < (T[3] + 3) / 4) PlanClass(13, 1);
    if (C(14) + C(15) < (C(37) + 9) / 10) PlanClass(R(0, 1) == 0 ? 14 : 15, 1);
    if (RuleOn(RuleSwitchId::Search) && C(16) < std::min(ownByLayer_[3] / 10, P3())) PlanClass(16, 1);
    if (C(17) < std::min((T[5] + 3) / 4, P3())) PlanClass(17, 1);
    if (C(18) < std::min((T[5] + 5) / 6, P3())) PlanClass(18, 1);
}

void QMRCProductPlanner::PlanEngineers() {
    int destroyed = 0;
    for (const BuildingRecord& building : world_.state.mapContents.buildings)
        if (!building.IsIntact()) ++destroyed;
    if (C(38) != 0 && C(38) >= destroyed) return;
    const int w = ChooseWeapon(3, 38);
    if (w >= 0) lists_[C(38) > destroyed / 2 ? 2 : 1].push_back(w);
}

void QMRCProductPlanner::PlanTanks() {
    const int ground = targetByLayer_[3];
    const int tanks = C(19) + C(23);
    if (tanks >= ground + 5) return;
    const int n = std::min(slots_ / 2, ground - tanks + 5);
    for (int i = 0; i < n; ++i) {
        const int w = R(0, 3) != 0 ? ChooseWeapon(-1, 19) : [this] {
            const int d = ChooseWeapon(-1, 23);
            return d >= 0 ? d : ChooseWeapon(-1, 19);
        }();
        const int list = FrontList(i);
        if (w >= 0) lists_[list].push_back(w);
    }
}

void QMRCProductPlanner::PlanInfantry() {
    const int wanted = (troopLimit_ + 9) / 10;
    const int have = C(37);
    if (have >= wanted) return;
    const int n = std::min((slots_ + 1) / 2, wanted - have);
    for (int i = 0; i < n; ++i) {
        const int list = have == 0 ? 0 : have >= wanted / 2 ? 3 : i == 0 ? 1 : 2;
        PlanClass(37, list);
    }
}

void QMRCProductPlanner::PlanArtillery() {
    const int guns = C(24) + C(25) + C(26);
    const int tanks = C(19) + C(23);
    if (guns >= tanks) return;
    const int n = std::min(slots_ / 3, tanks - guns);
    for (int i = 0; i < n; ++i) {
        const int r = R(0, 6);
        const int w = ChooseWeapon(-1, r == 0 ? 25 : r <= 3 ? 26 : 24);
        const int list = FrontList(i);
        if (w >= 0) lists_[list].push_back(w);
    }
}

void QMRCProductPlanner::PlanAirDefence() {
    const int have = C(28) + C(29) + C(30);
    const int wanted = (targetByLayer_[1] + targetByLayer_[2] + 2) / 3;
    if (have >= wanted) return;
    const int n = std::min((slots_ + 3) / 4, wanted - have);
    for (int i = 0; i < n; ++i) {
        const int r = R(0, 2);
        PlanClass(r == 1 ? 30 : r == 2 ? 29 : 28, have < (n + 1) / 2 ? 1 : 2);
    }
}

void QMRCProductPlanner::PlanReconVehicles() {
    if (!RuleOn(RuleSwitchId::Search)) return;
    const int countries = CountAliveCountries(true);
    if (C(22) >= std::max(std::min((C(19) + C(23)) / 4, P3()), countries)) return;
    PlanClass(22, C(22) < countries ? 1 : 2);
}

void QMRCProductPlanner::PlanRadar() {
    if (!RuleOn(RuleSwitchId::Search) || otherAirports_ < 1) return;
    if (C(35) < std::min(CountAliveCountries(false), P3())) PlanClass(35, 2);
}

void QMRCProductPlanner::PlanSupplyVehicles() {
    const int wanted = (ownByLayer_[3] - C(36) + 7) / 8;
    if (C(36) >= wanted) return;
    PlanClass(36, C(36) < (wanted - C(36) + 1) / 2 ? 1 : 2);
}

void QMRCProductPlanner::PlanInfantryCarriers() {
    const int have = C(20) + C(21);
    if (have >= C(37) / 4) return;
    PlanClass(R(0, 2) != 0 ? 20 : 21, have != 0 ? 2 : 1);
}

void QMRCProductPlanner::PlanMissileVehicles() {
    static const int kClasses[4] = {27, 31, 32, 33};
    const int weaponClass = kClasses[R(0, 3)];
    if (weaponClass == 31 && targetByLayer_[1] <= 0 && targetByLayer_[2] <= 0) return;
    if (weaponClass == 32 && targetByLayer_[4] <= 0) return;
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
    if (C(48) >= (decked + 5) / 6) return;
    if (PlanClass(48, C(48) != 0 ? 3 : 1)) return;
    if (C(49) < (light + 5) / 6) PlanClass(49, C(49) != 0 ? 3 : 1);
}

void QMRCProductPlanner::PlanSeaLift() {
    if (!regions_ || regions_->Country() != country_ || target_ < 0) return;
    if (C(50) + C(52) >= std::min((troopLimit_ + 19) / 20, 2 * regions_->GetRegionCount())) return;
    const HexPos capital = world_.CapitalHex(target_);
    const int label = regions_->GetRegion(capital.column, capital.row);
    if (label <= 0 || label > regions_->GetRegionCount()) return;
    const QMRCRegionRecord& region = regions_->GetRegionRecord(label - 1);
    std::vector<int> classes;
    if (region.terrain & kRegionShallows) classes.push_back(50);
    if (region.terrain & kRegionHarbour) classes.push_back(52);
    if (classes.empty()) return;
    PlanClass(classes[R(0, static_cast<int>(classes.size()) - 1)], 1);
}

void QMRCProductPlanner::PlanWarships() {
    const int* T = targetByLayer_;
    auto list = [](int have) { return have != 0 ? 3 : 1; };
    int have = C(40) + C(41) + C(42);
    if (have < (T[2] + T[1]) / 4 + 4) {
        if (R(0, 1) == 0)
            PlanClass(40, list(have));
        else if (R(0, 1) == 0)
            PlanClass(41, list(have), 42);
        else
            PlanClass(42, list(have));
    }
    have = C(46) + C(47);
    if (have < T[4] / 2) PlanClass(R(0, 1) == 0 ? 46 : 47, list(have));
    have = C(43) + C(44) + C(45);
    if (have < T[5]) {
        if (R(0, 1) != 0)
            PlanClass(45, list(have));
        else if (R(0, 1) == 0)
            PlanClass(43, list(have), 44);
        else
            PlanClass(44, list(have));
    }
    have = C(53);
    if (have < ownByLayer_[4] / 12) PlanClass(53, list(have));
    have = C(54) + C(55);
    if (have < T[4] / 4) {
        if (R(0, 3) != 0)
            PlanClass(54, list(have));
        else
            PlanClass(55, list(have), 54);
    }
}
