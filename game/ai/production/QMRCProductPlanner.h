// What a computer-controlled country produces in its production phase. The planner measures
// what may still be produced and where, what the country and its target country field, then
// fills four ordered weapon lists: from the second turn most slots go to the need planners
// (QMRCProductNeedPlanners.cpp), which answer the target's strength class by class; the rest
// is spread over six broad categories by fixed weights. The lists are then produced in order
// through the production rules a user's production uses, never beyond the country's funds.
// A planner lives for one production phase of one country.
#pragma once
#include <cstdint>
#include <vector>

#include "game/rules/commands/QMRCProductionRules.h"
#include "gamedata/RuleSwitchId.h"
#include "gamedata/UnitClass.h"

class QMRCRegionMap;
class QMRCThinkWorld;
struct WeaponRecord;

struct QMRCProductionSite {
    int column;
    int row;
    int ownCapitalDistance;
    int targetCapitalDistance;
    int freeSlots;
    uint16_t layerMask;  // bit n: troops of altitude n may be produced here
};

class QMRCProductPlanner {
public:
    static const int kLayers = 6;
    static const int kLists = 4;

    // regions: the country's region map (null: no sea-lift planning).
    QMRCProductPlanner(QMRCThinkWorld& world, int country, const QMRCRegionMap* regions);

    // Plans and produces; answers the number of troops produced.
    int Run();

    // A weapon of the country's production type at the altitude and of the class (-1 for
    // any), preferring the dearest one within a share of the funds; -1 when there is none.
    int ChooseWeapon(int altitude, int weaponClass);
    bool IsWeaponAllowed(const WeaponRecord& weapon) const;

    // What was measured and planned, for the tests.
    int Slots() const { return slots_; }
    bool Threatened() const { return threat_; }
    const std::vector<int>& List(int i) const { return lists_[i]; }
    // Categories 0-5 of the spread, slots given to each (filled by SpreadByCategory).
    const int* SpreadCounts() const { return spreadCounts_; }
    int64_t Spent() const { return spent_; }

    // Steps of Run, open to the tests.
    void SetSlots(int slots) { slots_ = slots; }
    void CollectSites();
    void CountBuildings();
    void CountOwnTroops();
    void CountTargetTroops();
    void SpreadByCategory();
    void RunNeedPlanners();

private:
    // Need planners (QMRCProductNeedPlanners.cpp).
    void PlanAircraft();
    void PlanHelicopters();
    void PlanEngineers();
    void PlanTanks();
    void PlanInfantry();
    void PlanArtillery();
    void PlanAirDefence();
    void PlanReconVehicles();
    void PlanRadar();
    void PlanSupplyVehicles();
    void PlanInfantryCarriers();
    void PlanMissileVehicles();
    void PlanCarriers();
    void PlanSeaLift();
    void PlanWarships();

    // Appends a weapon of the class to the list; false when there is none. fallback: a
    // second class tried when the first has none (-1: none).
    bool PlanClass(int weaponClass, int list, int fallback = -1);
    // The list of a front-line planner's n-th weapon: the first to list 1, the others to 2;
    // while threatened, each to list 1 one time in three.
    int FrontList(int i);
    int R(int lo, int hi);
    int C(int weaponClass) const { return ownByClass_[weaponClass]; }
    int P3() const;
    bool RuleOn(RuleSwitchId ruleSwitch) const;
    int CountAliveCountries(bool includeSelf) const;
    bool Candidate(int id, const WeaponRecord*& out) const;
    int FullCost(const WeaponRecord& weapon) const;

    void ProduceList(int list, int percent);
    bool ProduceWeapon(int weaponId, bool forward);
    void ChooseWeaponMode(int troop, const WeaponRecord& weapon);

    QMRCThinkWorld& world_;
    QMRCProductionRules production_;
    const QMRCRegionMap* regions_;
    int country_;
    int target_;
    int troopLimit_ = 0;
    bool threat_ = false;
    std::vector<QMRCProductionSite> sites_;
    int targetByLayer_[kLayers] = {};
    int ownByLayer_[kLayers] = {};
    int ownByClass_[UnitClassCount] = {};
    int troopCount_ = 0;
    int64_t spendingCap_ = 0;
    int64_t spent_ = 0;
    bool moneyShort_ = false;
    std::vector<int> lists_[kLists];
    int slots_ = 0;
    int ownAirports_ = 0;
    int otherAirports_ = 0;
    int ownHarbours_ = 0;
    int ownOrAlliedBuildings_ = 0;
    int otherBuildings_ = 0;
    bool seaMines_ = false;
    int spreadCounts_[6] = {};
};
