// One attack prepared in the command state's combat pair, carried out whole: a stray shot,
// critical hits, the attacker's fire, the area effect around the target, the counter-fire,
// experience, the history, mines set off by indirect fire, the display, the write-back of
// the losses, the removal of destroyed troops and what the attack does to diplomacy. Every
// random decision draws from the game's pool in this order, so a seeded attack replays.
#pragma once
#include <vector>

#include "game/rules/combat/QMRCCombatValues.h"
#include "game/rules/commands/QMRCCommandState.h"
#include "game/rules/commands/QMRCTroopRemoval.h"

class QMRCAttackSequence {
public:
    QMRCAttackSequence(QMRCCombatValues& values, QMRCCommandState& state)
        : values_(values), state_(state), removal_(values, state) {}

    void ExecuteAttack();
    // The fire of side n against the other side's current strengths; returns the hits.
    int ResolveFire(int n, bool critical);

    // Results of the last attack, for the display and the tests.
    int AttackerHits() const { return hits_[0]; }
    int DefenderHits() const { return hits_[1]; }
    bool Misfired() const { return misfire_; }
    bool FirstStrike() const { return firstStrike_; }

private:
    struct AreaVictim {
        int code, index;
        int16_t strength[10];
        int experienceBefore, experienceAfter;
        bool destroyed;
    };

    void TurnHexTargetIntoTroop();
    void AskCounterWeapon();
    void RollMisfire();
    bool FindStrayHex(int& column, int& row);
    void RollCriticalHits();
    void FireAreaEffect();
    void ApplyExperience();
    void WriteHistory();
    void SetOffMines();
    bool ShouldShow() const;
    void Show();
    void ShowBattle();
    void WriteBack();
    void ApplyDiplomacy();
    void FinishDeferredRequests();

    bool IsAreaAttack() const;
    int RankOf(int n) const;
    int GainScaled(int amount) const;
    bool IsOwnOrAllied(int country, int other) const;
    void DetachCarriedDefender();
    void PutBackCarriedDefender();

    QMRCCombatValues& values_;
    QMRCCommandState& state_;
    QMRCTroopRemoval removal_;

    int distance_ = 0;
    int targetColumn_ = 0, targetRow_ = 0;  // where the shot lands
    int targetAltitude_ = 3;
    bool hexTarget_ = false;
    bool misfire_ = false;
    bool hiddenMisfire_ = false;
    bool firstStrike_ = false;
    int hits_[2] = {};
    std::vector<AreaVictim> victims_;
    std::vector<std::pair<int, int>> destroyed_;
    // A carried defender taken out of its carrier while area-effect victims are removed.
    int carrierCode_ = -1, carrierIndex_ = -1, carrierEntry_ = -1;
};
