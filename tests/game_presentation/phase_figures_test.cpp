// The figures of the fill and supply windows: where repair points go, how far the funds
// stretch, and which supply choices are open at the start.
#include <gtest/gtest.h>

#include "game/presentation/QMRCPhaseFigures.h"

namespace {

struct FillCase {
    const char* name;
    std::vector<int> strengths;
    int repairPoints, replenishCount, funds;
    bool repair, replenish;
    std::vector<int> shown;
    int cost;
};

// Full strength 10; ten points' worth of a member costs 50, a new member 40.
const FillCase kFillCases[] = {
    {"points spill over to the next member; full ones are skipped", {4, 10, 7}, 8, 0, 1000, true, false, {10, 10, 9},
     40},
    {"points beyond what is missing are not shown", {9}, 30, 0, 1000, true, false, {10}, 150},
    {"replenishment only: new members at full strength", {5, 5}, 4, 2, 1000, false, true, {5, 5, 10, 10}, 80},
    {"both: the funds left after the repair buy one member", {5, 5}, 4, 3, 60, true, true, {9, 5, 10}, 60},
    {"both: funds below the repair cost buy no member", {5}, 10, 2, 30, true, true, {10}, 50},
    {"nothing chosen changes nothing", {3, 4}, 5, 2, 1000, false, false, {3, 4}, 0},
    {"never more than ten members", {10, 10, 10, 10, 10, 10, 10, 10, 10}, 0, 4, 1000, false, true,
     {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 40},
};

TEST(FillPreview, MembersAndCostFollowTheChoice) {
    for (const FillCase& c : kFillCases) {
        SCOPED_TRACE(c.name);
        QMRCFillFigures figures;
        figures.strengths = c.strengths;
        figures.maxStrength = 10;
        figures.repairPoints = c.repairPoints;
        figures.replenishCount = c.replenishCount;
        figures.repairPointCost = 50;
        figures.memberCost = 40;
        figures.funds = c.funds;
        const QMRCFillPreview preview = ComputeFillPreview(figures, c.repair, c.replenish);
        EXPECT_EQ(c.shown, preview.strengths);
        EXPECT_EQ(c.cost, preview.cost);
        EXPECT_EQ(c.funds - c.cost, preview.FundsLeft(c.funds));
    }
}

TEST(FillPreview, AFreeRepairCostsNothing) {
    QMRCFillFigures figures;
    figures.strengths = {2};
    figures.maxStrength = 10;
    figures.repairPoints = 6;
    figures.repairPointCost = 0;  // a carried troop is repaired from its carrier's stock
    const QMRCFillPreview preview = ComputeFillPreview(figures, true, false);
    EXPECT_EQ(std::vector<int>{8}, preview.strengths);
    EXPECT_EQ(0, preview.cost);
}

// A request offering fuel (cost 30) and ordinary ammunition (cost 50), both needed.
SupplyRequest FuelAndAmmunition() {
    SupplyRequest r;
    r.fuel = {true, 30, true, false};
    r.ammunition = {true, 50, true, false};
    return r;
}

struct SupplyCase {
    const char* name;
    int funds;
    QMRCSupplyCombination initial;
    bool fuelOnly, ammunitionOnly, both;
};

const SupplyCase kSupplyCases[] = {
    {"funds for both", 100, SupplyBoth, true, true, true},
    {"funds for each alone but not both: fuel stays", 60, SupplyFuelOnly, true, true, false},
    {"funds for fuel only", 40, SupplyFuelOnly, true, false, false},
    {"no funds", 10, SupplyNothing, false, false, false},
    {"funds read as unsigned: a debt pays for everything", -1, SupplyBoth, true, true, true},
};

TEST(SupplyChoices, TheStartAndTheOpenChoicesFollowTheFunds) {
    for (const SupplyCase& c : kSupplyCases) {
        SCOPED_TRACE(c.name);
        SupplyRequest r = FuelAndAmmunition();
        ChooseInitialSupply(r, c.funds);
        EXPECT_EQ(c.initial, ChosenSupplyCombination(r));
        EXPECT_EQ(c.fuelOnly, IsSupplyCombinationOffered(r, c.funds, SupplyFuelOnly));
        EXPECT_EQ(c.ammunitionOnly, IsSupplyCombinationOffered(r, c.funds, SupplyAmmunitionOnly));
        EXPECT_EQ(c.both, IsSupplyCombinationOffered(r, c.funds, SupplyBoth));
    }
}

TEST(SupplyChoices, AmmunitionPartsGoTogetherAndOnlyWhatIsOffered) {
    SupplyRequest r;
    r.fuel = {true, 20, false, false};  // needed but not offered here
    r.ammunition = {false, 10, true, false};
    r.engineer = {true, 5, true, false};
    r.supply = {false, 7, false, false};
    ChooseInitialSupply(r, 1000);
    EXPECT_FALSE(r.fuel.chosen);
    EXPECT_FALSE(r.ammunition.chosen) << "offered but not needed";
    EXPECT_TRUE(r.engineer.chosen);
    EXPECT_EQ(15, ChosenSupplyCost(r)) << "the offered ammunition parts are paid together";

    ChooseSupply(r, SupplyBoth);
    EXPECT_FALSE(r.fuel.chosen) << "fuel is not offered";
    EXPECT_TRUE(r.ammunition.chosen);
    EXPECT_TRUE(r.engineer.chosen);
    EXPECT_FALSE(r.supply.chosen);
    EXPECT_EQ(SupplyAmmunitionOnly, ChosenSupplyCombination(r));
    EXPECT_FALSE(IsSupplyCombinationOffered(r, 1000, SupplyBoth));

    ClearSupplyChoices(r);
    EXPECT_EQ(SupplyNothing, ChosenSupplyCombination(r));
    EXPECT_EQ(0, ChosenSupplyCost(r));
}

}  // namespace
