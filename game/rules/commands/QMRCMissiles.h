// Missiles: troops of a separate table per country (side code 100 + country), launched by
// a missile base or a troop's launcher. With the missile-phase rule they fly toward their
// target in their owner's missile phase and strike when they reach it; otherwise they
// strike at once. Also the interception pass after a country's action phase.
#pragma once
#include "game/rules/commands/QMRCBuildingWork.h"
#include "game/rules/commands/QMRCInterception.h"
#include "game/rules/commands/QMRCTroopMove.h"

class QMRCMissiles {
public:
    QMRCMissiles(QMRCCombatValues& values, QMRCCommandState& state, QMRCAttackSequence& attack,
                 QMRCInterception& interception)
        : values_(values), state_(state), attack_(attack), interception_(interception), removal_(values, state),
          building_(values, state) {}

    void SelectMissileBase(int building);
    // The acting base launches its missile at the hex; returns the missile's index or -1.
    int LaunchMissileFromBuilding(int column, int row);
    // The acting troop fires the missile weapon of one of its launchers at the hex.
    int DoFire(int column, int row, int missileWeapon);
    void SetAttackingTroop(int country, int missile);
    void FlyMissile(int country, int missile);
    // One flight step of the acting missile; true when it stands at or next to the target.
    bool MoveMissile(int column, int row);
    void StrikeWithMissile(int country, int missile);
    void RunInterceptionPass(int country);

private:
    // A launcher fires from the open: a stored one leaves its building, and one not carried
    // takes its hex slot unless another troop holds it.
    void BringLauncherOut(int country, int index);

    int AddMissile(int country, int weapon, int members, int column, int row, int targetColumn, int targetRow);

    QMRCCombatValues& values_;
    QMRCCommandState& state_;
    QMRCAttackSequence& attack_;
    QMRCInterception& interception_;
    QMRCTroopRemoval removal_;
    QMRCBuildingWork building_;
};
