#include "game/presentation/QMRCPhaseFigures.h"

#include <algorithm>
#include <cstdint>

QMRCFillPreview ComputeFillPreview(const QMRCFillFigures& figures, bool repair, bool replenish) {
    QMRCFillPreview preview;
    const int full = std::max(1, figures.maxStrength);
    int points = repair ? std::max(0, figures.repairPoints) : 0;
    for (int s : figures.strengths) {
        if (s < full) {
            const int given = std::min(points, full - s);
            s += given;
            points -= given;
        }
        preview.strengths.push_back(s);
    }
    int64_t cost = repair ? int64_t(figures.repairPointCost) * std::max(0, figures.repairPoints) / full : 0;
    if (replenish) {
        const int unit = std::max(1, figures.memberCost);
        int64_t count = std::max(0, figures.replenishCount);
        const int64_t left = int64_t(figures.funds) - cost;
        if (count * unit > left) count = std::max<int64_t>(0, left / unit);
        // A troop has at most ten members.
        count = std::min<int64_t>(count, std::max(0, 10 - static_cast<int>(preview.strengths.size())));
        for (int64_t i = 0; i < count; ++i) preview.strengths.push_back(full);
        cost += count * unit;
    }
    preview.cost = static_cast<int>(std::min<int64_t>(cost, INT32_MAX));
    return preview;
}

namespace {

bool AnyAmmunitionOffered(const SupplyRequest& r) {
    return r.ammunition.available || r.engineer.available || r.supply.available;
}

void ChooseAmmunition(SupplyRequest& r, bool on) {
    for (SupplyPart* part : {&r.ammunition, &r.engineer, &r.supply}) part->chosen = on && part->available;
}

// Funds and costs compare as the unsigned numbers they are stored as.
bool Pays(int funds, int64_t cost) { return uint64_t(uint32_t(funds)) >= uint64_t(cost); }

}  // namespace

void ChooseInitialSupply(SupplyRequest& r, int funds) {
    for (SupplyPart* part : {&r.fuel, &r.ammunition, &r.engineer, &r.supply})
        part->chosen = part->available && part->needed;
    const int64_t fuel = r.GetFuelCost(), ammunition = r.GetAmmunitionCost();
    if (r.fuel.available && !Pays(funds, fuel)) r.fuel.chosen = false;
    if (AnyAmmunitionOffered(r) && (!Pays(funds, ammunition) || !Pays(funds, fuel + ammunition)))
        ChooseAmmunition(r, false);
}

void ChooseSupply(SupplyRequest& r, QMRCSupplyCombination combination) {
    r.fuel.chosen = r.fuel.available && (combination == SupplyFuelOnly || combination == SupplyBoth);
    ChooseAmmunition(r, combination == SupplyAmmunitionOnly || combination == SupplyBoth);
}

bool IsSupplyCombinationOffered(const SupplyRequest& r, int funds, QMRCSupplyCombination combination) {
    const int64_t fuel = r.GetFuelCost(), ammunition = r.GetAmmunitionCost();
    switch (combination) {
    case SupplyFuelOnly:
        return r.fuel.available && Pays(funds, fuel);
    case SupplyAmmunitionOnly:
        return AnyAmmunitionOffered(r) && Pays(funds, ammunition);
    case SupplyBoth:
        return r.fuel.available && AnyAmmunitionOffered(r) && Pays(funds, fuel + ammunition);
    default:
        return false;
    }
}

QMRCSupplyCombination ChosenSupplyCombination(const SupplyRequest& r) {
    const bool ammunition = r.ammunition.chosen || r.engineer.chosen || r.supply.chosen;
    if (r.fuel.chosen) return ammunition ? SupplyBoth : SupplyFuelOnly;
    return ammunition ? SupplyAmmunitionOnly : SupplyNothing;
}

int ChosenSupplyCost(const SupplyRequest& r) {
    int cost = r.fuel.chosen ? r.GetFuelCost() : 0;
    if (r.ammunition.chosen || r.engineer.chosen || r.supply.chosen) cost += r.GetAmmunitionCost();
    return cost;
}

void ClearSupplyChoices(SupplyRequest& r) {
    for (SupplyPart* part : {&r.fuel, &r.ammunition, &r.engineer, &r.supply}) part->chosen = false;
}
