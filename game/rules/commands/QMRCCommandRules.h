// Phases and values that the commands and the combat rules name (rule switches: RuleSwitchId).
#pragma once
#include "game/rules/combat/QMRCSideCodes.h"
#include "gamedata/HistoryKind.h"
#include "gamedata/RuleSwitchId.h"

// Phases of a country's turn, in their order.
enum TurnPhase {
    kPhaseStart = 0,
    kPhaseMissile = 1,
    kPhaseIncome = 2,
    kPhaseSupply = 3,
    kPhaseFill = 4,
    kPhaseAction = 5,
    kPhaseProduction = 6,
};

// Change flags of an action.
enum ChangeFlag {
    kChangeBuildingOwner = 0x01,
    kChangeConditionTroopLost = 0x02,
    kChangeTroopsLost = 0x04,
    kChangeTransportDelivered = 0x08,
};

// Event notices of the rules (the popup's kind numbers).
enum EventNoticeKind {
    kNoticeCrash = 0,
    kNoticeCiviliansBrought = 2,    // by the acting troop, which the notice names
    kNoticeCiviliansDelivered = 3,  // released on their goal
    kNoticeCiviliansArrived = 4,    // walked onto their goal themselves
    kNoticeTransportArrived = 8,    // a user country's transport troop
    kNoticeMisfire = 5,
    kNoticeAmbush = 6,
    kNoticeInterception = 7,
    kNoticeLandMineCleared = 11,
    kNoticeSeaMineCleared = 12,
    kNoticePactBroken = 13,
    kNoticePactBrokenByMissile = 14,
    kNoticeLandMine = 15,
    kNoticeSeaMine = 16,
};

// Game-end notice reasons.
enum { kGameEndSurrender = 3 };

// Movement types the rules test by number.
const int kMoveTypeShip = 17;
const int kMoveTypeInfantry = 14;
