// Repair and replenishment on the real game: how many strength points and members a troop
// gets at a building or from its carrier (drawn from the game's random pool), what the
// country pays, and the user's say through the fill window (the level-change effect and the
// country information's refresh go to the window services). It also answers the fill
// phase's tests of which troops a building serves.
#pragma once
#include <functional>

#include "game/rules/supply/QMRCFillPhase.h"
#include "game/rules/supply/QMRCRefillAmounts.h"

class QMRCGameState;
class QMRCUserAsk;
struct QMRCRulesContext;
struct QMRCTurnState;
struct TroopWeapon;
struct BuildingRecord;

class QMRCGameStateFill : public QMRCFillTests {
public:
    // The turn state names the viewing country; null: the level change is never shown.
    QMRCGameStateFill(QMRCGameState& state, QMRCRulesContext& context, QMRCUserAsk& ask,
                      const QMRCTurnState* turn = nullptr)
        : state_(state), context_(context), ask_(ask), turn_(turn) {}

    // The fill phase of a country: every troop a building or its carrier serves.
    void FillTroops(int country);

    void FillTroop(int country, int troop, bool replenish, bool repair, bool carried);

    int RollRepairOutcome(int country, int troop);
    int RollReplenishCount(int country, int troop);
    int CalcReplenishValue(int country, int troop);
    int CalcReplenishCount(int country, int troop);
    int CalcRepairPoints(int country, int troop, bool carried);
    void ApplyRepair(int country, int troop, int points, bool carried);
    void ApplyReplenish(int country, int troop, int count);

    // ---- QMRCFillTests ----
    const QMRCBoardQueries& Board() const override;
    bool IsHeadquarters(int country, int troop) const override;
    bool HasBuildingAtTroop(int country, int troop) const override;
    bool CanReplenishThere(int country, int troop) const override;
    bool CanRepairThere(int country, int troop) const override;
    bool CanBeSuppliedByCarrier(int country, int troop) const override;

private:
    bool Weapon(int country, int troop, TroopWeapon& weapon, RefillWeapon& refill) const;
    RefillRules Rules() const;
    RandomDraw Draw();
    int Rank(int country, int troop) const;
    int Funds(int country) const;
    // The production price of one member (full = members per troop) or of a tenth of a
    // troop (full = 10).
    int UnitCost(int country, const RefillWeapon& weapon, int full) const;
    const BuildingRecord* BuildingAt(int country, int troop) const;

    QMRCGameState& state_;
    QMRCRulesContext& context_;
    QMRCUserAsk& ask_;
    const QMRCTurnState* turn_;
};
