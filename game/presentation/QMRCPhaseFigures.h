// The figures the supply and fill windows show and the choices they offer, apart from the
// windows so that they can be checked on their own.
#pragma once
#include <vector>

#include "gamedata/QMRCTroopRules.h"

// ---- Fill: repair and replenishment of one troop ------------------------------------------

struct QMRCFillFigures {
    std::vector<int> strengths;  // the live members' strengths, in member order
    int maxStrength = 1;         // a member's full strength
    int fullMembers = 10;        // the troop's own full member count ("/N"), as a merge or split left it
    int repairPoints = 0;
    int replenishCount = 0;
    int repairPointCost = 0;     // the price of ten points' worth of a member (0: repair is free)
    int memberCost = 1;          // the price of one new member
    int funds = 0;
};

struct QMRCFillPreview {
    std::vector<int> strengths;  // every member shown: the live ones, then the new ones
    int cost = 0;
    int FundsLeft(int funds) const { return funds - cost; }
};

// What the troop looks like and costs with the chosen parts: the points go to the members
// in order, each up to full strength; new members come at full strength, as many as the
// funds left after the repair pay for.
QMRCFillPreview ComputeFillPreview(const QMRCFillFigures& figures, bool repair, bool replenish);

// ---- Supply: fuel and ammunition of one troop ----------------------------------------------

enum QMRCSupplyCombination { SupplyNothing = 0, SupplyFuelOnly, SupplyAmmunitionOnly, SupplyBoth };

// The parts chosen when the window opens: each offered part when needed, then dropped
// where the funds cannot pay for it (ammunition first gives way to fuel).
void ChooseInitialSupply(SupplyRequest& request, int funds);
// The three choices: fuel only, ammunition only, both; each sets the chosen flags.
void ChooseSupply(SupplyRequest& request, QMRCSupplyCombination combination);
bool IsSupplyCombinationOffered(const SupplyRequest& request, int funds, QMRCSupplyCombination combination);
QMRCSupplyCombination ChosenSupplyCombination(const SupplyRequest& request);
int ChosenSupplyCost(const SupplyRequest& request);
void ClearSupplyChoices(SupplyRequest& request);
