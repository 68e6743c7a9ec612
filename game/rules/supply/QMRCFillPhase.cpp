#include "game/rules/supply/QMRCFillPhase.h"

#include "gamedata/QMRCTroopTables.h"

namespace {

class FillWalk {
public:
    FillWalk(QMRCTroopTables& troops, const QMRCFillTests& tests, int country,
             const QMRCFillTroop& fill)
        : troops_(troops), tests_(tests), country_(country), fill_(fill) {}

    void Run() {
        for (int i = 0; i < troops_.GetUsedCount(country_); ++i) {
            const TroopRecord* t = troops_.GetTroop(country_, i);
            if (!t || !t->IsOnMap() || (t->flags & TroopRecord::kProducing)) continue;
            if (t->flags & TroopRecord::kCarried)
                RepairCarried(i);
            else
                FillWithCargo(i, 0);
        }
    }

private:
    void RepairCarried(int i) {
        if (tests_.Board().GetRuleOption(RuleSwitchId::Repair) && tests_.CanBeSuppliedByCarrier(country_, i))
            fill_(country_, i, false, true, true);
    }

    // A troop stored in a building, or carried (at any depth) by one that is.
    bool InsideBuilding(int i) const {
        int side = country_, index = i;
        for (int depth = 0; depth <= QMRCTroopTables::kMaxCarryChain; ++depth) {
            const TroopRecord* t = troops_.GetTroop(side, index);
            if (!t) return false;
            if (t->flags & TroopRecord::kStored) return true;
            if (!(t->flags & TroopRecord::kCarried) || t->carrierRef == 0) return false;
            side = t->carrierSide ? t->carrierSide - 1 : side;
            index = t->carrierRef - 1;
        }
        return false;  // a loop in a damaged table
    }

    void FillWithCargo(int i, int depth) {
        const TroopRecord* t = troops_.GetTroop(country_, i);
        if (!t || t->IsEmpty() || depth > QMRCTroopTables::kMaxCarryChain) return;
        if (!tests_.IsHeadquarters(country_, i) &&
            (!tests_.Board().GetRuleOption(RuleSwitchId::Storage) || InsideBuilding(i)) &&
            tests_.HasBuildingAtTroop(country_, i)) {
            bool replenish = tests_.Board().GetRuleOption(RuleSwitchId::Replenish) && tests_.CanReplenishThere(country_, i);
            bool repair = tests_.Board().GetRuleOption(RuleSwitchId::Repair) && tests_.CanRepairThere(country_, i);
            if (replenish || repair) fill_(country_, i, replenish, repair, false);
        }
        for (int entry = 0; entry < 8; ++entry) {
            int side = country_;  // unless the entry is marked as the civilian side's
            int cargo = t->GetCargo(entry, side);
            if (cargo > 0 && side == country_) FillWithCargo(cargo - 1, depth + 1);
        }
    }

    QMRCTroopTables& troops_;
    const QMRCFillTests& tests_;
    int country_;
    const QMRCFillTroop& fill_;
};

}  // namespace

void RunFillWalk(QMRCTroopTables& troops, const QMRCFillTests& tests, int country,
                 const QMRCFillTroop& fill) {
    FillWalk(troops, tests, country, fill).Run();
}
