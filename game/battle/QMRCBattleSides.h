// The two side records of a battle animation made from what the rules tell of a combat,
// with the names they point to kept alongside.
#pragma once
#include <string>

#include "game/battle/BattleAnimationSideRecord.h"
#include "game/rules/services/QMRCWindowServices.h"

class QMRCGameState;
struct QMRCCombatantPair;

struct QMRCBattleSides {
    BattleAnimationSideRecord records[2] = {};
    std::string weaponName[2], troopName[2], className[2], armamentName[2];

    void Fill(const QMRCGameState& game, const QMRCCombatantPair& pair, const BattleDisplaySide (&sides)[2]);
};
